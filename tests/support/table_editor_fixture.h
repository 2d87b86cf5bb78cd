#pragma once
// The fixture of every kind's editor tests: the kind's real lib*.so loaded
// as a host loads it, the scripted backend installed, a temporary folder
// (often a copy of the samples), the records of the kind's files, and the
// looks at a dialog's controls and grid. Its tear-down is strict: an answer,
// step or file answer left queued, or a window that outlived the editor,
// fails the test, and the file layer's fault seam is cleared.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "scripted_ui.h"
#include "tablelib.h"
#include "temp_folder.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/scripted_backend.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

class TableEditorTest : public ScriptedUiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads lib<name>.so afresh (the one loaded before is unloaded first: a
  // library with no folder and no pattern) and binds the common exports.
  void Load(const std::string& name);
  // The usual start: the samples copied into the folder, the library loaded
  // on it and pattern chosen.
  void OpenOnSamples(const std::string& name, int pattern = 0);
  void SetPath() { ASSERT_TRUE(setPath(folder.path().c_str())); }

  // The exports every table library has; getKikakuSu stays nullptr for a
  // library of fixed rows (the allowable stresses), which has no count.
  tablelib_SetPath_fn setPath = nullptr;
  tablelib_SetPatan_fn setPatan = nullptr;
  tablelib_GetKikakuSu_fn getKikakuSu = nullptr;
  tablelib_EditorDisp_fn editorDisp = nullptr;
  tablelib_hyouji_fn hyouji = nullptr;

  // The records of a table file of the folder, as its bytes hold them; a
  // size that is no whole number of records fails the test.
  template <class Record>
  std::vector<Record> ReadRecords(const std::string& name) const;
  template <class Record>
  void WriteRecords(const std::string& name, const std::vector<Record>& records) const;
  // The entries the loaded library's table object holds now (GetKikakuData).
  template <class Record>
  std::vector<Record> Entries() const;
  // Pattern n as a fresh copy of the library reads it from the folder.
  template <class Record>
  std::vector<Record> EntriesReadAgain(int n) const;

  // "保存終了" through a failure at every operation of the file layer, the
  // user's change being the delete of grid row 1 (save_fault_sweep.h): the
  // pattern file whole or replaced, the deletion kept until a save goes
  // through. The pattern is reopened from its file before every run.
  struct RowDeletion {
    UINT mainDialog;
    int grid;
    int deleteButton;
  };
  void SweepSavesOfRowDeletion(const RowDeletion& editor, int pattern, const std::string& pattern_name);

  // A fresh run that imports csv (as the file in.csv of the folder) into
  // the pattern at `index` of the pattern combo and saves it by OK. A line
  // that stops the import (stop_line; 0: none) is said in the one box.
  struct CsvImport {
    int patternCombo;
    int importButton;
  };
  void ImportAndSave(const CsvImport& editor, int index, const std::string& csv, int stop_line);

  // One editor run over an entry: `steps` open the entry dialog, type it
  // and confirm it. With a `refusal`, that is the one box shown, then the
  // entry dialog and the editor are cancelled and nothing is saved; without
  // one, no box is shown and the editor saves by OK after `before_save`.
  void ConfirmEntry(const std::vector<uikit::ScriptStep>& steps, UINT entry_dialog, const char* refusal,
                    const std::vector<uikit::ScriptStep>& before_save = {});

  // Steps and step lists queued in order.
  void Queue(std::initializer_list<std::vector<uikit::ScriptStep>> parts);
  void Answers(std::initializer_list<int> answers) {
    for (int a : answers) Answer(a);
  }
  // The texts of the boxes shown so far, code page 932, in order.
  std::vector<std::string> BoxTexts() const;
  using ScriptedUiTest::ExpectBox;
  // Also the title of the dialog that owned the box.
  void ExpectBox(std::size_t index, const std::string& text, const std::string& caption, UINT style,
                 const std::string& owner_title) const;

  TempFolder folder;
  std::unique_ptr<LoadedLibrary> library;

 private:
  template <class Record>
  static std::vector<Record> EntriesOf(const LoadedLibrary& library);
  std::string m_name;
};

// Looks at the top-most dialog between two steps; a control that is not
// there fails the test.
namespace editor_view {

uikit::ScriptStep Expect(std::function<void(CDialog&)> check);
uikit::Window& Control(CDialog& dialog, int id);
bool HasControl(CDialog& dialog, int id);
std::string Text(CDialog& dialog, int id);
int FocusId(CDialog& dialog);  // 0: none
// The grid control grid_id; nullptr (and a failure) if it is no grid.
uikit::GridControl* Grid(CDialog& dialog, int grid_id);
// The texts of column col (0: the row headers), rows 1..n; hidden rows in brackets.
std::vector<std::string> Column(CDialog& dialog, int grid_id, long col);
// The texts of row `row`, columns 1..cols.
std::vector<std::string> Row(CDialog& dialog, int grid_id, long row, long cols);
long ActiveRow(CDialog& dialog, int grid_id);  // -1: no grid

}  // namespace editor_view

template <class Record>
std::vector<Record> TableEditorTest::ReadRecords(const std::string& name) const {
  const std::string bytes = folder.Read(name);
  EXPECT_EQ(bytes.size() % sizeof(Record), 0u) << name;
  std::vector<Record> records(bytes.size() / sizeof(Record));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
  return records;
}

template <class Record>
void TableEditorTest::WriteRecords(const std::string& name, const std::vector<Record>& records) const {
  folder.Write(name, std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record)));
}

template <class Record>
std::vector<Record> TableEditorTest::EntriesOf(const LoadedLibrary& library) {
  using GetKikakuData = void (*)(int no, Record* out);
  const int count = library.Get<tablelib_GetKikakuSu_fn>("GetKikakuSu")();
  const auto get = library.Get<GetKikakuData>("GetKikakuData");
  std::vector<Record> entries;
  for (int no = 1; no <= count; ++no) {
    Record r{};
    get(no, &r);
    entries.push_back(r);
  }
  return entries;
}

template <class Record>
std::vector<Record> TableEditorTest::Entries() const {
  if (!library) return {};
  return EntriesOf<Record>(*library);
}

template <class Record>
std::vector<Record> TableEditorTest::EntriesReadAgain(int n) const {
  LoadedLibrary reader(m_name);
  if (!reader.loaded() || !reader.Get<tablelib_SetPath_fn>("SetPath")(folder.path().c_str())) return {};
  reader.Get<tablelib_SetPatan_fn>("SetPatan")(n);
  return EntriesOf<Record>(reader);
}
