/* tablelib_link.h: declarations of the common exports, for a host that links
 * one library directly (included by a library's header under its LINK macro).
 * Contracts: tablelib.h. */
#ifndef TABLELIB_LINK_H
#define TABLELIB_LINK_H
#include "tablelib.h"

TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int SetPath(const char* folder);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void SetPatan(int n);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR const char* GetPatanName(int n);
/* Not in the allowable-stress libraries. */
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int GetKikakuSu(void);
/* In the libraries that have their editor. */
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR void hyouji(void);
TABLELIB_EXTERN_C TABLELIB_EXPORT_ATTR int EditorDisp(void);

#endif /* TABLELIB_LINK_H */
