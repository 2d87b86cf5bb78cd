// Code page 932 <-> UTF-8 through iconv.
#include "os/code_page.h"

#include <iconv.h>

#include <cerrno>

namespace uikit {
namespace os {
namespace {

// One converter per direction and thread, opened at its first use and kept:
// a grid converts every cell text it shows, and opening iconv costs ten
// times the conversion of a short text. Closed when the thread ends.
class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (ready()) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ready() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return m_cd; }

 private:
  iconv_t m_cd;
};

// Converts with iconv; an input sequence it cannot take is replaced and skipped
// (one byte, or a whole UTF-8 sequence), so that the rest still converts.
std::string Convert(const Converter& converter, std::string_view text, std::string_view replacement, bool from_utf8) {
  if (!converter.ready()) return std::string(text);
  iconv_t cd = converter.get();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // the initial state, whatever the last text left
  std::string out;
  out.reserve(text.size() * 3 / 2 + 4);
  char* in = const_cast<char*>(text.data());
  std::size_t in_left = text.size();
  char buffer[1024];
  while (in_left > 0) {
    char* o = buffer;
    std::size_t o_left = sizeof buffer;
    std::size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    out.append(buffer, std::size_t(o - buffer));
    if (r != std::size_t(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: replace one character of the input and go on.
    std::size_t skip = 1;
    if (from_utf8) {
      unsigned char lead = static_cast<unsigned char>(*in);
      skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      if (skip > in_left) skip = in_left;
    }
    in += skip;
    in_left -= skip;
    out.append(replacement);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text, std::string_view replacement) {
  thread_local const Converter to_utf8("UTF-8", "CP932");
  return Convert(to_utf8, text, replacement, false);
}

std::string Utf8ToCp932(std::string_view text, std::string_view replacement) {
  thread_local const Converter to_cp932("CP932", "UTF-8");
  return Convert(to_cp932, text, replacement, true);
}

}  // namespace os
}  // namespace uikit
