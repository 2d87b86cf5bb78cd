#pragma once
// The seam between the backend's two halves: the files that know uikit's
// window model and the files that include <windows.h>. The two never meet in
// one translation unit (uikit has its own MessageBox, IDOK, CWnd and UINT),
// so only plain types cross here: texts in code page 932 (converted to
// UTF-16 on the Windows side with code page 932 named, never the ANSI code
// page), windows as opaque handles, and styles, flags, keys and results as
// the numbers both sides share (uikit's constants are the system's).
#include <cstdint>
#include <string>
#include <vector>

namespace uikit::win32::native {

using WindowHandle = void*;  // an HWND

// The desktop can show windows in this process; false with the reason.
bool StartDesktop(std::string* why);
// The window the user is working in (the host's), or null.
WindowHandle ActiveWindow();
// The mouse pointer on the screen.
void CursorPosition(int* x, int* y);

// ---------------------------------------------------------------- boxes

// MessageBoxW: the button chosen (IDOK, IDCANCEL, IDYES, IDNO); 0 when the
// box could not be shown.
int ShowMessageBox(WindowHandle owner, const std::string& text, const std::string& caption, std::uint32_t style);
void Beep();
void SetWaitCursor(bool on);

struct MenuEntry {
  unsigned id = 0;
  std::string text;
  unsigned flags = 0;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
  std::vector<MenuEntry> popup;
};
// TrackPopupMenuEx with TPM_RETURNCMD at a screen point: the command, 0 for none.
unsigned TrackPopupMenu(const std::vector<MenuEntry>& items, int screenX, int screenY, WindowHandle owner);

struct FileFilterPlan {
  std::string name;     // what the list shows
  std::string pattern;  // "*.CSV", several split by ';'
};
struct FileDialogPlan {
  bool open = true;
  std::string defaultExtension;  // without the point
  std::string fileName;          // proposed
  std::uint32_t flags = 0;       // OFN_*
  std::vector<FileFilterPlan> filters;
  WindowHandle owner = nullptr;
};
// GetOpenFileNameW / GetSaveFileNameW: true with the path chosen (code page
// 932; a path code page 932 cannot hold is refused with a message box).
bool RunFileDialog(const FileDialogPlan& plan, std::string* path);

// ---------------------------------------------------------------- dialogs

// The controls as the dialog manager makes them: system classes for the
// standard controls, an owner-drawn static for the label, a virtual report
// list view for the grid.
enum class ControlClass { Button, Edit, NumericEdit, Static, Label, ListBox, ComboBox, Grid };

struct FontPlan {
  std::string face;  // code page 932
  int pointSize = 9;
};

struct ControlPlan {
  ControlClass cls = ControlClass::Static;
  int id = 0;
  std::string text;                  // a label's without its marks (the model draws it)
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::uint32_t style = 0;           // WS_CHILD is added
  bool ownFont = false;              // with `font` rather than the dialog's
  FontPlan font;
  bool rightAligned = false;  // a numeric edit of numbers
};

struct GridColumnPlan {
  std::string header;
  int width = 0;  // dialog units; 0: the column takes no room
};

struct DialogPlan {
  std::string title;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::uint32_t style = 0;
  FontPlan font;
  std::vector<ControlPlan> controls;  // template order, the tab order
  int growingGrid = -1;               // the index of the grid a table editor grows with its window; -1: fixed size
};

// What the owner-drawn controls draw.
struct TextRun {
  std::string text;
  bool superscript = false;
};
struct Drawing {
  std::vector<TextRun> runs;  // a label's caption; a button's is one run
  bool pushed = false;        // a button drawn pushed (its column has a filter)
  bool isDefault = false;     // a button drawn as the default one (Enter presses it)
};

// A grid cell as the list view draws it: its text, and whether it is the
// active cell (highlighted) or a heading (the row headers' column).
struct CellView {
  std::string text;
  bool active = false;
  bool heading = false;
};

// What the dialog window reports; controls are named by their index in the
// template. Nothing is reported while the model's state is being applied.
class DialogEvents {
 public:
  virtual ~DialogEvents() = default;
  // WM_INITDIALOG: the controls exist and take the model's state now.
  virtual void Created() = 0;
  virtual void Destroyed() = 0;
  // A control's notification: BN_CLICKED, EN_CHANGE (the user typed),
  // EN_KILLFOCUS, CBN_SELCHANGE, LBN_SELCHANGE, LBN_DBLCLK.
  virtual void Command(int control, unsigned code) = 0;
  // A key for uikit's key path: Enter, Esc, VK_APPS for the Menu key and
  // Shift+F10, and every key of a grid but Tab. control: the focused one,
  // -1 for none. True when the model took it (a grid's other keys go on to
  // the list view).
  virtual bool Key(int control, unsigned key) = 0;
  // Ctrl+C in a grid: the text it copies ("": the clipboard stays as it is).
  virtual std::string CopiedText(int control) = 0;
  // What the user typed into a list box to find an item (keys typed in
  // quick succession make one text).
  virtual void TypedToFind(int control, const std::string& typed) = 0;
  virtual void Close() = 0;
  virtual void FocusIn(int control) = 0;
  // A right click at a screen point; a grid's with the cell under it
  // (list item and column, -1 where there is none).
  virtual void RightClick(int control, int screenX, int screenY, int item, int column) = 0;
  // A grid's cell clicked once or twice (list item and column).
  virtual void CellClicked(int control, int item, int column, bool twice) = 0;
  // The first list item shown changed.
  virtual void GridScrolled(int control, int topItem) = 0;
  virtual Drawing DrawingOf(int control) = 0;
  virtual CellView CellOf(int control, int item, int column) = 0;
};

class DialogWindow {
 public:
  DialogWindow(const DialogPlan& plan, DialogEvents& events);
  ~DialogWindow();
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  // DialogBoxIndirectParamW owned by `owner`: returns when End was called
  // (or the window could not be made: -1).
  int RunModal(WindowHandle owner);
  // CreateDialogIndirectParamW, shown without taking the focus, painted now.
  bool CreateModeless(WindowHandle owner);
  void End(int result);
  void Destroy();
  WindowHandle handle() const { return m_hwnd; }
  WindowHandle ControlHandle(int control) const;
  bool Applying() const { return m_applying > 0; }

  // The model's state, control by control.
  void SetTitle(const std::string& text);
  void SetDialogEnabled(bool enabled);
  void SetDialogVisible(bool visible);
  void SetText(int control, const std::string& text);
  // A button's type changed (a column-header button made owner-drawn).
  void SetButtonStyle(int control, std::uint32_t style);
  void SetEnabled(int control, bool enabled);
  void SetVisible(int control, bool visible);
  void SetCheck(int control, int check);
  void SetItems(int control, const std::vector<std::string>& items);
  void SetSelection(int control, int selection);
  void SetFocus(int control);
  void SelectAll(int control);
  void SetRefusal(int control, const std::string& message);  // "": none
  // A tip at the field that says why a keystroke was refused (its byte limit).
  void ShowTip(int control, const std::string& text);
  // The tip put away (a message box that says the same comes in front).
  void HideTip();
  // The push button Enter presses (-1: none) drawn as the default one, the
  // others not; the dialog manager's own moves of that look are undone.
  void SetDefaultButton(int control);
  void Repaint(int control);  // -1: the whole dialog
  void SetRedraw(int control, bool on);
  void SetGridColumns(int control, const std::vector<GridColumnPlan>& columns, bool headers);
  void SetGridItems(int control, int count);
  void ShowGridItem(int control, int item);
  // The centre of a grid's cell on the screen; false when it is not in sight.
  bool GridCellCenter(int control, int item, int column, int* screenX, int* screenY) const;
  // A screen point of the dialog's client area given in dialog units.
  void ClientDialogUnitsToScreen(int x, int y, int* screenX, int* screenY) const;
  // The control's text as the user left it (false when it holds a character
  // code page 932 lacks); a list's or combo box's selection.
  bool TextOf(int control, std::string* text) const;
  int SelectionOf(int control) const;

  // For the window procedures.
  friend struct DialogAccess;
  struct Native;
  Native& native() { return *m_native; }

 private:
  class ApplyingScope;
  DialogEvents& m_events;
  DialogPlan m_plan;
  WindowHandle m_hwnd = nullptr;
  int m_applying = 0;
  Native* m_native;
};

}  // namespace uikit::win32::native
