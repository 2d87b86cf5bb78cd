#pragma once
// What both sides of the file layer's replacement share: the fault seam that
// counts its operations, and the one way a failure is handed out.
#include "uikit/file_store.h"

namespace uikit {
namespace internal {

// Counts one operation of a replacement; true (with errno set to the armed
// error) when the seam fails it.
bool FaultInjected();

// Fills *out (if given) and errno (the nearest errno value for the layer's own
// reasons) and returns false.
bool FailReplacement(FileError* out, FileOp op, int error);

}  // namespace internal
}  // namespace uikit
