/* Stand-ins for table libraries, for tablehost's edit command: it remembers
 * the folder and pattern it was given, and its EditorDisp answers 40 + the
 * pattern once both are set (-9 otherwise), so that the test sees the calls
 * arrive in order. Built without EDITOR it has no EditorDisp at all; its
 * SetPath then says on standard output that it was called. */
#include <stdio.h>
#include <string.h>

static int g_folder_set = 0;
static int g_pattern = -1;

int SetPath(const char* folder) {
  g_folder_set = folder != 0 && strlen(folder) > 0;
#ifndef EDITOR
  puts("SetPath was called");
#endif
  return g_folder_set;
}

void SetPatan(int n) { g_pattern = n; }

#ifdef EDITOR
int EditorDisp(void) { return g_folder_set && g_pattern >= 0 ? 40 + g_pattern : -9; }
#endif
