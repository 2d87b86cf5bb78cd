#pragma once
// Menus: CMenu over a menu tree loaded from a module's menu resource (or
// built item by item), and popup menus tracked through the backend.
#include <memory>
#include <string>
#include <vector>

#include "uikit/api.h"
#include "uikit/cstring.h"
#include "uikit/geometry.h"
#include "uikit/object.h"
#include "uikit/resources.h"
#include "uikit/types.h"

class CWnd;

// TrackPopupMenu.
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_RETURNCMD = 0x0100;  // return the command instead of sending it to the owner
// Addressing items.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;

namespace uikit {

// A menu as backends draw it.
struct MenuItem;
struct MenuNode {
  std::vector<MenuItem> items;
};
struct MenuItem {
  UINT id = 0;
  std::string text;
  UINT flags = 0;                   // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
  std::unique_ptr<MenuNode> popup;  // MF_POPUP
};

// Whether command is an enabled command item of menu or of its popups.
UIKIT_API bool MenuHasCommand(const MenuNode& menu, UINT command);

}  // namespace uikit

class UIKIT_API CMenu : public CObject {
 public:
  CMenu() = default;
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  BOOL LoadMenu(UINT id);  // from the current module's resources; FALSE (reported) when missing
  BOOL CreatePopupMenu();
  BOOL AppendMenu(UINT flags, UINT id = 0, LPCTSTR text = nullptr);
  BOOL DestroyMenu();

  // The popup at position pos (owned by this menu), or null.
  CMenu* GetSubMenu(int pos) const;
  int GetMenuItemCount() const;        // -1 without a menu
  UINT GetMenuItemID(int pos) const;   // 0 for a separator, UINT(-1) for a popup or no item
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  UINT EnableMenuItem(UINT item, UINT enable);  // MF_ENABLED / MF_GRAYED; the previous state or UINT(-1)
  UINT CheckMenuItem(UINT item, UINT check);    // MF_CHECKED or 0

  // Shows the menu at a screen point until the user chooses or dismisses.
  // With TPM_RETURNCMD: the command chosen, 0 for none; otherwise the command
  // goes to owner as WM_COMMAND and the result is TRUE when one was chosen.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

  const uikit::MenuNode* GetNode() const { return m_node; }

 private:
  explicit CMenu(uikit::MenuNode* node) : m_node(node) {}
  uikit::MenuItem* Item(UINT item, UINT flags) const;

  std::unique_ptr<uikit::MenuNode> m_owned;  // null for a popup of another menu
  uikit::MenuNode* m_node = nullptr;
  mutable std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
