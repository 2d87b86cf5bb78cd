#pragma once
// The two allowable-stress table objects on a temporary folder, described
// alike so that the behaviours they share are tested once for both: their
// files, sample rows and cleared rows, and every field of a row as a number.
#include <cstring>
#include <string>
#include <vector>

#include "conc_allow_kikaku.h"
#include "scripted_ui.h"
#include "steel_allow_kikaku.h"
#include "temp_folder.h"

template <class Kind>
struct AllowKind;

template <>
struct AllowKind<CConcAllowKikaku> {
  using Record = ConcAllowRecord;
  static constexpr const char* kNameFile = "K_CName.ktb";
  static constexpr const char* kDataName = "Kyoyou_C";
  // Row i as a file may hold it: distinct values in every field, and the
  // row's own design strength for the rows there are (999 beyond them).
  static Record Sample(int i) {
    double s = i < CConcAllowKikaku::kRows ? CConcAllowKikaku::kDesignStrengths[i] : 999.0;
    return {s, 10.5 + i, 0.5 + i, 1.25 + i, 195.0 + i, 2.5 + i};
  }
  static Record Cleared(int i) { return {CConcAllowKikaku::kDesignStrengths[i], 0, 0, 0, 0, 0}; }
  static std::vector<double> Fields(const Record& r) {
    return {r.sigmaCk, r.sigmaCa, r.tauCa, r.tauOa, r.sigmaSa, r.youngEc};
  }
};

template <>
struct AllowKind<CSteelAllowKikaku> {
  using Record = SteelAllowRecord;
  static constexpr const char* kNameFile = "K_KName.ktb";
  static constexpr const char* kDataName = "Kyoyou_K";
  static Record Sample(int i) { return {100 + i, 200 + i, 300 + i, 400 + i}; }
  static Record Cleared(int) { return {0, 0, 0, 0}; }
  static std::vector<double> Fields(const Record& r) {
    return {double(r.shortTauSa), double(r.shortSigmaSa), double(r.longTauSa), double(r.longSigmaSa)};
  }
};

// Records as a pattern file holds them: their bytes back to back.
template <class Record>
std::string Bytes(const std::vector<Record>& records) {
  std::string bytes(records.size() * sizeof(Record), '\0');
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), bytes.size());
  return bytes;
}

template <class Kind>
class AllowTableTest : public ScriptedUiTest {
 protected:
  using K = AllowKind<Kind>;
  using Record = typename K::Record;
  static constexpr int kRows = Kind::kRows;

  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.Write(K::kNameFile, "first\r\n");
  }
  std::string DataFile(int n) const { return std::string(K::kDataName) + std::to_string(n) + ".ktb"; }
  // Samples first .. first + count - 1 as pattern n's file.
  void WriteSamples(int n, int first, int count, const std::string& tail = "") const {
    std::vector<Record> records;
    for (int i = 0; i < count; ++i) records.push_back(K::Sample(first + i));
    folder.Write(DataFile(n), Bytes(records) + tail);
  }
  void Open(Kind& t) const { ASSERT_EQ(t.SetPath(folder.path().c_str()), TRUE); }
  std::vector<double> RowFields(int i) const { return K::Fields(table.Row(i)); }

  TempFolder folder;
  Kind table;
};
