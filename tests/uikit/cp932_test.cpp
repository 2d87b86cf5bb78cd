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
