// The editor tests' fixture.
#include "editor_fixture.h"

namespace desktop {

// Queues the steps that open and close an editor, and runs them while EditorDisp shows it.
// DialogOver reads *behind only when its step runs, so a test can pass &editor before OpenEditor's
// step has filled it; both pointers must stay valid until Run returns.
std::function<bool()> DialogOver(HWND* behind, HWND* found) {
  return [behind, found] {
    HWND front = ActiveDialog();
    if (!front || front == *behind) return false;
    *found = front;
    return true;
  };
}

void EditorFixture::OpenEditor() {
  script.Then("the editor appears", [this] {
    editor = ActiveDialog();
    grid = editor ? GetDlgItem(editor, m_gridId) : nullptr;
    if (!grid) return false;
    SetFocus(grid);
    return true;
  });
}

void EditorFixture::CloseEditor() {
  script.Then("the editor closes", [this] {
    // Waits until no other dialog is in front, so Cancel reaches an enabled editor.
    if (ActiveDialog() != editor) return false;
    Click(GetDlgItem(editor, IDCANCEL));
    return true;
  });
}

int EditorFixture::Run() {
  int saved = -1;
  script.Run([&] { saved = library.EditorDisp(); });
  return saved;
}

}  // namespace desktop
