#pragma once
// The fault sweep of an editor's save, the way SQLite's tests fail each I/O
// call in turn: the user's change, then the save with the file layer's Nth
// operation failing (once, or from then on; EIO, and ENOSPC for a write) for
// N = 1, 2, ... until the save goes through. After every failure the box has
// said so with the reason (its second line), the editor is still open on the
// change, the old file is whole and no temporary file is left; a save without the fault then writes the change
// and the editor reports a save. A failure of the folder sync alone, after
// the rename, is a save that says it may not be durable. The clean save also proves that the replaced file
// keeps its permission bits.
#include <functional>
#include <string>
#include <vector>

#include "uikit/scripted_backend.h"
#include "uikit/wnd.h"

namespace save_faults {

using Steps = std::vector<uikit::ScriptStep>;

// What the user does, and the message boxes it brings, in order.
struct Act {
  Steps steps;
  std::vector<int> answers;
  std::vector<std::string> boxes;  // their texts, code page 932
};

// The editor under test, from the state that reset brings it to.
struct Editor {
  uikit::ScriptedBackend* ui = nullptr;
  std::string module;  // caption of the failure box: the library's module name
  std::string folder;  // where the files are, ending in '/'
  UINT mainDialog = 0;
  std::function<void()> reset;                // files and library as at the start; ui is reset before
  Act change;                                 // makes the editor's data modified
  std::function<void(CDialog&)> showsChange;  // a look at the open main dialog: the change is there
  std::function<int()> run;                   // runs the editor: EditorDisp
};

// One way of saving.
struct SavePath {
  std::string name;
  std::string file;  // the file the save replaces (full path); it exists at the start
  Act save;          // the user's save; its boxes come before the write
  Act retry;         // the save again after a failure; no steps: save again
  Act end;           // after the save wrote, what ends the run; no steps: the save ended it
  // The file dialogs' answers of one attempt, in order; writes: the attempt succeeds.
  std::function<void(uikit::ScriptedBackend& ui, bool writes)> fileAnswers;
  std::function<void(CDialog&)> kept;  // an extra look at the main dialog after a failure
};

// The sweep of one path; returns the runs made.
int Sweep(const Editor& editor, const SavePath& path);

// What the editors share: "保存終了" of the main dialog as the save, row 1
// deleted (Yes to the question) as the change, and the grid's data rows.
SavePath SaveByOk(const std::string& file, UINT main_dialog);
Act DeleteFirstRow(UINT main_dialog, int grid, int delete_button);
long GridRows(CDialog& dialog, int grid);

}  // namespace save_faults
