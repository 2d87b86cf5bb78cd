// The label control's caption marks. The scan steps over double-byte
// characters whole, since a trail byte may equal '{', '^' or '}'.
#include "uikit/label.h"

#include "uikit/cp932.h"

namespace uikit {
namespace {

// The width of the character at i: 2 for a lead byte with a byte after it.
std::size_t CharWidth(std::string_view text, std::size_t i) {
  return IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// The position of the single-byte character c at or after from, or npos.
std::size_t FindByte(std::string_view text, std::size_t from, char c) {
  for (std::size_t i = from; i < text.size(); i += CharWidth(text, i))
    if (text[i] == c) return i;
  return std::string_view::npos;
}

}  // namespace

std::vector<LabelRun> SplitLabelCaption(std::string_view caption) {
  std::vector<LabelRun> runs;
  auto add = [&](std::string_view text, bool superscript) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().superscript == superscript)
      runs.back().text.append(text.data(), text.size());
    else
      runs.push_back({std::string(text), superscript});
  };
  std::size_t at = 0;
  while (at < caption.size()) {
    std::size_t open = at;
    while ((open = FindByte(caption, open, '{')) != std::string_view::npos && open + 1 < caption.size() &&
           caption[open + 1] != '^')
      ++open;
    const std::size_t close = (open == std::string_view::npos || open + 1 >= caption.size())
                                  ? std::string_view::npos
                                  : FindByte(caption, open + 2, '}');
    if (close == std::string_view::npos) {
      add(caption.substr(at), false);
      break;
    }
    add(caption.substr(at, open - at), false);
    add(caption.substr(open + 2, close - open - 2), true);
    at = close + 1;
  }
  return runs;
}

std::string PlainLabelText(std::string_view caption) {
  std::string text;
  for (const LabelRun& run : SplitLabelCaption(caption)) text += run.text;
  return text;
}

}  // namespace uikit
