#pragma once
// CTestKindKikaku: the test kind's table class. Four plates to a pattern,
// six patterns, files KData0.ktb.. and KName.ktb; entries kept in order of
// width, then thickness; two entries are the same plate when their width and
// thickness agree at 0.1 mm.
#include <cstdio>

#include "kikaku_base.h"
#include "testkind_ids.h"
#include "testkindtab.h"

class CTestKindKikaku : public CKikakuBase {
 public:
  CTestKindKikaku();

  int GetMaxKikakuSu() const override { return testkind::kCapacity; }
  const char* GetDataName() const override { return "KData"; }
  const char* GetNameFileName() const override { return "KName"; }
  bool ReadKikaku(int i, FILE* file) override;
  void WriteKikaku(int i, FILE* file) override;
  int GetKikakuSize() const override { return sizeof(TestKindRecord); }
  void* GetKikakuPtr(int i) override { return &m_records[i]; }
  void ClearKikaku() override;

  void GetKikakuData(int no, TestKindRecord* out);  // 1-based; the codes of CheckEntryNo on failure
  int FindKikaku(const TestKindRecord& rec) const;  // 1-based number of the first same plate, else -1
  bool IsKikakuExist(const TestKindRecord& rec) const { return FindKikaku(rec) > 0; }
  // Within the entry dialog's limits, as an import must be.
  bool IsInInputRange(const TestKindRecord& rec) const {
    return rec.width >= testkind::kMinWidth && rec.width <= testkind::kMaxWidth &&
           rec.thickness >= testkind::kMinThickness && rec.thickness <= testkind::kMaxThickness &&
           rec.grade >= testkind::kMinGrade && rec.grade <= testkind::kMaxGrade;
  }
  void AddKikaku(const TestKindRecord& rec);        // a full table takes nothing
  void SetKikaku(int no, const TestKindRecord& rec);  // entry no (1-based)
  void SortKikaku();

 private:
  TestKindRecord m_records[testkind::kCapacity];
};
