// The steel-pipe allowable-stress rows: reading, writing and GetKyoyou.
#include "steel_allow_kikaku.h"

#include "allow_rows.h"

// Keeps the four rows in a fixed array and always counts them all. The constructor clears them,
// and ReadPatan restores the count after the base class has read a pattern. The record has no
// grade field, so a row's position alone tells its material.
CSteelAllowKikaku::CSteelAllowKikaku() : CKikakuBase(kPatterns) {
  m_nKikakuSu = kRows;
  ClearKikaku();
}

bool CSteelAllowKikaku::ReadKikaku(int i, FILE* file) { return ReadWholeRecord(&m_aKikaku[i], file); }

void CSteelAllowKikaku::WriteKikaku(int i, FILE* file) { std::fwrite(&m_aKikaku[i], 1, sizeof m_aKikaku[i], file); }

void CSteelAllowKikaku::ClearKikaku() { ClearKikakuRange(0, kRows); }

void CSteelAllowKikaku::ClearKikakuRange(int first, int count) {
  std::fill_n(m_aKikaku + first, count, SteelAllowRecord{0, 0, 0, 0});
}

void CSteelAllowKikaku::ReadPatan(int n) {
  CKikakuBase::ReadPatan(n);
  // Set after the base reading, so that the count doesn't depend on what was read.
  m_nKikakuSu = kRows;
}

void CSteelAllowKikaku::FillError(SteelAllowRecord* out, int code) { *out = SteelAllowRecord{code, code, code, code}; }

void CSteelAllowKikaku::GetKyoyou(int index0, SteelAllowRecord* out) {
  // The checks and their messages also when there is no buffer to fill.
  const int code = CheckKyoyouRow(index0, m_nKikakuSu, m_strPath, m_nPatan, m_nPatanSu);
  if (out == nullptr) return;
  if (code != 0)
    FillError(out, code);
  else
    *out = m_aKikaku[index0];
}

void CSteelAllowKikaku::SetKikaku(int i, const SteelAllowRecord* src) {
  if (i < 0 || i >= kRows) return;  // the editor passes only its rows
  m_aKikaku[i] = *src;
}
