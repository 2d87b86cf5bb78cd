// The per-build classes: each build's files, pattern count and caption.
#include <memory>
#include <ostream>

#include "pcsteel_fixture.h"

namespace {

// Carries a factory pointer instead of an object, so classes of different types fit in one array
// and each test run builds its own fresh table.
struct Build {
  const char* data;
  const char* names;
  int patterns;
  const char* caption;
  std::unique_ptr<CPCSteelKikaku> (*make)();
};

template <class Kikaku>
std::unique_ptr<CPCSteelKikaku> Make() {
  return std::make_unique<Kikaku>();
}

const Build kBuilds[] = {
    {"PCKou", "pckoname", 30, "PC鋼より線", &Make<CStrandKikaku>},
    {"Tajyu", "Tajuname", 10, "多重PC鋼より線", &Make<CMultiStrandKikaku>},
    {"Ikei", "Ikeiname", 10, "異形PC鋼棒", &Make<CPCBarKikaku>},
};

// Found by googletest through argument-dependent lookup, so it must stay in the namespace of
// Build; without it a failure would show the parameter as raw bytes.
void PrintTo(const Build& build, std::ostream* os) { *os << build.data; }

class PCSteelBuildTest : public ScriptedUiTest, public ::testing::WithParamInterface<Build> {};

TEST_P(PCSteelBuildTest, ReadsItsOwnFilesWithItsOwnPatternCount) {
  const Build& build = GetParam();
  std::unique_ptr<CPCSteelKikaku> table = build.make();
  EXPECT_STREQ(table->GetDataName(), build.data);
  EXPECT_STREQ(table->GetNameFileName(), build.names);
  EXPECT_STREQ(table->GetKindCaption(), build.caption);
  EXPECT_EQ(table->GetPatanSu(), build.patterns);
  EXPECT_EQ(table->GetMaxKikakuSu(), 100);
  EXPECT_EQ(table->GetKikakuSize(), 284);

  TempFolder folder;
  // Written before SetPath, because the name is expected straight after that call with no other
  // load in between.
  folder.Write(std::string(build.names) + ".ktb", "first\r\n");
  ASSERT_EQ(table->SetPath(folder.path().c_str()), TRUE);
  EXPECT_STREQ(table->GetPatanName(0), "first");
  const int last = build.patterns - 1;
  // With 30 patterns this writes PCKou29.ktb, the highest number accepted. It appears after
  // SetPath, so the entry can only be found if SetPatan itself reads the file.
  folder.Write(std::string(build.data) + std::to_string(last) + ".ktb", Bytes(Entry("12.7", 98.7, 183000, 156000)));
  table->SetPatan(last);
  EXPECT_EQ(table->GetKikakuSu(), 1);
  EXPECT_EQ(table->GetA(0), 98.7);

  Answer(IDOK);
  table->SetPatan(build.patterns);  // one past the last: refused, the pattern stays
  EXPECT_EQ(table->GetPatan(), last);
  ExpectBoxTexts({kBadNumber});
}

INSTANTIATE_TEST_SUITE_P(AllBuilds, PCSteelBuildTest, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<Build>& info) { return std::string(info.param.data); });

}  // namespace
