// CSV import and export of the grid editor: the file dialogs, the file, the
// line loop and the writing of one line; the kind decides an entry's fields
// (GetRowTexts, ImportCsvLine).
#include <cerrno>
#include <cstdio>
#include <memory>

#include "list_base_dlg.h"
#include "messages.h"
#include "text_helpers.h"
#include "tracked_file.h"
#include "uikit/file_dialog.h"
#include "uikit/file_read.h"

namespace {

constexpr const char* kCsvExtension = "csv";
constexpr const char* kCsvFilter = "テキスト（カンマ区切り）（*.CSV）|*.CSV||";
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kErrorCaption = "ERROR";

// "pattern%d.csv" with the current pattern number, 0-based.
CString DefaultCsvName(int pattern) {
  CString name;
  name.Format("pattern%d.csv", pattern);
  return name;
}

// The next piece of a line into buffer, as a text-mode read gives it: CR LF
// becomes LF, and at most kCsvLineRead bytes (a longer line comes in pieces).
// False at the end of the file or on a read error (ferror tells). The file
// is this thread's alone: its bytes are taken without the stream's lock,
// which the locking getc would take and give back for every byte.
#if defined(_WIN32)
// Windows' C library names its lock-free reads otherwise.
#define getc_unlocked _getc_nolock
#define ferror_unlocked ferror
#endif
bool ReadCsvPiece(FILE* file, char* buffer) {
  int length = 0;
  while (length < CListBaseDlg::kCsvLineRead) {
    int c = getc_unlocked(file);
    if (c == EOF) break;
    if (c == '\r') {
      const int next = getc_unlocked(file);
      if (next == '\n')
        c = '\n';
      else if (next != EOF)
        std::ungetc(next, file);
    }
    buffer[length++] = char(c);
    if (c == '\n') break;
  }
  buffer[length] = '\0';
  return length > 0 && !ferror_unlocked(file);
}

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using CsvFile = std::unique_ptr<FILE, FileCloser>;

}  // namespace

void CListBaseDlg::ShowCsvUnreadable(const char* path, int error) {
  CString text;
  text.Format("%sを読み込めませんでした。\n%s", path, FileErrorReason(error).GetString());
  MessageBox(text, kErrorCaption, MB_OK | MB_ICONSTOP);
}

// Only a regular file is imported, opened without waiting: a FIFO or a
// device chosen in the dialog is reported like any file that cannot be read,
// and so is one that is gone or a folder.
static CsvFile OpenCsvForImport(CListBaseDlg* dialog, const char* path) {
  uikit::ReadError error;
  CsvFile file(uikit::OpenStreamForReading(path, &error));
  if (!file) dialog->ShowCsvUnreadable(path, error.error);
  return file;
}

void CListBaseDlg::WriteCsvRow(std::string* out, int row) {
  m_pGrid->SetRow(row);
  CStringList texts;
  GetRowTexts(&texts);
  bool first = true;
  for (const CString& text : texts.items()) {
    if (!first) out->push_back(',');
    first = false;
    out->append(Trim(text).GetString());
  }
  out->append(kLineEnd);
}

void CListBaseDlg::ExportCsv() {
  CFileDialog dialog(FALSE, kCsvExtension, DefaultCsvName(m_pTable->GetPatan()),
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kCsvFilter, nullptr);
  if (dialog.DoModal() != IDOK) return;
  // The whole file is formed first and replaces the old one in one step, so
  // that a failure leaves the user's file as it was and no part of a CSV.
  std::string contents;
  for (int i = 0; i < m_pTable->GetKikakuSu(); ++i) WriteCsvRow(&contents, i + 1);
  const CString path = dialog.GetPathName();
  TrackedFile().Save(path, contents.data(), contents.size());  // a file never read: no check, every failure said
}

void CListBaseDlg::ImportCsv() {
  // A save that was asked for and failed keeps the entries that the import
  // would replace only in memory: the import does not start.
  if (!SaveIfModified()) return;
  CFileDialog dialog(TRUE, kCsvExtension, DefaultCsvName(m_pTable->GetPatan()),
                     OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kCsvFilter, nullptr);
  if (dialog.DoModal() != IDOK) return;
  const CString path = dialog.GetPathName();
  // Opened, and its first line read, before the entries go, so that a file
  // that cannot be read costs nothing.
  CsvFile file = OpenCsvForImport(this, path);
  if (!file) return;
  char line[kCsvLineBuffer];
  bool have_line = ReadCsvPiece(file.get(), line);
  if (!have_line && std::ferror(file.get())) {
    ShowCsvUnreadable(path, errno != 0 ? errno : EIO);
    return;
  }
  m_pTable->ClearKikakuAll();
  BeginImport();
  for (int lineNo = 1; have_line; ++lineNo) {
    StripNewline(line);
    if (!ImportCsvLine(lineNo, line)) {
      CString text;
      text.Format("読み込めないデータです。\n%d行目のデータが取り込めませんでした。", lineNo);
      MessageBox(text, kErrorCaption, MB_OK | MB_ICONSTOP);
      break;
    }
    have_line = ReadCsvPiece(file.get(), line);
    // A read that fails half way keeps what was taken, and says so.
    if (!have_line && std::ferror(file.get())) ShowCsvUnreadable(path, errno != 0 ? errno : EIO);
  }
  EndImport();
  file.reset();
  ResetFilters();
  UpdateFilterIndicators();
  RefreshView();
  m_bModified = true;
}
