// One CSV line, any bytes, through the test kind's ImportCsvLine and the
// framework's field parsers and separator count: nothing is read past the
// line's terminator, and whatever is stored lies inside the kind's range.
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "testkind_kikaku.h"
#include "testkind_table_dlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  // The import hands a line without its end and at most 1998 bytes long.
  std::string line(reinterpret_cast<const char*>(data), size < 1998 ? size : 1998);
  line = line.substr(0, line.find('\0'));
  CTestKindKikaku table;
  CTestKindTableDlg dialog(&table, nullptr);
  CListBaseDlg::CountCsvSeparators(line.c_str());
  for (int pos = 0; pos <= int(line.size());) {
    double value;
    int next = pos;
    if (!CListBaseDlg::ParseCsvDouble(&value, &next, line.c_str()) || next == pos) break;
    if (next > int(line.size())) std::abort();
    pos = next;
  }
  if (dialog.ImportCsvLine(1, line.c_str()) && table.GetCount() == 1) {
    TestKindRecord* record = static_cast<TestKindRecord*>(table.GetKikakuPtr(0));
    if (!(record->width >= testkind::kMinWidth && record->width <= testkind::kMaxWidth)) std::abort();
    if (record->grade < testkind::kMinGrade || record->grade > testkind::kMaxGrade) std::abort();
    if (record->mark[sizeof record->mark - 1] != '\0') std::abort();
  }
  return 0;
}
