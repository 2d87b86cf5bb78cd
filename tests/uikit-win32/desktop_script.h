#pragma once
// The Win32 backend's tests drive real native windows, as a user would, but
// with window messages: a script of steps runs inside whatever modal loop
// the code under test is in (the dialog manager's, a message box's), from a
// thread timer, one step at a time, each retried until the window it waits
// for is there. A step that never succeeds fails the test, and every dialog
// of the thread is then ended, so that no test hangs.
//
// The test side includes <windows.h> and never uikit's headers: the tests
// see only what the system shows.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace desktop {

class Script {
 public:
  // A step: true when it did its work; false to be tried again shortly.
  void Then(std::string what, std::function<bool()> step);
  // A last step that may find the windows closed already (a question that
  // a dialog may or may not ask when it closes).
  void Finally(std::string what, std::function<bool()> step);
  // Runs `body` (which shows modal windows) with the steps acting on them;
  // every step must have run by the time body returns.
  void Run(const std::function<void()>& body);

 private:
  friend void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  struct Step {
    std::string what;
    std::function<bool()> act;
    bool optional = false;
  };
  void Next();
  void Abandon(const std::string& why);
  std::vector<Step> m_steps;
  std::size_t m_at = 0;
  bool m_stepping = false;  // a step is on the stack (a message box it raised runs its loop)
  DWORD m_since = 0;
  bool m_abandoned = false;
};

// The innermost enabled dialog of this thread (the one a user faces), or null.
HWND ActiveDialog();
// Its title, in code page 932.
std::string TitleOf(HWND window);
std::string TextOf(HWND window);
// The child with a caption in code page 932 (the first), or null.
HWND FindChildByText(HWND parent, const std::string& cp932);
// Every static text of a window, one per line (a message box's message).
std::string StaticTexts(HWND window);
HWND Focused();

// Input, as the keyboard and the mouse deliver it to a control. Posted,
// so that the step that gives it returns before the window it opens runs
// its own loop, and the dialog manager's loop sees it first, as it sees a
// keystroke.
void Click(HWND button);
void Key(HWND control, UINT key);
// Characters typed into a control (code page 932 text), one WM_CHAR each.
void Type(HWND control, const std::string& cp932);
// The mouse on a list view's cell (item, column): a click, a double
// click, a right click at the cell's centre.
enum class Press { Left, Double, Right };
void PressCell(HWND list, int item, int column, Press press);

// The open popup menu's window, or null.
HWND OpenMenu();

// A system's file dialog: a dialog with a file name field.
bool IsFileDialog(HWND dialog);
// Names the file in the system's file dialog `dialog` and takes it; false
// while the dialog has no name field yet.
bool ChooseFile(HWND dialog, const std::wstring& path);
// A list view's cell text (item, column), code page 932.
std::string CellText(HWND list, int item, int column);

// The window as the screen shows it, repainted first: its pixels.
class Capture {
 public:
  explicit Capture(HWND window);
  int width = 0, height = 0;
  // The colour at a point of the window (CLR_INVALID outside it).
  COLORREF Pixel(int x, int y) const;
  // The rows bottom-up, three bytes a pixel (blue, green, red), each row
  // padded to four bytes: a BMP file's pixels.
  const std::vector<unsigned char>& bytes() const { return m_rows; }

 private:
  std::size_t stride() const { return (std::size_t(width) * 3 + 3) & ~std::size_t(3); }
  std::vector<unsigned char> m_rows;
};

// The window as the screen shows it, written as a BMP file into the folder
// TABLELIB_UI_SHOTS names (or "ui-shots" in the current one).
void Screenshot(HWND window, const std::string& name);

}  // namespace desktop
