// Opening the steel-pipe editor on a full pattern as a host opens it
// (EditorDisp of the real pipetab.dll), under the Win32 backend beside the
// scripted backend, in one process under Wine:
//   Win32: from the EditorDisp call until the grid's list view has finished
//     its first paint with the rows in it;
//   scripted: from the EditorDisp call until the dialog is shown and filled
//     (the script's first step runs).
// Each opening then ends from its cancel button (nothing changed: no
// question), outside the timing. The two alternate round by round, and the
// figures are medians over the rounds.
//
//   editor_open_bench_win32 [--rounds N] [--entries N]   (defaults 21, 10000)
//
// Exit status 1 when the median ratio Win32 / scripted is above 1.5 (or an
// opening failed).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "alternating_rounds.h"
#include "first_grid_paint.h"
#include "pipetab.h"
#include "scripted_opening.h"
#include "uikit/backend.h"

namespace {

using Clock = first_grid_paint::Clock;

constexpr double kBound = 1.5;
constexpr int kMaxEntries = 10000;  // pipetab's capacity
constexpr int kGiveUpMs = 10000;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A table folder with pipetab's name file and pattern 0 holding `entries`
// sizes ascending by D, then t, as the library keeps them.
class TableFolder {
 public:
  explicit TableFolder(int entries)
      : m_path(std::filesystem::temp_directory_path() / ("editor-open-bench-win32-" + std::to_string(std::rand()))) {
    std::filesystem::create_directories(m_path);
    std::ofstream(m_path / "KouName.ktb", std::ios::binary);
    std::ofstream pattern(m_path / "Koukan0.ktb", std::ios::binary);
    for (int i = 0; i < entries; ++i) {
      const PipeRecord r{100 + 0.5 * (i / 10), 6.0 + i % 10, 1, 1, i % 2, i % 3 == 0};
      pattern.write(reinterpret_cast<const char*>(&r), sizeof r);
    }
  }
  ~TableFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TableFolder(const TableFolder&) = delete;
  TableFolder& operator=(const TableFolder&) = delete;
  std::string path() const { return m_path.string() + "\\"; }

 private:
  std::filesystem::path m_path;
};

template <typename Function>
Function Export(void* module, const char* name) {
  return reinterpret_cast<Function>(first_grid_paint::ExportOf(module, name));
}

// pipetab.dll loaded as a host loads it, its folder and pattern 0 set.
class Library {
 public:
  explicit Library(int entries) : m_tables(entries), m_entries(entries) {
    void* module = first_grid_paint::LoadDll("pipetab.dll");
    if (!module) return;
    auto set_path = Export<tablelib_SetPath_fn>(module, "SetPath");
    auto set_patan = Export<tablelib_SetPatan_fn>(module, "SetPatan");
    m_editor = Export<tablelib_EditorDisp_fn>(module, "EditorDisp");
    m_count = Export<tablelib_GetKikakuSu_fn>(module, "GetKikakuSu");
    if (!set_path || !set_patan || !m_editor || !m_count || !set_path(m_tables.path().c_str())) {
      m_editor = nullptr;
      return;
    }
    set_patan(0);
  }
  bool ready() const { return m_editor && m_count() == m_entries; }
  int Edit() const { return m_editor(); }

 private:
  TableFolder m_tables;
  int m_entries;
  tablelib_EditorDisp_fn m_editor = nullptr;
  tablelib_GetKikakuSu_fn m_count = nullptr;
};

std::optional<double> OpenUnderWin32(const Library& library) {
  first_grid_paint::Arm(kGiveUpMs);
  const Clock::time_point start = Clock::now();
  library.Edit();
  first_grid_paint::Disarm();
  const std::optional<Clock::time_point> painted = first_grid_paint::Painted();
  if (!painted) return std::nullopt;
  return Milliseconds(*painted - start);
}

int Option(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = std::max(1, Option(argc, argv, "--rounds", 21));
  const int entries = std::clamp(Option(argc, argv, "--entries", kMaxEntries), 1, kMaxEntries);
  const Library library(entries);
  if (!library.ready()) {
    std::fprintf(stderr, "editor_open_bench_win32: pipetab.dll or its pattern is not there\n");
    return 1;
  }
  if (std::string(uikit::ChooseDefaultBackend().name()) != "win32") {
    std::fprintf(stderr, "editor_open_bench_win32: the Win32 backend did not start\n");
    return 1;
  }
  char title[80], what[80];
  std::snprintf(title, sizeof title, "opening pipetab's editor on %d entries", entries);
  std::snprintf(what, sizeof what, "Win32 editor open / scripted open, %d entries", entries);
  return bench::CompareOpenings(
      "editor_open_bench_win32", title, {"Win32, to the grid's paint", [&] { return OpenUnderWin32(library); }},
      {"scripted, to the shown dialog",
       [&] { return bench::OpenScripted("editor_open_bench_win32", [&] { library.Edit(); }); }},
      "ratio Win32 / scripted", rounds, what, kBound);
}
