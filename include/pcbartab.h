/* pcbartab.h: the deformed PC steel bar library, libpcbartab.so
 * (kind caption "異形PC鋼棒").
 *
 * 10 patterns (Ikei0.ktb .. Ikei9.ktb, names in Ikeiname.ktb), at most 100
 * entries each. The record, the entry order and the results of the calls by
 * entry number: pcsteel.h; common calls and result codes: tablelib.h.
 */
#ifndef PCBARTAB_H
#define PCBARTAB_H
#include "pcsteel.h"
#include "tablelib.h"

/* Ordinals 5, 1, 2, 9: the common calls (tablelib.h). */
typedef tablelib_SetPath_fn pcbartab_SetPath_fn;
typedef tablelib_SetPatan_fn pcbartab_SetPatan_fn;
typedef tablelib_GetPatanName_fn pcbartab_GetPatanName_fn;
typedef tablelib_GetKikakuSu_fn pcbartab_GetKikakuSu_fn;

/* Ordinals 4 and 8: the table editor (tablelib.h), titled with the kind
 * caption. EditorDisp returns 1 when a pattern file was written while the
 * editor ran, else 0. */
typedef tablelib_hyouji_fn pcbartab_hyouji_fn;
typedef tablelib_EditorDisp_fn pcbartab_EditorDisp_fn;

/* Ordinal 3. Entry index0 (0-based) into *out, or the code in every field. */
typedef pcsteel_GetAncData_fn pcbartab_GetAncData_fn;
/* Ordinal 6. Section area A, mm². */
typedef pcsteel_GetA_fn pcbartab_GetA_fn;
/* Ordinal 7. Tensile load Tus, N. */
typedef pcsteel_GetTus_fn pcbartab_GetTus_fn;
/* Ordinal 11. Yield load Tys, N. */
typedef pcsteel_GetTys_fn pcbartab_GetTys_fn;
/* Ordinal 10. The nominal name, or the code as text. */
typedef pcsteel_GetYobina_fn pcbartab_GetYobina_fn;

#ifdef PCBARTAB_LINK
#include "tablelib_link.h"
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void GetAncData(int index0, PCSteelRecord* out);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetA(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetTus(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR double GetTys(int index0);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR const char* GetYobina(int index0);
#endif

#endif /* PCBARTAB_H */
