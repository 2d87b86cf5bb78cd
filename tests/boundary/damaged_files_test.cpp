// Damaged table files through the real libraries: every library loads what
// it can take (whole records, up to its capacity), answers every entry of it,
// and reads and writes nothing outside its buffers whatever the bytes are
// (the sanitizer build of this test is the proof).
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "concallowtab.h"
#include "hbeamtab.h"
#include "loaded_library.h"
#include "pcsteel.h"
#include "pipetab.h"
#include "rebartab.h"
#include "scripted_ui.h"
#include "steelallowtab.h"
#include "temp_folder.h"

namespace {

// One library's record form: where its doubles and its text lie.
struct RecordForm {
  const char* library;
  const char* data_file;  // pattern 0
  const char* name_file;
  std::size_t size;
  int capacity;           // 0: fixed rows, no count export
  std::size_t text_size;  // bytes of the text field at offset 0 (0: none)
  std::size_t first_double, doubles;
};

const RecordForm kForms[] = {
    {"hbeamtab", "Hkou0.ktb", "HName.ktb", 116, 100, 12, 12, 13},
    {"pipetab", "Koukan0.ktb", "KouName.ktb", 32, 10000, 0, 0, 2},
    {"rebartab", "Tetu0.ktb", "TetuName.ktb", 16, 100, 0, 0, 2},
    {"strandtab", "PCKou0.ktb", "pckoname.ktb", 284, 100, 260, 260, 3},
    {"concallowtab", "Kyoyou_C0.ktb", "K_CName.ktb", 48, 0, 0, 0, 6},
    {"steelallowtab", "Kyoyou_K0.ktb", "K_KName.ktb", 16, 0, 0, 0, 0},
};

// A record whose text field is `text` (cut or padded to the field) and whose
// doubles are all `value`; other bytes `fill`.
std::string Record(const RecordForm& form, double value, const std::string& text, char fill = '\0') {
  std::string r(form.size, fill);
  r.replace(0, std::min(text.size(), form.text_size), text.substr(0, form.text_size));
  for (std::size_t i = 0; i < form.doubles; ++i) std::memcpy(&r[form.first_double + 8 * i], &value, sizeof value);
  return r;
}

std::string Records(const RecordForm& form, int count, double value, const std::string& text = "x") {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += Record(form, value, text);
  return bytes;
}

struct Damage {
  const char* what;
  std::function<std::string(const RecordForm&)> bytes;
  std::function<int(const RecordForm&)> loaded;  // entries the library then holds
};

int Capacity(const RecordForm& f) { return f.capacity; }
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const Damage kDamages[] = {
    {"empty", [](const RecordForm&) { return std::string(); }, [](const RecordForm&) { return 0; }},
    {"one byte", [](const RecordForm&) { return std::string(1, '\x81'); }, [](const RecordForm&) { return 0; }},
    {"a partial last record", [](const RecordForm& f) { return Records(f, 3, 1.0) + std::string(f.size / 2, '\xFF'); },
     [](const RecordForm&) { return 3; }},
    {"records beyond the capacity", [](const RecordForm& f) { return Records(f, f.capacity + 7, 2.0); }, Capacity},
    {"NaN everywhere", [](const RecordForm& f) { return std::string(f.size * 5, '\xFF'); },
     [](const RecordForm&) { return 5; }},
    {"infinite doubles", [](const RecordForm& f) { return Records(f, 4, kInf) + Records(f, 1, -kInf); },
     [](const RecordForm&) { return 5; }},
    {"a text field without NUL", [](const RecordForm& f) { return Records(f, 2, 3.0, std::string(300, '7')); },
     [](const RecordForm&) { return 2; }},
    {"invalid code page 932 bytes", [](const RecordForm& f) { return Records(f, 2, 4.0, "\x81\xFF\x80\xA0\xFD"); },
     [](const RecordForm&) { return 2; }},
};

class DamagedFilesTest : public ScriptedUiTest {
 protected:
  void Load(const RecordForm& form) {
    lib = std::make_unique<LoadedLibrary>(form.library);
    ASSERT_TRUE(lib->loaded());
    ASSERT_EQ(lib->Get<tablelib_SetPath_fn>("SetPath")(folder.path().c_str()), 1) << form.library;
  }
  // Loads pattern 0 and reads every entry through the library's getters;
  // returns the number of entries the library holds (fixed rows: the rows).
  int LoadAndReadAll(const RecordForm& form) {
    lib->Get<tablelib_SetPatan_fn>("SetPatan")(0);
    const std::string name = form.library;
    if (name == "concallowtab") {
      auto get = lib->Get<concallowtab_GetKyoyou_fn>("GetKyoyou");
      for (int i = 0; i < CONCALLOWTAB_ROWS; ++i) {
        ConcAllowRecord r;
        get(i, &r);
      }
      return CONCALLOWTAB_ROWS;
    }
    if (name == "steelallowtab") {
      auto get = lib->Get<steelallowtab_GetKyoyou_fn>("GetKyoyou");
      for (int i = 0; i < STEELALLOWTAB_ROWS; ++i) {
        SteelAllowRecord r;
        get(i, &r);
      }
      return STEELALLOWTAB_ROWS;
    }
    int count = lib->Get<tablelib_GetKikakuSu_fn>("GetKikakuSu")();
    for (int no = 1; no <= count; ++no) {
      if (name == "hbeamtab") {
        HBeamData d;
        lib->Get<hbeamtab_GetKikakuData_fn>("GetKikakuData")(no, &d);
        lib->Get<hbeamtab_GetA_fn>("GetA")(d.H, d.B, d.t1, d.t2, d.r, 1);
      } else if (name == "pipetab") {
        PipeRecord p;
        lib->Get<pipetab_GetKikakuData_fn>("GetKikakuData")(no, &p);
        if (no <= 3) lib->Get<pipetab_GetA_fn>("GetA")(p.D, p.t, 1, 1);  // each a scan of the table
      } else if (name == "rebartab") {
        BarRecord b;
        lib->Get<rebartab_GetKikakuData_fn>("GetKikakuData")(no, &b);
        lib->Get<rebartab_GetA_fn>("GetA")(b.d);
      } else {
        const char* text = lib->Get<pcsteel_GetYobina_fn>("GetYobina")(no - 1);
        EXPECT_LT(strnlen(text, PCSTEEL_NAME_SIZE), std::size_t(PCSTEEL_NAME_SIZE)) << "entry " << no;
        lib->Get<pcsteel_GetA_fn>("GetA")(no - 1);
      }
    }
    return count;
  }

  TempFolder folder;
  std::unique_ptr<LoadedLibrary> lib;
};

TEST_F(DamagedFilesTest, EveryLibraryLoadsWhatItCanTakeAndStaysInsideItsBuffers) {
  for (const RecordForm& form : kForms) {
    folder.Write(form.name_file, "damaged\r\n");
    Load(form);
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(std::string(form.library) + ": " + damage.what);
      folder.Write(form.data_file, damage.bytes(form));
      int held = LoadAndReadAll(form);
      if (form.capacity) {
        EXPECT_EQ(held, damage.loaded(form));
      }
      EXPECT_TRUE(Boxes().empty());
    }
    lib.reset();
  }
}

TEST_F(DamagedFilesTest, NameFilesOfAnyBytesGiveBoundedNames) {
  const std::string kinds[] = {std::string(1 << 20, 'n') + "\n", std::string(1 << 20, '\n'),
                               "\x81\r\n\xFF\xFE\r\n" + std::string(100, '\x81'), std::string(64, '\0') + "after NUL\n"};
  for (const std::string& names : kinds) {
    folder.Write("HName.ktb", names);
    Load(kForms[0]);
    auto name = lib->Get<tablelib_GetPatanName_fn>("GetPatanName");
    for (int n = 0; n < 10; ++n) EXPECT_LT(std::strlen(name(n)), 52u) << n;
    lib.reset();
  }
}

}  // namespace
