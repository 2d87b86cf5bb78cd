#pragma once
// CKikakuBase: the table object of a library. It holds the folder the host
// named, the current pattern, the pattern names, and (in the kind's class) the
// records of the one pattern loaded, in a fixed array inside the object.
//
// Result codes of every query: -1 nothing loaded / no match, -2 outside the
// calculation range, -3 no folder set, -4 no valid pattern, -5 bad record number.
#include <cstdio>

#include "pattran_list.h"
#include "tracked_file.h"
#include "uikit/cstring.h"
#include "uikit/object.h"
#include "uikit/types.h"

// Size of the buffers that file names are formed in. A folder whose file
// names do not fit is refused like a folder that does not exist.
constexpr int kPathBufferSize = 520;

class CKikakuBase : public CObject {
 public:
  ~CKikakuBase() override;

  // What each kind supplies.
  virtual int GetMaxKikakuSu() const = 0;          // capacity of the record storage
  virtual const char* GetDataName() const = 0;     // base name of the pattern files
  virtual const char* GetNameFileName() const = 0; // base name of the pattern-name file
  virtual bool ReadKikaku(int i, FILE* file) = 0;  // one whole record into record i, else false
  virtual void WriteKikaku(int i, FILE* file) = 0; // record i at the file's position
  virtual int GetKikakuSize() const = 0;           // bytes of one record, in memory and on file
  virtual void* GetKikakuPtr(int i) = 0;           // address of record i
  virtual void ClearKikaku() = 0;                  // every record of the storage to the kind's empty one
  virtual const char* GetExtension() const;        // ".ktb"
  virtual void ReadPatan(int n);                   // load the records of pattern n

  // A kind whose storage holds the records exactly as the file does
  // (GetKikakuSize() bytes each, back to back from GetKikakuPtr(0)) says so
  // here, and ReadPatan then reads a pattern straight into the storage in
  // one read instead of record by record; FixReadKikaku(first, count) does
  // to those records what ReadKikaku does after a record's bytes are in (a
  // name ended inside its field, numbers rounded). Such a kind also
  // overrides ClearKikakuRange.
  virtual bool HasFileLayout() const { return false; }
  virtual void FixReadKikaku(int, int) {}
  // Records first..first+count-1 to the kind's empty record. The default
  // clears the whole storage (ClearKikaku), which is right only before a read.
  virtual void ClearKikakuRange(int first, int count);

  bool IsValidPatan(int n);
  bool IsPathSet(const CString& folder);
  BOOL SetPath(const char* folder);
  void SetPatan(int n);
  const char* GetPatanName(int n);  // the library's static buffer, valid until the next call
  int GetKikakuSu();
  // The file name of pattern n; false (out empty) when it does not fit.
  bool MakePatanPath(char* out, int n);
  // Writes the current pattern's records through the file layer, so a failure
  // never leaves a truncated file. Refused over a pattern file that could not
  // be read; asks before it overwrites another program's change of the file
  // since it was read. True when the file holds the records (also when only
  // the folder sync after the rename failed, which a box reports); false
  // after a box (or, with no valid pattern, silently). *replaced (if given)
  // is the same answer.
  bool WritePatan(bool* replaced = nullptr);
  bool CheckPathPatan(double* out, const CString& folder, int n);
  bool CheckKikakuNo(double* out, int i, const CString& folder, int n);
  bool CheckKikakuNoStr(char** out, int i, const CString& folder, int n);
  // The checks of the record getters that count entries from 1, in their
  // order: 0 when entry no may be read, else -5 (bad number), -4 (no valid
  // pattern) or -3 (no folder), after its message box.
  int CheckEntryNo(int no);
  void DeleteKikaku(int i);
  void ClearKikakuAll();
  CString GetFolder() const { return m_strPath; }

  int GetPatan() const { return m_nPatan; }
  int GetPatanSu() const { return m_nPatanSu; }
  int GetCount() const { return m_nKikakuSu; }  // records in memory, without the checks of GetKikakuSu
  CPattranList* GetPattranList() { return m_pPattranList; }

 protected:
  explicit CKikakuBase(int patan_count);

  CString m_strPath;
  int m_nPatan = -1;
  CPattranList* m_pPattranList;
  bool m_bRead = false;
  int m_nKikakuSu = 0;
  int m_nPatanSu;
  // The current pattern's file as ReadPatan found it: a readable file sets
  // m_bRead; an unreadable one shows why and leaves the table empty; one
  // that held more than the storage kept is asked about before a save.
  TrackedFile m_patanFile;

 private:
  bool FileNamesFit(const char* folder) const;
  // The two ways ReadPatan fills the storage from the pattern file `name`.
  void ReadPatanWhole(const char* name);
  void ReadPatanByRecord(const char* name);
  // After a read of the pattern file `name` that kept m_nKikakuSu records:
  // what its save must know of it.
  void RememberPatanFile(const char* name, const uikit::ReadError& read, const uikit::FileIdentity& identity);

  // Slots that may hold bytes other than the empty record, beyond those of
  // the m_nKikakuSu entries (a deletion leaves its last slot behind as it was).
  int m_nSlotsUsed = 0;
};
