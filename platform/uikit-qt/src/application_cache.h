#pragma once
// A cache (one of each type) that lives as long as the application: fonts
// and laid-out texts are Qt's, freed with the QApplication, so what holds
// them goes with it, and a later application starts a new one.
#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace uikit::qt {

template <typename Cache>
Cache& ApplicationCache() {
  struct Holder final : QObject {
    Cache cache;
  };
  static QPointer<Holder> holder;
  if (!holder) {
    holder = new Holder;
    holder->setParent(QCoreApplication::instance());
  }
  return holder->cache;
}

}  // namespace uikit::qt
