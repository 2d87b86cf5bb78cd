// The pipe records: the bulk reader of a pattern file, lookup, duplicate test,
// order and storing.
#include "pipe_kikaku.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "messages.h"
#include "uikit/file_read.h"
#include "number_order.h"
#include "numfmt.h"

CPipeKikaku::CPipeKikaku() : CKikakuBase(kPatterns) {
  std::memset(m_aKikaku, 0, sizeof m_aKikaku);
  m_dMinD = -1.0;
  m_dMaxD = m_dMinT = m_dMaxT = 0.0;
}

bool CPipeKikaku::ReadKikaku(int, FILE*) { return false; }

void CPipeKikaku::WriteKikaku(int i, FILE* file) { std::fwrite(&m_aKikaku[i], sizeof m_aKikaku[i], 1, file); }

void CPipeKikaku::ClearKikaku() { std::memset(m_aKikaku, 0, sizeof m_aKikaku); }

void CPipeKikaku::ReadPatan(int n) {
  char name[kPathBufferSize];
  if (!MakePatanPath(name, n)) {
    ClearKikakuAll();
    m_patanFile.Forget();
    return;
  }
  // The records go straight into the storage in one read; only the slots the
  // file does not fill are cleared afterwards, which leaves the storage as
  // clearing it first would, without writing a full table twice.
  std::size_t bytes = 0;
  uikit::FileIdentity identity;
  const uikit::ReadError read = uikit::ReadFileStart(name, m_aKikaku, sizeof m_aKikaku, &bytes, &identity);
  const std::size_t whole = bytes / sizeof(PipeRecord);  // a trailing partial record is not counted
  m_nKikakuSu = int(whole);
  std::memset(m_aKikaku + whole, 0, (kMaxKikaku - whole) * sizeof(PipeRecord));
  if (read.status == uikit::ReadStatus::Read) m_bRead = true;
  m_patanFile.Remember(name, read, identity);
}

int CPipeKikaku::FindSize(double D, double t) const {
  for (int i = m_nKikakuSu - 1; i >= 0; --i)
    if (m_aKikaku[i].D == D && m_aKikaku[i].t == t) return i;
  return -1;
}

bool CPipeKikaku::IsSameKikaku(const PipeRecord& a, const PipeRecord& b) {
  return f8_45(a.D, 0.01) == f8_45(b.D, 0.01) && f8_45(a.t, 0.01) == f8_45(b.t, 0.01);
}

int CPipeKikaku::FindKikaku(const PipeRecord& rec) const {
  for (int no = 1; no <= m_nKikakuSu; ++no)
    if (IsSameKikaku(m_aKikaku[no - 1], rec)) return no;
  return -1;
}

bool operator<(const PipeRecord& a, const PipeRecord& b) {
  if (int c = CompareNumbers(a.D, b.D)) return c < 0;
  return CompareNumbers(a.t, b.t) < 0;
}

void CPipeKikaku::SortKikaku() { std::sort(m_aKikaku, m_aKikaku + m_nKikakuSu); }

void CPipeKikaku::SetKikaku(int no, const PipeRecord& rec) {
  if (no < 1 || no > kMaxKikaku) return;  // callers pass 1..m_nKikakuSu
  std::memcpy(&m_aKikaku[no - 1], &rec, sizeof rec);
}

void CPipeKikaku::AddKikaku(const PipeRecord& rec) {
  if (m_nKikakuSu >= kMaxKikaku) return;  // the editor checks the capacity first
  ++m_nKikakuSu;
  SetKikaku(m_nKikakuSu, rec);
}

void CPipeKikaku::RoundData(PipeRecord& rec) {
  rec.D = f8_45(rec.D, 0.1);
  rec.t = f8_45(rec.t, 0.1);
}

void CPipeKikaku::FillData(PipeRecord* out, int code) {
  out->D = out->t = double(code);
  out->zaisithu400 = out->zaisithu490 = out->zaisithu520 = out->zaisithu570 = 0;
}

void CPipeKikaku::GetKikakuData(int no, PipeRecord* out) {
  const int code = CheckEntryNo(no);  // its messages also when there is no buffer to fill
  if (out == nullptr) return;
  if (code != 0)
    FillData(out, code);
  else
    std::memcpy(out, &m_aKikaku[no - 1], sizeof *out);
}
