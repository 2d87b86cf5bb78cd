/* The public headers are C: all eight compiled together as C11 (no clashing
 * names), their record layouts checked by their own static assertions, and a
 * library used through the pointer types. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "concallowtab.h"
#include "hbeamtab.h"
#include "multistrandtab.h"
#include "pcbartab.h"
#include "pipetab.h"
#include "rebartab.h"
#include "steelallowtab.h"
#include "strandtab.h"
#include "tablelib.h"

static int failures = 0;
#define CHECK(cond)                                          \
  do {                                                       \
    if (!(cond)) {                                           \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                            \
    }                                                        \
  } while (0)

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  hbeamtab_GetKikakuSu_fn count = (hbeamtab_GetKikakuSu_fn)dlsym(lib, "GetKikakuSu");
  hbeamtab_GetPatanName_fn name = (hbeamtab_GetPatanName_fn)dlsym(lib, "GetPatanName");
  hbeamtab_GetKikakuData_fn data = (hbeamtab_GetKikakuData_fn)dlsym(lib, "GetKikakuData");
  hbeamtab_GetA_fn area = (hbeamtab_GetA_fn)dlsym(lib, "GetA");
  CHECK(count && name && data && area);
  if (failures) return 1;
  /* Without a folder: the codes, after messages on standard error. */
  CHECK(count() == TABLELIB_NO_FOLDER);
  CHECK(strcmp(name(10), "-5") == 0);
  CHECK(area(200, 100, 5.5, 8, 8, 0) == TABLELIB_NO_FOLDER);
  HBeamData d;
  data(1, &d);
  CHECK(d.yobinaH == TABLELIB_BAD_NUMBER && d.Zy == TABLELIB_BAD_NUMBER);
  dlclose(lib);
  return failures ? 1 : 0;
}
