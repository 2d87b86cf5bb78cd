// The display condition of a number column.
#include "comp_cond.h"

#include <cstdlib>

#include "uikit/message_box.h"

bool CCompCond::CheckComp(double value, int code, double reference) {
  switch (code) {
    case 0: return value == reference;
    case 1: return value >= reference;
    case 2: return value > reference;
    case 3: return value <= reference;
    case 4: return value < reference;
    case 5: return value != reference;
    case kNone: return true;
    default:
      AfxMessageBox("CCompCond::CheckCompバグあり", MB_OK);
      return false;
  }
}

bool CCompCond::Check(double value) const {
  // Both comparisons run, so an unknown code in either is always reported.
  const bool first = CheckComp(value, m_nComp1, m_dValue1);
  const bool second = CheckComp(value, m_nComp2, m_dValue2);
  switch (m_nAndOr) {
    case kAnd: return first && second;
    case kOr: return first || second;
    default: return first;
  }
}

double CellNumber(const char* text) { return std::strtod(text, nullptr); }
