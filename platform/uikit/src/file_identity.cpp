// Whether two identities name the same file as it was: one rule for both
// systems, the change time included, since it is what shows a rewrite in
// place that kept the size and set the modification time back.
#include "uikit/file_read.h"

namespace uikit {

bool operator==(const FileIdentity& a, const FileIdentity& b) noexcept {
  if (a.exists != b.exists) return false;
  return !a.exists || (a.device == b.device && a.inode == b.inode && a.size == b.size &&
                       a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs);
}

}  // namespace uikit
