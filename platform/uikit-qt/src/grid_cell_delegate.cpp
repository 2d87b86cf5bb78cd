// The grid's cell painting (grid_cell_delegate.h).
#include "grid_cell_delegate.h"

#include <QApplication>
#include <QCache>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QStyleOption>

#include "application_cache.h"

namespace uikit::qt {
namespace {

// A cell text laid out once and kept: laying a text out (shaping it) is most
// of a cell's painting, and the same texts are painted again at every scroll
// and every time an editor opens. The oldest go when the cache is full.
constexpr int kLaidOutTexts = 4096;

struct CellText {
  QFont font;
  QString text;
  bool operator==(const CellText& other) const { return text == other.text && font == other.font; }
};

size_t qHash(const CellText& cell, size_t seed = 0) { return qHashMulti(seed, cell.font, cell.text); }

const QStaticText& LaidOut(const QString& text, const QFont& font) {
  auto& cache = ApplicationCache<QCache<CellText, QStaticText>>();
  cache.setMaxCost(kLaidOutTexts);
  CellText key{font, text};
  if (QStaticText* laid_out = cache.object(key)) return *laid_out;
  auto* laid_out = new QStaticText(text);
  laid_out->setTextFormat(Qt::PlainText);
  laid_out->prepare(QTransform(), font);
  cache.insert(std::move(key), laid_out);
  return *laid_out;
}

// The text on one line in rect, aligned by flags, cut at rect's edges.
void DrawCellText(QPainter* painter, const QRect& rect, int flags, const QString& text) {
  const QStaticText& laid_out = LaidOut(text, painter->font());
  const QSizeF size = laid_out.size();
  qreal x = rect.left(), y = rect.top();
  if (flags & Qt::AlignRight)
    x = rect.left() + rect.width() - size.width();
  else if (flags & Qt::AlignHCenter)
    x = rect.left() + (rect.width() - size.width()) / 2;
  if (flags & Qt::AlignBottom)
    y = rect.top() + rect.height() - size.height();
  else if (flags & Qt::AlignVCenter)
    y = rect.top() + (rect.height() - size.height()) / 2;
  if (size.width() > rect.width() || size.height() > rect.height()) painter->setClipRect(rect, Qt::IntersectClip);
  painter->drawStaticText(QPointF(x, y), laid_out);
}

}  // namespace

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QWidget* widget = option.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const QPalette::ColorGroup group = !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                     : option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                  : QPalette::Inactive;
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.isEmpty()) {
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const int flags = (alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter)) |
                      int(Qt::TextSingleLine);
    // The margin the style gives an item's text (QCommonStyle's rule).
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    DrawCellText(painter, option.rect.adjusted(margin, 0, -margin, 0), flags, text);
    painter->restore();
  }

  if (option.state.testFlag(QStyle::State_HasFocus)) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
}

}  // namespace uikit::qt
