// The table libraries the host knows: one row each, with its pattern count,
// its exports as its header types them and the printer of its entries.
#include <cerrno>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "exports.h"
#include "hbeamtab.h"

namespace tablehost {

double ReadDouble(const char* word) {
  // strtod would skip leading blanks; a word with them is not a number.
  if (*word == '\0' || std::isspace(static_cast<unsigned char>(*word))) throw BadWord{word, "a number"};
  errno = 0;
  char* end = nullptr;
  double value = std::strtod(word, &end);
  if (*end != '\0' || (errno == ERANGE && std::isinf(value))) throw BadWord{word, "a number"};
  return value;
}

int ReadInt(const char* word) {
  if (*word == '\0' || std::isspace(static_cast<unsigned char>(*word))) throw BadWord{word, "an integer"};
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(word, &end, 10);
  if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) throw BadWord{word, "an integer"};
  return int(value);
}

const Export* Library::FindExport(const std::string& export_name) const {
  for (const Export* e = exports; e != exports + export_count; ++e)
    if (export_name == e->name) return e;
  return nullptr;
}

namespace {

// The multiplication sign of the nominal size, in UTF-8 as bytes: a
// character literal would be compiled into code page 932.
constexpr char kTimesUtf8[] = "\xC3\x97";

// ---- hbeamtab ----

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

// ---- the rows ----
// Each further library adds its section above and its row here: pipetab 50
// patterns, rebartab 10, strandtab 30, multistrandtab 10, pcbartab 10,
// concallowtab 10, steelallowtab 10.

const Library kLibraries[] = {
    {"hbeamtab", 10, kHBeamExports, std::size(kHBeamExports), "GetKikakuData", &ListHBeam},
};

}  // namespace

const Library* FindLibrary(const std::string& name) {
  for (const Library& library : kLibraries)
    if (name == library.name) return &library;
  return nullptr;
}

const Library* LibrariesBegin() { return std::begin(kLibraries); }
const Library* LibrariesEnd() { return std::end(kLibraries); }

}  // namespace tablehost
