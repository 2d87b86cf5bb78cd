#pragma once
// Which Qt platform plugin can start here. Qt ends the process when no
// platform it tries can start, so the plugin asks first: the platforms Qt
// would try (QT_QPA_PLATFORM, else what the session suggests), each only
// when its plugin is installed and, for a display server, the server answers.
#include <string>

namespace uikit::qt {

// The first platform that can start (as QApplication's -platform takes it),
// or false with the reason.
bool ChooseQtPlatform(std::string* platform, std::string* why);

}  // namespace uikit::qt
