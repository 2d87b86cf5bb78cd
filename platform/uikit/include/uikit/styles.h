#pragma once
// Styles of windows and controls as dialog templates give them.
#include "uikit/types.h"

// Every window.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;    // the first control of a group (radio buttons)
constexpr DWORD WS_TABSTOP = 0x00010000;

// Dialogs.
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CENTER = 0x0800;

// Buttons: the low four bits are the button's type.
constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;  // Enter presses it
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_OWNERDRAW = 0xB;
constexpr DWORD BS_TYPEMASK = 0xF;
constexpr DWORD BS_LEFT = 0x100;       // the caption's place across the button
constexpr DWORD BS_RIGHT = 0x200;
constexpr DWORD BS_CENTER = 0x300;
constexpr DWORD BS_MULTILINE = 0x2000;  // the caption's line breaks start new lines

// Statics: texts, and frames and rectangles without text.
constexpr DWORD SS_LEFT = 0x0;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;
constexpr DWORD SS_GRAYRECT = 0x5;    // a rectangle filled grey
constexpr DWORD SS_BLACKFRAME = 0x7;  // a black frame, its inside left as it is
constexpr DWORD SS_TYPEMASK = 0x1F;

// List boxes and combo boxes.
constexpr DWORD LBS_NOTIFY = 0x0001;  // reports selection changes and double clicks
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;

// Edits.
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
