/* testkindtab.h: the test kind's library, libtestkindtab.so, as its tests
 * load it: the record and the exports. A small kind of plates (width,
 * thickness, grade, mark) that carries the framework's table editor, so
 * that the editor runs end to end through real exports.
 *
 * Ordinals: hyouji 1, GetKikakuData 2, SetPatan 3, GetPatanName 4,
 * SetPath 5, GetKikakuSu 6, EditorDisp 7. */
#ifndef TESTKINDTAB_H
#define TESTKINDTAB_H
#include "tablelib.h"

/* One entry, the same bytes in memory, in the pattern file and in the
 * host's buffer. */
typedef struct TestKindRecord {
  double width;     /* mm */
  double thickness; /* mm */
  int grade;        /* 1..9 */
  char mark[20];    /* code page 932, NUL-terminated, at most 15 bytes */
} TestKindRecord;
TABLELIB_STATIC_ASSERT(sizeof(TestKindRecord) == 40, "40-byte record");

typedef void (*testkindtab_hyouji_fn)(void);
/* 1 when a pattern file was written while the editor ran, else 0. */
typedef int (*testkindtab_EditorDisp_fn)(void);
/* Entry no (1-based) into *out; a bad number, folder or pattern writes its
 * code (-5, -3, -4) into width, thickness and grade. */
typedef void (*testkindtab_GetKikakuData_fn)(int no, TestKindRecord* out);

#endif /* TESTKINDTAB_H */
