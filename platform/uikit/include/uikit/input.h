#pragma once
// User input: the entry points through which every backend delivers what a
// person does to a dialog. They act as the control would on screen: a
// disabled or hidden control takes nothing, a control takes a keystroke
// only as its rule allows (vel_edit.h), and the dialog hears of it through the same
// notifications (WM_COMMAND, control events, WM_CONTEXTMENU) as from real
// input. Each returns false when the input reached nothing.
#include <string>
#include <string_view>

#include "uikit/api.h"
#include "uikit/control_properties.h"
#include "uikit/geometry.h"
#include "uikit/types.h"

namespace uikit {
class Window;

namespace input {

// Buttons: a push button is pressed, a check box toggles, a radio button is
// checked and the others of its group cleared.
UIKIT_API bool Click(Window& button);
// Whether a check box ends checked: clicked only when it is not so already.
UIKIT_API bool SetCheck(Window& checkBox, bool checked);
// List and combo boxes: the item becomes the selection.
UIKIT_API bool SelectItem(Window& list, int index);
// List boxes: the item is selected, then double-clicked.
UIKIT_API bool DoubleClickItem(Window& list, int index);
// List boxes: what the user typed into the list selects the first item that
// begins with it, the items' leading blanks aside and full-width digits
// taken as the ASCII ones (a grid's column values, "   350" found by "350"
// and by "３５０"); letters in either case. False, and nothing selected,
// when no item begins so.
UIKIT_API bool TypeToFind(Window& list, std::string_view typed);
// Edits and numeric edits: focus, the old text selected and typed over
// character by character through the control's keystroke rule (a numeric
// edit keeps every character, full-width digits folded to ASCII; a "CString"
// control refuses, with a beep, what would pass its byte limit; an empty
// text deletes), then the focus leaves (LeaveEdit). A plain edit raises
// EN_CHANGE when the text changed.
UIKIT_API bool TypeText(Window& edit, std::string_view text);
// A numeric edit typed into key by key, as on screen: `text` is the whole
// field after the keystroke. It reaches the control at once, while the
// change event waits until the user leaves the field (LeaveEdit), so that
// the dialog's handlers see the value typed, not its first digit. False when
// the keystroke was refused.
UIKIT_API bool TypeKeys(Window& edit, std::string_view text);
// The user leaves a numeric edit: what the user typed is judged; a text the
// control refuses is marked (Window::refusal) and raises nothing; a changed
// value it takes raises the change event, once.
UIKIT_API bool LeaveEdit(Window& edit);
// Keys to a dialog: through PreTranslateMessage; then a focused grid keeps
// Enter and the arrow, paging, Home and End keys (they move its active
// cell: Enter one row down, as a spreadsheet does); otherwise Enter presses
// DefaultButton and Esc cancels. VK_APPS (the Menu key, Shift+F10) asks the
// focused control's context menu: a grid's at its active cell.
UIKIT_API bool PressKey(Window& dialog, WPARAM key);
// The push button that is the dialog's default now, as on the desktop the
// templates come from: the focused push button (an owner-drawn one too)
// while it has the focus, otherwise the template's default button
// (BS_DEFPUSHBUTTON, else IDOK).
// Null when the dialog has neither. Backends draw it as the default.
UIKIT_API Window* DefaultButton(Window& dialog);
// The dialog's close box.
UIKIT_API bool CloseBox(Window& dialog);
// Grids: a click makes the cell active; a double click also raises the
// double-click event; a right click asks the context menu at the cell.
// Column 0 is a row's heading, where the grid shows headings: the row
// becomes the active one, in the active column.
UIKIT_API bool ClickCell(Window& grid, long col, long row);
UIKIT_API bool DoubleClickCell(Window& grid, long col, long row);
UIKIT_API bool RightClickCell(Window& grid, long col, long row);
// A right click in a grid's window where no cell is (below its last row,
// beside its last column): the context menu, no cell made active.
UIKIT_API bool RightClickGridSpace(Window& grid);
// A right click on any control, at its centre.
UIKIT_API bool RightClick(Window& control);

// What Ctrl+C in a grid copies: the active row's cells (its heading first,
// where it has one), each without the blanks that pad it, separated by tabs,
// as spreadsheets take a row. Empty for a grid without an active row.
UIKIT_API std::string CopiedRow(const Window& grid);
// The tip a "CString" control shows at a keystroke or paste it refused
// because the text would pass its byte limit ("40バイトまでです"); empty
// for a control without a byte limit.
UIKIT_API std::string ByteLimitTip(const VelEditProperties& rules);

}  // namespace input
}  // namespace uikit
