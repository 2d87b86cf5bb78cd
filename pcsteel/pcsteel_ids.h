#pragma once
// The templates and controls of the PC-steel editor, shared by its dialogs,
// its resources and its tests (the same in the three libraries).
#include "uikit/types.h"

namespace pcsteel_ids {

// Entry dialog 6600.
constexpr UINT kEditDialog = 6600;
constexpr int kNameEdit = 6612;
constexpr int kAEdit = 6614;
constexpr int kTusEdit = 6615;
constexpr int kTysEdit = 6616;
constexpr int kAUnitLabel = 6617;
// The name control takes at most this many code page 932 bytes.
constexpr int kMaxNameBytes = 15;

// Main dialog 6606.
constexpr UINT kMainDialog = 6606;
constexpr int kGrid = 6607;
constexpr int kRename = 6608;
constexpr int kPatternCombo = 6609;
constexpr int kAdd = 6610;
constexpr int kChange = 6611;
constexpr int kDelete = 6613;
constexpr int kVersion = 6618;
constexpr int kColumns = 4;  // name, A, Tus, Tys

}  // namespace pcsteel_ids
