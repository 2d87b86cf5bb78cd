#pragma once
// A control's widget and its two directions: the model's state drawn on the
// widget (Apply), and what a person does to the widget handed to the model
// through uikit's input entry points (input.h), the path every backend's
// input takes. One view per control of a dialog; the dialog widget owns them.
#include <QObject>
#include <QWidget>
#include <memory>

#include "uikit/window.h"

namespace uikit::qt {

class DialogWidget;

class ControlView : public QObject {
 public:
  ControlView(Window& window, DialogWidget& dialog);
  ~ControlView() override;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  Window& window() const { return *m_window; }
  DialogWidget& dialog() const { return *m_dialog; }
  virtual QWidget* widget() const = 0;

  // The whole state of the control, after the widget was made.
  void ApplyAll();
  // One change told by the model.
  virtual void Apply(WindowChange what);
  // Before other input reaches the model: what the user typed into the
  // widget is settled in the model (a numeric edit is left: its change
  // event, or the mark of a text it refuses).
  virtual void Settle() {}
  // Whether a change of the window's style needs a new kind of widget.
  virtual bool NeedsRebuild(DWORD oldStyle) const;
  // The widget's place (a combo box's closed height, not its list's; a text
  // widened to what it needs where nothing stands beside it).
  virtual QRect Placement() const;
  // The room the control claims from its neighbours: its place, where a text
  // claims only its template's rectangle; a group box's frame claims none.
  virtual QRect Footprint() const { return Placement(); }
  virtual bool IsFrame() const { return false; }
  // The window's style when the view was made.
  DWORD builtStyle() const { return m_builtStyle; }
  // A static text whose caption has a mnemonic: the control it moves the
  // focus to (the next one in tab order), set once the dialog is built.
  virtual bool WantsBuddy() const { return false; }
  virtual void SetBuddy(QWidget*) {}
  // A push button drawn as the dialog's default button (input::DefaultButton),
  // or not; other controls have no such look.
  virtual void SetDefaultLook(bool) {}
  // Where a context menu asked from the keyboard opens (global): the
  // widget's centre; a grid's active cell.
  virtual QPoint KeyboardMenuPoint() const { return widget()->mapToGlobal(widget()->rect().center()); }

 protected:
  virtual void ApplyText() {}
  virtual void ApplyCheck() {}
  virtual void ApplyItems() {}
  virtual void ApplySelection() {}
  virtual void ApplyRedraw() {}
  virtual void ApplyInvalidated() { widget()->update(); }

 private:
  Window* m_window;
  DialogWidget* m_dialog;
  DWORD m_builtStyle;
};

std::unique_ptr<ControlView> MakeControlView(Window& control, DialogWidget& dialog);

// The hook for owner-drawn buttons (the editors' column-header buttons): such
// a button is drawn pushed while its window's check state is BST_CHECKED,
// which is where uikit keeps a button's pushed mark, and while it is held
// down by the mouse.
bool DrawnPushed(const Window& button);

// A caption as the widget shows it: CR LF as a line break.
QString CaptionText(const Window& control);
// A static text's caption without its mnemonic marks ("&&" stays "&").
QString WithoutMnemonics(const QString& text);

}  // namespace uikit::qt
