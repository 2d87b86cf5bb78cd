// Code page 932 conversions and character boundaries.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "uikit/cp932.h"

TEST(Cp932Test, ConvertsBothWays) {
  // The source is UTF-8; its literals are code page 932 in the binary.
  const std::string cp932 = "ﾊﾟﾀｰﾝA 200×100 表";
  EXPECT_EQ(cp932.size(), 18u);
  std::string utf8 = uikit::Cp932ToUtf8(cp932);
  EXPECT_EQ(utf8, "\xEF\xBE\x8A\xEF\xBE\x9F\xEF\xBE\x80\xEF\xBD\xB0\xEF\xBE\x9D" "A 200\xC3\x97" "100 \xE8\xA1\xA8");
  EXPECT_EQ(uikit::Utf8ToCp932(utf8), cp932);
}

TEST(Cp932Test, InvalidBytesAreReplacedNotDropped) {
  EXPECT_EQ(uikit::Cp932ToUtf8(std::string("a\x81", 2)), "a\xEF\xBF\xBD");   // lead byte at the end
  EXPECT_EQ(uikit::Cp932ToUtf8(std::string("\xA0z", 2)), "\xEF\xBF\xBDz");   // not a character
  EXPECT_EQ(uikit::Utf8ToCp932("\xF0\x9F\x98\x80!"), "?!");                  // no counterpart
  EXPECT_EQ(uikit::Utf8ToCp932("\xC3"), "?");                                 // cut sequence
}

// One table for both systems: iconv on Linux and Windows' own converter give
// these answers, so a text reads the same wherever the library runs. Windows
// maps a few bytes and characters that code page 932 proper has not (0x80 to
// U+0080; 0xA0, 0xFD-0xFF to private use); they are no character here either.
TEST(Cp932Test, InvalidInputAnswersTheSameOnEverySystem) {
  struct Case {
    std::string text, converted;
  };
  const Case to_utf8[] = {
      {"\x81\x20", "\xEF\xBF\xBD "},                 // a lead byte, then no trail byte: one replacement
      {"\x81\x7F", "\xEF\xBF\xBD\x7F"},
      {"\x85\x40", "\xEF\xBF\xBD@"},                 // an empty row of the table
      {"\xFC\xFC", "\xEF\xBF\xBD\xEF\xBF\xBD"},     // past the last character: both bytes replaced
      {"\x82\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\x80", "\xEF\xBF\xBD"},
      {"\xA0", "\xEF\xBF\xBD"},
      {"\xFD\xFE\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\x81\x80", "\xC3\xB7"},                       // ÷: 0x80 as a trail byte is a character
      {"\xF0\x40", "\xEE\x80\x80"},                  // user-defined area: private use
      {"\x87\x40", "\xE2\x91\xA0"},                  // NEC's ①
      {"\xFA\x40\xEE\xEF", "\xE2\x85\xB0\xE2\x85\xB0"},  // ⅰ of IBM's and of NEC's selection
      {"\x81\x5F\x81\x60\x81\x7C", "\xEF\xBC\xBC\xEF\xBD\x9E\xEF\xBC\x8D"},  // ＼～－ (full width)
      {"\x95\x5C\x5C", "\xE8\xA1\xA8\\"},           // 表 then a backslash
  };
  for (const Case& c : to_utf8) EXPECT_EQ(uikit::Cp932ToUtf8(c.text), c.converted) << testing::PrintToString(c.text);
  const Case to_cp932[] = {
      {"\xC0\xAF", "?"},                   // an overlong '/': never a separator
      {"\xE0\x80\xAF", "?"},
      {"\xED\xA0\x80", "?"},               // a surrogate
      {"\xF8\x88\x80\x80\x80", "??"},     // no such sequence: four bytes, then one
      {"\x80\xBF", "??"},                   // stray continuation bytes
      {"\xE3\x81\x41", "?"},               // a sequence cut short swallows what its lead byte says
      {"\xEF\xBB\xBF", "?"},               // the byte-order mark
      {"\xC3\xA9\xE2\x82\xAC", "??"},     // é, €: no look-alike e or anything else
      {"\xC2\x80", "?"},                    // U+0080
      {"\xEF\xA3\xB0\xEF\xA3\xB3", "??"},  // U+F8F0, U+F8F3
      {"\xEE\x80\x80", "\xF0\x40"},
      {"\xE2\x91\xA0", "\x87\x40"},
      {"\xEF\xBD\x9E", "\x81\x60"},
  };
  for (const Case& c : to_cp932) EXPECT_EQ(uikit::Utf8ToCp932(c.text), c.converted) << testing::PrintToString(c.text);
}

// Where the two systems part: iconv's code page 932 takes a few characters of
// JIS X 0208's other mapping to the code page 932 character they look like
// (¥ to the backslash 0x5C among them); Windows, told to use no look-alikes,
// has no counterpart for them.
TEST(Cp932Test, TheLookAlikesOfIconvAreNoneOnWindows) {
  struct Case {
    const char* utf8;
    const char* iconv;
  };
  const Case cases[] = {
      {"\xC2\xA5", "\x5C"},          // ¥
      {"\xE2\x80\xBE", "\x7E"},      // ‾
      {"\xE2\x80\x94", "\x81\x5C"},  // —
      {"\xE3\x80\x9C", "\x81\x60"},  // 〜
      {"\xE2\x88\x92", "\x81\x7C"},  // −
      {"\xC2\xA2", "\x81\x91"},      // ¢
  };
  for (const Case& c : cases) {
#if defined(_WIN32)
    EXPECT_EQ(uikit::Utf8ToCp932(c.utf8), "?") << c.utf8;
#else
    EXPECT_EQ(uikit::Utf8ToCp932(c.utf8), c.iconv) << c.utf8;
#endif
  }
}

TEST(Cp932Test, PrefixNeverSplitsACharacter) {
  struct Case {
    const char* text;
    std::size_t limit, expected;
  } cases[] = {
      {"abc", 2, 2},
      {"abc", 9, 3},
      {"a表b", 2, 1},  // 表 is 0x95 0x5C: the cut goes before it
      {"a表b", 3, 3},
      {"ｱｲｳ", 2, 2},   // half-width kana are single bytes
      {"\x81", 1, 1},  // a lone lead byte at the end counts as one
      {"", 5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(uikit::Cp932PrefixLength(c.text, c.limit), c.expected) << c.limit;
}

TEST(Cp932Test, LeadBytes) {
  for (int b : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(uikit::IsCp932LeadByte(static_cast<unsigned char>(b))) << b;
  for (int b : {0x00, 0x41, 0x80, 0xA0, 0xDF, 0xFD}) EXPECT_FALSE(uikit::IsCp932LeadByte(static_cast<unsigned char>(b))) << b;
}

// The order of column texts: one double-byte character is one character, so
// half-width kana (single bytes 0xA1-0xDF) sort before every double-byte
// character, where a byte order would put them between the lead-byte ranges.
TEST(Cp932Test, CompareCountsADoubleByteCharacterAsOne) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"", "", 0},
      {"", "0", -1},                      // the empty text first
      {"12.0", "12.0", 0},
      {"100.0", "50.0", -1},              // texts, not values
      {"12", "12.5", -1},                 // a beginning sorts first
      {"\xB1", "\x81\x40", -1},           // ｱ (0xB1) before the ideographic space (0x8140)
      {"\x88\x9F", "\xB1", 1},            // 亜 (0x889F) after ｱ
      {"\xE0\x40", "\x9F\xFC", 1},        // 0xE040 after 0x9FFC
      {"\x95\x5C", "\x95\x5D", -1},       // trail bytes decide within a lead byte
      {"a\x81\x7E" "b", "a\x81\x7E", 1},  // "×" then more after "×" alone
      {"\x81", "\x81\x40", -1},           // a lead byte at the end is one byte
      {"\x81", "\x80", 1},
      {"Z", "a", -1},
  };
  for (const Case& c : cases) {
    const int forward = uikit::Cp932Compare(c.a, c.b);
    const int backward = uikit::Cp932Compare(c.b, c.a);
    EXPECT_EQ((forward > 0) - (forward < 0), c.sign) << uikit::Cp932ToUtf8(c.a) << " : " << uikit::Cp932ToUtf8(c.b);
    EXPECT_EQ((backward > 0) - (backward < 0), -c.sign) << uikit::Cp932ToUtf8(c.a);
  }
}

// ASCII texts are passed through without iconv: that is only right while
// iconv itself maps every ASCII byte to the same byte both ways, so a text
// that needs iconv, with all of them, proves it.
TEST(Cp932Test, AsciiBytesAreTheSameInBothEncodings) {
  std::string ascii;
  for (int b = 0; b < 0x80; ++b) ascii.push_back(char(b));
  EXPECT_EQ(uikit::Cp932ToUtf8(ascii), ascii);
  EXPECT_EQ(uikit::Utf8ToCp932(ascii), ascii);
  const std::string kanji = "表";  // 0x95 0x5C in code page 932
  EXPECT_EQ(uikit::Cp932ToUtf8(ascii + kanji), ascii + "\xE8\xA1\xA8");
  EXPECT_EQ(uikit::Utf8ToCp932(ascii + "\xE8\xA1\xA8"), ascii + kanji);
}

// The converters are kept from text to text: what one text leaves (a cut
// sequence at its end) must not reach the next, in this thread or another.
TEST(Cp932Test, EachTextConvertsAsIfAlone) {
  struct Case {
    std::string text;
    std::string converted;
    bool to_utf8;
  };
  const Case cases[] = {
      {std::string("a\x81", 2), "a\xEF\xBF\xBD", true},  // cut at the end
      {"表", "\xE8\xA1\xA8", true},
      {"\xE8\xA1", "?", false},                          // cut at the end
      {"\xE8\xA1\xA8", "表", false},
      {"\xC3", "?", false},
      {"a\xC3\x97", "a\x81\x7E", false},
  };
  auto wrong_in = [&] {
    int wrong = 0;
    for (int round = 0; round < 200; ++round)
      for (const Case& c : cases)
        wrong += (c.to_utf8 ? uikit::Cp932ToUtf8(c.text) : uikit::Utf8ToCp932(c.text)) != c.converted;
    return wrong;
  };
  EXPECT_EQ(wrong_in(), 0);
  int wrong_elsewhere[4] = {};
  std::vector<std::thread> threads;
  for (int& wrong : wrong_elsewhere) threads.emplace_back([&] { wrong = wrong_in(); });
  for (std::thread& thread : threads) thread.join();
  for (int wrong : wrong_elsewhere) EXPECT_EQ(wrong, 0);
}
