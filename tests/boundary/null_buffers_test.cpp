// A null record buffer given to an export that fills one: never written, and
// the export still makes its checks and shows their messages. Every library
// with such an export, through its real .so.
#include <string>
#include <vector>

#include "loaded_library.h"
#include "scripted_ui.h"
#include "tablelib.h"
#include "temp_folder.h"

namespace {

// The getters all take (number, buffer): they are called through one type.
using Getter = void (*)(int, void*);

struct Export {
  const char* library;
  const char* getter;
  int firstNumber;  // 1 for the getters that count entries from 1, else 0
};

const Export kExports[] = {
    {"hbeamtab", "GetKikakuData", 1},   {"pipetab", "GetKikakuData", 1},     {"rebartab", "GetKikakuData", 1},
    {"strandtab", "GetAncData", 0},     {"multistrandtab", "GetAncData", 0}, {"pcbartab", "GetAncData", 0},
    {"concallowtab", "GetKyoyou", 0},   {"steelallowtab", "GetKyoyou", 0},
};

class NullBufferTest : public ScriptedUiTest {};

TEST_F(NullBufferTest, EveryGetterChecksAndWritesNothing) {
  TempFolder folder;
  folder.CopySamples();
  for (const Export& e : kExports) {
    SCOPED_TRACE(std::string(e.library) + " " + e.getter);
    ui.Reset();
    LoadedLibrary lib(e.library);
    ASSERT_TRUE(lib.loaded());
    auto get = lib.Get<Getter>(e.getter);
    // No folder yet: one message, of a bad number (on an empty table every
    // number is bad) or of no folder (the fixed rows of the allowable stresses).
    Answer(IDOK);
    get(e.firstNumber, nullptr);
    EXPECT_EQ(Boxes().size(), 1u) << "the checks' message";
    ui.Reset();
    ASSERT_EQ(lib.Get<tablelib_SetPath_fn>("SetPath")(folder.path().c_str()), 1);
    lib.Get<tablelib_SetPatan_fn>("SetPatan")(0);
    get(e.firstNumber, nullptr);  // a good number: nothing to say, nothing written
    EXPECT_EQ(Boxes().size(), 0u);
    Answer(IDOK);
    get(-7, nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Readable(Boxes()[0].text), Readable("レコード番号が不正です"));
  }
}

}  // namespace
