#pragma once
// GridModel: the table of texts behind the grid control. Data rows and
// columns count from 1; row 0 holds the column headers and column 0 the row
// headers. Cells are small fixed records in one array (texts of up to 12
// bytes inside the record, longer ones in one shared text pool), so 10000 rows
// of 10 columns cost one allocation, not one object per cell. A view reads
// rowCount(), columnCount(), data(row, col) and isRowHidden(row) without
// copying anything, and follows changes through the begin/end notifications
// of a GridObserver. Requests outside the table answer an empty text and
// change nothing; nothing here throws but std::bad_alloc.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/api.h"

namespace uikit {

// One change of the model, told to observers before (Begin) and after (End).
struct GridChange {
  enum Kind {
    Reset,       // anything may change; the view reads nothing until End
    InsertRows,  // rows first..last are new (at the end)
    RemoveRows,  // rows first..last go (from the end)
    Cells,       // texts of rows first..last, columns firstColumn..lastColumn
    RowHidden,   // the hidden mark of rows first..last
    MoveRowsUp,  // row `first` was deleted, the rows below moved up one, the last row is empty
  };
  Kind kind = Reset;
  long first = 0;
  long last = 0;
  long firstColumn = 0;
  long lastColumn = 0;
};

class UIKIT_API GridObserver {
 public:
  virtual ~GridObserver();
  virtual void BeginChange(const GridChange& change) = 0;
  virtual void EndChange(const GridChange& change) = 0;
};

class UIKIT_API GridModel {
 public:
  explicit GridModel(long columns = 0, long rows = 0);
  GridModel(const GridModel&) = delete;
  GridModel& operator=(const GridModel&) = delete;

  // What a view reads. The text stays valid until the next change.
  long rowCount() const { return m_rows; }
  long columnCount() const { return m_columns; }
  std::string_view data(long row, long column) const;
  bool isRowHidden(long row) const;

  // Changes.
  void SetText(long row, long column, std::string_view text);
  void SetRowCount(long rows);       // new rows are empty and shown
  void DeleteRowMovingUp(long row);  // the row count stays; the last row becomes empty
  void SetRowHidden(long row, bool hidden);
  // Painting off: changes are collected silently and told as one Reset when
  // painting comes back on.
  void SetRedraw(bool on);
  bool redraw() const { return m_redraw; }

  void AddObserver(GridObserver* observer);
  void RemoveObserver(GridObserver* observer);

  // Bytes held by the text pool, for the tests of its compaction.
  std::size_t PoolBytes() const { return m_pool.size(); }

 private:
  static constexpr std::size_t kInline = 12;
  struct Cell {
    std::uint32_t size;
    union {
      char text[kInline];    // size <= kInline
      std::uint32_t offset;  // size > kInline: in m_pool
    };
  };
  static_assert(sizeof(Cell) == 16, "a cell is one small record");

  Cell* CellAt(long row, long column);
  const Cell* CellAt(long row, long column) const;
  std::string_view TextOf(const Cell& cell) const;
  void Store(Cell& cell, std::string_view text);
  void Release(Cell& cell);
  void CompactPool();
  void Notify(bool begin, const GridChange& change);

  long m_columns;
  long m_rows;
  std::vector<Cell> m_cells;           // m_rows x (m_columns + 1): column 0 is the row header
  std::vector<std::string> m_headers;  // row 0: m_columns + 1 texts (0 = the corner)
  std::vector<char> m_hidden;          // per data row, index row - 1
  std::string m_pool;                  // texts of the long cells
  std::size_t m_garbage = 0;           // bytes of m_pool no cell uses
  bool m_redraw = true;
  std::vector<GridObserver*> m_observers;
};

}  // namespace uikit
