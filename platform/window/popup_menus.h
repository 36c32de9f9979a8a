// The pop-up menus that windows of this process have open, in place of the
// platform's menu ownership: a window records the menu it is about to track
// and asks, before it tracks another, whether one is open already.
//
// Windows are named by their titles (window_messages.h); a menu by a non-zero
// handle its owner chooses (the address of the menu object will do). The
// record is the process's own: a menu never belongs to another program's
// window. Everything runs on the interface thread and never throws.
#pragma once

#include <QString>
#include <cstdint>

namespace platform {

using MenuHandle = uintptr_t;

// The menu the window has open now; 0 when it has none and may track one.
MenuHandle GetOpenPopupMenu(const QString& windowTitle) noexcept;

// Records `menu` as the window's open pop-up menu, 0 when its menu is gone;
// answers the handle it replaces (0 when there was none).
MenuHandle SetOpenPopupMenu(const QString& windowTitle, MenuHandle menu) noexcept;

}  // namespace platform
