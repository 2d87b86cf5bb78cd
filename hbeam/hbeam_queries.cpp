// The H-section property queries: the table lookup and the surface-loss path.
#include "hbeam_formulas.h"
#include "hbeam_kikaku.h"
#include "number_conversion.h"

namespace {
// Only the eight section properties can be read here. Any other index, such as that of a
// dimension, gives -1.0, the same value FindProperty returns for a section it doesn't find.
double FieldOf(const HBeamRecord& e, int which) {
  switch (which) {
    case CHBeamKikaku::kA: return e.A;
    case CHBeamKikaku::kW: return e.W;
    case CHBeamKikaku::kIx: return e.Ix;
    case CHBeamKikaku::kIy: return e.Iy;
    case CHBeamKikaku::kix: return e.ix;
    case CHBeamKikaku::kiy: return e.iy;
    case CHBeamKikaku::kZx: return e.Zx;
    case CHBeamKikaku::kZy: return e.Zy;
    default: return -1.0;
  }
}
}  // namespace

// The scan stops at the first entry with a larger H (the table is ascending
// by H); of the entries with all five dimensions equal, the last one wins.
double CHBeamKikaku::FindProperty(int which, double H, double B, double t1, double t2, double r) {
  // Dimensions are compared as exact doubles, without tolerance, so a thickness that differs in
  // its last bit is not found and -1.0 stays.
  double result = -1.0;
  for (int i = 0; i < m_nKikakuSu; ++i) {
    const HBeamRecord& e = m_aKikaku[i];
    if (H < e.H) break;
    if (e.H == H && e.B == B && e.t1 == t1 && e.t2 == t2 && e.r == r)
      result = which == kEntryNumber ? double(i + 1) : FieldOf(e, which);
  }
  return result;
}

// When this returns false, the caller hands back *out as its answer. The path and pattern are
// checked before the count, so an error there takes precedence over the -1.0 of an empty table.
bool CHBeamKikaku::CheckQuery(double* out) {
  if (!CheckPathPatan(out, m_strPath, m_nPatan)) return false;
  if (m_nKikakuSu == 0) {
    *out = -1.0;
    return false;
  }
  return true;
}

// With x zero the answer is the stored table value, otherwise it is computed by formula from the
// dimensions and x. Both go through the same scale, so a formula has to return its result in the
// unit of the table column.
double CHBeamKikaku::QueryWithLoss(Field which, double scale, Formula formula, double H, double B, double t1,
                                   double t2, double r, double x) {
  double result = -1.0;
  if (!CheckQuery(&result)) return result;
  if (x == 0.0) return ScaledExactly(FindProperty(which, H, B, t1, t2, r), scale);
  // A loss is computed only for a section that is in the table. The entry number serves just as
  // the test for that.
  if (FindProperty(kEntryNumber, H, B, t1, t2, r) == -1.0) return -1.0;
  return ScaledExactly(formula(H, B, t1, t2, r, x), scale);
}

// The result is the 1-based entry number rather than a plain yes: the first entry gives 1.
int CHBeamKikaku::GetExist(double H, double B, double t1, double t2, double r) {
  double result = -1.0;
  if (!CheckQuery(&result)) return SaturatingToInt(result);
  return SaturatingToInt(FindProperty(kEntryNumber, H, B, t1, t2, r));
}

// W takes no loss and no scale, so it bypasses QueryWithLoss.
double CHBeamKikaku::GetW(double H, double B, double t1, double t2, double r) {
  double result = -1.0;
  if (!CheckQuery(&result)) return result;
  return FindProperty(kW, H, B, t1, t2, r);
}

// The scales in these seven queries are powers of the 10 mm in a cm, by the dimension of the
// quantity: 10^2 = 100 for the area, 10^4 for the second moments, 10 for the radii and 10^3 for
// the section moduli.
double CHBeamKikaku::GetA(double H, double B, double t1, double t2, double r, double x) {
  return QueryWithLoss(kA, 100, CalcArea, H, B, t1, t2, r, x);
}
double CHBeamKikaku::GetIxm(double H, double B, double t1, double t2, double r, double x) {
  return QueryWithLoss(kIx, 10000, CalcIx, H, B, t1, t2, r, x);
}
double CHBeamKikaku::GetIym(double H, double B, double t1, double t2, double r, double x) {
  return QueryWithLoss(kIy, 10000, CalcIy, H, B, t1, t2, r, x);
}
double CHBeamKikaku::Getix(double H, double B, double t1, double t2, double r, double x) {
  return QueryWithLoss(kix, 10, CalcRadiusX, H, B, t1, t2, r, x);
}
double CHBeamKikaku::Getiy(double H, double B, double t1, double t2, double r, double x) {
  return QueryWithLoss(kiy, 10, CalcRadiusY, H, B, t1, t2, r, x);
}
double CHBeamKikaku::GetZx(double H, double B, double t1, double t2, double r, double x) {
  return QueryWithLoss(kZx, 1000, CalcZx, H, B, t1, t2, r, x);
}
double CHBeamKikaku::GetZy(double H, double B, double t1, double t2, double r, double x) {
  return QueryWithLoss(kZy, 1000, CalcZy, H, B, t1, t2, r, x);
}
