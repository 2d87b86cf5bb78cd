#pragma once
// The templates and controls of the reinforcing-bar editor, shared by its
// dialogs, its resources and its tests.
#include "uikit/types.h"

namespace rebar {

// Main dialog 9000.
constexpr UINT kMainDialog = 9000;
constexpr int kGrid = 9000;
constexpr int kPatternCombo = 9003;
constexpr int kRename = 9004;
constexpr int kFirstHeader = 9005;  // the header buttons of columns 1..5
constexpr int kColumns = 5;
constexpr int kAdd = 9010;
constexpr int kChange = 9011;
constexpr int kDelete = 9012;
constexpr int kImport = 9013;
constexpr int kExport = 9014;
constexpr int kVersion = 5057;
constexpr int kCsvFields = 2;  // yobina, d

// Entry dialog 9002.
constexpr UINT kEditDialog = 9002;
constexpr int kDiameterEdit = 9002;
constexpr int kYobinaEdit = 9003;
// The controls' limits: the entry dialog's and the CSV import's range.
constexpr double kMinYobina = 5, kMaxYobina = 99;
constexpr double kMinDiameter = 5.0, kMaxDiameter = 99.9;

}  // namespace rebar
