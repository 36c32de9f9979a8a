// The task-bar launcher: an icon in the notification area that translates the
// clipboard in the main program (or starts or raises it), with a menu on a
// hold of the icon. It finds the main program's folder in the device registry
// and its window by the title "Pocket Zelvo"; the main program closes it with
// message 1189.
//
// The launcher window is the hidden window titled "Pocket Zelvo Launcher" (a
// CWindowEndpoint): messages that other programs post to it, the icon's
// events, the timer and the launcher's own posted commands all go through
// LauncherWndProc. One thread; the desktop (launcher_desktop.h) is the
// caller's and outlives the launcher.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/launcher_desktop.h"
#include "platform/window/window_messages.h"

// The window messages of the launcher.
constexpr uint32_t WM_DESTROY = 2;
constexpr uint32_t WM_HELP = 83;
constexpr uint32_t WM_COMMAND = 273;
constexpr uint32_t WM_TIMER = 275;
constexpr uint32_t WM_LBUTTONDOWN = 513;
constexpr uint32_t WM_LBUTTONUP = 514;
constexpr uint32_t kMsgTrayNotify = 1190;  // the icon's events, the mouse message in lParam

// Commands of the launcher's menu.
constexpr uint32_t ID_CUSTOMIZE = 106;
constexpr uint32_t ID_TRANSLATE_CLIPBOARD = 110;
constexpr uint32_t ID_RUN = 111;
constexpr uint32_t ID_HELP = 112;
constexpr uint32_t ID_EXIT = 113;

constexpr uint32_t kTapTimerId = 2048;
constexpr int kTapMilliseconds = 650;

// The launcher's messages (string table).
constexpr uint32_t IDS_CANNOT_RUN = 1024;
constexpr uint32_t IDS_CANNOT_FIND = 1025;

class CLauncher : public QObject {
 public:
  explicit CLauncher(ILauncherDesktop& desktop, QObject* parent = nullptr);
  ~CLauncher() override;

  // The start-up: true when the launcher now runs with its window and icon;
  // false when it has ended (not wanted, the main program not found, another
  // launcher runs and was acted for, or no window or icon could be made).
  bool Start(const QString& commandLine);
  // The message loop, until the quit message; answers its exit code.
  int Run();
  // Handles one message of the launcher window; true when it was handled.
  bool LauncherWndProc(uint32_t message, uint32_t wParam, uint32_t lParam);

  bool IsWindowOpen() const { return windowOpen_; }
  bool HasQuit() const { return quit_; }
  int ExitCode() const { return exitCode_; }

  // With read: reads the main program's path from the registry (message 1025
  // and false when that fails); without: whether the path is known.
  bool FindMainProgram(bool read);
  const std::u16string& MainProgramPath() const { return mainProgramPath_; }
  // Message 1025, as FindMainProgram shows it when the path cannot be read.
  void ShowMissingMainProgram() { ShowLauncherMessage(IDS_CANNOT_FIND); }
  // A DWORD of the launcher's settings, or the default.
  uint32_t ReadLauncherSetting(std::u16string_view name, uint32_t defaultValue);
  bool ShouldShowLauncher();
  // Raises or starts the main program; with clipboard it is told to translate
  // the clipboard ("/clipboard" at its start, message 1191 otherwise).
  void StartOrSignalMain(bool clipboard);
  void ShowHelpTopic(std::u16string_view topic);
  // The menu with Translate Clipboard greyed without text on the clipboard
  // and Run greyed while the main program's path is not known.
  std::vector<LauncherMenuItem> PrepareLauncherMenu(std::vector<LauncherMenuItem> menu);

 private:
  void OnClose(uint32_t wParam, uint32_t lParam);
  void OnTimer(uint32_t wParam, uint32_t lParam);
  void OnTrayNotify(uint32_t wParam, uint32_t lParam);
  void OnDestroy(uint32_t wParam, uint32_t lParam);
  void OnHelpRequest(uint32_t wParam, uint32_t lParam);
  void OnCommand(uint32_t wParam, uint32_t lParam);
  void OnTap();

  bool CreateLauncherWindow();
  void DestroyLauncherWindow();
  void PostToSelf(uint32_t message, uint32_t wParam, uint32_t lParam);
  void PostQuitMessage(int exitCode);
  void ShowLauncherMessage(uint32_t stringId);
  // Polls for the main window up to 10 seconds; posts it 1191 when found.
  void SignalMainWhenFound();

  ILauncherDesktop& desktop_;
  platform::CWindowEndpoint endpoint_;
  std::u16string mainProgramPath_;
  bool windowOpen_ = false;
  bool holding_ = false;
  bool quit_ = false;
  int exitCode_ = 0;
  QEventLoop* loop_ = nullptr;
};

// The launcher's program: starts it and runs its message loop; the exit code.
int LauncherMain(ILauncherDesktop& desktop, const QString& commandLine);

// pzlaunch's arguments: "--device DIR" (or "--device=DIR") picks the device,
// the rest joined by blanks is the launcher's command line. Attaches that
// device (ChooseDeviceRoot's default without the option) and runs
// LauncherMain; when no device is there it shows message 1025 as a missing
// main program does, writes why on standard error, and answers 1.
int LauncherProgram(ILauncherDesktop& desktop, const QStringList& arguments);

// The launcher's menu as its resource holds it.
std::vector<LauncherMenuItem> LauncherMenu();
