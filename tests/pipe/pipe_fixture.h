#pragma once
// A steel-pipe table object on a temporary folder, and pipe records as the
// tests write them.
#include <initializer_list>
#include <memory>
#include <string>

#include "pipe_kikaku.h"
#include "scripted_ui.h"
#include "temp_folder.h"

inline PipeRecord Pipe(double D, double t, int g400 = 1, int g490 = 1, int g520 = 0, int g570 = 0) {
  return PipeRecord{D, t, g400, g490, g520, g570};
}

// The bytes of records as a pattern file holds them.
inline std::string PipeBytes(std::initializer_list<PipeRecord> records) {
  std::string bytes;
  for (const PipeRecord& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  return bytes;
}

class PipeTableTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.Write("KouName.ktb", "JIS A 5525\r\n");
  }
  // Writes the records as they are (no sorting) to pattern n and loads it.
  void Load(std::initializer_list<PipeRecord> records, int n = 0) {
    folder.Write("Koukan" + std::to_string(n) + ".ktb", PipeBytes(records));
    ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
    table.SetPatan(n);
    ASSERT_EQ(table.GetCount(), int(records.size()));
    ASSERT_TRUE(Boxes().empty());
  }
  TempFolder folder;
  // 320 kB: on the heap.
  std::unique_ptr<CPipeKikaku> owner = std::make_unique<CPipeKikaku>();
  CPipeKikaku& table = *owner;
};

inline const std::string kFolderNotSet =
    "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定";
inline const std::string kPatternNotSet = "パターンがセットされていません ";
inline const std::string kBadNumber = "レコード番号が不正です";
