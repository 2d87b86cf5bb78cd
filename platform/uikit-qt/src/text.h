#pragma once
// The system's texts (code page 932) as Qt's, and back, through uikit's one
// converter; the plugin's own texts are UTF-8 literals (u8"").
#include <QString>
#include <string>
#include <string_view>

#include "uikit/cp932.h"

namespace uikit::qt {

inline QString FromCp932(std::string_view cp932) {
  const std::string utf8 = Cp932ToUtf8(cp932);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline std::string ToCp932(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCp932(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// Whether every character of text has a code page 932 byte sequence (the
// converter writes '?' for one that has none).
inline bool FitsCp932(const QString& text) {
  for (const QChar c : text) {
    if (c == QLatin1Char('?')) continue;
    if (c.isSurrogate() || ToCp932(QString(c)) == "?") return false;
  }
  return true;
}

// A UTF-8 literal of ours.
inline QString Own(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace uikit::qt
