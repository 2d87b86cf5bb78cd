#pragma once
// The H-section editor's templates and controls, shared by its dialogs, its
// resources and its tests, with the input limits of the entry dialog's
// fifteen numeric edits (which are also the range test of the CSV import).
#include "uikit/control_properties.h"
#include "uikit/types.h"

namespace hbeam {

// Main dialog 5011.
constexpr UINT kMainDialog = 5011;
constexpr int kExport = 5008;  // "書込(&S)..."
constexpr int kGrid = 5010;
constexpr int kImport = 5012;  // "取込(&O)..."
constexpr int kAdd = 5013;
constexpr int kChange = 5014;
constexpr int kDelete = 5015;
constexpr int kRename = 5017;
constexpr int kPatternCombo = 5019;
constexpr int kFirstHeader = 5024;  // header button of column col: kFirstHeader + col - 1
constexpr int kVersion = 5057;
constexpr int kColumns = 14;
constexpr char kNameCaption[] = "H\x81\x7E" "B";  // column 1, "H×B" with × in code page 932
constexpr int kCsvFields = 15;  // the nominal size is written as its two numbers

// Entry dialog 5018.
constexpr UINT kEditDialog = 5018;
constexpr int kCalc = 5038;  // "計算(&C)..."
constexpr int kYobinaHEdit = 5040;
constexpr int kBEdit = 5041;
constexpr int kHEdit = 5042;
constexpr int kYobinaBEdit = 5043;
constexpr int kT1Edit = 5044;
constexpr int kT2Edit = 5047;
constexpr int kREdit = 5048;
constexpr int kAEdit = 5049;
constexpr int kWEdit = 5050;
constexpr int kIxEdit = 5051;
constexpr int kixEdit = 5052;
constexpr int kZxEdit = 5053;
constexpr int kIyEdit = 5054;
constexpr int kiyEdit = 5055;
constexpr int kZyEdit = 5056;

// One numeric edit of the entry dialog: its control and its saved properties.
struct InputControl {
  int id;
  uikit::VelEditProperties properties;
};

// The fifteen input controls in HBeamData order (also their tab order):
// data type, limits, and the input format's figures and flag.
inline constexpr InputControl kInputControls[15] = {
    {kYobinaHEdit, {uikit::VelDataType::Int, 3, 999, 0, 3, 0, false}},
    {kYobinaBEdit, {uikit::VelDataType::Int, 3, 999, 0, 3, 0, false}},
    {kHEdit, {uikit::VelDataType::Int, 3, 999, 0, 3, 0, false}},
    {kBEdit, {uikit::VelDataType::Int, 3, 999, 0, 3, 0, false}},
    {kT1Edit, {uikit::VelDataType::Double, 0.1, 99, 0, 3, 2, true}},
    {kT2Edit, {uikit::VelDataType::Double, 0.1, 99, 0, 3, 2, true}},
    {kREdit, {uikit::VelDataType::Int, 1, 99, 0, 2, 2, true}},
    {kAEdit, {uikit::VelDataType::Double, 1, 999.9, 0, 5, 4, true}},
    {kWEdit, {uikit::VelDataType::Double, 1, 999, 0, 4, 3, true}},
    {kIxEdit, {uikit::VelDataType::Double, 1, 999000, 0, 6, 3, true}},
    {kIyEdit, {uikit::VelDataType::Double, 1, 999000, 0, 6, 3, true}},
    {kixEdit, {uikit::VelDataType::Double, 1, 99.9, 0, 4, 3, true}},
    {kiyEdit, {uikit::VelDataType::Double, 1, 99.9, 0, 4, 3, true}},
    {kZxEdit, {uikit::VelDataType::Double, 1, 999000, 0, 6, 3, true}},
    {kZyEdit, {uikit::VelDataType::Double, 1, 999000, 0, 6, 3, true}},
};

}  // namespace hbeam
