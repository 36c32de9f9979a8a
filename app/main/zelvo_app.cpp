#include "app/main/zelvo_app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/core/direction.h"
#include "app/core/registry_key.h"
#include "app/core/translation_kernel.h"
#include "app/main/about_dlg.h"
#include "app/main/app_services.h"
#include "app/main/app_state.h"
#include "app/main/main_frame.h"
#include "app/main/profile.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "app/main/zelvo_doc.h"
#include "app/main/zelvo_view.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"

using namespace zelvo;

CTranslationKernel* g_pKernel = nullptr;
CDirection* g_pCurrentDirection = nullptr;
QString g_editorFontName = QStringLiteral("Tahoma");
int g_editorFontSize = 12;

int16_t CurrentSourceLanguage() { return CurrentSideLanguage(CZelvoDoc::kSource); }

int16_t CurrentSideLanguage(int side) {
  if (!g_pCurrentDirection) return 0;
  const DWORD dirId = g_pCurrentDirection->GetDirID();
  return static_cast<int16_t>(side == CZelvoDoc::kSource ? dirId & 0xFFFF : dirId >> 16);
}

namespace {

constexpr char16_t kRegistryKey[] = u"Zelvo Labs\\Pocket Zelvo";
constexpr char16_t kAppName[] = u"Pocket Zelvo";
constexpr char kHelpFile[] = "\\Windows\\Pocket Zelvo Help\\zelvo.htc";

}  // namespace

void CClipboardCommandLineInfo::ParseParam(const QString& token, bool isSwitch, bool isLast) {
  (void)isLast;
  if (isSwitch && token.compare(QLatin1String("clipboard"), Qt::CaseInsensitive) == 0) clipboard = true;
  // The framework's meaning: the first plain token is the document to open.
  if (!isSwitch && fileName.isEmpty()) fileName = token;
}

CClipboardCommandLineInfo CClipboardCommandLineInfo::Parse(const QStringList& arguments) {
  CClipboardCommandLineInfo info;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& token = arguments[i];
    if (token == QLatin1String("--device") && i + 1 < arguments.size()) {
      info.deviceRoot = arguments[++i];
      continue;
    }
    if (token.startsWith(QLatin1String("--device="))) {
      info.deviceRoot = token.mid(9);
      continue;
    }
    const bool isSwitch = token.size() > 1 && (token[0] == QLatin1Char('/') || token[0] == QLatin1Char('-'));
    // A leading "/" is also the start of an absolute path: only a name that
    // is not a file there counts as a switch.
    const bool asSwitch = isSwitch && !(token[0] == QLatin1Char('/') && QFileInfo::exists(token));
    info.ParseParam(asSwitch ? token.mid(1) : token, asSwitch, i + 1 == arguments.size());
  }
  return info;
}

CZelvoApp::CZelvoApp(QObject* parent) : QObject(parent) {}

CZelvoApp::~CZelvoApp() { ExitInstance(); }

// The device named on the command line (or chosen the usual way), unless the
// process already works on that device or was given none and has one. A
// folder without a device registry is no device: nothing is made in it.
bool CZelvoApp::AttachDeviceOf(const CClipboardCommandLineInfo& info, QString* error) {
  const platform::Device* current = platform::CurrentDevice();
  const std::string option = QFile::encodeName(info.deviceRoot).toStdString();
  const std::filesystem::path root = platform::ChooseDeviceRoot(option);
  const bool keep = current && (option.empty() || (!root.empty() && current->Root() == std::filesystem::absolute(root)));
  const platform::Device device = keep ? *current : platform::Device(root);
  const QString folder = QFile::decodeName(device.Root().c_str());
  std::error_code ec;
  if (!keep && root.empty()) *error = LoadString(IDS_NO_DEVICE_ROOT);
  else if ((!keep || !platform::DeviceRegistry()) && !std::filesystem::is_regular_file(device.RegistryFile(), ec))
    *error = LoadString(IDS_NO_DEVICE).arg(folder);
  if (!error->isEmpty()) return false;
  std::string why;
  if (!keep) {
    platform::DetachDeviceRegistry();
    if (!platform::AttachDevice(root, false, &why)) {
      *error = LoadString(IDS_NO_DEVICE).arg(folder);
      return false;
    }
  }
  if (platform::DeviceRegistry() || platform::AttachDeviceRegistry(*platform::CurrentDevice(), &why)) return true;
  *error = LoadString(IDS_BAD_REGISTRY).arg(QString::fromStdString(why));
  return false;
}

bool CZelvoApp::Fail(const QString& why) {
  if (!why.isEmpty()) ReportError(nullptr, why);
  exitCode_ = 1;
  return false;
}

bool CZelvoApp::InitInstance(const QStringList& arguments) {
  // 1-3. One instance: a running one comes to the front and gets this start's
  // device and document; one that is still starting makes this start end quietly.
  exitCode_ = 0;
  const CClipboardCommandLineInfo info = CClipboardCommandLineInfo::Parse(arguments);
  const QString title = QString::fromLatin1(platform::kMainWindowTitle);
  const platform::CSingleInstance::Claim claim = instance_.Acquire(title);
  if (claim == platform::CSingleInstance::Claim::kRaisedOther) HandOver(info);
  if (claim != platform::CSingleInstance::Claim::kFirst) return false;
  if (!StartOn(info)) return false;
  // The launcher and a second start reach the window by its title.
  endpoint_.Open(title, frame_);
  connect(&endpoint_, &platform::CWindowEndpoint::MessagePosted, this,
          [this](quint32 message, quint32, quint32) {
            if (frame_) frame_->PreTranslateMessage(message);
          });
  connect(&endpoint_, &platform::CWindowEndpoint::TextsPosted, this, [this](quint32 message, const QStringList& texts) {
    if (message == platform::kMsgOpenArguments) OnArgumentsHanded(texts);
  });
  // 10. The launcher's start: translate the clipboard.
  if (info.clipboard) doc_->OnTranslateClipboard();
  return true;
}

// Steps 4 to 9 of the start, also run again on another device.
bool CZelvoApp::StartOn(const CClipboardCommandLineInfo& info) {
  // 4. The profile under the program's registry key.
  SetRegistryProfile(kRegistryKey, kAppName);
  SetRegistryStringTable(&LoadRegistryString);
  g_editorFontName = QStringLiteral("Tahoma");
  g_editorFontSize = 12;
  // 5. The catalogue.
  kernel_ = std::make_unique<CTranslationKernel>();
  g_pKernel = kernel_.get();
  g_pCurrentDirection = nullptr;
  QString why;
  if (!AttachDeviceOf(info, &why)) return Fail(why);
  try {
    if (!kernel_->Init()) {
      if (!kernel_->GetInitError().empty()) return Fail(QString::fromStdString(kernel_->GetInitError()));
      return Fail(LoadString(IDS_NOT_INSTALLED).arg(QFile::decodeName(platform::CurrentDevice()->Root().c_str())));
    }
  } catch (const std::bad_alloc&) {
    return Fail(LoadString(IDS_INIT_FAILED));
  }
  recentFiles_.Load();
  // 6-8. The document with its frame and panes; the frame binds the direction.
  doc_ = new CZelvoDoc(this);
  frame_ = new CMainFrame(doc_, &recentFiles_);
  frame_->setAttribute(Qt::WA_DeleteOnClose, false);
  connect(frame_, &CMainFrame::RecentFileChosen, this, &CZelvoApp::OpenDocumentFile);
  connect(frame_, &CMainFrame::AboutRequested, this, &CZelvoApp::OnAppAbout);
  connect(doc_, &CZelvoDoc::DocumentOpened, this, [this](const QString& path) {
    recentFiles_.Add(path);
    frame_->UpdateRecentFileMenu();
  });
  if (frame_->OnCreate() != 0) return Fail(QString());
  if (!info.fileName.isEmpty()) doc_->OnOpenDocument(info.fileName);
  // 9. In front, with the focus.
  frame_->showNormal();
  frame_->raise();
  frame_->activateWindow();
  frame_->GetSourcePane()->setFocus();
  return true;
}

void CZelvoApp::Stop() {
  endpoint_.SetWindow(nullptr);
  delete frame_;
  frame_ = nullptr;
  delete doc_;
  doc_ = nullptr;
  if (kernel_) {
    kernel_->Shutdown();
    if (g_pKernel == kernel_.get()) {
      g_pKernel = nullptr;
      g_pCurrentDirection = nullptr;
    }
    kernel_.reset();
  }
}

int CZelvoApp::ExitInstance() {
  endpoint_.Close();
  QObject::disconnect(&endpoint_, nullptr, this, nullptr);
  Stop();
  instance_.Release();
  return exitCode_;
}

// A second start hands over what it was given: the device folder and the
// document, as whole paths (the running program has a folder of its own).
bool CZelvoApp::HandOver(const CClipboardCommandLineInfo& info) {
  if (info.deviceRoot.isEmpty() && info.fileName.isEmpty()) return true;
  const auto whole = [](const QString& path) { return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath(); };
  return platform::PostWindowTexts(QString::fromLatin1(platform::kMainWindowTitle), platform::kMsgOpenArguments,
                                   {whole(info.deviceRoot), whole(info.fileName)});
}

// What a second start handed over is a device folder and a document path and
// nothing else: no switch, and no relative path (it would name a file of
// this process's folder). It waits for a translation under way, and is
// dropped while a box or dialog waits for the user, as the launcher's is.
void CZelvoApp::OnArgumentsHanded(const QStringList& texts) {
  if (!frame_ || texts.size() != 2 || QApplication::activeModalWidget()) return;
  for (const QString& path : texts)
    if (!path.isEmpty() && !QDir::isAbsolutePath(path)) return;
  if (doc_->IsTranslating()) {
    // Run from the application, not from the frame that may be replaced.
    frame_->RunWhenIdle([this, texts] {
      QMetaObject::invokeMethod(this, [this, texts] { OnArgumentsHanded(texts); }, Qt::QueuedConnection);
    });
    return;
  }
  if (!texts[0].isEmpty() && !SwitchDevice(texts[0])) return;
  if (!texts[1].isEmpty()) OpenDocumentFile(texts[1]);
}

// Another device: the save questions first, then the program starts again on
// it; when that fails it goes back to the device it had.
bool CZelvoApp::SwitchDevice(const QString& folder) {
  const platform::Device* current = platform::CurrentDevice();
  const std::filesystem::path root = std::filesystem::absolute(QFile::encodeName(folder).toStdString());
  if (current && current->Root() == root) return true;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(platform::Device(root).RegistryFile(), ec)) {
    ReportError(frame_, LoadString(IDS_NO_DEVICE).arg(folder));
    return false;
  }
  if (!doc_->SaveModified()) return false;
  CClipboardCommandLineInfo info;
  info.deviceRoot = folder;
  const QString previous = current ? QFile::decodeName(current->Root().c_str()) : QString();
  Stop();
  bool started = StartOn(info);
  if (!started && !previous.isEmpty()) {
    Stop();
    info.deviceRoot = previous;
    started = StartOn(info);
  }
  if (!started) {
    Stop();
    QCoreApplication::exit(exitCode_);
    return false;
  }
  exitCode_ = 0;
  endpoint_.SetWindow(frame_);
  return platform::CurrentDevice()->Root() == root;
}

void CZelvoApp::OnAppAbout() {
  CAboutDlg about(frame_);
  about.exec();
}

bool CZelvoApp::OpenDocumentFile(const QString& path) {
  if (!doc_ || !doc_->SaveModified()) return false;
  if (doc_->OnOpenDocument(path)) return true;
  recentFiles_.Remove(path);
  if (frame_) frame_->UpdateRecentFileMenu();
  return false;
}

void ShowProgramHelp(QWidget* owner) {
  const platform::Device* device = platform::CurrentDevice();
  std::filesystem::path help;
  platform::HelpResult result = platform::HelpResult::kNoFile;
  if (device && device->MapPath(std::string_view(kHelpFile), &help))
    result = AppServices().showHelp(QFile::decodeName(help.c_str()));
  if (result != platform::HelpResult::kShown) ShowMessage(owner, IDS_NO_HELP);
}
