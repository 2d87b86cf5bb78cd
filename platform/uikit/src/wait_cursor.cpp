// The wait cursor's nesting count.
#include "uikit/wait_cursor.h"

#include "uikit/backend.h"

namespace uikit {
namespace {
// Counts nested waits, so that the backend is told only when the outermost one begins and ends.
int g_depth = 0;
}
int WaitCursorDepth() { return g_depth; }
}  // namespace uikit

void BeginWaitCursor() {
  if (uikit::g_depth++ == 0) uikit::CurrentBackend().SetWaitCursor(true);
}

void EndWaitCursor() {
  // An unmatched end is ignored, which keeps the count from going negative.
  if (uikit::g_depth == 0) return;
  if (--uikit::g_depth == 0) uikit::CurrentBackend().SetWaitCursor(false);
}
