// The H-section editor of the real libhbeamtab.so, opened through EditorDisp
// as a host opens it over a copy of the sample folder and driven only
// through Qt events on its widgets, as a person drives it: a missing section
// typed into the entry dialog, its properties calculated and the pattern
// saved with "保存終了"; and two columns filtered through their header
// buttons, the selection list and the option dialog, the view then hiding
// exactly the rows that fail either filter.
#include <dlfcn.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "comp_cond_dlg.h"
#include "hbeam_ids.h"
#include "hbeamtab.h"
#include "qt_ui.h"
#include "sel_cond.h"
#include "temp_folder.h"

namespace {

// The section typed in: H-200×100×5.5×8, r 8, as texts the user types. H
// and B are not typed: the nominal size fills them when the user leaves it.
struct TypedField {
  int control;
  const char* keys;
};
constexpr TypedField kTyped[] = {
    {hbeam::kYobinaHEdit, "200"}, {hbeam::kYobinaBEdit, "100"}, {hbeam::kT1Edit, "5.5"},
    {hbeam::kT2Edit, "8"},        {hbeam::kREdit, "8"},
};
constexpr double kH = 200, kB = 100, kT1 = 5.5, kT2 = 8, kR = 8;
// "200×100" as the pattern file holds it, × in code page 932.
constexpr char kNominal[] = "200\x81\x7E" "100";
constexpr std::size_t kNominalBytes = sizeof kNominal - 1;

constexpr int kSamplePattern = 0;  // the sample's JIS table
constexpr int kEditedPattern = 1;  // the same table without the section typed in

std::vector<HBeamRecord> ReadPattern(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  std::vector<HBeamRecord> records(bytes.size() / sizeof(HBeamRecord));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(HBeamRecord));
  return records;
}

void WritePattern(const std::string& path, const std::vector<HBeamRecord>& records) {
  WriteFileBytes(path, std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(HBeamRecord)));
}

bool IsTypedSection(const HBeamRecord& r) { return r.H == kH && r.B == kB && r.t1 == kT1 && r.t2 == kT2 && r.r == kR; }

// The nominal size of a record as its file holds it: a length byte, then the text.
std::string FileNominal(const HBeamRecord& r) {
  const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(r.yobina[0]), sizeof r.yobina - 1);
  return std::string(r.yobina + 1, length);
}

// Typing over a field as a person does: click into it, select everything, type.
void TypeOver(QLineEdit* edit, const char* keys) {
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeKeys(edit, keys);
}

void Click(QWidget* dialog, int id) {
  auto* button = Control<QAbstractButton>(dialog, id);
  ASSERT_NE(button, nullptr) << "no button " << id;
  QTest::mouseClick(button, Qt::LeftButton);
}

QPushButton* ButtonNamed(QWidget* parent, const QString& text) {
  for (QPushButton* button : parent->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// Double-clicks the list line with that text, as a person picks a choice.
void DoubleClickLine(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << "no line \"" << text.toStdString() << "\"";
  DoubleClick(list->viewport(), list->visualItemRect(found.front()).center());
}

// Picks an item of a closed drop-down list from the keyboard, as a person
// types the beginning of its text.
void ChooseInCombo(QComboBox* combo, const QString& text) {
  ASSERT_NE(combo, nullptr);
  ASSERT_GE(combo->findText(text), 0) << "no item \"" << text.toStdString() << "\"";
  QTest::keyClicks(combo, text);
  EXPECT_EQ(combo->currentText(), text);
}

class HBeamEditorInputTest : public QtUiTest {
 protected:
  void SetUp() override {
    QtUiTest::SetUp();
    if (HasFatalFailure()) return;
    m_library = dlopen(HBEAMTAB_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_library, nullptr) << dlerror();
    m_setPath = Export<hbeamtab_SetPath_fn>("SetPath");
    m_setPatan = Export<hbeamtab_SetPatan_fn>("SetPatan");
    m_editor = Export<hbeamtab_EditorDisp_fn>("EditorDisp");
    m_count = Export<hbeamtab_GetKikakuSu_fn>("GetKikakuSu");
    ASSERT_TRUE(m_setPath && m_setPatan && m_editor && m_count);
    m_tables.CopySamples();
    m_sample = ReadPattern(m_tables.File("Hkou0.ktb"));
    ASSERT_GT(m_sample.size(), 10u);
    // Pattern 1: the sample without the section that the user will type.
    std::vector<HBeamRecord> without;
    for (const HBeamRecord& r : m_sample)
      if (!IsTypedSection(r)) without.push_back(r);
    ASSERT_EQ(without.size() + 1, m_sample.size()) << "the sample holds the section once";
    WritePattern(m_tables.File("Hkou1.ktb"), without);
    ASSERT_TRUE(m_setPath(m_tables.path().c_str()));
  }
  void TearDown() override {
    if (m_library) dlclose(m_library);
    QtUiTest::TearDown();
  }
  template <class Fn>
  Fn Export(const char* name) {
    return reinterpret_cast<Fn>(dlsym(m_library, name));
  }

  TempFolder m_tables;
  std::vector<HBeamRecord> m_sample;
  void* m_library = nullptr;
  hbeamtab_SetPath_fn m_setPath = nullptr;
  hbeamtab_SetPatan_fn m_setPatan = nullptr;
  hbeamtab_EditorDisp_fn m_editor = nullptr;
  hbeamtab_GetKikakuSu_fn m_count = nullptr;
};

TEST_F(HBeamEditorInputTest, AnEntryTypedCalculatedAndConfirmedIsSavedWithItsProperties) {
  m_setPatan(kEditedPattern);
  ASSERT_EQ(m_count(), int(m_sample.size()) - 1);
  int rows_before = -1, rows_after = -1;
  QString question, area_shown, nominal_row;
  WhenRunning([&] {
    QWidget* editor = ActiveModal();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), QString::number(hbeam::kMainDialog));
    auto* grid = Control<QTableView>(editor, hbeam::kGrid);
    ASSERT_NE(grid, nullptr);
    rows_before = grid->model()->rowCount();

    WhenRunning([&] {
      QWidget* entry = ActiveModal();
      ASSERT_NE(entry, nullptr);
      ASSERT_EQ(entry->objectName(), QString::number(hbeam::kEditDialog));
      for (const TypedField& field : kTyped) {
        SCOPED_TRACE(field.control);
        auto* edit = Control<QLineEdit>(entry, field.control);
        TypeOver(edit, field.keys);
        EXPECT_EQ(edit->text(), field.keys);
      }
      EXPECT_EQ(Control<QLineEdit>(entry, hbeam::kHEdit)->text(), "200") << "copied whole from the nominal H";
      EXPECT_EQ(Control<QLineEdit>(entry, hbeam::kBEdit)->text(), "100") << "copied whole from the nominal B";
      // The question before the calculation, answered Yes.
      WhenRunning([&] {
        auto* box = qobject_cast<QMessageBox*>(ActiveModal());
        ASSERT_NE(box, nullptr);
        question = box->text();
        QTest::mouseClick(ButtonNamed(box, Shown("はい(&Y)")), Qt::LeftButton);
      });
      Click(entry, hbeam::kCalc);
      area_shown = Control<QLineEdit>(entry, hbeam::kAEdit)->text();
      Click(entry, IDOK);
    });
    Click(editor, hbeam::kAdd);
    rows_after = grid->model()->rowCount();
    // The new row stands in the table's order, as in the sample.
    for (std::size_t i = 0; i < m_sample.size(); ++i)
      if (IsTypedSection(m_sample[i])) nominal_row = grid->model()->index(int(i), 0).data().toString();
    Click(editor, IDOK);  // "保存終了"
  });
  EXPECT_EQ(m_editor(), 1) << "a pattern file was written";

  EXPECT_EQ(question, Shown("標準断面寸法から断面特性（断面積・単位質量含）を算出します"));
  EXPECT_EQ(area_shown.toDouble(), 26.67) << area_shown.toStdString();
  EXPECT_EQ(rows_before, int(m_sample.size()) - 1);
  EXPECT_EQ(rows_after, int(m_sample.size()));
  EXPECT_EQ(nominal_row, Shown("200×100"));

  // The file holds the sample's table again: every entry in its place, the
  // typed one with the properties the library's formulas give it.
  const std::vector<HBeamRecord> saved = ReadPattern(m_tables.File("Hkou1.ktb"));
  ASSERT_EQ(saved.size(), m_sample.size());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    const HBeamRecord& got = saved[i];
    const HBeamRecord& want = m_sample[i];
    EXPECT_EQ(FileNominal(got), FileNominal(want));
    const double got_values[] = {got.H, got.B, got.t1, got.t2, got.r, got.A, got.W, got.Ix, got.Iy, got.ix, got.iy, got.Zx, got.Zy};
    const double want_values[] = {want.H,  want.B,  want.t1, want.t2, want.r,  want.A, want.W,
                                  want.Ix, want.Iy, want.ix, want.iy, want.Zx, want.Zy};
    for (std::size_t k = 0; k < std::size(got_values); ++k) EXPECT_EQ(got_values[k], want_values[k]) << "field " << k;
  }
  // And the area by its closed form: web, two flanges, four fillets.
  for (const HBeamRecord& r : saved) {
    if (!IsTypedSection(r)) continue;
    EXPECT_EQ(FileNominal(r), std::string(kNominal, kNominalBytes));
    const double area_mm2 = kT1 * (kH - 2 * kT2) + 2 * kB * kT2 + (4 - M_PI) * kR * kR;
    EXPECT_NEAR(area_mm2, 2666.94, 0.01);
    EXPECT_EQ(r.A, 26.67) << "in cm2, rounded as the table keeps it";
  }
}

TEST_F(HBeamEditorInputTest, TwoColumnsFilteredThroughTheirHeadersHideExactlyTheRowsThatFailEither) {
  m_setPatan(kSamplePattern);
  constexpr int kHColumn = 2, kRColumn = 6;
  QStringList r_choices, operators;
  QString r_title, option_title;
  std::vector<bool> hidden;
  WhenRunning([&] {
    QWidget* editor = ActiveModal();
    ASSERT_NE(editor, nullptr);
    auto* grid = Control<QTableView>(editor, hbeam::kGrid);
    ASSERT_NE(grid, nullptr);

    // Column r: its value " 8" from the selection list.
    WhenRunning([&] {
      QWidget* selection = ActiveModal();
      ASSERT_NE(selection, nullptr);
      r_title = selection->windowTitle();
      auto* list = Control<QListWidget>(selection, CSelCond::kListId);
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->count(); ++i) r_choices << list->item(i)->text();
      DoubleClickLine(list, " 8");
    });
    Click(editor, hbeam::kFirstHeader + kRColumn - 1);

    // Column H: "ｵﾌﾟｼｮﾝ", then H >= 200 in the option dialog.
    WhenRunning([&] {
      QWidget* selection = ActiveModal();
      ASSERT_NE(selection, nullptr);
      auto* list = Control<QListWidget>(selection, CSelCond::kListId);
      ASSERT_NE(list, nullptr);
      WhenRunning([&] {
        QWidget* option = ActiveModal();
        ASSERT_NE(option, nullptr);
        option_title = option->windowTitle();
        auto* comparison = Control<QComboBox>(option, CCompCondDlg::kComp1Id);
        ASSERT_NE(comparison, nullptr);
        for (int i = 0; i < comparison->count(); ++i) operators << comparison->itemText(i);
        ChooseInCombo(comparison, ">=");
        ChooseInCombo(Control<QComboBox>(option, CCompCondDlg::kValue1Id), "200");
        Click(option, IDOK);
      });
      DoubleClickLine(list, Shown("ｵﾌﾟｼｮﾝ"));
    });
    Click(editor, hbeam::kFirstHeader + kHColumn - 1);

    for (int row = 0; row < grid->model()->rowCount(); ++row) hidden.push_back(grid->isRowHidden(row));
    QTest::keyClick(editor, Qt::Key_Escape);  // nothing changed: no question
  });
  EXPECT_EQ(m_editor(), 0);

  EXPECT_EQ(r_title, Shown("rの表示選択"));
  EXPECT_EQ(r_choices, (QStringList{Shown("すべて"), Shown("ｵﾌﾟｼｮﾝ"), " 8", "13", "22"}));
  EXPECT_EQ(option_title, Shown("ｵﾌﾟｼｮﾝ"));
  EXPECT_EQ(operators, (QStringList{"=", "<>", ">=", "<=", ">", "<"}));
  ASSERT_EQ(hidden.size(), m_sample.size());
  int shown = 0;
  for (std::size_t i = 0; i < m_sample.size(); ++i) {
    const HBeamRecord& r = m_sample[i];
    const bool passes = r.r == 8 && r.H >= 200;
    shown += passes;
    EXPECT_EQ(hidden[i], !passes) << "row " << i + 1 << ": H " << r.H << ", r " << r.r;
  }
  EXPECT_EQ(shown, 3) << "200×100 (200), 250×125 (248) and 250×125 (250) have r 8 and H >= 200";
}

}  // namespace
