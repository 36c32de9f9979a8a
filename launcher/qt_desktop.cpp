/*
 * Carries out the launcher's requests with Qt widgets and host processes, and turns clicks on the
 * icon back into the button messages the launcher expects. AddTrayIcon keeps the mouse callback
 * that OnActivated calls; on the press the launcher sets a timer, whose callback sits in onFire_
 * under the same id as its QTimer in timers_. A context click calls those callbacks at once
 * instead of waiting for the timeout. StartProcess goes from the device path through the attached
 * device to a host file, so it can succeed only while a device is attached.
 */
#include "launcher/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "platform/device/device.h"
#include "platform/device/name_fold.h"
#include "platform/text/utf.h"
#include "platform/window/help_viewer.h"

namespace fs = std::filesystem;

namespace {

// The notification icon, 16 by 16 pixels: a "Z" on a blue square.
QIcon TrayIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(QColor(30, 110, 200));
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawLine(4, 4, 12, 4);
  painter.drawLine(12, 4, 4, 12);
  painter.drawLine(4, 12, 12, 12);
  return QIcon(pixmap);
}

// The regular-file test is needed because a directory can carry the execute bit too. With the
// error_code a missing path answers false instead of throwing.
bool IsExecutableFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// The host path of a device path on the attached device; empty without one.
fs::path MapDevicePath(const std::u16string& devicePath) {
  fs::path host;
  const platform::Device* device = platform::CurrentDevice();
  if (!device || !device->MapPath(std::u16string_view(devicePath), &host)) return {};
  return host;
}

}  // namespace

fs::path HostProgramFor(const std::u16string& devicePath, const fs::path& programFolder) {
  const fs::path onDevice = MapDevicePath(devicePath);
  if (!onDevice.empty() && IsExecutableFile(onDevice)) return onDevice;
  if (onDevice.empty()) return {};
  fs::path name = onDevice.filename();
  // "pzelvo.exe" on the device is looked for as "pzelvo" in programFolder; a name with another
  // extension is kept whole.
  if (platform::SameName(platform::Utf8ToUtf16(name.extension().string()), u".exe")) name = name.stem();
  const fs::path beside = programFolder / name;
  return IsExecutableFile(beside) ? beside : fs::path();
}

CQtLauncherDesktop::CQtLauncherDesktop() = default;
CQtLauncherDesktop::~CQtLauncherDesktop() = default;

bool CQtLauncherDesktop::AddTrayIcon(const QString& tip, std::function<void(uint32_t)> onMouse) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    std::fputs("pzlaunch: the desktop has no notification area\n", stderr);
    return false;
  }
  onMouse_ = std::move(onMouse);
  icon_ = std::make_unique<QSystemTrayIcon>(TrayIcon());
  icon_->setToolTip(tip);
  connect(icon_.get(), &QSystemTrayIcon::activated, this, &CQtLauncherDesktop::OnActivated);
  icon_->show();
  return true;
}

void CQtLauncherDesktop::RemoveTrayIcon() { icon_.reset(); }

void CQtLauncherDesktop::OnActivated(QSystemTrayIcon::ActivationReason reason) {
  constexpr uint32_t kButtonDown = 513, kButtonUp = 514;
  if (reason == QSystemTrayIcon::Trigger) {
    onMouse_(kButtonDown);
    onMouse_(kButtonUp);
  } else if (reason == QSystemTrayIcon::Context) {
    onMouse_(kButtonDown);
    // The hold: every timer the press started runs out now.
    std::vector<std::function<void()>> pending;
    // The callbacks are copied out before the first one runs: a callback that calls KillTimer
    // erases its entry from timers_, which would invalidate this loop's iterator.
    for (const auto& [id, timer] : timers_)
      if (timer->isActive()) pending.push_back(onFire_[id]);
    for (const auto& fire : pending) fire();
  }
}

bool CQtLauncherDesktop::SetTimer(uint32_t id, int milliseconds, std::function<void()> onFire) {
  auto timer = std::make_unique<QTimer>();
  // The entry outlives KillTimer, so a callback that kills its own timer is not destroyed while it
  // is still running.
  onFire_[id] = std::move(onFire);
  connect(timer.get(), &QTimer::timeout, this, [this, id] { onFire_[id](); });
  timer->start(milliseconds);
  // Assigning over an entry with the same id destroys the earlier QTimer, which stops it.
  timers_[id] = std::move(timer);
  return true;
}

void CQtLauncherDesktop::KillTimer(uint32_t id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  // Not deleted here: this may run inside the timer's own signal.
  it->second.release()->deleteLater();
  timers_.erase(it);
}

QSize CQtLauncherDesktop::ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(240, 320);
}

uint32_t CQtLauncherDesktop::TrackMenu(const std::vector<LauncherMenuItem>& items, QPoint corner) {
  QMenu menu;
  for (const LauncherMenuItem& item : items) {
    if (item.id == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromLatin1(item.text));
    action->setData(item.id);
    action->setEnabled(item.enabled);
  }
  // Measured after the items are added, since they determine the size. With the corner at (210,
  // 290) and a menu of 150 by 120, the top left lands at (60, 170).
  const QSize size = menu.sizeHint();
  // exec runs an event loop of its own, so icon clicks and timers still arrive while the menu is
  // open.
  const QAction* chosen = menu.exec(corner - QPoint(size.width(), size.height()));
  return chosen ? chosen->data().toUInt() : 0;
}

bool CQtLauncherDesktop::HasClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

void CQtLauncherDesktop::Beep() { QApplication::beep(); }

void CQtLauncherDesktop::ShowMessage(const QString& title, const QString& text) {
  // Run from a terminal, the message is seen there too (the box may be behind).
  if (isatty(STDERR_FILENO)) {
    std::fprintf(stderr, "pzlaunch: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
  }
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
  // The launcher has no window of its own in front: the box comes to the front.
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.exec();
}

bool CQtLauncherDesktop::StartProcess(const std::u16string& devicePath, const QStringList& arguments) {
  const fs::path program = HostProgramFor(devicePath, QCoreApplication::applicationDirPath().toStdString());
  if (program.empty()) return false;
  // The main program works on the launcher's device.
  QStringList withDevice = arguments;
  // Prepending in reverse order yields "--device", the root, then the caller's arguments.
  // CurrentDevice is not null here: without a device HostProgramFor answers empty and the function
  // has already returned.
  withDevice.prepend(QString::fromStdString(platform::CurrentDevice()->Root().string()));
  withDevice.prepend(QStringLiteral("--device"));
  return QProcess::startDetached(QString::fromStdString(program.string()), withDevice);
}

void CQtLauncherDesktop::ShowHelp(const std::u16string& commandLine) { platform::ShowHelpCommand(commandLine); }

int64_t CQtLauncherDesktop::SteadyMilliseconds() {
  // The clock starts at the first call, which therefore answers about 0; only differences between
  // two readings mean anything.
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock.elapsed();
}

void CQtLauncherDesktop::Sleep(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }
