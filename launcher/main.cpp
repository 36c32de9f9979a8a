// pzlaunch: the task-bar launcher of Pocket Zelvo.
//
//   pzlaunch [--device DIR] [/always]
//
// The remaining arguments, joined by blanks, are the launcher's command line.
#include <QApplication>

#include "launcher/launcher.h"
#include "launcher/qt_desktop.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pocket Zelvo Launcher"));
  // Message boxes and the menu close without ending the launcher.
  QApplication::setQuitOnLastWindowClosed(false);
  CQtLauncherDesktop desktop;
  return LauncherProgram(desktop, QApplication::arguments().mid(1));
}
