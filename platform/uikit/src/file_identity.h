#pragma once
// What the file layer's reading and replacing share.
#include <sys/stat.h>

#include "uikit/file_read.h"

namespace uikit {
namespace internal {

FileIdentity IdentityOf(const struct stat& info);

}  // namespace internal
}  // namespace uikit
