// The launcher's desktop on Qt: the icon is a QSystemTrayIcon, the menu a
// QMenu, the main program a detached process on the attached device.
//
// A desktop's notification area reports clicks, not presses: a click is a tap
// (press and release at once), a context click (the right button) a hold
// whose timer runs out at once, so both gestures reach the launcher as on the
// handheld.
#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <filesystem>
#include <map>
#include <memory>

#include "launcher/launcher_desktop.h"

class QTimer;

class CQtLauncherDesktop final : public QObject, public ILauncherDesktop {
 public:
  CQtLauncherDesktop();
  ~CQtLauncherDesktop() override;

  bool AddTrayIcon(const QString& tip, std::function<void(uint32_t mouseMessage)> onMouse) override;
  void RemoveTrayIcon() override;
  bool SetTimer(uint32_t id, int milliseconds, std::function<void()> onFire) override;
  void KillTimer(uint32_t id) override;
  QSize ScreenSize() override;
  uint32_t TrackMenu(const std::vector<LauncherMenuItem>& items, QPoint corner) override;
  bool HasClipboardText() override;
  void Beep() override;
  void ShowMessage(const QString& title, const QString& text) override;
  bool StartProcess(const std::u16string& devicePath, const QStringList& arguments) override;
  void ShowHelp(const std::u16string& commandLine) override;
  int64_t SteadyMilliseconds() override;
  void Sleep(int milliseconds) override;

 private:
  void OnActivated(QSystemTrayIcon::ActivationReason reason);

  std::unique_ptr<QSystemTrayIcon> icon_;
  std::function<void(uint32_t)> onMouse_;
  std::map<uint32_t, std::unique_ptr<QTimer>> timers_;
  std::map<uint32_t, std::function<void()>> onFire_;
};

// The host program that stands for the device program at devicePath: the
// device's file when it is an executable there, else the program of the same
// name without ".exe" in programFolder (where the build puts every program).
// Empty when neither exists.
std::filesystem::path HostProgramFor(const std::u16string& devicePath, const std::filesystem::path& programFolder);
