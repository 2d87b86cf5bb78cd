// The numeric edit control: the validation table, the empty value in both
// directions, and typing through the scripted backend (refused keystrokes,
// the byte limit in code page 932, the change event after a user's change).
#include <gtest/gtest.h>

#include "test_dialogs.h"
#include "uikit/input.h"
#include "uikit/window.h"

using namespace test_ids;
namespace script = uikit::script;
using uikit::VelDataType;
using uikit::VelInput;

TEST(VelEditRuleTest, WhatTheControlTakes) {
  const uikit::VelEditProperties int_0_100{VelDataType::Int, 0, 100, 0};
  const uikit::VelEditProperties int_10_20{VelDataType::Int, 10, 20, 0};
  const uikit::VelEditProperties int_neg{VelDataType::Int, -10, -5, 0};
  const uikit::VelEditProperties dbl{VelDataType::Double, -5, 12.5, 0};
  const uikit::VelEditProperties dbl_half{VelDataType::Double, 0.5, 2, 0};
  const uikit::VelEditProperties name{VelDataType::String, 0, 0, 40};
  struct Case {
    const uikit::VelEditProperties* p;
    const char* text;
    VelInput expected;
  } cases[] = {
      {&int_0_100, "", VelInput::Acceptable},  // the empty value
      {&int_0_100, "0", VelInput::Acceptable},
      {&int_0_100, "100", VelInput::Acceptable},
      {&int_0_100, "101", VelInput::Invalid},  // beyond the limit for good
      {&int_0_100, "-", VelInput::Invalid},    // no negative value allowed
      {&int_0_100, "1.5", VelInput::Invalid},  // no point in an integer
      {&int_0_100, "1a", VelInput::Invalid},
      {&int_0_100, " 1", VelInput::Invalid},
      {&int_0_100, "+1", VelInput::Invalid},
      {&int_0_100, "1e2", VelInput::Invalid},
      {&int_0_100, "007", VelInput::Acceptable},
      {&int_10_20, "1", VelInput::Intermediate},  // on its way to 10..19
      {&int_10_20, "2", VelInput::Intermediate},  // 20
      {&int_10_20, "3", VelInput::Invalid},       // 3 is too small and 30 too big
      {&int_10_20, "15", VelInput::Acceptable},
      {&int_neg, "-", VelInput::Intermediate},
      {&int_neg, "-1", VelInput::Intermediate},  // -10
      {&int_neg, "-7", VelInput::Acceptable},
      {&int_neg, "-3", VelInput::Invalid},
      {&int_neg, "7", VelInput::Invalid},
      {&dbl, "12.5", VelInput::Acceptable},
      {&dbl, "12.", VelInput::Acceptable},
      {&dbl, "12.50001", VelInput::Invalid},
      {&dbl, "12.6", VelInput::Invalid},
      {&dbl, "-4.99", VelInput::Acceptable},
      {&dbl, "-6", VelInput::Invalid},
      {&dbl, "-", VelInput::Intermediate},
      {&dbl, ".", VelInput::Intermediate},
      {&dbl, ".5", VelInput::Acceptable},
      {&dbl, "1.2.3", VelInput::Invalid},
      {&dbl, "1,5", VelInput::Invalid},
      {&dbl, "123456789012345678901234567", VelInput::Invalid},  // longer than the control takes
      {&dbl_half, "0", VelInput::Intermediate},  // 0.5 and up follow
      {&dbl_half, "0.", VelInput::Intermediate},
      {&dbl_half, "0.4", VelInput::Invalid},  // 0.4... stays below 0.5
      {&dbl_half, "3", VelInput::Invalid},
      {&name, "", VelInput::Acceptable},
      {&name, "ﾊﾟﾀｰﾝA", VelInput::Acceptable},
      {&name, "tab\there", VelInput::Invalid},
      {&name, "\x82", VelInput::Invalid},       // a lead byte without its trail byte
      {&name, "\x82\x20", VelInput::Invalid},   // a trail byte that is none
      {&name, "\x80", VelInput::Invalid},       // unassigned in code page 932
  };
  for (const Case& c : cases)
    EXPECT_EQ(int(uikit::ValidateVelEditText(*c.p, c.text)), int(c.expected)) << "\"" << c.text << "\"";
  // The byte limit counts code page 932 bytes.
  EXPECT_EQ(uikit::ValidateVelEditText(name, std::string(40, 'a')), VelInput::Acceptable);
  EXPECT_EQ(uikit::ValidateVelEditText(name, std::string(41, 'a')), VelInput::Invalid);
  std::string wide;
  for (int i = 0; i < 20; ++i) wide += "全";
  EXPECT_EQ(uikit::ValidateVelEditText(name, wide), VelInput::Acceptable);
  EXPECT_EQ(uikit::ValidateVelEditText(name, wide + "a"), VelInput::Invalid);
}

using VelEditTest = UiModuleTest;

TEST_F(VelEditTest, TheEmptyValueHoldsBothWays) {
  MainDialog dialog;
  ASSERT_TRUE(dialog.Create(kMain));
  CVel_Edit& number = dialog.m_number;
  CVel_Edit& decimal = dialog.m_decimal;
  CVel_Edit& name = dialog.m_name;
  EXPECT_EQ(number.GetLong(), -1) << "a new control is empty";
  EXPECT_EQ(decimal.GetDouble(), -1.0);
  EXPECT_EQ(name.GetText(), "");
  EXPECT_EQ(number.GetDataType(), "int");
  EXPECT_EQ(decimal.GetDataType(), "double");
  EXPECT_EQ(name.GetDataType(), "CString");
  EXPECT_EQ(decimal.GetMinValue(), -5);
  EXPECT_EQ(decimal.GetMaxValue(), 12.5);

  number.SetLong(42);
  EXPECT_EQ(number.GetText(), "42");
  number.SetLong(-1);
  EXPECT_EQ(number.GetText(), "") << "-1 shows empty";
  number.SetDouble(7.9);
  EXPECT_EQ(number.GetLong(), 7) << "an int control shows a double truncated";
  number.SetDouble(-1.0);
  EXPECT_EQ(number.GetText(), "");

  decimal.SetDouble(26.67);
  EXPECT_EQ(decimal.GetText(), "26.67");
  EXPECT_EQ(decimal.GetDouble(), 26.67);
  EXPECT_EQ(decimal.GetLong(), 26);
  decimal.SetDouble(0.1 + 0.2);
  EXPECT_EQ(decimal.GetText(), "0.3");
  decimal.SetDouble(-0.0);
  EXPECT_EQ(decimal.GetText(), "0");
  decimal.SetDouble(-1.0);
  EXPECT_EQ(decimal.GetText(), "");
  EXPECT_EQ(decimal.GetDouble(), -1.0);
  decimal.SetText("5.5");
  EXPECT_EQ(decimal.GetDouble(), 5.5);
  decimal.SetText("");
  EXPECT_EQ(decimal.GetDouble(), -1.0) << "\"\" shows empty";
  decimal.SetText("abc");
  EXPECT_EQ(decimal.GetText(), "") << "a numeric control takes only a number";
  decimal.SetText("99");
  EXPECT_EQ(decimal.GetDouble(), 99) << "the limits bind the user, not the program";

  name.SetText("a name longer than the ten bytes a user may type");
  EXPECT_EQ(name.GetText(), "a name longer than the ten bytes a user may type");
  EXPECT_EQ(name.GetLong(), -1);
  name.SetText("");
  EXPECT_EQ(name.GetDouble(), -1.0);
}

TEST_F(VelEditTest, TypingPassesTheValidationKeystrokeByKeystroke) {
  struct Case {
    int control;
    const char* before;
    const char* typed;
    const char* after;
  } cases[] = {
      {kNumber, "", "42", "42"},
      {kNumber, "", "12a3", "12"},   // 'a' refused; "123" would pass the limit
      {kNumber, "", "150", "15"},
      {kNumber, "", "-3", "3"},      // no minus below a lower limit of 0
      {kNumber, "42", "abc", "42"},  // nothing taken: the old text stays
      {kNumber, "42", "", ""},       // deleted: the empty value
      {kDecimal, "1", "-4.5", "-4.5"},
      {kDecimal, "1", "12.56", "12.5"},
      {kDecimal, "1", "-6", "1"},     // "-" alone is no value: the old text comes back
      {kDecimal, "1", "1..2", "1.2"},
      {kName, "", "あいうえおか", "あいうえお"},       // 10 bytes: five double-byte characters
      {kName, "", "abcdefghiあ", "abcdefghi"},        // the tenth byte cannot take a double-byte character
      {kName, "", "ab\tcd", "abcd"},
  };
  for (const Case& c : cases) {
    MainDialog dialog;
    CVel_Edit* edit = c.control == kNumber ? &dialog.m_number : c.control == kName ? &dialog.m_name : &dialog.m_decimal;
    CString after;
    ui.Queue({script::Inspect([&](CDialog&) { edit->SetText(c.before); }), script::Type(c.control, c.typed),
              script::Inspect([&](CDialog&) { after = edit->GetText(); }), script::Escape()});
    dialog.DoModal();
    EXPECT_EQ(after, c.after) << c.control << " typed \"" << c.typed << "\"";
  }
}

TEST_F(VelEditTest, TheChangeEventFollowsAUsersChangeOnly) {
  MainDialog dialog;
  ui.Queue({script::Inspect([&](CDialog&) { dialog.m_number.SetLong(5); }),  // the program: no event
            script::Type(kNumber, "5"),                                       // the same value: no event
            script::Type(kNumber, "6"), script::Type(kNumber, "x"),           // refused: no event
            script::Type(kNumber, ""), script::Escape()});
  dialog.DoModal();
  EXPECT_EQ(dialog.events,
            (std::vector<std::string>{"init", "show", "number changed to 6", "number changed to -1", "hide"}));
}

// Typing key by key, as a real window delivers it: the value reaches the
// control with every keystroke, the change event once, when the user leaves.
TEST_F(VelEditTest, KeyByKeyTypingRaisesTheChangeEventWhenTheFieldIsLeft) {
  MainDialog dialog;
  ui.Queue({script::Inspect([&](CDialog& shown) {
              uikit::Window& number = *shown.m_hWnd->FindChild(kNumber);
              for (const char* keys : {"1", "10", "100"}) EXPECT_TRUE(uikit::input::TypeKeys(number, keys));
              EXPECT_FALSE(uikit::input::TypeKeys(number, "10x")) << "no value: refused";
              EXPECT_EQ(dialog.m_number.GetLong(), 100) << "the control holds the keys typed so far";
              dialog.events.push_back("left");
              EXPECT_TRUE(uikit::input::LeaveEdit(number));
              EXPECT_FALSE(uikit::input::LeaveEdit(number)) << "once";
              EXPECT_TRUE(uikit::input::TypeKeys(number, "100"));
              EXPECT_FALSE(uikit::input::LeaveEdit(number)) << "the same value typed again is no change";
            }),
            script::Escape()});
  dialog.DoModal();
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "left", "number changed to 100", "hide"}));
}
