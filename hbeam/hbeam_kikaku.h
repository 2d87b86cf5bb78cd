#pragma once
// CHBeamKikaku: the table object of the H-section library. Up to 100 entries
// of nominal size, the five standard dimensions and eight section properties,
// kept ascending by H, then B, t1, t2 and r.
#include "hbeamtab.h"
#include "kikaku_base.h"

namespace hbeam {
// HBeamData's doubles in their order, for the loops over every field (the
// input limits, the CSV fields): members, not an array to walk.
inline constexpr double HBeamData::*kDataFields[] = {
    &HBeamData::yobinaH, &HBeamData::yobinaB, &HBeamData::H,  &HBeamData::B,  &HBeamData::t1,
    &HBeamData::t2,      &HBeamData::r,       &HBeamData::A,  &HBeamData::W,  &HBeamData::Ix,
    &HBeamData::Iy,      &HBeamData::ix,      &HBeamData::iy, &HBeamData::Zx, &HBeamData::Zy};
}  // namespace hbeam

class CHBeamKikaku : public CKikakuBase {
 public:
  static constexpr int kMaxKikaku = 100;
  static constexpr int kPatterns = 10;
  static constexpr int kFieldCount = 15;  // doubles of HBeamData
  static_assert(sizeof hbeam::kDataFields / sizeof *hbeam::kDataFields == kFieldCount, "every field");

  CHBeamKikaku();

  int GetMaxKikakuSu() const override { return kMaxKikaku; }
  const char* GetDataName() const override { return "Hkou"; }
  const char* GetNameFileName() const override { return "HName"; }
  bool ReadKikaku(int i, FILE* file) override;
  void WriteKikaku(int i, FILE* file) override;
  int GetKikakuSize() const override { return sizeof(HBeamRecord); }
  void* GetKikakuPtr(int i) override { return &m_aKikaku[i]; }
  void ClearKikaku() override;
  bool HasFileLayout() const override { return true; }
  void FixReadKikaku(int first, int count) override;
  void ClearKikakuRange(int first, int count) override;

  // Entry no (1-based) into out, or the result code in every field.
  void GetKikakuData(int no, HBeamData* out);
  static HBeamData* FillData(HBeamData* out, int code);
  static bool IsSameKikaku(const HBeamData& a, const HBeamData& b);
  void SortKikaku();
  int FindKikaku(const HBeamData& data);  // 1-based number of the same section, else -1
  void SetKikaku(int no, const HBeamData& data);
  static HBeamData* RoundData(HBeamData* data);
  bool IsKikakuExist(const HBeamData& data) { return FindKikaku(data) > 0; }
  void AddKikaku(const HBeamData& data);

  // The CSV import's range test: every field within the limits of its
  // control in the entry dialog, both ends included.
  bool IsInInputRange(const HBeamData& data);
  void LoadInputLimits();  // once per table object, from a hidden entry dialog

  // Property queries (the exports' workers); see hbeamtab.h for the results.
  double FindProperty(int which, double H, double B, double t1, double t2, double r);
  int GetExist(double H, double B, double t1, double t2, double r);
  double GetW(double H, double B, double t1, double t2, double r);
  double GetA(double H, double B, double t1, double t2, double r, double x);
  double GetIxm(double H, double B, double t1, double t2, double r, double x);
  double GetIym(double H, double B, double t1, double t2, double r, double x);
  double Getix(double H, double B, double t1, double t2, double r, double x);
  double Getiy(double H, double B, double t1, double t2, double r, double x);
  double GetZx(double H, double B, double t1, double t2, double r, double x);
  double GetZy(double H, double B, double t1, double t2, double r, double x);

  const HBeamRecord& Record(int i) const { return m_aKikaku[i]; }

  // Indexes of HBeamData fields, as FindProperty's `which` names them.
  enum Field { kEntryNumber = 0, kA = 7, kW = 8, kIx = 9, kIy = 10, kix = 11, kiy = 12, kZx = 13, kZy = 14 };

 private:
  using Formula = double (*)(double, double, double, double, double, double);
  double QueryWithLoss(Field which, double scale, Formula formula, double H, double B, double t1, double t2,
                       double r, double x);
  bool CheckQuery(double* out);  // folder, pattern and a non-empty table
  void RecordToData(int i, HBeamData* out) const;

  HBeamRecord m_aKikaku[kMaxKikaku];
  double m_aLimit[kFieldCount][2];  // input limits of the CSV import; [0][0] = -1: not loaded
};

// operator< of the entry order: H, then B, t1, t2, r.
bool operator<(const HBeamRecord& a, const HBeamRecord& b);

// The "×" of a nominal size in code page 932.
constexpr char kNominalTimes[] = "\x81\x7E";
