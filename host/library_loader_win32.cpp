// Loading DLLs through LoadLibraryW, with paths converted from code page 932
// explicitly (not the system's ANSI code page).
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <string>

#include "library_loader.h"

namespace library_loader {
namespace {

constexpr UINT kCp932 = 932;

std::wstring Wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  // The first call only measures. The length passed in excludes a terminator, so none is counted
  // or written. Text that cannot be converted gives length 0 and so an empty result.
  const int length = MultiByteToWideChar(kCp932, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(std::size_t(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(kCp932, 0, text.data(), int(text.size()), wide.data(), length);
  return wide;
}

// The reverse of Wide, with the same measure-then-convert steps. WC_NO_BEST_FIT_CHARS turns a
// character that code page 932 lacks into "?" instead of a lookalike, which could name a different
// file.
std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int length =
      WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), nullptr, 0, "?", nullptr);
  std::string text(std::size_t(length > 0 ? length : 0), '\0');
  if (length > 0)
    WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), text.data(), length, "?", nullptr);
  return text;
}

std::string Describe(DWORD error) {
  std::string text = "Windows error " + std::to_string(error);
  wchar_t* message = nullptr;
  // The system allocates the message buffer, hence the cast of the pointer's address and the
  // LocalFree below. IGNORE_INSERTS leaves placeholders such as %1 as they are, since no arguments
  // are passed for them. If no text is found, the result is just the error number.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
      MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  if (length > 0 && message) {
    std::wstring wide(message, length);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ')) wide.pop_back();
    text += " (" + Narrow(wide) + ")";
  }
  if (message) LocalFree(message);
  return text;
}

// Last separator of a path, found on its UTF-16 text so that a trail byte
// 0x5C of a double-byte character is never taken for one.
std::wstring::size_type LastSeparator(const std::wstring& path) { return path.find_last_of(L"\\/"); }

}  // namespace

std::string FileName(const std::string& name) { return name + ".dll"; }

std::string InstalledFileName(const std::string& name, const std::string&) { return FileName(name); }

const char* BuildFolder() { return "bin"; }

bool IsPath(const std::string& library) { return LastSeparator(Wide(library)) != std::wstring::npos; }

bool EndsInSeparator(const std::string& folder) {
  const std::wstring wide = Wide(folder);
  return !wide.empty() && (wide.back() == L'\\' || wide.back() == L'/');
}

std::string KeyOf(const std::string& path) {
  const std::wstring wide = Wide(path);
  const auto separator = LastSeparator(wide);
  std::wstring key = separator == std::wstring::npos ? wide : wide.substr(separator + 1);
  const auto dot = key.rfind(L'.');
  // The comparison ignores case, so "HBEAMTAB.DLL" gives "HBEAMTAB"; the key keeps the case of the
  // path. Only a final ".dll" goes: "a.b.dll" gives "a.b", and another extension stays.
  if (dot != std::wstring::npos && CompareStringOrdinal(key.c_str() + dot, -1, L".dll", -1, TRUE) == CSTR_EQUAL)
    key.erase(dot);
  return Narrow(key);
}

void* Open(const std::string& path, std::string* why, bool) {
  HMODULE library = LoadLibraryW(Wide(path).c_str());
  // The error code is read before Describe runs, whose own Windows calls could replace it.
  if (!library && why) *why = Describe(GetLastError());
  return reinterpret_cast<void*>(library);
}

void Close(void* library) {
  if (library) FreeLibrary(static_cast<HMODULE>(library));
}

void* Find(void* library, const char* name) {
  return library ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name)) : nullptr;
}

void* FindOrdinal(void* library, unsigned ordinal) {
  // An ordinal travels in the low 16 bits of the name pointer. Without the upper limit 0x10005
  // would be cut to 5 and find another export.
  if (!library || ordinal == 0 || ordinal > 0xFFFF) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), MAKEINTRESOURCEA(ordinal)));
}

void* LibraryOf(const void* address) {
  HMODULE library = nullptr;
  // With only the FROM_ADDRESS flag the call adds a reference to the module, which the caller
  // releases through Close. The address may lie anywhere inside the module.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<LPCWSTR>(address), &library))
    return nullptr;
  return reinterpret_cast<void*>(library);
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // argv serves only as the fallback when the wide command line cannot be split.
  if (!wide) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Narrow(wide[i]));
  // The array and its strings are one allocation, so a single LocalFree releases them, after the
  // texts have been copied.
  LocalFree(wide);
  return arguments;
}

std::string ExecutableFolder() {
  std::wstring file(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, file.data(), DWORD(file.size()));
  // A path too long for the buffer is cut and reported as the buffer's full size, so that length
  // counts as failure, like 0.
  if (length == 0 || length >= file.size()) return std::string();
  file.resize(length);
  const auto separator = LastSeparator(file);
  return separator == std::wstring::npos ? std::string() : Narrow(file.substr(0, separator));
}

bool FileExists(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace library_loader
