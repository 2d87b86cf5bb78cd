/* steelallowtab.h: the allowable stresses of steel pipe piles, libsteelallowtab.so.
 *
 * Keeps tables of the short-term and long-term allowable shear and bending
 * stresses of steel pipe by material grade. 10 patterns (Kyoyou_K0.ktb ..
 * Kyoyou_K9.ktb, names in K_KName.ktb), each of exactly 4 rows, one per grade:
 *
 *   row (0-based)   0      1      2      3
 *   grade           400材  490材  520材  570材
 *
 * Rows are only changed in the library's editor, never added or deleted. A
 * stress of 0 means that no value was entered; a missing pattern file gives 4
 * rows of 0, a short file the rows it holds followed by rows of 0. The
 * library has no GetKikakuSu: the row count is always STEELALLOWTAB_ROWS.
 * Common calls and result codes: tablelib.h.
 */
#ifndef STEELALLOWTAB_H
#define STEELALLOWTAB_H
#include <stddef.h>
#include <stdint.h>

#include "tablelib.h"

#define STEELALLOWTAB_ROWS 4 /* rows of every pattern */

/* One row: 16 bytes, the same in memory, in a pattern file (4 back to back,
 * 64 bytes) and in the host's buffer of GetKyoyou. Signed 32-bit integers,
 * little-endian, all in N/mm². */
typedef struct SteelAllowRecord {
  int32_t shortTauSa;   /* short-term allowable shear stress τsa */
  int32_t shortSigmaSa; /* short-term allowable bending stress σsa */
  int32_t longTauSa;    /* long-term allowable shear stress τsa */
  int32_t longSigmaSa;  /* long-term allowable bending stress σsa */
} SteelAllowRecord;
TABLELIB_STATIC_ASSERT(sizeof(SteelAllowRecord) == 16, "SteelAllowRecord is 16 bytes");
TABLELIB_STATIC_ASSERT(offsetof(SteelAllowRecord, shortSigmaSa) == 4, "shortSigmaSa at 4");
TABLELIB_STATIC_ASSERT(offsetof(SteelAllowRecord, longTauSa) == 8, "longTauSa at 8");
TABLELIB_STATIC_ASSERT(offsetof(SteelAllowRecord, longSigmaSa) == 12, "longSigmaSa at 12");

/* Ordinals 5, 1, 2: the common calls (tablelib.h). */
typedef tablelib_SetPath_fn steelallowtab_SetPath_fn;
typedef tablelib_SetPatan_fn steelallowtab_SetPatan_fn;
typedef tablelib_GetPatanName_fn steelallowtab_GetPatanName_fn;

/* Ordinals 4 and 6: the table editor (tablelib.h), which changes rows in
 * place and never adds or deletes one. EditorDisp returns 1 when a pattern
 * file was written while the editor ran, else 0. */
typedef tablelib_hyouji_fn steelallowtab_hyouji_fn;
typedef tablelib_EditorDisp_fn steelallowtab_EditorDisp_fn;

/* Ordinal 3. Copies row index0 (0-based, 0 .. 3) of the current pattern into
 * *out. Failures are written into all four fields, after a message box:
 *   index0 outside 0 .. 3                -5 (checked first, also without a folder)
 *   folder set, no valid pattern         -4
 *   no folder                            -3
 * A pattern whose file is missing still answers its rows (all 0), with no
 * message. A null out is never written: the checks and their messages run all
 * the same. */
typedef void (*steelallowtab_GetKyoyou_fn)(int index0, SteelAllowRecord* out);

#ifdef STEELALLOWTAB_LINK
#include "tablelib_link.h"
/* GetKikakuSu, declared by tablelib_link.h, is not exported by this library. */
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void GetKyoyou(int index0, SteelAllowRecord* out);
#endif

#endif /* STEELALLOWTAB_H */
