#pragma once
// CPipeKikaku: the table object of the steel-pipe library. Up to 10000 pipe
// sizes (outer diameter, wall thickness, four grade flags) per pattern, kept
// ascending by D, then t; section properties are computed on demand.
#include "kikaku_base.h"
#include "pipetab.h"

class CPipeKikaku : public CKikakuBase {
 public:
  static constexpr int kMaxKikaku = 10000;
  static constexpr int kPatterns = 50;

  CPipeKikaku();

  int GetMaxKikakuSu() const override { return kMaxKikaku; }
  const char* GetDataName() const override { return "Koukan"; }
  const char* GetNameFileName() const override { return "KouName"; }
  // Patterns are read whole into the storage (HasFileLayout), never record
  // by record.
  bool ReadKikaku(int i, FILE* file) override;
  void WriteKikaku(int i, FILE* file) override;
  int GetKikakuSize() const override { return sizeof(PipeRecord); }
  void* GetKikakuPtr(int i) override { return &m_aKikaku[i]; }
  void ClearKikaku() override;
  bool HasFileLayout() const override { return true; }
  void ClearKikakuRange(int first, int count) override;

  // 0-based index of the last entry with exactly this D and t, else -1.
  int FindSize(double D, double t) const;
  // The duplicate test: D and t at 0.01 mm; the flags take no part.
  static bool IsSameKikaku(const PipeRecord& a, const PipeRecord& b);
  int FindKikaku(const PipeRecord& rec) const;  // 1-based number of the first same size, else -1
  bool IsKikakuExist(const PipeRecord& rec) const { return FindKikaku(rec) > 0; }
  void SortKikaku();
  void SetKikaku(int no, const PipeRecord& rec);  // all 32 bytes into entry no (1-based)
  void AddKikaku(const PipeRecord& rec);          // as the new last entry; a full table takes nothing
  static void RoundData(PipeRecord& rec);         // D and t to 0.1 mm
  // Entry no (1-based) into out, or the result code in D and t.
  void GetKikakuData(int no, PipeRecord* out);
  static void FillData(PipeRecord* out, int code);

  // Property queries (the exports' workers); see pipetab.h for the results.
  double GetA(double D, double t, double a, double b);
  double GetW(double D, double t, double a, double b);
  double GetI(double D, double t, double a, double b);
  double GetZ(double D, double t, double a, double b);
  int GetExist(double D, double t);
  int GetZaisithu400(double D, double t) const { return GradeFlag(&PipeRecord::zaisithu400, D, t); }
  int GetZaisithu490(double D, double t) const { return GradeFlag(&PipeRecord::zaisithu490, D, t); }
  int GetZaisithu520(double D, double t) const { return GradeFlag(&PipeRecord::zaisithu520, D, t); }
  int GetZaisithu570(double D, double t) const { return GradeFlag(&PipeRecord::zaisithu570, D, t); }

  const PipeRecord& Record(int i) const { return m_aKikaku[i]; }
  const PipeRecord* Records() const { return m_aKikaku; }

  // The CSV import's range test: D and t inside the entry dialog's limits,
  // bounds included (the limits loaded first); the flags are not tested.
  bool IsInInputRange(const PipeRecord& rec);
  // The limits of the entry dialog's numeric edits, read once per object.
  void LoadInputLimits();

 private:
  // Folder, pattern, a non-empty table and the size listed; out holds the
  // code (-3, -4 after the message; -1) when not.
  bool CheckQuery(double* out, double D, double t);
  int GradeFlag(int32_t PipeRecord::*flag, double D, double t) const;

  PipeRecord m_aKikaku[kMaxKikaku];
  // The range of D and t that the CSV import accepts, read from the entry
  // dialog's template; m_dMinD = -1: not read yet.
  double m_dMinD, m_dMaxD, m_dMinT, m_dMaxT;
};

// The order of entries: D, then t. NaN (from a damaged file) sorts after
// every number, so that sorting keeps a strict weak order.
bool operator<(const PipeRecord& a, const PipeRecord& b);
