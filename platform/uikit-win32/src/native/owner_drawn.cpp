// Painting the label and the owner-drawn push button with GDI, in the
// control's own font.
#include "native/owner_drawn.h"

#include <string>
#include <vector>

#include "native/wide.h"

namespace uikit::win32::native {
namespace {

// The control's font, or the dialog's.
HFONT FontOf(HWND control) {
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The same face, about two thirds as high: an exponent.
HFONT SmallerFont(HFONT font) {
  LOGFONTW face{};
  GetObjectW(font, sizeof(face), &face);
  face.lfHeight = face.lfHeight * 2 / 3;
  if (face.lfHeight == 0) face.lfHeight = -7;
  return CreateFontIndirectW(&face);
}

}  // namespace

void DrawLabel(const DRAWITEMSTRUCT& item, const Drawing& drawing, DWORD style) {
  HDC dc = item.hDC;
  const RECT& area = item.rcItem;
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  HFONT normal = FontOf(item.hwndItem);
  HFONT small = SmallerFont(normal);
  HGDIOBJ before = SelectObject(dc, normal);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(item.hwndItem) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  // The runs measured first: the caption is placed as a whole, as a static
  // text of the same style places its one line.
  std::vector<std::wstring> texts;
  std::vector<int> widths;
  int width = 0;
  for (const TextRun& run : drawing.runs) {
    SelectObject(dc, run.superscript ? small : normal);
    texts.push_back(Wide(run.text));
    SIZE size{};
    GetTextExtentPoint32W(dc, texts.back().c_str(), int(texts.back().size()), &size);
    widths.push_back(size.cx);
    width += size.cx;
  }
  int x = area.left;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: x += ((area.right - area.left) - width) / 2; break;
    case SS_RIGHT: x = area.right - width; break;
    default: break;
  }
  // Both fonts stand on the top edge: the smaller text ends higher, raised.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SelectObject(dc, drawing.runs[i].superscript ? small : normal);
    TextOutW(dc, x, area.top, texts[i].c_str(), int(texts[i].size()));
    x += widths[i];
  }
  SelectObject(dc, before);
  DeleteObject(small);
}

void DrawPushButton(const DRAWITEMSTRUCT& item, const Drawing& drawing) {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  const bool pushed = drawing.pushed || (item.itemState & ODS_SELECTED);
  if (drawing.isDefault) {
    // The default button's look: a dark line around the button's frame.
    FrameRect(dc, &area, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&area, -1, -1);
  }
  DrawFrameControl(dc, &area, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  std::wstring caption;
  for (const TextRun& run : drawing.runs) caption += Wide(run.text);
  HGDIOBJ before = SelectObject(dc, FontOf(item.hwndItem));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  // The caption centred line by line, as a whole in the button's height.
  RECT text = area;
  InflateRect(&text, -2, -2);
  RECT measured = text;
  DrawTextW(dc, caption.c_str(), int(caption.size()), &measured, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
  const int height = measured.bottom - measured.top;
  text.top += ((text.bottom - text.top) - height) / 2;
  if (pushed) OffsetRect(&text, 1, 1);
  DrawTextW(dc, caption.c_str(), int(caption.size()), &text, DT_CENTER | DT_WORDBREAK);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = area;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(dc, &focus);
  }
  SelectObject(dc, before);
}

}  // namespace uikit::win32::native
