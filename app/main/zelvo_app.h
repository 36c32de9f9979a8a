// CZelvoApp: the main program's application object. It refuses a second
// instance (bringing the first to the front and handing it the device and
// document the second start was given), attaches the device and its
// registry, reads the direction catalogue, creates the document with its
// frame and panes, handles the command line (a document to open, and the
// switch "clipboard" or "/clipboard") and releases every engine at the end.
//
// The Qt application object is the caller's (one per process); this object
// lives inside it, so that a test can start the program more than once.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/main/recent_files.h"
#include "platform/window/single_instance.h"
#include "platform/window/window_messages.h"

class CMainFrame;
class CTranslationKernel;
class CZelvoDoc;
class QWidget;

// The command line: the switch "clipboard" (after "/" or "-", any case), the
// device root ("--device PATH" or "--device=PATH"), and a document to open.
struct CClipboardCommandLineInfo {
  bool clipboard = false;
  QString deviceRoot;
  QString fileName;
  void ParseParam(const QString& token, bool isSwitch, bool isLast);
  static CClipboardCommandLineInfo Parse(const QStringList& arguments);
};

class CZelvoApp : public QObject {
  Q_OBJECT
 public:
  explicit CZelvoApp(QObject* parent = nullptr);
  ~CZelvoApp() override;

  // Start-up. False when this start ends without a window: another instance
  // runs or starts, or no direction could be loaded or bound (message 1032).
  // arguments: the command line without the program name.
  bool InitInstance(const QStringList& arguments);
  // Unbinds every direction and closes the window; the exit code: 1 after a
  // start that could not go on for an error (said on standard error too), else 0.
  int ExitInstance();

  CMainFrame* GetMainFrame() const { return frame_; }
  CZelvoDoc* GetDocument() const { return doc_; }

  // Command 57664: the About dialog, modal.
  void OnAppAbout();
  // A document from the recent-file list or the command line: the save
  // questions first, then the document; a file that fails leaves the list.
  bool OpenDocumentFile(const QString& path);

 private:
  bool AttachDeviceOf(const CClipboardCommandLineInfo& info, QString* error);
  bool Fail(const QString& why);
  bool StartOn(const CClipboardCommandLineInfo& info);
  void Stop();
  bool HandOver(const CClipboardCommandLineInfo& info);
  void OnArgumentsHanded(const QStringList& texts);
  bool SwitchDevice(const QString& folder);

  platform::CSingleInstance instance_;
  platform::CWindowEndpoint endpoint_;
  std::unique_ptr<CTranslationKernel> kernel_;
  zelvo::CRecentFileList recentFiles_;
  CZelvoDoc* doc_ = nullptr;
  CMainFrame* frame_ = nullptr;
  int exitCode_ = 0;
};

// The program's help file (the device's "\Windows\Pocket Zelvo Help\zelvo.htc")
// shown with the desktop's viewer, or a message that there is none.
void ShowProgramHelp(QWidget* owner);
