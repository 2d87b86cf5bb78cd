// Saves killed at random moments: the file is always the old one or the new
// one, whole, and the next save leaves no temporary file of a killed writer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "uikit/file_store.h"

namespace {

// Large enough that a kill often lands inside the write or the sync.
constexpr std::size_t kSize = 256 * 1024;
constexpr int kKills = 40;

std::string Contents(char fill) { return std::string(kSize, fill); }

TEST(FileStoreKillTest, AKilledSaveLeavesTheOldOrTheNewFileAndNothingAfterTheNextSave) {
  TempFolder folder;
  const std::string path = folder.File("Hkou0.ktb");
  const std::string a = Contents('a'), b = Contents('b');
  ASSERT_TRUE(uikit::ReplaceFileContents(path.c_str(), a.data(), a.size()));
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delay_us(0, 20000);
  int left_behind = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the two contents in turn until killed; nothing of the test's
      // own state is touched here.
      for (int i = 0;; ++i) {
        const std::string& next = (i % 2 == 0) ? b : a;
        uikit::ReplaceFileContents(path.c_str(), next.data(), next.size());
      }
    }
    const struct timespec pause = {0, delay_us(random) * 1000};
    ::nanosleep(&pause, nullptr);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string now = ReadFileBytes(path);
    EXPECT_TRUE(now == a || now == b) << "the file holds " << now.size() << " bytes of neither save";
    left_behind += int(TemporaryFilesIn(folder.path()).size());
  }
  // The next save takes away whatever the killed ones left.
  ASSERT_TRUE(uikit::ReplaceFileContents(path.c_str(), a.data(), a.size()));
  EXPECT_EQ(TemporaryFilesIn(folder.path()), std::vector<std::string>{});
  EXPECT_TRUE(ReadFileBytes(path) == a);
  // The loop only proves something when some kills did land mid-save.
  RecordProperty("kills_that_left_a_temporary_file", left_behind);
  std::printf("%d of %d kills left a temporary file, removed by the next save\n", left_behind, kKills);
}

}  // namespace
