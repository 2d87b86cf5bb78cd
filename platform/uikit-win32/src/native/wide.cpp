// Code page 932 <-> UTF-16 through the system's converter.
#include "native/wide.h"

namespace uikit::win32::native {
namespace {
constexpr UINT kCp932 = 932;
}

std::wstring Wide(const std::string& cp932) {
  if (cp932.empty()) return {};
  // A first call with no buffer only measures; the explicit byte count keeps a terminator out of
  // the length, so the string is sized exactly.
  const int length = MultiByteToWideChar(kCp932, 0, cp932.data(), int(cp932.size()), nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(std::size_t(length), L'\0');
  MultiByteToWideChar(kCp932, 0, cp932.data(), int(cp932.size()), wide.data(), length);
  return wide;
}

bool ToCp932(const std::wstring& wide, std::string* cp932) {
  cp932->clear();
  if (wide.empty()) return true;
  BOOL lacked = FALSE;
  const int length =
      WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), nullptr, 0, "?", &lacked);
  if (length <= 0) return false;
  cp932->resize(std::size_t(length));
  WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), cp932->data(), length, "?", &lacked);
  // By now *cp932 holds the whole text with its '?' marks even when the answer is false; Cp932
  // relies on that and ignores the result.
  return !lacked;
}

std::string Cp932(const std::wstring& wide) {
  std::string text;
  ToCp932(wide, &text);
  return text;
}

std::wstring WindowTextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One more than the length, for the terminator GetWindowTextW writes: "abc" needs 4, got is 3,
  // and the resize drops the spare.
  std::wstring text(std::size_t(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  text.resize(std::size_t(got > 0 ? got : 0));
  return text;
}

}  // namespace uikit::win32::native
