// Loading libraries through dlopen.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "library_loader.h"

namespace library_loader {

std::string FileName(const std::string& name) { return "lib" + name + ".so"; }

std::string InstalledFileName(const std::string& name, const std::string& major_version) {
  return FileName(name) + "." + major_version;
}

const char* BuildFolder() { return "lib"; }

bool IsPath(const std::string& library) { return library.find('/') != std::string::npos; }

bool EndsInSeparator(const std::string& folder) { return !folder.empty() && folder.back() == '/'; }

std::string KeyOf(const std::string& path) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so a bare file name is kept whole.
  std::string key = path.substr(path.rfind('/') + 1);
  if (key.compare(0, 3, "lib") == 0) key.erase(0, 3);
  // Cutting at the first ".so" drops a version suffix with it: "hbeamtab.so.2" is cut at index 8.
  const std::size_t so = key.find(".so");
  if (so != std::string::npos) key.erase(so);
  return key;
}

void* Open(const std::string& path, std::string* why, bool global) {
  // RTLD_NOW resolves undefined functions here, so a library with a missing dependency fails in
  // Open, not at a later call.
  void* library = dlopen(path.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
  if (!library && why) {
    // dlerror clears its message once read, so it is called once and the pointer kept.
    const char* error = dlerror();
    *why = error ? error : "dlopen failed";
  }
  return library;
}

void Close(void* library) {
  if (library) dlclose(library);
}

void* Find(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

void* FindOrdinal(void*, unsigned) { return nullptr; }

void* LibraryOf(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return nullptr;
  // RTLD_NOLOAD never loads anything: it returns the handle of a library already loaded and adds a
  // reference, which the caller gives back through Close.
  return dlopen(info.dli_fname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
}

std::vector<std::string> ProgramArguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

std::string ExecutableFolder() {
  char path[PATH_MAX];
  // readlink writes no terminating null, so the string below is built from the returned length.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return std::string();
  std::string file(path, std::size_t(length));
  return file.substr(0, file.rfind('/'));
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace library_loader
