// The table object's folder, patterns, pattern files and checks.
#include "kikaku_base.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "file_helpers.h"
#include "messages.h"
#include "number_conversion.h"
#include "record_stream.h"
#include "uikit/cp932.h"
#include "uikit/file_read.h"
#include "uikit/message_box.h"

namespace {
// Static result buffers, one of each per library.
constexpr std::size_t kPatanNameSize = 52;
// Holds a name of up to 51 bytes plus its terminator, or an error code as text; the next
// GetPatanName call overwrites it.
char g_patanName[kPatanNameSize];
char g_codeText[256];
}  // namespace

// The object owns the name list. No pattern is current until SetPatan, because m_nPatan starts at
// -1.
CKikakuBase::CKikakuBase(int patan_count)
    : m_pPattranList(new CPattranList(patan_count, nullptr)), m_nPatanSu(patan_count) {}

CKikakuBase::~CKikakuBase() { delete m_pPattranList; }

const char* CKikakuBase::GetExtension() const { return ".ktb"; }

// Pattern numbers count from 0: with 10 patterns, 0 to 9 pass and 10 brings the message box.
bool CKikakuBase::IsValidPatan(int n) {
  if (n >= 0 && n < m_nPatanSu) return true;
  ShowBadRecordNumber();
  return false;
}

bool CKikakuBase::IsPathSet(const CString& folder) {
  if (!folder.IsEmpty()) return true;
  ShowFolderNotFound(folder);
  return false;
}

bool CKikakuBase::FileNamesFit(const char* folder) const {
  // The longest names formed in the folder: the name file and the pattern
  // file with the highest number.
  char name[kPathBufferSize];
  int a = std::snprintf(name, sizeof name, "%s%s%s", folder, GetNameFileName(), GetExtension());
  int b = std::snprintf(name, sizeof name, "%s%s%d%s", folder, GetDataName(), m_nPatanSu - 1, GetExtension());
  // snprintf returns the length the whole name needs, even when it cuts the text. A result of 519
  // still fits the 520-byte buffer with its terminator; 520 does not.
  return a >= 0 && a < kPathBufferSize && b >= 0 && b < kPathBufferSize;
}

// The folder is joined to file names with no separator added, so it must bring its own at the end.
// A refused folder clears the stored path, while a missing name file leaves the former path in
// place.
BOOL CKikakuBase::SetPath(const char* folder) {
  // The null test has to come first, since the later tests read the text.
  if (folder == nullptr || folder[0] == '\0' || !FileNamesFit(folder) || !FolderExists(folder)) {
    ShowFolderNotFound(folder);
    m_strPath.Empty();
    return FALSE;
  }
  char file_name[kPathBufferSize];
  char full_name[kPathBufferSize];
  std::snprintf(file_name, sizeof file_name, "%s%s", GetNameFileName(), GetExtension());
  std::snprintf(full_name, sizeof full_name, "%s%s", folder, file_name);
  if (!FileExists(full_name)) {
    CString text;
    text.Format("%sが見つかりません", full_name);
    AfxMessageBox(text, MB_OK);
    return FALSE;
  }
  m_strPath = folder;
  m_pPattranList->Load(m_strPath, file_name);
  return TRUE;
}

void CKikakuBase::SetPatan(int n) {
  if (!IsValidPatan(n)) return;
  if (!IsPathSet(m_strPath)) return;
  // The number is stored before the read, so the pattern becomes current even when its file cannot
  // be opened.
  m_nPatan = n;
  ReadPatan(n);
}

void CKikakuBase::ReadPatan(int n) {
  char name[kPathBufferSize];
  if (!MakePatanPath(name, n)) {
    ClearKikakuAll();
    m_patanFile.Forget();
    return;
  }
  if (HasFileLayout())
    ReadPatanWhole(name);
  else
    ReadPatanByRecord(name);
}

void CKikakuBase::ReadPatanWhole(const char* name) {
  const int in_use = m_nSlotsUsed > m_nKikakuSu ? m_nSlotsUsed : m_nKikakuSu;
  // One read of the file (up to the storage's size) straight into the
  // storage; then only the slots that the old pattern used, or that a
  // trailing partial record touched, are cleared. The storage ends as
  // clearing it first and reading record by record would leave it.
  const std::size_t record = std::size_t(GetKikakuSize());
  std::size_t bytes = 0;
  uikit::FileIdentity identity;
  const uikit::ReadError read =
      uikit::ReadFileStart(name, GetKikakuPtr(0), std::size_t(GetMaxKikakuSu()) * record, &bytes, &identity);
  if (read.status == uikit::ReadStatus::Unreadable) {
    ClearKikakuAll();  // the read may have left any part of the storage written
  } else {
    const int whole = int(bytes / record);
    const int touched = int((bytes + record - 1) / record);
    FixReadKikaku(0, whole);
    const int dirty = in_use > touched ? in_use : touched;
    if (dirty > whole) ClearKikakuRange(whole, dirty - whole);
    m_nKikakuSu = whole;
    m_nSlotsUsed = whole;
    if (read.status == uikit::ReadStatus::Read) m_bRead = true;
  }
  RememberPatanFile(name, read, identity);
}

void CKikakuBase::ReadPatanByRecord(const char* name) {
  ClearKikakuAll();
  uikit::ReadError read;
  uikit::FileIdentity identity;
  if (FILE* f = uikit::OpenStreamForReading(name, &read, &identity)) {
    errno = 0;
    while (m_nKikakuSu < GetMaxKikakuSu() && ReadKikaku(m_nKikakuSu, f)) ++m_nKikakuSu;
    const int failure = errno;
    if (std::ferror(f)) {
      // Half a table is not the pattern: it reads as none, and stays unsaved over.
      read = uikit::ReadError{uikit::ReadStatus::Unreadable, failure != 0 ? failure : EIO};
      identity = uikit::FileIdentity{};
      ClearKikakuAll();
    }
    std::fclose(f);
  }
  if (read.status == uikit::ReadStatus::Read) m_bRead = true;
  RememberPatanFile(name, read, identity);
}

void CKikakuBase::RememberPatanFile(const char* name, const uikit::ReadError& read,
                                    const uikit::FileIdentity& identity) {
  m_patanFile.Remember(name, read, identity);
  // Records behind the capacity, or a trailing partial record, are not
  // kept: a save would drop them, so it asks first. (A file that changed
  // size while it was read counts too; its save asks about that anyway.)
  const long long kept = (long long)m_nKikakuSu * GetKikakuSize();
  if (read.status == uikit::ReadStatus::Read && identity.exists && identity.size != kept) m_patanFile.MarkNotAllKept();
}

void CKikakuBase::ClearKikakuRange(int, int) { ClearKikaku(); }

bool CKikakuBase::MakePatanPath(char* out, int n) {
  int length = std::snprintf(out, kPathBufferSize, "%s%s%d%s", m_strPath.GetString(), GetDataName(), n, GetExtension());
  if (length < 0 || length >= kPathBufferSize) {
    out[0] = '\0';
    return false;
  }
  return true;
}

bool CKikakuBase::WritePatan(bool* replaced) {
  if (replaced != nullptr) *replaced = false;
  if (m_nPatan < 0 || m_nPatan >= m_nPatanSu) return false;
  char name[kPathBufferSize];
  if (!MakePatanPath(name, m_nPatan)) {
    ShowSaveFailed(name, ENAMETOOLONG);
    return false;
  }
  // The kind writes its records into memory; the file layer then replaces the
  // file whole.
  RecordStream records;
  std::string data;
  const int failure = records.file() == nullptr ? ENOMEM : EIO;  // why the records could not be formed
  bool ok = records.file() != nullptr;
  if (ok) {
    for (int i = 0; i < m_nKikakuSu; ++i) WriteKikaku(i, records.file());
    ok = records.Finish(&data) && data.size() == std::size_t(m_nKikakuSu) * std::size_t(GetKikakuSize());
  }
  if (ok) {
    ok = m_patanFile.Save(name, data.data(), data.size());
  } else {
    ShowSaveFailed(name, failure);
  }
  if (replaced != nullptr) *replaced = ok;
  return ok;
}

const char* CKikakuBase::GetPatanName(int n) {
  if (!IsValidPatan(n)) {
    // Errors come back as text in the same buffer, here "-5", so the caller never gets a null
    // pointer.
    std::snprintf(g_patanName, sizeof g_patanName, "%d", -5);
  } else if (IsPathSet(m_strPath)) {
    CString name = m_pPattranList->GetName(n);
    // The limit of 51 leaves room for the terminator, which memcpy does not supply.
    std::size_t length = uikit::Cp932PrefixLength(name, sizeof g_patanName - 1);
    std::memcpy(g_patanName, name.GetString(), length);
    g_patanName[length] = '\0';
  } else {
    std::snprintf(g_patanName, sizeof g_patanName, "%d", -3);
  }
  return g_patanName;
}

// A missing folder is reported ahead of a missing pattern, so -3 wins when both apply. The -1 for
// nothing loaded comes without a message box.
int CKikakuBase::GetKikakuSu() {
  if (!m_strPath.IsEmpty() && m_nPatan >= 0 && m_nPatan < m_nPatanSu) return m_bRead ? m_nKikakuSu : -1;
  if (!m_strPath.IsEmpty()) {
    ShowPatternNotSet();
    return -4;
  }
  ShowFolderNotFound(m_strPath);
  return -3;
}

// On success *out stays at -1.0, the no-match code, ready for a query that finds nothing.
bool CKikakuBase::CheckPathPatan(double* out, const CString& folder, int n) {
  *out = -1.0;
  if (!folder.IsEmpty() && n >= 0 && n < m_nPatanSu) return true;
  if (m_strPath.IsEmpty()) {
    ShowFolderNotFound(m_strPath);
    *out = -3.0;
  } else {
    ShowPatternNotSet();
    *out = -4.0;
  }
  return false;
}

// Record numbers count from 0 here and are tested first, so an empty table gives -5 even when no
// folder is set.
bool CKikakuBase::CheckKikakuNo(double* out, int i, const CString& folder, int n) {
  if (i < 0 || i >= m_nKikakuSu) {
    ShowBadRecordNumber();
    *out = -5.0;
    return false;
  }
  return CheckPathPatan(out, folder, n);
}

bool CKikakuBase::CheckKikakuNoStr(char** out, int i, const CString& folder, int n) {
  double code = 0.0;
  bool ok = CheckKikakuNo(&code, i, folder, n);
  // The text is written on success too, where it reads "-1". The caller receives the shared
  // buffer, which the next call overwrites.
  std::snprintf(g_codeText, sizeof g_codeText, "%d", SaturatingToInt(code));
  *out = g_codeText;
  return ok;
}

int CKikakuBase::CheckEntryNo(int no) {
  // Entries count from 1, so with 5 records 5 is valid and 0 is not.
  if (no < 1 || no > m_nKikakuSu) {
    ShowBadRecordNumber();
    return -5;
  }
  if (!m_strPath.IsEmpty() && m_nPatan >= 0 && m_nPatan < m_nPatanSu) return 0;
  if (!m_strPath.IsEmpty()) {
    ShowPatternNotSet();
    return -4;
  }
  ShowFolderNotFound(m_strPath);
  return -3;
}

void CKikakuBase::DeleteKikaku(int i) {
  if (i < 0 || i >= m_nKikakuSu) return;  // callers never pass one; nothing to delete
  if (i < m_nKikakuSu - 1) {
    std::size_t bytes = std::size_t(m_nKikakuSu - i - 1) * std::size_t(GetKikakuSize());
    std::memmove(GetKikakuPtr(i), GetKikakuPtr(i + 1), bytes);
  }
  if (m_nKikakuSu > m_nSlotsUsed) m_nSlotsUsed = m_nKikakuSu;
  --m_nKikakuSu;
}

void CKikakuBase::ClearKikakuAll() {
  ClearKikaku();
  m_nKikakuSu = 0;
  m_nSlotsUsed = 0;
}
