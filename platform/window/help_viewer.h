// The help viewer: one window of the calling process (a QTextBrowser) in place
// of the handheld's help program. It shows a help page (simple HTML, whatever
// its file extension), follows the page's links to other pages and to places
// within a page, and says in its own status line when a linked page is not
// there. The caller tells the user when the first page could not be shown.
//
// Paths are host text; the viewer's command line is device text (UTF-16), as
// the handheld's programs build it. The window is made on the caller's (GUI)
// thread, belongs to the process and does not keep the program running once
// its other windows are closed. No function throws.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

class QLabel;
class QTextBrowser;
class QUrl;

namespace platform {

enum class HelpResult {
  kShown,    // the page is in the help window
  kNoFile,   // the page is not there
  kNoViewer  // no window can be shown (a program without widgets)
};

// Opens the help page at path (a host path) in the help window, which is made
// on first use and brought to the front.
HelpResult ShowHelpFile(const QString& path) noexcept;

// The device path of the page the handheld's viewer command line names:
// "file:" and the page, which lies under "\Windows" unless it begins with "\".
// Empty when the command line names no page.
std::u16string HelpPageFromCommandLine(std::u16string_view commandLine);

// Runs the viewer's command line on the attached device: kNoFile also when no
// device is attached or the page is not a valid device path.
HelpResult ShowHelpCommand(std::u16string_view commandLine) noexcept;

class CHelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit CHelpViewer(QWidget* parent = nullptr);

  // Shows the page at the host path; false (and nothing changes) when it is
  // not a file.
  bool OpenPage(const QString& path);
  // Follows a link of the current page, as a tap on it does: to a place in
  // this page, or to another page, which is shown when it is there; a page
  // that is not there, or a link that is not a file, leaves the current page
  // and says so in the status line.
  void FollowLink(const QUrl& link);

  // The host path of the page shown; empty before the first.
  QString CurrentPage() const;
  // The status line's text: empty unless the last link led nowhere.
  QString Notice() const;
  QTextBrowser* Browser() const { return browser_; }

 private:
  void ShowNotice(const QString& text);

  QTextBrowser* browser_;
  QLabel* notice_;
};

// The process's help window; null before the first page was shown.
CHelpViewer* CurrentHelpViewer();

}  // namespace platform
