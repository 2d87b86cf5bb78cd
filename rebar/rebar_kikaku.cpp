// The reinforcing-bar records: file form, lookups, duplicate test, order and
// storing.
#include "rebar_kikaku.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "messages.h"
#include "number_order.h"
#include "numfmt.h"

CBarKikaku::CBarKikaku() : CKikakuBase(kPatterns) { ClearKikaku(); }

bool CBarKikaku::ReadKikaku(int i, FILE* file) {
  // Reading in units of one byte makes the result a byte count, so an entry cut short by the end
  // of the file returns false, though the bytes that did arrive are already in the record.
  return std::fread(&m_aKikaku[i], 1, sizeof(BarRecord), file) == sizeof(BarRecord);
}

void CBarKikaku::WriteKikaku(int i, FILE* file) { std::fwrite(&m_aKikaku[i], 1, sizeof(BarRecord), file); }

void CBarKikaku::ClearKikaku() { ClearKikakuRange(0, kMaxKikaku); }

void CBarKikaku::ClearKikakuRange(int first, int count) { std::fill_n(m_aKikaku + first, count, BarRecord{0.0, 0.0}); }

// Both fields carry the code, so a caller sees it whichever field it reads: code -1 gives {-1.0,
// -1.0}.
BarRecord* CBarKikaku::FillData(BarRecord* out, int code) {
  out->yobina = out->d = double(code);
  return out;
}

void CBarKikaku::GetKikakuData(int no, BarRecord* out) {
  const int code = CheckEntryNo(no);  // its messages also when there is no buffer to fill
  if (out == nullptr) return;
  if (code != 0)
    FillData(out, code);
  else
    *out = m_aKikaku[no - 1];
}

int CBarKikaku::FindByDiameter(double d) const {
  for (int i = 0; i < m_nKikakuSu; ++i)
    if (m_aKikaku[i].d == d) return i;
  return -1;
}

double CBarKikaku::DiameterOfNominal(double yobina) const {
  double d = -1.0;
  // There is no early exit, so a later match replaces an earlier one; in the sorted table that is
  // the largest diameter listed for the nominal size.
  for (int i = 0; i < m_nKikakuSu; ++i)
    if (m_aKikaku[i].yobina == yobina) d = m_aKikaku[i].d;
  return d;
}

bool CBarKikaku::IsSameKikaku(const BarRecord& a, const BarRecord& b) {
  return f8_45(a.d, 0.001) == f8_45(b.d, 0.001);
}

int CBarKikaku::FindKikaku(const BarRecord& rec) const {
  for (int no = 1; no <= m_nKikakuSu; ++no)
    if (IsSameKikaku(m_aKikaku[no - 1], rec)) return no;
  return -1;
}

bool operator<(const BarRecord& a, const BarRecord& b) {
  // The diameter decides only on equal nominal sizes: {13, 12.7} comes before {16, 15.9} by the
  // first test alone.
  if (int c = CompareNumbers(a.yobina, b.yobina)) return c < 0;
  return CompareNumbers(a.d, b.d) < 0;
}

// The range ends at the entry count, because the cleared {0, 0} records behind it would otherwise
// sort to the front.
void CBarKikaku::SortKikaku() { std::sort(m_aKikaku, m_aKikaku + m_nKikakuSu); }

void CBarKikaku::SetKikaku(int no, const BarRecord& rec) {
  if (no < 1 || no > kMaxKikaku) return;  // callers pass 1..m_nKikakuSu
  m_aKikaku[no - 1] = rec;
}

void CBarKikaku::AddKikaku(const BarRecord& rec) {
  if (m_nKikakuSu >= kMaxKikaku) return;  // the editor checks the capacity first
  // The count goes up first, as it is then also the 1-based number of the new entry. The entry
  // lands at the end, so the order holds again only after SortKikaku.
  ++m_nKikakuSu;
  SetKikaku(m_nKikakuSu, rec);
}

void CBarKikaku::RoundData(BarRecord& rec) {
  rec.yobina = f8_45(rec.yobina, 1.0);
  rec.d = NumToValidNum(rec.d, 3);
}
