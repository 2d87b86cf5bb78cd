// Code page 932 <-> UTF-16 for the wide API, and the system's error texts.
#include "os/win32/wide.h"

#include <windows.h>

namespace uikit {
namespace os {

// Converts text between code page 932 and UTF-16 and words system errors. Both conversions call
// the API twice, first for the length, then to fill a string of that size.
constexpr UINT kCp932 = 932;

bool WideFromCp932(const std::string& text, std::wstring* wide) {
  wide->clear();
  // The API reports a length of zero as an error, so empty text is answered before the call.
  if (text.empty()) return true;
  const int length = MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), nullptr, 0);
  if (length <= 0) return false;
  wide->resize(std::size_t(length));
  return MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), wide->data(), length) ==
         length;
}

std::string Cp932FromWide(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  // Without WC_NO_BEST_FIT_CHARS a character missing from the code page could turn into a similar
  // one instead of '?'.
  const int length =
      WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), nullptr, 0, "?", nullptr);
  if (length <= 0) return std::string();
  std::string text(std::size_t(length), '\0');
  WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), text.data(), length, "?", nullptr);
  return text;
}

std::string DescribeWindowsError(unsigned long error) {
  std::string text = "Windows error " + std::to_string(error);
  wchar_t* message = nullptr;
  // The system allocates the message, hence the pointer's own address as the buffer argument and
  // LocalFree below. Inserts such as %1 stay as written, since no arguments are passed.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
      MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  if (length > 0 && message) {
    std::wstring wide(message, length);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ')) wide.pop_back();
    text += ": " + Cp932FromWide(wide);
  }
  if (message) LocalFree(message);
  return text;
}

}  // namespace os
}  // namespace uikit
