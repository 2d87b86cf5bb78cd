#pragma once
// Code page 932 <-> UTF-16 for the wide API, with code page 932 named (the
// ANSI code page of the machine may be any) and no best-fit look-alikes on
// the way back: Wine, like Windows, would otherwise turn a character code
// page 932 lacks into a similar one rather than report it.
#include <windows.h>

#include <string>

namespace uikit::win32::native {

std::wstring Wide(const std::string& cp932);
// False when the text holds a character code page 932 lacks.
bool ToCp932(const std::wstring& wide, std::string* cp932);
// The text, with '?' for what code page 932 lacks.
std::string Cp932(const std::wstring& wide);
std::wstring WindowTextOf(HWND window);

}  // namespace uikit::win32::native
