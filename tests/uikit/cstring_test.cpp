// CString and CStringList as the system's code uses them.
#include <gtest/gtest.h>

#include <string>

#include "uikit/cstring.h"

TEST(CStringTest, FormatsAnyLength) {
  CString s;
  s.Format("%s%d", "Hkou", 3);
  EXPECT_EQ(s, "Hkou3");
  std::string big(5000, 'x');
  // The 5000 letters plus the two brackets make 5002, far more than the first Format left in s.
  s.Format("[%s]", big.c_str());
  EXPECT_EQ(s.GetLength(), 5002);
  s.Format("%c", 0);  // a NUL ends the text
  EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringTest, PartsAndSearch) {
  const CString s("200×100");  // × is two bytes
  // Lengths and positions count bytes: 3 digits, 2 bytes of × and 3 digits make 8, so the text
  // after the sign starts at 3 + 2 = 5.
  EXPECT_EQ(s.GetLength(), 8);
  int times = s.Find("×");
  EXPECT_EQ(times, 3);
  EXPECT_EQ(s.Left(times), "200");
  EXPECT_EQ(s.Mid(times + 2), "100");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Mid(1), "00×100");
  EXPECT_EQ(s.Mid(40), "");
  EXPECT_EQ(s.Right(3), "100");
  EXPECT_EQ(s.Right(99), s);
  EXPECT_EQ(s.Find('x'), -1);
  EXPECT_EQ(s.Find("0", 99), -1);
}

TEST(CStringTest, TrimsOnlySingleByteBlanks) {
  CString s(" \t\r\n12.7 \r\n");
  s.Trim();
  EXPECT_EQ(s, "12.7");
  CString wide("　全角　");  // full-width blanks are text, not white space
  wide.Trim();
  EXPECT_EQ(wide, "　全角　");
}

TEST(CStringTest, BufferAccess) {
  CString s;
  // The 10 leaves out the closing NUL, hence the 11 given to snprintf. ReleaseBuffer then takes
  // the length from that NUL, 3 here.
  char* p = s.GetBuffer(10);
  std::snprintf(p, 11, "%s", "abc");
  s.ReleaseBuffer();
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(s.GetLength(), 3);
}

TEST(CStringListTest, WalksInOrder) {
  CStringList list;
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  for (const char* t : {"a", "b", "c"}) list.AddTail(t);
  std::string walked;
  // GetNext moves pos on by itself and leaves it null after the tail, so the loop has no step
  // expression.
  for (POSITION pos = list.GetHeadPosition(); pos;) walked += list.GetNext(pos).GetString();
  EXPECT_EQ(walked, "abc");
  EXPECT_EQ(list.GetCount(), 3);
}
