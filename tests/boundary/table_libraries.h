#pragma once
// The table libraries of the build, as CMake lists them: name, file and
// export list of each.
#include <iterator>

struct TableLibrary {
  const char* name;
  const char* file;
  const char* export_list;
};
inline constexpr TableLibrary kLibraries[] = {
#include "table_libraries.inc"
};
