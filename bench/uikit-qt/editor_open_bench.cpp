// Opening the steel-pipe editor on a full pattern as a host opens it
// (EditorDisp of the real libpipetab.so), under the Qt backend on Qt's
// offscreen platform beside the scripted backend, in one process:
//   Qt: from the EditorDisp call until the grid's view has finished its
//     first paint with the rows in it;
//   scripted: from the EditorDisp call until the dialog is shown and filled
//     (the script's first step runs).
// Each opening then ends with Esc (nothing changed: no question), outside
// the timing. The two alternate round by round, so that a machine whose
// speed drifts slows both alike; the figures are medians over the rounds.
//
//   editor_open_bench [--rounds N] [--entries N]   (defaults 21, 10000)
//
// Exit status 1 when the median ratio Qt / scripted is above 1.5 (or an
// opening failed).
#include <dlfcn.h>
#include <stdlib.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "alternating_rounds.h"
#include "pipetab.h"
#include "scripted_opening.h"
#include "uikit/backend.h"
#include "uikit/wnd.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBound = 1.5;
constexpr int kMaxEntries = 10000;  // pipetab's capacity
constexpr int kGiveUpMs = 10000;    // an editor whose grid never paints is closed after this

// Before anything of uikit runs: no display needed, the Qt backend asked for.
const bool g_environment = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("UIKIT_BACKEND", "qt", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    static std::string runtime = std::filesystem::temp_directory_path().string() + "/editor-open-bench-runtime-XXXXXX";
    if (mkdtemp(runtime.data())) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  return true;
}();

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A table folder with pipetab's name file and pattern 0 holding `entries`
// sizes ascending by D, then t, as the library keeps them.
class TableFolder {
 public:
  explicit TableFolder(int entries) {
    char name[] = "/tmp/editor-open-bench-XXXXXX";
    m_path = std::string(mkdtemp(name)) + "/";
    std::fclose(std::fopen((m_path + "KouName.ktb").c_str(), "wb"));
    std::FILE* pattern = std::fopen((m_path + "Koukan0.ktb").c_str(), "wb");
    for (int i = 0; i < entries; ++i) {
      const PipeRecord r{100 + 0.5 * (i / 10), 6.0 + i % 10, 1, 1, i % 2, i % 3 == 0};
      std::fwrite(&r, sizeof r, 1, pattern);
    }
    std::fclose(pattern);
  }
  ~TableFolder() { std::filesystem::remove_all(m_path); }
  TableFolder(const TableFolder&) = delete;
  TableFolder& operator=(const TableFolder&) = delete;
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

// libpipetab.so loaded as a host loads it, its folder and pattern 0 set.
class Library {
 public:
  explicit Library(int entries) : m_tables(entries), m_entries(entries) {
    m_handle = dlopen(PIPETAB_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
      std::fprintf(stderr, "editor_open_bench: %s\n", dlerror());
      return;
    }
    auto set_path = reinterpret_cast<tablelib_SetPath_fn>(dlsym(m_handle, "SetPath"));
    auto set_patan = reinterpret_cast<tablelib_SetPatan_fn>(dlsym(m_handle, "SetPatan"));
    m_editor = reinterpret_cast<tablelib_EditorDisp_fn>(dlsym(m_handle, "EditorDisp"));
    m_count = reinterpret_cast<tablelib_GetKikakuSu_fn>(dlsym(m_handle, "GetKikakuSu"));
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
  void* m_handle = nullptr;
  tablelib_EditorDisp_fn m_editor = nullptr;
  tablelib_GetKikakuSu_fn m_count = nullptr;
};

// Waits for the first paint of a grid view that shows rows, lets it run,
// notes the time it ended, and then presses Esc on the editor.
class FirstGridPaint final : public QObject {
 public:
  void Arm() {
    m_armed = true;
    m_painted.reset();
  }
  const std::optional<Clock::time_point>& painted() const { return m_painted; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_armed || m_inside || event->type() != QEvent::Paint) return false;
    auto* viewport = qobject_cast<QWidget*>(watched);
    auto* view = viewport ? qobject_cast<QTableView*>(viewport->parentWidget()) : nullptr;
    if (!view || view->viewport() != viewport || !view->model() || view->model()->rowCount() == 0) return false;
    m_armed = false;
    // The paint itself, through the view's own path, then the time.
    m_inside = true;
    QCoreApplication::sendEvent(watched, event);
    m_inside = false;
    m_painted = Clock::now();
    QTimer::singleShot(0, this, [] {
      if (QWidget* editor = QApplication::activeModalWidget()) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &esc);
      }
    });
    return true;  // painted already
  }

 private:
  bool m_armed = false;
  bool m_inside = false;
  std::optional<Clock::time_point> m_painted;
};

// One opening under the Qt backend: milliseconds to the end of the grid's
// first paint, or nothing when it never painted (the editor is then closed).
std::optional<double> OpenUnderQt(const Library& library, FirstGridPaint& watcher) {
  watcher.Arm();
  QTimer give_up;
  give_up.setSingleShot(true);
  QObject::connect(&give_up, &QTimer::timeout, [] {
    for (CDialog* dialog : uikit::ModalDialogs()) dialog->EndDialog(IDCANCEL);
  });
  give_up.start(kGiveUpMs);
  const Clock::time_point start = Clock::now();
  library.Edit();
  if (!watcher.painted()) return std::nullopt;
  return Milliseconds(*watcher.painted() - start);
}

// One opening under the scripted backend: milliseconds to the first step.
int Option(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  (void)g_environment;
  const int rounds = std::max(1, Option(argc, argv, "--rounds", 21));
  const int entries = std::clamp(Option(argc, argv, "--entries", kMaxEntries), 1, kMaxEntries);
  const Library library(entries);
  if (!library.ready()) {
    std::fprintf(stderr, "editor_open_bench: libpipetab.so or its pattern is not there\n");
    return 1;
  }
  if (std::string(uikit::ChooseDefaultBackend().name()) != "qt" || !QApplication::instance()) {
    std::fprintf(stderr, "editor_open_bench: the Qt backend did not start\n");
    return 1;
  }
  auto* watcher = new FirstGridPaint;
  QCoreApplication::instance()->installEventFilter(watcher);

  char title[80], what[80];
  std::snprintf(title, sizeof title, "opening pipetab's editor on %d entries", entries);
  std::snprintf(what, sizeof what, "Qt editor open / scripted open, %d entries", entries);
  return bench::CompareOpenings("editor_open_bench", title,
                                {"Qt, to the grid's paint", [&] { return OpenUnderQt(library, *watcher); }},
                                {"scripted, to the shown dialog", [&] { return bench::OpenScripted("editor_open_bench", [&] { library.Edit(); }); }},
                                "ratio Qt / scripted", rounds, what, kBound);
}
