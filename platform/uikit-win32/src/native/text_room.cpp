// Measuring a text's caption in its control's font and widening its
// rectangle into the free room beside it.
#include "native/text_room.h"

#include <algorithm>

#include "native/wide.h"

namespace uikit::win32::native {
namespace {

// The widest line of the caption, in pixels ("&" marks left out).
int NeededWidth(HWND control, const std::wstring& caption) {
  HDC dc = GetDC(control);
  HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  int widest = 0;
  std::size_t start = 0;
  while (start <= caption.size()) {
    std::size_t end = caption.find(L'\n', start);
    if (end == std::wstring::npos) end = caption.size();
    std::wstring line = caption.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, line.c_str(), int(line.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
    widest = std::max(widest, int(measured.right));
    start = end + 1;
  }
  SelectObject(dc, before);
  ReleaseDC(control, dc);
  return widest + 1;
}

// A label's text comes plain already (uikit::PlainLabelText).
std::wstring CaptionOf(const ControlPlan& control) {
  std::wstring caption;
  for (wchar_t c : Wide(control.text))
    if (c != L'&') caption += c;
  return caption;
}

bool Overlaps(long a0, long a1, long b0, long b1) { return a0 < b1 && b0 < a1; }

}  // namespace

void WidenCutTexts(HWND dialog, const DialogPlan& plan, const std::vector<HWND>& controls, std::vector<RECT>& placed) {
  RECT client;
  GetClientRect(dialog, &client);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlPlan& text = plan.controls[i];
    if (!controls[i] || (text.cls != ControlClass::Static && text.cls != ControlClass::Label) || text.text.empty())
      continue;
    RECT& at = placed[i];
    const int needed = NeededWidth(controls[i], CaptionOf(text));
    if (needed <= at.right - at.left) continue;
    // The room: up to the nearest control beside it, or the dialog's edge.
    long leftmost = client.left, rightmost = client.right;
    for (std::size_t j = 0; j < controls.size(); ++j) {
      if (j == i || !controls[j]) continue;
      const ControlPlan& other = plan.controls[j];
      const bool frame = (other.cls == ControlClass::Button && (other.style & BS_TYPEMASK) == BS_GROUPBOX) ||
                         (other.cls == ControlClass::Static && other.text.empty());
      if (frame) continue;
      const RECT& beside = placed[j];
      if (!Overlaps(beside.top, beside.bottom, at.top, at.bottom)) continue;
      if (beside.left >= at.right) rightmost = std::min(rightmost, beside.left);
      if (beside.right <= at.left) leftmost = std::max(leftmost, beside.right);
    }
    const long more = needed - (at.right - at.left);
    // Widened away from the side its caption stands on: a centred one both ways.
    switch (text.style & SS_TYPEMASK) {
      case SS_RIGHT: at.left = std::max(leftmost, at.left - more); break;
      case SS_CENTER:
        at.left = std::max(leftmost, at.left - more / 2);
        at.right = std::min(rightmost, at.left + needed);
        break;
      default: at.right = std::min(rightmost, at.right + more); break;
    }
    SetWindowPos(controls[i], nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace uikit::win32::native
