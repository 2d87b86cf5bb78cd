#pragma once
// Running a check as a user without privileges, so that what access()
// refuses can be tested by a suite that runs as root.
#include <functional>

namespace unprivileged {

// The result of a check whose user could not give up root.
constexpr int kCannotDrop = 77;

// Runs check as nobody: in a child that gives up root for nobody's ids
// (what the check does to memory stays in the child; its result is its exit
// status, 0 to 255), or right here when the process is not root. Returns the
// check's result, kCannotDrop when root could not be given up, -1 when the
// child did not end normally.
int Run(const std::function<int()>& check);

}  // namespace unprivileged
