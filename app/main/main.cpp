// pzelvo: the main program.
#include <QApplication>

#include "app/main/zelvo_app.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pocket Zelvo"));
  QApplication::setQuitOnLastWindowClosed(true);
  CZelvoApp app;
  // mid(1) drops the program's own name. On failure the event loop never starts, but ExitInstance
  // still gives the exit code.
  if (!app.InitInstance(QApplication::arguments().mid(1))) return app.ExitInstance();
  QApplication::exec();
  return app.ExitInstance();
}
