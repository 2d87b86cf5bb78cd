// Every save of the editor through a failure at every operation of the file
// layer: OK, Yes to the save question on Cancel, on a pattern switch and on
// an import, the pattern names from their dialog, and the CSV export; and a
// file replaced before its folder sync failed, which is a save.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "save_fault_sweep.h"
#include "uikit/file_store.h"

namespace script = uikit::script;
using namespace testkind;
using save_faults::Act;
using save_faults::SavePath;
using Strings = std::vector<std::string>;

namespace {

const std::string kAskPattern2 = "厚板のファイルが変更されています。保存しますか？";
const std::string kOldCsv = "old contents\r\n";
const std::string kNewName = "特注品";
constexpr UINT kNamesDialog = 6000;
constexpr int kNamesList = 6003;
constexpr UINT kNameEditor = 6011;
constexpr int kNameEdit = 6009;
// The operations of one small file's replacement; the last is the folder sync.
constexpr int kOperations = 6;

TEST_F(EditorTest, EverySaveSurvivesAFailureAtEveryOperation) {
  const std::string csv = folder.File("plates.csv");
  save_faults::Editor plates;
  plates.ui = &ui;
  plates.module = "testkindtab";
  plates.folder = folder.path();
  plates.mainDialog = kMainDialog;
  plates.reset = [&] {
    folder.Write("KName.ktb", kNames);
    WritePattern(2, kPattern2);
    WritePattern(5, kPattern5);
    folder.Write("plates.csv", kOldCsv);
    SetPath();  // the names from their file again
    setPatan(2);
  };
  plates.change = {editor::ChangeGrade(1, "9"), {}, {}};
  plates.showsChange = [](CDialog& main) {
    EXPECT_EQ(editor::Control(main, kPatternCombo).selection(), 2) << "still on pattern 2";
    EXPECT_EQ(editor::Column(main, 3), (Strings{"9", "2", "3"})) << "with its change";
  };
  plates.run = [&] { return editorDisp(); };

  const Act close_unmodified{{script::Click(IDCANCEL).In(kMainDialog)}, {}, {}};
  const Act ok_saves_pattern{{script::Click(IDOK).In(kMainDialog)}, {}, {}};
  const Act rename{{script::Click(kRename).In(kMainDialog), script::DoubleClickItem(kNamesList, 4).In(kNamesDialog),
                    script::Type(kNameEdit, kNewName).In(kNameEditor), script::Enter().In(kNameEditor),
                    script::Click(IDOK).In(kNamesDialog)},
                   {},
                   {}};
  // The dialog shows the names in memory, the rename among them: OK writes them.
  const Act rename_again{{script::Click(kRename).In(kMainDialog), script::Inspect([](CDialog& names) {
                            EXPECT_EQ(editor::Control(names, kNamesList).items().at(4), kNewName);
                          }),
                          script::Click(IDOK).In(kNamesDialog)},
                         {},
                         {}};
  const std::vector<SavePath> paths = {
      {"OK", PatternFile(2), {{script::Click(IDOK).In(kMainDialog)}, {}, {}}, {}, {}, nullptr, nullptr},
      // Esc and the close box take the same way.
      {"Cancel, Yes", PatternFile(2), {{script::Click(IDCANCEL).In(kMainDialog)}, {IDYES}, {kAskPattern2}}, {}, {},
       nullptr, nullptr},
      {"pattern switch, Yes", PatternFile(2),
       {{script::Select(kPatternCombo, 5).In(kMainDialog)}, {IDYES}, {kAskPattern2}}, {}, close_unmodified, nullptr,
       nullptr},
      {"import, Yes", PatternFile(2), {{script::Click(kImport).In(kMainDialog)}, {IDYES}, {kAskPattern2}}, {},
       close_unmodified,
       [](uikit::ScriptedBackend& ui, bool writes) {
         if (writes) ui.QueueFileCancel();  // the import's own file dialog comes only after the save
       },
       nullptr},
      {"pattern names", folder.File("KName.ktb"), rename, rename_again, ok_saves_pattern, nullptr,
       [](CDialog& main) {
         EXPECT_EQ(editor::Control(main, kPatternCombo).items().at(4), kNewName) << "the names stay in memory";
       }},
      {"CSV export", csv, {{script::Click(kExport).In(kMainDialog)}, {}, {}}, {}, ok_saves_pattern,
       [csv](uikit::ScriptedBackend& ui, bool) { ui.QueueFile(csv); }, nullptr},
  };
  int runs = 0;
  for (const SavePath& path : paths) runs += save_faults::Sweep(plates, path);
  // Per path: the clean save, and each operation and the first beyond them,
  // once and persistent, the write also with ENOSPC.
  EXPECT_EQ(runs, int(paths.size()) * (1 + 2 * (kOperations + 1) + 2));
}

// Only the folder sync after the rename failed: the pattern file holds the
// change, so the save counts (the editor closes, the host hears of a save),
// and the box says that the file may not be durable.
TEST_F(EditorTest, AFileReplacedBeforeItsFolderSyncFailedCountsAsSaved) {
  Records changed = kPattern2;
  changed[0].grade = 9;
  Answer(IDOK);
  Queue({editor::ChangeGrade(1, "9"),
                  {script::Inspect([](CDialog&) { uikit::file_faults::FailOperation(kOperations); }),
                   script::Click(IDOK).In(kMainDialog)}});
  EXPECT_EQ(editorDisp(), 1);
  EXPECT_EQ(BoxTexts(), (Strings{PatternFile(2) + "は保存しましたが、ディスクへの書き込みを確定できませんでした。"}));
  EXPECT_EQ(ui.Log().at(0).style, UINT(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(ReadPattern(2), changed);
  EXPECT_EQ(Entries(), changed);
}

}  // namespace
