// Load and unload of one table library: its module, its one table object and
// its application object, constructed in this order at load and destroyed in
// the reverse order at unload (dlclose runs the destructors).
#include <new>

#include "instance.h"
#include "table_dll_app.h"
#include "uikit/module.h"

#ifndef TABLELIB_NAME
#error "TABLELIB_NAME names the library"
#endif

CKikakuBase* g_pKikaku = nullptr;

namespace {

uikit::Module g_module(TABLELIB_NAME, &g_pKikaku);

struct InstanceLifetime {
  InstanceLifetime() { CreateInstance(); }
  ~InstanceLifetime() { DestroyInstance(); }
} g_instanceLifetime;

CTableDllApp theApp;

struct AppStart {
  AppStart() {
    uikit::ModuleStateScope scope(&g_module);
    theApp.InitInstance();
  }
} g_appStart;

}  // namespace

const uikit::Module& ThisModule() { return g_module; }

void CreateInstance() {
  uikit::ModuleStateScope scope(&g_module);
  try {
    g_pKikaku = NewKikaku();
  } catch (const std::bad_alloc&) {
    g_pKikaku = nullptr;
  }
}

CKikakuBase* GetInstance() {
  if (!g_pKikaku) CreateInstance();
  return g_pKikaku;
}

void DestroyInstance() {
  delete g_pKikaku;
  g_pKikaku = nullptr;
}
