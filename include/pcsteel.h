/* pcsteel.h: what the three PC-steel libraries share: libstrandtab.so (PC
 * steel strand), libmultistrandtab.so (multi-strand PC steel) and
 * libpcbartab.so (deformed PC steel bar). Included by strandtab.h,
 * multistrandtab.h and pcbartab.h, which give each library's pattern count,
 * files and ordinals. Common calls and result codes: tablelib.h.
 *
 * The three are one code built three times. An entry is a record of four
 * fields: a nominal name, the section area A, the tensile load Tus and the
 * yield load Tys. A pattern holds at most 100 entries, kept in the entry
 * order: the decimal digit runs of the names first (letters and other bytes
 * never decide), then A, Tus and Tys. The host asks GetKikakuSu (tablelib.h)
 * for the number of entries and fetches entry index0, counted from 0 (not from
 * 1 as in the other libraries), whole or field by field.
 *
 * Results of the calls below:
 *
 *   situation                                      GetA/GetTus/GetTys  GetYobina  GetAncData
 *   index0 < 0 or >= the number of entries          -5                  "-5"       every field -5
 *     (so every index0 on an empty table)
 *   good index0, no folder                          -3                  "-3"       every field -3
 *   good index0, no valid pattern                   -4                  "-4"       every field -4
 *   otherwise                                       the field           the name   the entry
 *
 * Each code comes after its message box. The number is checked first, against
 * the entries in memory: -3 arises only when a failing SetPath emptied the
 * folder after a pattern was read (the entries stay in memory), and -4 does
 * not arise in practice.
 */
#ifndef TABLELIB_PCSTEEL_H
#define TABLELIB_PCSTEEL_H
#include <stddef.h>

#include "tablelib.h"

/* Bytes of the name field of a record. */
#define PCSTEEL_NAME_SIZE 260

/* One entry: 284 bytes, the same in memory, in a pattern file (records back to
 * back, no header) and in the host's buffer of GetAncData. Fields are packed
 * to 4-byte boundaries, so the first double starts at 260; doubles are IEEE
 * 754 little-endian. */
#pragma pack(push, 4)
typedef struct PCSteelRecord {
  /* The nominal name, code page 932, ended by a NUL; what follows the NUL
   * means nothing. A name entered in the editor has at most 15 bytes; a field
   * of a file that holds no NUL is taken as ending at byte 259. */
  char yobina[PCSTEEL_NAME_SIZE];
  double A;   /* section area, mm², held to 0.1 */
  double Tus; /* tensile load, N, a whole number */
  double Tys; /* yield load, N, a whole number */
} PCSteelRecord;
#pragma pack(pop)
TABLELIB_STATIC_ASSERT(sizeof(PCSteelRecord) == 284, "PCSteelRecord is 284 bytes");
TABLELIB_STATIC_ASSERT(offsetof(PCSteelRecord, A) == 260, "A follows the 260-byte name");
TABLELIB_STATIC_ASSERT(offsetof(PCSteelRecord, Tus) == 268, "Tus at 268");
TABLELIB_STATIC_ASSERT(offsetof(PCSteelRecord, Tys) == 276, "Tys at 276");

/* Entry index0 into *out: its name up to and including the NUL (out's bytes
 * after it are left as they were), then A, Tus and Tys. On failure the code
 * (table above) as the name ("-5") and in A, Tus and Tys. A null out is never
 * written: the checks and their messages run all the same. */
typedef void (*pcsteel_GetAncData_fn)(int index0, PCSteelRecord* out);

/* Section area of entry index0, mm² (to 0.1), or the code. */
typedef double (*pcsteel_GetA_fn)(int index0);

/* Tensile load of entry index0, N (a whole number), or the code. */
typedef double (*pcsteel_GetTus_fn)(int index0);

/* Yield load of entry index0, N (a whole number), or the code. */
typedef double (*pcsteel_GetTys_fn)(int index0);

/* The name of entry index0 (code page 932), never null. On success it points
 * at the entry inside the library: valid until the next SetPatan, an editor
 * run, or an add, change, delete or sort of the entries. On failure it is the
 * code as text ("-5", "-3", "-4") in a static buffer of the library, valid
 * until its next GetYobina call. Copy the text before either happens. */
typedef const char* (*pcsteel_GetYobina_fn)(int index0);

#endif /* TABLELIB_PCSTEEL_H */
