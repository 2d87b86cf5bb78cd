#pragma once
// The wait cursor: on while any caller holds it (calls nest); the backend
// shows it on the first and hides it after the last.
#include "uikit/api.h"

UIKIT_API void BeginWaitCursor();
UIKIT_API void EndWaitCursor();  // without a Begin: nothing

namespace uikit {
UIKIT_API int WaitCursorDepth();
}

// Holds the wait cursor for its lifetime.
class UIKIT_API CWaitCursor {
 public:
  CWaitCursor() { BeginWaitCursor(); }
  ~CWaitCursor() { EndWaitCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
