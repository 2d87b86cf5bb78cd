/* The README's host of several libraries: it loads each with dlopen by its
 * installed name, since the libraries export the same common names, and
 * prints the entry count of pattern 0 of each, from the folder on its
 * command line. */
#include <dlfcn.h>
#include <stdio.h>
#include <tablelib.h>

static int CountEntries(const char* file, const char* folder) {
  void* lib = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    return -1;
  }
  tablelib_SetPath_fn set_path = (tablelib_SetPath_fn)dlsym(lib, "SetPath");
  tablelib_SetPatan_fn set_patan = (tablelib_SetPatan_fn)dlsym(lib, "SetPatan");
  tablelib_GetKikakuSu_fn count = (tablelib_GetKikakuSu_fn)dlsym(lib, "GetKikakuSu");
  int entries = -1;
  if (set_path && set_patan && count && set_path(folder)) {
    set_patan(0);
    entries = count();
  }
  dlclose(lib);
  return entries;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s FOLDER/\n", argv[0]);
    return 2;
  }
  printf("pipetab %d\n", CountEntries("libpipetab.so.2", argv[1]));
  printf("rebartab %d\n", CountEntries("librebartab.so.2", argv[1]));
  return 0;
}
