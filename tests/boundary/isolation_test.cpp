// All eight libraries in one process, each with its own folder and pattern:
// every library answers from its own table, hands out its own static buffers
// and shows its own messages, and unloading one leaves the others working.
// They are loaded RTLD_GLOBAL, so that their equal export names all sit in
// the global scope: only their own hidden symbols keep them apart.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "concallowtab.h"
#include "hbeamtab.h"
#include "loaded_library.h"
#include "multistrandtab.h"
#include "pcbartab.h"
#include "pipetab.h"
#include "rebartab.h"
#include "scripted_ui.h"
#include "steelallowtab.h"
#include "strandtab.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Kind {
  const char* name;
  const char* data_base;  // pattern files <data_base><n>.ktb
  const char* name_file;
  int record_size;        // 0: fixed rows, no count export
};

const Kind kKinds[] = {
    {"hbeamtab", "Hkou", "HName.ktb", 116},         {"pipetab", "Koukan", "KouName.ktb", 32},
    {"rebartab", "Tetu", "TetuName.ktb", 16},       {"strandtab", "PCKou", "pckoname.ktb", 284},
    {"multistrandtab", "Tajyu", "Tajuname.ktb", 284}, {"pcbartab", "Ikei", "Ikeiname.ktb", 284},
    {"concallowtab", "Kyoyou_C", "K_CName.ktb", 0}, {"steelallowtab", "Kyoyou_K", "K_KName.ktb", 0},
};

// One loaded library on its own folder, whose only pattern file is its
// sample pattern stored as pattern `pattern`, named "<library> alone".
struct Loaded {
  const Kind* kind;
  int pattern;
  std::unique_ptr<TempFolder> folder;
  std::unique_ptr<LoadedLibrary> lib;
  tablelib_SetPath_fn SetPath{};
  tablelib_SetPatan_fn SetPatan{};
  tablelib_GetPatanName_fn GetPatanName{};
  std::function<int()> entries;  // what the library says its table holds
  int file_entries = 0;          // what the pattern file holds
};

class IsolationTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    TempFolder samples;
    samples.CopySamples();
    int pattern = 1;
    for (const Kind& kind : kKinds) {
      Loaded l;
      l.kind = &kind;
      l.pattern = pattern++;
      l.folder = std::make_unique<TempFolder>();
      const std::string data = samples.Read(std::string(kind.data_base) + "0.ktb");
      ASSERT_FALSE(data.empty()) << kind.name;
      l.folder->Write(std::string(kind.data_base) + std::to_string(l.pattern) + ".ktb", data);
      std::string names;
      for (int i = 0; i < l.pattern; ++i) names += "-\r\n";
      l.folder->Write(kind.name_file, names + kind.name + " alone\r\n");
      l.file_entries = kind.record_size ? int(data.size()) / kind.record_size : 0;

      l.lib = std::make_unique<LoadedLibrary>(kind.name, LoadedLibrary::Scope::Global);
      ASSERT_TRUE(l.lib->loaded());
      l.SetPath = l.lib->Get<tablelib_SetPath_fn>("SetPath");
      l.SetPatan = l.lib->Get<tablelib_SetPatan_fn>("SetPatan");
      l.GetPatanName = l.lib->Get<tablelib_GetPatanName_fn>("GetPatanName");
      if (kind.record_size) {
        auto count = l.lib->Get<tablelib_GetKikakuSu_fn>("GetKikakuSu");
        l.entries = [count] { return count(); };
      }
      libraries.push_back(std::move(l));
    }
    // The allowable-stress tables have fixed rows: they show themselves by a value.
    auto conc = libraries[6].lib->Get<concallowtab_GetKyoyou_fn>("GetKyoyou");
    libraries[6].entries = [conc] {
      ConcAllowRecord r;
      conc(3, &r);
      return int(r.sigmaSa);
    };
    libraries[6].file_entries = 195;
    auto steel = libraries[7].lib->Get<steelallowtab_GetKyoyou_fn>("GetKyoyou");
    libraries[7].entries = [steel] {
      SteelAllowRecord r;
      steel(1, &r);
      return int(r.shortTauSa);
    };
    libraries[7].file_entries = 181;

    for (Loaded& l : libraries) {
      ASSERT_EQ(l.SetPath(l.folder->path().c_str()), 1) << l.kind->name;
      l.SetPatan(l.pattern);
    }
    ASSERT_TRUE(Boxes().empty());
  }
  void TearDown() override {
    libraries.clear();
    ScriptedUiTest::TearDown();
  }

  void ExpectEachAnswersFromItsOwnTable() {
    for (Loaded& l : libraries) {
      if (!l.lib) continue;
      EXPECT_EQ(l.entries(), l.file_entries) << l.kind->name;
    }
  }

  std::vector<Loaded> libraries;
};

TEST_F(IsolationTest, EveryLibraryAnswersFromItsOwnFolderAndPattern) {
  ExpectEachAnswersFromItsOwnTable();
  auto GetA = libraries[0].lib->Get<hbeamtab_GetA_fn>("GetA");
  EXPECT_EQ(GetA(200, 100, 5.5, 8, 8, 0), 2667.0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(IsolationTest, StaticBuffersBelongToTheirLibrary) {
  std::vector<const char*> texts;
  for (Loaded& l : libraries) texts.push_back(l.GetPatanName(l.pattern));
  // Every text stays its library's own after all the others were asked.
  for (std::size_t i = 0; i < libraries.size(); ++i)
    EXPECT_EQ(std::string(texts[i]), std::string(libraries[i].kind->name) + " alone");
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end()) << "two libraries share a buffer";
}

TEST_F(IsolationTest, MessagesComeFromTheLibraryCalled) {
  for (Loaded& l : libraries) {
    Answer(IDOK);
    l.SetPatan(-1);
    Answer(IDOK);
    const std::string empty = l.folder->path() + "empty/";
    fs::create_directory(empty);
    EXPECT_EQ(l.SetPath(empty.c_str()), 0);
    ASSERT_EQ(Boxes().size(), 2u) << l.kind->name;
    EXPECT_EQ(Boxes()[0].module, l.kind->name);
    EXPECT_EQ(Readable(Boxes()[0].text), Readable("レコード番号が不正です"));
    EXPECT_EQ(Boxes()[1].caption, l.kind->name);  // the class library's box: the library's name
    EXPECT_EQ(Boxes()[1].text, empty + l.kind->name_file + "が見つかりません");
    ui.ClearLog();
  }
  ExpectEachAnswersFromItsOwnTable();  // neither call changed a folder or pattern
}

TEST_F(IsolationTest, UnloadingOneLeavesTheOthersWorking) {
  for (std::size_t gone : {0u, 4u}) {  // hbeamtab, then multistrandtab (code shared with two others)
    libraries[gone].lib.reset();
    ExpectEachAnswersFromItsOwnTable();
    for (Loaded& l : libraries) {
      if (!l.lib) continue;
      EXPECT_EQ(std::string(l.GetPatanName(l.pattern)), std::string(l.kind->name) + " alone");
    }
  }
  // Loaded again, a library starts afresh while the others keep their state.
  libraries[0].lib = std::make_unique<LoadedLibrary>("hbeamtab", LoadedLibrary::Scope::Global);
  auto count = libraries[0].lib->Get<hbeamtab_GetKikakuSu_fn>("GetKikakuSu");
  Answer(IDOK);
  EXPECT_EQ(count(), -3);
  ExpectBoxTexts({"指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定"});
  libraries[0].lib.reset();
  ExpectEachAnswersFromItsOwnTable();
}

}  // namespace
