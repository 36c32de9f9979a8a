// The installer's wizard: the device checks before its first page, the four
// pages, and the install worker that Finish starts.
//
// The close hand-shake: the worker posts its close request and its end to the
// wizard's thread and then only returns; the wizard never waits for the worker
// while the worker may be waiting for it (a message box). A Cancel while the
// worker runs sets the cancel flag and keeps the wizard, with its pages and
// the component data the worker reads, until the worker has ended; the thread
// is joined only after its end was announced.
#pragma once

#include <QWizard>
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "setup/installer/install_worker.h"
#include "setup/installer/qt_messages.h"
#include "setup/installer/wizard_pages.h"

namespace setup {

class CMainDlg : public QWizard {
 public:
  // The device and the messages stay the caller's and must outlive the wizard.
  CMainDlg(IRemoteDevice* device, IUserMessages* messages, const std::filesystem::path& setupFolder,
           const SetupIni& ini, QWidget* parent = nullptr);
  ~CMainDlg() override;

  // The checks of the wizard's start (device, platform folder, older version,
  // installed components); false after their message when the wizard must not open.
  bool RunChecks();

  CWizardContext& Context() { return context_; }
  CBasePage* Page(int id) const { return static_cast<CBasePage*>(page(id)); }
  bool WorkerStarted() const { return workerStarted_; }
  bool Finished() const { return finished_; }

  void accept() override;  // Finish
  void reject() override;  // Cancel, Escape, the window's close button

 private:
  class CHost;
  void StartWorker();
  void OnWorkerCloseRequest();
  void OnWorkerEnded();
  void CloseNow(bool accepted);
  void ShowAbout();

  CWizardContext context_;
  std::filesystem::path setupFolder_;
  CThreadMessages workerMessages_;
  std::unique_ptr<CHost> host_;
  CInstallJob job_;
  CDeviceLink workerLink_;
  std::atomic<int> cancel_{0};
  std::thread worker_;
  std::atomic<bool> workerDone_{false};  // set by the worker just before it announces its end
  bool workerStarted_ = false;
  bool workerEnded_ = false;     // the end was announced and the thread joined
  bool closeRequested_ = false;  // the worker's close request arrived
  bool finished_ = false;        // and was handled
  bool closePending_ = false;    // cancelled while the worker runs
  bool closing_ = false;
  bool destroying_ = false;
};

}  // namespace setup
