// Test helper run as a second process:
//   window_post_tool [--uid N] TITLE find|show|post MSG W L|texts MSG TEXT...
// Exits 0 when the request was handed over (or the window was found).
#include <QCoreApplication>
#include <QStringList>
#include <unistd.h>

#include "platform/window/window_messages.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.size() >= 2 && args[0] == "--uid") {
    if (setuid(args[1].toUInt()) != 0) return 3;
    args = args.mid(2);
  }
  if (args.size() < 2) return 2;
  const QString& title = args[0];
  const QString& what = args[1];
  bool done = false;
  if (what == "find") done = platform::FindTopLevelWindow(title);
  if (what == "show") done = platform::ShowTopLevelWindow(title);
  if (what == "post" && args.size() == 5)
    done = platform::PostWindowMessage(title, args[2].toUInt(), args[3].toUInt(), args[4].toUInt());
  if (what == "texts" && args.size() >= 3) done = platform::PostWindowTexts(title, args[2].toUInt(), args.mid(3));
  return done ? 0 : 1;
}
