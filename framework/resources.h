#pragma once
// The framework's resources, which every library registers with its module:
// the templates of the shared dialogs 6000 (pattern names), 6011 (name
// editor), 6518 (version) and 6504 (busy notice).
#include "uikit/resources.h"

extern const uikit::ResourceTable kFrameworkResources;

// The font of every template: the system's Japanese dialog font.
extern const uikit::DialogFont kDialogFont;
