#pragma once
// CTableDllApp: the application object of a table library.
#include "uikit/wnd.h"

class CTableDllApp : public CWinApp {
 public:
  CTableDllApp() : CWinApp(nullptr) {}
  BOOL InitInstance() override;
};
