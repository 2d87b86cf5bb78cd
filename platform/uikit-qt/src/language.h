#pragma once
// Qt's own texts (the file dialogs' labels, the standard buttons, the edit
// menus) in Japanese, as the dialogs around them are.

namespace uikit::qt {

// Once, when the backend starts: Qt's Japanese translations installed, and
// Japanese made Qt's default locale when the host chose none of its own
// (neither its environment nor QLocale::setDefault names one). The C
// library's locale is not touched.
void UseJapanese();

}  // namespace uikit::qt
