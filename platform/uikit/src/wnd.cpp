// Out-of-line members of the window classes and the application object.
#include "uikit/object.h"
#include "uikit/wnd.h"

CObject::~CObject() = default;
CWnd::~CWnd() = default;
CDialog::~CDialog() = default;

CWinApp::CWinApp(const char*) {}
CWinApp::~CWinApp() = default;
BOOL CWinApp::InitInstance() { return TRUE; }

void AfxEnableControlContainer() {}
