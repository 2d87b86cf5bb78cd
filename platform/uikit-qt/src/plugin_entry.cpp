// The plugin's registration (backend_plugin.h): the one QtBackend, known to
// uikit by name as soon as the plugin is loaded; and the few functions that
// its tests call.
#include "dialog_widget.h"
#include "control_views.h"
#include "fonts.h"
#include "qt_backend.h"
#include "uikit-qt/widgets.h"

namespace uikit::qt {

// Lives as long as the process (Qt cannot be taken out of it once it ran).
// Held by a global of external linkage, whose store the compiler keeps, so
// that it stays reachable after the registry's own end at exit.
QtBackend* g_registeredBackend = [] {
  auto* backend = new QtBackend();
  RegisterBackend(*backend);
  return backend;
}();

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
