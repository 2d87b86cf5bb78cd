#pragma once
// Code page 932 services: the one place where the system's texts become UTF-8
// for a person to read (and back), and the lead-byte rules of its double-byte
// characters.
#include <cstddef>
#include <string>
#include <string_view>

#include "uikit/api.h"

namespace uikit {

// Lead bytes of double-byte characters: 0x81-0x9F and 0xE0-0xFC.
UIKIT_API bool IsCp932LeadByte(unsigned char byte);

// The longest prefix of text (a NUL-terminated code page 932 text) of at most
// limit bytes that does not end inside a double-byte character.
UIKIT_API std::size_t Cp932PrefixLength(const char* text, std::size_t limit);

// Orders two NUL-terminated code page 932 texts character by character: a
// double-byte character counts as one, valued lead byte x 256 + trail byte,
// a single byte as its value; a text that begins another sorts first. A lead
// byte just before the terminator counts as a single byte. <0, 0 or >0.
UIKIT_API int Cp932Compare(const char* a, const char* b);

// Conversions; a byte sequence that has no counterpart becomes U+FFFD (to UTF-8)
// or '?' (to code page 932), so every input converts.
UIKIT_API std::string Cp932ToUtf8(std::string_view text);
UIKIT_API std::string Utf8ToCp932(std::string_view text);

}  // namespace uikit
