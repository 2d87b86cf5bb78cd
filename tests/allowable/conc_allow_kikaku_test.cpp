// The concrete table: the fixed design strengths win over every file.
#include <cmath>
#include <cstring>
#include <limits>

#include "allow_fixture.h"

namespace {

using ConcAllowTest = AllowTableTest<CConcAllowKikaku>;

TEST_F(ConcAllowTest, DesignStrengthsOverrideWhateverTheFileHolds) {
  // The list also holds genuine strengths in the wrong place: 15.0 stands at index 6, where the
  // answer must be 40, so a check that accepted known values would fail here.
  const double odd[] = {0.0, 99.0, -5.0, std::nan(""), 1e308, -0.0, 15.0, 18.0, 1e-300, 80.0, 60.0};
  std::vector<ConcAllowRecord> records;
  for (int i = 0; i < 11; ++i) {
    ConcAllowRecord r = K::Sample(i);
    r.sigmaCk = odd[i];
    records.push_back(r);
  }
  records[3].tauCa = std::nan("");  // the stresses are taken as they are
  records[4].sigmaSa = -1e300;
  folder.Write("Kyoyou_C0.ktb", Bytes(records));
  Open(table);
  table.SetPatan(0);
  ConcAllowRecord out;
  for (int i = 0; i < 11; ++i) {
    table.GetKyoyou(i, &out);
    EXPECT_EQ(out.sigmaCk, CConcAllowKikaku::kDesignStrengths[i]) << i;
    // Compares the five doubles behind sigmaCk, 48 - 8 = 40 bytes. A byte comparison is needed
    // because row 3 holds a NaN, which == would report as unequal to itself.
    EXPECT_EQ(std::memcmp(&out.sigmaCa, &records[i].sigmaCa, sizeof out - sizeof out.sigmaCk), 0) << i;
  }
  EXPECT_TRUE(std::isnan(table.Row(3).tauCa));
  EXPECT_EQ(table.Row(4).sigmaSa, -1e300);
}

TEST_F(ConcAllowTest, ATwoRowFileAndAMissingOneAnswerEveryDesignStrength) {
  // Both records carry strength 0, yet index 1 must answer 18 with its stored stresses. Index 2
  // lies past the end of the file and answers 21 with zeros.
  ConcAllowRecord two[] = {{0, 5.0, 0.5, 1.5, 195, 2.11}, {0, 6.0, 0.6, 1.8, 195, 2.24}};
  folder.Write("Kyoyou_C0.ktb", std::string(reinterpret_cast<const char*>(two), sizeof two));
  ASSERT_EQ(sizeof two, 96u);
  Open(table);
  table.SetPatan(0);
  ConcAllowRecord out;
  table.GetKyoyou(1, &out);
  EXPECT_EQ(K::Fields(out), (std::vector<double>{18, 6.0, 0.6, 1.8, 195, 2.24}));
  table.GetKyoyou(2, &out);
  EXPECT_EQ(K::Fields(out), (std::vector<double>{21, 0, 0, 0, 0, 0}));

  table.SetPatan(2);  // Kyoyou_C2.ktb does not exist
  table.GetKyoyou(6, &out);
  EXPECT_EQ(K::Fields(out), (std::vector<double>{40, 0, 0, 0, 0, 0}));
  table.GetKyoyou(10, &out);
  EXPECT_EQ(out.sigmaCk, 80);
  // Neither a short file nor a missing one is treated as an error, so no message may have come up.
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
