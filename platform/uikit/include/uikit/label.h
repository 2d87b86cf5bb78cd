#pragma once
// The label control's caption: fixed text in which "{^...}" raises what it
// encloses as an exponent ("cm{^2}"). Every drawing backend splits captions
// here, so they all read the marks the same way.
#include <string>
#include <string_view>
#include <vector>

#include "uikit/api.h"

namespace uikit {

struct LabelRun {
  std::string text;
  bool superscript = false;
};

// "cm{^2}" -> {"cm"}, {"2", superscript}. A "{^" without its "}" is plain text.
UIKIT_API std::vector<LabelRun> SplitLabelCaption(std::string_view caption);
// The caption with its marks taken out ("cm2"), for backends that cannot raise text.
UIKIT_API std::string PlainLabelText(std::string_view caption);

}  // namespace uikit
