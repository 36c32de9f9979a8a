/*
 * Runs the uninstaller from command line to exit code. The arguments become a
 * CUninstallCommandLineInfo, which names the device root and decides whether the dialog removes at
 * once or waits for ticks. InitInstance attaches the device and then its registry, lends file
 * access and registry to the remover and the dialog, and detaches in reverse order once those
 * objects are gone. The dialog's result then decides whether the device root itself may go.
 */
#include "setup/uninstaller/uninstall_app.h"

#include <QFile>
#include <cstdio>

#include "platform/device/device.h"
#include "platform/rapi/device_root_rapi.h"
#include "platform/registry/registry.h"
#include "setup/uninstaller/component_remover.h"
#include "setup/uninstaller/uninstall_dlg.h"

// Without a switch mark the word is ignored: "/ALL" sets the flag, a bare "all" does not.
void CUninstallCommandLineInfo::ParseParam(const QString& param, bool isSwitch, bool isLast) {
  (void)isLast;
  if (isSwitch && param.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) all = true;
}

CUninstallCommandLineInfo CUninstallCommandLineInfo::Parse(const QStringList& arguments) {
  CUninstallCommandLineInfo info;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& token = arguments[i];
    if (token == QLatin1String("--help") || token == QLatin1String("-h") || token == QLatin1String("/?") ||
        token == QLatin1String("-?")) {
      info.help = true;
    } else if (token == QLatin1String("--device") && i + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, so "--device /all" names a folder
      // "/all" and sets no switch.
      info.deviceRoot = arguments[++i];
    } else if (token.startsWith(QLatin1String("--device="))) {
      info.deviceRoot = token.mid(9);
    } else {
      // A lone "-" or "/" is no switch, and just one mark is stripped: "--all" arrives as "-all"
      // and matches nothing.
      const bool isSwitch = token.size() > 1 && (token[0] == QLatin1Char('/') || token[0] == QLatin1Char('-'));
      info.ParseParam(isSwitch ? token.mid(1) : token, isSwitch, i + 1 == arguments.size());
    }
  }
  return info;
}

namespace {

constexpr char kUsage[] =
    "usage: Uninstall [--device DIR] [/all]\n"
    "Removes Pocket Zelvo, or the parts ticked in its window, from the device; /all removes every part at once.\n";

int Fail(const std::string& reason) {
  std::fprintf(stderr, "Uninstall: %s\n", reason.c_str());
  return 1;
}

}  // namespace

int CUninstallApp::InitInstance(const QStringList& arguments) {
  const CUninstallCommandLineInfo info = CUninstallCommandLineInfo::Parse(arguments);
  if (info.help) {
    std::fputs(kUsage, stdout);
    // Flushing here turns output that could not be written into exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  const std::filesystem::path root = platform::ChooseDeviceRoot(QFile::encodeName(info.deviceRoot).toStdString());
  std::string error;
  if (root.empty()) return Fail("no device folder: give --device DIR or set ZELVO_DEVICE");
  // The uninstaller works on an existing device folder only: it never makes one.
  if (!platform::AttachDevice(root, false, &error) || !platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error))
    return Fail(error);
  bool removedEverything = false;
  {
    // The inner scope ends the dialog, which keeps a reference to the registry, before the
    // registry is detached.
    platform::rapi::CDeviceRootRapi files(root);
    if (FAILED(files.Connect())) return Fail(files.ConnectError());
    CComponentRemover remover(files, *platform::DeviceRegistry());
    CUninstallDlg dialog(info.all, remover, *platform::DeviceRegistry());
    if (dialog.OnInitDialog()) dialog.exec();
    removedEverything = dialog.RemovedEverything();
  }
  platform::DetachDeviceRegistry();
  platform::DetachDevice();
  // A device that holds nothing but what a new one has goes with the product.
  if (removedEverything) platform::rapi::RemoveDeviceIfEmpty(root);
  return 0;
}
