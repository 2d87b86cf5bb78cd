// The script's timer, the windows of this thread, input by window messages,
// and screenshots through GDI.
#include "desktop_script.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace desktop {
namespace {

// Steps run inside the modal loops of the windows under test: Script::Run sets a thread timer,
// whichever loop body enters dispatches it to Tick, and Tick has Next try the current step. Steps
// find their windows through ActiveDialog, FindChildByText or OpenMenu and act on them through
// Click, Key, Type and PressCell. Text is UTF-16 towards the system and code page 932 towards the
// tests, converted by Wide and Cp932.
constexpr UINT kTickMs = 50;
constexpr DWORD kStepTimeoutMs = 15000;
// Tick's parameters carry no script, so it finds the running one here. Set only while Run's body
// runs, which allows one script at a time.
Script* g_running = nullptr;

std::wstring Wide(const std::string& cp932) {
  if (cp932.empty()) return {};
  // The first call only measures. With an explicit length no terminator is counted, so n is
  // exactly the characters to store; a zero length would make the call fail, hence the early
  // return.
  const int n = MultiByteToWideChar(932, 0, cp932.data(), int(cp932.size()), nullptr, 0);
  std::wstring wide(std::size_t(n), L'\0');
  MultiByteToWideChar(932, 0, cp932.data(), int(cp932.size()), wide.data(), n);
  return wide;
}

std::string Cp932(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(932, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(std::size_t(n), '\0');
  WideCharToMultiByte(932, 0, wide.data(), int(wide.size()), text.data(), n, nullptr, nullptr);
  return text;
}

std::wstring WideText(HWND window) {
  wchar_t buffer[4096] = {};
  GetWindowTextW(window, buffer, 4096);
  return buffer;
}

bool IsDialog(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  // The system's window class for dialogs, message boxes included.
  return std::wstring(name) == L"#32770";
}

}  // namespace

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (g_running) g_running->Next();
}

void Script::Then(std::string what, std::function<bool()> step) {
  m_steps.push_back({std::move(what), std::move(step), false});
}

void Script::Finally(std::string what, std::function<bool()> step) {
  m_steps.push_back({std::move(what), std::move(step), true});
}

void Script::Next() {
  // A step that raises a modal box is still on the stack while that box's loop dispatches further
  // ticks. They return here, so the step is not entered twice.
  if (m_at >= m_steps.size() || m_stepping) return;
  // A reference into m_steps, used again after act returns: a step must not add steps, since
  // growing the vector could move them.
  Step& step = m_steps[m_at];
  // Zero means the step has not been tried yet, so its time limit counts from its first try and
  // not from the start of the script.
  if (m_since == 0) m_since = GetTickCount();
  m_stepping = true;
  const bool done = !m_abandoned && step.act();
  m_stepping = false;
  if (done) {
    ++m_at;
    m_since = 0;
    return;
  }
  // At one try per 50 ms, a step gets up to about 300 tries in its 15 seconds. The unsigned
  // difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
  if (!m_abandoned && GetTickCount() - m_since > kStepTimeoutMs) Abandon("step \"" + step.what + "\" never succeeded");
  if (m_abandoned) {
    // Ends whatever is still open, innermost first, each tick.
    if (OpenMenu()) EndMenu();
    if (HWND dialog = ActiveDialog()) EndDialog(dialog, IDCANCEL);
  }
}

void Script::Abandon(const std::string& why) {
  ADD_FAILURE() << why << " (the window in front: \"" << TitleOf(ActiveDialog()) << "\")";
  m_abandoned = true;
}

void Script::Run(const std::function<void()>& body) {
  g_running = this;
  // Without a window the timer belongs to this thread's queue, and Tick runs only when a message
  // loop dispatches it. A body that shows nothing modal runs no step.
  const UINT_PTR timer = SetTimer(nullptr, 0, kTickMs, Tick);
  body();
  KillTimer(nullptr, timer);
  g_running = nullptr;
  // Only the step reached is looked at, so an optional step hides whatever is queued after it;
  // Finally belongs last. An abandoned script has already reported its failure.
  if (!m_abandoned && m_at < m_steps.size() && !m_steps[m_at].optional)
    ADD_FAILURE() << "the windows closed before step \"" << m_steps[m_at].what << "\"";
}

HWND ActiveDialog() {
  struct Search {
    HWND found = nullptr;
  } search;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        // A modal dialog disables its owner, so an editor beneath a message box is passed over
        // until the box is gone.
        if (IsDialog(window) && IsWindowVisible(window) && IsWindowEnabled(window)) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TitleOf(HWND window) { return window ? Cp932(WideText(window)) : std::string(); }

std::string TextOf(HWND window) { return TitleOf(window); }

HWND FindChildByText(HWND parent, const std::string& cp932) {
  struct Search {
    std::wstring text;
    HWND found = nullptr;
  } search{Wide(cp932)};
  EnumChildWindows(
      parent,
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        // The whole caption must match, including the "&" of a mnemonic.
        if (WideText(window) == s->text) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string StaticTexts(HWND window) {
  std::string texts;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (_wcsicmp(name, L"Static") == 0) {
          const std::string text = Cp932(WideText(child));
          // A static without text, such as one that shows an icon, adds no line.
          if (!text.empty()) *reinterpret_cast<std::string*>(data) += text + "\n";
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

HWND Focused() { return GetFocus(); }

void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void Key(HWND control, UINT key) {
  PostMessageW(control, WM_KEYDOWN, key, 1);
  // Repeat count 1, with the two top bits saying that the key was down and is now being released.
  PostMessageW(control, WM_KEYUP, key, 0xC0000001);
}

void Type(HWND control, const std::string& cp932) {
  // Sent straight to the control, so the text is in the field before Type returns, and the dialog
  // manager's loop does not see these characters.
  for (wchar_t c : Wide(cp932)) SendMessageW(control, WM_CHAR, c, 1);
}

void PressCell(HWND list, int item, int column, Press press) {
  RECT cell{};
  // The message reads its input from the rectangle it fills: top holds the column, left the part
  // wanted. The label part keeps column 0 to its own cell, where the full bounds would span the
  // whole row.
  cell.top = column;
  cell.left = LVIR_LABEL;
  SendMessageW(list, LVM_GETSUBITEMRECT, WPARAM(item), reinterpret_cast<LPARAM>(&cell));
  const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  switch (press) {
    case Press::Left:
      PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageW(list, WM_LBUTTONUP, 0, at);
      break;
    case Press::Double:
      PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageW(list, WM_LBUTTONUP, 0, at);
      // Posted button messages are not combined into a double click by the system, so the second
      // press is given as one explicitly.
      PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      PostMessageW(list, WM_LBUTTONUP, 0, at);
      break;
    case Press::Right:
      PostMessageW(list, WM_RBUTTONDOWN, MK_RBUTTON, at);
      PostMessageW(list, WM_RBUTTONUP, 0, at);
      break;
  }
}

HWND OpenMenu() {
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu && IsWindowVisible(menu) ? menu : nullptr;
}

namespace {
// The name field of the system's file dialogs: cmb13 of the Explorer style, edt1 of the old one.
HWND FileNameField(HWND dialog) {
  constexpr int kFileNameCombo = 0x47C, kFileNameEdit = 0x480;
  HWND name = GetDlgItem(dialog, kFileNameCombo);
  return name ? name : GetDlgItem(dialog, kFileNameEdit);
}
}  // namespace

bool IsFileDialog(HWND dialog) { return FileNameField(dialog) != nullptr; }

bool ChooseFile(HWND dialog, const std::wstring& path) {
  HWND name = FileNameField(dialog);
  if (!name) return false;
  SetWindowTextW(name, path.c_str());
  // The name is set synchronously and the click is posted after it, so the dialog has the full
  // path when it handles OK.
  Click(GetDlgItem(dialog, IDOK));
  return true;
}

std::string CellText(HWND list, int item, int column) {
  wchar_t text[512] = {};
  ListView_GetItemText(list, item, column, text, 512);
  return Cp932(text);
}

Capture::Capture(HWND window) {
  RECT at;
  GetWindowRect(window, &at);
  width = at.right - at.left;
  height = at.bottom - at.top;
  if (width <= 0 || height <= 0) {
    // Leaves no pixels: Pixel then returns CLR_INVALID everywhere, and Screenshot writes no file.
    width = height = 0;
    return;
  }
  // Paints at once, children and frame included; otherwise the copy below could pick up stale
  // pixels.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as BMP files are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ before = SelectObject(memory, bitmap);
  // Taken from the screen and not from the window, so whatever covers the window is in the picture
  // too.
  BitBlt(memory, 0, 0, width, height, screen, at.left, at.top, SRCCOPY);
  // GDI may batch its drawing; the bits can be read directly only after a flush.
  GdiFlush();
  const auto* rows = static_cast<const unsigned char*>(bits);
  // The bits belong to the bitmap and go with it, so they are copied before the clean-up. The
  // bitmap must be out of the device context before it is deleted.
  m_rows.assign(rows, rows + stride() * std::size_t(height));
  SelectObject(memory, before);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

COLORREF Capture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  // Rows are stored from the bottom. For a window 5 wide and 100 high the stride is 16 (15 bytes
  // padded), so point (2, 0) is at 99 * 16 + 6 = 1590.
  const unsigned char* at = &m_rows[std::size_t(height - 1 - y) * stride() + std::size_t(x) * 3];
  return RGB(at[2], at[1], at[0]);  // stored blue, green, red
}

void Screenshot(HWND window, const std::string& name) {
  const Capture shot(window);
  if (!shot.width) return;
  const char* folder = std::getenv("TABLELIB_UI_SHOTS");
  const std::filesystem::path dir = folder && *folder ? folder : "ui-shots";
  std::filesystem::create_directories(dir);
  if (FILE* file = _wfopen((dir / (name + ".bmp")).wstring().c_str(), L"wb")) {
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = shot.width;
    info.biHeight = shot.height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;  // "BM"
    // The pixels follow the two headers directly: 14 + 40 = 54 bytes in.
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = DWORD(header.bfOffBits + shot.bytes().size());
    std::fwrite(&header, sizeof(header), 1, file);
    std::fwrite(&info, sizeof(info), 1, file);
    std::fwrite(shot.bytes().data(), 1, shot.bytes().size(), file);
    std::fclose(file);
  }
}

}  // namespace desktop
