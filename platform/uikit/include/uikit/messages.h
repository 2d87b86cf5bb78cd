#pragma once
// Window messages, control notifications and the other small constants that
// the dialogs' code and the message maps speak in.
#include "uikit/types.h"

// Window messages.
constexpr UINT WM_SETREDRAW = 0x000B;    // wParam: redraw on (TRUE) or suspended
constexpr UINT WM_CLOSE = 0x0010;        // the close box
constexpr UINT WM_SHOWWINDOW = 0x0018;   // wParam: shown (TRUE) or hidden; lParam: status
constexpr UINT WM_DRAWITEM = 0x002B;     // an owner-drawn control is to be drawn
constexpr UINT WM_CONTEXTMENU = 0x007B;  // wParam: the HWND clicked; lParam: screen point
constexpr UINT WM_KEYDOWN = 0x0100;      // wParam: the key
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;      // wParam: MAKEWPARAM(id, notification); lParam: the control's HWND
constexpr UINT WM_LBUTTONDOWN = 0x0201;  // lParam: client point
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_SETSTYLE = 0x00F4;     // wParam: the new button style; lParam: redraw
// An event of a hosted control (the grid's double click, the numeric edit's
// change): wParam: MAKEWPARAM(control id, event number); lParam: a const
// uikit::EventArgs*.
constexpr UINT WM_CONTROL_EVENT = 0x8001;

// Notifications in WM_COMMAND (menu commands and accelerators send 0).
constexpr UINT BN_CLICKED = 0;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT EN_CHANGE = 0x0300;

// Keys.
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_PRIOR = 0x21;  // Page Up
constexpr WPARAM VK_NEXT = 0x22;   // Page Down
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_DELETE = 0x2E;
constexpr WPARAM VK_APPS = 0x5D;   // the Menu key; backends hand Shift+F10 over as it too

// ShowWindow.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

// Check states of buttons.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

// "No item" of list and combo boxes.
constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;

// A message as a message loop holds it (PreTranslateMessage).
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
