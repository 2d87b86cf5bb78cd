/* tablelib.h: what the eight standard-table libraries have in common.
 *
 * A host loads a library (libhbeamtab.so, ...) with dlopen and looks its
 * exports up by name with dlsym, as the function-pointer types of the
 * library's header (hbeamtab_GetA_fn, ...) describe them; or it links one
 * library directly and defines that library's LINK macro (HBEAMTAB_LINK, ...)
 * before including its header, which then declares the exports.
 *
 * Every library answers from the one pattern (numbered table) it has loaded,
 * in the folder the host named. All calls run on the host's thread; a library
 * keeps no state per thread and takes no locks. Texts are code page 932.
 *
 * The common calls, in the order a host makes them:
 *
 *   BOOL SetPath(const char* folder)
 *     Names the folder of the table files. File names are appended to the
 *     folder unchanged, so it ends in a path separator ("/data/tables/").
 *     The folder must exist and hold the library's pattern-name file;
 *     otherwise a message box says so and the result is FALSE (0): a folder
 *     that does not exist (or is null or empty) also unsets the folder, a
 *     missing name file keeps the folder of an earlier successful call.
 *     TRUE (1) on success; the pattern names are then loaded.
 *
 *   void SetPatan(int n)
 *     Makes pattern n (0-based, below the library's pattern count) current
 *     and loads its records. A bad number or a missing folder shows a message
 *     box and changes nothing. A missing pattern file loads an empty table.
 *
 *   const char* GetPatanName(int n)
 *     The name of pattern n, or "-5" (bad number) / "-3" (no folder), in a
 *     static buffer of the library, valid until its next GetPatanName call.
 *
 *   void hyouji(void)
 *   int EditorDisp(void)
 *     Open the library's table editor, a modal dialog, on the current folder
 *     and pattern (a message box instead when no folder or no valid pattern is
 *     set). When it closes, the table holds again the pattern that was current
 *     when it opened, read from its file. EditorDisp returns 1 when a pattern
 *     file was written while the editor ran, else 0; hyouji returns nothing.
 *     (In the libraries that have their editor.)
 *
 *   int GetKikakuSu(void)
 *     The number of entries of the current pattern (not in the allowable-
 *     stress libraries); -1 while no pattern file has been opened since the
 *     library was loaded, -4 without a valid pattern, -3 without a folder
 *     (both after a message box).
 *
 * Result codes of the queries, as int, as double, or in every numeric field
 * of a record; a query may return them multiplied by its scale (see the
 * library's header):
 */
#ifndef TABLELIB_H
#define TABLELIB_H

#define TABLELIB_NOT_FOUND (-1)     /* nothing loaded, empty table or no matching entry */
#define TABLELIB_OUT_OF_RANGE (-2)  /* outside the calculation range */
#define TABLELIB_NO_FOLDER (-3)     /* no folder set (after a message box) */
#define TABLELIB_NO_PATTERN (-4)    /* no valid pattern set (after a message box) */
#define TABLELIB_BAD_NUMBER (-5)    /* bad record or pattern number (after a message box) */

/* BOOL of the exports: a 32-bit int, TRUE 1, FALSE 0. */

typedef int (*tablelib_SetPath_fn)(const char* folder);
typedef void (*tablelib_SetPatan_fn)(int n);
typedef const char* (*tablelib_GetPatanName_fn)(int n);
typedef int (*tablelib_GetKikakuSu_fn)(void);
typedef void (*tablelib_hyouji_fn)(void);
typedef int (*tablelib_EditorDisp_fn)(void);

/* Attribute of the declarations of a directly linked library; empty for hosts. */
#ifndef TABLELIB_EXPORT_ATTR
#define TABLELIB_EXPORT_ATTR
#endif

#ifdef __cplusplus
#define TABLELIB_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#define TABLELIB_EXTERN_C extern "C"
#else
#define TABLELIB_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#define TABLELIB_EXTERN_C
#endif

#endif /* TABLELIB_H */
