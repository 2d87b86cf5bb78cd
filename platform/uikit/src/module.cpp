// The module registry and the current module state.
#include "uikit/module.h"

#include <algorithm>

#include "os/module_file.h"

namespace uikit {
namespace {

// Function-local statics: modules register during other libraries' static
// initialisation, before or after ours.
std::vector<const Module*>& Registry() {
  static std::vector<const Module*> modules;
  return modules;
}

const Module*& Current() {
  static const Module* current = nullptr;
  return current;
}

}  // namespace

Module::Module(const char* name, const void* anchor, const ModuleResources* resources)
    : m_name(name ? name : ""), m_resources(resources) {
  m_file = os::ModuleFileOf(anchor);
  Registry().push_back(this);
}

Module::~Module() {
  auto& modules = Registry();
  modules.erase(std::remove(modules.begin(), modules.end(), this), modules.end());
  if (Current() == this) Current() = nullptr;
}

const Module* CurrentModule() { return Current(); }

std::vector<const Module*> RegisteredModules() { return Registry(); }

ModuleStateScope::ModuleStateScope(const Module* module) : m_previous(Current()) { Current() = module; }

ModuleStateScope::~ModuleStateScope() { Current() = m_previous; }

}  // namespace uikit
