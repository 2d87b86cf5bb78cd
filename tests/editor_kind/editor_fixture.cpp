// The test kind's fixture: its folder, its records and the shared steps.
#include "editor_fixture.h"

#include <cstring>
#include <ostream>

#include "uikit/file_store.h"

namespace script = uikit::script;

// The mark is compared up to its terminator, so leftover bytes behind it, or padding in the
// record, make no difference. The doubles must match exactly.
bool operator==(const TestKindRecord& a, const TestKindRecord& b) {
  return a.width == b.width && a.thickness == b.thickness && a.grade == b.grade && std::strcmp(a.mark, b.mark) == 0;
}

std::ostream& operator<<(std::ostream& out, const TestKindRecord& r) {
  return out << "{" << r.width << ", " << r.thickness << ", " << r.grade << ", " << Readable(r.mark) << "}";
}

const Records EditorTest::kPattern0 = {
    {50.0, 3.2, 1, "SS"}, {60.0, 4.5, 1, "SS"}, {75.0, 6.0, 2, "SM"}, {90.0, 9.0, 2, "SM"}};
const Records EditorTest::kPattern2 = {{100.0, 6.0, 1, "A"}, {150.0, 9.0, 2, "B"}, {200.0, 12.0, 3, "厚C"}};
const Records EditorTest::kPattern4 = {{100.0, 6.0, 1, "X"}, {150.0, 9.0, 1, "Y"}, {200.0, 12.0, 3, "Y"}};
const Records EditorTest::kPattern5 = {{50.0, 4.5, 1, "P"}, {80.0, 6.0, 2, "Q"}};

void EditorTest::SetUp() {
  TableEditorTest::SetUp();
  folder.Write("KName.ktb", kNames);
  WritePattern(0, kPattern0);
  WritePattern(2, kPattern2);
  WritePattern(3, {});
  WritePattern(4, kPattern4);
  WritePattern(5, kPattern5);
  ASSERT_NO_FATAL_FAILURE(Reload());
  ASSERT_NO_FATAL_FAILURE(SetPath());
  setPatan(2);
}

namespace editor {

std::vector<uikit::ScriptStep> ChangeGrade(long row, const std::string& grade) {
  // The double click lands on column 1 although the grade is column 3: the row alone picks the
  // entry.
  return {script::DoubleClickCell(testkind::kGrid, 1, row).In(testkind::kMainDialog),
          script::Type(testkind::kGradeEdit, grade).In(testkind::kEditDialog),
          script::Enter().In(testkind::kEditDialog)};
}

std::vector<uikit::ScriptStep> TypePlate(const std::string& mark, const std::string& width,
                                         const std::string& thickness, const std::string& grade) {
  std::vector<uikit::ScriptStep> steps;
  const std::pair<int, const std::string*> fields[] = {{testkind::kMarkEdit, &mark},
                                                      {testkind::kWidthEdit, &width},
                                                      {testkind::kThicknessEdit, &thickness},
                                                      {testkind::kGradeEdit, &grade}};
  // These steps only fill the fields; the caller queues the ones that open and confirm the dialog.
  for (const auto& [id, text] : fields)
    if (!text->empty()) steps.push_back(script::Type(id, *text).In(testkind::kEditDialog));
  return steps;
}

uikit::ScriptStep FailSaves() {
  // The fault is armed when the script reaches this step, not when it is queued, so earlier steps
  // still save normally.
  return script::Inspect([](CDialog&) { uikit::file_faults::FailOperation(1, true); });
}

uikit::ScriptStep AllowSaves() {
  return script::Inspect([](CDialog&) { uikit::file_faults::Clear(); });
}

}  // namespace editor
