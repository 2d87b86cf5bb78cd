/* concallowtab.h: the allowable stresses of concrete, libconcallowtab.so.
 *
 * Keeps tables of the long-term allowable stresses of reinforced concrete by
 * its design standard strength. 10 patterns (Kyoyou_C0.ktb .. Kyoyou_C9.ktb,
 * names in K_CName.ktb), each of exactly 11 rows whose design strengths are
 * fixed, whatever a pattern file holds:
 *
 *   row (0-based)     0   1   2   3   4   5   6   7   8   9   10
 *   sigmaCk (N/mm²)   15  18  21  24  27  30  40  50  60  70  80
 *
 * Rows are only changed in the library's editor, never added or deleted. A
 * stress of 0 means that no value was entered; a missing pattern file gives
 * the 11 rows with their design strengths and every stress 0, a short file
 * the rows it holds followed by such rows. The library has no GetKikakuSu:
 * the row count is always CONCALLOWTAB_ROWS. Common calls and result codes:
 * tablelib.h.
 */
#ifndef CONCALLOWTAB_H
#define CONCALLOWTAB_H
#include <stddef.h>

#include "tablelib.h"

#define CONCALLOWTAB_ROWS 11 /* rows of every pattern */

/* One row: 48 bytes, the same in memory, in a pattern file (11 back to back,
 * 528 bytes) and in the host's buffer of GetKyoyou. Doubles, little-endian. */
typedef struct ConcAllowRecord {
  double sigmaCk; /* design standard strength σck, N/mm² (the row's fixed value) */
  double sigmaCa; /* allowable compressive stress σca, N/mm² */
  double tauCa;   /* allowable shear stress τca, N/mm² */
  double tauOa;   /* allowable bond stress τoa, N/mm² */
  double sigmaSa; /* allowable stress of the reinforcing bar σsa, N/mm² (a whole number) */
  double youngEc; /* Young's modulus Ec, 10⁴ N/mm² */
} ConcAllowRecord;
TABLELIB_STATIC_ASSERT(sizeof(ConcAllowRecord) == 48, "ConcAllowRecord is 48 bytes");
TABLELIB_STATIC_ASSERT(offsetof(ConcAllowRecord, sigmaCa) == 8, "sigmaCa at 8");
TABLELIB_STATIC_ASSERT(offsetof(ConcAllowRecord, tauCa) == 16, "tauCa at 16");
TABLELIB_STATIC_ASSERT(offsetof(ConcAllowRecord, tauOa) == 24, "tauOa at 24");
TABLELIB_STATIC_ASSERT(offsetof(ConcAllowRecord, sigmaSa) == 32, "sigmaSa at 32");
TABLELIB_STATIC_ASSERT(offsetof(ConcAllowRecord, youngEc) == 40, "youngEc at 40");

/* Ordinals 5, 1, 2: the common calls (tablelib.h). */
typedef tablelib_SetPath_fn concallowtab_SetPath_fn;
typedef tablelib_SetPatan_fn concallowtab_SetPatan_fn;
typedef tablelib_GetPatanName_fn concallowtab_GetPatanName_fn;

/* Ordinals 4 and 6: the table editor (tablelib.h), which changes rows in
 * place and never adds or deletes one. EditorDisp returns 1 when a pattern
 * file was written while the editor ran, else 0. */
typedef tablelib_hyouji_fn concallowtab_hyouji_fn;
typedef tablelib_EditorDisp_fn concallowtab_EditorDisp_fn;

/* Ordinal 3. Copies row index0 (0-based, 0 .. 10) of the current pattern into
 * *out. Failures are written into all six fields, after a message box:
 *   index0 outside 0 .. 10               -5.0 (checked first, also without a folder)
 *   folder set, no valid pattern         -4.0
 *   no folder                            -3.0
 * A pattern whose file is missing still answers its rows (design strength,
 * stresses 0), with no message. A null out is never written: the checks and
 * their messages run all the same. */
typedef void (*concallowtab_GetKyoyou_fn)(int index0, ConcAllowRecord* out);

#ifdef CONCALLOWTAB_LINK
#include "tablelib_link.h"
/* GetKikakuSu, declared by tablelib_link.h, is not exported by this library. */
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void GetKyoyou(int index0, ConcAllowRecord* out);
#endif

#endif /* CONCALLOWTAB_H */
