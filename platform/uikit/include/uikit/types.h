#pragma once
// The plain types and constants of the class library: BOOL, the integer types
// of window messages, the handles, message-box styles and the command results
// that dialogs and message boxes return.
#include <cstdint>

typedef int BOOL;  // 32 bits, TRUE 1 / FALSE 0, as the exports pass it
typedef unsigned int UINT;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::uintptr_t WPARAM;  // the two arguments of a window message
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;  // what a window message answers
typedef std::intptr_t INT_PTR;  // the result of DoModal
typedef const char* LPCTSTR;    // texts are code page 932 bytes
typedef char* LPTSTR;

namespace uikit {
class Window;
class Module;
}  // namespace uikit
// A window: the object uikit owns (null: no window).
typedef uikit::Window* HWND;
// A module: a table library registered with uikit (null: the host).
typedef const uikit::Module* HINSTANCE;
#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// Buttons of a message box (low four bits of its style).
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_TYPEMASK = 0xF;
// Icons (next four bits).
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONERROR = MB_ICONSTOP;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONMASK = 0xF0;

// Results of message boxes and modal dialogs.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
