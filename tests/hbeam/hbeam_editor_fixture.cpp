// The H-section editor's steps.
#include "hbeam_editor_fixture.h"

namespace script = uikit::script;
using namespace hbeam;

namespace hbeam_editor {

std::vector<uikit::ScriptStep> Type(std::initializer_list<std::pair<int, std::string>> fields) {
  std::vector<uikit::ScriptStep> steps;
  // Each step is aimed at the entry dialog, and the list order becomes the typing order, which
  // matters because a nominal size typed early can fill H or B.
  for (const auto& [id, text] : fields) steps.push_back(script::Type(id, text).In(kEditDialog));
  return steps;
}

std::vector<uikit::ScriptStep> TypeH200x100() {
  return Type({{kYobinaHEdit, "200"}, {kYobinaBEdit, "100"}, {kT1Edit, "5.5"}, {kT2Edit, "8"}, {kREdit, "8"}});
}

}  // namespace hbeam_editor
