#pragma once
// A reinforcing-bar table object on a temporary folder, filled through the
// kind's own storing operations.
#include <initializer_list>
#include <string>

#include "rebar_kikaku.h"
#include "scripted_ui.h"
#include "temp_folder.h"

inline BarRecord Bar(double yobina, double d) { return BarRecord{yobina, d}; }

// The bytes of bars as a pattern file holds them.
inline std::string BarFile(std::initializer_list<BarRecord> bars) {
  std::string bytes;
  for (const BarRecord& bar : bars) bytes.append(reinterpret_cast<const char*>(&bar), sizeof bar);
  return bytes;
}

class BarTableTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.Write("TetuName.ktb", "JIS\r\n");
  }
  // Writes the bars as pattern 0 (sorted, as the editor keeps them) and loads it.
  void Load(std::initializer_list<BarRecord> bars, bool sort = true) {
    ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
    table.SetPatan(0);
    for (const BarRecord& bar : bars) table.AddKikaku(bar);
    if (sort) table.SortKikaku();
    ASSERT_TRUE(table.WritePatan());
    table.SetPatan(0);
    ASSERT_TRUE(Boxes().empty());
  }
  // Loads pattern file bytes as they stand (a damaged or foreign file).
  void LoadFile(const std::string& bytes) {
    folder.Write("Tetu0.ktb", bytes);
    ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
    table.SetPatan(0);
  }
  TempFolder folder;
  CBarKikaku table;
};

// The state messages, as the literals compile (code page 932).
inline std::string FolderMessage(const std::string& shown) {
  return "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : " + shown;
}
inline const std::string kFolderNotSet = FolderMessage("未設定");
inline const std::string kPatternNotSet = "パターンがセットされていません ";
inline const std::string kBadNumber = "レコード番号が不正です";
