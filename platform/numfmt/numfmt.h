/*
 * numfmt: rounding and number texts for the standard tables.
 *
 * Plain C interface; callable from C and C++.
 *
 * Rules shared by every function:
 *
 *  - A double is taken as its 15 significant decimal digits show it (what
 *    printf("%.14e") prints). 2.675 is stored as 2.67499999...; this library
 *    sees the 2.675 the user typed, so it rounds to 2.68 at 0.01. Rounding is
 *    done in decimal on those digits, never with floating arithmetic.
 *
 *  - A rounding returns the double nearest to the rounded decimal number: the
 *    result equals strtod() of its own decimal text. A zero result is +0.0.
 *
 *  - "Halves away from zero": 2.5 -> 3, -2.5 -> -3 (f8_45, NumToValidNum, and
 *    the texts of NumToStr and AdjustPointNum).
 *    "Halves to even" (JIS Z 8401): 2.5 -> 2, 3.5 -> 4, -2.5 -> -2 (RoundJIS).
 *    Anything beyond the half (2.5000001) rounds up under both.
 *
 *  - unit: a power of ten (1, 0.1, 0.01, 0.001, 10, ...) rounds at that
 *    decimal position exactly. Any other positive unit (0.5, 0.25, 2.5, ...)
 *    rounds value/unit, as its 15 digits show it, to an integer by the same
 *    rule and multiplies back; the product is then taken as its 15 digits show
 *    it (so 3 * 0.2 gives 0.6, not 0.6000000000000001). The unit itself is
 *    taken as its 15 digits show it too. A unit <= 0, NaN or infinite leaves
 *    the value unchanged.
 *
 *  - digits: significant digits, clamped into 1..15.
 *
 *  - A value that is NaN or infinite is returned unchanged by the roundings.
 *    A rounded result beyond the range of double (DBL_MAX at unit 1 reads
 *    15 digits as 1.79769313486232e308) also leaves the value unchanged.
 *
 *  - Texts are plain decimal: no exponent, no '+', no blanks (except the
 *    layout functions), '.' as the point whatever the C locale says, "0" and
 *    never "-0" for a zero. Every out buffer must hold NUMFMT_TEXT_MAX bytes;
 *    no function writes more, terminator included. A text that would need more
 *    (1e200 or 1e-300 in plain decimal), and the text of a NaN or infinite
 *    value, is the empty text "".
 *
 *  - Passing NULL for out does nothing; a NULL text is the empty text.
 */
#ifndef NUMFMT_H
#define NUMFMT_H

#if defined(_WIN32) && defined(NUMFMT_BUILDING)
#define NUMFMT_API __declspec(dllexport)
#elif defined(_WIN32)
#define NUMFMT_API __declspec(dllimport)
#elif defined(__GNUC__)
#define NUMFMT_API __attribute__((visibility("default")))
#else
#define NUMFMT_API
#endif

/* Size of every out buffer: at most 99 characters and the terminator. */
#define NUMFMT_TEXT_MAX 100

#ifdef __cplusplus
extern "C" {
#endif

/*
 * value rounded to a multiple of unit, halves away from zero.
 *   f8_45(2.675, 0.01) == 2.68     f8_45(-2.5, 1) == -3
 *   f8_45(8.9996, 0.001) == 9.0    f8_45(1.25, 0.5) == 1.5
 */
NUMFMT_API double f8_45(double value, double unit);

/*
 * value rounded to `digits` significant digits, halves away from zero.
 *   NumToValidNum(26.666, 4) == 26.67     NumToValidNum(1812.3, 3) == 1810
 *   NumToValidNum(0.0012345, 3) == 0.00123
 * Zero stays zero.
 */
NUMFMT_API double NumToValidNum(double value, int digits);

/*
 * value rounded to a multiple of unit, halves to the even multiple
 * (JIS Z 8401).
 *   RoundJIS(2.5, 1) == 2       RoundJIS(3.5, 1) == 4
 *   RoundJIS(0.125, 0.01) == 0.12    RoundJIS(2.675, 0.01) == 2.68
 *   RoundJIS(-2.5, 1) == -2     RoundJIS(1.25, 0.5) == 1.0
 */
NUMFMT_API double RoundJIS(double value, double unit);

/*
 * Text of NumToValidNum(value, digits): trailing zeros of the fraction and a
 * bare point are dropped; strtod() reads it back as that very double.
 *   (26.67, 4) -> "26.67"   (1815, 3) -> "1820"   (93.0, 3) -> "93"
 *   (0.0012345, 3) -> "0.00123"
 */
NUMFMT_API void NumToValidStr(double value, int digits, char* out);

/*
 * Text of f8_45(value, unit) (halves away from zero); strtod() reads it back
 * as that very double. A power-of-ten unit gives exactly its number of
 * fraction digits, trailing zeros kept:
 *   (3.0, 0.1) -> "3.0"   (1330, 1) -> "1330"   (0.7133, 0.001) -> "0.713"
 *   (2.675, 0.01) -> "2.68"   (1234.5, 10) -> "1230"
 * Another unit gives as many fraction digits as the unit's own 15-digit text
 * has: (1.2, 0.5) -> "1.0", (1.3, 0.25) -> "1.25", (7, 2.5) -> "7.5".
 * A unit <= 0, NaN or infinite gives the text NumToValidStr(value, 15) gives.
 */
NUMFMT_API void NumToStr(double value, double unit, char* out);

/*
 * Lays a number text out in a field `width` characters wide so that the
 * points of one grid column line up. Leading and trailing blanks of text are
 * ignored. The integer part (all before the first '.', a sign included) ends
 * exactly n characters before the right edge; the point and the fraction
 * follow; blanks fill both sides, so out is exactly width characters:
 *   ("26.67", 7, 4) -> " 26.67 "   ("118.5", 7, 4) -> "118.5  "
 *   ("3.0", 4, 2)   -> " 3.0"      ("1810", 8, 3)  -> " 1810   "
 * A text without a point is all integer part (followed by n blanks).
 * If the integer part is longer than width - n, the point and fraction longer
 * than n, width not in 1..99 or n not in 0..width, out is a copy of text as
 * it came (blanks kept), cut to 99 characters:
 *   ("1810", 8, 5) -> "1810"
 * text and out may be the same buffer.
 */
NUMFMT_API void AdjustPointStr(const char* text, int width, int n, char* out);

/*
 * value with max(n - 1, 0) fraction digits (halves away from zero, as f8_45
 * at that power of ten; n <= 1 gives no point), laid out as AdjustPointStr
 * does. When the layout does not fit, out is that plain text, never a cut
 * one, so strtod() always reads out (after its blanks) as the rounded value.
 *   (98.76, 7, 2) -> "   98.8"   (318.5, 7, 2) -> "  318.5"
 *   (6, 7, 2)     -> "    6.0"   (12.5, 5, 1)  -> "  13 "
 * A NaN or infinite value, or a plain text beyond 99 characters, gives "".
 */
NUMFMT_API void AdjustPointNum(double value, int width, int n, char* out);

#ifdef __cplusplus
}
#endif

#endif /* NUMFMT_H */
