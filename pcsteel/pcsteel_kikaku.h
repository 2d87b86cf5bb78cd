#pragma once
// CPCSteelKikaku: the table object of the three PC-steel libraries. Up to 100
// entries of name, A, Tus and Tys, kept in the entry order (operator< below);
// the per-build classes (pcsteel_builds.h) add the pattern count, the file
// bases and the kind caption.
#include <cstddef>
#include <string_view>

#include "kikaku_base.h"
#include "pcsteel.h"
#include "uikit/cstring.h"

class CPCSteelKikaku : public CKikakuBase {
 public:
  static constexpr int kMaxKikaku = 100;
  // A name ends at its NUL, and at the latest here: a field that holds no
  // NUL (a damaged or foreign file) loses its last byte to the terminator.
  static constexpr std::size_t kMaxNameLength = PCSTEEL_NAME_SIZE - 1;

  CPCSteelKikaku(const CPCSteelKikaku&) = delete;
  CPCSteelKikaku& operator=(const CPCSteelKikaku&) = delete;

  // The capacity is this class's storage, the same in every build.
  int GetMaxKikakuSu() const final { return kMaxKikaku; }
  bool ReadKikaku(int i, FILE* file) override;
  void WriteKikaku(int i, FILE* file) override;
  int GetKikakuSize() const override { return sizeof(PCSteelRecord); }
  void* GetKikakuPtr(int i) override { return &m_pKikaku[i]; }
  void ClearKikaku() override;
  bool HasFileLayout() const override { return true; }
  void FixReadKikaku(int first, int count) override;
  void ClearKikakuRange(int first, int count) override;
  // What the editor entry points give the main dialog: "PC鋼より線", ...
  virtual const char* GetKindCaption() const = 0;

  // A to 0.1, Tus and Tys to 1: what a record read from a file is held as.
  static void RoundKikaku(PCSteelRecord* rec);
  // The code as the name ("%d") and in A, Tus and Tys.
  static void FillError(PCSteelRecord* out, int code);
  // Entry index0 (0-based) into out, or the code after its message box.
  void GetAncData(int index0, PCSteelRecord* out);
  // The same entry: trimmed names byte for byte, A at 0.01, whole Tus and Tys.
  static bool IsSameKikaku(const PCSteelRecord* a, const PCSteelRecord* b);
  int FindKikaku(const PCSteelRecord* rec);  // 1-based number of the first same entry, else -1
  bool IsKikakuExist(const PCSteelRecord* rec) { return FindKikaku(rec) > 0; }
  void AddKikaku(const PCSteelRecord* rec);  // a new last entry; a full table takes nothing
  void SetKikaku(int i, const PCSteelRecord* rec);  // entry i (0-based) becomes rec
  void SortKikaku();

  // Queries by entry number (0-based); results and codes in pcsteel.h.
  double GetA(int index0);
  double GetTus(int index0);
  double GetTys(int index0);
  const char* GetYobina(int index0);

  const PCSteelRecord& Record(int i) const { return m_pKikaku[i]; }

 protected:
  explicit CPCSteelKikaku(int patan_count);

 private:
  // The check of every query by number, then read(entry) or the code.
  template <class Read>
  double Query(int index0, Read read);

  PCSteelRecord m_aKikaku[kMaxKikaku];
  PCSteelRecord* m_pKikaku;  // every operation reaches the entries through it
};

// The name of a record: up to its NUL, at most kMaxNameLength bytes.
std::string_view NameOf(const PCSteelRecord& rec);

// The name of a record, trimmed: what the grid and the entry dialog show.
CString NameText(const PCSteelRecord& rec);

// The entry order: the digit runs of the names, then A, Tus and Tys.
bool operator<(const PCSteelRecord& a, const PCSteelRecord& b);
