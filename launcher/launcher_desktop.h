// What the launcher asks of the desktop: the notification icon and its
// events, the tap timer, the pop-up menu, the clipboard, the beep, message
// boxes, starting the main program, the help viewer and the clock. The
// program uses the Qt desktop (qt_desktop.h); the tests drive a fake of their
// own, so the launcher's logic runs without a notification area.
//
// Device paths are UTF-16 as the registry holds them; everything is called
// on the launcher's one thread.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct LauncherMenuItem {
  uint32_t id = 0;  // 0: a separator
  const char* text = "";
  bool enabled = true;
};

class ILauncherDesktop {
 public:
  virtual ~ILauncherDesktop() = default;

  // Puts the icon with its tip into the notification area; the icon's mouse
  // events then arrive through onMouse (513 button down, 514 button up).
  // False when there is no notification area or the icon cannot be made.
  virtual bool AddTrayIcon(const QString& tip, std::function<void(uint32_t mouseMessage)> onMouse) = 0;
  virtual void RemoveTrayIcon() = 0;

  // A timer that calls onFire every `milliseconds` until killed; false when
  // it cannot be made. Setting an id again replaces its timer.
  virtual bool SetTimer(uint32_t id, int milliseconds, std::function<void()> onFire) = 0;
  virtual void KillTimer(uint32_t id) = 0;

  // Screen size in pixels.
  virtual QSize ScreenSize() = 0;
  // Shows the pop-up menu with its right and bottom edges at `corner` until
  // the user chooses; the chosen item's id, 0 when none was chosen.
  virtual uint32_t TrackMenu(const std::vector<LauncherMenuItem>& items, QPoint corner) = 0;

  // Whether the clipboard holds text.
  virtual bool HasClipboardText() = 0;
  virtual void Beep() = 0;
  // A message box with the stop icon and an OK button (the Qt desktop also
  // writes the text on standard error when that is a terminal).
  virtual void ShowMessage(const QString& title, const QString& text) = 0;

  // Starts the program at the device path with the arguments; true when it
  // was started.
  virtual bool StartProcess(const std::u16string& devicePath, const QStringList& arguments) = 0;
  // Starts the help viewer with its command line ("file:" and the page);
  // the result is not reported.
  virtual void ShowHelp(const std::u16string& commandLine) = 0;

  // A clock that never jumps, in milliseconds, and a pause of the thread.
  virtual int64_t SteadyMilliseconds() = 0;
  virtual void Sleep(int milliseconds) = 0;
};
