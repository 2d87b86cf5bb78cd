// The reinforcing-bar library as the host knows it: its exports, its record
// and how its bars list, with the perimeter, area and mass the library
// calculates for each.
#include <cstdio>
#include <iterator>

#include "exports.h"
#include "library_loader.h"
#include "rebartab.h"

namespace tablehost {
namespace {

struct BarField {
  const char* name;
  double BarRecord::*member;
};
constexpr BarField kBarFields[] = {{"yobina", &BarRecord::yobina}, {"d", &BarRecord::d}};
static_assert(std::size(kBarFields) * sizeof(double) == sizeof(BarRecord), "every field of BarRecord");
}  // namespace

// GetKikakuData's out-record, as "call" prints it.
template <>
struct Record<BarRecord> {
  static void Print(const BarRecord& bar) {
    for (const BarField& field : kBarFields) std::printf("%s\t%.15g\n", field.name, bar.*field.member);
  }
};

namespace {

// The library's own queries, found through the library that holds the record
// export, so that a listed value is the one "call" answers.
struct BarQueries {
  rebartab_Getl_fn perimeter = nullptr;
  rebartab_GetA_fn area = nullptr;
  rebartab_GetW_fn mass = nullptr;

  explicit BarQueries(void* record_export) {
    void* handle = library_loader::LibraryOf(record_export);
    if (!handle) return;
    perimeter = reinterpret_cast<rebartab_Getl_fn>(library_loader::Find(handle, "Getl"));
    area = reinterpret_cast<rebartab_GetA_fn>(library_loader::Find(handle, "GetA"));
    mass = reinterpret_cast<rebartab_GetW_fn>(library_loader::Find(handle, "GetW"));
    library_loader::Close(handle);  // only drops the count LibraryOf took; the host keeps it loaded
  }
  bool complete() const { return perimeter && area && mass; }
};

void ListBars(void* record_export, int count) {
  auto get = reinterpret_cast<rebartab_GetKikakuData_fn>(record_export);
  const BarQueries queries(record_export);
  std::fputs(queries.complete() ? "nominal\td\tl\tA\tW\n" : "nominal\td\n", stdout);
  for (int no = 1; no <= count; ++no) {
    BarRecord bar{};
    get(no, &bar);
    std::printf("D%g\t%g", bar.yobina, bar.d);
    if (queries.complete())
      std::printf("\t%.15g\t%.15g\t%.15g", queries.perimeter(bar.d), queries.area(bar.d), queries.mass(bar.d));
    std::fputc('\n', stdout);
  }
}

constexpr Export kRebarExports[] = {
    TABLEHOST_EXPORT(rebartab, SetPath, "FOLDER"),
    TABLEHOST_EXPORT(rebartab, SetPatan, "N"),
    TABLEHOST_EXPORT(rebartab, GetPatanName, "N"),
    TABLEHOST_EXPORT(rebartab, GetKikakuSu, ""),
    TABLEHOST_EXPORT(rebartab, GetKikakuData, "NO"),
    TABLEHOST_EXPORT(rebartab, GetExist, "d"),
    TABLEHOST_EXPORT(rebartab, GetA, "d"),
    TABLEHOST_EXPORT(rebartab, GetW, "d"),
    TABLEHOST_EXPORT(rebartab, Getl, "d"),
    TABLEHOST_EXPORT(rebartab, GetTyokukei, "yobina"),
    TABLEHOST_EXPORT(rebartab, GetYobina, "NO"),
};

const Library kRebartab{"rebartab", 10, kRebarExports, std::size(kRebarExports), "GetKikakuData", &ListBars};
const LibraryRegistration kRegistration(kRebartab);

}  // namespace
}  // namespace tablehost
