// The pipe records: file form, lookup, duplicate test, order and storing.
#include "pipe_kikaku.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "messages.h"
#include "number_order.h"
#include "numfmt.h"

CPipeKikaku::CPipeKikaku() : CKikakuBase(kPatterns) {
  std::memset(m_aKikaku, 0, sizeof m_aKikaku);
  // Minus one marks the limits as not yet read. LoadInputLimits tests this field alone, so the
  // other three mean nothing until it has run.
  m_dMinD = -1.0;
  m_dMaxD = m_dMinT = m_dMaxT = 0.0;
}

bool CPipeKikaku::ReadKikaku(int, FILE*) { return false; }

void CPipeKikaku::WriteKikaku(int i, FILE* file) { std::fwrite(&m_aKikaku[i], sizeof m_aKikaku[i], 1, file); }

void CPipeKikaku::ClearKikaku() { ClearKikakuRange(0, kMaxKikaku); }

// The range is not checked here: first is a 0-based index, and first + count must not pass
// kMaxKikaku.
void CPipeKikaku::ClearKikakuRange(int first, int count) {
  std::memset(m_aKikaku + first, 0, sizeof(PipeRecord) * std::size_t(count));
}

int CPipeKikaku::FindSize(double D, double t) const {
  // The search runs down from the end, so the highest index wins among equal sizes. The comparison
  // is exact: 114.30001 does not find a listed 114.3, unlike in FindKikaku, which rounds first.
  for (int i = m_nKikakuSu - 1; i >= 0; --i)
    if (m_aKikaku[i].D == D && m_aKikaku[i].t == t) return i;
  return -1;
}

bool CPipeKikaku::IsSameKikaku(const PipeRecord& a, const PipeRecord& b) {
  // 114.296 and 114.3 both round to 114.3 and count as one size; 114.29 stays another.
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
  // The count goes up first because SetKikaku takes a 1-based number, so the new count is the new
  // entry's number. The order is not restored here; that takes a call of SortKikaku.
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
