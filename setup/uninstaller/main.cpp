// Uninstall: removes Pocket Zelvo, or parts of it, from the device.
#include <QApplication>

#include "setup/uninstaller/uninstall_app.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Uninstall"));
  CUninstallApp app;
  return app.InitInstance(QApplication::arguments().mid(1));
}
