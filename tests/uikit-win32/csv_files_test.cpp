// The CSV export and import of the three editors that have them, through the
// system's file dialogs: the pattern is written one line per entry, an entry
// is deleted, and the import (which replaces the pattern's entries) brings it
// back from the file; the save questions are answered no.
#include <windows.h>
// The system's other headers need <windows.h> before them.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor_fixture.h"

namespace desktop {
namespace {

struct CsvEditor {
  const char* library;
  int grid, remove, import, exportButton;  // the ids of the kinds' *_ids.h
};

class CsvFiles : public EditorFixture, public testing::WithParamInterface<CsvEditor> {
 protected:
  CsvFiles() : EditorFixture(GetParam().library, GetParam().grid) {}

  // Answers the box in front of the editor with `answer` (IDYES, IDNO), a
  // report with OK. False while one is there.
  bool NoBoxInFront(int answer = IDNO) {
    HWND front = ActiveDialog();
    if (!front || front == editor || IsFileDialog(front)) return true;
    HWND button = GetDlgItem(front, answer);
    Click(button ? button : GetDlgItem(front, IDOK));
    return false;
  }
};

std::size_t LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

// A row's cells, "|" between them.
std::string RowText(HWND list, int item) {
  const int columns = Header_GetItemCount(ListView_GetHeader(list));
  std::string row;
  for (int column = 0; column < columns; ++column) row += CellText(list, item, column) + "|";
  return row;
}

TEST_P(CsvFiles, AnExportedPatternComesBackByImport) {
  const CsvEditor& kind = GetParam();
  const std::filesystem::path csv = library.folder() / "exported.csv";
  HWND files = nullptr;
  int rows = 0;
  std::string first;
  OpenEditor();
  script.Then("書込", [&] {
    rows = ListView_GetItemCount(grid);
    first = RowText(grid, 0);
    Click(GetDlgItem(editor, kind.exportButton));
    return true;
  });
  script.Then("the save dialog", DialogOver(&editor, &files));
  script.Then("a name in the table folder", [&] {
    Screenshot(files, std::string("export-dialog-") + kind.library);
    return ChooseFile(files, csv.wstring());
  });
  script.Then("the file is written, one line per entry", [&] {
    if (!NoBoxInFront() || !std::filesystem::exists(csv)) return false;
    EXPECT_EQ(LinesOf(csv), std::size_t(rows));
    return true;
  });
  script.Then("削除 on row 1", [&] {
    Click(GetDlgItem(editor, kind.remove));
    return true;
  });
  script.Then("row 1 is gone", [&] {
    if (!NoBoxInFront(IDYES) || ListView_GetItemCount(grid) != rows - 1) return false;
    EXPECT_NE(RowText(grid, 0), first);
    Click(GetDlgItem(editor, kind.import));
    return true;
  });
  script.Then("the save question answered no; the open dialog", [&] {
    if (!NoBoxInFront() || !IsFileDialog(ActiveDialog())) return false;
    files = ActiveDialog();
    Screenshot(files, std::string("import-dialog-") + kind.library);
    return true;
  });
  script.Then("the file just written", [&] { return ChooseFile(files, csv.wstring()); });
  script.Then("the pattern is the file's again, row 1 back", [&] {
    if (!NoBoxInFront() || ListView_GetItemCount(grid) != rows) return false;
    EXPECT_EQ(RowText(grid, 0), first);
    Click(GetDlgItem(editor, IDCANCEL));
    return true;
  });
  script.Finally("the save question answered no", [&] {
    HWND front = ActiveDialog();
    if (!front || front == editor || !GetDlgItem(front, IDNO)) return false;
    Click(GetDlgItem(front, IDNO));
    return true;
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_GT(rows, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CsvFiles,
                         testing::Values(CsvEditor{"hbeamtab", 5010, 5015, 5012, 5008},
                                         CsvEditor{"pipetab", 1002, 1008, 1009, 1010},
                                         CsvEditor{"rebartab", 9000, 9012, 9013, 9014}),
                         [](const testing::TestParamInfo<CsvEditor>& info) { return std::string(info.param.library); });

}  // namespace
}  // namespace desktop
