// The reinforcing-bar table editor end to end: librebartab.so loaded as a
// host loads it, on a copy of the sample folder, driven through EditorDisp
// with the scripted backend.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "rebartab.h"
#include "save_fault_sweep.h"
#include "scripted_ui.h"
#include "temp_folder.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/scripted_backend.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

namespace {

namespace script = uikit::script;
using Strings = std::vector<std::string>;

constexpr UINT kMain = 9000, kEdit = 9002;
// Ids repeat between dialogs and controls: 9000 is the main dialog and its grid, 9002 the entry
// dialog and its diameter field, 9003 the combo box in the main dialog and the size field in the
// entry dialog. Steps for another dialog than the main one therefore name it with In().
constexpr int kGrid = 9000, kFirstHeader = 9005, kAdd = 9010, kChange = 9011, kDelete = 9012, kImport = 9013,
              kExport = 9014, kCombo = 9003;
constexpr int kYobina = 9003, kDiameter = 9002;
constexpr UINT kSel = 6503;
constexpr int kSelList = 6014;
constexpr UINT kShowAll = 32774;

uikit::ScriptStep Expect(std::function<void(CDialog&)> check) { return script::Inspect(std::move(check)); }

uikit::Window& Control(CDialog& dialog, int id) {
  uikit::Window* control = dialog.m_hWnd->FindChild(id);
  if (!control) ADD_FAILURE() << "no control " << id;
  // A missing control is recorded as a failure and the dialog's own window stands in, so callers
  // get a valid reference and the script can go on to close the dialog.
  return control ? *control : *dialog.m_hWnd;
}

// Column col's texts, hidden rows in brackets.
Strings Column(CDialog& main, long col) {
  Strings texts;
  uikit::GridControl* grid = Control(main, kGrid).grid();
  if (!grid) return texts;
  // Grid rows count from 1, the returned texts from 0: row 2 is texts[1]. Hidden rows are
  // included, so the size is the number of entries, not of visible rows.
  for (long row = 1; row <= grid->model().rowCount(); ++row) {
    const std::string text(grid->model().data(row, col));
    texts.push_back(grid->model().isRowHidden(row) ? "[" + text + "]" : text);
  }
  return texts;
}

std::vector<uikit::ScriptStep> TypeBar(const std::string& yobina, const std::string& d) {
  // The steps need an open entry dialog, so a click on kAdd or kChange has to be queued before
  // them. Enter confirms the dialog.
  return {script::Type(kYobina, yobina).In(kEdit), script::Type(kDiameter, d).In(kEdit), script::Enter().In(kEdit)};
}

class BarEditorTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.CopySamples();
    // Each test loads the library anew and gets its functions by name; the pointers are valid
    // until lib is reset.
    lib = std::make_unique<LoadedLibrary>("rebartab");
    ASSERT_TRUE(lib->loaded());
    setPath = lib->Get<rebartab_SetPath_fn>("SetPath");
    setPatan = lib->Get<rebartab_SetPatan_fn>("SetPatan");
    getKikakuSu = lib->Get<rebartab_GetKikakuSu_fn>("GetKikakuSu");
    getKikakuData = lib->Get<rebartab_GetKikakuData_fn>("GetKikakuData");
    editorDisp = lib->Get<rebartab_EditorDisp_fn>("EditorDisp");
    hyouji = lib->Get<rebartab_hyouji_fn>("hyouji");
    ASSERT_EQ(setPath(folder.path().c_str()), 1);
    setPatan(0);
    // The number of bars in sample pattern 0 is taken from the library, so the tests do not depend
    // on it. They do address the first rows by position, hence the minimum below.
    samples = getKikakuSu();
    ASSERT_GT(samples, 3);
  }
  void TearDown() override {
    lib.reset();
    // A step still queued means that the editor returned before the script was through.
    EXPECT_EQ(ui.PendingSteps(), 0u);
    ScriptedUiTest::TearDown();
  }
  void Queue(std::initializer_list<std::vector<uikit::ScriptStep>> parts) {
    for (const auto& part : parts)
      for (const auto& step : part) ui.Queue(step);
  }
  std::vector<BarRecord> Pattern(int n) {
    // Reads the file itself, past the library, so the tests see what was saved and not what the
    // editor holds in memory.
    const std::string bytes = folder.Read("Tetu" + std::to_string(n) + ".ktb");
    std::vector<BarRecord> bars(bytes.size() / sizeof(BarRecord));
    // An empty vector may have a null data(), which memcpy must not get even for 0 bytes.
    if (!bars.empty()) std::memcpy(bars.data(), bytes.data(), bars.size() * sizeof(BarRecord));
    return bars;
  }

  TempFolder folder;
  std::unique_ptr<LoadedLibrary> lib;
  rebartab_SetPath_fn setPath = nullptr;
  rebartab_SetPatan_fn setPatan = nullptr;
  rebartab_GetKikakuSu_fn getKikakuSu = nullptr;
  rebartab_GetKikakuData_fn getKikakuData = nullptr;
  rebartab_EditorDisp_fn editorDisp = nullptr;
  rebartab_hyouji_fn hyouji = nullptr;
  int samples = 0;
};

TEST_F(BarEditorTest, TheGridShowsTheSizeTheDiameterAndItsThreeValuesLaidOut) {
  // Nothing runs yet: queued steps are carried out while editorDisp() is running, so what they
  // capture has to live until it returns. A failed ASSERT in a step leaves just that lambda, not
  // the test.
  ui.Queue(Expect([this](CDialog& main) {
    ASSERT_EQ(main.GetTemplateId(), kMain);
    ASSERT_EQ(Column(main, 1).size(), std::size_t(samples));
    // D10, the second sample: d 9.53, l 3.0 cm, S 0.7133 cm², W 0.560 kg/m.
    EXPECT_EQ(Column(main, 1)[1], "  10");
    EXPECT_EQ(Column(main, 2)[1], "  9.53");
    EXPECT_EQ(Column(main, 3)[1], " 3.0");
    EXPECT_EQ(Column(main, 4)[1], "  0.7133");
    // W is 0.560. The trailing zero becomes a blank, which keeps the decimal points of the column
    // in line.
    EXPECT_EQ(Column(main, 5)[1], "  0.56 ");
    EXPECT_TRUE(Control(main, kDelete).enabled());
  }));
  ui.Queue(script::Click(IDCANCEL));
  EXPECT_EQ(editorDisp(), 0);
}

TEST_F(BarEditorTest, ASizeWithAFractionFromAFileShowsCutAndExportsAsShown) {
  // 10.6 would round to 11 but is cut to 10, while 9.534 shows as 9.53. The export writes these
  // shown values, not the stored ones.
  const BarRecord bar{10.6, 9.534};
  folder.Write("Tetu1.ktb", std::string(reinterpret_cast<const char*>(&bar), sizeof bar));
  // Selected after the file is written, since selecting a pattern is what reads it.
  setPatan(1);
  ui.QueueFile(folder.File("one.csv"));
  ui.Queue(Expect([](CDialog& main) {
    EXPECT_EQ(Column(main, 1), Strings{"  10"});
    EXPECT_EQ(Column(main, 2), Strings{"  9.53"});
  }));
  ui.Queue(script::Click(kExport));
  ui.Queue(script::Click(IDCANCEL));
  EXPECT_EQ(editorDisp(), 0);
  EXPECT_EQ(folder.Read("one.csv"), "10,9.53\r\n");
}

TEST_F(BarEditorTest, AddChangeAndDeleteWorkOnTheEntriesWhileAFilterHidesRows) {
  const std::vector<BarRecord> before = Pattern(0);
  // The answers are used in the order the boxes appear: OK for the refused duplicate, then Yes for
  // the deletion.
  Answer(IDOK);
  Answer(IDYES);
  Queue({// Column 1 filtered to its first listed value: one row left visible.
         {script::Click(kFirstHeader), script::Select(kSelList, 2).In(kSel), script::Click(IDOK).In(kSel),
          Expect([](CDialog& main) {
            EXPECT_EQ(Control(main, kFirstHeader).check(), BST_CHECKED);
          }),
          script::Click(kAdd)},
         TypeBar("60", "60.0"),
         {Expect([this](CDialog& main) {
            // The new bar counts although the filter hides it.
            ASSERT_EQ(Column(main, 2).size(), std::size_t(samples + 1));
            EXPECT_EQ(Column(main, 2).front(), "  6.35") << "the filter still shows D6";
            // 60.00 is laid out as " 60   ": the point and the zeros are blanks.
            EXPECT_EQ(Column(main, 2).back(), "[ 60   ]") << "the new bar last, hidden by the filter";
          }),
          script::Click(kAdd)},
         TypeBar("6", "6.35"),  // the diameter of D6: refused
         {script::ClickCell(kGrid, 1, 1), script::Click(kChange)},
         TypeBar("7", "7.0"),  // D6 becomes D7 / 7.0: it stays first
         {script::RightClick(kGrid), script::MenuCommand(kShowAll),
          Expect([](CDialog& main) { EXPECT_EQ(Control(main, kFirstHeader).check(), BST_UNCHECKED); }),
          script::ClickCell(kGrid, 1, 2), script::Click(kDelete), script::Click(IDOK)}});
  EXPECT_EQ(editorDisp(), 1);
  ExpectBox(0, "入力された規格は登録済みです。", "確認", MB_OK | MB_ICONEXCLAMATION);
  ExpectBox(1, "選択行を削除します。よろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION);
  const std::vector<BarRecord> after = Pattern(0);
  ASSERT_EQ(after.size(), before.size());  // one added, one deleted
  EXPECT_EQ(after.front().yobina, 7.0);
  EXPECT_EQ(after.front().d, 7.0);
  // Changing D6 left it at index 0 and deleting D10 removed index 1, so the old index 2 has moved
  // up to 1.
  EXPECT_EQ(after[1].d, before[2].d) << "row 2 (D10) deleted";
  EXPECT_EQ(after.back().yobina, 60.0);
  EXPECT_EQ(after.back().d, 60.0);
}

TEST_F(BarEditorTest, AnEmptyFieldKeepsTheEntryDialogOpenWithItsMessage) {
  Answer(IDOK);
  ui.Queue(script::Click(kAdd));
  // The size field stays empty. After a refused duplicate the script above goes straight on in the
  // main dialog; here the entry dialog remains and takes an Escape of its own.
  ui.Queue(script::Type(kDiameter, "20").In(kEdit));
  ui.Queue(script::Enter().In(kEdit));
  ui.Queue(Expect([](CDialog& edit) { EXPECT_EQ(edit.GetTemplateId(), kEdit) << "still open"; }));
  ui.Queue(script::Escape().In(kEdit));
  ui.Queue(script::Click(IDCANCEL));
  EXPECT_EQ(editorDisp(), 0);
  ExpectBox(0, "入力データが不足しています。", "ERROR", MB_OK | MB_ICONSTOP);
}

struct ImportCase {
  const char* name;
  const char* csv;
  std::vector<BarRecord> kept;
  int stopLine;  // 0: read to the end
};

TEST_F(BarEditorTest, TheImportRoundsSkipsDuplicatesAndStopsAtABadLine) {
  // Diameters come out with three significant digits: 9.534 gives 9.53 and 12.66 gives 12.7.
  // Duplicates are found by the rounded diameter alone: 11,9.5304 becomes 9.53 and is dropped
  // without a message although its size differs from 10.
  const ImportCase cases[] = {
      {"rounded", "10,9.534\r\n13.4,12.66\r\n", {{10, 9.53}, {13, 12.7}}, 0},
      {"duplicate skipped", "10,9.53\r\n11,9.5304\r\n16,15.9\r\n", {{10, 9.53}, {16, 15.9}}, 0},
      {"two separators", "10,9.53\r\n13,12.7,1\r\n16,15.9\r\n", {{10, 9.53}}, 2},
      {"size below 5", "4,9.53\r\n", {}, 1},
      {"diameter above 99.9", "10,9.53\r\n99,99.95\r\n", {{10, 9.53}}, 2},
      {"unreadable number", "10,9.53\r\nD13,12.7\r\n", {{10, 9.53}}, 2},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the boxes of the case before, so that Boxes()[0] below is this case's message.
    ui.Reset();
    folder.Write("in.csv", c.csv);
    ui.QueueFile(folder.File("in.csv"));
    if (c.stopLine) Answer(IDOK);
    ui.Queue(script::Select(kCombo, 1));
    ui.Queue(script::Click(kImport));
    // OK saves what was taken in, even after the import stopped at a bad line, so the result is 1
    // in all cases.
    ui.Queue(script::Click(IDOK));
    EXPECT_EQ(editorDisp(), 1);
    if (c.stopLine) {
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, "読み込めないデータです。\n" + std::to_string(c.stopLine) + "行目のデータが取り込めませんでした。");
    }
    // Pattern 1 still holds the bars of the case before when the next import starts. The expected
    // lists contain none of them, so an import replaces the entries and does not append.
    const std::vector<BarRecord> got = Pattern(1);
    // Has to end the test on a mismatch, because the loop indexes both lists by the size of one.
    ASSERT_EQ(got.size(), c.kept.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].yobina, c.kept[i].yobina) << i;
      EXPECT_EQ(got[i].d, c.kept[i].d) << i;
    }
  }
}

TEST_F(BarEditorTest, AnExportedPatternImportsIntoAnotherAsTheSameBars) {
  const std::string csv = folder.File("bars.csv");
  ui.QueueFile(csv);
  // The same path twice: the first answers the export, the second the import.
  ui.QueueFile(csv);
  ui.Queue(script::Click(kExport));
  ui.Queue(script::Select(kCombo, 1));
  ui.Queue(script::Click(kImport));
  ui.Queue(script::RightClick(kGrid));
  ui.Queue(script::MenuCommand(kShowAll));
  ui.Queue(script::Click(IDOK));
  EXPECT_EQ(editorDisp(), 1);
  // Byte for byte equal, so the sample values survive the way through the text and back without
  // loss.
  EXPECT_EQ(folder.Read("Tetu1.ktb"), folder.Read("Tetu0.ktb"));
  EXPECT_EQ(folder.Read("bars.csv").substr(0, 10), "6,6.35\r\n10");
}

// "保存終了" through a failure at every operation of the file layer: the
// sample pattern whole or replaced, the deletion kept until a save goes through.
TEST_F(BarEditorTest, SavingSurvivesAFailureAtEveryOperation) {
  const std::string file = folder.File("Tetu0.ktb");
  // Kept in memory because a run that saves overwrites the file.
  const std::string sample = ReadFileBytes(file);
  save_faults::Editor editor;
  editor.ui = &ui;
  editor.module = "rebartab";
  editor.folder = folder.path();
  editor.mainDialog = kMain;
  editor.reset = [&] {
    // Each run has to start from the full sample. The file is restored first and then selected, so
    // that the library also drops the entries of the run before.
    WriteFileBytes(file, sample);
    setPatan(0);
  };
  editor.change = save_faults::DeleteFirstRow(kMain, kGrid, kDelete);
  // One row less than the sample shows that the deletion is still in the grid after a save that
  // failed.
  editor.showsChange = [this](CDialog& main) { EXPECT_EQ(save_faults::GridRows(main, kGrid), samples - 1); };
  editor.run = [&] { return editorDisp(); };
  save_faults::Sweep(editor, save_faults::SaveByOk(file, kMain));
  // After the sweep the library itself counts one bar less: the deletion was saved in the end.
  EXPECT_EQ(getKikakuSu(), samples - 1);
}

}  // namespace
