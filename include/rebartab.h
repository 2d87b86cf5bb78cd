/* rebartab.h: the reinforcing-bar library, librebartab.so.
 *
 * Keeps tables of steel bars for reinforced concrete: per entry the nominal
 * size as its number (10 for D10) and the nominal diameter d in mm. 10
 * patterns (Tetu0.ktb .. Tetu9.ktb, names in TetuName.ktb), at most 100
 * entries each, kept ascending by nominal size, then diameter. Common calls
 * and result codes: tablelib.h.
 *
 * Perimeter, area and unit mass are never stored: the library calculates them
 * from the diameter, with the constants 0.3142, 0.7854 and 0.785:
 *
 *   perimeter  l = 0.3142 d          cm, rounded to 0.1 cm
 *   area       A = 0.7854 d² / 100   cm², rounded to 4 significant digits
 *   unit mass  W = 0.785 A           kg/m, from the rounded A, 3 significant digits
 *
 * for example d = 9.53 (D10): l = 3.0 cm, A = 0.7133 cm², W = 0.560 kg/m.
 *
 * The diameter queries name a bar by its diameter d in mm, which must equal a
 * stored diameter exactly (9.5 does not find 9.53); the value is calculated
 * from d and handed out in mm units:
 *
 *   situation                     GetExist  GetA     GetW  Getl   GetTyokukei  GetYobina
 *   no folder (message box)       -3        -3       -3    -3     -3           -3
 *   no valid pattern (message)    -4        -4       -4    -4     -4           -4
 *   empty table                   -1        -1       -1    -1     -1           -1
 *   not found                     -1        -1       -1    -1     -1           -1
 *   found                         number    A*100    W     l*10   d            nominal
 *   outside the range below                 -2       -2    -2
 *
 *   accepted ranges: GetA 10 .. 99999999 mm², GetW 0.1 .. 999.9 kg/m,
 *                    Getl 1 .. 999999 mm
 *
 * Every valid result is positive; every code is negative.
 */
#ifndef REBARTAB_H
#define REBARTAB_H
#include <stddef.h>

#include "tablelib.h"

/* One entry as it lies in memory, in a pattern file (16 bytes, doubles
 * little-endian, no header) and in the host's buffer of GetKikakuData. */
typedef struct BarRecord {
  double yobina; /* nominal size as its number: 10 for D10 */
  double d;      /* nominal diameter, mm */
} BarRecord;
TABLELIB_STATIC_ASSERT(sizeof(BarRecord) == 16, "BarRecord is 16 bytes");
TABLELIB_STATIC_ASSERT(offsetof(BarRecord, yobina) == 0, "yobina at 0");
TABLELIB_STATIC_ASSERT(offsetof(BarRecord, d) == 8, "d at 8");

/* Ordinal 13, 11, 12, 6: the common calls (tablelib.h). */
typedef tablelib_SetPath_fn rebartab_SetPath_fn;
typedef tablelib_SetPatan_fn rebartab_SetPatan_fn;
typedef tablelib_GetPatanName_fn rebartab_GetPatanName_fn;
typedef tablelib_GetKikakuSu_fn rebartab_GetKikakuSu_fn;

/* Ordinal 7. Entry no (1-based) into *out; a bad number writes -5 into both
 * fields (also without a folder: on an empty table every number is bad), no
 * valid pattern -4, no folder -3, each after its message box. A null out is
 * never written: the checks and their messages run all the same. */
typedef void (*rebartab_GetKikakuData_fn)(int no, BarRecord* out);

/* Ordinal 8. The 1-based number of the first entry with exactly diameter d
 * (mm), or -1; -3 / -4 after their message box. */
typedef int (*rebartab_GetExist_fn)(double d);

/* Ordinal 3. Nominal area of the bar of diameter d (mm), mm² (cm² times 100):
 * 71.33 for d = 9.53. */
typedef double (*rebartab_GetA_fn)(double d);

/* Ordinal 4. Unit mass of the bar of diameter d (mm), kg/m: 0.56 for 9.53. */
typedef double (*rebartab_GetW_fn)(double d);

/* Ordinal 2. Nominal perimeter of the bar of diameter d (mm), mm (the 0.1 cm
 * value times 10): 30 for 9.53. */
typedef double (*rebartab_Getl_fn)(double d);

/* Ordinal 10. The diameter (mm) of the last entry whose nominal size is
 * exactly yobina (10 for D10), or -1. */
typedef double (*rebartab_GetTyokukei_fn)(double yobina);

/* Ordinal 9. The nominal size of entry no (1-based); -1 without a message
 * for a number outside 1 .. GetKikakuSu(). */
typedef double (*rebartab_GetYobina_fn)(int no);

/* Ordinals 1 and 5: the table editor (tablelib.h). */
typedef tablelib_hyouji_fn rebartab_hyouji_fn;
typedef tablelib_EditorDisp_fn rebartab_EditorDisp_fn;

/* A host that links librebartab.so directly defines REBARTAB_LINK (and no
 * other library's LINK macro: the libraries share export names). */
#ifdef REBARTAB_LINK
#include "tablelib_link.h"
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void GetKikakuData(int no, BarRecord* out);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int GetExist(double d);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetA(double d);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetW(double d);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double Getl(double d);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetTyokukei(double yobina);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetYobina(int no);
#endif

#endif /* REBARTAB_H */
