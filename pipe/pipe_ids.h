#pragma once
// The templates and controls of the steel-pipe editor, shared by its
// dialogs, its resources and its tests.
#include "uikit/types.h"

namespace pipe {

// Main dialog 1000.
constexpr UINT kMainDialog = 1000;
constexpr int kPatternCombo = 1001;
constexpr int kGrid = 1002;
constexpr int kHeaderD = 1003;  // column 1
constexpr int kHeaderT = 1004;  // column 2
constexpr int kHeaderButtons = 2;
constexpr int kAdd = 1006;
constexpr int kChange = 1007;
constexpr int kDelete = 1008;
constexpr int kImport = 1009;
constexpr int kExport = 1010;
constexpr int kRename = 1011;
constexpr int kVersion = 5057;
constexpr int kColumns = 10;  // D, t, A, W, I, Z, grades 400, 490, 520, 570
constexpr int kFirstGradeColumn = 7;
constexpr int kCsvFields = 6;  // D, t, the four grade flags

// Entry dialog 1002.
constexpr UINT kEditDialog = 1002;
constexpr int kGrade400 = 1008;
constexpr int kGrade490 = 1009;
constexpr int kGrade570 = 1010;
constexpr int kGrade520 = 1011;
constexpr int kDiameterEdit = 1012;
constexpr int kThicknessEdit = 1013;
// The controls' limits: the entry dialog's and the CSV import's range.
constexpr double kMinD = 10.0, kMaxD = 5000.0;
constexpr double kMinT = 1.0, kMaxT = 200.0;

}  // namespace pipe
