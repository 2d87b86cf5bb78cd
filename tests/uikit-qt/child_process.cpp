// Child processes for the tests of the backend choice and of tablehost.
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <iterator>

// Runs a program to its end and returns its exit status with what it wrote. The child gets exactly
// the environment passed in, which CleanEnvironment can build, and writes straight into two files
// that are read back after it has ended. No pipe is involved, so a long output cannot fill one and
// block the child.
extern char** environ;

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Chooses(const std::string& entry) {
  // The '=' is part of each prefix, so DISPLAY=:0 matches but DISPLAY_NAME=x does not.
  for (const char* name :
       {"DISPLAY=", "WAYLAND_DISPLAY=", "UIKIT_BACKEND=", "QT_QPA_PLATFORM=", "XDG_SESSION_TYPE=", "LD_LIBRARY_PATH="})
    if (entry.compare(0, std::strlen(name), name) == 0) return true;
  return false;
}

}  // namespace

std::vector<std::string> CleanEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry)
    if (!Chooses(*entry)) environment.push_back(*entry);
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment, const std::string& folder) {
  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers refer into argv_text, which must not grow or go away before the spawn.
  for (std::string& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text(environment);
  std::vector<char*> envp;
  for (std::string& entry : env_text) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const std::string out = folder + "/child-stdout", err = folder + "/child-stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // O_TRUNC keeps the output of an earlier run in the same folder from showing through.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn does not search PATH, and it returns the error number itself instead of setting
  // errno.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ChildOutcome outcome;
  if (spawned != 0) {
    outcome.err = std::string("cannot run ") + program + ": " + std::strerror(spawned);
    return outcome;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  outcome.out = ReadWhole(out);
  outcome.err = ReadWhole(err);
  return outcome;
}
