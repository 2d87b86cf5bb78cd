// The H-section library as the host knows it: its exports, its record and
// how its entries list.
#include <cstdio>
#include <iterator>

#include "exports.h"
#include "hbeamtab.h"

namespace tablehost {
namespace {

// The multiplication sign of the nominal size, in UTF-8 as bytes: a
// character literal would be compiled into code page 932.
constexpr char kTimesUtf8[] = "\xC3\x97";

struct HBeamField {
  const char* name;
  double HBeamData::*member;
};
constexpr HBeamField kHBeamFields[] = {
    {"yobinaH", &HBeamData::yobinaH}, {"yobinaB", &HBeamData::yobinaB}, {"H", &HBeamData::H},
    {"B", &HBeamData::B},             {"t1", &HBeamData::t1},           {"t2", &HBeamData::t2},
    {"r", &HBeamData::r},             {"A", &HBeamData::A},             {"W", &HBeamData::W},
    {"Ix", &HBeamData::Ix},           {"Iy", &HBeamData::Iy},           {"ix", &HBeamData::ix},
    {"iy", &HBeamData::iy},           {"Zx", &HBeamData::Zx},           {"Zy", &HBeamData::Zy}};
static_assert(std::size(kHBeamFields) * sizeof(double) == sizeof(HBeamData), "every field of HBeamData");
}  // namespace

// GetKikakuData's out-record, as "call" prints it.
template <>
struct Record<HBeamData> {
  static void Print(const HBeamData& data) {
    for (const HBeamField& field : kHBeamFields) std::printf("%s\t%.15g\n", field.name, data.*field.member);
  }
};

namespace {

// A listed line shows the nominal size as text in place of its two numbers.
constexpr std::size_t kHBeamFirstDimension = 2;

void ListHBeam(void* record_export, int count) {
  auto get = reinterpret_cast<hbeamtab_GetKikakuData_fn>(record_export);
  std::fputs("nominal", stdout);
  for (std::size_t i = kHBeamFirstDimension; i < std::size(kHBeamFields); ++i) std::printf("\t%s", kHBeamFields[i].name);
  std::fputc('\n', stdout);
  for (int no = 1; no <= count; ++no) {
    HBeamData data{};
    get(no, &data);
    std::printf("%.0f%s%.0f", data.yobinaH, kTimesUtf8, data.yobinaB);
    for (std::size_t i = kHBeamFirstDimension; i < std::size(kHBeamFields); ++i)
      std::printf("\t%g", data.*kHBeamFields[i].member);
    std::fputc('\n', stdout);
  }
}

constexpr Export kHBeamExports[] = {
    TABLEHOST_EXPORT(hbeamtab, SetPath, "FOLDER"),
    TABLEHOST_EXPORT(hbeamtab, SetPatan, "N"),
    TABLEHOST_EXPORT(hbeamtab, GetPatanName, "N"),
    TABLEHOST_EXPORT(hbeamtab, GetKikakuSu, ""),
    TABLEHOST_EXPORT(hbeamtab, GetKikakuData, "NO"),
    TABLEHOST_EXPORT(hbeamtab, GetExist, "H B t1 t2 r"),
    TABLEHOST_EXPORT(hbeamtab, GetA, "H B t1 t2 r x"),
    TABLEHOST_EXPORT(hbeamtab, GetW, "H B t1 t2 r"),
    TABLEHOST_EXPORT(hbeamtab, GetIxm, "H B t1 t2 r x"),
    TABLEHOST_EXPORT(hbeamtab, GetIym, "H B t1 t2 r x"),
    TABLEHOST_EXPORT(hbeamtab, Getix, "H B t1 t2 r x"),
    TABLEHOST_EXPORT(hbeamtab, Getiy, "H B t1 t2 r x"),
    TABLEHOST_EXPORT(hbeamtab, GetZx, "H B t1 t2 r x"),
    TABLEHOST_EXPORT(hbeamtab, GetZy, "H B t1 t2 r x"),
};

const Library kHBeamtab{"hbeamtab", 10, kHBeamExports, std::size(kHBeamExports), "GetKikakuData", &ListHBeam};
const LibraryRegistration kRegistration(kHBeamtab);

}  // namespace
}  // namespace tablehost
