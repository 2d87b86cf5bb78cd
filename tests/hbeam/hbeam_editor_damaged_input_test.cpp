// Damaged input on the H-section editor's reading paths, through the real
// library: CSV files with huge lines, single bytes and invalid code page 932
// bytes; pattern files opened by a pattern switch; name files shown in the
// pattern combo. Each loads what the rules say or is refused with the
// system's message; the sanitizer build proves that nothing reads or writes
// outside its buffers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hbeam_editor_fixture.h"
#include "uikit/styles.h"
#include "uikit/window.h"

namespace script = uikit::script;
using namespace hbeam;
using hbeam_editor::Column;
using hbeam_editor::Expect;
using Strings = std::vector<std::string>;

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kNamePiece = 49;  // a name line is taken in pieces of this many bytes
constexpr int kPatterns = 10;
constexpr char kLeadByte = '\x81';
const std::string k200x100 = "200\x81\x7E" "100";
const std::string kGood = "200,100,200,100,5.5,8,8,26.67,20.9,1810,134,8.23,2.24,181,26.7";

std::string Unreadable(int line) {
  return "読み込めないデータです。\n" + std::to_string(line) + "行目のデータが取り込めませんでした。";
}

// The line of H-250×125 with `field` in place of its r.
std::string H250WithR(const std::string& field) {
  return "250,125,250,125,6,9," + field + ",36.96,29,3960,294,10.4,2.82,317,47";
}

std::string Hex(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

class HBeamDamagedInputTest : public HBeamEditorTest {
 protected:
  // A fresh library on the folder, on the JIS pattern.
  void Reload() {
    ASSERT_NO_FATAL_FAILURE(Load("hbeamtab"));
    ASSERT_NO_FATAL_FAILURE(SetPath());
    setPatan(kJisPattern);
  }
};

// Each file goes into pattern 1 and is saved by OK: the pattern then holds
// what the import took, and the grid showed it.
TEST_F(HBeamDamagedInputTest, DamagedCsvFilesImportWhatTheRulesTakeOrStopAtTheirLine) {
  struct Case {
    std::string what;
    std::string file;
    Strings names;  // column 1 after the import
    int badLine;    // 0: none
  };
  std::vector<Case> cases = {
      {"an empty file", "", {}, 0},
      {"a one-byte file of a line feed", "\n", {}, 1},
      {"a one-byte file of a lead byte", std::string(1, kLeadByte), {}, 1},
      {"a 1 MB line after a good one", kGood + "\r\n" + std::string(kMegabyte, '1'), {k200x100}, 2},
      {"a good line padded to 1 MB with blanks", kGood + std::string(kMegabyte, ' ') + "\r\n", {k200x100}, 2},
      {"a lone lead byte at the line end", kGood + "\r\n" + H250WithR("8") + kLeadByte + "\r\n", {k200x100}, 2},
      {"a lead byte whose trail byte is the comma", kGood + "\r\n" + H250WithR(std::string("8") + kLeadByte) + "\r\n",
       {k200x100}, 2},
  };
  for (unsigned char byte : {0x80, 0xA0, 0xFD, 0xFE, 0xFF})
    cases.push_back({"byte " + Hex(byte) + " as a field", kGood + "\r\n" + H250WithR(std::string(1, char(byte))),
                     {k200x100}, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.Reset();
    folder.Write("in.csv", c.file);
    ui.QueueFile(folder.File("in.csv"));
    if (c.badLine) Answer(IDOK);
    ui.Queue({script::Select(kPatternCombo, kNoFilePattern), script::Click(kImport),
              Expect([&c](CDialog& main) { EXPECT_EQ(Column(main, 1), c.names); }), script::Click(IDOK)});
    EXPECT_EQ(editorDisp(), 1);
    EXPECT_EQ(ReadPattern(kNoFilePattern).size(), c.names.size());
    if (c.badLine) {
      ExpectBox(0, Unreadable(c.badLine), "ERROR", MB_OK | MB_ICONSTOP);
      ExpectBoxTexts({Unreadable(c.badLine)});
    } else {
      ExpectBoxTexts({});
    }
  }
}

// Pattern 1 gets a file made from the JIS pattern's; the switch shows its
// whole records and writes nothing.
TEST_F(HBeamDamagedInputTest, DamagedPatternFilesShowTheirWholeRecordsOnASwitch) {
  const std::string jis = folder.Read("Hkou0.ktb");
  ASSERT_GE(jis.size(), 3 * sizeof(HBeamRecord));
  const struct {
    const char* what;
    std::string file;
    std::size_t rows;
  } cases[] = {
      {"an empty file", "", 0},
      {"a one-byte file", std::string(1, kLeadByte), 0},
      {"a partial last record", jis.substr(0, 3 * sizeof(HBeamRecord) + sizeof(HBeamRecord) / 2), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.Reset();
    folder.Write("Hkou1.ktb", c.file);
    Strings firstJis;
    ui.Queue({Expect([&](CDialog& main) {
                const Strings all = Column(main, 1);
                firstJis.assign(all.begin(), all.begin() + long(c.rows));
              }),
              script::Select(kPatternCombo, kNoFilePattern),
              Expect([&](CDialog& main) { EXPECT_EQ(Column(main, 1), firstJis); }), script::Click(IDOK)});
    EXPECT_EQ(editorDisp(), 0) << "nothing was modified";
    EXPECT_EQ(folder.Read("Hkou1.ktb"), c.file);
    ExpectBoxTexts({});
  }
}

// The library reads its patterns straight into its storage: one with more
// sections than it keeps, or with a partial last record, is never cut
// without a question. No leaves the file byte-identical; Yes writes the
// sections the editor holds.
TEST_F(HBeamDamagedInputTest, ASaveOverSectionsTheTableCouldNotKeepAsksFirst) {
  constexpr std::size_t kCapacity = 100;  // sections of one pattern
  const std::string jis = folder.Read("Hkou0.ktb");
  ASSERT_GE(jis.size(), 3 * sizeof(HBeamRecord));
  std::string overfull;
  while (overfull.size() < (kCapacity + 1) * sizeof(HBeamRecord)) overfull += jis;
  overfull.resize((kCapacity + 1) * sizeof(HBeamRecord));
  const struct {
    const char* what;
    std::string file;
    std::size_t kept;
  } cases[] = {
      {"capacity + 1 sections", overfull, kCapacity},
      {"a partial last record", jis.substr(0, 3 * sizeof(HBeamRecord) + 5), 3},
  };
  const std::string ask =
      folder.File("Hkou1.ktb") + "には読み込めなかったデータがあります。保存すると失われます。保存しますか？";
  for (const auto& c : cases) {
    for (int answer : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(c.what) + (answer == IDYES ? ", Yes" : ", No"));
      ui.Reset();
      folder.Write("Hkou1.ktb", c.file);
      ui.Queue({script::Select(kPatternCombo, kNoFilePattern), script::ClickCell(kGrid, 1, 1), script::Click(kDelete),
                script::Click(IDOK)});
      Answers({IDYES, answer});  // the deletion, then the question
      if (answer == IDNO) {
        ui.Queue(script::Click(IDCANCEL));
        Answer(IDNO);  // and the save question on the way out
      }
      EXPECT_EQ(editorDisp(), answer == IDYES ? 1 : 0);
      EXPECT_EQ(BoxTexts().size(), answer == IDYES ? 2u : 3u);
      EXPECT_EQ(BoxTexts().at(1), ask);
      const std::string now = folder.Read("Hkou1.ktb");
      if (answer == IDNO) {
        EXPECT_TRUE(now == c.file) << "byte-identical";
      } else {
        EXPECT_EQ(now.size(), (c.kept - 1) * sizeof(HBeamRecord)) << "the sections the editor held";
      }
    }
  }
}

TEST_F(HBeamDamagedInputTest, DamagedNameFilesGiveBoundedNamesInTheCombo) {
  Strings oneByte = {std::string(1, kLeadByte)};
  for (char letter = 'B'; letter < 'A' + kPatterns; ++letter) oneByte.push_back(std::string("ﾊﾟﾀｰﾝ") + letter);
  const struct {
    const char* what;
    std::string file;
    Strings names;
  } cases[] = {
      {"a 1 MB line", std::string(kMegabyte, 'n') + "\r\n", Strings(kPatterns, std::string(kNamePiece, 'n'))},
      {"a 1 MB file of line ends", std::string(kMegabyte, '\n'), Strings(kPatterns, "")},
      {"a one-byte file", std::string(1, kLeadByte), oneByte},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.Reset();
    folder.Write("HName.ktb", c.file);
    Reload();
    ui.Queue({Expect([&c](CDialog& main) {
                const uikit::Window* combo = main.m_hWnd->FindChild(kPatternCombo);
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(combo->items(), c.names);
                EXPECT_EQ(combo->selection(), kJisPattern);
              }),
              script::Click(IDCANCEL)});
    EXPECT_EQ(editorDisp(), 0);
    EXPECT_EQ(folder.Read("HName.ktb"), c.file) << "names are read, never written back";
    ExpectBoxTexts({});
  }
}

}  // namespace
