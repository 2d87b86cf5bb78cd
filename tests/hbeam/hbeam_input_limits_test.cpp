// The CSV import's range test of the table object, without the library's
// resources: the limits of the entry dialog's controls, both ends included.
#include <gtest/gtest.h>

#include <limits>

#include "hbeam_fixture.h"

namespace {

TEST(HBeamInputLimitsTest, EveryFieldIsTestedAgainstItsControlsLimitsInclusively) {
  const HBeamData base = Section(200, 100, 5.5, 8, 8);
  struct Case {
    int field;  // index into HBeamData
    double value;
    bool accepted;
  } cases[] = {
      {0, 1000, false}, {0, 999, true},      {0, 2, false},        {1, 3, true},
      {2, 999, true},   {2, 1000, false},    {4, 150, false},      {4, 0.1, true},
      {4, 0.09, false}, {6, 99, true},       {6, 0, false},        {7, 999.9, true},
      {7, 1000, false}, {13, 999000, true},  {13, 999001, false},  {12, 99.9, true},
      {14, -1.0, false},  // an empty CSV field
      {5, std::numeric_limits<double>::quiet_NaN(), false},
  };
  CHBeamKikaku table;
  EXPECT_TRUE(table.IsInInputRange(base));
  for (const Case& c : cases) {
    HBeamData d = base;
    d.*hbeam::kDataFields[c.field] = c.value;
    EXPECT_EQ(table.IsInInputRange(d), c.accepted) << "field " << c.field << " = " << c.value;
  }
}

}  // namespace
