// The system's font names and their stand-ins, the installed family that
// fontconfig chooses among them, and the dialog base units of a font.
#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontMetrics>
#include <map>
#include <string>
#include <utility>

#include "text.h"

namespace uikit::qt {
namespace {

// The fonts of Japanese dialogs and their stand-ins, in order of
// preference: what an alias with <prefer> tells fontconfig, handed to it
// with each request (a family missing from the machine is passed over).
struct StandIn {
  const char* face;         // UTF-8
  const char* families[3];  // null-terminated when shorter
};
constexpr StandIn kStandIns[] = {
    {u8"ＭＳ Ｐゴシック", {"IPAPGothic", "IPAGothic", nullptr}},
    {u8"MS PGothic", {"IPAPGothic", "IPAGothic", nullptr}},
    {u8"ＭＳ ＵＩ Gothic", {"IPAPGothic", "IPAGothic", nullptr}},
    {u8"MS UI Gothic", {"IPAPGothic", "IPAGothic", nullptr}},
    // VL Gothic first for the fixed face: at the grids' 12 pixels IPAGothic's
    // point reads as a comma ("11,85"), VL Gothic's as a point.
    {u8"ＭＳ ゴシック", {"VL Gothic", "IPAGothic", "IPAPGothic"}},
    {u8"MS Gothic", {"VL Gothic", "IPAGothic", "IPAPGothic"}},
    {u8"ＭＳ Ｐ明朝", {"IPAPMincho", "IPAMincho", "IPAPGothic"}},
    {u8"MS PMincho", {"IPAPMincho", "IPAMincho", "IPAPGothic"}},
    {u8"ＭＳ 明朝", {"IPAMincho", "IPAPMincho", "IPAGothic"}},
    {u8"MS Mincho", {"IPAMincho", "IPAPMincho", "IPAGothic"}},
};

// The proportional faces and their fixed-pitch partners (UTF-8).
constexpr std::pair<const char*, const char*> kFixedPartners[] = {
    {u8"ＭＳ Ｐゴシック", u8"ＭＳ ゴシック"},  {u8"MS PGothic", u8"MS Gothic"},
    {u8"ＭＳ ＵＩ Gothic", u8"ＭＳ ゴシック"}, {u8"MS UI Gothic", u8"MS Gothic"},
    {u8"ＭＳ Ｐ明朝", u8"ＭＳ 明朝"},          {u8"MS PMincho", u8"MS Mincho"},
};

void AddFamily(FcPattern* pattern, const QString& family) {
  const QByteArray utf8 = family.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
}

// The family fontconfig picks for a UTF-8 name: its stand-ins first, then
// the name itself, Japanese text preferred.
QString MatchFamily(const QString& name) {
  FcPattern* pattern = FcPatternCreate();
  for (const StandIn& stand_in : kStandIns)
    if (name == Own(stand_in.face))
      for (const char* family : stand_in.families)
        if (family) AddFamily(pattern, QString::fromLatin1(family));
  AddFamily(pattern, name);
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  QString family = name;
  FcChar8* found = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch && found)
    family = QString::fromUtf8(reinterpret_cast<const char*>(found));
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return family;
}

int MulDiv(long value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  // Rounded half away from zero, as the platform's MulDiv rounds.
  const long long half = denominator / 2;
  return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

QString MapFontFamily(std::string_view face) {
  static std::map<std::string, QString> cache;
  const std::string key(face);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  return cache[key] = MatchFamily(FromCp932(face));
}

QString MapFixedFontFamily(std::string_view face) {
  const QString name = FromCp932(face);
  for (const auto& [proportional, fixed] : kFixedPartners)
    if (name == Own(proportional)) return MapFontFamily(ToCp932(Own(fixed)));
  return MapFontFamily(face);
}

int DialogMetrics::X(long du) const { return MulDiv(du, baseX, 4); }
int DialogMetrics::Y(long du) const { return MulDiv(du, baseY, 8); }

QRect DialogMetrics::Rect(const CRect& du) const {
  const int left = X(du.left), top = Y(du.top);
  return QRect(left, top, X(du.right) - left, Y(du.bottom) - top);
}

QSize DialogMetrics::Size(long cx, long cy) const { return QSize(X(cx), Y(cy)); }

const DialogMetrics& MetricsFor(const DialogFont& font) {
  static std::map<std::pair<std::string, int>, DialogMetrics> cache;
  const std::string face = font.face ? font.face : "";
  const int points = font.pointSize > 0 ? font.pointSize : 9;
  auto key = std::make_pair(face, points);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;

  DialogMetrics m;
  m.font = QFont(MapFontFamily(face), points);
  m.gridFont = QFont(MapFixedFontFamily(face), points);
  m.gridFont.setStyleHint(QFont::TypeWriter);
  const QFontMetrics metrics(m.font);
  // The average width of the 52 Latin letters, rounded, and the full height.
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  m.baseX = (letters / 26 + 1) / 2;
  m.baseY = metrics.height();
  if (m.baseX < 1) m.baseX = 1;
  if (m.baseY < 1) m.baseY = 1;
  return cache[key] = m;
}

}  // namespace uikit::qt
