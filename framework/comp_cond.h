#pragma once
// CCompCond: a display condition of a number column, up to two comparisons
// of the cell's number with reference values, joined by AND, by OR, or the
// first alone. A plain value type, copied whole wherever it is handed on.
//
// Operator codes (cell value v, reference r): 0 v = r, 1 v >= r, 2 v > r,
// 3 v <= r, 4 v < r, 5 v <> r, 6 none (always true).

class CCompCond {
 public:
  static constexpr int kAnd = 0;
  static constexpr int kOr = 1;
  static constexpr int kFirstOnly = 2;
  static constexpr int kEqual = 0;
  static constexpr int kNone = 6;
  static constexpr double kNoValue = -1.0;

  CCompCond() = default;  // the empty condition
  void Reset() { *this = CCompCond(); }

  // True when comparison 1 has no operator or no value: the header mark goes
  // by this, not by whether the condition rejects anything.
  bool IsEmpty() const { return m_nComp1 == kNone || m_dValue1 == kNoValue; }
  // One comparison by its code; a code outside 0..6 cannot come from the
  // dialogs and is reported in a plain box, the comparison failing.
  static bool CheckComp(double value, int code, double reference);
  bool Check(double value) const;

  int m_nAndOr = kFirstOnly;
  double m_dValue1 = kNoValue;
  double m_dValue2 = kNoValue;
  int m_nComp1 = kNone;
  int m_nComp2 = kNone;
};

// A cell text read as a number the way the C library reads one: leading
// white space skipped, the longest leading number taken, 0 without one.
double CellNumber(const char* text);
