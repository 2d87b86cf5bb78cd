/* multistrandtab.h: the multi-strand PC steel library, libmultistrandtab.so
 * (kind caption "多重PC鋼より線").
 *
 * 10 patterns (Tajyu0.ktb .. Tajyu9.ktb, names in Tajuname.ktb), at most 100
 * entries each. The record, the entry order and the results of the calls by
 * entry number: pcsteel.h; common calls and result codes: tablelib.h.
 */
#ifndef MULTISTRANDTAB_H
#define MULTISTRANDTAB_H
#include "pcsteel.h"
#include "tablelib.h"

/* Ordinals 5, 1, 2, 8: the common calls (tablelib.h). */
typedef tablelib_SetPath_fn multistrandtab_SetPath_fn;
typedef tablelib_SetPatan_fn multistrandtab_SetPatan_fn;
typedef tablelib_GetPatanName_fn multistrandtab_GetPatanName_fn;
typedef tablelib_GetKikakuSu_fn multistrandtab_GetKikakuSu_fn;

/* Ordinals 4 and 11: the table editor (tablelib.h), titled with the kind
 * caption. EditorDisp returns 1 when a pattern file was written while the
 * editor ran, else 0. */
typedef tablelib_hyouji_fn multistrandtab_hyouji_fn;
typedef tablelib_EditorDisp_fn multistrandtab_EditorDisp_fn;

/* Ordinal 3. Entry index0 (0-based) into *out, or the code in every field. */
typedef pcsteel_GetAncData_fn multistrandtab_GetAncData_fn;
/* Ordinal 6. Section area A, mm². */
typedef pcsteel_GetA_fn multistrandtab_GetA_fn;
/* Ordinal 7. Tensile load Tus, N. */
typedef pcsteel_GetTus_fn multistrandtab_GetTus_fn;
/* Ordinal 10. Yield load Tys, N. */
typedef pcsteel_GetTys_fn multistrandtab_GetTys_fn;
/* Ordinal 9. The nominal name, or the code as text. */
typedef pcsteel_GetYobina_fn multistrandtab_GetYobina_fn;

#ifdef MULTISTRANDTAB_LINK
#include "tablelib_link.h"
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void GetAncData(int index0, PCSteelRecord* out);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetA(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetTus(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetTys(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR const char* GetYobina(int index0);
#endif

#endif /* MULTISTRANDTAB_H */
