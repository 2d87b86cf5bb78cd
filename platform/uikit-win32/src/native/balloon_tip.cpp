// The refusal balloon as a tracking tooltip.
#include "native/balloon_tip.h"

#include <commctrl.h>

namespace uikit::win32::native {
namespace {

// The tooltip knows a tool by hwnd and uId together, so Show and Hide must build the same pair.
// The text may be null where only the tool's identity matters.
TTTOOLINFOW ToolOf(HWND dialog, HWND field, std::wstring* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = dialog;
  tool.uId = reinterpret_cast<UINT_PTR>(field);
  tool.lpszText = text ? text->data() : nullptr;
  return tool;
}

}  // namespace

void BalloonTip::Show(HWND dialog, HWND field, const std::wstring& text) {
  // Removes the former tool while m_field still names it.
  Hide();
  // The handle can outlive its window, which goes with its owner dialog; the tip is then made
  // anew.
  if (!m_tip || !IsWindow(m_tip)) {
    m_tip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_BALLOON | TTS_NOPREFIX | TTS_ALWAYSTIP,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr, nullptr, nullptr);
    if (!m_tip) return;
    // A maximum width also makes the tooltip wrap long texts over several lines.
    SendMessageW(m_tip, TTM_SETMAXTIPWIDTH, 0, 320);
  }
  m_text = text;
  m_field = field;
  TTTOOLINFOW tool = ToolOf(dialog, field, &m_text);
  SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // Pointing at the middle of the field's lower edge.
  RECT at;
  GetWindowRect(field, &at);
  // Screen coordinates: a field from 100 to 180 with its bottom at 40 gives the point 140, 40.
  SendMessageW(m_tip, TTM_TRACKPOSITION, 0, MAKELPARAM((at.left + at.right) / 2, at.bottom));
  SendMessageW(m_tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void BalloonTip::Hide() {
  if (!m_tip || !m_field || !IsWindow(m_tip)) {
    m_field = nullptr;
    return;
  }
  // For a popup GetParent gives the owner, here the dialog passed to Show.
  TTTOOLINFOW tool = ToolOf(GetParent(m_tip), m_field, nullptr);
  SendMessageW(m_tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(m_tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  m_field = nullptr;
}

}  // namespace uikit::win32::native
