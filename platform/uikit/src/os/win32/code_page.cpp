// Code page 932 <-> UTF-8 through MultiByteToWideChar and WideCharToMultiByte,
// with code page 932 named (not the ANSI code page) and no best-fit
// look-alikes: a character code page 932 lacks becomes the replacement, never
// a similar one. The answers on invalid input are iconv's on Linux: one
// replacement per code page 932 byte that does not convert (the next byte is
// tried again), one per UTF-8 sequence (as long as its lead byte says); and
// the bytes 0x80, 0xA0 and 0xFD-0xFF, which only Windows maps, are none.
#include "os/code_page.h"

#include <windows.h>

namespace uikit {
namespace os {
namespace {

constexpr UINT kCp932 = 932;

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Single bytes that Windows maps (0x80 to U+0080; 0xA0, 0xFD-0xFF to private
// use) and code page 932 proper, as iconv knows it, has not: no character
// on either side.
bool IsUnmappedSingleByte(unsigned char byte) { return byte == 0x80 || byte == 0xA0 || byte >= 0xFD; }

// Whether a code page 932 text holds such a byte as a character of its own
// (a trail byte 0x80 of a double-byte character is no such byte).
bool HoldsUnmappedSingleByte(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(byte) && i + 1 < text.size())
      ++i;
    else if (IsUnmappedSingleByte(byte))
      return true;
  }
  return false;
}

// Appends the conversion of the whole of text from one code page to the
// other through UTF-16; false (nothing appended) if any of it does not
// convert exactly.
bool ConvertExactly(UINT from, UINT to, std::string_view text, std::string* out) {
  if (from == kCp932 && HoldsUnmappedSingleByte(text)) return false;
  const int wide_length = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), nullptr, 0);
  if (wide_length <= 0) return false;
  std::wstring wide(std::size_t(wide_length), L'\0');
  MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), wide.data(), wide_length);
  // Code page 932 takes the no-best-fit flag and reports a default character
  // used; UTF-8 takes neither, and any UTF-16 text converts to it.
  const bool to_cp932 = to == kCp932;
  const DWORD flags = to_cp932 ? WC_NO_BEST_FIT_CHARS : 0;
  BOOL used_default = FALSE;
  BOOL* used = to_cp932 ? &used_default : nullptr;
  const int length = WideCharToMultiByte(to, flags, wide.data(), wide_length, nullptr, 0, nullptr, used);
  if (length <= 0 || used_default) return false;
  const std::size_t start = out->size();
  out->resize(start + std::size_t(length));
  WideCharToMultiByte(to, flags, wide.data(), wide_length, out->data() + start, length, nullptr, used);
  if (used_default || (to_cp932 && HoldsUnmappedSingleByte(std::string_view(*out).substr(start)))) {
    out->resize(start);
    return false;
  }
  return true;
}

// The bytes one UTF-8 sequence takes, by its lead byte, as iconv skips them.
std::size_t Utf8SequenceLength(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text, std::string_view replacement) {
  std::string out;
  out.reserve(text.size() * 3 / 2 + 4);
  if (ConvertExactly(kCp932, CP_UTF8, text, &out)) return out;
  // Character by character: a double-byte character whose pair does not
  // convert counts as one bad byte, and its trail byte is read again.
  std::size_t i = 0;
  while (i < text.size()) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
    if (pair && ConvertExactly(kCp932, CP_UTF8, text.substr(i, 2), &out)) {
      i += 2;
    } else if (!pair && ConvertExactly(kCp932, CP_UTF8, text.substr(i, 1), &out)) {
      i += 1;
    } else {
      out.append(replacement);
      i += 1;
    }
  }
  return out;
}

std::string Utf8ToCp932(std::string_view text, std::string_view replacement) {
  std::string out;
  out.reserve(text.size() + 4);
  if (ConvertExactly(CP_UTF8, kCp932, text, &out)) return out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[i]));
    if (length > text.size() - i) length = text.size() - i;
    if (!ConvertExactly(CP_UTF8, kCp932, text.substr(i, length), &out)) out.append(replacement);
    i += length;
  }
  return out;
}

}  // namespace os
}  // namespace uikit
