// The concrete allowable-stress rows: fixed design strengths, reading,
// writing and GetKyoyou.
#include "conc_allow_kikaku.h"

#include "allow_rows.h"

// Keeps two things true through construction, clearing and loading: 11 rows are counted, and each
// sigmaCk equals the entry of kDesignStrengths at its own index. Row 3 is thus 24 whatever a
// pattern file holds, and GetKyoyou copies out either such a row or an error code.
CConcAllowKikaku::CConcAllowKikaku() : CKikakuBase(kPatterns) {
  m_nKikakuSu = kRows;
  ClearKikaku();
}

bool CConcAllowKikaku::ReadKikaku(int i, FILE* file) { return ReadWholeRecord(&m_aKikaku[i], file); }

void CConcAllowKikaku::WriteKikaku(int i, FILE* file) { std::fwrite(&m_aKikaku[i], 1, sizeof m_aKikaku[i], file); }

void CConcAllowKikaku::ClearKikaku() { ClearKikakuRange(0, kRows); }

void CConcAllowKikaku::ClearKikakuRange(int first, int count) {
  for (int i = first; i < first + count; ++i) {
    ConcAllowRecord& row = m_aKikaku[i];
    row.sigmaCk = kDesignStrengths[i];
    row.sigmaCa = row.tauCa = row.tauOa = row.sigmaSa = row.youngEc = 0.0;
  }
}

void CConcAllowKikaku::ReadPatan(int n) {
  CKikakuBase::ReadPatan(n);
  // Has to follow the base reading, so that whatever count and strengths it left are overwritten.
  m_nKikakuSu = kRows;
  ApplyDesignStrengths();
}

void CConcAllowKikaku::ApplyDesignStrengths() {
  for (int i = 0; i < kRows; ++i) m_aKikaku[i].sigmaCk = kDesignStrengths[i];
}

void CConcAllowKikaku::FillError(ConcAllowRecord* out, int code) {
  // A braced list refuses a run-time int for a double, so the code is converted first; -4 becomes
  // -4.0 in all six fields.
  const double value = code;
  *out = ConcAllowRecord{value, value, value, value, value, value};
}

void CConcAllowKikaku::GetKyoyou(int index0, ConcAllowRecord* out) {
  // The checks and their messages also when there is no buffer to fill.
  const int code = CheckKyoyouRow(index0, m_nKikakuSu, m_strPath, m_nPatan, m_nPatanSu);
  if (out == nullptr) return;
  if (code != 0)
    FillError(out, code);
  else
    *out = m_aKikaku[index0];
}

void CConcAllowKikaku::SetKikaku(int i, const ConcAllowRecord* src) {
  if (i < 0 || i >= kRows) return;  // the editor passes only its rows
  // Copies sigmaCk as well, so src must already carry row i's own strength.
  m_aKikaku[i] = *src;
}
