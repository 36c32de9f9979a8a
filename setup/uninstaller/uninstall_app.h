// The program `Uninstall`: `Uninstall [--device DIR] [/all]`. The switch "all"
// (after "/" or "-", any letter case) removes every installed part at once,
// without a question; the device root is chosen as platform/device does. A
// removal that leaves nothing of the product also removes the device root
// when nothing else is left in it.
#pragma once

#include <QString>
#include <QStringList>

struct CUninstallCommandLineInfo {
  bool all = false;
  bool help = false;  // "--help", "-h", "/?": the usage, and nothing else
  QString deviceRoot;  // from --device; empty: the usual choice

  // One argument without its switch mark; other arguments are ignored.
  void ParseParam(const QString& param, bool isSwitch, bool isLast);
  static CUninstallCommandLineInfo Parse(const QStringList& arguments);
};

class CUninstallApp {
 public:
  // Parses the command line, attaches the device and runs the dialog; answers
  // the exit code (1 with a line on standard error when there is no device).
  int InitInstance(const QStringList& arguments);
};
