#pragma once
// The ids the table editors share: the grid's context menus with their
// commands (menu resources in resources.cpp), and per library the controls
// of its main dialog and the template of its entry dialog. 0 = the library's
// dialog has no such control.
#include "uikit/types.h"

// Menu 5500: hbeamtab, pipetab, rebartab (the allowable-stress libraries
// carry their own 5500 with "編集(&E)" alone: kChangeOnlyMenu).
constexpr UINT kEntryMenuId = 5500;
constexpr UINT kEntryMenuAdd = 32771;      // "追加(&I)" -> OnAdd
constexpr UINT kEntryMenuChange = 32772;   // "編集(&E)" -> OnChange
constexpr UINT kEntryMenuDelete = 32773;   // "削除(&D)" -> OnDelete
constexpr UINT kEntryMenuShowAll = 32774;  // "すべて表示(&A)" -> ResetFilters, UpdateFilterIndicators, ApplyFilters
// Menu 6700: the PC-steel libraries.
constexpr UINT kPCSteelMenuId = 6700;
constexpr UINT kPCSteelMenuAdd = 33000;
constexpr UINT kPCSteelMenuChange = 33001;
constexpr UINT kPCSteelMenuDelete = 33002;

// The version button of every main dialog but the PC-steel one (6618).
constexpr int kVersionButtonId = 5057;

struct MainDialogIds {
  UINT dialog;       // template
  int patternCombo;  // drop-down list of the pattern names
  int grid;
  int add;           // "追加(&I)..."
  int change;        // "変更(&C)..."
  int remove;        // "削除(&D)"
  int importCsv;     // "取込(&O)..."
  int exportCsv;     // "書込(&S)..."
  int rename;        // "パターン名変更(&P)..."
  int version;       // "バージョン(&V)"
  UINT contextMenu;
  UINT entryDialog;  // template of the library's entry dialog
};

constexpr MainDialogIds kHBeamMainDialog{5011, 5019, 5010, 5013, 5014, 5015, 5012, 5008, 5017, kVersionButtonId, kEntryMenuId, 5018};
constexpr MainDialogIds kPipeMainDialog{1000, 1001, 1002, 1006, 1007, 1008, 1009, 1010, 1011, kVersionButtonId, kEntryMenuId, 1002};
constexpr MainDialogIds kBarMainDialog{9000, 9003, 9000, 9010, 9011, 9012, 9013, 9014, 9004, kVersionButtonId, kEntryMenuId, 9002};
constexpr MainDialogIds kPCSteelMainDialog{6606, 6609, 6607, 6610, 6611, 6613, 0, 0, 6608, 6618, kPCSteelMenuId, 6600};
// concallowtab and steelallowtab: change only, on button 13000.
constexpr MainDialogIds kAllowMainDialog{5011, 5019, 5010, 0, 13000, 0, 0, 0, 5017, kVersionButtonId, kEntryMenuId, 5018};
