// The test kind's table class.
#include "testkind_kikaku.h"

#include <cmath>
#include <cstring>

namespace {

double Tenths(double mm) { return std::round(mm * 10.0); }

bool SamePlate(const TestKindRecord& a, const TestKindRecord& b) {
  return Tenths(a.width) == Tenths(b.width) && Tenths(a.thickness) == Tenths(b.thickness);
}

bool Before(const TestKindRecord& a, const TestKindRecord& b) {
  if (a.width != b.width) return a.width < b.width;
  return a.thickness < b.thickness;
}

}  // namespace

CTestKindKikaku::CTestKindKikaku() : CKikakuBase(testkind::kPatterns) { ClearKikaku(); }

bool CTestKindKikaku::ReadKikaku(int i, FILE* file) {
  if (std::fread(&m_records[i], 1, sizeof(TestKindRecord), file) != sizeof(TestKindRecord)) return false;
  m_records[i].mark[sizeof m_records[i].mark - 1] = '\0';  // whatever the file holds
  return true;
}

void CTestKindKikaku::WriteKikaku(int i, FILE* file) { std::fwrite(&m_records[i], 1, sizeof(TestKindRecord), file); }

void CTestKindKikaku::ClearKikaku() { std::memset(m_records, 0, sizeof m_records); }

void CTestKindKikaku::GetKikakuData(int no, TestKindRecord* out) {
  if (const int code = CheckEntryNo(no)) {
    *out = TestKindRecord{double(code), double(code), code, {}};
    return;
  }
  *out = m_records[no - 1];
}

int CTestKindKikaku::FindKikaku(const TestKindRecord& rec) const {
  for (int i = 0; i < m_nKikakuSu; ++i)
    if (SamePlate(m_records[i], rec)) return i + 1;
  return -1;
}

void CTestKindKikaku::AddKikaku(const TestKindRecord& rec) {
  if (m_nKikakuSu >= testkind::kCapacity) return;
  m_records[m_nKikakuSu++] = rec;
}

void CTestKindKikaku::SetKikaku(int no, const TestKindRecord& rec) {
  if (no >= 1 && no <= m_nKikakuSu) m_records[no - 1] = rec;
}

// Every caller has at most one entry out of place (an add, a change, one
// imported line), so a stable insertion pass costs one insertion, not a sort.
void CTestKindKikaku::SortKikaku() {
  for (int i = 1; i < m_nKikakuSu; ++i) {
    const TestKindRecord record = m_records[i];
    int j = i;
    for (; j > 0 && Before(record, m_records[j - 1]); --j) m_records[j] = m_records[j - 1];
    m_records[j] = record;
  }
}
