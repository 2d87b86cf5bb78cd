// Qt's translations and default locale for the Japanese dialogs.
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace uikit::qt {

void UseJapanese() {
  static bool done = false;
  if (done) return;
  done = true;
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  // A host that set a locale (LANG and the like, or Qt's default) keeps it.
  const bool host_chose = QLocale::system().language() != QLocale::C || QLocale() != QLocale::system();
  if (!host_chose) QLocale::setDefault(japanese);
  // Debian's qt6-translations-l10n; without it Qt speaks English.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace uikit::qt
