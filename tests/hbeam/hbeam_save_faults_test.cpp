// The H-section editor's "保存終了" through a failure at every operation of
// the file layer: the JIS pattern whole or replaced, never lost, and the
// deletion kept until a save goes through.
#include <gtest/gtest.h>

#include "hbeam_editor_fixture.h"

using namespace hbeam;

namespace {

TEST_F(HBeamEditorTest, SavingSurvivesAFailureAtEveryOperation) {
  const long rows = getKikakuSu();
  SweepSavesOfRowDeletion({kMainDialog, kGrid, kDelete}, kJisPattern, PatternName(kJisPattern));
  EXPECT_EQ(long(Entries().size()), rows - 1);
}

}  // namespace
