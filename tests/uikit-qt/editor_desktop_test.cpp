// Every library's editor in a real window, driven through Qt events as a
// person drives a desktop table tool: Enter in the grid moves down a row and
// never saves; the row changed through the entry dialog is the one active
// and highlighted afterwards, also when the change re-sorts the table; the
// context menu opens over the empty grid and from the keyboard.
#include <dlfcn.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qt_ui.h"
#include "temp_folder.h"

namespace {

struct LibraryFile {
  const char* name;
  const char* path;
};
constexpr LibraryFile kLibraries[] = {
#include "layout_libraries.inc"
};

// One editor and the change a person makes in it: the entry of grid row
// `row` gets `typed` in the entry dialog's field `field`; afterwards it is
// the row whose column `column` shows `shown`.
struct EditorCase {
  const char* library;
  int grid;
  int changeButton;
  int entryDialog;
  int field;
  long row;
  const char* typed;
  int column;
  const char* shown;
  unsigned addCommand;  // the context menu's add; 0: the editor adds nothing
};
constexpr EditorCase kEditors[] = {
    // B 100 -> 40: 100×100 sorts before 100×50.
    {"hbeamtab", 5010, 5014, 5018, 5041, 2, "40", 3, "40", 32771},
    // D 318.5 -> 999.9: the first entry moves far down.
    {"pipetab", 1002, 1007, 1002, 1012, 1, "999.9", 1, "999.9", 32771},
    // d 9.53 -> 30.5: D10 moves among the thick bars.
    {"rebartab", 9000, 9011, 9002, 9002, 2, "30.5", 2, "30.5", 32771},
    {"strandtab", 6607, 6611, 6600, 6614, 2, "77.7", 2, "77.7", 33000},
    {"multistrandtab", 6607, 6611, 6600, 6614, 2, "77.7", 2, "77.7", 33000},
    {"pcbartab", 6607, 6611, 6600, 6614, 2, "77.7", 2, "77.7", 33000},
    // The allowable stresses keep their fixed rows.
    {"concallowtab", 5010, 13000, 5018, 5042, 5, "9.5", 1, "9.5", 0},
    {"steelallowtab", 5010, 13000, 5018, 14000, 3, "177", 1, "177", 0},
};

const char* PathOf(const char* library) {
  for (const LibraryFile& file : kLibraries)
    if (std::string(file.name) == library) return file.path;
  return nullptr;
}

// Every file of a folder: its bytes and modification time.
std::map<std::string, std::pair<std::string, long long>> Snapshot(const TempFolder& folder,
                                                                   const std::vector<std::string>& names) {
  std::map<std::string, std::pair<std::string, long long>> files;
  for (const std::string& name : names) {
    struct stat info {};
    const long long mtime = stat(folder.File(name).c_str(), &info) == 0
                                ? (long long)(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec
                                : -1;
    files[name] = {folder.Read(name), mtime};
  }
  return files;
}

std::vector<std::string> FilesIn(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.push_back(entry.path().filename());
  return names;
}

// The row (0-based) whose cell in column (1-based) shows text, blanks aside; -1 when none does.
int RowShowing(const QTableView& table, int column, const QString& text) {
  const QAbstractItemModel& model = *table.model();
  for (int row = 0; row < model.rowCount(); ++row)
    if (model.index(row, column - 1).data().toString().trimmed() == text) return row;
  return -1;
}

QPushButton* ButtonNamed(QWidget* parent, const QString& text) {
  for (QPushButton* button : parent->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// Double-clicks a row's first cell, as a person opens an entry.
void DoubleClickRow(QTableView* table, int row) {
  DoubleClick(table->viewport(), table->visualRect(table->model()->index(row, 0)).center());
}

class EditorDesktopTest : public QtUiTest {
 protected:
  // Opens the case's editor over a copy of the sample folder with `steps`
  // running inside it; returns what EditorDisp returned.
  int RunEditor(const EditorCase& c, int pattern, const std::function<void(QWidget* editor, QTableView* grid)>& steps) {
    const char* path = PathOf(c.library);
    if (!path) {
      ADD_FAILURE() << c.library << " is not built";
      return -1;
    }
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      ADD_FAILURE() << dlerror();
      return -1;
    }
    auto set_path = reinterpret_cast<int (*)(const char*)>(dlsym(handle, "SetPath"));
    auto set_patan = reinterpret_cast<void (*)(int)>(dlsym(handle, "SetPatan"));
    auto editor = reinterpret_cast<int (*)()>(dlsym(handle, "EditorDisp"));
    EXPECT_TRUE(set_path && set_patan && editor);
    if (!set_path || !set_patan || !editor) return -1;
    EXPECT_TRUE(set_path(m_tables.path().c_str()));
    set_patan(pattern);
    WhenRunning([&] {
      QWidget* dialog = ActiveModal();
      ASSERT_NE(dialog, nullptr);
      auto* grid = Control<QTableView>(dialog, c.grid);
      ASSERT_NE(grid, nullptr);
      steps(dialog, grid);
      // Whatever the steps left: the editor closed without a save.
      if (ActiveModal() == dialog) {
        // The save question, when a change was made: No.
        QTimer::singleShot(1, [] {
          if (auto* box = qobject_cast<QMessageBox*>(ActiveModal()))
            QTest::mouseClick(ButtonNamed(box, Shown("いいえ(&N)")), Qt::LeftButton);
        });
        QTest::keyClick(dialog, Qt::Key_Escape);
      }
    });
    const int result = editor();
    dlclose(handle);
    return result;
  }

  // The entry of the case's row changed through the entry dialog: a double
  // click on the row, the value typed over the field, Enter in the field.
  void ChangeEntry(const EditorCase& c, QTableView* grid, QString* typed_back = nullptr) {
    WhenRunning([&] {
      QWidget* entry = ActiveModal();
      ASSERT_NE(entry, nullptr);
      ASSERT_EQ(entry->objectName(), QString::number(c.entryDialog));
      auto* field = Control<QLineEdit>(entry, c.field);
      ASSERT_NE(field, nullptr);
      QTest::mouseClick(field, Qt::LeftButton);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_Delete);
      TypeKeys(field, c.typed);
      if (typed_back) *typed_back = field->text();
      QTest::keyClick(field, Qt::Key_Return);  // Enter in an entry dialog's field is its OK
    });
    DoubleClickRow(grid, int(c.row - 1));
    EXPECT_GE(RowShowing(*grid, c.column, c.typed), 0) << "Enter in the entry dialog's field changed the entry";
  }

  TempFolder m_tables;
};

TEST_F(EditorDesktopTest, EnterInTheGridMovesDownARowAndNeverSaves) {
  m_tables.CopySamples();
  const std::vector<std::string> names = FilesIn(m_tables);
  ASSERT_FALSE(names.empty());
  for (const EditorCase& c : kEditors) {
    SCOPED_TRACE(c.library);
    const auto before = Snapshot(m_tables, names);
    int active_before = -1, active_after = -1;
    bool open_after_enter = false;
    const int result = RunEditor(c, 0, [&](QWidget* editor, QTableView* grid) {
      ChangeEntry(c, grid);
      const QModelIndex cell = grid->model()->index(1, 1);
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
      active_before = grid->currentIndex().row();
      QTest::keyClick(grid, Qt::Key_Return);
      open_after_enter = ActiveModal() == editor;
      active_after = grid->currentIndex().row();
    });
    EXPECT_EQ(result, 0) << "nothing was saved";
    EXPECT_TRUE(open_after_enter) << "Enter in the grid left the editor open";
    EXPECT_EQ(active_before, 1);
    EXPECT_EQ(active_after, 2) << "one row down";
    EXPECT_TRUE(Snapshot(m_tables, names) == before) << "no file was written";
  }
}

TEST_F(EditorDesktopTest, TheChangedEntryIsTheActiveRowWhereverItNowStands) {
  m_tables.CopySamples();
  for (const EditorCase& c : kEditors) {
    SCOPED_TRACE(c.library);
    int stands = -2, current = -1;
    bool highlighted = false, in_sight = false;
    QString opened;
    RunEditor(c, 0, [&](QWidget* editor, QTableView* grid) {
      ChangeEntry(c, grid);
      stands = RowShowing(*grid, c.column, c.typed);
      current = grid->currentIndex().row();
      highlighted = grid->selectionModel()->isSelected(grid->currentIndex());
      in_sight = grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()).center());
      // "変更" opens that same entry.
      WhenRunning([&] {
        QWidget* entry = ActiveModal();
        ASSERT_NE(entry, nullptr);
        opened = Control<QLineEdit>(entry, c.field)->text().trimmed();
        QTest::keyClick(entry, Qt::Key_Escape);
      });
      QTest::mouseClick(Control<QPushButton>(editor, c.changeButton), Qt::LeftButton);
    });
    ASSERT_GE(stands, 0) << "the changed entry is in the grid";
    EXPECT_EQ(current, stands) << "the active row is the changed entry";
    EXPECT_TRUE(highlighted);
    EXPECT_TRUE(in_sight);
    EXPECT_EQ(opened.toDouble(), QString(c.typed).toDouble()) << "変更 opened the changed entry";
  }
}

// The command of a menu with that id (null when none).
QAction* MenuAction(QMenu* menu, unsigned command) {
  if (!menu) return nullptr;
  for (QAction* action : menu->actions())
    if (action->data().toUInt() == command) return action;
  return nullptr;
}

// Runs action once the dialog of that template is the modal window in
// front (after a menu has closed, it opens some events later).
void WhenDialogRuns(const QString& name, std::function<void(QWidget*)> action, int tries = 200) {
  QTimer::singleShot(10, [name, action = std::move(action), tries]() mutable {
    QWidget* front = ActiveModal();
    if (front && front->objectName() == name && front->isActiveWindow()) return action(front);
    if (tries > 0) return WhenDialogRuns(name, std::move(action), tries - 1);
    ADD_FAILURE() << "dialog " << name.toStdString() << " did not open";
  });
}

// Runs action on the popup menu once it is open (a menu is no modal window).
void WhenMenuOpen(std::function<void(QMenu*)> action) {
  QTimer::singleShot(1, [action = std::move(action)] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no menu opened";
    action(menu);
  });
}

TEST_F(EditorDesktopTest, TheMenuOpensOverTheEmptyGridAndFromTheKeyboard) {
  m_tables.CopySamples();
  for (const EditorCase& c : kEditors) {
    if (c.addCommand == 0) continue;
    SCOPED_TRACE(c.library);
    QString entry_opened;
    RunEditor(c, 9, [&](QWidget*, QTableView* grid) {  // pattern 9 has no file: an empty grid
      ASSERT_EQ(grid->model()->rowCount(), 0);
      WhenMenuOpen([&](QMenu* menu) {
        QAction* add = MenuAction(menu, c.addCommand);
        ASSERT_NE(add, nullptr) << "the menu with its add command";
        WhenDialogRuns(QString::number(c.entryDialog), [&](QWidget* entry) {
          entry_opened = entry->objectName();
          QTest::keyClick(entry, Qt::Key_Escape);
        });
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(add).center());
      });
      const QPoint empty = grid->viewport()->rect().center();
      QContextMenuEvent click(QContextMenuEvent::Mouse, empty, grid->viewport()->mapToGlobal(empty));
      QApplication::sendEvent(grid->viewport(), &click);
    });
    EXPECT_EQ(entry_opened, QString::number(c.entryDialog)) << "追加 of the menu opened the entry dialog";

    // Over the sample: Shift+F10 with the grid focused opens at the active cell.
    QPoint menu_at, cell_at;
    bool menu_shown = false;
    RunEditor(c, 0, [&](QWidget*, QTableView* grid) {
      const QModelIndex cell = grid->model()->index(2, 0);
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
      cell_at = grid->viewport()->mapToGlobal(grid->visualRect(cell).center());
      WhenMenuOpen([&](QMenu* menu) {
        menu_shown = MenuAction(menu, c.addCommand) != nullptr;
        if (!menu) return;
        menu_at = menu->pos();
        menu->close();
      });
      QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
    });
    EXPECT_TRUE(menu_shown);
    EXPECT_LE((menu_at - cell_at).manhattanLength(), 4) << "the menu opens at the active cell";
  }
}

}  // namespace
