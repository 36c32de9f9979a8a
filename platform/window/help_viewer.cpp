/*
 * Shows help pages in one window that the process reuses. A device command line is turned into a
 * device path, mapped to a host file and handed to ShowHelpFile, which makes the window on first
 * need and loads the page. Links come back through FollowLink, which checks the target before it
 * replaces the page, and a changed source sets the window title. Failures leave as a result code
 * or as text under the page, and the two Show functions turn exceptions into kNoViewer.
 */
#include "platform/window/help_viewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/device/device.h"

namespace platform {
namespace {

// Must stay in lower case: StartsWithNoCase folds the text but not the prefix.
constexpr char16_t kViewerSwitch[] = u"file:";
// The handheld's viewer finds a page without a leading "\" in its system folder.
constexpr char16_t kSystemFolder[] = u"\\Windows\\";
const QString kDefaultTitle = QStringLiteral("Help");

// Turns null by itself when the widget is destroyed, so the next request makes a new one; closing
// the window merely hides it.
QPointer<CHelpViewer> g_viewer;

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

}  // namespace

CHelpViewer::CHelpViewer(QWidget* parent)
    : QWidget(parent), browser_(new QTextBrowser(this)), notice_(new QLabel(this)) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(kDefaultTitle);
  resize(360, 480);
  // Links are followed here, so that a missing page can be told apart.
  browser_->setOpenLinks(false);
  notice_->setWordWrap(true);
  notice_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  layout->addWidget(notice_);
  connect(browser_, &QTextBrowser::anchorClicked, this, &CHelpViewer::FollowLink);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? kDefaultTitle : title);
  });
}

bool CHelpViewer::OpenPage(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile()) return false;
  ShowNotice({});
  // The help files' extensions say nothing to Qt: they are HTML.
  browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
  return true;
}

void CHelpViewer::FollowLink(const QUrl& link) {
  // Relative links need the current page as base: "second.htp" on /help/first.htc becomes
  // /help/second.htp, while "#end" keeps the page and adds the place.
  const QUrl target = browser_->source().resolved(link);
  if (!target.isLocalFile()) {
    ShowNotice(QStringLiteral("This link does not lead to a help page: %1").arg(link.toString()));
    return;
  }
  // The local path carries no fragment, so a link to a place is tested by its file.
  const QFileInfo file(target.toLocalFile());
  if (!file.isFile()) {
    ShowNotice(QStringLiteral("The help page %1 was not found.").arg(file.fileName()));
    return;
  }
  ShowNotice({});
  // Within the same page this only scrolls to the place.
  browser_->setSource(target, QTextDocument::HtmlResource);
}

QString CHelpViewer::CurrentPage() const {
  const QUrl source = browser_->source();
  return source.isLocalFile() ? source.toLocalFile() : QString();
}

QString CHelpViewer::Notice() const { return notice_->text(); }

void CHelpViewer::ShowNotice(const QString& text) {
  notice_->setText(text);
  notice_->setVisible(!text.isEmpty());
}

CHelpViewer* CurrentHelpViewer() { return g_viewer.data(); }

HelpResult ShowHelpFile(const QString& path) noexcept {
  try {
    // Tested before a window is made, so a missing page does not leave an empty one.
    if (!QFileInfo(path).isFile()) return HelpResult::kNoFile;
    // Qt aborts the process when a widget is made without a QApplication.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return HelpResult::kNoViewer;
    if (!g_viewer) g_viewer = new CHelpViewer;
    if (!g_viewer->OpenPage(path)) return HelpResult::kNoFile;
    g_viewer->show();
    g_viewer->raise();
    g_viewer->activateWindow();
    return HelpResult::kShown;
  } catch (...) {
    return HelpResult::kNoViewer;
  }
}

std::u16string HelpPageFromCommandLine(std::u16string_view commandLine) {
  commandLine = TrimBlanks(commandLine);
  if (!StartsWithNoCase(commandLine, kViewerSwitch)) return {};
  // std::size counts the closing NUL, hence the 1: "file: a.htc" is cut after five units and
  // trimmed to "a.htc".
  const std::u16string_view page = TrimBlanks(commandLine.substr(std::size(kViewerSwitch) - 1));
  if (page.empty()) return {};
  if (page.front() == u'\\' || page.front() == u'/') return std::u16string(page);
  return std::u16string(kSystemFolder) + std::u16string(page);
}

HelpResult ShowHelpCommand(std::u16string_view commandLine) noexcept {
  try {
    const std::u16string page = HelpPageFromCommandLine(commandLine);
    const Device* device = CurrentDevice();
    std::filesystem::path file;
    // The order matters: the device is tested for null before MapPath is called on it.
    if (page.empty() || !device || !device->MapPath(std::u16string_view(page), &file)) return HelpResult::kNoFile;
    return ShowHelpFile(QString::fromStdString(file.string()));
  } catch (...) {
    return HelpResult::kNoViewer;
  }
}

}  // namespace platform
