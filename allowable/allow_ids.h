#pragma once
// The templates and controls of the two allowable-stress editors, shared by
// their dialogs, their resources and their tests. Both libraries use the
// same template ids (each registers only its own templates).
#include "uikit/types.h"

namespace allow_ids {

// Main dialog 5011 (both libraries).
constexpr UINT kMainDialog = 5011;
constexpr int kGrid = 5010;
constexpr int kPatternCombo = 5019;
constexpr int kRename = 5017;
constexpr int kChange = 13000;
constexpr int kVersion = 5057;

// Row dialog 5018 (both libraries).
constexpr UINT kEditDialog = 5018;
constexpr int kRowLabel = 13001;  // the row's design strength or name

// Concrete row dialog.
constexpr int kSigmaCaEdit = 5042;
constexpr int kTauCaEdit = 5041;
constexpr int kTauOaEdit = 5049;
constexpr int kSigmaSaEdit = 5051;
constexpr int kEcEdit = 5052;

// Steel row dialog.
constexpr int kShortTauEdit = 14000;
constexpr int kShortSigmaEdit = 14001;
constexpr int kLongTauEdit = 14002;
constexpr int kLongSigmaEdit = 14003;

}  // namespace allow_ids
