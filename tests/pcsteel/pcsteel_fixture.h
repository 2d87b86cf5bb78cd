#pragma once
// A PC-steel table object on a temporary folder, and records built from
// their fields or from raw bytes as a file may hold them.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "pcsteel_builds.h"
#include "scripted_ui.h"
#include "temp_folder.h"

const std::string kFolderNotSet =
    "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定";
const std::string kBadNumber = "レコード番号が不正です";

inline PCSteelRecord Entry(const std::string& name, double A, double Tus, double Tys) {
  PCSteelRecord rec{};
  std::memcpy(rec.yobina, name.data(), std::min(name.size(), sizeof rec.yobina));
  rec.A = A;
  rec.Tus = Tus;
  rec.Tys = Tys;
  return rec;
}

// The address of a record for the calls that take one, for the full expression.
inline const PCSteelRecord* Ptr(const PCSteelRecord& rec) { return &rec; }

// The 284 bytes of a record, its whole name field as given.
inline std::string Bytes(const PCSteelRecord& rec) {
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

class PCSteelTableTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.Write("pckoname.ktb", "JIS\r\n");
  }
  // Writes the records as pattern n's file, as they stand, and loads it.
  void Load(std::initializer_list<PCSteelRecord> records, int n = 0) {
    std::string file;
    for (const PCSteelRecord& rec : records) file += Bytes(rec);
    folder.Write("PCKou" + std::to_string(n) + ".ktb", file);
    ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
    table.SetPatan(n);
    ASSERT_EQ(table.GetKikakuSu(), int(records.size()));
    ASSERT_TRUE(Boxes().empty());
  }
  TempFolder folder;
  CStrandKikaku table;
};
