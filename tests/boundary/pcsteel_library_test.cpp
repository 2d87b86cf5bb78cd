// libstrandtab.so, libmultistrandtab.so and libpcbartab.so through their real
// exports, on a copy of the sample folder: one code, three libraries, each
// answering from its own files with its own pattern count.
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "loaded_library.h"
#include "multistrandtab.h"
#include "pcbartab.h"
#include "scripted_ui.h"
#include "strandtab.h"
#include "temp_folder.h"

namespace {

const std::string kBadNumber = "レコード番号が不正です";
const std::string kFolderNotSet =
    "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定";

struct PCSteelLibrary {
  const char* name;
  int patterns;
  const char* name_file;
  const char* data_base;
  const char* first_pattern;
  std::vector<std::string> entries;  // the sample names, in the kind's order
  double A0, Tus0, Tys0;             // of entry 0
  const char* other_data_file;       // another library's pattern, the same record form
};

const PCSteelLibrary kLibraries[] = {
    {"strandtab", 30, "pckoname.ktb", "PCKou", "JIS G 3536 PC鋼より線",
     {"7本より 9.3mm", "7本より 10.8mm", "7本より 12.4mm", "7本より 12.7mm", "7本より 15.2mm", "19本より 17.8mm",
      "19本より 19.3mm", "19本より 21.8mm", "19本より 28.6mm"},
     51.6, 88800, 75500, "Ikei0.ktb"},
    {"multistrandtab", 10, "Tajuname.ktb", "Tajyu", "多重PC鋼より線",
     {"7S12.7", "7S15.2", "12S12.7", "12S15.2", "19S12.7", "19S15.2", "27S15.2"},
     691.0, 1281000, 1092000, "PCKou0.ktb"},
    {"pcbartab", 10, "Ikeiname.ktb", "Ikei", "異形PC鋼棒 930/1080",
     {"φ13", "φ17", "φ23", "φ26", "φ32"},
     132.7, 143316, 123411, "Tajyu0.ktb"},
};

// Test names and messages show the library by its name.
void PrintTo(const PCSteelLibrary& library, std::ostream* os) { *os << library.name; }

// One library's exports, typed by its own header.
struct PCSteelExports {
  explicit PCSteelExports(const LoadedLibrary& lib)
      : SetPath(lib.Get<strandtab_SetPath_fn>("SetPath")),
        SetPatan(lib.Get<strandtab_SetPatan_fn>("SetPatan")),
        GetPatanName(lib.Get<strandtab_GetPatanName_fn>("GetPatanName")),
        GetKikakuSu(lib.Get<strandtab_GetKikakuSu_fn>("GetKikakuSu")),
        GetAncData(lib.Get<strandtab_GetAncData_fn>("GetAncData")),
        GetA(lib.Get<strandtab_GetA_fn>("GetA")),
        GetTus(lib.Get<strandtab_GetTus_fn>("GetTus")),
        GetTys(lib.Get<strandtab_GetTys_fn>("GetTys")),
        GetYobina(lib.Get<strandtab_GetYobina_fn>("GetYobina")) {}
  strandtab_SetPath_fn SetPath;
  strandtab_SetPatan_fn SetPatan;
  strandtab_GetPatanName_fn GetPatanName;
  strandtab_GetKikakuSu_fn GetKikakuSu;
  strandtab_GetAncData_fn GetAncData;
  strandtab_GetA_fn GetA;
  strandtab_GetTus_fn GetTus;
  strandtab_GetTys_fn GetTys;
  strandtab_GetYobina_fn GetYobina;
};
// The three headers type the exports alike; the table above uses strandtab's.
static_assert(std::is_same_v<strandtab_GetA_fn, multistrandtab_GetA_fn> &&
                  std::is_same_v<strandtab_GetAncData_fn, pcbartab_GetAncData_fn> &&
                  std::is_same_v<strandtab_GetYobina_fn, pcbartab_GetYobina_fn>,
              "one code, three libraries");

class PCSteelLibraryTest : public ScriptedUiTest, public ::testing::WithParamInterface<PCSteelLibrary> {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.CopySamples();
    lib = std::make_unique<LoadedLibrary>(GetParam().name);
    ASSERT_TRUE(lib->loaded());
    x = std::make_unique<PCSteelExports>(*lib);
  }
  void TearDown() override {
    x.reset();
    lib.reset();
    ScriptedUiTest::TearDown();
  }
  void OpenSamples() {
    ASSERT_EQ(x->SetPath(folder.path().c_str()), 1);
    x->SetPatan(0);
    ASSERT_TRUE(Boxes().empty());
  }

  TempFolder folder;
  std::unique_ptr<LoadedLibrary> lib;
  std::unique_ptr<PCSteelExports> x;
};

TEST_P(PCSteelLibraryTest, AnswersFromItsOwnSampleFiles) {
  const PCSteelLibrary& p = GetParam();
  OpenSamples();
  const int count = int(p.entries.size());
  ASSERT_EQ(x->GetKikakuSu(), count);
  EXPECT_STREQ(x->GetPatanName(0), p.first_pattern);
  for (int i = 0; i < count; ++i) EXPECT_EQ(x->GetYobina(i), p.entries[std::size_t(i)]) << i;
  EXPECT_EQ(x->GetA(0), p.A0);
  EXPECT_EQ(x->GetTus(0), p.Tus0);
  EXPECT_EQ(x->GetTys(0), p.Tys0);

  PCSteelRecord rec;
  std::memset(&rec, '#', sizeof rec);
  x->GetAncData(count - 1, &rec);
  EXPECT_EQ(rec.yobina, p.entries.back());
  EXPECT_EQ(double(rec.A), x->GetA(count - 1));
  EXPECT_EQ(double(rec.Tys), x->GetTys(count - 1));
  EXPECT_EQ(rec.yobina[p.entries.back().size() + 1], '#');  // the host's bytes after the name stay
  EXPECT_TRUE(Boxes().empty());
}

TEST_P(PCSteelLibraryTest, KeepsItsOwnPatternCount) {
  const PCSteelLibrary& p = GetParam();
  OpenSamples();
  const int last = p.patterns - 1;
  EXPECT_EQ(std::string(x->GetPatanName(last)), last < 26 ? std::string("ﾊﾟﾀｰﾝ") + char('A' + last)
                                                          : "ﾊﾟﾀｰﾝ" + std::to_string(last - 25));
  x->SetPatan(last);  // no file: an empty pattern
  EXPECT_EQ(x->GetKikakuSu(), 0);
  EXPECT_TRUE(Boxes().empty());

  Answer(IDOK);
  x->SetPatan(p.patterns);
  Answer(IDOK);
  EXPECT_STREQ(x->GetPatanName(p.patterns), "-5");
  ExpectBoxTexts({kBadNumber, kBadNumber});
}

TEST_P(PCSteelLibraryTest, NeedsItsOwnNameFile) {
  const PCSteelLibrary& p = GetParam();
  std::filesystem::remove(folder.File(p.name_file));  // the other libraries' files are all there
  Answer(IDOK);
  EXPECT_EQ(x->SetPath(folder.path().c_str()), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  ExpectBox(0, folder.File(p.name_file) + "が見つかりません", p.name, MB_OK);
}

TEST_P(PCSteelLibraryTest, CodesComeWithThisLibrarysMessages) {
  Answer(IDOK);
  EXPECT_EQ(x->GetA(0), -5.0);  // freshly loaded: no entries, every number is bad
  Answer(IDOK);
  EXPECT_STREQ(x->GetYobina(0), "-5");
  PCSteelRecord rec{};
  Answer(IDOK);
  x->GetAncData(0, &rec);
  EXPECT_STREQ(rec.yobina, "-5");
  EXPECT_EQ(double(rec.Tus), -5.0);
  ASSERT_EQ(Boxes().size(), 3u);
  for (const auto& box : Boxes()) EXPECT_EQ(box.module, GetParam().name);
  ExpectBox(0, kBadNumber, "確認", MB_OK | MB_ICONQUESTION);
  ui.ClearLog();

  OpenSamples();
  Answer(IDOK);  // a folder that is gone: the entries stay, the folder goes
  EXPECT_EQ(x->SetPath(folder.File("gone/").c_str()), 0);
  Answer(IDOK);
  EXPECT_EQ(x->GetTus(0), -3.0);
  Answer(IDOK);
  EXPECT_STREQ(x->GetYobina(0), "-3");
  ASSERT_EQ(Boxes().size(), 3u);
  ExpectBox(1, kFolderNotSet, "確認", MB_OK | MB_ICONQUESTION);
  ui.ClearLog();
}

TEST_P(PCSteelLibraryTest, ReturnedNamesShowTheNextPatternAfterSetPatan) {
  const PCSteelLibrary& p = GetParam();
  // Another library's pattern, in the same record form, as pattern 1.
  const std::string other = folder.Read(p.other_data_file);
  folder.Write(std::string(p.data_base) + "1.ktb", other);
  OpenSamples();
  const char* name = x->GetYobina(1);
  const std::string first = name;
  x->SetPatan(1);
  ASSERT_EQ(x->GetKikakuSu(), int(other.size() / sizeof(PCSteelRecord)));
  EXPECT_NE(std::string(name), first);
  EXPECT_EQ(std::string(name), std::string(x->GetYobina(1)));
}

INSTANTIATE_TEST_SUITE_P(ThreeLibraries, PCSteelLibraryTest, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<PCSteelLibrary>& info) {
                           return std::string(info.param.name);
                         });

// The three in one process share nothing: not the folder, not the pattern,
// not the table object.
using PCSteelLibrariesTogetherTest = ScriptedUiTest;

TEST_F(PCSteelLibrariesTogetherTest, EachKeepsItsOwnState) {
  TempFolder folder;
  folder.CopySamples();
  LoadedLibrary strands("strandtab"), multistrands("multistrandtab"), bars("pcbartab");
  PCSteelExports s(strands), m(multistrands), b(bars);
  ASSERT_EQ(s.SetPath(folder.path().c_str()), 1);
  s.SetPatan(0);
  ASSERT_EQ(b.SetPath(folder.path().c_str()), 1);
  b.SetPatan(0);
  EXPECT_EQ(s.GetKikakuSu(), 9);
  EXPECT_EQ(b.GetKikakuSu(), 5);
  EXPECT_STREQ(s.GetPatanName(0), "JIS G 3536 PC鋼より線");
  EXPECT_STREQ(b.GetPatanName(0), "異形PC鋼棒 930/1080");
  Answer(IDOK);
  EXPECT_EQ(m.GetKikakuSu(), -3);  // never given a folder
  ExpectBoxTexts({kFolderNotSet});
}

}  // namespace
