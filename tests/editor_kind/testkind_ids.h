#pragma once
// The test kind's templates and controls, shared by its dialogs and its tests.
#include "uikit/types.h"

namespace testkind {

// Main dialog 7000.
constexpr UINT kMainDialog = 7000;
constexpr int kPatternCombo = 7001;
constexpr int kRename = 7002;
constexpr int kAdd = 7003;
constexpr int kChange = 7004;
constexpr int kDelete = 7005;
constexpr int kVersion = 7006;
constexpr int kImport = 7007;  // "取込(&O)..."
constexpr int kExport = 7008;  // "書込(&S)..."
constexpr int kGrid = 7010;
constexpr int kFirstHeader = 7011;  // the header buttons of columns 1..4
constexpr int kColumns = 4;         // width, thickness, grade: numbers; mark: text
constexpr int kMarkColumn = 4;
constexpr int kCsvFields = 4;       // width, thickness, grade, mark
// The input range of the entry dialog's controls, which the import keeps too.
constexpr double kMinWidth = 1, kMaxWidth = 3000;
constexpr double kMinThickness = 0.1, kMaxThickness = 100;
constexpr int kMinGrade = 1, kMaxGrade = 9;
constexpr int kMaxMarkBytes = 15;

// Entry dialog 7100.
constexpr UINT kEditDialog = 7100;
constexpr int kMarkEdit = 7101;  // first on screen, last in the check list
constexpr int kWidthEdit = 7102;
constexpr int kThicknessEdit = 7103;
constexpr int kGradeEdit = 7104;

constexpr int kCapacity = 4;
constexpr int kPatterns = 6;

}  // namespace testkind
