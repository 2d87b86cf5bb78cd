/* The README's minimal host: it links libhbeamtab directly (built with
 * pkg-config or with the CMake package) and prints, from the folder on its
 * command line, pattern 0's entry count and the area of H-200x100x5.5x8, r 8. */
#include <hbeamtab.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 2 || !SetPath(argv[1])) return 1; /* the folder, ending in '/' */
  SetPatan(0);
  printf("entries %d\n", GetKikakuSu());
  printf("area %.0f\n", GetA(200, 100, 5.5, 8, 8, 0)); /* H-200x100x5.5x8: 26.67 cm² times 100 */
  return 0;
}
