// The exports of the PC-steel libraries beyond the common ones. Compiled once
// per library: PCSTEEL_STRANDTAB, PCSTEEL_MULTISTRANDTAB or PCSTEEL_PCBARTAB
// names the build, which picks the library's header (its LINK macro makes the
// compiler check every definition below against it) and its table class.
#if defined(PCSTEEL_STRANDTAB)
#define STRANDTAB_LINK
#include "strandtab.h"
#define PCSTEEL_BUILD_KIKAKU CStrandKikaku
#elif defined(PCSTEEL_MULTISTRANDTAB)
#define MULTISTRANDTAB_LINK
#include "multistrandtab.h"
#define PCSTEEL_BUILD_KIKAKU CMultiStrandKikaku
#elif defined(PCSTEEL_PCBARTAB)
#define PCBARTAB_LINK
#include "pcbartab.h"
#define PCSTEEL_BUILD_KIKAKU CPCBarKikaku
#else
#error "PCSTEEL_STRANDTAB, PCSTEEL_MULTISTRANDTAB or PCSTEEL_PCBARTAB names the library"
#endif

#include "export_frame.h"
#include "pcsteel_builds.h"
#include "pcsteel_table_dlg.h"
#include "table_editor.h"

CKikakuBase* NewKikaku() { return new PCSTEEL_BUILD_KIKAKU; }

// The main dialog is titled with the build's kind caption, which its table
// object names.
std::unique_ptr<CListBaseDlg> NewTableDialog(CKikakuBase& table) {
  auto& kikaku = static_cast<CPCSteelKikaku&>(table);
  return std::make_unique<CPCSteelTableDlg>(kikaku.GetKindCaption(), &kikaku, nullptr);
}

TABLE_EXPORT void GetAncData(int index0, PCSteelRecord* out) {
  WithTableVoid<CPCSteelKikaku>([&](CPCSteelKikaku& table) { table.GetAncData(index0, out); });
}

TABLE_EXPORT double GetA(int index0) {
  return WithTable<CPCSteelKikaku>(-1.0, [&](CPCSteelKikaku& table) { return table.GetA(index0); });
}

TABLE_EXPORT double GetTus(int index0) {
  return WithTable<CPCSteelKikaku>(-1.0, [&](CPCSteelKikaku& table) { return table.GetTus(index0); });
}

TABLE_EXPORT double GetTys(int index0) {
  return WithTable<CPCSteelKikaku>(-1.0, [&](CPCSteelKikaku& table) { return table.GetTys(index0); });
}

TABLE_EXPORT const char* GetYobina(int index0) {
  return WithTable<CPCSteelKikaku>(static_cast<const char*>(""),
                                   [&](CPCSteelKikaku& table) { return table.GetYobina(index0); });
}
