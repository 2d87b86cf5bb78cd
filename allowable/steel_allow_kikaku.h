#pragma once
// CSteelAllowKikaku: the table object of the steel-pipe allowable-stress
// library. Every pattern has exactly 4 rows, one per material grade (400,
// 490, 520, 570); only the stresses of a row change.
#include "kikaku_base.h"
#include "steelallowtab.h"

class CSteelAllowKikaku : public CKikakuBase {
 public:
  static constexpr int kRows = STEELALLOWTAB_ROWS;
  static constexpr int kPatterns = 10;

  CSteelAllowKikaku();

  int GetMaxKikakuSu() const override { return kRows; }
  const char* GetDataName() const override { return "Kyoyou_K"; }
  const char* GetNameFileName() const override { return "K_KName"; }
  bool ReadKikaku(int i, FILE* file) override;
  void WriteKikaku(int i, FILE* file) override;
  int GetKikakuSize() const override { return sizeof(SteelAllowRecord); }
  void* GetKikakuPtr(int i) override { return &m_aKikaku[i]; }
  // Every stress of every row 0.
  void ClearKikaku() override;
  bool HasFileLayout() const override { return true; }
  void ClearKikakuRange(int first, int count) override;
  // The framework's reading, then all 4 rows counted.
  void ReadPatan(int n) override;

  // Row index0 (0-based) into out, or the result code in every field (see
  // steelallowtab.h).
  void GetKyoyou(int index0, SteelAllowRecord* out);
  // Stores src as row i (0-based); a number outside the rows stores nothing.
  void SetKikaku(int i, const SteelAllowRecord* src);
  static void FillError(SteelAllowRecord* out, int code);

  const SteelAllowRecord& Row(int i) const { return m_aKikaku[i]; }

 private:
  SteelAllowRecord m_aKikaku[kRows];
};
