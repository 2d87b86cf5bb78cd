// The H-section records: file form, exchange form, order, lookup and storing.
#include "hbeam_kikaku.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "messages.h"
#include "number_order.h"
#include "number_conversion.h"
#include "numfmt.h"
#include "text_helpers.h"

namespace {
// The 13 doubles H..Zy lie back to back in both forms of an entry.
constexpr std::size_t kDoublesOffset = offsetof(HBeamRecord, H);
constexpr std::size_t kDoublesSize = sizeof(HBeamRecord) - kDoublesOffset;
// RecordToData and SetKikaku copy these 13 doubles as one block, so both structs must keep the
// same order up to Zy; the assertion catches a difference in size, not a swapped pair of fields.
static_assert(kDoublesSize == sizeof(HBeamData) - offsetof(HBeamData, H), "H..Zy match");
}  // namespace

CHBeamKikaku::CHBeamKikaku() : CKikakuBase(kPatterns) {
  std::memset(m_aKikaku, 0, sizeof m_aKikaku);
  std::memset(m_aLimit, 0, sizeof m_aLimit);
  m_aLimit[0][0] = -1.0;
}

// False on a short read, when the record may hold part of an entry and must not be counted. The
// name is converted in either case, so it ends within its field.
bool CHBeamKikaku::ReadKikaku(int i, FILE* file) {
  std::size_t n = std::fread(&m_aKikaku[i], 1, sizeof m_aKikaku[i], file);
  FixReadKikaku(i, 1);
  return n == sizeof m_aKikaku[i];
}

void CHBeamKikaku::FixReadKikaku(int first, int count) {
  // A length byte beyond the field is cut to the field's 11 bytes of text.
  for (int i = first; i < first + count; ++i) PStrToCStr(m_aKikaku[i].yobina, sizeof m_aKikaku[i].yobina);
}

void CHBeamKikaku::WriteKikaku(int i, FILE* file) {
  // Converted on a copy, because the record in memory must keep its zero-terminated name for
  // RecordToData.
  HBeamRecord copy = m_aKikaku[i];
  CStrToPStr(copy.yobina, sizeof copy.yobina);
  std::fwrite(&copy, 1, sizeof copy, file);
}

void CHBeamKikaku::ClearKikaku() { ClearKikakuRange(0, kMaxKikaku); }

void CHBeamKikaku::ClearKikakuRange(int first, int count) {
  for (HBeamRecord* record = m_aKikaku + first; record != m_aKikaku + first + count; ++record) {
    record->yobina[0] = '0';
    record->yobina[1] = '\0';
    record->H = record->B = record->t1 = record->t2 = record->r = 0.0;
    record->A = record->W = record->Ix = record->Iy = record->ix = record->iy = record->Zx = record->Zy = 0.0;
  }
}

HBeamData* CHBeamKikaku::FillData(HBeamData* out, int code) {
  double* field = &out->yobinaH;
  std::fill(field, field + kFieldCount, double(code));
  return out;
}

void CHBeamKikaku::RecordToData(int i, HBeamData* out) const {
  const HBeamRecord& record = m_aKikaku[i];
  CString yobina(record.yobina, int(sizeof record.yobina));
  // For "200×100" the sign is found at 3, so Left gives 200, and Mid starts at 5, past the sign's
  // two bytes, giving 100.
  int times = yobina.Find(kNominalTimes);
  out->yobinaH = std::atof(yobina.Left(times));
  out->yobinaB = std::atof(yobina.Mid(times + int(sizeof kNominalTimes - 1)));
  std::memcpy(&out->H, reinterpret_cast<const char*>(&record) + kDoublesOffset, kDoublesSize);
}

void CHBeamKikaku::GetKikakuData(int no, HBeamData* out) {
  const int code = CheckEntryNo(no);  // its messages also when there is no buffer to fill
  if (out == nullptr) return;
  if (code != 0)
    FillData(out, code);
  else
    RecordToData(no - 1, out);
}

bool CHBeamKikaku::IsSameKikaku(const HBeamData& a, const HBeamData& b) {
  return a.H == b.H && a.r == b.r && f8_45(a.t1, 0.001) == f8_45(b.t1, 0.001) &&
         f8_45(a.t2, 0.001) == f8_45(b.t2, 0.001);
}

// The first differing key decides: 200 × 100 sorts before 200 × 150 whatever their thicknesses.
// Entries equal in all five give false both ways, as std::sort requires of a strict order.
bool operator<(const HBeamRecord& a, const HBeamRecord& b) {
  const double ka[] = {a.H, a.B, a.t1, a.t2, a.r};
  const double kb[] = {b.H, b.B, b.t1, b.t2, b.r};
  for (int i = 0; i < 5; ++i)
    if (int c = CompareNumbers(ka[i], kb[i])) return c < 0;
  return false;
}

// Sorts the used part of the array only. Entry numbers are positions, so a number taken before the
// sort may name another entry afterwards.
void CHBeamKikaku::SortKikaku() { std::sort(m_aKikaku, m_aKikaku + m_nKikakuSu); }

int CHBeamKikaku::FindKikaku(const HBeamData& data) {
  HBeamData entry;
  for (int no = 1; no <= m_nKikakuSu; ++no) {
    RecordToData(no - 1, &entry);
    if (IsSameKikaku(data, entry)) return no;
  }
  return -1;
}

void CHBeamKikaku::SetKikaku(int no, const HBeamData& data) {
  if (no < 1 || no > kMaxKikaku) return;  // callers pass 1..m_nKikakuSu
  HBeamRecord& record = m_aKikaku[no - 1];
  std::snprintf(record.yobina, sizeof record.yobina, "%d\x81\x7E%d", SaturatingToInt(data.yobinaH),
                SaturatingToInt(data.yobinaB));
  std::memcpy(reinterpret_cast<char*>(&record) + kDoublesOffset, &data.H, kDoublesSize);
}

HBeamData* CHBeamKikaku::RoundData(HBeamData* data) {
  data->H = f8_45(data->H, 1.0);
  data->B = f8_45(data->B, 1.0);
  data->r = f8_45(data->r, 1.0);
  data->t1 = NumToValidNum(data->t1, 2);
  data->t2 = NumToValidNum(data->t2, 2);
  data->A = NumToValidNum(data->A, 4);
  for (double* v : {&data->W, &data->Ix, &data->Iy, &data->ix, &data->iy, &data->Zx, &data->Zy})
    *v = NumToValidNum(*v, 3);
  return data;
}

void CHBeamKikaku::AddKikaku(const HBeamData& data) {
  if (m_nKikakuSu >= kMaxKikaku) return;  // the editor checks the capacity first
  // The count goes up first because it is also the new entry's 1-based number: with 7 entries the
  // new one is number 8, in m_aKikaku[7]. It is appended unsorted, so SortKikaku has to follow to
  // restore the order.
  ++m_nKikakuSu;
  SetKikaku(m_nKikakuSu, data);
}
