// pzlaunch: the task-bar launcher of Pocket Zelvo.
//
//   pzlaunch [--device DIR] [/always]
//
// The remaining arguments, joined by blanks, are the launcher's command line.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <filesystem>

#include "launcher/launcher.h"
#include "launcher/qt_desktop.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"

namespace {

// Attaches the device and its registry; false, after saying why, when the
// folder holds no device (nothing is made in it).
bool AttachDeviceOf(const QString& option) {
  const std::filesystem::path root = platform::ChooseDeviceRoot(QFile::encodeName(option).toStdString());
  std::string error;
  if (!root.empty() && platform::AttachInstalledDevice(root, &error)) return true;
  std::fprintf(stderr, "pzlaunch: no device: %s\n", root.empty() ? "give --device DIR" : error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pocket Zelvo Launcher"));
  // Message boxes and the menu close without ending the launcher.
  QApplication::setQuitOnLastWindowClosed(false);
  QStringList arguments = QApplication::arguments().mid(1);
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
  if (!AttachDeviceOf(device)) return 1;
  CQtLauncherDesktop desktop;
  return LauncherMain(desktop, commandLine.join(QLatin1Char(' ')));
}
