// The number texts of the grid.
#include "number_texts.h"

#include <algorithm>
#include <cstring>

#include "numfmt.h"

namespace {
// Overwritten by each FormatNumber call; the caller's lasting text is the one in *out.
char g_formatBuffer[NUMFMT_TEXT_MAX];
char g_clipBuffer[NUMFMT_TEXT_MAX];
}  // namespace

CString* FormatNumber(CString* out, double v, int width, int n, int digits) {
  if (!out) return out;
  char text[NUMFMT_TEXT_MAX];
  NumToValidStr(v, digits, text);
  AdjustPointStr(text, width, n, g_formatBuffer);
  *out = g_formatBuffer;
  return out;
}

CString* FormatNumberClip(CString* out, double v, int width, int n, int digits) {
  if (!out) return out;
  char text[NUMFMT_TEXT_MAX];
  NumToValidStr(v, digits, text);
  // NaN fails this comparison, so it takes the else branch together with zero and negative values.
  if (v >= 1.0) {
    AdjustPointStr(text, width, n, g_clipBuffer);
  } else {
    // Below 1 (and NaN): the plain text, cut after width characters.
    const std::size_t keep = std::min(std::strlen(text), std::size_t(std::clamp(width, 0, NUMFMT_TEXT_MAX - 1)));
    // Cuts without rounding: "0.1278" at width 4 becomes "0.12". The clamp keeps the terminator
    // inside the buffer and turns a negative width into an empty text.
    std::memcpy(g_clipBuffer, text, keep);
    g_clipBuffer[keep] = '\0';
  }
  *out = g_clipBuffer;
  return out;
}
