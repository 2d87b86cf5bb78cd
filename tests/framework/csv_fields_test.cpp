// The CSV import's field parsers and separator count, as tables of lines.
#include <gtest/gtest.h>

#include <string>

#include "list_base_dlg.h"

namespace {

struct DoubleCase {
  std::string line;
  int start;
  bool ok;
  double value;
  int end;  // *pos after a success
};

TEST(CsvFieldsTest, ParseCsvDouble) {
  const std::string digits255(255, '9');
  const DoubleCase cases[] = {
      {"12.5", 0, true, 12.5, 4},
      {"  12.5  ,x", 0, true, 12.5, 9},  // blanks around, past the comma
      {"\"12.5\"", 0, true, 12.5, 6},    // in quotes
      {"\"12.5\" ,3", 0, true, 12.5, 8},
      {"\t-3.25\r", 0, true, -3.25, 7},
      {"1,2", 2, true, 2.0, 3},          // from a later position
      {"0.5.", 0, false, -1.0, 0},
      {"1.2.3", 0, false, -1.0, 0},
      {"1e3", 0, false, -1.0, 0},        // no exponent
      {"+5", 0, false, -1.0, 0},         // no plus sign
      {"12a", 0, false, -1.0, 0},
      {"1,000", 0, true, 1.0, 2},        // a thousands separator ends the field
      {"12 5", 0, false, -1.0, 0},       // two numbers in one field
      {"5-", 0, false, -1.0, 0},
      {"\x95\x5C", 0, false, -1.0, 0},   // a double-byte character
      {"", 0, true, -1.0, 0},            // empty fields read as -1.0
      {",7", 0, true, -1.0, 1},
      {"  ,", 0, true, -1.0, 3},
      {"-", 0, true, -1.0, 1},           // no number in the text
      {".", 0, true, -1.0, 1},
      {"-.", 0, true, -1.0, 2},
      {".5", 0, true, 0.5, 2},
      {"-0", 0, true, 0.0, 2},
      {"1", -1, false, -1.0, 0},         // a position before the line
      {digits255, 0, true, 1e255, 255},  // the longest field text
      {digits255 + "9", 0, false, -1.0, 0},
      {"-" + digits255.substr(1), 0, true, -1e254, 255},
      {"-" + digits255, 0, false, -1.0, 0},
      {digits255 + "9\"\"\"", 0, false, -1.0, 0},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    double value = 99.0;
    int pos = c.start;
    EXPECT_EQ(CListBaseDlg::ParseCsvDouble(&value, &pos, c.line.c_str()), c.ok);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value);
      EXPECT_EQ(pos, c.end);
    } else {
      EXPECT_EQ(value, -1.0);
      EXPECT_EQ(pos, c.start) << "a failure leaves the position";
    }
  }
}

struct IntCase {
  const char* line;
  bool ok;
  int value;
  int end;
};

TEST(CsvFieldsTest, ParseCsvInt) {
  const IntCase cases[] = {
      {"7", true, 7, 1},
      {"\"7\"", true, 7, 3},
      {" -12 ,3", true, -12, 6},
      {"", true, 0, 0},  // an empty integer field reads as 0
      {",", true, 0, 1},
      {"1.5", false, -1, 0},
      {"+5", false, -1, 0},
      {"12a", false, -1, 0},
      {"1 2", false, -1, 0},
      {"2147483647", true, 2147483647, 10},
      {"2147483648", false, -1, 0},  // outside the 32-bit range
      {"-2147483648", true, -2147483647 - 1, 11},
      {"-2147483649", false, -1, 0},
      {"99999999999999999999999999", false, -1, 0},
      {"00000000000000000000000001", true, 1, 26},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.line);
    int value = 99;
    int pos = 0;
    EXPECT_EQ(CListBaseDlg::ParseCsvInt(&value, &pos, c.line), c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(pos, c.end);
  }
}

TEST(CsvFieldsTest, CountCsvSeparators) {
  const struct {
    const char* line;
    int count;
  } cases[] = {
      {"", 0},
      {"1,2,3", 2},
      {"1,,,", 3},
      {"\"a,b\",c", 1},            // a comma in quotes is not a separator
      {"\"a\\\",b\",c", 1},        // nor after an escaped quote inside them
      {"\"open,never,closed", 0},
      {"\x81\x2C,1", 1},           // a trail byte equal to a comma belongs to its lead byte
      {"\x81\x22,1", 1},           // nor does a trail byte equal to a quote open quotes
      {"\"\x81\x22\",x", 1},
      {"1,\x81", 1},               // a lead byte at the end stands alone
      {"\"\\", 0},                 // a backslash at the end inside quotes
      {"100.0,6.0,1,\x8C\xFA" "C", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(CListBaseDlg::CountCsvSeparators(c.line), c.count) << c.line;
}

}  // namespace
