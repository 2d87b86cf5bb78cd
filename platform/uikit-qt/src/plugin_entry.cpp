// The plugin's entry point (backend_plugin.h): the QApplication and the one
// QtBackend; and the few functions that its tests call.
#include <string>
#include <type_traits>

#include "application.h"
#include "dialog_widget.h"
#include "control_views.h"
#include "fonts.h"
#include "language.h"
#include "qt_backend.h"
#include "uikit-qt/widgets.h"
#include "uikit/backend_plugin.h"

extern "C" UIKIT_QT_API uikit::Backend* uikit_create_backend(std::string* why) {
  static uikit::qt::QtBackend* backend = nullptr;
  if (backend) return backend;
  std::string reason;
  if (!uikit::qt::EnsureApplication(&reason)) {
    if (why) *why = reason;
    return nullptr;
  }
  uikit::qt::UseJapanese();
  backend = new uikit::qt::QtBackend();  // lives as long as the process
  return backend;
}

// The entry's type is the one uikit calls.
static_assert(std::is_same_v<decltype(&uikit_create_backend), uikit::BackendPluginEntry>);

namespace uikit::qt {

QWidget* WidgetOf(Window& window) {
  QtBackend* backend = QtBackend::Instance();
  if (!backend) return nullptr;
  DialogWidget* dialog = backend->WidgetFor(window.topLevel());
  if (&window == &window.topLevel()) return dialog;
  ControlView* view = dialog->ViewOf(window);
  return view ? view->widget() : nullptr;
}

QString FontFamilyFor(const char* face) { return MapFontFamily(face ? face : ""); }

QSize DialogBaseUnits(const DialogFont& font) {
  const DialogMetrics& metrics = MetricsFor(font);
  return QSize(metrics.baseX, metrics.baseY);
}

}  // namespace uikit::qt
