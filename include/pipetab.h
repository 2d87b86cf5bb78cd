/* pipetab.h: the steel-pipe library, libpipetab.so.
 *
 * Keeps tables of steel pipe sizes for piles: per entry the outer diameter D,
 * the wall thickness t and four flags that say for which material grades
 * (400, 490, 520, 570) the size applies. 50 patterns (Koukan0.ktb ..
 * Koukan49.ktb, names in KouName.ktb), at most 10000 entries each, kept
 * ascending by D, then t. Common calls and result codes: tablelib.h.
 *
 * Section properties are never stored: the table only says whether a size is
 * listed; the library then computes the property from the query's own D and
 * t (mm), less the allowances a (outer surface: the diameter loses 2a and the
 * wall a) and b (inner surface: the wall loses b). A size is listed when an
 * entry has exactly this D and exactly this t (no rounding).
 *
 *   situation                     GetA   GetW   GetI   GetZ   GetExist  GetZaisithu*
 *   no folder (message box)       -3     -3     -3     -3     -3        0 (no message)
 *   no valid pattern (message)    -4     -4     -4     -4     -4        0 (no message)
 *   empty table, size not listed  -1     -1     -1     -1     -1        0
 *   no wall left (a + b >= t),
 *   or value outside its range    -2     -2     -2     -2
 *   listed                        mm²    kg/m   see below mm³  number    the flag
 *
 * Every valid result is positive; every code is negative.
 */
#ifndef PIPETAB_H
#define PIPETAB_H
#include <stddef.h>
#include <stdint.h>

#include "tablelib.h"

/* One entry as it lies in memory, in a pattern file and in the buffer that
 * GetKikakuData fills: 32 bytes, little-endian, fields back to back. */
typedef struct PipeRecord {
  double D;            /* outer diameter, mm */
  double t;            /* wall thickness, mm */
  int32_t zaisithu400; /* non-zero: grade 400 applies to this size */
  int32_t zaisithu490; /* non-zero: grade 490 applies */
  int32_t zaisithu520; /* non-zero: grade 520 applies */
  int32_t zaisithu570; /* non-zero: grade 570 applies */
} PipeRecord;
TABLELIB_STATIC_ASSERT(sizeof(PipeRecord) == 32, "PipeRecord is 32 bytes");
TABLELIB_STATIC_ASSERT(offsetof(PipeRecord, t) == 8, "t at 8");
TABLELIB_STATIC_ASSERT(offsetof(PipeRecord, zaisithu400) == 16, "zaisithu400 at 16");
TABLELIB_STATIC_ASSERT(offsetof(PipeRecord, zaisithu490) == 20, "zaisithu490 at 20");
TABLELIB_STATIC_ASSERT(offsetof(PipeRecord, zaisithu520) == 24, "zaisithu520 at 24");
TABLELIB_STATIC_ASSERT(offsetof(PipeRecord, zaisithu570) == 28, "zaisithu570 at 28");

/* Ordinals 11, 9, 10, 6: the common calls (tablelib.h). */
typedef tablelib_SetPath_fn pipetab_SetPath_fn;
typedef tablelib_SetPatan_fn pipetab_SetPatan_fn;
typedef tablelib_GetPatanName_fn pipetab_GetPatanName_fn;
typedef tablelib_GetKikakuSu_fn pipetab_GetKikakuSu_fn;

/* Ordinal 7. Entry no (1-based) into *out; a bad number writes -5 into D and
 * t, no valid pattern -4, no folder -3 (each after its message box), and 0
 * into the four flags. A null out is never written: the checks and their
 * messages run all the same. */
typedef void (*pipetab_GetKikakuData_fn)(int no, PipeRecord* out);

/* Ordinal 8. The 1-based number of the last entry with exactly this D and t,
 * or -1. */
typedef int (*pipetab_GetExist_fn)(double D, double t);

/* Ordinal 2. Sectional area pi t'(D' - t'), mm²: the cm² value rounded to
 * 0.1 cm² (JIS, halves to even), times 100. Range 10 .. 9999999 mm². */
typedef double (*pipetab_GetA_fn)(double D, double t, double a, double b);

/* Ordinal 3. Unit mass 0.02466 t'(D' - t'), kg/m, to 3 significant digits
 * below 1000 kg/m and 4 from there on. Range 0.1 .. 99990 kg/m (tested before
 * the rounding). */
typedef double (*pipetab_GetW_fn)(double D, double t, double a, double b);

/* Ordinal 4. Second moment of area, in units of 0.1 cm⁴: TEN times the cm⁴
 * value (rounded to 1 cm⁴, JIS), so 1234 cm⁴ comes back as 12340; multiply by
 * 1000 for mm⁴. Range 0.1 .. 9999999.9 cm⁴ (tested on the cm⁴ value). */
typedef double (*pipetab_GetI_fn)(double D, double t, double a, double b);

/* Ordinal 5. Section modulus, mm³: the cm³ value rounded to 1 cm³ (JIS),
 * times 1000. Range 1000 .. 9999999999 mm³. */
typedef double (*pipetab_GetZ_fn)(double D, double t, double a, double b);

/* Ordinals 12, 13, 14, 15. The grade flag of the last entry with exactly this
 * D and t, as stored (the library's editor writes 0 or 1); 0 when the size is
 * not listed, the table is empty, or no folder or pattern is set. Never a
 * message box, never a negative code. */
typedef int (*pipetab_GetZaisithu400_fn)(double D, double t);
typedef int (*pipetab_GetZaisithu490_fn)(double D, double t);
typedef int (*pipetab_GetZaisithu520_fn)(double D, double t);
typedef int (*pipetab_GetZaisithu570_fn)(double D, double t);

/* Ordinals 1 (hyouji) and 16 (EditorDisp) open the table editor (tablelib.h). */
typedef tablelib_hyouji_fn pipetab_hyouji_fn;
typedef tablelib_EditorDisp_fn pipetab_EditorDisp_fn;

/* A host links at most one table library directly: the export names are the
 * same in every library. */
#ifdef PIPETAB_LINK
#include "tablelib_link.h"
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void GetKikakuData(int no, PipeRecord* out);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int GetExist(double D, double t);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetA(double D, double t, double a, double b);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetW(double D, double t, double a, double b);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetI(double D, double t, double a, double b);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetZ(double D, double t, double a, double b);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int GetZaisithu400(double D, double t);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int GetZaisithu490(double D, double t);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int GetZaisithu520(double D, double t);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int GetZaisithu570(double D, double t);
#endif

#endif /* PIPETAB_H */
