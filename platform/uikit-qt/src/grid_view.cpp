// The grid's Qt side: the adapter over the grid model, and the table view
// with the settings that keep it linear in the number of rows.
#include "grid_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTableView>
#include <charconv>

#include "control_views.h"
#include "dialog_widget.h"
#include "grid_cell_delegate.h"
#include "qt_backend.h"
#include "text.h"
#include "uikit/grid_control.h"
#include "uikit/input.h"
#include "uikit/messages.h"
#include "uikit/styles.h"
#include "uikit/window.h"

namespace uikit::qt {
namespace {

// A cell text that is a number (blanks around it allowed) lines up on the
// right, like the numbers of a spreadsheet; any other text on the left.
bool IsNumberText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t last = text.find_last_not_of(' ');
  const std::string_view number = text.substr(first, last - first + 1);
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  return ec == std::errc() && end == number.data() + number.size();
}

// A header whose painting is off only notes each row hidden or shown, and
// repaints once when painting comes back, not once per row.
class HeaderPaintingOff {
 public:
  explicit HeaderPaintingOff(QHeaderView* header) : m_header(header), m_was(header->updatesEnabled()) {
    if (m_was) m_header->setUpdatesEnabled(false);
  }
  ~HeaderPaintingOff() {
    if (m_was) m_header->setUpdatesEnabled(true);
  }
  HeaderPaintingOff(const HeaderPaintingOff&) = delete;
  HeaderPaintingOff& operator=(const HeaderPaintingOff&) = delete;

 private:
  QHeaderView* m_header;
  bool m_was;
};

// Cells keep two pixels of room on each side, as the table grids of the
// system's platform do: the style's usual three would cut a 15-byte name
// in a column sized for it.
class CellMarginStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin) return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

// ---------------------------------------------------------------- the adapter

GridAdapter::GridAdapter(GridModel& model) : m_model(&model) { m_model->AddObserver(this); }

GridAdapter::~GridAdapter() { Detach(); }

void GridAdapter::Detach() {
  if (!m_model) return;
  m_model->RemoveObserver(this);
  beginResetModel();
  m_model = nullptr;
  endResetModel();
}

int GridAdapter::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !m_model ? 0 : int(m_model->rowCount());
}

int GridAdapter::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !m_model ? 0 : int(m_model->columnCount());
}

QVariant GridAdapter::data(const QModelIndex& index, int role) const {
  if (!m_model || !index.isValid()) return QVariant();
  const std::string_view text = m_model->data(index.row() + 1, index.column() + 1);
  switch (role) {
    case Qt::DisplayRole: return FromCp932(text);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter | (IsNumberText(text) ? Qt::AlignRight : Qt::AlignLeft));
    default: return QVariant();
  }
}

QVariant GridAdapter::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!m_model || role != Qt::DisplayRole || section < 0) return QVariant();
  if (orientation == Qt::Horizontal) return FromCp932(m_model->data(0, section + 1));
  const std::string_view text = m_model->data(section + 1, 0);
  return text.empty() ? QVariant(QString::number(section + 1)) : QVariant(FromCp932(text));
}

Qt::ItemFlags GridAdapter::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

namespace {

// The changes after which the view's current cell is the model's again.
bool MovesCurrentCell(GridChange::Kind kind) {
  return kind == GridChange::Reset || kind == GridChange::InsertRows || kind == GridChange::RemoveRows ||
         kind == GridChange::MoveRowsUp;
}

}  // namespace

void GridAdapter::BeginChange(const GridChange& change) {
  if (m_hook && MovesCurrentCell(change.kind)) m_hook(false);
  switch (change.kind) {
    case GridChange::Reset: beginResetModel(); break;
    case GridChange::InsertRows: beginInsertRows(QModelIndex(), int(change.first - 1), int(change.last - 1)); break;
    case GridChange::RemoveRows: beginRemoveRows(QModelIndex(), int(change.first - 1), int(change.last - 1)); break;
    default: break;  // texts and marks change in place
  }
}

void GridAdapter::EndChange(const GridChange& change) {
  if (!m_model) return;
  const int columns = int(m_model->columnCount());
  switch (change.kind) {
    case GridChange::Reset:
      endResetModel();
      SyncHiddenRows(1, m_model->rowCount());
      break;
    case GridChange::InsertRows: endInsertRows(); break;
    case GridChange::RemoveRows: endRemoveRows(); break;
    case GridChange::Cells: {
      if (change.first == 0) {  // the column headers
        emit headerDataChanged(Qt::Horizontal, int(change.firstColumn - 1), int(change.lastColumn - 1));
        break;
      }
      if (change.firstColumn == 0) emit headerDataChanged(Qt::Vertical, int(change.first - 1), int(change.last - 1));
      const long firstColumn = std::max(change.firstColumn, 1L);
      if (firstColumn <= change.lastColumn)
        emit dataChanged(index(int(change.first - 1), int(firstColumn - 1)),
                         index(int(change.last - 1), int(change.lastColumn - 1)), {Qt::DisplayRole});
      break;
    }
    case GridChange::RowHidden: SyncHiddenRows(change.first, change.last); break;
    case GridChange::MoveRowsUp:
      // The row count stays: one ranged change of the rows that moved.
      emit dataChanged(index(int(change.first - 1), 0), index(int(change.last - 1), columns - 1), {Qt::DisplayRole});
      emit headerDataChanged(Qt::Vertical, int(change.first - 1), int(change.last - 1));
      SyncHiddenRows(change.first, change.last);
      break;
  }
  if (m_hook && MovesCurrentCell(change.kind)) m_hook(true);
}

void GridAdapter::SyncHiddenRows(long first, long last) {
  if (!m_view || !m_model) return;
  HeaderPaintingOff painting(m_view->verticalHeader());
  for (long row = std::max(first, 1L); row <= last && row <= m_model->rowCount(); ++row) {
    const bool hidden = m_model->isRowHidden(row);
    if (m_view->isRowHidden(int(row - 1)) != hidden) m_view->setRowHidden(int(row - 1), hidden);
  }
}

// ---------------------------------------------------------------- the view

namespace {

class GridView final : public ControlView {
 public:
  GridView(Window& window, DialogWidget& dialog)
      : ControlView(window, dialog), m_grid(window.grid()), m_view(new QTableView(&dialog)) {
    const DialogMetrics& m = dialog.metrics();
    m_view->setFocusPolicy((window.style() & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    m_view->setFont(m.gridFont);
    auto* cell_style = new CellMarginStyle;
    cell_style->setParent(m_view);
    m_view->setStyle(cell_style);
    m_view->setItemDelegate(new GridCellDelegate(m_view));
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);  // Tab leaves the grid for the dialog's next control
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->setSortingEnabled(false);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Context menus come as events (the filter below), from the mouse anywhere in the grid.
    m_view->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);

    const int row_height = m.Y(GridControl::kRowHeight);
    QHeaderView* rows = m_view->verticalHeader();
    rows->setFont(m.font);
    rows->setSectionResizeMode(QHeaderView::Fixed);  // never sized to contents
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(row_height);
    rows->setSectionsClickable(false);  // a heading's clicks go to the model (below), not to Qt's row selection
    rows->setDefaultAlignment(Qt::AlignCenter);
    m_headings = rows->viewport();
    m_headings->installEventFilter(this);
    QHeaderView* columns = m_view->horizontalHeader();
    columns->setFont(m.font);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setMinimumSectionSize(1);
    columns->setStretchLastSection(false);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setFixedHeight(std::max(row_height, QFontMetrics(m.font).height() + 4));

    if (m_grid) {
      m_adapter = std::make_unique<GridAdapter>(m_grid->model());
      m_adapter->SetView(m_view);
      m_adapter->SetChangeHook([this](bool ended) {
        m_modelChanging += ended ? -1 : 1;
        if (ended && m_modelChanging == 0) ApplyActiveCell();  // Qt cleared or moved its current cell
      });
      rows->setFixedWidth(m.X(m_grid->ColumnWidth(0)));
      rows->setVisible(m_grid->ColumnWidth(0) > 0);  // hidden row headers take no room
      columns->setVisible(m_grid->HeaderHeight() > 0);
      // The model after the headers' visibility: the view sizes the headers
      // it shows from their first and last hundred sections.
      m_view->setModel(m_adapter.get());
      for (long col = 1; col <= m_grid->model().columnCount(); ++col)
        columns->resizeSection(int(col - 1), m.X(m_grid->ColumnWidth(col)));
      m_adapter->SyncHiddenRows(1, m_grid->model().rowCount());
      Connect();
      ApplyActiveCell();  // a grid built after its first fill shows its active cell at once
    }
  }
  ~GridView() override {
    if (m_adapter) m_adapter->Detach();
    delete m_view;
  }
  QWidget* widget() const override { return m_view; }

  QPoint KeyboardMenuPoint() const override {
    const QModelIndex current = m_view->currentIndex();
    const QRect cell = current.isValid() ? m_view->visualRect(current) : QRect();
    const QPoint at = cell.isValid() && m_view->viewport()->rect().intersects(cell) ? cell.center() : QPoint(0, 0);
    return m_view->viewport()->mapToGlobal(at);
  }

 protected:
  // A right click anywhere in the grid (its cells, the room below and
  // beside them, its headers) asks the dialog's context menu at the
  // pointer. A menu asked from the keyboard comes from the key itself
  // (DialogWidget), so the one the window system adds is dropped.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The view may be going (its children's events come meanwhile): it is
    // asked nothing before the event is known to be input.
    if (watched == m_headings) return TakeHeadingInput(event);
    if (watched == m_view && event->type() == QEvent::KeyPress) return TakeKey(static_cast<QKeyEvent*>(event));
    if (event->type() != QEvent::ContextMenu || (watched != m_view && watched != m_view->viewport())) return false;
    auto* menu = static_cast<QContextMenuEvent*>(event);
    menu->accept();
    if (menu->reason() != QContextMenuEvent::Mouse) return true;
    const QPoint at = m_view->viewport()->mapFromGlobal(menu->globalPos());
    const QModelIndex cell = m_view->viewport()->rect().contains(at) ? m_view->indexAt(at) : QModelIndex();
    QtBackend* backend = QtBackend::Instance();
    if (backend) backend->SetPopupPoint(menu->globalPos());
    const long col = cell.column() + 1, row = cell.row() + 1;
    if (cell.isValid())
      dialog().Deliver([this, col, row] { input::RightClickCell(window(), col, row); });
    else
      dialog().Deliver([this] { input::RightClickGridSpace(window()); });
    if (backend) backend->SetPopupPoint(std::nullopt);
    return true;
  }
  void ApplyRedraw() override { m_view->setUpdatesEnabled(window().redraw()); }
  void ApplyInvalidated() override {
    m_view->viewport()->update();
    ApplyActiveCell();
  }

 private:
  // A row's heading: a click makes its row the active one, a double click
  // is a double click on the row, a right click opens the menu on the row.
  bool TakeHeadingInput(QEvent* event) {
    long row = 0;
    QPoint global;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        row = m_view->verticalHeader()->logicalIndexAt(mouse->position().toPoint()) + 1;
        break;
      }
      case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        if (menu->reason() != QContextMenuEvent::Mouse) return false;
        row = m_view->verticalHeader()->logicalIndexAt(menu->pos()) + 1;
        global = menu->globalPos();
        break;
      }
      default: return false;
    }
    event->accept();
    if (row < 1) return true;
    if (event->type() == QEvent::MouseButtonPress) {
      dialog().Deliver([this, row] { input::ClickCell(window(), 0, row); });
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      dialog().Deliver([this, row] { input::DoubleClickCell(window(), 0, row); });
    } else {
      QtBackend* backend = QtBackend::Instance();
      if (backend) backend->SetPopupPoint(global);
      dialog().Deliver([this, row] { input::RightClickCell(window(), 0, row); });
      if (backend) backend->SetPopupPoint(std::nullopt);
    }
    return true;
  }

  // Delete goes to the dialog's key path (the editors' delete command);
  // Ctrl+C copies the active row, not Qt's one cell with its padding.
  bool TakeKey(QKeyEvent* key) {
    if (key->matches(QKeySequence::Copy)) {
      // With no row there is nothing to copy, and the clipboard keeps what it holds.
      const std::string row = input::CopiedRow(window());
      if (!row.empty()) QGuiApplication::clipboard()->setText(FromCp932(row));
      return true;
    }
    if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      dialog().Deliver([this] { input::PressKey(window().topLevel(), VK_DELETE); });
      return true;
    }
    return false;
  }

  void Connect() {
    // Only the user moves the active cell from here: what Qt does to its
    // current cell while the model changes is undone afterwards.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
      if (!current.isValid() || dialog().Applying() || m_modelChanging > 0) return;
      const long col = current.column() + 1, row = current.row() + 1;
      if (col == m_grid->activeColumn && row == m_grid->activeRow) return;
      dialog().Deliver([this, col, row] { input::ClickCell(window(), col, row); });
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& cell) {
      if (!cell.isValid()) return;
      const long col = cell.column() + 1, row = cell.row() + 1;
      dialog().Deliver([this, col, row] { input::DoubleClickCell(window(), col, row); });
    });
    // The first row shown is part of the grid's state.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
      const int top = m_view->rowAt(0);
      if (top >= 0) m_grid->topRow = top + 1;
    });
  }

  // The model's active cell becomes the view's current, highlighted cell,
  // in sight; the view never keeps a current cell of its own (which Qt
  // would otherwise pick, the first one, when the grid gets the focus).
  void ApplyActiveCell() {
    if (!m_adapter) return;
    const QModelIndex cell = m_adapter->index(int(m_grid->activeRow - 1), int(m_grid->activeColumn - 1));
    if (!cell.isValid()) return;
    if (m_view->currentIndex() == cell && m_view->selectionModel()->isSelected(cell)) return;
    DialogWidget::ApplyingScope applying(dialog());
    m_view->setCurrentIndex(cell);
    if (!m_view->isRowHidden(cell.row())) m_view->scrollTo(cell);
  }

  GridControl* m_grid;
  QTableView* m_view;
  QObject* m_headings = nullptr;  // the row headings' area
  std::unique_ptr<GridAdapter> m_adapter;
  int m_modelChanging = 0;  // inside a change of the model that moves Qt's current cell
};

}  // namespace

std::unique_ptr<ControlView> MakeGridView(Window& control, DialogWidget& dialog) {
  return std::make_unique<GridView>(control, dialog);
}

}  // namespace uikit::qt
