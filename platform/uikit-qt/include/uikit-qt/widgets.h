#pragma once
// What libuikit-qt.so shows of itself to programs that link it (its tests):
// the widget that shows a window, and the font a template's face becomes.
// Valid only while the Qt backend is the one in use (uikit::CurrentBackend()).
#include <QString>
#include <QWidget>

#include "uikit/window.h"

#define UIKIT_QT_API __attribute__((visibility("default")))

namespace uikit::qt {

// A dialog's top-level widget (made now from the model when the dialog was
// never shown), or a control's widget. Null when the Qt backend is not running.
UIKIT_QT_API QWidget* WidgetOf(Window& window);
// The installed family that a template's face (code page 932) is drawn in.
UIKIT_QT_API QString FontFamilyFor(const char* face);
// Dialog base units of a template's font: average character width and height, in pixels.
UIKIT_QT_API QSize DialogBaseUnits(const DialogFont& font);

}  // namespace uikit::qt
