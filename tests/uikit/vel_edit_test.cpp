// The numeric edit control: its rule (what a committed text is, which
// message refuses it, what a keystroke may add), the empty value in both
// directions, typing through the scripted backend, the commit check at OK
// and the change event after a user's change.
#include <gtest/gtest.h>

#include <cmath>

#include "test_dialogs.h"
#include "uikit/input.h"
#include "uikit/styles.h"
#include "uikit/window.h"

using namespace test_ids;
namespace script = uikit::script;
using uikit::VelDataType;
using uikit::VelVerdict;

namespace {

// Controls of the entry dialogs, with their limits; only the H-section
// dialog's carry input-format figures.
const uikit::VelEditProperties kPipeD{VelDataType::Double, 10, 5000};
const uikit::VelEditProperties kTauCa{VelDataType::Double, 0.001, 0.999};
const uikit::VelEditProperties kSigmaCa{VelDataType::Double, 0.1, 99.9};
const uikit::VelEditProperties kT1{VelDataType::Double, 0.1, 99, 0, 3, 2, true};
const uikit::VelEditProperties kH{VelDataType::Int, 3, 999, 0, 3, 0};
const uikit::VelEditProperties kArea{VelDataType::Double, 1.0, 99999.9};
const uikit::VelEditProperties kLoad{VelDataType::Int, 100, 9999999};
const uikit::VelEditProperties kNegative{VelDataType::Int, -10, -5, 0};
const uikit::VelEditProperties kUnformatted{VelDataType::Double, 0, 1000, 0};  // no figures: no digit limit
const uikit::VelEditProperties kPatternName{VelDataType::String, 0, 0, 40};

}  // namespace

TEST(VelEditRuleTest, WhatACommittedTextIs) {
  struct Case {
    const uikit::VelEditProperties* p;
    const char* text;
    bool typed;
    VelVerdict expected;
  } cases[] = {
      {&kPipeD, "", true, VelVerdict::Acceptable},  // the empty value
      {&kPipeD, "10", true, VelVerdict::Acceptable},
      {&kPipeD, "5000", true, VelVerdict::Acceptable},
      {&kPipeD, "5000.0", true, VelVerdict::Acceptable},  // a trailing zero is no digit more
      {&kPipeD, "6000", true, VelVerdict::OutOfRange},
      {&kPipeD, "9.9", true, VelVerdict::OutOfRange},
      {&kPipeD, "-1", true, VelVerdict::OutOfRange},  // not the empty value
      {&kPipeD, "318.55", true, VelVerdict::Acceptable},  // no input format: any digits
      {&kPipeD, "165.24", true, VelVerdict::Acceptable},
      {&kPipeD, "0318.5", true, VelVerdict::Acceptable},  // nor is a leading zero
      {&kTauCa, "1.05", true, VelVerdict::OutOfRange},
      {&kTauCa, "0.001", true, VelVerdict::Acceptable},
      {&kTauCa, "0.999", true, VelVerdict::Acceptable},
      {&kTauCa, ".05", true, VelVerdict::Acceptable},
      {&kTauCa, "0.0005", true, VelVerdict::OutOfRange},
      {&kTauCa, "1.09", false, VelVerdict::Acceptable},  // a stored value beyond the limits, untouched
      {&kTauCa, "1.09", true, VelVerdict::OutOfRange},
      {&kSigmaCa, "7.05", true, VelVerdict::Acceptable},
      {&kT1, "8,5", true, VelVerdict::NotANumber},
      {&kT1, "5.555", true, VelVerdict::TooManyDigits},
      {&kT1, "5.555", false, VelVerdict::Acceptable},  // the program's value, untouched
      {&kT1, "100", false, VelVerdict::Acceptable},
      {&kT1, "5.55", true, VelVerdict::Acceptable},
      {&kT1, "5.", true, VelVerdict::Acceptable},
      {&kT1, "0.1", true, VelVerdict::Acceptable},
      {&kT1, "0.09", true, VelVerdict::OutOfRange},
      {&kT1, "99.01", true, VelVerdict::OutOfRange},
      {&kT1, "1.2.3", true, VelVerdict::NotANumber},
      {&kT1, "-", true, VelVerdict::NotANumber},
      {&kT1, ".", true, VelVerdict::NotANumber},
      {&kT1, " 5", true, VelVerdict::Acceptable},  // blanks around a number are no part of it
      {&kT1, "5 ", true, VelVerdict::Acceptable},
      {&kT1, "\x81\x40" "5.55\x81\x40 ", true, VelVerdict::Acceptable},  // full-width ones too
      {&kT1, " 5.555 ", true, VelVerdict::TooManyDigits},
      {&kT1, " 100 ", true, VelVerdict::OutOfRange},
      {&kT1, "   ", true, VelVerdict::Acceptable},  // blanks only: the empty value
      {&kT1, "\x81\x40", true, VelVerdict::Acceptable},
      {&kT1, "5 5", true, VelVerdict::NotANumber},
      {&kT1, "5\x81\x40" "5", true, VelVerdict::NotANumber},
      {&kT1, "1\x81\x43" "5", true, VelVerdict::NotANumber},  // a full-width comma
      {&kT1, "\x88\x81" "@", true, VelVerdict::NotANumber},  // 0x81 0x40 inside a character is no blank
      {&kT1, "+5", true, VelVerdict::NotANumber},
      {&kT1, "1e1", true, VelVerdict::NotANumber},
      {&kT1, "nan", true, VelVerdict::NotANumber},
      {&kH, "1000", true, VelVerdict::OutOfRange},
      {&kH, "999", true, VelVerdict::Acceptable},
      {&kH, "3", true, VelVerdict::Acceptable},
      {&kH, "2", true, VelVerdict::OutOfRange},
      {&kH, "200.5", true, VelVerdict::NotANumber},  // a point in an integer
      {&kH, "200.", true, VelVerdict::NotANumber},
      {&kH, "0200", true, VelVerdict::Acceptable},
      {&kArea, "0.5", true, VelVerdict::OutOfRange},
      {&kArea, "99999.9", true, VelVerdict::Acceptable},
      {&kArea, "98.76", true, VelVerdict::Acceptable},
      {&kArea, "98.71", true, VelVerdict::Acceptable},
      {&kLoad, "9999999", true, VelVerdict::Acceptable},
      {&kLoad, "8,5", true, VelVerdict::NotANumber},
      {&kNegative, "-7", true, VelVerdict::Acceptable},
      {&kNegative, "-3", true, VelVerdict::OutOfRange},
      {&kNegative, "7", true, VelVerdict::OutOfRange},
      {&kUnformatted, "3.14159265", true, VelVerdict::Acceptable},
      {&kUnformatted, "123456789012345678901234567890", true, VelVerdict::OutOfRange},
      {&kPatternName, "", true, VelVerdict::Acceptable},
      {&kPatternName, "ﾊﾟﾀｰﾝA", true, VelVerdict::Acceptable},
      {&kPatternName, "12abc", true, VelVerdict::Acceptable},  // a text control takes any text
  };
  for (const Case& c : cases)
    EXPECT_EQ(int(uikit::JudgeVelEditText(*c.p, c.text, c.typed)), int(c.expected))
        << "\"" << c.text << "\" typed " << c.typed;
}

TEST(VelEditRuleTest, TheMessageNamesTheTypeAndTheRangeOrTheDigits) {
  struct Case {
    const uikit::VelEditProperties* p;
    VelVerdict verdict;
    const char* message;
  } cases[] = {
      {&kArea, VelVerdict::OutOfRange, "1 ～ 99999.9 の範囲で入力してください。"},
      {&kArea, VelVerdict::NotANumber, "数値で入力してください（1 ～ 99999.9）。"},
      {&kSigmaCa, VelVerdict::NotANumber, "数値で入力してください（0.1 ～ 99.9）。"},
      {&kTauCa, VelVerdict::OutOfRange, "0.001 ～ 0.999 の範囲で入力してください。"},
      {&kH, VelVerdict::NotANumber, "整数で入力してください（3 ～ 999）。"},
      {&kLoad, VelVerdict::NotANumber, "整数で入力してください（100 ～ 9999999）。"},
      {&kNegative, VelVerdict::OutOfRange, "-10 ～ -5 の範囲の整数で入力してください。"},
      {&kT1, VelVerdict::TooManyDigits, "整数部3桁、小数部2桁以内で入力してください。"},
      {&kH, VelVerdict::TooManyDigits, "整数3桁以内で入力してください。"},
      {&kT1, VelVerdict::Acceptable, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Readable(uikit::VelRefusalText(*c.p, c.verdict)), Readable(c.message));
  EXPECT_EQ(Readable(uikit::VelRefusalText(kLoad, VelVerdict::OutOfRange)),
            Readable("100 ～ 9999999 の範囲の整数で入力してください。"))
      << "a limit is written out, never in exponent form";
}

TEST(VelEditRuleTest, AKeystrokeIsFoldedInANumberAndBoundedInAText) {
  // A numeric control keeps every character; only an input method's
  // full-width digits, point and minus become ASCII.
  EXPECT_EQ(uikit::VelTypedText(kT1, "１２．５"), "12.5");
  EXPECT_EQ(uikit::VelTypedText(kT1, "－３"), "-3");
  EXPECT_EQ(uikit::VelTypedText(kT1, "8,5"), "8,5");
  EXPECT_EQ(uikit::VelTypedText(kT1, "5ｍｍ"), "5ｍｍ");
  EXPECT_EQ(uikit::VelTypedText(kT1, "\x82"), "\x82") << "half a character is kept, to be refused at commit";
  // A text control stores what was typed, full-width characters included.
  EXPECT_EQ(uikit::VelTypedText(kPatternName, "Ｈ形鋼１"), "Ｈ形鋼１");
  EXPECT_EQ(uikit::VelTypedText(kPatternName, std::string(40, 'a')), std::string(40, 'a'));
  EXPECT_EQ(uikit::VelTypedText(kPatternName, std::string(41, 'a')), std::nullopt);
  std::string wide;
  for (int i = 0; i < 20; ++i) wide += "全";
  EXPECT_EQ(uikit::VelTypedText(kPatternName, wide), wide);
  EXPECT_EQ(uikit::VelTypedText(kPatternName, std::string(39, 'a') + "全"), std::nullopt) << "no half character at the limit";
  EXPECT_EQ(uikit::VelTypedText(kPatternName, "tab\there"), std::nullopt);
  EXPECT_EQ(uikit::VelTypedText(kPatternName, "\x82\x20"), std::nullopt);
  EXPECT_EQ(uikit::VelTypedText(kPatternName, "\x80"), std::nullopt);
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

  decimal.SetDouble(6.67);
  EXPECT_EQ(decimal.GetText(), "6.67");
  EXPECT_EQ(decimal.GetDouble(), 6.67);
  EXPECT_EQ(decimal.GetLong(), 6);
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
  EXPECT_EQ(decimal.GetText(), "99") << "the program's text is shown";
  EXPECT_EQ(decimal.GetDouble(), 99) << "and handed out beyond the limits: the user did not type it";
  decimal.SetText(" 7.5\x81\x40");
  EXPECT_EQ(decimal.GetText(), "7.5") << "a copied text without its blanks";
  number.SetText("   ");
  EXPECT_EQ(number.GetLong(), -1);

  name.SetText("a name longer than the ten bytes a user may type");
  EXPECT_EQ(name.GetText(), "a name longer than the ten bytes a user may type");
  EXPECT_EQ(name.GetLong(), -1);
  name.SetText("");
  EXPECT_EQ(name.GetDouble(), -1.0);
}

TEST_F(VelEditTest, TypingKeepsWhatWasTypedAndTheValueIsWhatTheTextShows) {
  constexpr long kRefused = CVel_Edit::kRefusedLong;
  const double refused = CVel_Edit::RefusedDouble();
  struct Case {
    int control;
    const char* before;
    const char* typed;
    const char* shown;  // the field afterwards
    double value;       // what the control hands out
    int beeps;
  } cases[] = {
      {kNumber, "", "42", "42", 42, 0},
      {kNumber, "", "150", "150", kRefused, 0},  // beyond the limit: kept, refused
      {kNumber, "", "12a3", "12a3", kRefused, 0},
      {kNumber, "", "-1", "-1", kRefused, 0},    // never taken for the empty value
      {kNumber, "42", "", "", -1, 0},            // deleted: the empty value
      {kNumber, "", "１００", "100", 100, 0},
      {kDecimal, "1", "-4.5", "-4.5", -4.5, 0},
      {kDecimal, "1", "12.5", "12.5", 12.5, 0},
      {kDecimal, "1", "1.25", "1.25", refused, 0},  // one fraction digit allowed
      {kDecimal, "1", "8,5", "8,5", refused, 0},
      {kDecimal, "1", "１２．５", "12.5", 12.5, 0},
      {kDecimal, "1", "−３", "-3", -3, 0},
      {kDecimal, "1", " 5 ", " 5 ", 5, 0},  // the blanks stay in the field, the value is 5
      {kDecimal, "1", "　５．５　", "\x81\x40" "5.5\x81\x40", 5.5, 0},
      {kDecimal, "1", "8,5", "8,5", refused, 0},
      {kNumber, "42", "   ", "   ", -1, 0},  // blanks only: the empty value
      {kName, "", "あいうえおか", "あいうえお", -1, 1},  // 10 bytes: five double-byte characters
      {kName, "", "abcdefghiあ", "abcdefghi", -1, 1},  // the tenth byte cannot take a double-byte character
      {kName, "", "ab\tcd", "abcd", -1, 1},
      {kName, "", "Ｈ形鋼１", "Ｈ形鋼１", -1, 0},
  };
  for (const Case& c : cases) {
    MainDialog dialog;
    CVel_Edit* edit = c.control == kNumber ? &dialog.m_number : c.control == kName ? &dialog.m_name : &dialog.m_decimal;
    CString shown;
    double value = 0;
    ui.Queue({script::Inspect([&](CDialog&) { edit->SetText(c.before); }), script::Type(c.control, c.typed),
              script::Inspect([&](CDialog&) {
                shown = edit->GetText();
                value = c.control == kNumber ? double(edit->GetLong()) : edit->GetDouble();
              }),
              script::Escape()});
    const int beeps_before = ui.Beeps();
    dialog.DoModal();
    EXPECT_EQ(Readable(shown.GetString()), Readable(c.shown)) << c.control << " typed " << Readable(c.typed);
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(value)) << Readable(c.typed);
    else
      EXPECT_EQ(value, c.value) << Readable(c.typed);
    EXPECT_EQ(ui.Beeps() - beeps_before, c.beeps) << Readable(c.typed);
  }
}

// A text the control refuses stops OK, visibly, and stays as typed; Esc
// leaves whatever the fields hold.
TEST_F(VelEditTest, OkRefusesATextTheControlDoesNotTake) {
  MainDialog dialog;
  int focus = 0;
  std::string number_mark;
  ui.Queue({script::Type(kDecimal, "1.25"), script::Type(kNumber, "150"),  // both refused; the number comes first
            script::Inspect([&](CDialog& shown) { number_mark = shown.m_hWnd->FindChild(kNumber)->refusal(); }),
            script::Enter(),
            script::Inspect([&](CDialog& shown) {
              focus = shown.m_hWnd->focus() ? shown.m_hWnd->focus()->id() : 0;
              EXPECT_EQ(dialog.m_number.GetText(), "150") << "the text stays as typed";
            }),
            script::Type(kNumber, "15"), script::Click(IDOK),  // the decimal is next
            script::Type(kDecimal, "1.2"), script::Inspect([&](CDialog&) {
              EXPECT_EQ(dialog.m_number.GetLong(), 15);
              EXPECT_EQ(dialog.m_decimal.GetDouble(), 1.2);
            }),
            script::Enter()});
  Answer(IDOK);
  Answer(IDOK);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Readable(number_mark), Readable("0 ～ 100 の範囲の整数で入力してください。")) << "marked when left";
  ASSERT_EQ(Boxes().size(), 2u);
  ExpectBox(0, "0 ～ 100 の範囲の整数で入力してください。", "ERROR", MB_OK | MB_ICONSTOP);
  ExpectBox(1, "整数部2桁、小数部1桁以内で入力してください。", "ERROR", MB_OK | MB_ICONSTOP);
  EXPECT_EQ(Boxes()[0].owner, &dialog) << "owned by the dialog";
  EXPECT_EQ(focus, kNumber) << "the focus back on the field";
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "number changed to 15", "hide"}))
      << "no change event for a refused text";

  for (const auto& leave : {script::Escape(), script::CloseBox(), script::Click(IDCANCEL)}) {
    MainDialog other;
    ui.Queue({script::Type(kNumber, "abc"), leave});
    EXPECT_EQ(other.DoModal(), IDCANCEL) << leave.Describe();
  }
  EXPECT_EQ(Boxes().size(), 2u) << "no check on the way out";
}

// A value the program put there passes whatever it is, so a field the user
// did not touch never blocks OK; the user who edits it gets the check.
TEST_F(VelEditTest, AFieldTheUserDidNotTouchIsNeverRefused) {
  struct Case {
    const char* what;
    double set;          // the program's value
    const char* typed;   // then typed over it, or nullptr: untouched
    double value;        // handed out at OK, or NaN: refused
  } cases[] = {
      {"more digits than the format", 1.2345, nullptr, 1.2345},
      {"beyond the limits", 99, nullptr, 99},
      {"typed over with a value", 99, "12", 12},
      {"typed over beyond the limits", 1.2345, "99", NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainDialog dialog;
    double value = 0;
    ui.Queue(script::Inspect([&](CDialog&) { dialog.m_decimal.SetDouble(c.set); }));
    if (c.typed) ui.Queue(script::Type(kDecimal, c.typed));
    ui.Queue({script::Inspect([&](CDialog&) { value = dialog.m_decimal.GetDouble(); }), script::Enter()});
    if (std::isnan(c.value)) {
      ui.Queue(script::Escape());
      Answer(IDOK);
    }
    const std::size_t boxes = Boxes().size();
    EXPECT_EQ(dialog.DoModal(), std::isnan(c.value) ? IDCANCEL : IDOK);
    if (std::isnan(c.value)) {
      ASSERT_EQ(Boxes().size(), boxes + 1);
      ExpectBox(boxes, "-5 ～ 12.5 の範囲で入力してください。", "ERROR", MB_OK | MB_ICONSTOP);
      EXPECT_TRUE(std::isnan(value));
    } else {
      EXPECT_EQ(Boxes().size(), boxes);
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST_F(VelEditTest, TheChangeEventFollowsAUsersChangeToAValueOnly) {
  MainDialog dialog;
  ui.Queue({script::Inspect([&](CDialog&) { dialog.m_number.SetLong(5); }),  // the program: no event
            script::Type(kNumber, "5"),                                       // the same value: no event
            script::Type(kNumber, "6"), script::Type(kNumber, "x"),           // refused: no event
            script::Type(kNumber, ""), script::Escape()});
  dialog.DoModal();
  EXPECT_EQ(dialog.events,
            (std::vector<std::string>{"init", "show", "number changed to 6", "number changed to -1", "hide"}));
}

// Typing key by key, as a real window delivers it: every keystroke reaches
// the control, the change event comes once, when the user leaves a value.
TEST_F(VelEditTest, KeyByKeyTypingRaisesTheChangeEventWhenTheFieldIsLeft) {
  MainDialog dialog;
  ui.Queue({script::Inspect([&](CDialog& shown) {
              uikit::Window& number = *shown.m_hWnd->FindChild(kNumber);
              for (const char* keys : {"1", "10", "100", "1000"}) EXPECT_TRUE(uikit::input::TypeKeys(number, keys));
              EXPECT_EQ(dialog.m_number.GetText(), "1000") << "every keystroke kept";
              EXPECT_FALSE(uikit::input::LeaveEdit(number)) << "beyond the limit: no event";
              EXPECT_FALSE(number.refusal().empty()) << "but a mark";
              EXPECT_TRUE(uikit::input::TypeKeys(number, "100"));
              dialog.events.push_back("left");
              EXPECT_TRUE(uikit::input::LeaveEdit(number));
              EXPECT_TRUE(number.refusal().empty());
              EXPECT_FALSE(uikit::input::LeaveEdit(number)) << "once";
              EXPECT_TRUE(uikit::input::TypeKeys(number, "100"));
              EXPECT_FALSE(uikit::input::LeaveEdit(number)) << "the same value typed again is no change";
            }),
            script::Escape()});
  dialog.DoModal();
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "show", "left", "number changed to 100", "hide"}));
}
