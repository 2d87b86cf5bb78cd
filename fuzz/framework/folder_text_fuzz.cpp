// The folder text a host passes to SetPath: any text, also one naming a real
// folder with any file names in it, is taken or refused with the system's
// messages, and every file name and message formed from it stays inside its
// buffer.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "kikaku_base.h"

namespace {

// A kind of one-byte records, enough to drive the table object's paths.
class ByteKikaku : public CKikakuBase {
 public:
  ByteKikaku() : CKikakuBase(50) {}
  int GetMaxKikakuSu() const override { return 4; }
  const char* GetDataName() const override { return "D"; }
  const char* GetNameFileName() const override { return "N"; }
  bool ReadKikaku(int i, FILE* file) override { return std::fread(&m_bytes[i], 1, 1, file) == 1; }
  void WriteKikaku(int i, FILE* file) override { std::fwrite(&m_bytes[i], 1, 1, file); }
  int GetKikakuSize() const override { return 1; }
  void* GetKikakuPtr(int i) override { return &m_bytes[i]; }
  void ClearKikaku() override { std::memset(m_bytes, 0, sizeof m_bytes); }

 private:
  char m_bytes[4];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::UseSilentBackend();
  // The first byte chooses: the text alone, or the text inside the scratch
  // folder (made a folder with a name file when the text ends in '/').
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.substr(0, text.find('\0'));
  if (!text.empty() && text[0] == '/') {
    text = fuzz::ScratchFolder() + text.substr(1);
    if (text.back() == '/' && text.size() < 4000) {
      ::mkdir(text.c_str(), 0700);
      std::FILE* names = std::fopen((text + "N.ktb").c_str(), "wb");
      if (names) std::fclose(names);
    }
  }
  ByteKikaku table;
  table.SetPath(text.c_str());
  table.SetPatan(int(size % 51));
  table.GetKikakuSu();
  for (int n : {-1, 0, 49, 50}) {
    const char* name = table.GetPatanName(n);
    if (std::strlen(name) >= 52) std::abort();
  }
  char path[kPathBufferSize];
  if (table.MakePatanPath(path, 49) && std::strlen(path) >= std::size_t(kPathBufferSize)) std::abort();
  return 0;
}
