// tablehost run as a person runs it: the built program as a child process on
// a small table folder, its exit status, standard output and standard error.
#include <gtest/gtest.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hbeamtab.h"
#include "temp_folder.h"

// Runs the built command-line host as a child process and checks its exit status and both output
// streams. The fixture writes a small table folder with two known sections, so that expected
// output can be spelled out in full. RunHost starts the program, waits for it and reads back the
// captured streams. The cases tell three results apart: 2 for a mistake on the command line, 1
// when the library or its table cannot serve, and 0 when the command was carried out, even if the
// library answered with a code.
extern char** environ;

namespace {

// Falls back to the current directory when the variable is unset, as LoadedLibrary does.
std::string BuildDir() {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  return build ? build : ".";
}

struct Outcome {
  int status = -1;  // exit status; -1 when the program did not exit by itself
  std::string out, err;
};

// Runs tablehost with args, its output captured in files of scratch.
Outcome RunHost(const std::vector<std::string>& args, const TempFolder& scratch) {
  std::string program = BuildDir() + "/bin/tablehost";
  std::vector<char*> argv{program.data()};
  // The argument array needs writable char pointers and args is const, so the strings are copied;
  // the copies must live until the spawn call has returned.
  std::vector<std::string> copies(args);
  // Looping by reference matters: a copy made for each pass would die at its end and leave a
  // dangling pointer in argv.
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // Files take any amount of output, so the child cannot block on a full pipe while this process
  // is still waiting for it.
  std::string out = scratch.File("stdout"), err = scratch.File("stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // O_TRUNC is needed because a test may run the host many times on one scratch folder, and a
  // shorter output would otherwise keep the tail of the previous one.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // The path contains a slash and is used as it is, with no search of PATH. The child inherits
  // this process's environment.
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Outcome outcome;
  if (spawned != 0) {
    // posix_spawn returns the error number itself and does not report through errno, so that value
    // goes to strerror.
    ADD_FAILURE() << "cannot run " << program << ": " << std::strerror(spawned);
    return outcome;
  }
  int wait_status = 0;
  // The output files are read only after the child has ended, when they are complete.
  waitpid(pid, &wait_status, 0);
  // A child killed by a signal has no exit status, so the outcome keeps -1 and fails any
  // comparison with an expected status.
  if (WIFEXITED(wait_status)) outcome.status = WEXITSTATUS(wait_status);
  outcome.out = ReadFileBytes(out);
  outcome.err = ReadFileBytes(err);
  return outcome;
}

// One pattern file entry: the nominal size length-prefixed, as on file.
HBeamRecord FileRecord(const char* nominal, const double (&values)[13]) {
  // Zeroing the record first gives the bytes behind a short nominal size a fixed value.
  HBeamRecord record{};
  std::size_t length = std::strlen(nominal);
  // The prefix counts bytes, not characters: "150×75" has six characters but length 7, since ×
  // takes two bytes. The text and its prefix must fit in yobina.
  record.yobina[0] = char(length);
  std::memcpy(record.yobina + 1, nominal, length);
  // Copies 13 doubles, 104 bytes, in one go from H onwards, so callers must list the values in the
  // record's order, from H to Zy.
  std::memcpy(reinterpret_cast<char*>(&record) + offsetof(HBeamRecord, H), values, sizeof values);
  return record;
}

class TablehostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pattern 0 is named in code page 932 ("標準" = 95 57 8F 80), pattern 1 in
    // ASCII; the rest keep the library's default names.
    tables.Write("HName.ktb", "\x95\x57\x8F\x80\r\nnarrow\r\n");
    // "200×100" and "150×75" with × as code page 932 writes it.
    HBeamRecord records[] = {
        FileRecord("150\x81\x7E" "75", {150, 75, 5, 7, 8, 17.85, 14, 666, 49.5, 6.11, 1.66, 88.8, 13.2}),
        FileRecord("200\x81\x7E" "100", {200, 100, 5.5, 8, 8, 26.67, 20.9, 1810, 134, 8.23, 2.24, 181, 26.7}),
    };
    // The size is passed explicitly because the records contain zero bytes, at which a plain C
    // string would end. The smaller section comes first, which makes 200×100 entry 2.
    tables.Write("Hkou0.ktb", std::string(reinterpret_cast<const char*>(records), sizeof records));
  }

  Outcome Run(const std::vector<std::string>& args) { return RunHost(args, scratch); }
  // The table folder as a person types it, without the trailing '/'.
  std::string Folder() const { return tables.path().substr(0, tables.path().size() - 1); }

  TempFolder tables, scratch;
};

TEST_F(TablehostTest, CommandLineMistakesAreUsageErrorsBeforeTheLibraryIsTouched) {
  // The folder does not exist: had the host called SetPath, the library's
  // message would come before the host's.
  const std::string nowhere = "/nonexistent-tablehost-folder";
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{}, "no arguments"},
      {{"hbeamtab", nowhere}, "COMMAND"},
      {{"hbeamtab", "", "count"}, "FOLDER is empty"},
      {{"hbeamtab", nowhere, "frobnicate"}, "unknown command frobnicate"},
      {{"hbeamtab", nowhere, "--pattern"}, "--pattern needs a number"},
      {{"hbeamtab", nowhere, "--pattern", "1.5", "count"}, "not '1.5'"},
      {{"hbeamtab", nowhere, "--pattern", "99999999999", "count"}, "not '99999999999'"},
      {{"hbeamtab", nowhere, "--verbose", "count"}, "unknown option --verbose"},
      {{"hbeamtab", nowhere, "--pattern", "1"}, "no COMMAND"},
      {{"hbeamtab", nowhere, "list", "1"}, "list takes no arguments"},
      {{"hbeamtab", nowhere, "call"}, "call needs an EXPORT"},
      {{"hbeamtab", nowhere, "call", "GetFoo"}, "hbeamtab has no export GetFoo"},
      {{"hbeamtab", nowhere, "call", "GetA", "200", "100", "5.5", "8", "8"}, "GetA takes 6 arguments (H B t1 t2 r x), not 5"},
      {{"hbeamtab", nowhere, "call", "GetKikakuSu", "1"}, "GetKikakuSu takes 0 arguments, not 1"},
      {{"hbeamtab", nowhere, "call", "GetA", "200", "100", "5.5", "8", "8", "1x"}, "x must be a number, not '1x'"},
      {{"hbeamtab", nowhere, "call", "GetA", "200", " 100", "5.5", "8", "8", "0"}, "B must be a number, not ' 100'"},
      {{"hbeamtab", nowhere, "call", "GetA", "", "100", "5.5", "8", "8", "0"}, "H must be a number, not ''"},
      {{"hbeamtab", nowhere, "call", "GetA", "1e999", "100", "5.5", "8", "8", "0"}, "not '1e999'"},
      {{"hbeamtab", nowhere, "call", "GetKikakuData", "1.0"}, "NO must be an integer, not '1.0'"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Quotes make empty arguments and leading spaces visible in a failure message.
    for (const std::string& arg : c.args) shown += " '" + arg + "'";
    SCOPED_TRACE("tablehost" + shown);
    Outcome result = Run(c.args);
    EXPECT_EQ(result.status, 2);
    // Searching backwards from position 0 can match only at the very start, so the host's own
    // message must come first, before anything from the library.
    EXPECT_EQ(result.err.rfind("tablehost: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("usage: tablehost LIBRARY FOLDER"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(TablehostTest, LibrariesThatCannotServeFailWithStatus1) {
  struct Case {
    std::string library;
    std::string says;
  } cases[] = {
      {"nosuchtab", "tablehost: cannot load nosuchtab: "},
      {"/nonexistent/libhbeamtab.so", "tablehost: cannot load /nonexistent/libhbeamtab.so: "},
      // Loads, but is no table library.
      {BuildDir() + "/lib/libuikit.so", "is none of the libraries tablehost knows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.library);
    // The folder is a good one, so the failure can only come from the library argument.
    Outcome result = Run({c.library, Folder(), "count"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(TablehostTest, AFolderTheLibraryRefusesStopsEveryCommandButCallSetPath) {
  TempFolder empty;  // exists, but holds no HName.ktb
  Outcome refused = Run({"hbeamtab", empty.path(), "list"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("HName.ktb"), std::string::npos) << refused.err;  // the library's own message
  EXPECT_EQ(refused.out, "");

  // The folder argument is the refused one again, but this command still runs; its own SetPath
  // call gets the good folder, and the library's answer 1 is printed.
  Outcome answered = Run({"hbeamtab", empty.path(), "call", "SetPath", tables.path()});
  EXPECT_EQ(answered.status, 0) << answered.err;
  EXPECT_EQ(answered.out, "1\n");
}

TEST_F(TablehostTest, ListsNamesCountAndEntriesInUtf8) {
  Outcome names = Run({"hbeamtab", Folder(), "names"});
  EXPECT_EQ(names.status, 0) << names.err;
  // "標準" in UTF-8, the ASCII name, then the library's own names up to 9.
  EXPECT_EQ(names.out.rfind("0\t\xE6\xA8\x99\xE6\xBA\x96\n1\tnarrow\n2\t", 0), 0u) << names.out;
  // One line for each of the patterns 0 to 9, although the name file holds only two names.
  EXPECT_EQ(std::count(names.out.begin(), names.out.end(), '\n'), 10);
  EXPECT_NE(names.out.find("\n9\t"), std::string::npos) << names.out;

  Outcome count = Run({"hbeamtab", Folder(), "count"});
  EXPECT_EQ(count.status, 0) << count.err;
  EXPECT_EQ(count.out, "2\n");

  Outcome list = Run({"hbeamtab", Folder(), "list"});
  EXPECT_EQ(list.status, 0) << list.err;
  // The nominal sizes are stored with × as 81 7E and must come out as its UTF-8 form C3 97.
  EXPECT_EQ(list.out,
            "nominal\tH\tB\tt1\tt2\tr\tA\tW\tIx\tIy\tix\tiy\tZx\tZy\n"
            "150\xC3\x97" "75\t150\t75\t5\t7\t8\t17.85\t14\t666\t49.5\t6.11\t1.66\t88.8\t13.2\n"
            "200\xC3\x97" "100\t200\t100\t5.5\t8\t8\t26.67\t20.9\t1810\t134\t8.23\t2.24\t181\t26.7\n");
  EXPECT_EQ(list.err, "");
}

TEST_F(TablehostTest, APatternWithoutItsFileIsAnEmptyTable) {
  Outcome count = Run({"hbeamtab", Folder(), "--pattern", "1", "count"});
  // Pattern 1 has a name but no data file. count prints the library's -1 as it stands, while list
  // below prints just the header and succeeds.
  EXPECT_EQ(count.out, "-1\n");
  Outcome list = Run({"hbeamtab", Folder(), "--pattern", "1", "list"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out, "nominal\tH\tB\tt1\tt2\tr\tA\tW\tIx\tIy\tix\tiy\tZx\tZy\n");
}

TEST_F(TablehostTest, ABadPatternLeavesNoTableToList) {
  // Patterns run from 0 to 9, so 10 is refused and no pattern is set; that is the -4 in the
  // message, unlike the empty but valid pattern 1 above.
  Outcome list = Run({"hbeamtab", Folder(), "--pattern", "10", "list"});
  EXPECT_EQ(list.status, 1);
  EXPECT_NE(list.err.find("tablehost: no table to list (GetKikakuSu -4)"), std::string::npos) << list.err;
  EXPECT_EQ(list.out, "");
}

// The cases cover a measured value, an entry number, a count, text converted to UTF-8, a call
// without a result, which prints nothing, and a record printed as one name and value per line.
TEST_F(TablehostTest, CallPrintsEachKindOfResult) {
  struct Case {
    std::vector<std::string> call;
    std::string out;
  } cases[] = {
      {{"GetA", "200", "100", "5.5", "8", "8", "0"}, "2667\n"},
      {{"GetExist", "200", "100", "5.5", "8", "8"}, "2\n"},
      {{"GetW", "150", "75", "5", "7", "8"}, "14\n"},
      {{"GetKikakuSu"}, "2\n"},
      {{"GetPatanName", "0"}, "\xE6\xA8\x99\xE6\xBA\x96\n"},
      {{"SetPatan", "0"}, ""},
      {{"GetKikakuData", "2"},
       "yobinaH\t200\nyobinaB\t100\nH\t200\nB\t100\nt1\t5.5\nt2\t8\nr\t8\nA\t26.67\nW\t20.9\n"
       "Ix\t1810\nIy\t134\nix\t8.23\niy\t2.24\nZx\t181\nZy\t26.7\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call[0]);
    std::vector<std::string> args{"hbeamtab", Folder(), "call"};
    args.insert(args.end(), c.call.begin(), c.call.end());
    Outcome result = Run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
}

TEST_F(TablehostTest, CallShowsTheLibrarysCodesAsItAnswers) {
  // A record number past the table: the library's message, and -5 in every field.
  Outcome result = Run({"hbeamtab", Folder(), "call", "GetKikakuData", "3"});
  // The status stays 0 because the host made the call as asked; the error code is part of the
  // answer.
  EXPECT_EQ(result.status, 0);
  // The first and the last field stand for the whole record.
  EXPECT_NE(result.out.find("yobinaH\t-5\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Zy\t-5\n"), std::string::npos) << result.out;
  EXPECT_NE(result.err, "");  // the library's message box
}

}  // namespace
