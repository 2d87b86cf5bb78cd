// The CSV import's input range of the steel-pipe table: the limits of the
// entry dialog's two numeric edits, read once from a hidden dialog.
#include "pipe_edit_dlg.h"
#include "pipe_ids.h"
#include "pipe_kikaku.h"

void CPipeKikaku::LoadInputLimits() {
  if (m_dMinD != -1.0) return;
  CPipeEditDlg dialog;
  if (!dialog.Create(pipe::kEditDialog, nullptr)) return;  // reported; the next call tries again
  m_dMinD = dialog.MinD();
  m_dMaxD = dialog.MaxD();
  m_dMinT = dialog.MinT();
  m_dMaxT = dialog.MaxT();
  dialog.DestroyWindow();
}

bool CPipeKikaku::IsInInputRange(const PipeRecord& rec) {
  LoadInputLimits();
  return m_dMinD <= rec.D && rec.D <= m_dMaxD && m_dMinT <= rec.t && rec.t <= m_dMaxT;
}
