#pragma once
// The operating system's side of the code page 932 conversion: iconv on
// POSIX, Windows' own converter on Windows. Either side gives the same
// answers: a byte sequence with no counterpart becomes `replacement` (one
// byte of code page 932 input, or one whole UTF-8 sequence, is skipped), and
// the rest still converts. ASCII is passed on as it is.
#include <string>
#include <string_view>

namespace uikit {
namespace os {

std::string Cp932ToUtf8(std::string_view text, std::string_view replacement);
std::string Utf8ToCp932(std::string_view text, std::string_view replacement);

}  // namespace os
}  // namespace uikit
