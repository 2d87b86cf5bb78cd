#pragma once
// uikit::Window: the window object that uikit owns and a CWnd is a handle to.
// A dialog is one top-level Window whose children are its controls, built
// from the dialog's template: id, class, text, style, enabled, visible,
// focus, rectangle in dialog units, and the state of the control's kind (a
// button's check, a list's items and selection, a numeric edit's saved
// properties, a grid). Every change is told to the backend, so that a drawing
// backend keeps its widgets in step; the scripted backend reads the same
// model. Windows are changed through the CWnd classes and the user-input
// entry points (input.h), never by backends directly.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/api.h"
#include "uikit/geometry.h"
#include "uikit/resources.h"

class CDialog;
class CWnd;

namespace uikit {

class GridControl;

// What changed in a window.
// Refusal: a numeric edit was marked as holding a text it refuses, or the mark
// was taken away. SelectAll: an edit's whole text is to be selected.
enum class WindowChange { Created, Destroyed, Shown, Hidden, Text, Enabled, Style, Check, Items, Selection, Focus, Redraw, Invalidated, Moved, Refusal, SelectAll };

class UIKIT_API Window {
 public:
  // A dialog and its controls from a template of `module`.
  static std::unique_ptr<Window> CreateDialogTree(const DialogTemplate& dialog, const Module* module);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  ControlKind kind() const { return m_kind; }
  int id() const { return m_id; }
  const std::string& text() const { return m_text; }
  DWORD style() const { return m_style; }
  bool enabled() const { return m_enabled; }
  bool visible() const { return m_visible; }         // its own flag
  bool IsShownOnScreen() const;                      // it and every parent visible
  const CRect& rect() const { return m_rect; }       // in the parent's client area (top level: the screen)
  Window* parent() const { return m_parent; }
  Window& topLevel();
  const std::vector<std::unique_ptr<Window>>& children() const { return m_children; }
  Window* FindChild(int id) const;                   // the first child with that id
  const DialogTemplate* dialogTemplate() const;      // of the top level
  const ControlTemplate* controlTemplate() const { return m_control; }  // a control's entry; null for the dialog
  const Module* module() const;                      // whose resources built the tree
  // "dialog 6000 "title"" for messages (UTF-8).
  std::string Describe() const;

  void SetText(std::string_view text);
  void SetStyle(DWORD style);
  void SetEnabled(bool enabled);
  void SetVisible(bool visible);
  void Move(const CRect& rect);
  void Invalidate();
  bool redraw() const { return m_redraw; }
  void SetRedraw(bool on);

  // Buttons.
  DWORD buttonType() const { return m_style & 0xF; }
  bool IsPushButton() const;   // push or default push (owner-drawn buttons push too)
  bool IsCheckBox() const;
  bool IsRadioButton() const;
  bool IsGroupBox() const;
  int check() const { return m_check; }
  void SetCheck(int check);

  // List boxes and combo boxes: items in order, the selection (-1: none).
  const std::vector<std::string>& items() const { return m_items; }
  int selection() const { return m_selection; }
  int AddItem(std::string_view text);              // at the end, or in place when sorted; its index
  int InsertItem(int index, std::string_view text);  // -1 = at the end; its index, or -1 when index is too big
  bool DeleteItem(int index);
  void ClearItems();
  bool SetSelection(int index);  // -1 clears; false (and none) for an index outside the items

  // Numeric edit: the saved properties (its text is text()); whether the
  // user's typing changed it since its last change event; whether the user
  // edited it since the program last set it (only then is its text judged);
  // and the refusal mark, set when the user left it holding a text it
  // refuses (the message that would refuse it at commit).
  const VelEditProperties* editProperties() const { return m_edit.get(); }
  bool changePending() const { return m_changePending; }
  void SetChangePending(bool pending) { m_changePending = pending; }
  bool typedByUser() const { return m_typedByUser; }
  void SetTypedByUser(bool typed) { m_typedByUser = typed; }
  const std::string& refusal() const { return m_refusal; }
  void SetRefusal(std::string_view message);
  // An edit's whole text selected, as the focus returns to it after a refusal.
  void SelectAllText();
  // Grid: the control's state and model.
  GridControl* grid() const { return m_grid.get(); }

  // Top level: the child that has the keyboard focus (or null).
  Window* focus() const { return m_focus; }
  void SetFocus(Window* child);

  // The class-library object attached to this window (null: none), and a
  // handle for callers that ask for one: the attached object, else a plain
  // CWnd that the window owns.
  CWnd* attached() const { return m_attached; }
  void SetAttached(CWnd* wnd) { m_attached = wnd; }
  CWnd* Handle();

  // Top level: the modal run of the dialog it shows (CDialog::DoModal), as
  // backends see it: whether one goes on, whether it has ended (and with
  // which result), and ending it as the dialog's EndDialog does. A window
  // that no dialog shows runs no modal loop.
  bool IsModal() const;
  bool HasEnded() const;
  int result() const;
  void EndDialog(int result);

 private:
  friend class ::CDialog;  // tells the tree which dialog it shows

  Window() = default;
  void Changed(WindowChange what);

  ControlKind m_kind = ControlKind::Dialog;
  int m_id = 0;
  std::string m_text;
  DWORD m_style = 0;
  bool m_enabled = true;
  bool m_visible = false;
  bool m_redraw = true;
  bool m_live = false;  // top level: built and known to the backend
  CRect m_rect;
  Window* m_parent = nullptr;
  std::vector<std::unique_ptr<Window>> m_children;
  const DialogTemplate* m_template = nullptr;  // top level
  const ControlTemplate* m_control = nullptr;  // controls
  const Module* m_module = nullptr;            // top level
  int m_check = 0;
  std::vector<std::string> m_items;
  int m_selection = -1;
  std::unique_ptr<VelEditProperties> m_edit;
  bool m_changePending = false;
  bool m_typedByUser = false;
  std::string m_refusal;
  std::unique_ptr<GridControl> m_grid;
  Window* m_focus = nullptr;
  CWnd* m_attached = nullptr;
  CDialog* m_dialog = nullptr;  // top level: the dialog that built the tree
  std::unique_ptr<CWnd> m_wrapper;
};

// The top-level windows alive, in order of creation.
UIKIT_API std::vector<Window*> TopLevelWindows();

}  // namespace uikit
