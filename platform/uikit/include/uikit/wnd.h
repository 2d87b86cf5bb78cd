#pragma once
// Windows, dialogs and the application object of a library. A CWnd is a
// handle to a window that uikit owns; a CDialog is built from a dialog
// template of the current module's resources.
#include "uikit/api.h"
#include "uikit/object.h"
#include "uikit/types.h"

class UIKIT_API CWnd : public CObject {
 public:
  CWnd() = default;
  ~CWnd() override;
};

class UIKIT_API CDialog : public CWnd {
 public:
  CDialog(UINT template_id, CWnd* parent = nullptr) : m_nIDTemplate(template_id), m_pParentWnd(parent) {}
  ~CDialog() override;

  UINT GetTemplateId() const { return m_nIDTemplate; }

 protected:
  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
};

// The application object of a library: one per library, constructed at load.
class UIKIT_API CWinApp : public CObject {
 public:
  explicit CWinApp(const char* app_name = nullptr);
  ~CWinApp() override;
  virtual BOOL InitInstance();
};

// Lets the current module host controls. uikit hosts its controls itself, so
// there is nothing to switch on; kept so that a library starts as it always has.
UIKIT_API void AfxEnableControlContainer();
