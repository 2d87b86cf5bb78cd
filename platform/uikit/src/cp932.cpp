// Code page 932 <-> UTF-8 (the operating system's converter), and the
// lead-byte rules.
#include "uikit/cp932.h"

#include "os/code_page.h"

namespace uikit {

bool IsCp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

std::size_t Cp932PrefixLength(const char* text, std::size_t limit) {
  std::size_t i = 0;
  while (text[i] != '\0') {
    std::size_t width = (IsCp932LeadByte(static_cast<unsigned char>(text[i])) && text[i + 1] != '\0') ? 2 : 1;
    if (i + width > limit) break;
    i += width;
  }
  return i;
}

namespace {

// The character at text[*i] and the position after it; 0 at the terminator.
unsigned Cp932CharAt(const char* text, std::size_t* i) {
  const auto lead = static_cast<unsigned char>(text[*i]);
  if (lead == 0) return 0;
  const auto trail = static_cast<unsigned char>(text[*i + 1]);
  if (IsCp932LeadByte(lead) && trail != 0) {
    *i += 2;
    return lead * 256u + trail;
  }
  *i += 1;
  return lead;
}

}  // namespace

int Cp932Compare(const char* a, const char* b) {
  std::size_t i = 0, j = 0;
  for (;;) {
    const unsigned ca = Cp932CharAt(a, &i);
    const unsigned cb = Cp932CharAt(b, &j);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

namespace {

// Both encodings keep the 128 ASCII bytes as they are (a test holds the
// converter to it), so a grid's number texts need no conversion.
bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text) {
  return IsAscii(text) ? std::string(text) : os::Cp932ToUtf8(text, "\xEF\xBF\xBD");
}

std::string Utf8ToCp932(std::string_view text) {
  return IsAscii(text) ? std::string(text) : os::Utf8ToCp932(text, "?");
}

}  // namespace uikit
