// The application object of a table library.
#include "table_dll_app.h"

BOOL CTableDllApp::InitInstance() {
  AfxEnableControlContainer();  // uikit hosts its controls itself: this switch has no effect here
  return CWinApp::InitInstance();
}
