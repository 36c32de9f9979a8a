// Start-up of the installer program.
#include "setup/installer/setup_app.h"

#include <QApplication>
#include <QPainter>
#include <QSplashScreen>
#include <QTimer>
#include <cstdio>

#include "platform/device/device.h"
#include "platform/rapi/device_root_rapi.h"
#include "platform/window/single_instance.h"
#include "platform/window/window_messages.h"
#include "setup/installer/device_checks.h"
#include "setup/installer/main_dlg.h"
#include "setup/installer/setup_strings.h"

namespace setup {

namespace {

// Serves both as Qt's application name and as the caption of the message boxes shown before the
// wizard exists.
constexpr char kProgramName[] = "setup";

// The splash: the product's name on its own colours, for one second.
QPixmap SplashPicture() {
  QPixmap picture(360, 160);
  picture.fill(QColor(0, 64, 128));
  QPainter paint(&picture);
  paint.setPen(Qt::white);
  QFont font = paint.font();
  font.setPointSize(18);
  font.setBold(true);
  paint.setFont(font);
  paint.drawText(picture.rect(), Qt::AlignCenter, "Pocket Zelvo 4.0\nSetup");
  return picture;
}

}  // namespace

CSetupApp::CSetupApp(int argc, char** argv) : argc_(argc), argv_(argv) {}

// Both "--device DIR" and "--device=DIR" are taken, and the last one given wins. Anything else,
// including a final "--device" with no folder after it, prints the usage line and fails.
bool CSetupApp::ParseCommandLine() {
  for (int i = 1; i < argc_; ++i) {
    std::string arg = argv_[i];
    if (arg == "--device" && i + 1 < argc_) {
      deviceOption_ = argv_[++i];
    } else if (arg.rfind("--device=", 0) == 0) {
      deviceOption_ = arg.substr(9);
    } else {
      std::fprintf(stderr, "usage: setup [--device DIR]\n");
      return false;
    }
  }
  return true;
}

// Returns 2 for a bad command line, 1 when setup.ini or the device checks stop the start, and 0
// otherwise, also when the wizard was cancelled.
int CSetupApp::InitInstance() {
  if (!ParseCommandLine()) return 2;
  // QApplication keeps a reference to the argument count, so it is given the member, which
  // outlives it. Parsing has already run, so Qt's own options end in the usage line.
  QApplication app(argc_, argv_);
  QApplication::setApplicationName(kProgramName);
  CQtMessages messages;
  std::filesystem::path folder = GetSetupFolder();
  setupIni_ = folder / "setup.ini";
  SetupIni ini;
  SetupIniResult read = ReadSetupIni(setupIni_, &ini);
  if (read != SetupIniResult::kOk) {
    messages.Show(SetupString(read == SetupIniResult::kMissing ? kIdsNoSetupIni : kIdsBadSetupIni), kProgramName,
                  MessageIcon::kWarning);
    return 1;
  }
  const QString title = SetupString(kIdsTitle);
  // Lives until the function returns, so that it covers the whole run of the wizard.
  platform::CSingleInstance instance;
  if (instance.Acquire(title) != platform::CSingleInstance::Claim::kFirst) return 0;

  QSplashScreen splash(SplashPicture());
  splash.show();
  QTimer::singleShot(1000, &splash, &QSplashScreen::close);
  // Lets the splash paint before the device checks occupy this thread.
  app.processEvents();

  platform::rapi::CDeviceRootRapi device(platform::ChooseDeviceRoot(deviceOption_));
  // Declared after the device and the messages, so it is destroyed before them, as its constructor
  // requires.
  CMainDlg wizard(&device, &messages, folder, ini);
  messages.SetOwner(&wizard);
  platform::CWindowEndpoint endpoint;
  endpoint.Open(title, &wizard);
  if (!wizard.RunChecks()) return 1;
  while (splash.isVisible()) app.processEvents(QEventLoop::WaitForMoreEvents);
  wizard.exec();
  return 0;
}

}  // namespace setup
