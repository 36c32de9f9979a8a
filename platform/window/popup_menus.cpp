/*
 * Keeps the open menus in one map from window title to handle; a window without a menu has no
 * entry, so 0 is not stored.
 */
#include "platform/window/popup_menus.h"

#include <map>

namespace platform {
namespace {

std::map<QString, MenuHandle>& OpenMenus() {
  static std::map<QString, MenuHandle> menus;
  return menus;
}

}  // namespace

MenuHandle GetOpenPopupMenu(const QString& windowTitle) noexcept {
  const auto& menus = OpenMenus();
  const auto it = menus.find(windowTitle);
  return it == menus.end() ? 0 : it->second;
}

MenuHandle SetOpenPopupMenu(const QString& windowTitle, MenuHandle menu) noexcept {
  try {
    auto& menus = OpenMenus();
    // Read before the map changes, since the entry is about to be erased or overwritten.
    const MenuHandle before = GetOpenPopupMenu(windowTitle);
    if (menu == 0)
      menus.erase(windowTitle);
    else
      menus[windowTitle] = menu;
    return before;
  } catch (...) {
    return 0;  // out of memory: the menu is not recorded
  }
}

}  // namespace platform
