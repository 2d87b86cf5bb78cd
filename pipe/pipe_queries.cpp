// The pipe property and grade queries: the size must be listed; the value is
// then computed from the query's own dimensions and range-tested.
#include "number_conversion.h"
#include "numfmt.h"
#include "pipe_formulas.h"
#include "pipe_kikaku.h"

namespace {
constexpr double kOutOfRange = -2.0;

// A NaN (allowances that leave no diameter) is outside every range.
bool InRange(double v, double min, double max) { return v >= min && v <= max; }

// A rounded value times its scale, as the number it stands for: 65.9 cm² is
// 6590 mm², not the 6590.000000000001 that the binary product leaves.
double Scaled(double value, double scale) { return ScaledExactly(value, scale); }
}  // namespace

bool CPipeKikaku::CheckQuery(double* out, double D, double t) {
  if (!CheckPathPatan(out, m_strPath, m_nPatan)) return false;
  *out = -1.0;
  return m_nKikakuSu > 0 && FindSize(D, t) != -1;
}

double CPipeKikaku::GetA(double D, double t, double a, double b) {
  double result = -1.0;
  if (!CheckQuery(&result, D, t)) return result;
  double v = Scaled(CalcPipeArea(D, t, a, b), 100);
  return InRange(v, 10, 9999999) ? v : kOutOfRange;
}

double CPipeKikaku::GetW(double D, double t, double a, double b) {
  double result = -1.0;
  if (!CheckQuery(&result, D, t)) return result;
  double v = CalcPipeMass(D, t, a, b);
  if (!InRange(v, 0.1, 99990)) return kOutOfRange;
  return NumToValidNum(v, v < 1000 ? 3 : 4);
}

double CPipeKikaku::GetI(double D, double t, double a, double b) {
  double result = -1.0;
  if (!CheckQuery(&result, D, t)) return result;
  double v = CalcPipeI(D, t, a, b);
  // Ten times the cm⁴ value, as hosts have always received it.
  return InRange(v, 0.1, 9999999.9) ? Scaled(RoundJIS(v / 1000, 0.001), 10000) : kOutOfRange;
}

double CPipeKikaku::GetZ(double D, double t, double a, double b) {
  double result = -1.0;
  if (!CheckQuery(&result, D, t)) return result;
  double v = Scaled(CalcPipeZ(D, t, a, b), 1000);
  return InRange(v, 1000, 9999999999.0) ? v : kOutOfRange;
}

int CPipeKikaku::GetExist(double D, double t) {
  double result = -1.0;
  if (!CheckPathPatan(&result, m_strPath, m_nPatan)) return SaturatingToInt(result);
  if (m_nKikakuSu == 0) return -1;
  int i = FindSize(D, t);
  return i == -1 ? -1 : i + 1;
}

int CPipeKikaku::GradeFlag(int32_t PipeRecord::*flag, double D, double t) const {
  if (m_strPath.IsEmpty() || m_nPatan < 0 || m_nPatan >= m_nPatanSu || m_nKikakuSu == 0) return 0;
  int i = FindSize(D, t);
  return i == -1 ? 0 : m_aKikaku[i].*flag;
}
