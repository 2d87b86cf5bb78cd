/* The public headers are C: all of them compiled together as C11 (no clashing
 * names; one LINK macro defined, as a host linking strandtab would, so its
 * declarations are compiled too), their record layouts checked by their own
 * static assertions, and the libraries named on the command line
 * (library=path) used from C through the pointer types, loaded as a C host
 * loads them on its system. */
#include <stdio.h>
#include <string.h>

#define STRANDTAB_LINK
#include "concallowtab.h"
#include "hbeamtab.h"
#include "multistrandtab.h"
#include "pcbartab.h"
#include "pcsteel.h"
#include "pipetab.h"
#include "rebartab.h"
#include "steelallowtab.h"
#include "strandtab.h"
#include "tablelib.h"

#ifdef _WIN32
#include <windows.h>
#define dlopen(path, flags) ((void*)LoadLibraryA(path))
#define dlsym(lib, name) ((void*)GetProcAddress((HMODULE)(lib), name))
#define dlclose(lib) FreeLibrary((HMODULE)(lib))
static const char* dlerror(void) { return "LoadLibraryA failed"; }
#else
#include <dlfcn.h>
#endif

static int failures = 0;
#define CHECK(cond)                                              \
  do {                                                           \
    if (!(cond)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                \
    }                                                            \
  } while (0)

/* Without a folder: the codes, after messages on standard error. */
static void CheckHBeam(void* lib) {
  hbeamtab_GetKikakuSu_fn count = (hbeamtab_GetKikakuSu_fn)dlsym(lib, "GetKikakuSu");
  hbeamtab_GetPatanName_fn name = (hbeamtab_GetPatanName_fn)dlsym(lib, "GetPatanName");
  hbeamtab_GetKikakuData_fn data = (hbeamtab_GetKikakuData_fn)dlsym(lib, "GetKikakuData");
  hbeamtab_GetA_fn area = (hbeamtab_GetA_fn)dlsym(lib, "GetA");
  HBeamData d;
  CHECK(count && name && data && area);
  if (!(count && name && data && area)) return;
  CHECK(count() == TABLELIB_NO_FOLDER);
  CHECK(strcmp(name(10), "-5") == 0);
  CHECK(area(200, 100, 5.5, 8, 8, 0) == TABLELIB_NO_FOLDER);
  data(1, &d);
  CHECK(d.yobinaH == TABLELIB_BAD_NUMBER && d.Zy == TABLELIB_BAD_NUMBER);
}

static void CheckRebar(void* lib) {
  rebartab_GetKikakuSu_fn count = (rebartab_GetKikakuSu_fn)dlsym(lib, "GetKikakuSu");
  rebartab_GetPatanName_fn name = (rebartab_GetPatanName_fn)dlsym(lib, "GetPatanName");
  rebartab_GetKikakuData_fn data = (rebartab_GetKikakuData_fn)dlsym(lib, "GetKikakuData");
  rebartab_GetA_fn area = (rebartab_GetA_fn)dlsym(lib, "GetA");
  rebartab_GetExist_fn exist = (rebartab_GetExist_fn)dlsym(lib, "GetExist");
  rebartab_GetYobina_fn yobina = (rebartab_GetYobina_fn)dlsym(lib, "GetYobina");
  BarRecord bar;
  CHECK(count && name && data && area && exist && yobina);
  if (!(count && name && data && area && exist && yobina)) return;
  CHECK(count() == TABLELIB_NO_FOLDER);
  CHECK(strcmp(name(10), "-5") == 0);
  CHECK(area(9.53) == TABLELIB_NO_FOLDER);
  CHECK(exist(9.53) == TABLELIB_NO_FOLDER);
  CHECK(yobina(1) == TABLELIB_NO_FOLDER);
  data(1, &bar);
  CHECK(bar.yobina == TABLELIB_BAD_NUMBER && bar.d == TABLELIB_BAD_NUMBER);
}

/* A freshly loaded PC-steel library has no entries: every number is bad. The
 * pointer types of the three headers are one and the same. */
static void CheckPCSteel(void* lib) {
  strandtab_GetA_fn area = (strandtab_GetA_fn)dlsym(lib, "GetA");
  multistrandtab_GetYobina_fn name = (multistrandtab_GetYobina_fn)dlsym(lib, "GetYobina");
  pcbartab_GetAncData_fn data = (pcbartab_GetAncData_fn)dlsym(lib, "GetAncData");
  PCSteelRecord rec;
  CHECK(area && name && data);
  if (!(area && name && data)) return;
  CHECK(area(0) == TABLELIB_BAD_NUMBER);
  CHECK(strcmp(name(0), "-5") == 0);
  data(0, &rec);
  CHECK(strcmp(rec.yobina, "-5") == 0 && rec.Tys == TABLELIB_BAD_NUMBER);
}

int main(int argc, char** argv) {
  int i;
  CHECK(sizeof(PCSteelRecord) == 284 && offsetof(PCSteelRecord, A) == PCSTEEL_NAME_SIZE);
  for (i = 1; i < argc; ++i) {
    const char* path = strchr(argv[i], '=');
    char library[32];
    void* lib;
    if (!path || (size_t)(path - argv[i]) >= sizeof library) return 2;
    memcpy(library, argv[i], (size_t)(path - argv[i]));
    library[path - argv[i]] = '\0';
    lib = dlopen(path + 1, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      fprintf(stderr, "%s\n", dlerror());
      ++failures;
      continue;
    }
    if (strcmp(library, "hbeamtab") == 0)
      CheckHBeam(lib);
    else if (strcmp(library, "rebartab") == 0)
      CheckRebar(lib);
    else if (strstr(library, "strandtab") || strcmp(library, "pcbartab") == 0)
      CheckPCSteel(lib);
    dlclose(lib);
  }
  return failures ? 1 : 0;
}
