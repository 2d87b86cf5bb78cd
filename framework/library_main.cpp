// Load and unload of one table library: its module (with its resources: the
// framework's dialogs, the kind's, and the version block), its one table
// object and its application object, constructed in this order at load and
// destroyed in the reverse order at unload (dlclose runs the destructors).
//
// A kind with resources of its own names its table in the library's
// definitions: TABLELIB_KIND_RESOURCES=kHBeamResources, a global
// `extern const uikit::ResourceTable`.
#include <new>

#include "instance.h"
#include "resources.h"
#include "table_dll_app.h"
#include "uikit/module.h"
#include "uikit/resources.h"

#ifndef TABLELIB_NAME
#error "TABLELIB_NAME names the library"
#endif
#if !defined(TABLELIB_VERSION_MAJOR) || !defined(TABLELIB_VERSION_MINOR) || !defined(TABLELIB_VERSION_PATCH) || \
    !defined(TABLELIB_VERSION_TWEAK)
#error "TABLELIB_VERSION_MAJOR..TWEAK give the library's version (the project's, from CMake)"
#endif

#ifdef TABLELIB_KIND_RESOURCES
extern const uikit::ResourceTable TABLELIB_KIND_RESOURCES;
#endif

CKikakuBase* g_pKikaku = nullptr;

namespace {

#define TABLELIB_TEXT_(x) #x
#define TABLELIB_TEXT(x) TABLELIB_TEXT_(x)

// The version block: Japanese (0x0411) with the Unicode code page (0x04B0)
// as its one translation, and the version as the library's file carries it.
constexpr char kVersionText[] = TABLELIB_TEXT(TABLELIB_VERSION_MAJOR) ", " TABLELIB_TEXT(TABLELIB_VERSION_MINOR) ", " TABLELIB_TEXT(
    TABLELIB_VERSION_PATCH) ", " TABLELIB_TEXT(TABLELIB_VERSION_TWEAK);
#if defined(_WIN32)
#define TABLELIB_FILE_NAME TABLELIB_NAME ".dll"
#else
#define TABLELIB_FILE_NAME "lib" TABLELIB_NAME ".so"
#endif
constexpr uikit::VersionString kVersionStrings[] = {
    {"FileDescription", TABLELIB_NAME},
    {"FileVersion", kVersionText},
    {"InternalName", TABLELIB_NAME},
    {"OriginalFilename", TABLELIB_FILE_NAME},
    {"ProductName", TABLELIB_NAME},
    {"ProductVersion", kVersionText},
};
constexpr uikit::VersionStringTable kVersionTables[] = {{"041104b0", kVersionStrings}};
constexpr uikit::VersionTranslation kTranslations[] = {{0x0411, 0x04B0}};
constexpr WORD kVersionNumbers[] = {TABLELIB_VERSION_MAJOR, TABLELIB_VERSION_MINOR, TABLELIB_VERSION_PATCH,
                                    TABLELIB_VERSION_TWEAK};
static_assert(sizeof kVersionNumbers / sizeof kVersionNumbers[0] == 4, "four version numbers, none of them empty");
constexpr uikit::VersionBlock kVersionBlock{
    {kVersionNumbers[0], kVersionNumbers[1], kVersionNumbers[2], kVersionNumbers[3]},
    {kVersionNumbers[0], kVersionNumbers[1], kVersionNumbers[2], kVersionNumbers[3]},
    kTranslations,
    kVersionTables};

// The kind's dialogs first, then the framework's shared ones.
const uikit::ResourceTable* const kResourceTables[] = {
#ifdef TABLELIB_KIND_RESOURCES
    &TABLELIB_KIND_RESOURCES,
#endif
    &kFrameworkResources};
const uikit::ModuleResources kResources{kResourceTables, &kVersionBlock};

uikit::Module g_module(TABLELIB_NAME, &g_pKikaku, &kResources);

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
