// The PC-steel queries by entry number (0-based): one field of the entry, or
// the code of the failed check.
#include "pcsteel_kikaku.h"

template <class Read>
double CPCSteelKikaku::Query(int index0, Read read) {
  double value = -1.0;
  if (CheckKikakuNo(&value, index0, m_strPath, m_nPatan)) value = read(m_pKikaku[index0]);
  return value;
}

double CPCSteelKikaku::GetA(int index0) {
  return Query(index0, [](const PCSteelRecord& e) { return e.A; });
}

double CPCSteelKikaku::GetTus(int index0) {
  return Query(index0, [](const PCSteelRecord& e) { return e.Tus; });
}

double CPCSteelKikaku::GetTys(int index0) {
  return Query(index0, [](const PCSteelRecord& e) { return e.Tys; });
}

// The entry's own name inside the storage, NUL-terminated within its field
// (the read and the store see to it); the code text otherwise.
const char* CPCSteelKikaku::GetYobina(int index0) {
  char* text = nullptr;
  if (!CheckKikakuNoStr(&text, index0, m_strPath, m_nPatan)) return text;
  return m_pKikaku[index0].yobina;
}
