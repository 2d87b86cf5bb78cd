// CSV import and export of the grid editor: the file dialogs, the file, the
// line loop and the writing of one line; the kind decides an entry's fields
// (GetRowTexts, ImportCsvLine).
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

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

// The next piece of a line from the text at *next (up to end) into buffer,
// as a text-mode read gives it: CR LF becomes LF, and at most kCsvLineRead
// bytes (a longer line comes in pieces). False at the end of the text.
bool ReadCsvPiece(const char** next, const char* end, char* buffer) {
  const char* p = *next;
  int length = 0;
  while (length < CListBaseDlg::kCsvLineRead && p != end) {
    char c = *p++;
    if (c == '\r' && p != end && *p == '\n') c = *p++;
    buffer[length++] = c;
    if (c == '\n') break;
  }
  buffer[length] = '\0';
  *next = p;
  return length > 0;
}

// The whole file at path into *text; false with the errno value (or
// uikit::kNotRegularFile) in *error. Only a regular file is read, opened
// without waiting: a FIFO or a device chosen in the dialog is reported like
// any file that cannot be read, and so is one that is gone or a folder.
bool ReadCsvFile(const char* path, std::string* text, int* error) {
  uikit::ReadError read;
  std::unique_ptr<FILE, int (*)(FILE*)> file(uikit::OpenStreamForReading(path, &read), std::fclose);
  if (!file) {
    *error = read.error;
    return false;
  }
  constexpr std::size_t kChunk = 1 << 16;
  try {
    std::size_t size = 0;
    for (;;) {
      text->resize(size + kChunk);
      errno = 0;
      const std::size_t got = std::fread(&(*text)[size], 1, kChunk, file.get());
      size += got;
      if (got < kChunk) break;
    }
    text->resize(size);
  } catch (const std::bad_alloc&) {
    *error = ENOMEM;
    return false;
  }
  if (std::ferror(file.get())) {
    *error = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}

}  // namespace

void CListBaseDlg::ShowCsvUnreadable(const char* path, int error) {
  CString text;
  text.Format("%sを読み込めませんでした。\n%s", path, FileErrorReason(error).GetString());
  MessageBox(text, kErrorCaption, MB_OK | MB_ICONSTOP);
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
  // The whole file is read before the entries go: a file that cannot be
  // read to its end changes nothing (a bad line, below, keeps what was taken
  // before it).
  std::string text;
  int error = 0;
  if (!ReadCsvFile(path, &text, &error)) {
    ShowCsvUnreadable(path, error);
    return;
  }
  m_pTable->ClearKikakuAll();
  BeginImport();
  const char* next = text.data();
  const char* const end = next + text.size();
  char line[kCsvLineBuffer];
  for (int lineNo = 1; ReadCsvPiece(&next, end, line); ++lineNo) {
    StripNewline(line);
    if (!ImportCsvLine(lineNo, line)) {
      CString message;
      message.Format("読み込めないデータです。\n%d行目のデータが取り込めませんでした。", lineNo);
      MessageBox(message, kErrorCaption, MB_OK | MB_ICONSTOP);
      break;
    }
  }
  EndImport();
  ResetFilters();
  UpdateFilterIndicators();
  RefreshView();
  m_bModified = true;
}
