#pragma once
// The grid control as a QTableView over GridAdapter, a table model that
// reads uikit's GridModel in place: no widget or item per cell, the model's
// begin/end notifications passed on as Qt's (one reset for a fill with
// painting off, ranged changes otherwise), hidden rows as the view's hidden
// rows. The view's settings are what keep 10000 rows fast: fixed row heights,
// column widths from the template, no sizing to contents.
#include <QAbstractTableModel>
#include <functional>
#include <memory>

#include "uikit/grid_model.h"

class QTableView;

namespace uikit {
class Window;
}

namespace uikit::qt {

class ControlView;
class DialogWidget;

class GridAdapter final : public QAbstractTableModel, public GridObserver {
 public:
  explicit GridAdapter(GridModel& model);
  ~GridAdapter() override;
  // The table view whose hidden rows follow the model's.
  void SetView(QTableView* view) { m_view = view; }
  // Told around each change of the model that may move the view's current
  // cell (a fill, rows added or removed): ending true once it is over.
  void SetChangeHook(std::function<void(bool ended)> hook) { m_hook = std::move(hook); }
  // The model is going away: nothing is read from it any more.
  void Detach();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void BeginChange(const GridChange& change) override;
  void EndChange(const GridChange& change) override;

  // The view's hidden rows made the model's, for rows first..last (1-based).
  void SyncHiddenRows(long first, long last);

 private:
  GridModel* m_model;
  QTableView* m_view = nullptr;
  std::function<void(bool)> m_hook;
};

std::unique_ptr<ControlView> MakeGridView(Window& control, DialogWidget& dialog);

}  // namespace uikit::qt
