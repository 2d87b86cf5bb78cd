/* rebartab.h is C: compiled as C11 with another library's header (no clash
 * of names), its record layout checked by its own static assertions, and
 * librebartab.so used from C through the pointer types. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "hbeamtab.h"
#include "rebartab.h"
#include "tablelib.h"

static int failures = 0;
#define CHECK(cond)                                              \
  do {                                                           \
    if (!(cond)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                \
    }                                                            \
  } while (0)

int main(int argc, char** argv) {
  void* lib;
  rebartab_GetKikakuSu_fn count;
  rebartab_GetPatanName_fn name;
  rebartab_GetKikakuData_fn data;
  rebartab_GetA_fn area;
  rebartab_GetExist_fn exist;
  rebartab_GetYobina_fn yobina;
  BarRecord bar;
  if (argc != 2) return 2;
  lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  count = (rebartab_GetKikakuSu_fn)dlsym(lib, "GetKikakuSu");
  name = (rebartab_GetPatanName_fn)dlsym(lib, "GetPatanName");
  data = (rebartab_GetKikakuData_fn)dlsym(lib, "GetKikakuData");
  area = (rebartab_GetA_fn)dlsym(lib, "GetA");
  exist = (rebartab_GetExist_fn)dlsym(lib, "GetExist");
  yobina = (rebartab_GetYobina_fn)dlsym(lib, "GetYobina");
  CHECK(count && name && data && area && exist && yobina);
  if (failures) return 1;
  /* Without a folder: the codes, after messages on standard error. */
  CHECK(count() == TABLELIB_NO_FOLDER);
  CHECK(strcmp(name(10), "-5") == 0);
  CHECK(area(9.53) == TABLELIB_NO_FOLDER);
  CHECK(exist(9.53) == TABLELIB_NO_FOLDER);
  CHECK(yobina(1) == TABLELIB_NO_FOLDER);
  data(1, &bar);
  CHECK(bar.yobina == TABLELIB_BAD_NUMBER && bar.d == TABLELIB_BAD_NUMBER);
  dlclose(lib);
  return failures ? 1 : 0;
}
