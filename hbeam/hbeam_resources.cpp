// The H-section editor's templates: main dialog 5011 and entry dialog 5018.
#include "hbeam_ids.h"
#include "uikit/resources.h"
#include "uikit/styles.h"

namespace {

using uikit::ControlKind;
using namespace hbeam;
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;  // not visible: also the hidden one
constexpr DWORD kButton = WS_TABSTOP;
// Each dialog has exactly one button with this style, its IDOK, which the Enter key presses.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
// The tab stop is what makes the order of the edits in kEditControls matter. Captions have style 0
// and are skipped by Tab. The access key of a Static caption moves the focus to the next tab stop
// after it, so a caption must stand before its edit in the array.
constexpr DWORD kEdit = WS_BORDER | WS_TABSTOP;
constexpr uikit::DialogFont kFont{"ＭＳ Ｐゴシック", 9};

// ---------------------------------------------------------------- 5011

// No row headers: column 1 starts at the grid's left edge, under its header
// button, and every header button spans its column.
constexpr int kRowHeader = 0;
// The header buttons end at 45 + 15 = 60, which is the grid's y in kMainControls. If either number
// changes, the grid has to move too, or a gap or an overlap appears.
constexpr int kHeaderY = 45, kHeaderHeight = 15;
// These widths place the header buttons and the captions above them as well as the grid's columns,
// so changing one here shifts everything to its right consistently. The order is the one in which
// FillGrid writes its texts.
constexpr uikit::GridColumn kGridColumns[kColumns] = {
    {kNameCaption, 37},
    {"H", 16},  {"B", 17},  {"t1", 19}, {"t2", 19}, {"r", 11},  {"A", 29},
    {"W", 27},  {"Ix", 36}, {"Iy", 37}, {"ix", 24}, {"iy", 22}, {"Zx", 40}, {"Zy", 39}};
constexpr uikit::GridProperties kGridProperties{kGridColumns, 0, {}, kRowHeader, false};  // the header buttons name the columns

// x of column col's header button.
constexpr int ColumnX(int col) {
  // Adds up the widths left of col: column 4 starts at 37 + 16 + 17 = 70. One past the last column
  // is valid too: ColumnX(15) adds all fourteen widths and gives the right edge, which Band needs
  // for a caption ending at column 14.
  int x = kRowHeader;
  for (int c = 1; c < col; ++c) x += kGridColumns[c - 1].width;
  return x;
}
// Column 1 gets id 5024 and column 14 gets 5037. The dialog's message map and its DDX loop count
// up from kFirstHeader in the same way, so the ids must stay consecutive.
constexpr uikit::ControlTemplate Header(int col) {
  return {ControlKind::Button, kFirstHeader + col - 1, kGridColumns[col - 1].header, ColumnX(col), kHeaderY,
          kGridColumns[col - 1].width, kHeaderHeight, kButton};
}
// A caption of the header band over columns first..last.
constexpr uikit::ControlTemplate Band(const char* caption, int first, int last, int y) {
  // The width is the distance to the start of the column after last. For columns 2 to 6 that is x
  // = 37 and width 119 - 37 = 82. With a height of 10, the caption rows at 24 and 34 stack without
  // overlap and end at 44, just above the header buttons at 45.
  return {ControlKind::Label, IDC_STATIC, caption, ColumnX(first), y, ColumnX(last + 1) - ColumnX(first), 10, 0};
}

// The array order is also the tab order. Texts with an exponent, written as {^2}, are in Label
// controls here and in the entry dialog, while the entry dialog's ordinary captions are Static.
// The letters after & must stay unique within a dialog for each access key to reach one control.
constexpr uikit::ControlTemplate kMainControls[] = {
    {ControlKind::ComboBox, kPatternCombo, "", 6, 6, 120, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Button, kRename, "パターン名変更(&P)...", 130, 5, 76, 14, kButton},
    {ControlKind::Button, kAdd, "追加(&I)...", 212, 5, 50, 14, kButton},
    {ControlKind::Button, kChange, "変更(&C)...", 266, 5, 50, 14, kButton},
    {ControlKind::Button, kDelete, "削除(&D)", 320, 5, 50, 14, kButton},
    Band("呼び名", 1, 1, 24),
    Band("標準断面寸法", 2, 6, 24),
    Band("mm", 2, 6, 34),
    Band("断面積", 7, 7, 24),
    Band("cm{^2}", 7, 7, 34),
    Band("質量", 8, 8, 24),
    Band("kg/m", 8, 8, 34),
    Band("断面二次モーメント", 9, 10, 24),
    Band("cm{^4}", 9, 10, 34),
    Band("断面二次半径", 11, 12, 24),
    Band("cm", 11, 12, 34),
    Band("断面係数", 13, 14, 24),
    Band("cm{^3}", 13, 14, 34),
    Header(1), Header(2), Header(3), Header(4), Header(5), Header(6), Header(7),
    Header(8), Header(9), Header(10), Header(11), Header(12), Header(13), Header(14),
    {ControlKind::Grid, kGrid, "", 0, 60, 383, 192, WS_BORDER | WS_TABSTOP, nullptr, &kGridProperties},
    {ControlKind::Button, kVersion, "バージョン(&V)", 6, 262, 60, 14, kButton},
    {ControlKind::Button, kImport, "取込(&O)...", 150, 262, 50, 14, kButton},
    {ControlKind::Button, kExport, "書込(&S)...", 204, 262, 50, 14, kButton},
    {ControlKind::Button, IDOK, "保存終了", 270, 262, 50, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 326, 262, 50, 14, kButton},
};
// The grid is 383 wide, so 10 units remain beside the columns. Header and caption positions follow
// a changed width by themselves, but the grid's and the dialog's widths are fixed numbers, and
// this check forces a look at them.
static_assert(ColumnX(kColumns + 1) == 373, "the fourteen columns, the scroll bar beside them");

// ---------------------------------------------------------------- 5018

constexpr const uikit::VelEditProperties* Limits(int field) { return &kInputControls[field].properties; }
// Layout of the upper box: an edit spans 84 to 128 and its unit starts at 132. The two
// nominal-size edits don't follow it, as they share one row: 84 to 114, the × sign at 117, then
// 126 to 156.
constexpr int kEditX = 84, kEditW = 44, kUnitX = 132;
// The three rows of edits start at 170, 192 and 214. The last ends at 226, inside the group box,
// which spans 152 to 228.
constexpr int kPropertyY = 170;  // first row of edits in the section-property box
// An edit is 12 high and the next heading starts 8 above the next edit. The second row's heading
// is therefore at 184, 2 below the end of the first row at 182, and fills the space down to 192. A
// smaller step would make them overlap.
constexpr int kPropertyRow = 22;  // from one row of edits to the next, its heading between
// Left edges of the two property columns. In each, the edit starts 42 further right and the unit
// 96 further right. The left column's units end at 12 + 96 + 30 = 138, before the right column
// starts. The right column's end at 276, within the box's edge at 284.
constexpr int kLeft = 12, kRight = 150;

// The edits come in HBeamData order: that is the tab order.
constexpr uikit::ControlTemplate kEditControls[] = {
    {ControlKind::Button, IDC_STATIC, "標準断面寸法", 6, 4, 278, 112, BS_GROUPBOX},
    {ControlKind::Static, IDC_STATIC, "呼び名(&Y) H\x81\x7E"
                                      "B =",
     12, 18, 70, 8, 0},
    {ControlKind::NumericEdit, kYobinaHEdit, "", kEditX, 16, 30, 12, kEdit, Limits(0)},
    {ControlKind::Static, IDC_STATIC, "\x81\x7E", 117, 18, 8, 8, 0},
    {ControlKind::NumericEdit, kYobinaBEdit, "", 126, 16, 30, 12, kEdit, Limits(1)},
    {ControlKind::Static, IDC_STATIC, "高さ(&H)", 12, 34, 48, 8, 0},
    {ControlKind::Static, IDC_STATIC, "H  =", 62, 34, 20, 8, 0},
    {ControlKind::NumericEdit, kHEdit, "", kEditX, 32, kEditW, 12, kEdit, Limits(2)},
    {ControlKind::Static, IDC_STATIC, "(mm)", kUnitX, 34, 24, 8, 0},
    {ControlKind::Static, IDC_STATIC, "辺  (&B)", 12, 50, 48, 8, 0},
    {ControlKind::Static, IDC_STATIC, "B  =", 62, 50, 20, 8, 0},
    {ControlKind::NumericEdit, kBEdit, "", kEditX, 48, kEditW, 12, kEdit, Limits(3)},
    {ControlKind::Static, IDC_STATIC, "(mm)", kUnitX, 50, 24, 8, 0},
    {ControlKind::Static, IDC_STATIC, "ウェブ       (&T) t1 =", 12, 66, 70, 8, 0},
    {ControlKind::NumericEdit, kT1Edit, "", kEditX, 64, kEditW, 12, kEdit, Limits(4)},
    {ControlKind::Static, IDC_STATIC, "(mm)", kUnitX, 66, 24, 8, 0},
    {ControlKind::Static, IDC_STATIC, "フランジ    (&U) t2 =", 12, 82, 70, 8, 0},
    {ControlKind::NumericEdit, kT2Edit, "", kEditX, 80, kEditW, 12, kEdit, Limits(5)},
    {ControlKind::Static, IDC_STATIC, "(mm)", kUnitX, 82, 24, 8, 0},
    {ControlKind::Static, IDC_STATIC, "丸み半径  (&R)   r =", 12, 98, 70, 8, 0},
    {ControlKind::NumericEdit, kREdit, "", kEditX, 96, kEditW, 12, kEdit, Limits(6)},
    {ControlKind::Static, IDC_STATIC, "(mm)", kUnitX, 98, 24, 8, 0},
    {ControlKind::Static, IDC_STATIC, "断面積(&A)", 12, 124, 48, 8, 0},
    {ControlKind::Static, IDC_STATIC, "A  =", 62, 124, 20, 8, 0},
    {ControlKind::NumericEdit, kAEdit, "", kEditX, 122, kEditW, 12, kEdit, Limits(7)},
    {ControlKind::Label, 5016, "(cm{^2})", kUnitX, 124, 30, 8, 0},
    {ControlKind::Static, IDC_STATIC, "単位質量(&W)", 12, 140, 48, 8, 0},
    {ControlKind::Static, IDC_STATIC, "W  =", 62, 140, 20, 8, 0},
    {ControlKind::NumericEdit, kWEdit, "", kEditX, 138, kEditW, 12, kEdit, Limits(8)},
    {ControlKind::Static, IDC_STATIC, "(kg/m)", kUnitX, 140, 30, 8, 0},
    {ControlKind::Button, IDC_STATIC, "断面特性", 6, 152, 278, 76, BS_GROUPBOX},
    {ControlKind::Static, IDC_STATIC, "断面二次モーメント", kLeft, kPropertyY - 8, 70, 8, 0},
    {ControlKind::Static, IDC_STATIC, "(&I)    Ix =", kLeft, kPropertyY + 2, 40, 8, 0},
    {ControlKind::NumericEdit, kIxEdit, "", kLeft + 42, kPropertyY, 50, 12, kEdit, Limits(9)},
    {ControlKind::Label, 5017, "(cm{^4})", kLeft + 96, kPropertyY + 2, 30, 8, 0},
    {ControlKind::Static, IDC_STATIC, "断面二次モーメント", kRight, kPropertyY - 8, 70, 8, 0},
    {ControlKind::Static, IDC_STATIC, "(&J)    Iy =", kRight, kPropertyY + 2, 40, 8, 0},
    {ControlKind::NumericEdit, kIyEdit, "", kRight + 42, kPropertyY, 50, 12, kEdit, Limits(10)},
    {ControlKind::Label, 5019, "(cm{^4})", kRight + 96, kPropertyY + 2, 30, 8, 0},
    {ControlKind::Static, IDC_STATIC, "断面二次半径", kLeft, kPropertyY + kPropertyRow - 8, 70, 8, 0},
    {ControlKind::Static, IDC_STATIC, "(&K)   ix =", kLeft, kPropertyY + kPropertyRow + 2, 40, 8, 0},
    {ControlKind::NumericEdit, kixEdit, "", kLeft + 42, kPropertyY + kPropertyRow, 50, 12, kEdit, Limits(11)},
    {ControlKind::Label, 5021, "(cm)", kLeft + 96, kPropertyY + kPropertyRow + 2, 30, 8, 0},
    {ControlKind::Static, IDC_STATIC, "断面二次半径", kRight, kPropertyY + kPropertyRow - 8, 70, 8, 0},
    {ControlKind::Static, IDC_STATIC, "(&L)   iy =", kRight, kPropertyY + kPropertyRow + 2, 40, 8, 0},
    {ControlKind::NumericEdit, kiyEdit, "", kRight + 42, kPropertyY + kPropertyRow, 50, 12, kEdit, Limits(12)},
    {ControlKind::Label, 5022, "(cm)", kRight + 96, kPropertyY + kPropertyRow + 2, 30, 8, 0},
    {ControlKind::Static, IDC_STATIC, "断面係数", kLeft, kPropertyY + 2 * kPropertyRow - 8, 70, 8, 0},
    {ControlKind::Static, IDC_STATIC, "(&M)  Zx =", kLeft, kPropertyY + 2 * kPropertyRow + 2, 40, 8, 0},
    {ControlKind::NumericEdit, kZxEdit, "", kLeft + 42, kPropertyY + 2 * kPropertyRow, 50, 12, kEdit, Limits(13)},
    {ControlKind::Label, 5018, "(cm{^3})", kLeft + 96, kPropertyY + 2 * kPropertyRow + 2, 30, 8, 0},
    {ControlKind::Static, IDC_STATIC, "断面係数", kRight, kPropertyY + 2 * kPropertyRow - 8, 70, 8, 0},
    {ControlKind::Static, IDC_STATIC, "(&N)  Zy =", kRight, kPropertyY + 2 * kPropertyRow + 2, 40, 8, 0},
    {ControlKind::NumericEdit, kZyEdit, "", kRight + 42, kPropertyY + 2 * kPropertyRow, 50, 12, kEdit, Limits(14)},
    {ControlKind::Label, 5020, "(cm{^3})", kRight + 96, kPropertyY + 2 * kPropertyRow + 2, 30, 8, 0},
    {ControlKind::Button, kCalc, "計算(&C)...", 6, 231, 60, 14, kButton},
    {ControlKind::Button, IDOK, "OK", 174, 231, 50, 14, kDefaultButton},
    {ControlKind::Button, IDCANCEL, "ｷｬﾝｾﾙ", 230, 231, 50, 14, kButton},
};

// LoadInputLimits looks up the entry dialog here by its id and creates it to read the edits'
// ranges, so this template serves the CSV import as well as the editor. The lowest buttons end at
// 276 of 285 in the main dialog and at 245 of 247 in the entry dialog, which leaves almost no room
// for another row there.
constexpr uikit::DialogTemplate kDialogs[] = {
    {kMainDialog, "H形鋼の規格(断面性能)", 0, 0, 383, 285, kModal, kFont, kMainControls},
    {kEditDialog, "H形鋼の規格(断面性能)の編集", 0, 0, 290, 247, kModal, kFont, kEditControls},
};

}  // namespace

// A const object at namespace scope is local to its source file in C++. This declaration before
// the definition gives it external linkage, so other sources can refer to it.
extern const uikit::ResourceTable kHBeamResources;
const uikit::ResourceTable kHBeamResources{kDialogs, {}};
