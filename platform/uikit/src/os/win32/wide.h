#pragma once
// Paths and texts of the Win32 side: the system's texts are code page 932
// bytes, the wide (...W) API takes UTF-16. Converted with code page 932
// itself, never the system's ANSI code page, so a folder with a Japanese
// name works on any Windows; and a path is split on the UTF-16 text, where a
// byte 0x5C that trails a double-byte character (表, ソ) is no separator.
#include <string>

namespace uikit {
namespace os {

// False when text is no code page 932 (an invalid byte sequence).
bool WideFromCp932(const std::string& text, std::wstring* wide);
// Characters with no code page 932 counterpart become '?'.
std::string Cp932FromWide(const std::wstring& wide);

// "Windows error N: <the system's text>".
std::string DescribeWindowsError(unsigned long error);

}  // namespace os
}  // namespace uikit
