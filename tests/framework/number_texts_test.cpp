// The grid's number texts.
#include <gtest/gtest.h>

#include <cmath>

#include "number_texts.h"

// Runs the two number formatters over tables of cases, FormatNumber for the padded column layout
// and FormatNumberClip for the shortened text. A row holds the value, width, n, digits and the
// exact expected text with its blanks, so a change in padding or rounding fails a row.
TEST(NumberTextsTest, FormatNumberLaysTheSignificantDigitsOutForTheColumn) {
  struct Case {
    double v;
    int width, n, digits;
    const char* text;
  } cases[] = {
      {26.666, 7, 4, 4, " 26.67 "},
      {1812.3, 8, 3, 3, " 1810   "},
      {0.0012345, 9, 4, 3, "0.00123"},  // does not fit the layout: numfmt's plain text
      {118.5, 7, 4, 4, "118.5  "},
  };
  for (const Case& c : cases) {
    CString out;
    EXPECT_EQ(FormatNumber(&out, c.v, c.width, c.n, c.digits), &out);
    EXPECT_EQ(out, c.text) << c.v;
  }
}

TEST(NumberTextsTest, FormatNumberClipCutsValuesBelowOne) {
  struct Case {
    double v;
    int width, n, digits;
    const char* text;
  } cases[] = {
      {0.8567, 4, 2, 3, "0.85"},  // "0.857" cut after 4 characters
      {0.85, 4, 2, 2, "0.85"},
      {0.5, 6, 2, 2, "0.5"},      // shorter than the width: whole
      {12.5, 4, 2, 3, "12.5"},    // from 1 on: the layout
      {5.5, 5, 3, 2, " 5.5 "},
      {1.0, 4, 2, 2, " 1  "},
      {-12.5, 3, 2, 3, "-12"},    // below 1, so cut
      {0.25, 0, 2, 2, ""},
      {0.25, -3, 2, 2, ""},
  };
  for (const Case& c : cases) {
    CString out;
    FormatNumberClip(&out, c.v, c.width, c.n, c.digits);
    // The width is in the message because 0.25 occurs twice, with widths 0 and -3, and both must
    // give an empty text.
    EXPECT_EQ(out, c.text) << c.v << " width " << c.width;
  }
  CString out;
  // A value that is not a number gives an empty text, and a null output pointer comes back as
  // null.
  FormatNumberClip(&out, std::nan(""), 4, 2, 3);
  EXPECT_EQ(out, "");
  EXPECT_EQ(FormatNumberClip(nullptr, 1.5, 4, 2, 2), nullptr);
  EXPECT_EQ(FormatNumber(nullptr, 1.5, 4, 2, 2), nullptr);
}
