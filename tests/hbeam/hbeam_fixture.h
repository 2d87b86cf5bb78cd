#pragma once
// An H-section table object on a temporary folder, filled through the kind's
// own storing operations.
#include <initializer_list>

#include "hbeam_formulas.h"
#include "hbeam_kikaku.h"
#include "scripted_ui.h"
#include "temp_folder.h"

// An entry from its nominal size and dimensions, its properties calculated.
inline HBeamData Section(double H, double B, double t1, double t2, double r, double nominalH = 0, double nominalB = 0) {
  HBeamData d{};
  d.yobinaH = nominalH ? nominalH : H;
  d.yobinaB = nominalB ? nominalB : B;
  d.H = H, d.B = B, d.t1 = t1, d.t2 = t2, d.r = r;
  d.A = CalcArea(H, B, t1, t2, r, 0);
  d.W = CalcMass(d.A);
  d.Ix = CalcIx(H, B, t1, t2, r, 0);
  d.Iy = CalcIy(H, B, t1, t2, r, 0);
  d.ix = CalcRadiusX(H, B, t1, t2, r, 0);
  d.iy = CalcRadiusY(H, B, t1, t2, r, 0);
  d.Zx = CalcZx(H, B, t1, t2, r, 0);
  d.Zy = CalcZy(H, B, t1, t2, r, 0);
  return d;
}

class HBeamTableTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.Write("HName.ktb", "JIS\r\n");
  }
  // Writes the entries as pattern 0 (sorted, as the editor keeps them) and loads it.
  void Load(std::initializer_list<HBeamData> entries, bool sort = true) {
    ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
    table.SetPatan(0);
    for (const HBeamData& e : entries) table.AddKikaku(e);
    if (sort) table.SortKikaku();
    ASSERT_TRUE(table.WritePatan());
    table.SetPatan(0);
    ASSERT_TRUE(Boxes().empty());
  }
  TempFolder folder;
  CHBeamKikaku table;
};
