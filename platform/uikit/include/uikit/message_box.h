#pragma once
// Message boxes: the system's own box with an explicit caption, and the class
// library's box whose caption is the application's (the current module's) name.
#include "uikit/api.h"
#include "uikit/types.h"

class CWnd;

// Shows text with caption; waits for the answer (IDOK, IDCANCEL, IDYES, IDNO).
UIKIT_API int MessageBox(CWnd* owner, const char* text, const char* caption, UINT style);
// The class library's box: caption = the name of the current module.
UIKIT_API int AfxMessageBox(const char* text, UINT style = MB_OK);
