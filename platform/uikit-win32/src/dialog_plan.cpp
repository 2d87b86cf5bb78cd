// The model's dialog as the plan the native side builds its template from.
#include "dialog_plan.h"

#include "uikit/label.h"
#include "uikit/styles.h"
#include "uikit/vel_edit.h"

namespace uikit::win32 {
namespace {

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

native::FontPlan FontOf(const DialogFont& font) { return native::FontPlan{font.face ? font.face : "", font.pointSize}; }

}  // namespace

native::DialogPlan PlanOf(const Window& top) {
  native::DialogPlan plan;
  plan.title = top.text();
  const CRect& rect = top.rect();
  plan.x = rect.left;
  plan.y = rect.top;
  plan.cx = rect.Width();
  plan.cy = rect.Height();
  plan.style = top.style();
  if (const DialogTemplate* dialog = top.dialogTemplate()) {
    plan.font = FontOf(dialog->font);
    plan.x = dialog->x;
    plan.y = dialog->y;
  }
  for (const auto& child : top.children()) {
    native::ControlPlan control;
    control.cls = ClassOf(child->kind());
    control.id = child->id();
    // A label's marks ("{^2}") stand for a smaller raised text: the native
    // side measures its plain text (it draws the label from the model).
    control.text = control.cls == native::ControlClass::Label ? PlainLabelText(child->text()) : child->text();
    const CRect& at = child->rect();
    control.x = at.left;
    control.y = at.top;
    control.cx = at.Width();
    control.cy = at.Height();
    // Hidden and disabled controls are made as the model has them; the model's
    // state is applied again once the window exists.
    control.style = child->style() & ~(WS_VISIBLE | WS_DISABLED);
    if (child->visible()) control.style |= WS_VISIBLE;
    if (!child->enabled()) control.style |= WS_DISABLED;
    if (const ControlTemplate* entry = child->controlTemplate(); entry && entry->font) {
      control.ownFont = true;
      control.font = FontOf(*entry->font);
    }
    if (const VelEditProperties* rules = child->editProperties())
      control.rightAligned = rules->dataType != VelDataType::String;
    if (child->kind() == ControlKind::Grid && plan.growingGrid < 0) plan.growingGrid = int(plan.controls.size());
    plan.controls.push_back(std::move(control));
  }
  return plan;
}

}  // namespace uikit::win32
