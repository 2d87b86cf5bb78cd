#pragma once
// A program run as a child process with an environment of its own, its exit
// status and both outputs captured.
#include <string>
#include <vector>

struct ChildOutcome {
  int status = -1;  // exit status; -1 when it did not exit by itself
  std::string out, err;
};

// The parent's environment without the variables that choose a display or a
// backend (DISPLAY, WAYLAND_DISPLAY, UIKIT_BACKEND, QT_QPA_PLATFORM,
// XDG_SESSION_TYPE, LD_LIBRARY_PATH), plus `extra` ("NAME=value").
std::vector<std::string> CleanEnvironment(const std::vector<std::string>& extra);

// Runs program with args; the outputs go through files in folder.
ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment, const std::string& folder);
