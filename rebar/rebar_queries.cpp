// The reinforcing-bar queries: a bar is found by its exact diameter, and its
// properties are calculated from that diameter in the host's mm units.
#include <charconv>
#include <cstring>

#include "number_conversion.h"
#include "numfmt.h"
#include "rebar_formulas.h"
#include "rebar_kikaku.h"

namespace {
// mm² per cm², mm per cm.
constexpr double kAreaScale = 100;
constexpr double kLengthScale = 10;

double AreaInMm2(double d) { return ScaledExactly(NumToValidNum(CalcBarArea(d), 4), kAreaScale); }

double MassInKgPerM(double d) { return NumToValidNum(CalcBarMass(d), 3); }

// The perimeter as the tables print it (to 0.1 cm), read back, in mm. The
// reading takes '.' as the point whatever locale the host has set, as numfmt
// writes it; a text without a number (numfmt's empty text) reads as 0.
double PerimeterInMm(double d) {
  char text[NUMFMT_TEXT_MAX];
  NumToStr(CalcBarPerimeter(d), 0.1, text);
  double cm = 0.0;
  if (std::from_chars(text, text + std::strlen(text), cm).ec != std::errc()) cm = 0.0;
  return ScaledExactly(cm, kLengthScale);
}
}  // namespace

bool CBarKikaku::CheckQuery(double* out) {
  if (!CheckPathPatan(out, m_strPath, m_nPatan)) return false;
  if (m_nKikakuSu == 0) {
    *out = -1.0;
    return false;
  }
  return true;
}

double CBarKikaku::DiameterQuery(double d, Formula formula, double low, double high) {
  double result = -1.0;
  if (!CheckQuery(&result)) return result;
  if (FindByDiameter(d) == -1) return -1.0;
  double value = formula(d);
  // Written so that a value that is not a number is outside too.
  return value >= low && value <= high ? value : -2.0;
}

double CBarKikaku::GetA(double d) { return DiameterQuery(d, AreaInMm2, 10, 99999999); }

double CBarKikaku::GetW(double d) { return DiameterQuery(d, MassInKgPerM, 0.1, 999.9); }

double CBarKikaku::Getl(double d) { return DiameterQuery(d, PerimeterInMm, 1, 999999); }

int CBarKikaku::GetExist(double d) {
  double result = -1.0;
  if (!CheckQuery(&result)) return SaturatingToInt(result);
  int i = FindByDiameter(d);
  return i == -1 ? -1 : i + 1;
}

double CBarKikaku::GetTyokukei(double yobina) {
  double result = -1.0;
  if (!CheckQuery(&result)) return result;
  return DiameterOfNominal(yobina);
}

double CBarKikaku::GetYobina(int no) {
  double result = -1.0;
  if (!CheckQuery(&result)) return result;
  if (no < 1 || no > m_nKikakuSu) return -1.0;
  return m_aKikaku[no - 1].yobina;
}
