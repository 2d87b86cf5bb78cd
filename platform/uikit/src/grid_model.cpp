// The grid's table of texts: fixed cell records, a shared pool for the long
// texts (compacted when half of it is garbage), and the observers' begin/end
// notifications.
#include "uikit/grid_model.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "uikit/error.h"

namespace uikit {

GridObserver::~GridObserver() = default;

namespace {
// The pool is compacted only once it is this big and half of it is garbage,
// so that rewriting a few long cells never copies the whole pool.
constexpr std::size_t kCompactFloor = 64 * 1024;
// A cell keeps its pool offset in 32 bits, so text beyond this size could not be addressed.
constexpr std::size_t kMaxPool = std::numeric_limits<std::uint32_t>::max();
}  // namespace

// m_rows starts at 0 so that SetRowCount sees a change and allocates the cells.
GridModel::GridModel(long columns, long rows)
    : m_columns(std::max(columns, 0L)), m_rows(0), m_headers(std::size_t(m_columns) + 1) {
  SetRowCount(rows);
}

// Cells lie row after row, each row holding the row header (column 0) and then the columns. With 3
// columns, row 2 column 1 is at 1 * 4 + 1 = 5. Row 0 is not here but in m_headers, so it gives
// null.
GridModel::Cell* GridModel::CellAt(long row, long column) {
  if (row < 1 || row > m_rows || column < 0 || column > m_columns) return nullptr;
  return &m_cells[std::size_t(row - 1) * std::size_t(m_columns + 1) + std::size_t(column)];
}

const GridModel::Cell* GridModel::CellAt(long row, long column) const {
  return const_cast<GridModel*>(this)->CellAt(row, column);
}

// The view points into the cell or the pool, so it is good only until the next change to the
// model.
std::string_view GridModel::TextOf(const Cell& cell) const {
  if (cell.size <= kInline) return std::string_view(cell.text, cell.size);
  return std::string_view(m_pool.data() + cell.offset, cell.size);
}

std::string_view GridModel::data(long row, long column) const {
  if (row == 0) return column >= 0 && column <= m_columns ? std::string_view(m_headers[std::size_t(column)]) : std::string_view();
  const Cell* cell = CellAt(row, column);
  return cell ? TextOf(*cell) : std::string_view();
}

bool GridModel::isRowHidden(long row) const { return row >= 1 && row <= m_rows && m_hidden[std::size_t(row - 1)] != 0; }

// The bytes of a long text stay in the pool and are only counted as garbage until a compaction
// drops them.
void GridModel::Release(Cell& cell) {
  if (cell.size > kInline) m_garbage += cell.size;
  cell.size = 0;
}

void GridModel::Store(Cell& cell, std::string_view text) {
  if (text.size() <= kInline) {
    Release(cell);
    std::memcpy(cell.text, text.data(), text.size());
    cell.size = std::uint32_t(text.size());
    return;
  }
  // Text is longer than kInline here, so the cell has a pool slot too. Going from 100 to 60 bytes
  // keeps the offset and adds 40 to the garbage.
  if (cell.size >= text.size()) {  // a long text that gets no longer is rewritten in place
    m_garbage += cell.size - text.size();
    std::memcpy(&m_pool[cell.offset], text.data(), text.size());
    cell.size = std::uint32_t(text.size());
    return;
  }
  // Released first, so that a compaction skips the old text, and the cell is left empty if the new
  // text does not fit.
  Release(cell);
  if (m_pool.size() + text.size() > kMaxPool) CompactPool();
  if (m_pool.size() + text.size() > kMaxPool) {
    ReportError("grid: the cell texts exceed 4 GB; the cell stays empty");
    return;
  }
  cell.offset = std::uint32_t(m_pool.size());
  m_pool.append(text.data(), text.size());
  // The size must be set before the compaction below: a cell still at size 0 would be passed over
  // and its new text lost.
  cell.size = std::uint32_t(text.size());
  if (m_pool.size() >= kCompactFloor && m_garbage * 2 > m_pool.size()) CompactPool();
}

// The pool holds exactly the live long texts plus m_garbage bytes, which is why the difference is
// the right size to reserve. Each release or shrink of a long text must therefore be counted.
void GridModel::CompactPool() {
  std::string pool;
  pool.reserve(m_pool.size() - m_garbage);
  for (Cell& cell : m_cells) {
    if (cell.size <= kInline) continue;
    const std::size_t offset = pool.size();
    pool.append(m_pool, cell.offset, cell.size);
    cell.offset = std::uint32_t(offset);
  }
  m_pool.swap(pool);
  m_garbage = 0;
}

// Positions outside the table are ignored without a report or a notification.
void GridModel::SetText(long row, long column, std::string_view text) {
  if (row == 0) {
    if (column < 0 || column > m_columns) return;
    GridChange change{GridChange::Cells, 0, 0, column, column};
    Notify(true, change);
    m_headers[std::size_t(column)].assign(text.data(), text.size());
    Notify(false, change);
    return;
  }
  Cell* cell = CellAt(row, column);
  if (!cell) return;
  if (!m_redraw || m_observers.empty()) {  // the fill loop: no notification to build
    Store(*cell, text);
    return;
  }
  GridChange change{GridChange::Cells, row, row, column, column};
  Notify(true, change);
  Store(*cell, text);
  Notify(false, change);
}

// Observers get BeginChange with the old table still in place and EndChange with the new one.
// Going from 3 to 5 rows reports rows 4 to 5 as inserted; going back reports the same range as
// removed.
void GridModel::SetRowCount(long rows) {
  rows = std::max(rows, 0L);
  if (rows == m_rows) return;
  const std::size_t width = std::size_t(m_columns) + 1;
  GridChange change = rows > m_rows ? GridChange{GridChange::InsertRows, m_rows + 1, rows, 0, m_columns}
                                    : GridChange{GridChange::RemoveRows, rows + 1, m_rows, 0, m_columns};
  Notify(true, change);
  if (rows < m_rows && rows > 0 && !m_pool.empty()) {  // with no rows left the whole pool goes below
    // Done before the resize discards the records, since their sizes are needed to count the
    // garbage.
    for (std::size_t i = std::size_t(rows) * width; i < m_cells.size(); ++i) Release(m_cells[i]);
  }
  Cell empty{};
  m_cells.resize(std::size_t(rows) * width, empty);
  m_hidden.resize(std::size_t(rows), 0);
  m_rows = rows;
  if (m_rows == 0) {
    m_pool.clear();
    m_garbage = 0;
  } else if (m_pool.size() >= kCompactFloor && m_garbage * 2 > m_pool.size()) {
    CompactPool();
  }
  Notify(false, change);
}

// The row count stays the same: of 4 rows, deleting row 2 moves 3 and 4 up and leaves row 4 empty
// and visible. Row headers and hidden marks move with their rows.
void GridModel::DeleteRowMovingUp(long row) {
  if (row < 1 || row > m_rows) return;
  const std::size_t width = std::size_t(m_columns) + 1;
  GridChange change{GridChange::MoveRowsUp, row, m_rows, 0, m_columns};
  Notify(true, change);
  auto first = m_cells.begin() + std::ptrdiff_t(std::size_t(row - 1) * width);
  for (auto it = first; it != first + std::ptrdiff_t(width); ++it) Release(*it);
  m_cells.erase(first, first + std::ptrdiff_t(width));
  Cell empty{};
  m_cells.insert(m_cells.end(), width, empty);
  m_hidden.erase(m_hidden.begin() + (row - 1));
  m_hidden.push_back(0);
  Notify(false, change);
}

void GridModel::SetRowHidden(long row, bool hidden) {
  if (row < 1 || row > m_rows) return;
  char& mark = m_hidden[std::size_t(row - 1)];
  if ((mark != 0) == hidden) return;
  GridChange change{GridChange::RowHidden, row, row, 0, m_columns};
  Notify(true, change);
  mark = hidden ? 1 : 0;
  Notify(false, change);
}

void GridModel::SetRedraw(bool on) {
  if (on == m_redraw) return;
  GridChange reset{GridChange::Reset, 1, m_rows, 0, m_columns};
  if (!on) {
    // Sent before the flag is cleared, because Notify is silent once it is; for the same reason
    // the flag is set again before the closing call. Calls do not nest: one on ends any number of
    // offs.
    Notify(true, reset);  // the views stop reading now
    m_redraw = false;
  } else {
    m_redraw = true;
    Notify(false, reset);  // and read everything again
  }
}

void GridModel::Notify(bool begin, const GridChange& change) {
  // While painting is off the views are inside one Reset: nothing to tell.
  if (!m_redraw) return;
  // The list is walked directly, so an observer must not add or remove observers from inside its
  // callbacks.
  for (GridObserver* observer : m_observers) {
    if (begin)
      observer->BeginChange(change);
    else
      observer->EndChange(change);
  }
}

// Null and repeated observers are ignored, so each is told once per change. Only the pointer is
// kept: an observer must be removed before it is destroyed.
void GridModel::AddObserver(GridObserver* observer) {
  if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
    m_observers.push_back(observer);
}

void GridModel::RemoveObserver(GridObserver* observer) {
  m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

}  // namespace uikit
