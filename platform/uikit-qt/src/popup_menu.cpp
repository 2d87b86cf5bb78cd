// Popup menus: the menu tree as a QMenu (access keys, separators, grayed and
// checked items, sub-menus); the command chosen, 0 for none.
#include <QAction>
#include <QMenu>

#include "qt_backend.h"
#include "text.h"
#include "uikit/menu.h"

namespace uikit::qt {
namespace {

void Fill(QMenu& menu, const MenuNode& node) {
  for (const MenuItem& item : node.items) {
    if (item.flags & MF_SEPARATOR) {
      menu.addSeparator();
      continue;
    }
    const QString text = FromCp932(item.text);
    if (item.popup) {
      QMenu* sub = menu.addMenu(text);
      sub->setEnabled(!(item.flags & MF_GRAYED));
      Fill(*sub, *item.popup);
      continue;
    }
    QAction* action = menu.addAction(text);
    action->setData(item.id);
    action->setEnabled(!(item.flags & MF_GRAYED));
    if (item.flags & MF_CHECKED) {
      action->setCheckable(true);
      action->setChecked(true);
    }
  }
}

}  // namespace

UINT RunPopupMenu(const MenuNode& node, const QPoint& global, QWidget* parent) {
  QMenu menu(parent);
  Fill(menu, node);
  QAction* chosen = menu.exec(global);
  return chosen ? chosen->data().toUInt() : 0;
}

}  // namespace uikit::qt
