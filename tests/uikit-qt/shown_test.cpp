// What the Qt backend shows without being asked by the user: the busy
// notice painted before the work it announces, the label's exponent, an
// owner-drawn button pushed from its check state, the wait cursor, and the
// save dialog with its filters and proposed name, and Qt's own texts in it
// in Japanese.
#include <QFileDialog>
#include <QLocale>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <memory>

#include "temp_folder.h"
#include "test_dialog.h"
#include "uikit-qt/widgets.h"
#include "uikit/file_dialog.h"
#include "uikit/styles.h"
#include "uikit/wait_cursor.h"
#include "wait_dlg.h"

namespace {

using namespace test_ids;

// Pixels of text: much darker than a dialog's background.
int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96;
  return dark;
}

using ShownTest = QtDialogTest;

TEST_F(ShownTest, TheBusyNoticeIsOnTheScreenBeforeTheWorkItAnnouncesStarts) {
  auto wait = std::make_unique<CWaitDlg>();
  // No event has been processed since: what the screen holds now is what the
  // user sees for as long as the work runs.
  QWidget* notice = uikit::qt::WidgetOf(*wait->m_dlg.m_hWnd);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->windowTitle(), Shown("規格"));
  const QImage screen = notice->screen()->grabWindow(notice->winId()).toImage();
  ASSERT_FALSE(screen.isNull());
  EXPECT_GT(DarkPixels(screen), 50) << "the notice's text is not painted yet";
  wait.reset();
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top->windowTitle() == Shown("規格")) << "the notice goes with its object";
}

// The user works in another program (no window of this one active) while
// a dialog runs the work behind a busy notice: the notice going takes the
// focus from nobody.
TEST_F(ShownTest, TheBusyNoticeGoingInTheBackgroundActivatesNothing) {
  TestDialog dialog;
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->isActiveWindow(); }));
    auto wait = std::make_unique<CWaitDlg>();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    wait.reset();
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), nullptr) << "the dialog below took the focus";
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ShownTest, TheLabelControlRaisesItsExponent) {
  TestDialog dialog;
  WhenRunning([&] {
    auto* unit = Control<QLabel>(ActiveModal(), kUnit);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->textFormat(), Qt::RichText);
    EXPECT_TRUE(unit->text().contains("(cm<sup>2</sup>)")) << unit->text().toStdString();
    QTest::keyClick(ActiveModal(), Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ShownTest, AnOwnerDrawnButtonIsDrawnPushedWhileItsCheckStateIsSet) {
  TestDialog dialog;
  // As a header button is made owner-drawn in its dialog's initialisation.
  dialog.onInit = [](TestDialog& d) { d.GetDlgItem(kHeader)->SendMessage(BM_SETSTYLE, BS_OWNERDRAW, TRUE); };
  WhenRunning([&] {
    QWidget* widget = ActiveModal();
    auto* header = Control<QPushButton>(widget, kHeader);
    ASSERT_NE(header, nullptr);
    const QImage up = header->grab().toImage();
    dialog.CheckDlgButton(kHeader, BST_CHECKED);  // its column is filtered
    const QImage pushed = header->grab().toImage();
    EXPECT_NE(pushed, up);
    dialog.CheckDlgButton(kHeader, BST_UNCHECKED);
    EXPECT_EQ(header->grab().toImage(), up);

    // Back to a plain push button while shown: a new widget, which a check
    // state does not push.
    dialog.GetDlgItem(kHeader)->SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    auto* plain = Control<QPushButton>(widget, kHeader);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->text(), Shown("外径"));
    const QImage before = plain->grab().toImage();
    dialog.CheckDlgButton(kHeader, BST_CHECKED);
    EXPECT_EQ(plain->grab().toImage(), before);
    QTest::keyClick(widget, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ShownTest, TheWaitCursorShowsWhileAnyoneHoldsIt) {
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    CWaitCursor outer;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    { CWaitCursor inner; }
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ShownTest, TheSaveDialogOffersItsFiltersAndReturnsThePathTyped) {
  TempFolder folder;
  CFileDialog save(FALSE, "csv", "pattern1.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                   "テキスト（カンマ区切り）（*.CSV）|*.CSV|すべて（*.*）|*.*||");
  WhenRunning([&] {
    auto* dialog = qobject_cast<QFileDialog*>(ActiveModal());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(),
              (QStringList{Shown("テキスト（カンマ区切り）（*.CSV） (*.CSV)"), Shown("すべて（*.*） (*.*)")}));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "pattern1.csv");
    name->selectAll();
    QTest::keyClicks(name, QString::fromStdString(folder.File("exported")));
    QTest::keyClick(name, Qt::Key_Return);
  });
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), folder.File("exported.csv").c_str());
}

TEST_F(ShownTest, ACancelledOpenDialogChoosesNothing) {
  CFileDialog open(TRUE, "csv", nullptr, OFN_FILEMUSTEXIST, "テキスト（カンマ区切り）（*.CSV）|*.CSV||");
  WhenRunning([] {
    auto* dialog = qobject_cast<QFileDialog*>(ActiveModal());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(open.DoModal(), IDCANCEL);
}

// Qt's own texts in the file dialog speak Japanese, like its title: the
// buttons and the labels of the folder and the name fields.
TEST_F(ShownTest, TheFileDialogsOwnButtonsAndLabelsAreJapanese) {
  if (QLocale::system().language() == QLocale::C) {
    EXPECT_EQ(QLocale().language(), QLocale::Japanese) << "no locale of the host's: Japanese";
  }
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "the C library's locale is the host's";
  CFileDialog save(FALSE, "csv", "pattern1.csv", OFN_OVERWRITEPROMPT, "テキスト（カンマ区切り）（*.CSV）|*.CSV||");
  QStringList buttons, labels;
  WhenRunning([&] {
    auto* dialog = qobject_cast<QFileDialog*>(ActiveModal());
    ASSERT_NE(dialog, nullptr);
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->isVisible() && !button->text().isEmpty()) buttons << button->text();
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty()) labels << label->text();
    EXPECT_TRUE(dialog->grab().save(QString::fromStdString(ScreenshotFolder() + "/file-dialog.png"), "PNG"));
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(save.DoModal(), IDCANCEL);
  ASSERT_EQ(buttons.size(), 2) << buttons.join(", ").toStdString();
  for (const QString& text : buttons + labels) {
    SCOPED_TRACE(text.toStdString());
    for (const char* english : {"Save", "Cancel", "Open", "Look in", "File name", "Files of type"})
      EXPECT_FALSE(text.contains(QLatin1String(english)));
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; }))
        << "a Japanese text";
  }
  EXPECT_GE(labels.size(), 2) << "the folder's and the name's labels";
}

}  // namespace
