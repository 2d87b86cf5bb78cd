// What an engineer types into the real entry dialogs, through Qt key events
// on their widgets, offscreen: the text the field shows, the message that
// refuses it or none, and the value the library stores. The libraries are
// loaded as a host loads them, over a copy of the sample folder; each case
// opens the editor, double-clicks the first row, types over one field and
// presses Enter. The first row keeps its place in every case, so the value
// stored is the first entry's.
#include <dlfcn.h>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "concallowtab.h"
#include "hbeamtab.h"
#include "pcsteel.h"
#include "pipetab.h"
#include "qt_ui.h"
#include "rebartab.h"
#include "temp_folder.h"
#include "uikit/types.h"

namespace {

// The entry fields of the cases (ids of the libraries' templates).
enum class Library { HBeam, Pipe, ConcAllow, Strand, Rebar };
constexpr int kHBeamH = 5042, kHBeamT1 = 5044, kHBeamT2 = 5047;
constexpr int kPipeD = 1012, kPipeT = 1013;
constexpr int kSigmaCa = 5042, kTauCa = 5041, kTauOa = 5049, kSigmaSa = 5051, kEc = 5052;
constexpr int kStrandA = 6614, kStrandTus = 6615;
constexpr int kBarYobina = 9003, kBarD = 9002;
constexpr double kTauCaBeyondItsLimit = 1.09;  // stored in the first concrete row of some cases; the input takes 0.999

struct Editor {
  const char* path;
  int grid;
};

Editor EditorOf(Library library) {
  switch (library) {
    case Library::HBeam: return {HBEAMTAB_LIBRARY, 5010};
    case Library::Pipe: return {PIPETAB_LIBRARY, 1002};
    case Library::ConcAllow: return {CONCALLOWTAB_LIBRARY, 5010};
    case Library::Strand: return {STRANDTAB_LIBRARY, 6607};
    case Library::Rebar: return {REBARTAB_LIBRARY, 9000};
  }
  return {"", 0};
}

// The first entry of pattern 0 as the library holds it, in one field.
double FirstEntryField(void* lib, Library library, int field) {
  auto set_patan = reinterpret_cast<tablelib_SetPatan_fn>(dlsym(lib, "SetPatan"));
  set_patan(0);
  switch (library) {
    case Library::ConcAllow: {
      ConcAllowRecord rec{};
      reinterpret_cast<concallowtab_GetKyoyou_fn>(dlsym(lib, "GetKyoyou"))(0, &rec);
      switch (field) {
        case kSigmaCa: return rec.sigmaCa;
        case kTauCa: return rec.tauCa;
        case kTauOa: return rec.tauOa;
        case kSigmaSa: return rec.sigmaSa;
        case kEc: return rec.youngEc;
      }
      break;
    }
    case Library::Pipe: {
      PipeRecord rec{};
      reinterpret_cast<pipetab_GetKikakuData_fn>(dlsym(lib, "GetKikakuData"))(1, &rec);
      return field == kPipeD ? rec.D : rec.t;
    }
    case Library::Rebar: {
      BarRecord rec{};
      reinterpret_cast<rebartab_GetKikakuData_fn>(dlsym(lib, "GetKikakuData"))(1, &rec);
      return field == kBarD ? rec.d : rec.yobina;
    }
    case Library::Strand: {
      PCSteelRecord rec{};
      reinterpret_cast<pcsteel_GetAncData_fn>(dlsym(lib, "GetAncData"))(0, &rec);
      return field == kStrandA ? rec.A : rec.Tus;
    }
    case Library::HBeam: break;
  }
  return NAN;
}

// The first concrete row of the folder's pattern 0 holds a τca beyond its
// input's limit, as a file written elsewhere may.
void StoreTauCaBeyondItsLimit(const TempFolder& tables) {
  const std::string file = "Kyoyou_C0.ktb";
  std::string bytes = tables.Read(file);
  ASSERT_GE(bytes.size(), sizeof(ConcAllowRecord));
  ConcAllowRecord first;
  std::memcpy(&first, bytes.data(), sizeof first);
  first.tauCa = kTauCaBeyondItsLimit;
  std::memcpy(bytes.data(), &first, sizeof first);
  tables.Write(file, bytes);
}

QPushButton* ButtonNamed(QWidget* parent, const QString& text) {
  for (QPushButton* button : parent->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

struct Case {
  Library library;
  int field;
  const char* keys;     // code page 932, typed over the field's text
  const char* shown;    // the field afterwards
  const char* message;  // the refusal, or nullptr: the entry is stored
  double stored;        // the first entry's field after a save (NaN: not looked at)
  bool tauCaBeyondItsLimit = false;  // the row opens with τca 1.09, left untouched
};

const Case kCases[] = {
    {Library::Pipe, kPipeD, "6000", "6000", "10 ～ 5000 の範囲で入力してください。", NAN},
    {Library::Pipe, kPipeT, "-1", "-1", "1 ～ 200 の範囲で入力してください。", NAN},
    {Library::ConcAllow, kTauCa, "1.05", "1.05", "0.001 ～ 0.999 の範囲で入力してください。", NAN},
    {Library::HBeam, kHBeamT2, "8,5", "8,5", "数値で入力してください（0.1 ～ 99）。", NAN},
    {Library::HBeam, kHBeamH, "1000", "1000", "3 ～ 999 の範囲の整数で入力してください。", NAN},
    {Library::HBeam, kHBeamT1, "5.555", "5.555", "整数部3桁、小数部2桁以内で入力してください。", NAN},
    {Library::Strand, kStrandA, "0.5", "0.5", "1 ～ 99999.9 の範囲で入力してください。", NAN},
    {Library::Strand, kStrandTus, "50", "50", "100 ～ 9999999 の範囲の整数で入力してください。", NAN},
    {Library::ConcAllow, kTauOa, "１．２５", "1.25", nullptr, 1.25},  // an input method's digits
    {Library::ConcAllow, kTauCa, "0.999", "0.999", nullptr, 0.999},  // each limit is a value
    {Library::ConcAllow, kTauCa, "0.001", "0.001", nullptr, 0.001},
    {Library::ConcAllow, kSigmaSa, "999", "999", nullptr, 999},
    {Library::ConcAllow, kEc, "", "", nullptr, 0},  // the empty field: stored as 0 here
    // Any digits where only the H-section dialog has an input format: the
    // dialog stores what its kind does with them.
    {Library::Pipe, kPipeD, "165.24", "165.24", nullptr, 165.2},  // to 0.1 mm
    {Library::Pipe, kPipeT, "4.46", "4.46", nullptr, 4.5},
    {Library::Strand, kStrandA, "98.76", "98.76", nullptr, 98.8},  // as its grid column lays it out
    {Library::Strand, kStrandA, "98.71", "98.71", nullptr, 98.7},
    {Library::ConcAllow, kSigmaCa, "7.05", "7.05", nullptr, 7.05},  // as typed
    {Library::Rebar, kBarD, "9.534", "9.534", nullptr, 9.534},
    {Library::HBeam, kHBeamT1, "5.555", "5.555", "整数部3桁、小数部2桁以内で入力してください。", NAN},
    // A value the program put there never blocks OK; the user's own is checked.
    {Library::ConcAllow, kSigmaCa, "7.5", "7.5", nullptr, 7.5, true},
    {Library::ConcAllow, kTauCa, "1.09", "1.09", "0.001 ～ 0.999 の範囲で入力してください。", NAN, true},
    // Blanks around a number are no part of it; a text that is no number is
    // refused as such.
    {Library::ConcAllow, kSigmaCa, " 5 ", " 5 ", nullptr, 5},
    {Library::ConcAllow, kSigmaCa, "　6　", "　6　", nullptr, 6},
    {Library::ConcAllow, kSigmaCa, "8,5", "8,5", "数値で入力してください（0.1 ～ 99.9）。", NAN},
    {Library::ConcAllow, kSigmaCa, "１，５", "1，5", "数値で入力してください（0.1 ～ 99.9）。", NAN},
    {Library::Strand, kStrandTus, "１，５", "1，5", "整数で入力してください（100 ～ 9999999）。", NAN},
    {Library::Rebar, kBarYobina, " ", " ", "入力データが不足しています。", NAN},  // blanks only: empty
    {Library::Pipe, kPipeD, "", "", "空の項目があります。入力してください。", NAN},
};

class TypedNumbersTest : public QtUiTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TypedNumbersTest, TheNumberTypedIsTheNumberStoredOrItIsRefusedVisibly) {
  const Case& c = GetParam();
  const Editor editor = EditorOf(c.library);
  TempFolder tables;
  tables.CopySamples();
  if (c.tauCaBeyondItsLimit) {
    ASSERT_NO_FATAL_FAILURE(StoreTauCaBeyondItsLimit(tables));
  }
  void* lib = dlopen(editor.path, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  ASSERT_TRUE(reinterpret_cast<tablelib_SetPath_fn>(dlsym(lib, "SetPath"))(tables.path().c_str()));
  reinterpret_cast<tablelib_SetPatan_fn>(dlsym(lib, "SetPatan"))(0);
  QString shown, box_text, selected;
  bool focused = false, entry_open_after = false;
  WhenRunning([&] {
    QWidget* main = ActiveModal();
    ASSERT_NE(main, nullptr);
    auto* grid = Control<QTableView>(main, editor.grid);
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->model()->rowCount(), 0);
    WhenRunning([&] {
      QWidget* entry = ActiveModal();
      ASSERT_NE(entry, nullptr);
      auto* edit = Control<QLineEdit>(entry, c.field);
      ASSERT_NE(edit, nullptr);
      QTest::mouseClick(edit, Qt::LeftButton);
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Delete);
      TypeKeys(edit, Shown(c.keys));
      shown = edit->text();
      if (c.message) {
        WhenRunning([&] {
          auto* box = qobject_cast<QMessageBox*>(ActiveModal());
          ASSERT_NE(box, nullptr);
          box_text = box->text();
          QTest::mouseClick(ButtonNamed(box, "OK"), Qt::LeftButton);
        });
      }
      QTest::keyClick(edit, Qt::Key_Return);
      if (!c.message) return;  // stored: the entry dialog is gone
      entry_open_after = ActiveModal() == entry;
      EXPECT_TRUE(QTest::qWaitForWindowActive(entry));
      focused = QApplication::focusWidget() == edit;
      if (!edit->text().trimmed().isEmpty())
        (void)QTest::qWaitFor([edit] { return edit->hasSelectedText(); }, 1000);  // once the window has settled
      selected = edit->selectedText();
      EXPECT_EQ(edit->text(), shown) << "the text stays as typed";
      QTest::keyClick(entry, Qt::Key_Escape);  // Esc leaves whatever the field holds
    });
    DoubleClick(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::mouseClick(Control<QPushButton>(main, c.message ? IDCANCEL : IDOK), Qt::LeftButton);
  });
  const int saved = reinterpret_cast<tablelib_EditorDisp_fn>(dlsym(lib, "EditorDisp"))();
  EXPECT_EQ(shown, Shown(c.shown));
  if (c.message) {
    EXPECT_EQ(box_text, Shown(c.message));
    EXPECT_TRUE(entry_open_after) << "the dialog stays open";
    EXPECT_TRUE(focused) << "the focus back on the field";
    if (!shown.trimmed().isEmpty()) {
      EXPECT_EQ(selected, shown) << "its text selected";  // a refused text, to be typed over
    }
    EXPECT_EQ(saved, 0) << "nothing stored";
  } else {
    EXPECT_TRUE(box_text.isEmpty()) << box_text.toStdString();
    EXPECT_EQ(saved, 1);
    if (!std::isnan(c.stored)) {
      EXPECT_EQ(FirstEntryField(lib, c.library, c.field), c.stored);
    }
    if (c.tauCaBeyondItsLimit) {
      EXPECT_EQ(FirstEntryField(lib, c.library, kTauCa), kTauCaBeyondItsLimit) << "the untouched value kept";
    }
  }
  dlclose(lib);
}

INSTANTIATE_TEST_SUITE_P(EntryDialogs, TypedNumbersTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "case" + std::to_string(info.index) + "_field" + std::to_string(info.param.field);
                         });

}  // namespace
