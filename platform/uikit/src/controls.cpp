// The standard controls over their windows.
#include "uikit/controls.h"

#include "internal.h"
#include "uikit/styles.h"

using uikit::ControlKind;
using uikit::internal::BoundKind;

// Maps the class library's control calls onto the state kept in uikit::Window. Each call first
// asks BoundKind for the attached window, naming the kind it needs and the calling method, and a
// null result turns into the call's failure value. List boxes and combo boxes share the helpers
// for adding, deleting, selecting and reading items, so both follow the same index and error
// rules. AcceptsControl tells DDX_Control which kinds a class may be bound to.
bool CStatic::AcceptsControl(ControlKind kind) const { return kind == ControlKind::Static || kind == ControlKind::Label; }

// ---------------------------------------------------------------- CButton

bool CButton::AcceptsControl(ControlKind kind) const { return kind == ControlKind::Button; }

// Without a suitable window the answer is BST_UNCHECKED, which a caller can't tell from a button
// that is really unchecked.
int CButton::GetCheck() const {
  uikit::Window* w = BoundKind(this, ControlKind::Button, "CButton::GetCheck");
  return w ? w->check() : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
  if (uikit::Window* w = BoundKind(this, ControlKind::Button, "CButton::SetCheck")) w->SetCheck(check);
}

UINT CButton::GetButtonStyle() const {
  uikit::Window* w = BoundKind(this, ControlKind::Button, "CButton::GetButtonStyle");
  return w ? UINT(w->buttonType()) : 0;
}

// BoundKind serves only as the check here. The change itself travels as BM_SETSTYLE, so it passes
// through the object's WindowProc instead of going straight to the window.
void CButton::SetButtonStyle(UINT style, BOOL redraw) {
  if (BoundKind(this, ControlKind::Button, "CButton::SetButtonStyle")) SendMessage(BM_SETSTYLE, style, redraw);
}

// ---------------------------------------------------------------- lists

namespace {

// The returned index need not be the last one, since a sorted list puts the item in its place. A
// null text is added as an empty item.
int Add(uikit::Window* w, LPCTSTR text) { return w ? w->AddItem(text ? text : "") : -1; }

int Insert(uikit::Window* w, int index, LPCTSTR text) { return w ? w->InsertItem(index, text ? text : "") : -1; }

// The range test comes before the cast, because a UINT such as 4294967295 would turn into -1 as an
// int. Success returns the number of items left: deleting one of three gives 2, and deleting the
// only one gives 0, so just -1 means failure.
int Delete(uikit::Window* w, UINT index) {
  if (!w || index > UINT(INT32_MAX) || !w->DeleteItem(int(index))) return -1;
  return int(w->items().size());
}

// Index -1 clears the selection and also returns -1, the same value as a failure. An index outside
// the items leaves nothing selected.
int Select(uikit::Window* w, int index) {
  if (!w) return -1;
  return w->SetSelection(index) ? index : -1;
}

// The text is emptied first, so a bad index or a missing window gives an empty string and not the
// caller's old value.
void TextOf(uikit::Window* w, int index, CString& text) {
  text.Empty();
  if (w && index >= 0 && index < int(w->items().size())) text = w->items()[std::size_t(index)].c_str();
}

// Counts bytes, so a double-byte character of code page 932 adds 2. An empty item gives 0 and a
// bad index -1.
int LengthOf(uikit::Window* w, int index) {
  if (!w || index < 0 || index >= int(w->items().size())) return -1;
  return int(w->items()[std::size_t(index)].size());
}

}  // namespace

bool CListBox::AcceptsControl(ControlKind kind) const { return kind == ControlKind::ListBox; }
int CListBox::AddString(LPCTSTR text) { return Add(BoundKind(this, ControlKind::ListBox, "CListBox::AddString"), text); }
int CListBox::InsertString(int index, LPCTSTR text) {
  return Insert(BoundKind(this, ControlKind::ListBox, "CListBox::InsertString"), index, text);
}
int CListBox::DeleteString(UINT index) { return Delete(BoundKind(this, ControlKind::ListBox, "CListBox::DeleteString"), index); }
void CListBox::ResetContent() {
  if (uikit::Window* w = BoundKind(this, ControlKind::ListBox, "CListBox::ResetContent")) w->ClearItems();
}
// An empty list gives 0; -1 means that there is no list box window.
int CListBox::GetCount() const {
  uikit::Window* w = BoundKind(this, ControlKind::ListBox, "CListBox::GetCount");
  return w ? int(w->items().size()) : -1;
}
int CListBox::GetCurSel() const {
  uikit::Window* w = BoundKind(this, ControlKind::ListBox, "CListBox::GetCurSel");
  return w ? w->selection() : LB_ERR;
}
int CListBox::SetCurSel(int index) { return Select(BoundKind(this, ControlKind::ListBox, "CListBox::SetCurSel"), index); }
void CListBox::GetText(int index, CString& text) const {
  TextOf(BoundKind(this, ControlKind::ListBox, "CListBox::GetText"), index, text);
}
int CListBox::GetTextLen(int index) const { return LengthOf(BoundKind(this, ControlKind::ListBox, "CListBox::GetTextLen"), index); }

bool CComboBox::AcceptsControl(ControlKind kind) const { return kind == ControlKind::ComboBox; }
int CComboBox::AddString(LPCTSTR text) { return Add(BoundKind(this, ControlKind::ComboBox, "CComboBox::AddString"), text); }
int CComboBox::InsertString(int index, LPCTSTR text) {
  return Insert(BoundKind(this, ControlKind::ComboBox, "CComboBox::InsertString"), index, text);
}
int CComboBox::DeleteString(UINT index) {
  return Delete(BoundKind(this, ControlKind::ComboBox, "CComboBox::DeleteString"), index);
}
void CComboBox::ResetContent() {
  if (uikit::Window* w = BoundKind(this, ControlKind::ComboBox, "CComboBox::ResetContent")) w->ClearItems();
}
int CComboBox::GetCount() const {
  uikit::Window* w = BoundKind(this, ControlKind::ComboBox, "CComboBox::GetCount");
  return w ? int(w->items().size()) : -1;
}
// CB_ERR equals the window's own -1 for no selection, so both cases look alike to the caller.
int CComboBox::GetCurSel() const {
  uikit::Window* w = BoundKind(this, ControlKind::ComboBox, "CComboBox::GetCurSel");
  return w ? w->selection() : CB_ERR;
}
int CComboBox::SetCurSel(int index) { return Select(BoundKind(this, ControlKind::ComboBox, "CComboBox::SetCurSel"), index); }
void CComboBox::GetLBText(int index, CString& text) const {
  TextOf(BoundKind(this, ControlKind::ComboBox, "CComboBox::GetLBText"), index, text);
}
int CComboBox::GetLBTextLen(int index) const {
  return LengthOf(BoundKind(this, ControlKind::ComboBox, "CComboBox::GetLBTextLen"), index);
}
