// Every library's editor in a real window, driven through Qt events as a
// person drives a desktop table tool: Enter in the grid moves down a row and
// never saves; Enter on a focused ｷｬﾝｾﾙ is Cancel, in the editor and in its
// entry dialog; Tab leaves the grid; the row changed through the entry
// dialog is the one active and highlighted afterwards, also when the change
// re-sorts the table; the context menu opens over the empty grid and from
// the keyboard; row headings act on their row; Delete and Ctrl+C in the
// grid; the display-selection list found by typing.
#include <dlfcn.h>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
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
#include <memory>
#include <string>
#include <vector>

#include "qt_ui.h"
#include "temp_folder.h"
#include "uikit/wnd.h"
#include "uikit/styles.h"
#include "uikit/window.h"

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
  int addButton;        // "追加(&I)..."; 0: none
};
constexpr EditorCase kEditors[] = {
    // B 100 -> 40: 100×100 sorts before 100×50.
    {"hbeamtab", 5010, 5014, 5018, 5041, 2, "40", 3, "40", 32771, 5013},
    // D 318.5 -> 999.9: the first entry moves far down.
    {"pipetab", 1002, 1007, 1002, 1012, 1, "999.9", 1, "999.9", 32771, 1006},
    // d 9.53 -> 30.5: D10 moves among the thick bars.
    {"rebartab", 9000, 9011, 9002, 9002, 2, "30.5", 2, "30.5", 32771, 9010},
    {"strandtab", 6607, 6611, 6600, 6614, 2, "77.7", 2, "77.7", 33000, 6610},
    {"multistrandtab", 6607, 6611, 6600, 6614, 2, "77.7", 2, "77.7", 33000, 6610},
    {"pcbartab", 6607, 6611, 6600, 6614, 2, "77.7", 2, "77.7", 33000, 6610},
    // The allowable stresses keep their fixed rows.
    {"concallowtab", 5010, 13000, 5018, 5042, 5, "9.5", 1, "9.5", 0, 0},
    {"steelallowtab", 5010, 13000, 5018, 14000, 3, "177", 1, "177", 0, 0},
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

// ---------------------------------------------------------------- Enter, Tab, headings, keys

// A message box that the steps expect, or that must not come: answered with
// the button of that caption once it is in front, its text kept. The
// answerer stops once `stop` is set (after the step that might ask).
struct BoxAnswer {
  bool seen = false;
  QString text;
  bool stop = false;
};

void PollForBox(const std::shared_ptr<BoxAnswer>& answer, const QString& button, int tries) {
  QTimer::singleShot(5, [answer, button, tries] {
    if (answer->stop) return;
    if (auto* box = qobject_cast<QMessageBox*>(ActiveModal())) {
      answer->seen = true;
      answer->text = box->text();
      QTest::mouseClick(ButtonNamed(box, button), Qt::LeftButton);
      return;
    }
    if (tries > 0) PollForBox(answer, button, tries - 1);
  });
}

std::shared_ptr<BoxAnswer> AnswerNextBox(const char* button) {
  auto answer = std::make_shared<BoxAnswer>();
  PollForBox(answer, Shown(button), 400);
  return answer;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// The dialog in front has ended its run (its window goes when the run returns).
bool TopDialogEnded() {
  const std::vector<CDialog*> dialogs = uikit::ModalDialogs();
  return dialogs.empty() || dialogs.back()->HasEnded();
}

void ClickCell(QTableView* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, column)).center());
}

TEST_F(EditorDesktopTest, EnterOnAFocusedCancelAsksTheSaveQuestionAndWritesNothing) {
  m_tables.CopySamples();
  const std::vector<std::string> names = FilesIn(m_tables);
  for (const EditorCase& c : kEditors) {
    SCOPED_TRACE(c.library);
    const auto before = Snapshot(m_tables, names);
    int rows_before = -1, rows_after = -1;
    bool ok_default_from_grid = false, cancel_default = false, ok_default = true, open_after = true;
    std::shared_ptr<BoxAnswer> deleting, question;
    const int result = RunEditor(c, 0, [&](QWidget* editor, QTableView* grid) {
      rows_before = grid->model()->rowCount();
      ClickCell(grid, 1, 0);
      ok_default_from_grid = Control<QPushButton>(editor, IDOK)->isDefault();
      if (c.addCommand != 0) {
        deleting = AnswerNextBox("はい(&Y)");
        QTest::keyClick(grid, Qt::Key_Delete);  // the delete command, with its question
        deleting->stop = true;
      } else {
        auto refused = AnswerNextBox("はい(&Y)");
        QTest::keyClick(grid, Qt::Key_Delete);  // no delete command: nothing
        refused->stop = true;
        EXPECT_FALSE(refused->seen) << "Delete asked in an editor that deletes nothing";
        EXPECT_EQ(grid->model()->rowCount(), rows_before);
        ChangeEntry(c, grid);
      }
      rows_after = grid->model()->rowCount();
      auto* cancel = Control<QPushButton>(editor, IDCANCEL);
      EXPECT_TRUE(QTest::qWaitForWindowActive(editor));  // back in front after the question
      cancel->setFocus(Qt::TabFocusReason);
      cancel_default = cancel->isDefault();
      ok_default = Control<QPushButton>(editor, IDOK)->isDefault();
      question = AnswerNextBox("いいえ(&N)");
      QTest::keyClick(cancel, Qt::Key_Return);
      question->stop = true;
      open_after = !TopDialogEnded();
    });
    if (c.addCommand != 0) {
      ASSERT_TRUE(deleting);
      EXPECT_TRUE(deleting->seen);
      EXPECT_EQ(deleting->text, Shown("選択行を削除します。よろしいですか？"));
      EXPECT_EQ(rows_after, rows_before - 1) << "Delete deleted the active row";
    }
    EXPECT_TRUE(ok_default_from_grid) << "保存終了 looks default while the grid has the focus";
    EXPECT_TRUE(cancel_default) << "the focused ｷｬﾝｾﾙ looks default";
    EXPECT_FALSE(ok_default);
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->seen) << "Enter on ｷｬﾝｾﾙ asked the save question";
    EXPECT_TRUE(question->text.endsWith(Shown("のファイルが変更されています。保存しますか？"))) << Utf8(question->text);
    EXPECT_FALSE(open_after) << "Cancel closed the editor";
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Snapshot(m_tables, names) == before) << "no file was written";
  }
}

TEST_F(EditorDesktopTest, EnterOnAFocusedCancelInAnEntryDialogAddsAndChangesNothing) {
  m_tables.CopySamples();
  for (const EditorCase& c : kEditors) {
    SCOPED_TRACE(c.library);
    int rows_before = -1, rows_after = -1, changed_row = -2, dialogs_seen = 0;
    QString focused_at_open, selected_at_open;
    std::shared_ptr<BoxAnswer> asked;
    // The fields filled in, ｷｬﾝｾﾙ focused, Enter.
    auto fill_and_cancel = [&](bool first) {
      WhenRunning([&, first] {
        QWidget* entry = ActiveModal();
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->objectName(), QString::number(c.entryDialog));
        ++dialogs_seen;
        EXPECT_TRUE(QTest::qWaitFor([entry] { return entry->isActiveWindow(); }));
        if (first)
          if (auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            focused_at_open = focused->text();
            selected_at_open = focused->selectedText();
          }
        for (QLineEdit* field : entry->findChildren<QLineEdit*>()) {
          if (!field->isEnabled() || field->isReadOnly()) continue;
          QTest::mouseClick(field, Qt::LeftButton);
          QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
          TypeKeys(field, field->objectName() == QString::number(c.field) ? QString(c.typed) : QString("7"));
        }
        auto* cancel = Control<QPushButton>(entry, IDCANCEL);
        ASSERT_NE(cancel, nullptr);
        cancel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cancel, Qt::Key_Return);
        EXPECT_TRUE(TopDialogEnded()) << "Enter on ｷｬﾝｾﾙ closed the entry dialog";
      });
    };
    const int result = RunEditor(c, 0, [&](QWidget* editor, QTableView* grid) {
      rows_before = grid->model()->rowCount();
      fill_and_cancel(true);
      DoubleClickRow(grid, int(c.row - 1));
      if (c.addButton) {
        fill_and_cancel(false);
        QTest::mouseClick(Control<QPushButton>(editor, c.addButton), Qt::LeftButton);
      }
      rows_after = grid->model()->rowCount();
      changed_row = RowShowing(*grid, c.column, c.typed);
      asked = AnswerNextBox("いいえ(&N)");
      QTest::keyClick(grid, Qt::Key_Escape);
      asked->stop = true;
    });
    EXPECT_EQ(dialogs_seen, c.addButton ? 2 : 1);
    EXPECT_FALSE(focused_at_open.isEmpty()) << "the change dialog opens with a filled field focused";
    EXPECT_EQ(selected_at_open, focused_at_open) << "and its text selected";
    EXPECT_EQ(rows_after, rows_before) << "nothing added";
    EXPECT_EQ(changed_row, -1) << "nothing changed";
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->seen) << "the editor holds no change to save";
    EXPECT_EQ(result, 0);
  }
}

// The control after (or before) the grid in the template's order that a
// person can reach with Tab: a shown, enabled tab stop.
int TabStopBeside(const uikit::Window& dialog, int grid_id, int step) {
  const auto& children = dialog.children();
  int at = -1;
  for (int i = 0; i < int(children.size()); ++i)
    if (children[std::size_t(i)]->id() == grid_id) at = i;
  const int count = int(children.size());
  for (int k = 1; k < count; ++k) {
    const uikit::Window& control = *children[std::size_t(((at + step * k) % count + count) % count)];
    if ((control.style() & WS_TABSTOP) && control.visible() && control.enabled()) return control.id();
  }
  return 0;
}

TEST_F(EditorDesktopTest, TabAndShiftTabLeaveTheGridForTheNextAndPreviousControls) {
  m_tables.CopySamples();
  for (const EditorCase& c : kEditors) {
    SCOPED_TRACE(c.library);
    int next = 0, previous = 0;
    QString after_tab, after_backtab;
    bool cell_kept = false;
    RunEditor(c, 0, [&](QWidget*, QTableView* grid) {
      ASSERT_FALSE(uikit::ModalDialogs().empty());
      const uikit::Window& model = *uikit::ModalDialogs().back()->m_hWnd;
      next = TabStopBeside(model, c.grid, 1);
      previous = TabStopBeside(model, c.grid, -1);
      ClickCell(grid, 1, 0);
      const QModelIndex active = grid->currentIndex();
      QTest::keyClick(grid, Qt::Key_Tab);
      after_tab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
      cell_kept = grid->currentIndex() == active;
      ClickCell(grid, 1, 0);
      QTest::keyClick(grid, Qt::Key_Tab, Qt::ShiftModifier);
      after_backtab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    });
    ASSERT_NE(next, 0);
    EXPECT_EQ(after_tab, QString::number(next)) << "Tab reached the next control";
    EXPECT_EQ(after_backtab, QString::number(previous)) << "Shift+Tab reached the previous control";
    EXPECT_TRUE(cell_kept) << "Tab moved no cell";
  }
}

TEST_F(EditorDesktopTest, RowHeadingsActOnTheRowPointedAt) {
  m_tables.CopySamples();
  for (const EditorCase& c : kEditors) {
    if (c.addCommand != 0) continue;  // the allowable-stress editors: rows with headings
    SCOPED_TRACE(c.library);
    int clicked = -1;
    QString shown_3, shown_1, opened_by_double_click, opened_by_menu;
    RunEditor(c, 0, [&](QWidget*, QTableView* grid) {
      QHeaderView* headings = grid->verticalHeader();
      ASSERT_TRUE(headings->isVisible());
      auto at = [&](int row) {
        return QPoint(headings->width() / 2, headings->sectionViewportPosition(row) + headings->sectionSize(row) / 2);
      };
      auto shown = [&](int row) { return grid->model()->index(row, c.column - 1).data().toString().trimmed(); };
      shown_3 = shown(3);
      shown_1 = shown(1);
      ClickCell(grid, 0, 0);
      QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, at(2));
      clicked = grid->currentIndex().row();

      ClickCell(grid, 0, 0);
      WhenRunning([&] {
        QWidget* entry = ActiveModal();
        ASSERT_NE(entry, nullptr);
        opened_by_double_click = Control<QLineEdit>(entry, c.field)->text().trimmed();
        QTest::keyClick(entry, Qt::Key_Escape);
      });
      DoubleClick(headings->viewport(), at(3));

      ClickCell(grid, 0, 0);
      WhenMenuOpen([&](QMenu* menu) {
        QAction* edit = MenuAction(menu, 32772);  // "編集(&E)"
        ASSERT_NE(edit, nullptr);
        WhenDialogRuns(QString::number(c.entryDialog), [&](QWidget* entry) {
          opened_by_menu = Control<QLineEdit>(entry, c.field)->text().trimmed();
          QTest::keyClick(entry, Qt::Key_Escape);
        });
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(edit).center());
      });
      QContextMenuEvent right(QContextMenuEvent::Mouse, at(1), headings->viewport()->mapToGlobal(at(1)));
      QApplication::sendEvent(headings->viewport(), &right);
    });
    EXPECT_EQ(clicked, 2) << "a click on a heading makes its row active";
    ASSERT_FALSE(shown_3.isEmpty());
    EXPECT_EQ(opened_by_double_click.toDouble(), shown_3.toDouble()) << "a double click on a heading opens its row";
    EXPECT_EQ(opened_by_menu.toDouble(), shown_1.toDouble()) << "編集 after a right click on a heading edits its row";
  }
}

TEST_F(EditorDesktopTest, CtrlCCopiesTheActiveRowAsTabSeparatedValues) {
  m_tables.CopySamples();
  for (const EditorCase& c : kEditors) {
    SCOPED_TRACE(c.library);
    QString copied, expected;
    RunEditor(c, 0, [&](QWidget*, QTableView* grid) {
      ClickCell(grid, 2, 1);
      QGuiApplication::clipboard()->clear();
      QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
      copied = QGuiApplication::clipboard()->text();
      QStringList cells;
      if (c.addCommand == 0) cells << grid->model()->headerData(2, Qt::Vertical).toString();  // the row's heading
      for (int col = 0; col < grid->model()->columnCount(); ++col)
        cells << grid->model()->index(2, col).data().toString().trimmed();
      expected = cells.join('\t');
    });
    EXPECT_EQ(Utf8(copied), Utf8(expected));
    EXPECT_FALSE(copied.startsWith(' ')) << "no padding";
  }
}

TEST_F(EditorDesktopTest, EnterOnAHeaderButtonOpensItsListWhichFindsWhatIsTyped) {
  m_tables.CopySamples();
  const EditorCase& hbeam = kEditors[0];
  constexpr int kHeightHeader = 5025;  // the H column's header button
  QString found_ascii, found_wide;
  bool header_default = false;
  RunEditor(hbeam, 0, [&](QWidget* editor, QTableView*) {
    WhenDialogRuns(QString::number(6503), [&](QWidget* selection) {
      auto* list = Control<QListWidget>(selection, 6014);
      ASSERT_NE(list, nullptr);
      list->setFocus(Qt::TabFocusReason);
      TypeKeys(list, "350");
      found_ascii = list->currentItem() ? list->currentItem()->text() : QString();
      QTest::qWait(QApplication::keyboardInputInterval() + 100);  // a new search
      list->setCurrentRow(0);
      TypeKeys(list, Shown("３５０"));
      found_wide = list->currentItem() ? list->currentItem()->text() : QString();
      QTest::keyClick(selection, Qt::Key_Escape);
    });
    // Enter on the focused header button opens its list (it never saves).
    auto* header = Control<QPushButton>(editor, kHeightHeader);
    header->setFocus(Qt::TabFocusReason);
    header_default = header->isDefault();
    QTest::keyClick(header, Qt::Key_Return);
  });
  EXPECT_TRUE(header_default) << "the focused header button looks default";
  EXPECT_TRUE(found_ascii.trimmed().startsWith("350")) << Utf8(found_ascii);
  EXPECT_EQ(found_wide, found_ascii);
}

}  // namespace
