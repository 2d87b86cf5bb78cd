// The three PC-steel libraries as the host knows them: one record, the same
// exports, entries counted from 0; each library with its own pattern count.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "exports.h"
#include "multistrandtab.h"
#include "pcbartab.h"
#include "strandtab.h"

namespace tablehost {
namespace {
// The name as a person reads it; the field ends at its last byte at the latest.
std::string ReadableName(const PCSteelRecord& rec) {
  return uikit::Cp932ToUtf8(std::string(rec.yobina, strnlen(rec.yobina, sizeof rec.yobina)));
}
}  // namespace

// GetAncData's out-record, as "call" prints it.
template <>
struct Record<PCSteelRecord> {
  static void Print(const PCSteelRecord& rec) {
    std::printf("yobina\t%s\nA\t%.15g\nTus\t%.15g\nTys\t%.15g\n", ReadableName(rec).c_str(), double(rec.A),
                double(rec.Tus), double(rec.Tys));
  }
};

namespace {

// Entries 0 .. count - 1, through GetAncData.
void ListPCSteel(void* record_export, int count) {
  auto get = reinterpret_cast<pcsteel_GetAncData_fn>(record_export);
  std::puts("name\tA\tTus\tTys");
  for (int index0 = 0; index0 < count; ++index0) {
    PCSteelRecord rec{};
    get(index0, &rec);
    std::printf("%s\t%g\t%.15g\t%.15g\n", ReadableName(rec).c_str(), double(rec.A), double(rec.Tus), double(rec.Tys));
  }
}

// One export table for the three: their headers type every export alike
// (strandtab_GetA_fn, multistrandtab_GetA_fn and pcbartab_GetA_fn are all
// pcsteel_GetA_fn; the common calls are tablelib's).
constexpr Export kPCSteelExports[] = {
    TABLEHOST_EXPORT(tablelib, SetPath, "FOLDER"),    TABLEHOST_EXPORT(tablelib, SetPatan, "N"),
    TABLEHOST_EXPORT(tablelib, GetPatanName, "N"),    TABLEHOST_EXPORT(tablelib, GetKikakuSu, ""),
    TABLEHOST_EXPORT(pcsteel, GetAncData, "INDEX0"), TABLEHOST_EXPORT(pcsteel, GetA, "INDEX0"),
    TABLEHOST_EXPORT(pcsteel, GetTus, "INDEX0"),     TABLEHOST_EXPORT(pcsteel, GetTys, "INDEX0"),
    TABLEHOST_EXPORT(pcsteel, GetYobina, "INDEX0"),
};
constexpr std::size_t kPCSteelExportCount = std::size(kPCSteelExports);

const Library kStrandtab{"strandtab", 30, kPCSteelExports, kPCSteelExportCount, "GetAncData", &ListPCSteel};
const Library kMultistrandtab{"multistrandtab", 10, kPCSteelExports, kPCSteelExportCount, "GetAncData", &ListPCSteel};
const Library kPcbartab{"pcbartab", 10, kPCSteelExports, kPCSteelExportCount, "GetAncData", &ListPCSteel};
const LibraryRegistration kStrandRegistration(kStrandtab);
const LibraryRegistration kMultiStrandRegistration(kMultistrandtab);
const LibraryRegistration kPCBarRegistration(kPcbartab);

}  // namespace
}  // namespace tablehost
