// Menus: trees from menu resources, CMenu's item calls, popup tracking.
#include "uikit/menu.h"

#include "internal.h"
#include "uikit/backend.h"
#include "uikit/module.h"

namespace uikit {
namespace {

// Nested popups are built by recursion. Each item is moved into the node only once its own subtree
// is complete.
void Build(MenuNode& node, Span<MenuItemTemplate> items) {
  for (const MenuItemTemplate& t : items) {
    MenuItem item;
    item.id = t.id;
    item.text = t.text ? t.text : "";
    item.flags = t.flags;
    if (t.flags & MF_POPUP) {
      item.popup = std::make_unique<MenuNode>();
      Build(*item.popup, t.popup);
    }
    node.items.push_back(std::move(item));
  }
}

MenuItem* FindCommand(MenuNode& node, UINT command) {
  // The search is depth first and the first match wins. An item with a popup is never matched by
  // its own id, only searched through. The pointer leads into the node's vector, so adding items
  // there can invalidate it.
  for (MenuItem& item : node.items) {
    if (item.popup) {
      if (MenuItem* found = FindCommand(*item.popup, command)) return found;
    } else if (!(item.flags & MF_SEPARATOR) && item.id == command) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace

bool MenuHasCommand(const MenuNode& menu, UINT command) {
  // The cast only serves the shared search; nothing is changed through it. Command 0 is refused
  // because it stands for "nothing chosen" in TrackPopupMenu.
  const MenuItem* item = FindCommand(const_cast<MenuNode&>(menu), command);
  return command != 0 && item && !(item->flags & MF_GRAYED);
}

}  // namespace uikit

CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT id) {
  const uikit::Module* module = uikit::CurrentModule();
  const uikit::MenuTemplate* menu = uikit::FindMenuTemplate(module, id);
  if (!menu) {
    uikit::ReportError("CMenu::LoadMenu: no menu " + std::to_string(id) + " in " +
                       (module ? "module \"" + module->name() + "\"" : std::string("the host (no module)")));
    return FALSE;
  }
  // The old menu goes only after the new template was found, so a failed load leaves it usable.
  DestroyMenu();
  m_owned = std::make_unique<uikit::MenuNode>();
  uikit::Build(*m_owned, menu->items);
  m_node = m_owned.get();
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
  // Any earlier tree is released, and the menu starts with no items, ready for AppendMenu.
  DestroyMenu();
  m_owned = std::make_unique<uikit::MenuNode>();
  m_node = m_owned.get();
  return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, LPCTSTR text) {
  if (!m_node) return FALSE;
  uikit::MenuItem item;
  item.id = (flags & MF_POPUP) ? 0 : id;
  item.text = text ? text : "";
  item.flags = flags & ~MF_POPUP;  // a popup item is appended through its own CMenu only in resources
  // Growing the vector may move its items, so pointers from Item go stale. Submenu nodes stay
  // where they are, as each is held through its own pointer.
  m_node->items.push_back(std::move(item));
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  if (!m_node) return FALSE;
  // The submenu objects refer to nodes inside the owned tree, so they go before it. Pointers
  // handed out by GetSubMenu end here as well.
  m_subMenus.clear();
  m_owned.reset();
  m_node = nullptr;
  return TRUE;
}

CMenu* CMenu::GetSubMenu(int pos) const {
  if (!m_node || pos < 0 || pos >= int(m_node->items.size())) return nullptr;
  uikit::MenuItem& item = m_node->items[std::size_t(pos)];
  if (!item.popup) return nullptr;
  // A popup keeps one CMenu for as long as this menu lives, so repeated calls return the same
  // pointer. This menu owns it; callers must not delete it.
  for (const auto& sub : m_subMenus)
    if (sub->m_node == item.popup.get()) return sub.get();
  m_subMenus.push_back(std::unique_ptr<CMenu>(new CMenu(item.popup.get())));
  return m_subMenus.back().get();
}

// -1 means no menu at all, 0 an empty one.
int CMenu::GetMenuItemCount() const { return m_node ? int(m_node->items.size()) : -1; }

// UINT(-1) covers both a bad position and a popup item; a separator gives 0.
UINT CMenu::GetMenuItemID(int pos) const {
  if (!m_node || pos < 0 || pos >= int(m_node->items.size())) return UINT(-1);
  const uikit::MenuItem& item = m_node->items[std::size_t(pos)];
  if (item.popup) return UINT(-1);
  return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

uikit::MenuItem* CMenu::Item(UINT item, UINT flags) const {
  if (!m_node) return nullptr;
  // A position counts only within this level, while a command id is also looked for in nested
  // popups.
  if (flags & MF_BYPOSITION) return item < m_node->items.size() ? &m_node->items[item] : nullptr;
  return uikit::FindCommand(*m_node, item);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  uikit::MenuItem* found = Item(item, flags);
  text = found ? found->text.c_str() : "";
  return text.GetLength();
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  // One argument carries both the lookup mode and the new state. MF_BYPOSITION | MF_GRAYED finds
  // the item by position, and the mask below keeps the position bit out of its flags.
  uikit::MenuItem* found = Item(item, enable);
  if (!found) return UINT(-1);
  const UINT previous = found->flags & MF_GRAYED;
  found->flags = (found->flags & ~MF_GRAYED) | (enable & MF_GRAYED);
  return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
  uikit::MenuItem* found = Item(item, check);
  // UINT(-1) tells a missing item from one that was unchecked, which returns 0.
  if (!found) return UINT(-1);
  const UINT previous = found->flags & MF_CHECKED;
  found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
  if (!m_node) {
    uikit::ReportError("CMenu::TrackPopupMenu: the menu was never loaded or created");
    return FALSE;
  }
  uikit::PopupMenuRequest request;
  request.menu = m_node;
  request.point = CPoint(x, y);
  request.flags = flags;
  request.owner = owner;
  UINT command = uikit::CurrentBackend().TrackPopupMenu(request);
  if (command != 0 && !uikit::MenuHasCommand(*m_node, command)) command = 0;  // only what the menu offers
  // With TPM_RETURNCMD the caller gets the command id and no message is sent. Otherwise the owner
  // receives WM_COMMAND and the result only says whether something was chosen.
  if (flags & TPM_RETURNCMD) return BOOL(command);
  if (command == 0) return FALSE;
  if (owner) owner->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
  return TRUE;
}
