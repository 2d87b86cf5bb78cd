#pragma once
// What the Qt backend's tests share: the environment (Qt's offscreen
// platform, the Qt backend asked for), a fixture that checks the backend in
// use is Qt's and guards every test against a window left open, and helpers
// that act on the widgets as a person would, from inside a modal run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <string>

class QtUiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Runs action from inside the next modal run (or event loop): a timer, which
// only a running loop fires (not the painting of a busy notice).
void WhenRunning(std::function<void()> action);
// A double click at a point of a widget, as the mouse sends it.
void DoubleClick(QWidget* widget, const QPoint& at);
// Types text into a widget with the focus: ASCII as key presses, anything
// else as an input method commits it (as Japanese is typed).
void TypeKeys(QWidget* widget, const QString& text);
// The modal widget the user faces now (a dialog, a box, a file dialog); null when none.
QWidget* ActiveModal();
// The control with that id in a dialog's widget (ids are the widgets' names).
template <class T>
T* Control(QWidget* dialog, int id) {
  return dialog ? dialog->findChild<T*>(QString::number(id)) : nullptr;
}
// A system text as the widgets show it.
QString Shown(const char* cp932);
// The folder for the screenshots: $TABLELIB_BUILD_DIR/screenshots, made when missing.
std::string ScreenshotFolder();
