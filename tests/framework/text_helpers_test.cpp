// The small text and number helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "number_conversion.h"
#include "text_helpers.h"

// Checks the helpers that change text in place inside fixed fields, and the conversion of a double
// to an int. CStrToPStr turns a terminated text into a length byte followed by the text, and
// PStrToCStr turns it back in the same field. Both take the field size, which bounds the text
// whatever the length byte or the contents say.
TEST(TextHelpersTest, LengthPrefixedRoundTrip) {
  char field[12] = "200×100";  // 6 digits and the two bytes of ×
  CStrToPStr(field, sizeof field);
  EXPECT_EQ(field[0], 8);
  EXPECT_EQ(std::string(field + 1, 8), "200×100");
  PStrToCStr(field, sizeof field);
  EXPECT_STREQ(field, "200×100");
}

TEST(TextHelpersTest, LengthBeyondTheFieldIsCut) {
  // A 12-byte field holds at most 11 bytes of text, as the length byte or the terminator takes
  // one. Lengths of 12, 200 and 255 must therefore all end as 11, including those that are
  // negative in a signed char.
  for (unsigned char length : {12, 200, 255}) {
    char guard[16];
    std::memset(guard, 'g', sizeof guard);
    char* field = guard;  // a 12-byte field followed by 4 guard bytes
    field[0] = char(length);
    PStrToCStr(field, 12);
    EXPECT_EQ(std::strlen(field), 11u) << int(length);
    EXPECT_EQ(std::string(guard + 12, 4), "gggg");
  }
  char full[12];
  std::memset(full, 'x', sizeof full);  // no terminator inside the field
  CStrToPStr(full, sizeof full);
  EXPECT_EQ(full[0], 11);
}

TEST(TextHelpersTest, StripNewlineRemovesAtMostTwo) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"a\r\n", "a"}, {"a\n", "a"}, {"a\r", "a"}, {"a\n\n\n", "a\n"}, {"", ""}, {"\n", ""}, {"a", "a"}};
  for (const Case& c : cases) {
    // StripNewline shortens the text in place, so it needs a writable copy of the literal.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%s", c.in);
    StripNewline(buffer);
    EXPECT_STREQ(buffer, c.out);
  }
}

TEST(TextHelpersTest, TrimKeepsTheMiddle) {
  EXPECT_EQ(Trim(" \t 7本より 12.7mm \r\n"), "7本より 12.7mm");
  EXPECT_EQ(Trim("   "), "");
}

TEST(NumberConversionTest, SaturatesAndMapsNaNToZero) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in;
    int out;
  } cases[] = {{250.9, 250}, {-250.9, -250}, {0.0, 0}, {1e300, INT_MAX}, {-1e300, INT_MIN},
               {inf, INT_MAX}, {-inf, INT_MIN}, {std::nan(""), 0}, {2147483647.0, INT_MAX}};
  // Fractions are cut toward zero, so -250.9 gives -250 and not -251.
  for (const Case& c : cases) EXPECT_EQ(SaturatingToInt(c.in), c.out) << c.in;
}
