#pragma once
// Reading a module's version block by the paths that the block's readers
// use: "\VarFileInfo\Translation" and "\StringFileInfo\<lang><cp>\<name>".
#include <string>

#include "uikit/api.h"
#include "uikit/resources.h"

namespace uikit {

// The module's file name as the loader knows it ("" for the host).
UIKIT_API std::string GetModuleFileName(HINSTANCE module);
// The first translation of the block; false when it has none.
UIKIT_API bool QueryVersionTranslation(const VersionBlock& block, VersionTranslation* first);
// The value of "\StringFileInfo\041104b0\FileVersion" and the like; null when
// the block has no such table or string.
UIKIT_API const char* QueryVersionString(const VersionBlock& block, const char* path);

}  // namespace uikit
