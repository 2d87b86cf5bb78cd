#pragma once
// The editor-opening benchmarks' baseline: one opening under the scripted
// backend, timed from the call that opens the editor until the dialog is
// shown and filled (the script's first step runs); Esc then closes it
// (nothing changed: no question), outside the timing.
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "uikit/backend.h"
#include "uikit/scripted_backend.h"

namespace bench {

// Milliseconds to the shown dialog, or nothing (the failure said after `tool`).
inline std::optional<double> OpenScripted(const char* tool, const std::function<void()>& open_editor) {
  using Clock = std::chrono::steady_clock;
  uikit::ScriptedBackend scripted;
  std::string failure;
  scripted.SetFailureHandler([&](const std::string& what) { failure = what; });
  std::optional<Clock::time_point> shown;
  scripted.Queue({uikit::script::Inspect([&](CDialog&) { shown = Clock::now(); }), uikit::script::Escape()});
  uikit::Backend* previous = uikit::InstallBackend(&scripted);
  const Clock::time_point start = Clock::now();
  open_editor();
  uikit::InstallBackend(previous);
  if (!shown || !failure.empty()) {
    if (!failure.empty()) std::fprintf(stderr, "%s: %s\n", tool, failure.c_str());
    return std::nullopt;
  }
  return std::chrono::duration<double, std::milli>(*shown - start).count();
}

}  // namespace bench
