// The CSV import's range test, read from the entry dialog's own controls so
// that the dialog and the import accept the same ranges.
#include "hbeam_edit_dlg.h"
#include "hbeam_ids.h"
#include "hbeam_kikaku.h"
#include "uikit/module.h"
#include "uikit/resources.h"

bool CHBeamKikaku::IsInInputRange(const HBeamData& data) {
  LoadInputLimits();
  for (int k = 0; k < kFieldCount; ++k) {
    const double value = data.*hbeam::kDataFields[k];
    if (!(m_aLimit[k][0] <= value && value <= m_aLimit[k][1])) return false;  // NaN is outside too
  }
  return true;
}

void CHBeamKikaku::LoadInputLimits() {
  if (m_aLimit[0][0] != -1.0) return;
  static_assert(sizeof hbeam::kInputControls / sizeof *hbeam::kInputControls == kFieldCount, "one per field");
  // Without the template (a build or test without the library's resources)
  // the limits are the ones the template is made from.
  CHBeamEditDlg dialog(nullptr);
  if (!uikit::FindDialogTemplate(uikit::CurrentModule(), hbeam::kEditDialog) ||
      !dialog.Create(hbeam::kEditDialog, nullptr)) {  // the template is not visible: never shown
    for (int k = 0; k < kFieldCount; ++k) {
      m_aLimit[k][0] = hbeam::kInputControls[k].properties.minValue;
      m_aLimit[k][1] = hbeam::kInputControls[k].properties.maxValue;
    }
    return;
  }
  for (int k = 0; k < kFieldCount; ++k) {
    m_aLimit[k][0] = dialog.InputEdit(k).GetMinValue();
    m_aLimit[k][1] = dialog.InputEdit(k).GetMaxValue();
  }
  dialog.DestroyWindow();
}
