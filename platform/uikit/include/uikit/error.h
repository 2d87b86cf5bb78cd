#pragma once
// Programming errors that uikit finds (a template or control id that does not
// exist, a control of the wrong kind, a script that does not fit the dialog):
// never silent. They go to the current backend, which fails the test
// (scripted) or prints the error on standard error (console); the operation
// then does nothing or answers its failure value.
#include <string>

#include "uikit/api.h"

namespace uikit {

// what: UTF-8 for a person to read (system texts in it go through Cp932ToUtf8).
UIKIT_API void ReportError(const std::string& what);

}  // namespace uikit
