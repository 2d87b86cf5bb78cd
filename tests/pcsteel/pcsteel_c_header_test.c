/* The PC-steel headers are C: compiled as C11 with the other public headers
 * (one LINK macro defined, as a host linking strandtab would), and the three
 * libraries used from C through their pointer types. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#define STRANDTAB_LINK
#include "hbeamtab.h"
#include "multistrandtab.h"
#include "pcbartab.h"
#include "pcsteel.h"
#include "strandtab.h"
#include "tablelib.h"

static int failures = 0;
#define CHECK(cond)                                              \
  do {                                                           \
    if (!(cond)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                \
    }                                                            \
  } while (0)

/* A freshly loaded library has no entries: every number is bad. The pointer
 * types of the three headers are one and the same. */
static void CheckFreshLibrary(const char* path) {
  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    ++failures;
    return;
  }
  strandtab_GetA_fn area = (strandtab_GetA_fn)dlsym(lib, "GetA");
  multistrandtab_GetYobina_fn name = (multistrandtab_GetYobina_fn)dlsym(lib, "GetYobina");
  pcbartab_GetAncData_fn data = (pcbartab_GetAncData_fn)dlsym(lib, "GetAncData");
  CHECK(area && name && data);
  if (area && name && data) {
    PCSteelRecord rec;
    CHECK(area(0) == TABLELIB_BAD_NUMBER);
    CHECK(strcmp(name(0), "-5") == 0);
    data(0, &rec);
    CHECK(strcmp(rec.yobina, "-5") == 0 && rec.Tys == TABLELIB_BAD_NUMBER);
  }
  dlclose(lib);
}

int main(int argc, char** argv) {
  int i;
  if (argc != 4) return 2;
  CHECK(sizeof(PCSteelRecord) == 284 && offsetof(PCSteelRecord, A) == PCSTEEL_NAME_SIZE);
  for (i = 1; i < argc; ++i) CheckFreshLibrary(argv[i]);
  return failures ? 1 : 0;
}
