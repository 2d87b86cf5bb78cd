#pragma once
// Fonts and dialog units. A template names the system's Japanese font ("ＭＳ
// Ｐゴシック" 9 pt); fontconfig, asked for its stand-ins first (as an alias
// would prefer them), picks the installed font that draws it (IPA P Gothic,
// from fonts-ipafont-gothic). Dialog units are
// measured from that font as dialogs have always been: a quarter of its
// average character width across, an eighth of its height down.
#include <QFont>
#include <QRect>
#include <QSize>
#include <string_view>

#include "uikit/geometry.h"
#include "uikit/resources.h"

namespace uikit::qt {

// The installed family that fontconfig chooses for a template's face
// (code page 932); cached.
QString MapFontFamily(std::string_view face);
// The fixed-pitch counterpart of a face ("ＭＳ Ｐゴシック" -> "ＭＳ ゴシック"),
// in which the grids show their column-aligned number texts.
QString MapFixedFontFamily(std::string_view face);

struct DialogMetrics {
  QFont font;      // the template's
  QFont gridFont;  // fixed pitch, same size
  int baseX = 1;   // average character width, pixels
  int baseY = 1;   // character height, pixels

  int X(long du) const;  // dialog units to pixels, rounded as MulDiv rounds
  int Y(long du) const;
  QRect Rect(const CRect& du) const;  // each edge converted, as MapDialogRect does
  QSize Size(long cx, long cy) const;
};

// The metrics of a template's font (cached per face and size).
const DialogMetrics& MetricsFor(const DialogFont& font);

}  // namespace uikit::qt
