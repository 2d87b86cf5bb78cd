// The steel-pipe library as the host knows it: its exports, its record and
// how its entries list (with the section properties the library computes).
#include <cstdio>
#include <iterator>

#include "exports.h"
#include "library_loader.h"
#include "pipetab.h"

namespace tablehost {

// GetKikakuData's out-record, as "call" prints it.
template <>
struct Record<PipeRecord> {
  static void Print(const PipeRecord& r) {
    std::printf("D\t%.15g\nt\t%.15g\n", r.D, r.t);
    std::printf("zaisithu400\t%d\nzaisithu490\t%d\nzaisithu520\t%d\nzaisithu570\t%d\n", int(r.zaisithu400),
                int(r.zaisithu490), int(r.zaisithu520), int(r.zaisithu570));
  }
};

namespace {

// The property exports of the library that record_export belongs to, found
// beside it; null where the library lacks one.
class PipeProperties {
 public:
  explicit PipeProperties(void* record_export) {
    m_handle = library_loader::LibraryOf(record_export);
    for (std::size_t i = 0; i < std::size(kNames); ++i)
      m_get[i] = reinterpret_cast<pipetab_GetA_fn>(library_loader::Find(m_handle, kNames[i]));
  }
  ~PipeProperties() { library_loader::Close(m_handle); }
  PipeProperties(const PipeProperties&) = delete;
  PipeProperties& operator=(const PipeProperties&) = delete;

  static constexpr const char* kNames[] = {"GetA", "GetW", "GetI", "GetZ"};
  // Property i of the size, without allowances; "-" where it cannot be asked.
  void Print(std::size_t i, const PipeRecord& r) const {
    if (m_get[i]) std::printf("\t%.15g", m_get[i](r.D, r.t, 0, 0));
    else std::fputs("\t-", stdout);
  }

 private:
  void* m_handle = nullptr;
  pipetab_GetA_fn m_get[std::size(kNames)];
};

void ListPipe(void* record_export, int count) {
  auto get = reinterpret_cast<pipetab_GetKikakuData_fn>(record_export);
  const PipeProperties properties(record_export);
  // The units of the library's answers: GetI gives ten times the cm4 value.
  std::puts("D\tt\t400\t490\t520\t570\tA(mm2)\tW(kg/m)\tI(cm4x10)\tZ(mm3)");
  for (int no = 1; no <= count; ++no) {
    PipeRecord r{};
    get(no, &r);
    std::printf("%g\t%g\t%d\t%d\t%d\t%d", r.D, r.t, int(r.zaisithu400), int(r.zaisithu490), int(r.zaisithu520),
                int(r.zaisithu570));
    for (std::size_t i = 0; i < std::size(PipeProperties::kNames); ++i) properties.Print(i, r);
    std::fputc('\n', stdout);
  }
}

constexpr Export kPipeExports[] = {
    TABLEHOST_EXPORT(pipetab, SetPath, "FOLDER"),
    TABLEHOST_EXPORT(pipetab, SetPatan, "N"),
    TABLEHOST_EXPORT(pipetab, GetPatanName, "N"),
    TABLEHOST_EXPORT(pipetab, GetKikakuSu, ""),
    TABLEHOST_EXPORT(pipetab, GetKikakuData, "NO"),
    TABLEHOST_EXPORT(pipetab, GetExist, "D t"),
    TABLEHOST_EXPORT(pipetab, GetA, "D t a b"),
    TABLEHOST_EXPORT(pipetab, GetW, "D t a b"),
    TABLEHOST_EXPORT(pipetab, GetI, "D t a b"),
    TABLEHOST_EXPORT(pipetab, GetZ, "D t a b"),
    TABLEHOST_EXPORT(pipetab, GetZaisithu400, "D t"),
    TABLEHOST_EXPORT(pipetab, GetZaisithu490, "D t"),
    TABLEHOST_EXPORT(pipetab, GetZaisithu520, "D t"),
    TABLEHOST_EXPORT(pipetab, GetZaisithu570, "D t"),
};

const Library kPipetab{"pipetab", 50, kPipeExports, std::size(kPipeExports), "GetKikakuData", &ListPipe};
const LibraryRegistration kRegistration(kPipetab);

}  // namespace
}  // namespace tablehost
