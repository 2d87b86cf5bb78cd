// Which backend uikit chooses, in a child process per environment: the
// console without a display or when told so, the Qt plugin when asked for
// or when a display is there, and one line on standard error when the plugin
// is missing or cannot start (the console then takes over).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_folder.h"
#include "uikit/cp932.h"

namespace {

struct Choice {
  const char* what;
  std::vector<std::string> environment;
  const char* chosen;
  const char* line;  // the start of the one line on standard error; "" = nothing printed
  bool needs_plugin;
};

std::size_t Lines(const std::string& text) {
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(BackendChoice, FollowsTheEnvironment) {
  const Choice choices[] = {
      {"no display, nothing asked", {}, "console", "", false},
      {"told to use the console despite a display", {"UIKIT_BACKEND=console", "DISPLAY=:0"}, "console", "", false},
      // Qt sets the C library's locale from the environment; the probe's stays "C".
      {"Qt asked for on the offscreen platform",
       {"UIKIT_BACKEND=qt", "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8"},
       "qt",
       "",
       true},
      {"Qt asked for on a platform that is not installed",
       {"UIKIT_BACKEND=qt", "QT_QPA_PLATFORM=nosuchplatform"},
       "console",
       "uikit: no real windows (the Qt platform plugin \"nosuchplatform\" is not installed)",
       true},
      {"a display that does not answer",
       {"DISPLAY=:87"},
       "console",
       "uikit: no real windows (the X display :87 does not answer)",
       true},
      {"an unknown backend name",
       {"UIKIT_BACKEND=gtk"},
       "console",
       "uikit: UIKIT_BACKEND=gtk is neither qt nor console; it is ignored",
       false},
  };
  TempFolder scratch;
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.what);
    if (choice.needs_plugin && !QT_BACKEND_BUILT) continue;
    const ChildOutcome outcome = RunChild(PROBE_PATH, {}, CleanEnvironment(choice.environment), scratch.path());
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, std::string(choice.chosen) + "\nlocale C\n");
    if (*choice.line == '\0') {
      EXPECT_EQ(outcome.err, "");
    } else {
      EXPECT_EQ(outcome.err.rfind(choice.line, 0), 0u) << outcome.err;
      EXPECT_EQ(Lines(outcome.err), 1u) << outcome.err;
    }
  }
}

TEST(BackendChoice, TheLineComesOnceBeforeTheConsoleShowsTheBox) {
  TempFolder scratch;
  const ChildOutcome outcome = RunChild(
      PROBE_PATH, {"box"}, CleanEnvironment({"UIKIT_BACKEND=qt", "QT_QPA_PLATFORM=nosuchplatform"}), scratch.path());
  EXPECT_EQ(outcome.out, "console\nlocale C\n");
  const std::string box = uikit::Cp932ToUtf8("確認: 処理中") + "\n";
  ASSERT_GE(outcome.err.size(), box.size()) << outcome.err;
  EXPECT_EQ(outcome.err.substr(outcome.err.size() - box.size()), box);
  EXPECT_EQ(Lines(outcome.err), 2u) << outcome.err;
}

// UIKIT_BACKEND names a backend of the registry, also one the program
// registered itself; without the registration the name is unknown.
TEST(BackendChoice, TheNameIsLookedUpInTheRegistry) {
  TempFolder scratch;
  const ChildOutcome registered =
      RunChild(PROBE_PATH, {"register"}, CleanEnvironment({"UIKIT_BACKEND=probe", "DISPLAY=:0"}), scratch.path());
  EXPECT_EQ(registered.out, "probe\nlocale C\n");
  EXPECT_EQ(registered.err, "");
  const ChildOutcome unknown = RunChild(PROBE_PATH, {}, CleanEnvironment({"UIKIT_BACKEND=probe"}), scratch.path());
  EXPECT_EQ(unknown.out, "console\nlocale C\n");
  EXPECT_EQ(unknown.err, "uikit: UIKIT_BACKEND=probe is neither qt nor console; it is ignored\n");
}

// A copy of libuikit.so in a folder of its own, which is where it looks for
// its plugin, beside itself or in the plugin subfolder.
class PluginLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path uikit(UIKIT_LIBRARY);
    std::string soname = uikit.filename().string();  // libuikit.so.2.5.0 -> libuikit.so.2
    soname = soname.substr(0, soname.find('.', soname.find(".so") + 4));
    std::filesystem::copy_file(uikit, m_scratch.File(soname));
  }
  ChildOutcome RunProbe() {
    return RunChild(PROBE_PATH, {"files"},
                    CleanEnvironment({"UIKIT_BACKEND=qt", "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8",
                                      "LD_LIBRARY_PATH=" + m_scratch.path()}),
                    m_scratch.path());
  }
  TempFolder m_scratch;
};

TEST_F(PluginLookup, AMissingPluginIsSaidAndTheConsoleTakesOver) {
  const ChildOutcome outcome = RunProbe();
  EXPECT_EQ(outcome.out, "console\nlocale C\nuikit " + m_scratch.File("libuikit.so.2") + "\nplugin -\n");
  const std::string folder = std::filesystem::path(m_scratch.File("x")).parent_path().string();
  EXPECT_EQ(outcome.err, "uikit: no real windows (no libuikit-qt.so in " + folder + " nor in " + folder +
                             "/tablelib); " + "dialogs and message boxes go to the console\n");
}

// The installed layout: the plugin in lib/tablelib/, out of the loader's folder.
TEST_F(PluginLookup, FindsThePluginInItsSubfolder) {
  if (!QT_BACKEND_BUILT) GTEST_SKIP() << "libuikit-qt.so is not built";
  std::filesystem::create_directory(m_scratch.File("tablelib"));
  std::filesystem::copy_file(QT_PLUGIN_LIBRARY, m_scratch.File("tablelib/libuikit-qt.so"));
  const ChildOutcome outcome = RunProbe();
  EXPECT_EQ(outcome.out, "qt\nlocale C\nuikit " + m_scratch.File("libuikit.so.2") + "\nplugin " +
                             m_scratch.File("tablelib/libuikit-qt.so") + "\n");
  EXPECT_EQ(outcome.err, "");
}

}  // namespace
