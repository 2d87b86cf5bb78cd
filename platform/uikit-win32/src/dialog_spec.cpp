// The model's dialog as the spec the native side builds its template from.
#include "dialog_spec.h"

#include "uikit/styles.h"
#include "uikit/vel_edit.h"

namespace uikit::win32 {
namespace {

// Static and Dialog leave the switch by break and share the Static class, as would a kind that has
// no case here.
native::ControlClass ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return native::ControlClass::Button;
    case ControlKind::Edit: return native::ControlClass::Edit;
    case ControlKind::NumericEdit: return native::ControlClass::NumericEdit;
    case ControlKind::Label: return native::ControlClass::Label;
    case ControlKind::ListBox: return native::ControlClass::ListBox;
    case ControlKind::ComboBox: return native::ControlClass::ComboBox;
    case ControlKind::Grid: return native::ControlClass::Grid;
    case ControlKind::Static:
    case ControlKind::Dialog: break;
  }
  return native::ControlClass::Static;
}

// A null face becomes an empty name, so the native side gets a string in either case.
native::FontSpec FontOf(const DialogFont& font) { return native::FontSpec{font.face ? font.face : "", font.pointSize}; }

}  // namespace

// Each child adds exactly one entry, in order, so an index into spec.controls is also the child's
// index in top.children().
native::DialogSpec SpecOf(const Window& top) {
  native::DialogSpec spec;
  spec.title = top.text();
  const CRect& rect = top.rect();
  spec.x = rect.left;
  spec.y = rect.top;
  spec.cx = rect.Width();
  spec.cy = rect.Height();
  spec.style = top.style();
  // The template's position replaces the one taken from the rectangle, while the size stays that
  // of the rectangle. Without a template the font keeps its default.
  if (const DialogTemplate* dialog = top.dialogTemplate()) {
    spec.font = FontOf(dialog->font);
    spec.x = dialog->x;
    spec.y = dialog->y;
  }
  for (const auto& child : top.children()) {
    native::ControlSpec control;
    control.cls = ClassOf(child->kind());
    control.id = child->id();
    control.text = child->text();
    const CRect& at = child->rect();
    control.x = at.left;
    control.y = at.top;
    control.cx = at.Width();
    control.cy = at.Height();
    // Hidden and disabled controls are made as the model has them; the model's
    // state is applied again once the window exists.
    control.style = child->style() & ~(WS_VISIBLE | WS_DISABLED);
    // Both bits come from the model's present state: a child whose style holds WS_VISIBLE but
    // whose visible() is false is made hidden.
    if (child->visible()) control.style |= WS_VISIBLE;
    if (!child->enabled()) control.style |= WS_DISABLED;
    if (const ControlTemplate* entry = child->controlTemplate(); entry && entry->font) {
      control.ownFont = true;
      control.font = FontOf(*entry->font);
    }
    // Numbers and other non-string types go to the right; a child without edit rules keeps the
    // default.
    if (const VelEditProperties* rules = child->editProperties())
      control.rightAligned = rules->dataType != VelDataType::String;
    // Taken before push_back, so the size is this grid's own index: a grid that is the third child
    // gives 2. The test for a negative value lets the first grid win over later ones.
    if (child->kind() == ControlKind::Grid && spec.growingGrid < 0) spec.growingGrid = int(spec.controls.size());
    spec.controls.push_back(std::move(control));
  }
  return spec;
}

}  // namespace uikit::win32
