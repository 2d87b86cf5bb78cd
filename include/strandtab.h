/* strandtab.h: the PC steel strand library, libstrandtab.so
 * (kind caption "PC鋼より線").
 *
 * 30 patterns (PCKou0.ktb .. PCKou29.ktb, names in pckoname.ktb), at most 100
 * entries each. The record, the entry order and the results of the calls by
 * entry number: pcsteel.h; common calls and result codes: tablelib.h.
 */
#ifndef STRANDTAB_H
#define STRANDTAB_H
#include "pcsteel.h"
#include "tablelib.h"

/* Ordinals 5, 1, 2, 9: the common calls (tablelib.h). */
typedef tablelib_SetPath_fn strandtab_SetPath_fn;
typedef tablelib_SetPatan_fn strandtab_SetPatan_fn;
typedef tablelib_GetPatanName_fn strandtab_GetPatanName_fn;
typedef tablelib_GetKikakuSu_fn strandtab_GetKikakuSu_fn;

/* Ordinals 4 and 11: the table editor (tablelib.h), titled with the kind
 * caption. EditorDisp returns 1 when a pattern file was written while the
 * editor ran, else 0. */
typedef tablelib_hyouji_fn strandtab_hyouji_fn;
typedef tablelib_EditorDisp_fn strandtab_EditorDisp_fn;

/* Ordinal 3. Entry index0 (0-based) into *out, or the code in every field. */
typedef pcsteel_GetAncData_fn strandtab_GetAncData_fn;
/* Ordinal 6. Section area A, mm². */
typedef pcsteel_GetA_fn strandtab_GetA_fn;
/* Ordinal 7. Tensile load Tus, N. */
typedef pcsteel_GetTus_fn strandtab_GetTus_fn;
/* Ordinal 10. Yield load Tys, N. */
typedef pcsteel_GetTys_fn strandtab_GetTys_fn;
/* Ordinal 8. The nominal name, or the code as text. */
typedef pcsteel_GetYobina_fn strandtab_GetYobina_fn;

#ifdef STRANDTAB_LINK
#include "tablelib_link.h"
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void GetAncData(int index0, PCSteelRecord* out);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetA(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetTus(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetTys(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR const char* GetYobina(int index0);
#endif

#endif /* STRANDTAB_H */
