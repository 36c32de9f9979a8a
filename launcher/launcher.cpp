// The launcher's start-up, its window and its message handling.
#include "launcher/launcher.h"

#include <QFile>
#include <QMetaObject>
#include <cstdio>
#include <filesystem>

#include "app/main/profile.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"
#include "platform/window/popup_menus.h"

namespace {

const QString kLauncherTitle = QString::fromLatin1(platform::kLauncherWindowTitle);

// The command line counts as "/always" when it begins with it; what follows
// does not matter, and neither does letter case.
bool IsAlways(const QString& commandLine) {
  return commandLine.startsWith(QLatin1String("/always"), Qt::CaseInsensitive);
}

}  // namespace

CLauncher::CLauncher(ILauncherDesktop& desktop, QObject* parent) : QObject(parent), desktop_(desktop) {
  connect(&endpoint_, &platform::CWindowEndpoint::MessagePosted, this,
          [this](quint32 message, quint32 wParam, quint32 lParam) { LauncherWndProc(message, wParam, lParam); });
}

CLauncher::~CLauncher() { DestroyLauncherWindow(); }

bool CLauncher::Start(const QString& commandLine) {
  if (IsAlways(commandLine) ? !FindMainProgram(true) : !ShouldShowLauncher()) return false;
  if (platform::FindTopLevelWindow(kLauncherTitle)) {
    // Another launcher has the icon: act once for the tap it stands for.
    if (ReadLauncherSetting(zelvo::profile::kLauncherMode, 0) == 1)
      StartOrSignalMain(false);
    else if (desktop_.HasClipboardText())
      StartOrSignalMain(true);
    return false;
  }
  if (!CreateLauncherWindow()) return false;
  const bool added = desktop_.AddTrayIcon(kLauncherTitle, [this](uint32_t mouseMessage) {
    LauncherWndProc(kMsgTrayNotify, 1, mouseMessage);
  });
  if (!added) {
    DestroyLauncherWindow();
    return false;
  }
  return true;
}

int CLauncher::Run() {
  if (quit_) return exitCode_;
  QEventLoop loop;
  loop_ = &loop;
  const int code = loop.exec();
  loop_ = nullptr;
  return code;
}

bool CLauncher::LauncherWndProc(uint32_t message, uint32_t wParam, uint32_t lParam) {
  using Handler = void (CLauncher::*)(uint32_t, uint32_t);
  struct Entry {
    uint32_t message;
    Handler handle;
    bool handled;
  };
  static constexpr Entry kHandlers[] = {
      {platform::kMsgCloseLauncher, &CLauncher::OnClose, true},
      {WM_TIMER, &CLauncher::OnTimer, false},
      {kMsgTrayNotify, &CLauncher::OnTrayNotify, false},
      {WM_DESTROY, &CLauncher::OnDestroy, true},
      {WM_HELP, &CLauncher::OnHelpRequest, true},
      {WM_COMMAND, &CLauncher::OnCommand, true},
  };
  for (const Entry& entry : kHandlers) {
    if (entry.message != message) continue;
    (this->*entry.handle)(wParam, lParam);
    return entry.handled;
  }
  return false;
}

void CLauncher::OnClose(uint32_t, uint32_t) { DestroyLauncherWindow(); }

// The timer ran out while the icon was held: the menu, unless the launcher
// window has one open already (a hold while its menu is tracked would stack a
// second menu over the first).
void CLauncher::OnTimer(uint32_t, uint32_t) {
  desktop_.KillTimer(kTapTimerId);
  holding_ = false;
  if (platform::GetOpenPopupMenu(kLauncherTitle) != 0) return;
  const std::vector<LauncherMenuItem> menu = PrepareLauncherMenu(LauncherMenu());
  platform::SetOpenPopupMenu(kLauncherTitle, reinterpret_cast<platform::MenuHandle>(&menu));
  const QSize screen = desktop_.ScreenSize();
  const uint32_t chosen = desktop_.TrackMenu(menu, QPoint(screen.width() - 30, screen.height() - 30));
  platform::SetOpenPopupMenu(kLauncherTitle, 0);
  PostToSelf(0, 0, 0);
  if (chosen != 0) PostToSelf(WM_COMMAND, chosen, 0);
}

void CLauncher::OnTrayNotify(uint32_t, uint32_t mouseMessage) {
  if (mouseMessage == WM_LBUTTONDOWN) {
    holding_ = desktop_.SetTimer(kTapTimerId, kTapMilliseconds, [this] { LauncherWndProc(WM_TIMER, kTapTimerId, 0); });
  } else if (mouseMessage == WM_LBUTTONUP && holding_) {
    // Released before the timer ran out: a tap. After it ran out, nothing.
    desktop_.KillTimer(kTapTimerId);
    holding_ = false;
    OnTap();
  }
}

void CLauncher::OnTap() {
  if (ReadLauncherSetting(zelvo::profile::kLauncherMode, 0) == 1)
    PostToSelf(WM_COMMAND, ID_RUN, 0);
  else if (desktop_.HasClipboardText())
    PostToSelf(WM_COMMAND, ID_TRANSLATE_CLIPBOARD, 0);
  else
    desktop_.Beep();
}

void CLauncher::OnDestroy(uint32_t, uint32_t) {
  // Posted by another program: the window goes the usual way, which comes back here.
  if (windowOpen_) return DestroyLauncherWindow();
  desktop_.RemoveTrayIcon();
  PostQuitMessage(0);
}

void CLauncher::OnHelpRequest(uint32_t, uint32_t) { LauncherWndProc(WM_COMMAND, ID_HELP, 0); }

void CLauncher::OnCommand(uint32_t wParam, uint32_t) {
  switch (wParam & 0xFFFF) {
    case ID_CUSTOMIZE: ShowHelpTopic(u"nebrix.htp"); break;
    case ID_TRANSLATE_CLIPBOARD: StartOrSignalMain(true); break;
    case ID_RUN: StartOrSignalMain(false); break;
    case ID_HELP: ShowHelpTopic(u"pzlaunch.htc"); break;
    case ID_EXIT: DestroyLauncherWindow(); break;
    default: break;
  }
}

bool CLauncher::CreateLauncherWindow() {
  // Fails also when another launcher took the title since we looked.
  windowOpen_ = endpoint_.Open(kLauncherTitle);
  return windowOpen_;
}

void CLauncher::DestroyLauncherWindow() {
  if (!windowOpen_) return;
  windowOpen_ = false;
  endpoint_.Close();
  desktop_.KillTimer(kTapTimerId);
  LauncherWndProc(WM_DESTROY, 0, 0);
}

// A message to the launcher window, handled on a later turn of the loop; one
// that arrives after the window is gone is dropped.
void CLauncher::PostToSelf(uint32_t message, uint32_t wParam, uint32_t lParam) {
  QMetaObject::invokeMethod(
      this,
      [this, message, wParam, lParam] {
        if (windowOpen_) LauncherWndProc(message, wParam, lParam);
      },
      Qt::QueuedConnection);
}

void CLauncher::PostQuitMessage(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
  if (loop_) loop_->exit(exitCode);
}

int LauncherMain(ILauncherDesktop& desktop, const QString& commandLine) {
  CLauncher launcher(desktop);
  if (!launcher.Start(commandLine)) return 0;
  return launcher.Run();
}

int LauncherProgram(ILauncherDesktop& desktop, const QStringList& arguments) {
  QString device;
  QStringList commandLine;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--device") && i + 1 < arguments.size())
      device = arguments[++i];
    else if (arguments[i].startsWith(QLatin1String("--device=")))
      device = arguments[i].mid(9);
    else
      commandLine << arguments[i];
  }
  // A folder without a device is left as it is (nothing is made in it).
  const std::filesystem::path root = platform::ChooseDeviceRoot(QFile::encodeName(device).toStdString());
  std::string error;
  if (root.empty() || !platform::AttachInstalledDevice(root, &error)) {
    std::fprintf(stderr, "pzlaunch: no device: %s\n", root.empty() ? "give --device DIR" : error.c_str());
    std::fflush(stderr);
    CLauncher launcher(desktop);
    launcher.ShowMissingMainProgram();
    return 1;
  }
  return LauncherMain(desktop, commandLine.join(QLatin1Char(' ')));
}
