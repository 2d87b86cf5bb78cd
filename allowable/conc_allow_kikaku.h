#pragma once
// CConcAllowKikaku: the table object of the concrete allowable-stress library.
// Every pattern has exactly 11 rows, one per fixed design strength σck; only
// the stresses of a row change.
#include "concallowtab.h"
#include "kikaku_base.h"

class CConcAllowKikaku : public CKikakuBase {
 public:
  static constexpr int kRows = CONCALLOWTAB_ROWS;
  static constexpr int kPatterns = 10;
  // σck of row i (N/mm²), whatever a pattern file holds.
  static constexpr double kDesignStrengths[kRows] = {15, 18, 21, 24, 27, 30, 40, 50, 60, 70, 80};

  CConcAllowKikaku();

  int GetMaxKikakuSu() const override { return kRows; }
  const char* GetDataName() const override { return "Kyoyou_C"; }
  const char* GetNameFileName() const override { return "K_CName"; }
  bool ReadKikaku(int i, FILE* file) override;
  void WriteKikaku(int i, FILE* file) override;
  int GetKikakuSize() const override { return sizeof(ConcAllowRecord); }
  void* GetKikakuPtr(int i) override { return &m_aKikaku[i]; }
  // The design strengths, every stress 0.
  void ClearKikaku() override;
  bool HasFileLayout() const override { return true; }
  void ClearKikakuRange(int first, int count) override;
  // The framework's reading, then all 11 rows counted and their design
  // strengths restored.
  void ReadPatan(int n) override;

  // Row index0 (0-based) into out, or the result code in every field (see
  // concallowtab.h).
  void GetKyoyou(int index0, ConcAllowRecord* out);
  // Stores src as row i (0-based); a number outside the rows stores nothing.
  void SetKikaku(int i, const ConcAllowRecord* src);
  void ApplyDesignStrengths();
  static void FillError(ConcAllowRecord* out, int code);

  const ConcAllowRecord& Row(int i) const { return m_aKikaku[i]; }

 private:
  ConcAllowRecord m_aKikaku[kRows];
};
