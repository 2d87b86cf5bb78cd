#pragma once
// The framework's resources, which every library registers with its module:
// the templates of the shared dialogs 6000 (pattern names), 6011 (name
// editor), 6518 (version), 6504 (busy notice), 6502 (display condition
// options) and 6503 (display selection), and the table editors'
// context menus 5500 (add, change, delete, show all) and 6700 (add, change,
// delete).
#include "uikit/resources.h"

extern const uikit::ResourceTable kFrameworkResources;

// Menu 5500 with "編集(&E)" alone, for the libraries whose editors only
// change entries: they name it as the menus of their own resource table,
// which is searched before the framework's.
extern const uikit::MenuTemplate kChangeOnlyMenus[1];

// The font of every template: the system's Japanese dialog font.
extern const uikit::DialogFont kDialogFont;
