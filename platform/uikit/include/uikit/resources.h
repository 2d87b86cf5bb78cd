#pragma once
// Resources: the dialog templates, menus and version block of a module, as
// plain constant C++ data in the module's own sources, and their lookup in
// the module of the current module state. A module's resources are a list of
// tables (the framework's, the kind's), searched in order.
#include "uikit/api.h"
#include "uikit/control_properties.h"
#include "uikit/span.h"
#include "uikit/types.h"

// The id of controls that nobody addresses (labels, static lines).
constexpr int IDC_STATIC = -1;

// Flags of menu items.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

namespace uikit {

class Module;

// The control classes uikit knows. A button's style says which kind of
// button it is (push, default push, check box, radio button, group box).
enum class ControlKind { Dialog, Button, Static, Label, Edit, ListBox, ComboBox, NumericEdit, Grid };
UIKIT_API const char* ControlKindName(ControlKind kind);

struct DialogFont {
  const char* face;
  int pointSize;
};

// One control of a dialog template. Positions and sizes are dialog units
// from the dialog's client origin.
struct ControlTemplate {
  ControlKind kind;
  int id;
  const char* caption;  // label captions keep their "{^2}" marks
  int x, y, cx, cy;
  DWORD style;          // WS_*, BS_*, LBS_*, ... ; WS_CHILD is implied
  const VelEditProperties* edit = nullptr;  // NumericEdit only
  const GridProperties* grid = nullptr;     // Grid only
  const DialogFont* font = nullptr;         // the control's own font; null: the dialog's
};

struct DialogTemplate {
  UINT id;
  const char* title;
  int x, y, cx, cy;  // dialog units; with DS_CENTER the position is ignored
  DWORD style;       // WS_VISIBLE: shown at creation (modeless)
  DialogFont font;
  Span<ControlTemplate> controls;  // in tab order
};

struct MenuItemTemplate {
  UINT id;           // command id; 0 for popups and separators
  const char* text;  // "&" marks the access key
  UINT flags;        // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
  Span<MenuItemTemplate> popup;  // the items of an MF_POPUP item
};

struct MenuTemplate {
  UINT id;
  Span<MenuItemTemplate> items;  // the menu bar: usually popups
};

// The version block: fixed numbers, translations and string tables, each
// table keyed by its translation as eight lower-case hex digits ("041104b0").
struct VersionString {
  const char* name;   // "FileVersion", "ProductVersion", "FileDescription", ...
  const char* value;
};
struct VersionStringTable {
  const char* key;
  Span<VersionString> strings;
};
struct VersionTranslation {
  WORD language;
  WORD codePage;
};
struct VersionBlock {
  WORD fileVersion[4];
  WORD productVersion[4];
  Span<VersionTranslation> translations;
  Span<VersionStringTable> stringTables;
};

struct ResourceTable {
  Span<DialogTemplate> dialogs;
  Span<MenuTemplate> menus;
};

struct ModuleResources {
  Span<const ResourceTable*> tables;
  const VersionBlock* version = nullptr;
};

// Lookups in a module's resources (null module or nothing found: null). The
// first table that has the id wins.
UIKIT_API const DialogTemplate* FindDialogTemplate(const Module* module, UINT id);
UIKIT_API const MenuTemplate* FindMenuTemplate(const Module* module, UINT id);
UIKIT_API const VersionBlock* FindVersionBlock(const Module* module);

// The template's control with that id, or null.
UIKIT_API const ControlTemplate* FindControl(const DialogTemplate& dialog, int id);

}  // namespace uikit
