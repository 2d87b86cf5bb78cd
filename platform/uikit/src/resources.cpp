// Lookup of dialog templates, menus and the version block in a module's
// resource tables.
#include "uikit/resources.h"

#include "uikit/module.h"

namespace uikit {

const char* ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Dialog: return "dialog";
    case ControlKind::Button: return "button";
    case ControlKind::Static: return "static text";
    case ControlKind::Label: return "label";
    case ControlKind::Edit: return "edit";
    case ControlKind::ListBox: return "list box";
    case ControlKind::ComboBox: return "combo box";
    case ControlKind::NumericEdit: return "numeric edit";
    case ControlKind::Grid: return "grid";
  }
  // The switch has no default, so a value outside the enumeration ends up here. The names go into
  // messages such as "label 7 is no button".
  return "control";
}

const DialogTemplate* FindDialogTemplate(const Module* module, UINT id) {
  // A null module and a module without resources both give null, so callers can pass
  // CurrentModule() unchecked.
  const ModuleResources* resources = module ? module->resources() : nullptr;
  if (!resources) return nullptr;
  // Tables are searched in order and the first dialog with the id wins. The result points into the
  // module's own tables, so it is not the caller's to free.
  for (const ResourceTable* table : resources->tables) {
    if (!table) continue;
    for (const DialogTemplate& dialog : table->dialogs)
      if (dialog.id == id) return &dialog;
  }
  return nullptr;
}

// Same search as for dialogs: null tables are skipped and the first match wins.
const MenuTemplate* FindMenuTemplate(const Module* module, UINT id) {
  const ModuleResources* resources = module ? module->resources() : nullptr;
  if (!resources) return nullptr;
  for (const ResourceTable* table : resources->tables) {
    if (!table) continue;
    for (const MenuTemplate& menu : table->menus)
      if (menu.id == id) return &menu;
  }
  return nullptr;
}

const VersionBlock* FindVersionBlock(const Module* module) {
  const ModuleResources* resources = module ? module->resources() : nullptr;
  // The result may be null even for a module with resources, when its version entry is null.
  return resources ? resources->version : nullptr;
}

const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
  // Should an id occur twice, the first control in template order is returned.
  for (const ControlTemplate& control : dialog.controls)
    if (control.id == id) return &control;
  return nullptr;
}

}  // namespace uikit
