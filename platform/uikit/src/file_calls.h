#pragma once
// The file layer's system calls retried after a signal: every call that can
// return EINTR goes through RetryInterrupted, with one bound for all. close
// is never retried: Linux frees the descriptor even when close fails.
#include <cerrno>
#include <type_traits>

namespace uikit {
namespace internal {

// Interruptions of one call before it counts as failed (with EINTR). A real
// signal interrupts a call once; only a fault that keeps returning EINTR
// gets there, and then the call fails instead of spinning.
constexpr int kMaxInterruptions = 100;

// Calls call() until it succeeds, fails otherwise, or has been interrupted
// kMaxInterruptions times. Failure is -1 (or null for a pointer result).
template <class Call>
auto RetryInterrupted(Call call) -> decltype(call()) {
  using Result = decltype(call());
  for (int interruptions = 1;; ++interruptions) {
    const Result result = call();
    bool failed;
    if constexpr (std::is_pointer_v<Result>) {
      failed = result == nullptr;
    } else {
      failed = result == Result(-1);
    }
    if (!failed || errno != EINTR || interruptions >= kMaxInterruptions) return result;
  }
}

}  // namespace internal
}  // namespace uikit
