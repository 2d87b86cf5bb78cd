#pragma once
// Modules and the module state: each table library registers itself with uikit
// at load and unregisters at unload; every export opens a ModuleStateScope, so
// that message boxes, dialogs and resources resolve in the calling library.
#include <string>
#include <vector>

#include "uikit/api.h"

namespace uikit {

struct ModuleResources;  // a module's dialog templates, menus and version block (resources.h)

class UIKIT_API Module {
 public:
  // anchor: any address inside the library, to find the library's file.
  Module(const char* name, const void* anchor, const ModuleResources* resources = nullptr);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  const std::string& name() const { return m_name; }  // "hbeamtab"; the application name of its boxes
  const std::string& file() const { return m_file; }  // the library's path, as the loader knows it
  const ModuleResources* resources() const { return m_resources; }

 private:
  std::string m_name;
  std::string m_file;
  const ModuleResources* m_resources;
};

// The module whose state is in force; null outside every export (the host).
UIKIT_API const Module* CurrentModule();
// The modules registered now, in order of registration.
UIKIT_API std::vector<const Module*> RegisteredModules();

// Makes a module's state current for its lifetime and restores the previous
// one on every path out. Scopes nest (an export calling back into uikit,
// which calls another library, and so on).
class UIKIT_API ModuleStateScope {
 public:
  explicit ModuleStateScope(const Module* module);
  ~ModuleStateScope();
  ModuleStateScope(const ModuleStateScope&) = delete;
  ModuleStateScope& operator=(const ModuleStateScope&) = delete;

 private:
  const Module* m_previous;
};

}  // namespace uikit
