#pragma once
// A small kind for the framework's tests: records of two doubles, five to a
// pattern, three patterns, files TData0.ktb.. and TName.ktb.
#include <cstring>
#include <string>

#include "kikaku_base.h"

struct TestRecord {
  double a, b;
};

class TestKikaku : public CKikakuBase {
 public:
  static constexpr int kCapacity = 5;
  TestKikaku() : CKikakuBase(3) { ClearKikaku(); }
  int GetMaxKikakuSu() const override { return kCapacity; }
  const char* GetDataName() const override { return "TData"; }
  const char* GetNameFileName() const override { return "TName"; }
  bool ReadKikaku(int i, FILE* file) override { return std::fread(&m_records[i], 1, sizeof(TestRecord), file) == sizeof(TestRecord); }
  void WriteKikaku(int i, FILE* file) override { std::fwrite(&m_records[i], 1, sizeof(TestRecord), file); }
  int GetKikakuSize() const override { return sizeof(TestRecord); }
  void* GetKikakuPtr(int i) override { return &m_records[i]; }
  void ClearKikaku() override { std::memset(m_records, 0, sizeof m_records); }

  void Add(double a, double b) { m_records[m_nKikakuSu++] = {a, b}; }
  const TestRecord& At(int i) const { return m_records[i]; }

  TestRecord m_records[kCapacity];
};

// The bytes of records (a, b) = (1, 10), (2, 20), ... as a pattern file holds them.
inline std::string TestRecords(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) {
    TestRecord r{double(i), double(10 * i)};
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  return bytes;
}
