#include "platform/window/help_viewer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

HelpResult ShowHelpFile(const QString& path) noexcept {
  try {
    const QFileInfo file(path);
    if (!file.isFile()) return HelpResult::kNoFile;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))
               ? HelpResult::kShown
               : HelpResult::kNoViewer;
  } catch (...) {
    return HelpResult::kNoViewer;
  }
}

}  // namespace platform
