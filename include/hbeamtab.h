/* hbeamtab.h: the H-section steel library, libhbeamtab.so.
 *
 * Keeps tables of rolled H-section steel: per entry the nominal size H×B, the
 * standard dimensions H, B, t1, t2, r and eight section properties. 10
 * patterns (Hkou0.ktb .. Hkou9.ktb, names in HName.ktb), at most 100 entries
 * each, kept ascending by H, then B, t1, t2, r. Common calls and result codes:
 * tablelib.h.
 *
 * Queries name a section by its five dimensions in mm (H height, B flange
 * width, t1 web thickness, t2 flange thickness, r fillet radius); an entry
 * matches when all five are exactly equal. With a surface loss x (mm) other
 * than 0 the library checks that the table holds the section and computes the
 * property from the section reduced by x on every surface (H, B, t1, t2 less
 * 2x, r plus x); x must be below half the smaller thickness.
 *
 * Results are in mm units, each the table's value times its scale:
 *
 *   situation                     GetExist  GetW  GetA   GetIxm/Iym  Getix/iy  GetZx/Zy
 *   no folder (message box)       -3        -3    -3     -3          -3        -3
 *   no valid pattern (message)    -4        -4    -4     -4          -4        -4
 *   empty table                   -1        -1    -1     -1          -1        -1
 *   found, x = 0                  number    W     A*100  I*10000     i*10      Z*1000
 *   not found, x = 0              -1        -1    -100   -10000      -10       -1000
 *   not found, x != 0                             -1     -1          -1        -1
 *   found, x != 0, cannot compute                 -200   -20000      -20       -2000
 *   found, x != 0                                 computed value times the scale
 *
 * Every valid result is positive; every code is negative.
 */
#ifndef HBEAMTAB_H
#define HBEAMTAB_H
#include <stddef.h>

#include "tablelib.h"

/* One entry as it lies in memory and in a pattern file: 116 bytes, doubles
 * little-endian and packed. In a file the nominal size is length-prefixed
 * (byte 0 = length, up to 11); hosts never see this form. */
#pragma pack(push, 1)
typedef struct HBeamRecord {
  char yobina[12]; /* nominal size "H×B" (× = bytes 0x81 0x7E) */
  double H, B, t1, t2, r; /* mm */
  double A;      /* cm² */
  double W;      /* kg/m */
  double Ix, Iy; /* cm⁴ */
  double ix, iy; /* cm */
  double Zx, Zy; /* cm³ */
} HBeamRecord;
#pragma pack(pop)
TABLELIB_STATIC_ASSERT(sizeof(HBeamRecord) == 116, "HBeamRecord is 116 bytes");
TABLELIB_STATIC_ASSERT(offsetof(HBeamRecord, H) == 12, "H follows the 12-byte nominal size");
TABLELIB_STATIC_ASSERT(offsetof(HBeamRecord, A) == 52, "A at 52");
TABLELIB_STATIC_ASSERT(offsetof(HBeamRecord, Zy) == 108, "Zy at 108");

/* One entry as GetKikakuData hands it to the host: 15 doubles, in the table's
 * units (the nominal size as its two numbers). */
typedef struct HBeamData {
  double yobinaH, yobinaB; /* the H and B parts of the nominal size */
  double H, B, t1, t2, r;  /* mm */
  double A;                /* cm² */
  double W;                /* kg/m */
  double Ix, Iy;           /* cm⁴ */
  double ix, iy;           /* cm */
  double Zx, Zy;           /* cm³ */
} HBeamData;
TABLELIB_STATIC_ASSERT(sizeof(HBeamData) == 120, "HBeamData is 15 doubles");

/* Ordinal 15, 13, 14, 10: the common calls (tablelib.h). */
typedef tablelib_SetPath_fn hbeamtab_SetPath_fn;
typedef tablelib_SetPatan_fn hbeamtab_SetPatan_fn;
typedef tablelib_GetPatanName_fn hbeamtab_GetPatanName_fn;
typedef tablelib_GetKikakuSu_fn hbeamtab_GetKikakuSu_fn;

/* Ordinals 1, 16: the table editor on the current pattern (tablelib.h).
 * EditorDisp answers 1 when a pattern file was written while it ran, else 0. */
typedef tablelib_hyouji_fn hbeamtab_hyouji_fn;
typedef tablelib_EditorDisp_fn hbeamtab_EditorDisp_fn;

/* Ordinal 11. Entry no (1-based) into *out; a bad number writes -5 into every
 * field, no valid pattern -4, no folder -3, each after its message box. A
 * null out is never written: the checks and their messages run all the same. */
typedef void (*hbeamtab_GetKikakuData_fn)(int no, HBeamData* out);

/* Ordinal 12. The 1-based number of the entry with these dimensions, or -1. */
typedef int (*hbeamtab_GetExist_fn)(double H, double B, double t1, double t2, double r);

/* Ordinal 2. Sectional area, mm² (the table's cm² times 100). */
typedef double (*hbeamtab_GetA_fn)(double H, double B, double t1, double t2, double r, double x);

/* Ordinal 3. Unit mass, kg/m, as the table stores it (no surface loss). */
typedef double (*hbeamtab_GetW_fn)(double H, double B, double t1, double t2, double r);

/* Ordinals 4, 5. Second moments of area about x and y, mm⁴ (cm⁴ times 10000). */
typedef double (*hbeamtab_GetIxm_fn)(double H, double B, double t1, double t2, double r, double x);
typedef double (*hbeamtab_GetIym_fn)(double H, double B, double t1, double t2, double r, double x);

/* Ordinals 6, 7. Radii of gyration about x and y, mm (cm times 10). */
typedef double (*hbeamtab_Getix_fn)(double H, double B, double t1, double t2, double r, double x);
typedef double (*hbeamtab_Getiy_fn)(double H, double B, double t1, double t2, double r, double x);

/* Ordinals 8, 9. Section moduli about x and y, mm³ (cm³ times 1000). */
typedef double (*hbeamtab_GetZx_fn)(double H, double B, double t1, double t2, double r, double x);
typedef double (*hbeamtab_GetZy_fn)(double H, double B, double t1, double t2, double r, double x);

#ifdef HBEAMTAB_LINK
#include "tablelib_link.h"
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void GetKikakuData(int no, HBeamData* out);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int GetExist(double H, double B, double t1, double t2, double r);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetA(double H, double B, double t1, double t2, double r, double x);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetW(double H, double B, double t1, double t2, double r);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetIxm(double H, double B, double t1, double t2, double r, double x);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetIym(double H, double B, double t1, double t2, double r, double x);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double Getix(double H, double B, double t1, double t2, double r, double x);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double Getiy(double H, double B, double t1, double t2, double r, double x);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetZx(double H, double B, double t1, double t2, double r, double x);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetZy(double H, double B, double t1, double t2, double r, double x);
#endif

#endif /* HBEAMTAB_H */
