#pragma once
// How the grid draws one cell: its text on one line, in the view's font,
// aligned as the model says and cut at the cell's edges, inside the style's
// item margin, with the selection and focus marks of the style. Qt's general
// delegate lays each text out twice (once to size it) and costs several
// times more per cell, which a grid repaints by the hundred; here each text
// is laid out once and kept.
#include <QStyledItemDelegate>

namespace uikit::qt {

class GridCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace uikit::qt
