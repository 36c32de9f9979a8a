// The wizard sheet: its checks, its pages, and the worker's run.
#include "setup/installer/main_dlg.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "setup/installer/device_checks.h"
#include "setup/installer/device_wait.h"
#include "setup/installer/setup_pictures.h"
#include "setup/installer/setup_strings.h"

namespace setup {

// Status, progress and the close request, passed from the worker's thread to
// the wizard's.
class CMainDlg::CHost : public IWorkerHost {
 public:
  CHost(CMainDlg* wizard, CConfirmDlg* page) : wizard_(wizard), page_(page) {}
  void SetStatus(const std::string& text) override {
    Post([page = page_, text = QString::fromStdString(text)] { page->SetStatus(text); });
  }
  void SetProgressRange(int maximum) override {
    Post([page = page_, maximum] { page->SetProgressRange(maximum); });
  }
  void SetProgressPos(int position) override {
    Post([page = page_, position] { page->SetProgressPos(position); });
  }
  void RequestClose() override {
    Post([wizard = wizard_] { wizard->OnWorkerCloseRequest(); });
  }

 private:
  template <typename F>
  void Post(F call) {
    QMetaObject::invokeMethod(wizard_, std::move(call), Qt::QueuedConnection);
  }
  CMainDlg* wizard_;
  CConfirmDlg* page_;
};

namespace {

// The wizard's messages while it waits for the device (device_wait.h).
void PumpWizardMessages(bool sentOnly) {
  QCoreApplication::processEvents(sentOnly ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

}  // namespace

CMainDlg::CMainDlg(IRemoteDevice* device, IUserMessages* messages, const std::filesystem::path& setupFolder,
                   const SetupIni& ini, QWidget* parent)
    : QWizard(parent), setupFolder_(setupFolder), workerMessages_(this, messages) {
  context_.data.ini = ini;
  context_.link = {device, messages};
  SetMessagePump(&PumpWizardMessages);
  setWindowTitle(SetupString(kIdsTitle));
  setWizardStyle(QWizard::ClassicStyle);
  setOption(QWizard::IndependentPages);
  setOption(QWizard::NoBackButtonOnStartPage);
  setOption(QWizard::HaveCustomButton1);
  setButtonText(QWizard::CustomButton1, SetupString(kIdsAboutMenu));
  // No Help: Back, Next, Finish and Cancel close up to the right edge where it
  // stood. The About command, the window menu's on the handheld's desktop,
  // keeps apart from them on the left.
  setOption(QWizard::HaveHelpButton, false);
  setButtonLayout({QWizard::CustomButton1, QWizard::Stretch, QWizard::BackButton, QWizard::NextButton,
                   QWizard::FinishButton, QWizard::CancelButton});
  setWindowIcon(SetupIcon());
  setPage(kPageInstallType, new CInstallType(&context_));
  setPage(kPageDestination, new CDestinationTypeDlg(&context_));
  setPage(kPageComponents, new CComponentsPage(&context_));
  setPage(kPageConfirm, new CConfirmDlg(&context_, &finished_));
  setStartId(kPageInstallType);
  resize(560, 380);
  connect(this, &QWizard::currentIdChanged, this, [this](int id) {
    if (CBasePage* shown = Page(id)) shown->OnSetActive();
  });
  connect(this, &QWizard::customButtonClicked, this, [this] { ShowAbout(); });
}

CMainDlg::~CMainDlg() {
  SetMessagePump(nullptr);
  destroying_ = true;
  if (!worker_.joinable()) return;
  // Only when the program ends with a run still going: stop it, answer its
  // questions unseen, and let its last calls to this thread through.
  cancel_ = 1;
  workerMessages_.Abandon();
  while (!workerDone_) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  worker_.join();
}

bool CMainDlg::RunChecks() {
  DeviceCheck check = RunDeviceChecks(context_.link, setupFolder_, &context_.data, &context_.sourceFolder);
  if (!ReportDeviceCheck(context_.link, check)) return false;
  context_.maintenance = context_.data.AnyInstalled();
  return true;
}

void CMainDlg::accept() {
  if (finished_) return CloseNow(true);
  if (currentId() == kPageConfirm && !workerStarted_) StartWorker();
}

void CMainDlg::reject() {
  if (closing_) return;
  if (finished_) return CloseNow(true);
  CBasePage* current = Page(currentId());
  if (current && !current->QueryCancel()) return;
  if (workerStarted_ && !workerEnded_) {
    // The worker stops at its next list line; the wizard goes once it has.
    cancel_ = 1;
    closePending_ = true;
    for (WizardButton which : {QWizard::BackButton, QWizard::FinishButton, QWizard::CancelButton})
      button(which)->setEnabled(false);
    return;
  }
  CloseNow(false);
}

void CMainDlg::StartWorker() {
  button(QWizard::BackButton)->setEnabled(false);
  button(QWizard::FinishButton)->setEnabled(false);
  CComponentData& data = context_.data;
  data.component[3].destination = data.component[1].destination;
  data.component[4].destination = data.component[2].destination;
  cancel_ = 0;
  job_ = {&data, context_.sourceFolder, &cancel_};
  workerLink_ = {context_.link.device, &workerMessages_};
  host_ = std::make_unique<CHost>(this, static_cast<CConfirmDlg*>(Page(kPageConfirm)));
  workerStarted_ = true;
  worker_ = std::thread([this] {
    InstallWorker(job_, workerLink_, *host_);
    workerDone_ = true;
    QMetaObject::invokeMethod(this, [this] { OnWorkerEnded(); }, Qt::QueuedConnection);
  });
}

void CMainDlg::OnWorkerCloseRequest() {
  if (closing_ || closePending_ || destroying_) return;
  closeRequested_ = true;
  raise();
  activateWindow();
  context_.link.messages->Show(SetupString(kIdsFinished), SetupString(kIdsTitle), MessageIcon::kInformation);
  finished_ = true;
  if (workerEnded_) CloseNow(true);
}

void CMainDlg::OnWorkerEnded() {
  if (!worker_.joinable()) return;
  worker_.join();
  workerEnded_ = true;
  if (destroying_) return;
  // A close request still showing its message closes the wizard itself.
  if (closeRequested_ && !finished_) return;
  CloseNow(finished_);
}

void CMainDlg::CloseNow(bool accepted) {
  if (closing_) return;
  closing_ = true;
  done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

void CMainDlg::ShowAbout() {
  context_.link.messages->Show("Pocket Zelvo 4.0 Setup program", "About", MessageIcon::kInformation);
}

}  // namespace setup
