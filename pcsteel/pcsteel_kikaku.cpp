// The PC-steel records: file form, clearing and rounding, the record getter,
// the duplicate test, find, add, store and sort.
#include "pcsteel_kikaku.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "messages.h"
#include "number_conversion.h"
#include "numfmt.h"
#include "text_helpers.h"

namespace {

// Ends the name of a record read from outside at kMaxNameLength bytes, so
// that no copy, comparison or host reading the entry runs past the field.
void TerminateName(PCSteelRecord* rec) { rec->yobina[CPCSteelKikaku::kMaxNameLength] = '\0'; }

// Copies the name with its NUL, then the three numbers; the bytes of out
// after the name's NUL keep what they held.
void CopyEntry(PCSteelRecord* out, const PCSteelRecord& from) {
  std::string_view name = NameOf(from);
  std::memcpy(out->yobina, name.data(), name.size());
  out->yobina[name.size()] = '\0';
  out->A = from.A;
  out->Tus = from.Tus;
  out->Tys = from.Tys;
}

// f8_45(value, 1 / per_unit), without its decimal work for a value that is
// already the double nearest to a multiple of the unit, as every value of a
// file the editor wrote is: such a value is its own rounding (it lies far
// closer to that multiple than half the unit, and the multiple has at most
// 15 digits, so it comes back as the same double). Zero goes the long way,
// so that its sign is f8_45's.
double RoundToUnit(double value, double per_unit) {
  constexpr double kExactBelow = 1e14;  // multiples with at most 15 digits
  if (value != 0 && std::fabs(value) < kExactBelow && std::round(value * per_unit) / per_unit == value) return value;
  return f8_45(value, 1.0 / per_unit);
}

}  // namespace

std::string_view NameOf(const PCSteelRecord& rec) {
  return std::string_view(rec.yobina, strnlen(rec.yobina, CPCSteelKikaku::kMaxNameLength));
}

CString NameText(const PCSteelRecord& rec) {
  const std::string_view name = NameOf(rec);
  return Trim(CString(name.data(), int(name.size())));
}

CPCSteelKikaku::CPCSteelKikaku(int patan_count) : CKikakuBase(patan_count), m_aKikaku{}, m_pKikaku(m_aKikaku) {}

bool CPCSteelKikaku::ReadKikaku(int i, FILE* file) {
  std::size_t n = std::fread(&m_pKikaku[i], 1, sizeof m_pKikaku[i], file);
  FixReadKikaku(i, 1);
  return n == sizeof m_pKikaku[i];
}

void CPCSteelKikaku::FixReadKikaku(int first, int count) {
  for (PCSteelRecord* rec = m_pKikaku + first; rec != m_pKikaku + first + count; ++rec) {
    TerminateName(rec);
    RoundKikaku(rec);
  }
}

void CPCSteelKikaku::WriteKikaku(int i, FILE* file) {
  // The bytes after the name's NUL are written as zeros: a file never keeps
  // the leftovers of an earlier, longer name.
  PCSteelRecord copy{};
  CopyEntry(&copy, m_pKikaku[i]);
  std::fwrite(&copy, 1, sizeof copy, file);
}

void CPCSteelKikaku::ClearKikaku() { ClearKikakuRange(0, kMaxKikaku); }

void CPCSteelKikaku::ClearKikakuRange(int first, int count) {
  std::memset(m_pKikaku + first, 0, sizeof(PCSteelRecord) * std::size_t(count));
}

void CPCSteelKikaku::RoundKikaku(PCSteelRecord* rec) {
  rec->A = RoundToUnit(rec->A, 10.0);
  rec->Tus = RoundToUnit(rec->Tus, 1.0);
  rec->Tys = RoundToUnit(rec->Tys, 1.0);
}

void CPCSteelKikaku::FillError(PCSteelRecord* out, int code) {
  std::snprintf(out->yobina, sizeof out->yobina, "%d", code);
  out->A = out->Tus = out->Tys = double(code);
}

void CPCSteelKikaku::GetAncData(int index0, PCSteelRecord* out) {
  // The checks and their messages also when there is no buffer to fill.
  int code = 0;
  if (index0 < 0 || index0 >= m_nKikakuSu) {
    ShowBadRecordNumber();
    code = -5;
  } else if (!m_strPath.IsEmpty() && m_nPatan >= 0 && m_nPatan < m_nPatanSu) {
    code = 0;
  } else if (!m_strPath.IsEmpty()) {
    ShowPatternNotSet();
    code = -4;
  } else {
    ShowFolderNotFound(m_strPath);
    code = -3;
  }
  if (out == nullptr) return;
  if (code != 0)
    FillError(out, code);
  else
    CopyEntry(out, m_pKikaku[index0]);
}

bool CPCSteelKikaku::IsSameKikaku(const PCSteelRecord* a, const PCSteelRecord* b) {
  std::string_view name_a = NameOf(*a), name_b = NameOf(*b);
  return Trim(CString(name_a.data(), int(name_a.size()))) == Trim(CString(name_b.data(), int(name_b.size()))) &&
         f8_45(a->A, 0.01) == f8_45(b->A, 0.01) && SaturatingToInt(a->Tus) == SaturatingToInt(b->Tus) &&
         SaturatingToInt(a->Tys) == SaturatingToInt(b->Tys);
}

int CPCSteelKikaku::FindKikaku(const PCSteelRecord* rec) {
  for (int i = 0; i < m_nKikakuSu; ++i)
    if (IsSameKikaku(rec, &m_pKikaku[i])) return i + 1;
  return -1;
}

void CPCSteelKikaku::AddKikaku(const PCSteelRecord* rec) {
  if (m_nKikakuSu >= kMaxKikaku) return;  // the editor checks the capacity first
  SetKikaku(m_nKikakuSu, rec);
  ++m_nKikakuSu;
}

void CPCSteelKikaku::SetKikaku(int i, const PCSteelRecord* rec) {
  if (i < 0 || i >= kMaxKikaku) return;  // callers pass a place of the storage
  CopyEntry(&m_pKikaku[i], *rec);
}

// An insertion sort, not std::sort: the entry order is not a strict weak
// order (a name that ends after a digit run ties with every longer name that
// starts with the same runs, and the numbers then decide), and std::sort may
// run outside the table on such an order. An insertion sort stays inside
// whatever the comparison answers; 100 entries make it cheap.
void CPCSteelKikaku::SortKikaku() {
  for (int i = 1; i < m_nKikakuSu; ++i) {
    if (!(m_pKikaku[i] < m_pKikaku[i - 1])) continue;
    PCSteelRecord moving = m_pKikaku[i];
    int j = i;
    for (; j > 0 && moving < m_pKikaku[j - 1]; --j) m_pKikaku[j] = m_pKikaku[j - 1];
    m_pKikaku[j] = moving;
  }
}
