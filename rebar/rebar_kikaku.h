#pragma once
// CBarKikaku: the table object of the reinforcing-bar library. Up to 100
// entries of nominal size and nominal diameter, kept ascending by nominal
// size, then diameter; perimeter, area and mass come from rebar_formulas.h.
#include "kikaku_base.h"
#include "rebartab.h"

class CBarKikaku : public CKikakuBase {
 public:
  static constexpr int kMaxKikaku = 100;
  static constexpr int kPatterns = 10;

  CBarKikaku();

  int GetMaxKikakuSu() const override { return kMaxKikaku; }
  const char* GetDataName() const override { return "Tetu"; }
  const char* GetNameFileName() const override { return "TetuName"; }
  bool ReadKikaku(int i, FILE* file) override;
  void WriteKikaku(int i, FILE* file) override;
  int GetKikakuSize() const override { return sizeof(BarRecord); }
  void* GetKikakuPtr(int i) override { return &m_aKikaku[i]; }
  void ClearKikaku() override;
  bool HasFileLayout() const override { return true; }
  void ClearKikakuRange(int first, int count) override;

  // Entry no (1-based) into out, or the result code in both fields.
  void GetKikakuData(int no, BarRecord* out);
  static BarRecord* FillData(BarRecord* out, int code);

  int FindByDiameter(double d) const;           // 0-based index of the first entry with exactly d, else -1
  double DiameterOfNominal(double yobina) const;  // d of the last entry with exactly yobina, else -1.0

  // The duplicate test: diameters equal at 0.001 mm; the nominal size takes no part.
  static bool IsSameKikaku(const BarRecord& a, const BarRecord& b);
  int FindKikaku(const BarRecord& rec) const;  // 1-based number of the first same entry, else -1
  bool IsKikakuExist(const BarRecord& rec) const { return FindKikaku(rec) > 0; }
  void SortKikaku();
  void SetKikaku(int no, const BarRecord& rec);
  void AddKikaku(const BarRecord& rec);
  static void RoundData(BarRecord& rec);  // nominal size to 1, diameter to 3 significant digits

  // The queries behind the exports; units and codes in rebartab.h.
  double GetA(double d);
  double GetW(double d);
  double Getl(double d);
  int GetExist(double d);
  double GetTyokukei(double yobina);
  double GetYobina(int no);

  const BarRecord& Record(int i) const { return m_aKikaku[i]; }

  // The CSV import's range test: the nominal size and the diameter inside
  // the entry dialog's limits, bounds included (the limits loaded first).
  bool IsInInputRange(const BarRecord& rec);
  // The limits of the entry dialog's numeric edits, read once per object.
  void LoadInputLimits();

 private:
  bool CheckQuery(double* out);  // folder, pattern and a non-empty table
  using Formula = double (*)(double d);
  // The value of a diameter that is listed, -2.0 outside [low, high].
  double DiameterQuery(double d, Formula formula, double low, double high);

  BarRecord m_aKikaku[kMaxKikaku];

 protected:
  // Input limits of the CSV import, which the editor reads from its entry
  // dialog; m_dMinYobina = -1: not loaded yet.
  double m_dMinYobina = -1.0;
  double m_dMaxYobina = 0.0;
  double m_dMinDiameter = 0.0;
  double m_dMaxDiameter = 0.0;
};

// The entry order: nominal size, then diameter.
bool operator<(const BarRecord& a, const BarRecord& b);
