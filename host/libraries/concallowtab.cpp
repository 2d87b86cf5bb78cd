// The concrete allowable-stress library as the host knows it: its exports,
// its row record and how its 11 fixed rows list.
#include <cstdio>
#include <iterator>

#include "concallowtab.h"
#include "exports.h"

namespace tablehost {
namespace {

struct ConcAllowField {
  const char* name;
  double ConcAllowRecord::*member;
};
constexpr ConcAllowField kConcAllowFields[] = {
    {"sigmaCk", &ConcAllowRecord::sigmaCk}, {"sigmaCa", &ConcAllowRecord::sigmaCa},
    {"tauCa", &ConcAllowRecord::tauCa},     {"tauOa", &ConcAllowRecord::tauOa},
    {"sigmaSa", &ConcAllowRecord::sigmaSa}, {"youngEc", &ConcAllowRecord::youngEc}};
static_assert(std::size(kConcAllowFields) * sizeof(double) == sizeof(ConcAllowRecord),
              "every field of ConcAllowRecord");
}  // namespace

// GetKyoyou's out-record, as "call" prints it.
template <>
struct Record<ConcAllowRecord> {
  static void Print(const ConcAllowRecord& row) {
    for (const ConcAllowField& field : kConcAllowFields) std::printf("%s\t%.15g\n", field.name, row.*field.member);
  }
};

namespace {

// Rows 0 .. rows - 1 (GetKyoyou counts from 0), under a header of the fields.
void ListConcAllow(void* record_export, int rows) {
  auto get = reinterpret_cast<concallowtab_GetKyoyou_fn>(record_export);
  for (std::size_t i = 0; i < std::size(kConcAllowFields); ++i)
    std::printf("%s%s", i ? "\t" : "", kConcAllowFields[i].name);
  std::fputc('\n', stdout);
  for (int row = 0; row < rows; ++row) {
    ConcAllowRecord record{};
    get(row, &record);
    for (std::size_t i = 0; i < std::size(kConcAllowFields); ++i)
      std::printf("%s%g", i ? "\t" : "", record.*kConcAllowFields[i].member);
    std::fputc('\n', stdout);
  }
}

constexpr Export kConcAllowExports[] = {
    TABLEHOST_EXPORT(concallowtab, SetPath, "FOLDER"),
    TABLEHOST_EXPORT(concallowtab, SetPatan, "N"),
    TABLEHOST_EXPORT(concallowtab, GetPatanName, "N"),
    TABLEHOST_EXPORT(concallowtab, GetKyoyou, "ROW"),
};

const Library kConcAllowtab{"concallowtab",  10, kConcAllowExports, std::size(kConcAllowExports),
                            "GetKyoyou",     &ListConcAllow,    CONCALLOWTAB_ROWS};
const LibraryRegistration kRegistration(kConcAllowtab);

}  // namespace
}  // namespace tablehost
