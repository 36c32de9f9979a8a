// The help viewer: the product's help files are opened with the desktop's
// viewer for their type (xdg-open through Qt), in place of the handheld's
// help program. The caller tells the user when nothing could be shown.
#pragma once

#include <QString>

namespace platform {

enum class HelpResult {
  kShown,     // handed to the desktop's viewer
  kNoFile,    // the help file is not there
  kNoViewer   // the desktop has no viewer for it
};

// Opens the help file at path (absolute, host text).
HelpResult ShowHelpFile(const QString& path) noexcept;

}  // namespace platform
