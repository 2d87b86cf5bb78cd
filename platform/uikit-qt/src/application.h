#pragma once
// The QApplication the widgets need: the host's own when it has one, else
// one made here on a platform that can start, kept for the process's life.
#include <string>

namespace uikit::qt {

// False, with the reason, when widgets cannot run in this process.
bool EnsureApplication(std::string* why);
// Whether this plugin made the QApplication (else the host did).
bool OwnsApplication();

}  // namespace uikit::qt
