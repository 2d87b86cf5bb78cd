// The steel-pipe allowable-stress library as the host knows it: its exports,
// its row record and how its 4 rows (one per material grade) list.
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "exports.h"
#include "steelallowtab.h"

namespace tablehost {
namespace {

struct SteelAllowField {
  const char* name;
  int32_t SteelAllowRecord::*member;
};
constexpr SteelAllowField kSteelAllowFields[] = {{"shortTauSa", &SteelAllowRecord::shortTauSa},
                                                 {"shortSigmaSa", &SteelAllowRecord::shortSigmaSa},
                                                 {"longTauSa", &SteelAllowRecord::longTauSa},
                                                 {"longSigmaSa", &SteelAllowRecord::longSigmaSa}};
static_assert(std::size(kSteelAllowFields) * sizeof(int32_t) == sizeof(SteelAllowRecord),
              "every field of SteelAllowRecord");
// The material grade of each row, in row order (the editor's row headers).
constexpr const char* kGrades[STEELALLOWTAB_ROWS] = {"400", "490", "520", "570"};
}  // namespace

// GetKyoyou's out-record, as "call" prints it.
template <>
struct Record<SteelAllowRecord> {
  static void Print(const SteelAllowRecord& row) {
    for (const SteelAllowField& field : kSteelAllowFields) std::printf("%s\t%d\n", field.name, int(row.*field.member));
  }
};

namespace {

// Rows 0 .. rows - 1 (GetKyoyou counts from 0), each led by its grade.
void ListSteelAllow(void* record_export, int rows) {
  auto get = reinterpret_cast<steelallowtab_GetKyoyou_fn>(record_export);
  std::fputs("grade", stdout);
  for (const SteelAllowField& field : kSteelAllowFields) std::printf("\t%s", field.name);
  std::fputc('\n', stdout);
  for (int row = 0; row < rows; ++row) {
    SteelAllowRecord record{};
    get(row, &record);
    std::fputs(row < STEELALLOWTAB_ROWS ? kGrades[row] : "?", stdout);
    for (const SteelAllowField& field : kSteelAllowFields) std::printf("\t%d", int(record.*field.member));
    std::fputc('\n', stdout);
  }
}

constexpr Export kSteelAllowExports[] = {
    TABLEHOST_EXPORT(steelallowtab, SetPath, "FOLDER"),
    TABLEHOST_EXPORT(steelallowtab, SetPatan, "N"),
    TABLEHOST_EXPORT(steelallowtab, GetPatanName, "N"),
    TABLEHOST_EXPORT(steelallowtab, GetKyoyou, "ROW"),
};

const Library kSteelAllowtab{"steelallowtab", 10, kSteelAllowExports, std::size(kSteelAllowExports),
                             "GetKyoyou",     &ListSteelAllow,    STEELALLOWTAB_ROWS};
const LibraryRegistration kRegistration(kSteelAllowtab);

}  // namespace
}  // namespace tablehost
