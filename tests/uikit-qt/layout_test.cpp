// Every dialog template of every library, laid out by the Qt backend from
// its dialog units and font: each control inside its dialog, no two controls
// that take the focus on top of each other (combo boxes at their closed
// height; an edge of one dialog unit shared is no overlap), every caption within its control and drawn from the
// Japanese font, not from boxes. Each dialog is also written as a PNG, screenshots/<library>-<template>.png in the
// build folder, to look at; and each library's editor, opened through its EditorDisp over the sample tables, as
// screenshots/<library>-editor.png.
#include <dlfcn.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "qt_ui.h"
#include "temp_folder.h"
#include "uikit-qt/widgets.h"
#include "uikit/controls.h"
#include "uikit/cp932.h"
#include "uikit/label.h"
#include "uikit/module.h"
#include "uikit/resources.h"
#include "uikit/spreadsheet.h"
#include "uikit/wnd.h"

namespace {

struct LibraryFile {
  const char* name;
  const char* path;
};
constexpr LibraryFile kLibraries[] = {
#include "layout_libraries.inc"
};

std::string Utf8(const QString& text) { return text.toStdString(); }

// The lines of a caption as drawn: mnemonic marks gone.
QStringList CaptionLines(QString text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain.split(QLatin1Char('\n'));
}

int WidestLine(const QFontMetrics& metrics, const QStringList& lines) {
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Every character of text is in the font itself (a fallback font would show boxes).
void ExpectGlyphs(const QFont& font, const QString& text, const std::string& where) {
  const QFontMetrics metrics(font);
  for (const uint ucs4 : text.toUcs4()) {
    if (ucs4 < 0x20) continue;
    EXPECT_TRUE(metrics.inFontUcs4(ucs4))
        << where << ": U+" << std::hex << ucs4 << " is not in " << Utf8(font.family());
  }
}

// The caption needs no more room than the control has.
void ExpectCaptionFits(QWidget* widget, const uikit::Window& control, const std::string& where) {
  const QRect room = widget->rect();
  const QFontMetrics metrics(widget->font());
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->textFormat() == Qt::RichText) {
      QTextDocument document;
      document.setDefaultFont(label->font());
      document.setDocumentMargin(0);
      document.setHtml(label->text());
      const QSizeF need = document.size();
      EXPECT_LE(need.width(), room.width())
          << where << ": the label's caption is cut (" << need.width() << " > " << room.width() << " pixels)";
      EXPECT_LE(need.height(), room.height() + 2) << where << ": the label's caption is cut";
    } else {
      // A label with a buddy draws its '&' as the underline of the next character.
      const int mnemonic = label->buddy() ? int(Qt::TextShowMnemonic) : 0;
      const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                              int(label->alignment()) | Qt::TextWordWrap | mnemonic, label->text());
      EXPECT_LE(need.width(), room.width())
          << where << ": the text is wider than its control (" << need.width() << " > " << room.width() << " pixels)";
      EXPECT_LE(need.height(), room.height() + 2) << where << ": the text needs more lines than its control holds";
    }
    return;
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    EXPECT_LE(metrics.horizontalAdvance(CaptionLines(group->title()).join(' ')) + 16, room.width())
        << where << ": the group's title is cut";
    return;
  }
  if (auto* table = qobject_cast<QTableView*>(widget)) {
    // A header row the grid shows: every column's caption within its column.
    QHeaderView* header = table->horizontalHeader();
    if (header->isHidden()) return;
    const QFontMetrics header_metrics(header->font());
    for (int col = 0; col < table->model()->columnCount(); ++col) {
      const QString caption = table->model()->headerData(col, Qt::Horizontal).toString();
      const int need = header_metrics.horizontalAdvance(caption) + 6;
      EXPECT_LE(need, header->sectionSize(col))
          << where << ": the header of column " << col + 1 << " \"" << Utf8(caption) << "\" is cut (" << need << " > "
          << header->sectionSize(col) << " pixels)";
    }
    return;
  }
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (!button) return;
  const QStringList lines = CaptionLines(button->text());
  // A check box or radio button: its box and caption; a push button: its frame and caption.
  const int width = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)
                        ? widget->sizeHint().width()
                        : WidestLine(metrics, lines) + 4;
  EXPECT_LE(width, room.width()) << where << ": the caption is wider than its button (" << width << " > "
                                 << room.width() << " pixels)";
  EXPECT_LE(int(lines.size()) * metrics.height(), room.height()) << where << ": the caption's lines do not fit";
  (void)control;
}

// The dialog as a person sees it: its title above its client area.
void WriteScreenshot(QWidget* dialog, const std::string& file) {
  const QImage client = dialog->grab().toImage();
  const QFontMetrics metrics(dialog->font());
  const int title = metrics.height() + 8;
  QImage shot(client.width(), client.height() + title, QImage::Format_RGB32);
  shot.fill(QColor(0x3a, 0x5f, 0x95));
  QPainter painter(&shot);
  painter.setFont(dialog->font());
  painter.setPen(Qt::white);
  painter.drawText(QRect(6, 0, client.width() - 12, title), Qt::AlignVCenter | Qt::AlignLeft, dialog->windowTitle());
  painter.drawImage(0, title, client);
  painter.end();
  EXPECT_TRUE(shot.save(QString::fromStdString(file), "PNG")) << "cannot write " << file;
}

// Lines, items and rows as the dialogs hold them in use, for the screenshots
// and the fitting of their texts.
void FillWithSamples(uikit::Window& dialog) {
  static const char* const kNames[] = {"ﾊﾟﾀｰﾝA", "ﾊﾟﾀｰﾝB", "標準", "細幅 H形鋼", "ﾊﾟﾀｰﾝE"};
  static constexpr char kNominal[] =
      "H-200"
      "\x81\x7E"
      "100";  // "H-200×100", × as code page 932 writes it
  for (const auto& child : dialog.children()) {
    if (child->kind() == uikit::ControlKind::ListBox) {
      CListBox list;
      list.Attach(child.get());
      for (const char* name : kNames) list.AddString(name);
      list.SetCurSel(0);
      list.Detach();
    } else if (child->kind() == uikit::ControlKind::ComboBox) {
      CComboBox combo;
      combo.Attach(child.get());
      for (const char* name : kNames) combo.AddString(name);
      combo.SetCurSel(0);
      combo.Detach();
    } else if (child->kind() == uikit::ControlKind::Grid) {
      CSpreadSheet grid;
      grid.Attach(child.get());
      grid.SetMaxRows(3);
      for (long row = 1; row <= 3; ++row) {
        grid.SetText(1, row, row == 1 ? kNominal : "12.5");
        for (long col = 2; col <= grid.GetMaxCols(); ++col) grid.SetText(col, row, "  123.45");
      }
      grid.Detach();
    }
  }
}

// Controls that share an edge of one dialog unit (header buttons standing
// on the grid's top border) do not overlap.
void ExpectNoOverlaps(const std::vector<std::pair<QWidget*, std::string>>& focusable, const uikit::DialogFont& font) {
  const QSize units = uikit::qt::DialogBaseUnits(font);
  const int edge_x = (units.width() + 3) / 4, edge_y = (units.height() + 7) / 8;
  for (std::size_t i = 0; i < focusable.size(); ++i) {
    for (std::size_t j = i + 1; j < focusable.size(); ++j) {
      const QRect both = focusable[i].first->geometry() & focusable[j].first->geometry();
      EXPECT_TRUE(both.isEmpty() || both.width() <= edge_x || both.height() <= edge_y)
          << focusable[i].second << " overlaps " << focusable[j].second << " (" << both.width() << " x "
          << both.height() << " pixels)";
    }
  }
}

// No control stands on a group box's frame: a button, an edit, a check box
// is clear of the box or inside its frame (the caption's line at the top,
// the etched line around), by a pixel at least.
void ExpectNoControlOnAGroupFrame(QWidget* dialog, const std::string& where) {
  const auto children = dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* group : children) {
    auto* box = qobject_cast<QGroupBox*>(group);
    if (!box || !box->isVisible()) continue;
    const QRect frame = box->geometry();
    const QRect inside = frame.adjusted(3, QFontMetrics(box->font()).height(), -3, -3);
    for (QWidget* widget : children) {
      if (widget == box || widget->focusPolicy() == Qt::NoFocus || !widget->isVisible()) continue;
      if (!frame.adjusted(-1, -1, 1, 1).intersects(widget->geometry())) continue;
      EXPECT_TRUE(inside.contains(widget->geometry()))
          << where << ": control " << Utf8(widget->objectName()) << " stands on the frame of group box \""
          << Utf8(box->title()) << "\"";
    }
  }
}

// The controls of a dialog's widget that take the focus, shown, named for messages.
std::vector<std::pair<QWidget*, std::string>> FocusableControls(QWidget* dialog, const std::string& where) {
  std::vector<std::pair<QWidget*, std::string>> focusable;
  for (QWidget* widget : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (widget->focusPolicy() != Qt::NoFocus && widget->isVisible() && !widget->objectName().isEmpty())
      focusable.emplace_back(widget, where + " control " + Utf8(widget->objectName()));
  return focusable;
}

void CheckDialog(const uikit::Module& module, const uikit::DialogTemplate& dialog_template) {
  const std::string name = module.name() + "-" + std::to_string(dialog_template.id);
  uikit::ModuleStateScope scope(&module);
  CDialog dialog;
  ASSERT_TRUE(dialog.Create(dialog_template.id, nullptr)) << name;
  FillWithSamples(*dialog.m_hWnd);
  QWidget* top = uikit::qt::WidgetOf(*dialog.m_hWnd);
  ASSERT_NE(top, nullptr) << name;
  ExpectGlyphs(top->font(), top->windowTitle(), name + " title");
  const QRect client = top->rect();
  std::vector<std::pair<QWidget*, std::string>> focusable;
  for (const auto& child : dialog.m_hWnd->children()) {
    QWidget* widget = uikit::qt::WidgetOf(*child);
    const std::string where = name + " control " + std::to_string(child->id()) + " \"" +
                              uikit::Cp932ToUtf8(uikit::PlainLabelText(child->text())) + "\"";
    ASSERT_NE(widget, nullptr) << where;
    EXPECT_TRUE(client.contains(widget->geometry())) << where << " lies outside its dialog";
    ExpectGlyphs(widget->font(), QString::fromStdString(uikit::Cp932ToUtf8(uikit::PlainLabelText(child->text()))),
                 where);
    ExpectCaptionFits(widget, *child, where);
    if (widget->focusPolicy() != Qt::NoFocus && child->visible()) focusable.emplace_back(widget, where);
  }
  ExpectNoOverlaps(focusable, dialog_template.font);
  ExpectNoControlOnAGroupFrame(top, name);
  // Only a table editor grows; every other dialog keeps its template's size.
  const bool has_grid = std::any_of(dialog.m_hWnd->children().begin(), dialog.m_hWnd->children().end(),
                                    [](const auto& child) { return child->kind() == uikit::ControlKind::Grid; });
  if (!has_grid) {
    EXPECT_EQ(top->minimumSize(), top->maximumSize()) << name << " keeps its size";
  }
  WriteScreenshot(top, ScreenshotFolder() + "/" + name + ".png");
  dialog.DestroyWindow();
}

// Every cell text of the grid within its column: the room the style leaves
// between the grid lines, no text cut or shown with an ellipsis.
void ExpectCellsFit(const QTableView& table, const std::string& where) {
  const QFontMetrics metrics(table.font());
  const QAbstractItemModel& model = *table.model();
  // The margin as the style draws item texts.
  const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  for (int col = 0; col < model.columnCount(); ++col) {
    const int room = table.columnWidth(col) - 1 - 2 * margin;  // less the grid line
    for (int row = 0; row < model.rowCount(); ++row) {
      const QString text = model.data(model.index(row, col)).toString();
      const int need = metrics.horizontalAdvance(text.trimmed());
      EXPECT_LE(need, room) << where << ": row " << row + 1 << " column " << col + 1 << " \"" << Utf8(text)
                            << "\" is cut (" << need << " > " << room << " pixels)";
    }
  }
}

// The header buttons standing on the grid's top edge each span exactly the
// columns under them: their sides on column borders. Returns how many stand there.
int ExpectHeaderButtonsOverColumns(QWidget& dialog, const QTableView& table, const std::string& where) {
  const QRect grid(table.mapTo(&dialog, QPoint(0, 0)), table.size());
  std::vector<int> borders;
  for (int col = 0; col <= table.model()->columnCount(); ++col) {
    const int x = col < table.model()->columnCount() ? table.columnViewportPosition(col)
                                                     : table.columnViewportPosition(col - 1) + table.columnWidth(col - 1);
    borders.push_back(table.viewport()->mapTo(&dialog, QPoint(x, 0)).x());
  }
  auto on_border = [&](int x) {
    for (int border : borders)
      if (std::abs(border - x) <= 3) return true;
    return false;
  };
  int standing = 0;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    const QRect r(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    if (std::abs(r.bottom() + 1 - grid.top()) > 3 || r.left() < grid.left() || r.right() > grid.right()) continue;
    ++standing;
    const std::string name = where + " header button \"" + Utf8(button->text()) + "\"";
    EXPECT_TRUE(on_border(r.left())) << name << ": its left side is not on a column border";
    EXPECT_TRUE(on_border(r.right() + 1)) << name << ": its right side is not on a column border";
  }
  return standing;
}

// Rows of a table in sight, whole.
int RowsInSight(const QTableView& table) {
  int rows = 0;
  for (int row = 0; row < table.model()->rowCount(); ++row) {
    const QRect cell = table.visualRect(table.model()->index(row, 0));
    if (!table.isRowHidden(row) && cell.isValid() && table.viewport()->rect().contains(cell)) ++rows;
  }
  return rows;
}

// An editor enlarged to twice its size: the grid shows more rows (all of
// them, when they fit), every control stays in the dialog and clear of the
// others, the header buttons over their columns.
void ExpectEnlargedEditor(QWidget* dialog, QTableView* table, const std::string& where,
                          const uikit::DialogFont& font) {
  EXPECT_LT(dialog->minimumSize().width(), dialog->maximumSize().width()) << where << " can be enlarged";
  const QSize start = dialog->size();
  const int rows_before = RowsInSight(*table);
  const int headers_before = ExpectHeaderButtonsOverColumns(*dialog, *table, where);
  std::vector<int> widths;
  for (int col = 0; col < table->model()->columnCount(); ++col) widths.push_back(table->columnWidth(col));
  dialog->resize(start * 2);
  QCoreApplication::processEvents();
  ASSERT_EQ(dialog->size(), start * 2);
  const int rows_after = RowsInSight(*table);
  if (rows_before < table->model()->rowCount()) {
    EXPECT_GT(rows_after, rows_before) << where << ": the enlarged grid shows more rows";
  }
  for (int col = 0; col < table->model()->columnCount(); ++col)
    EXPECT_EQ(table->columnWidth(col), widths[std::size_t(col)]) << where << ": column " << col + 1 << " keeps its width";
  for (QWidget* widget : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (widget->isVisible() && !widget->objectName().isEmpty()) {
      EXPECT_TRUE(dialog->rect().contains(widget->geometry())) << where << " control "
                                                              << Utf8(widget->objectName()) << " lies outside";
    }
  ExpectNoOverlaps(FocusableControls(dialog, where + " enlarged"), font);
  EXPECT_EQ(ExpectHeaderButtonsOverColumns(*dialog, *table, where + " enlarged"), headers_before);
  WriteScreenshot(dialog, ScreenshotFolder() + "/" + where + "-editor-enlarged.png");
  dialog->resize(start);
  QCoreApplication::processEvents();
}

using LayoutTest = QtUiTest;

TEST_F(LayoutTest, EveryTemplateOfEveryLibraryFitsItsDialog) {
  ASSERT_GT(std::size(kLibraries), 0u);
  for (const LibraryFile& library : kLibraries)
    ASSERT_NE(dlopen(library.path, RTLD_NOW | RTLD_LOCAL), nullptr) << library.name << ": " << dlerror();
  std::size_t checked = 0;
  for (const uikit::Module* module : uikit::RegisteredModules()) {
    const uikit::ModuleResources* resources = module->resources();
    if (!resources) continue;
    std::set<UINT> seen;  // the first table that has an id is the one in use
    for (const uikit::ResourceTable* table : resources->tables) {
      if (!table) continue;
      for (const uikit::DialogTemplate& dialog : table->dialogs) {
        if (!seen.insert(dialog.id).second) continue;
        SCOPED_TRACE(module->name() + " dialog " + std::to_string(dialog.id));
        CheckDialog(*module, dialog);
        ++checked;
      }
    }
  }
  // The framework's four shared dialogs are in every library.
  EXPECT_GE(checked, 4 * std::size(kLibraries));
  std::printf("%zu dialogs of %zu libraries laid out; screenshots in %s\n", checked, std::size(kLibraries),
              ScreenshotFolder().c_str());
}

TEST_F(LayoutTest, EveryEditorOpensInARealWindowOverTheSampleTables) {
  // The libraries whose tables the sample folder holds.
  const std::set<std::string> sampled = {"hbeamtab",       "pipetab",  "rebartab",     "strandtab",
                                         "multistrandtab", "pcbartab", "concallowtab", "steelallowtab"};
  TempFolder tables;
  tables.CopySamples();
  for (const LibraryFile& library : kLibraries) {
    if (!sampled.count(library.name)) continue;
    SCOPED_TRACE(library.name);
    void* handle = dlopen(library.path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto set_path = reinterpret_cast<int (*)(const char*)>(dlsym(handle, "SetPath"));
    auto set_patan = reinterpret_cast<void (*)(int)>(dlsym(handle, "SetPatan"));
    auto editor = reinterpret_cast<int (*)()>(dlsym(handle, "EditorDisp"));
    if (!editor) continue;  // its editor is still to come
    ASSERT_TRUE(set_path && set_patan);
    ASSERT_TRUE(set_path(tables.path().c_str()));
    set_patan(0);
    QString title;
    int rows = -1;
    WhenRunning([&] {
      QWidget* dialog = ActiveModal();
      ASSERT_NE(dialog, nullptr);
      title = dialog->windowTitle();
      if (auto* table = dialog->findChild<QTableView*>()) {
        rows = table->model()->rowCount();
        EXPECT_EQ(table->currentIndex(), table->model()->index(0, 0)) << "the active cell is shown";
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "every column in sight, beside the scroll bar";
        ExpectCellsFit(*table, library.name);
        const int header_buttons = ExpectHeaderButtonsOverColumns(*dialog, *table, library.name);
        if (std::string(library.name) == "hbeamtab") {
          EXPECT_EQ(header_buttons, 14) << "one over each column";
        }
      }
      WriteScreenshot(dialog, ScreenshotFolder() + "/" + library.name + "-editor.png");
      if (auto* table = dialog->findChild<QTableView*>())
        ExpectEnlargedEditor(dialog, table, library.name, uikit::DialogFont{"ＭＳ Ｐゴシック", 9});
      QTest::keyClick(dialog, Qt::Key_Escape);  // nothing changed: it closes without a question
    });
    EXPECT_EQ(editor(), 0);
    EXPECT_FALSE(title.isEmpty());
    EXPECT_GT(rows, 0) << "the sample pattern fills the grid";
  }
}

// The H-section editor filtered by a person: a header button opens the
// selection list, a double click on a value filters the column; the grid
// hides the other rows and the header is drawn pushed.
TEST_F(LayoutTest, AColumnFilteredInTheRealEditorHidesRowsAndPushesItsHeader) {
  const LibraryFile* hbeam = nullptr;
  for (const LibraryFile& library : kLibraries)
    if (std::string(library.name) == "hbeamtab") hbeam = &library;
  ASSERT_NE(hbeam, nullptr);
  void* handle = dlopen(hbeam->path, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto editor = reinterpret_cast<int (*)()>(dlsym(handle, "EditorDisp"));
  if (!editor) GTEST_SKIP() << "hbeamtab's editor is still to come";
  auto set_path = reinterpret_cast<int (*)(const char*)>(dlsym(handle, "SetPath"));
  auto set_patan = reinterpret_cast<void (*)(int)>(dlsym(handle, "SetPatan"));
  TempFolder tables;
  tables.CopySamples();
  ASSERT_TRUE(set_path(tables.path().c_str()));
  set_patan(0);
  constexpr int kHeightHeader = 5025;  // column 2, H
  constexpr int kChoices = 6014;       // the selection list
  int rows = 0, hidden = 0;
  bool changed_face = false;
  WhenRunning([&] {
    QWidget* dialog = ActiveModal();
    ASSERT_NE(dialog, nullptr);
    auto* table = dialog->findChild<QTableView*>();
    auto* header = Control<QAbstractButton>(dialog, kHeightHeader);
    ASSERT_TRUE(table && header);
    const QImage up = header->grab().toImage();
    WhenRunning([&] {
      QWidget* selection = ActiveModal();
      auto* list = Control<QListWidget>(selection, kChoices);
      ASSERT_NE(list, nullptr);
      ASSERT_GT(list->count(), 2);  // "すべて", "ｵﾌﾟｼｮﾝ", the column's values
      DoubleClick(list->viewport(), list->visualItemRect(list->item(2)).center());
    });
    QTest::mouseClick(header, Qt::LeftButton);
    rows = table->model()->rowCount();
    for (int row = 0; row < rows; ++row) hidden += table->isRowHidden(row);
    changed_face = header->grab().toImage() != up;
    WriteScreenshot(dialog, ScreenshotFolder() + "/hbeamtab-editor-filtered.png");
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(editor(), 0);
  EXPECT_GT(hidden, 0) << "rows whose H differs are hidden";
  EXPECT_LT(hidden, rows);
  EXPECT_TRUE(changed_face) << "the filtered column's header is drawn pushed";
}

// The pipe editor's headings as its template draws them: eight black frames
// around the headings of columns 3 .. 10, the unit labels in the fixed face,
// the two header buttons' captions on two centred lines.
TEST_F(LayoutTest, ThePipeEditorsHeadingsHaveTheirFramesFontAndTwoLineButtons) {
  const LibraryFile* pipe = nullptr;
  for (const LibraryFile& library : kLibraries)
    if (std::string(library.name) == "pipetab") pipe = &library;
  ASSERT_NE(pipe, nullptr);
  void* handle = dlopen(pipe->path, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto editor = reinterpret_cast<int (*)()>(dlsym(handle, "EditorDisp"));
  auto set_path = reinterpret_cast<int (*)(const char*)>(dlsym(handle, "SetPath"));
  auto set_patan = reinterpret_cast<void (*)(int)>(dlsym(handle, "SetPatan"));
  ASSERT_TRUE(editor && set_path && set_patan);
  TempFolder tables;
  tables.CopySamples();
  ASSERT_TRUE(set_path(tables.path().c_str()));
  set_patan(0);
  constexpr int kFrameLeft[] = {74, 107, 146, 184, 216, 235, 253, 273};  // dialog units
  constexpr int kHeadingTop = 24, kHeadingHeight = 33;
  WhenRunning([&] {
    QWidget* dialog = ActiveModal();
    ASSERT_NE(dialog, nullptr);
    const QImage shot = dialog->grab().toImage();
    const QSize units = uikit::qt::DialogBaseUnits(uikit::DialogFont{"ＭＳ Ｐゴシック", 9});
    const int middle = (kHeadingTop + kHeadingHeight / 2) * units.height() / 8;
    for (int left : kFrameLeft) {
      const int x = (left * units.width() + 2) / 4;
      int darkest = 255;  // the frame's left line, within a pixel of its place
      for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, qGray(shot.pixel(x + dx, middle)));
      EXPECT_LT(darkest, 64) << "a black frame's left side at " << left << " dialog units";
    }
    for (int label : {1005, 1012, 1013, 1014})
      EXPECT_EQ(Control<QLabel>(dialog, label)->font().family(), uikit::qt::FontFamilyFor("ＭＳ ゴシック")) << label;
    for (int header : {1003, 1004}) {
      auto* button = Control<QAbstractButton>(dialog, header);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(CaptionLines(button->text()).size(), 2) << header << " shows its caption on two lines";
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(editor(), 0);
}

// The grids' fixed face is VL Gothic, whose point stays a point at 12 pixels.
TEST_F(LayoutTest, TheTemplatesFontIsTheIpaGothicAndDialogUnitsComeFromIt) {
  EXPECT_EQ(uikit::qt::FontFamilyFor("ＭＳ Ｐゴシック"), "IPAPGothic");
  EXPECT_EQ(uikit::qt::FontFamilyFor("ＭＳ ゴシック"), "VL Gothic");
  const QSize units = uikit::qt::DialogBaseUnits(uikit::DialogFont{"ＭＳ Ｐゴシック", 9});
  const QFontMetrics metrics(QFont("IPAPGothic", 9));
  EXPECT_EQ(units.height(), metrics.height());
  EXPECT_EQ(units.width(),
            (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2);
}

}  // namespace
