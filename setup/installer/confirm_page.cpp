// The confirmation page: what will be installed and removed; Finish starts the
// worker, whose status and progress it shows.
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include "setup/installer/setup_strings.h"
#include "setup/installer/wizard_pages.h"

namespace setup {

// Keeps the pointer, not the value, so QueryCancel sees the flag's current state; the flag must
// outlive the page.
CConfirmDlg::CConfirmDlg(CWizardContext* context, const bool* finished) : CBasePage(context), finished_(finished) {
  setTitle(SetupString(kIdsTitle));
  setSubTitle("Press Finish to start, Back to change your choices.");
  details_ = new QPlainTextEdit(this);
  details_->setReadOnly(true);
  status_ = new QLabel(this);
  progress_ = new QProgressBar(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(details_, 1);
  layout->addWidget(status_);
  layout->addWidget(progress_);
}

// Runs on each visit, since the choices may have changed after Back: the text is made anew and the
// bar returns to zero.
void CConfirmDlg::OnSetActive() {
  progress_->setRange(0, 100);
  progress_->setValue(0);
  details_->setPlainText(QString::fromStdString(ConfirmationDetails(context_->data)));
  details_->moveCursor(QTextCursor::Start);
}

// Once the run has finished, the page closes without the cancel question.
bool CConfirmDlg::QueryCancel() { return *finished_ || CBasePage::QueryCancel(); }

void CConfirmDlg::SetStatus(const QString& text) { status_->setText(text); }

// A maximum of 0 makes Qt show a busy bar without a position.
void CConfirmDlg::SetProgressRange(int maximum) { progress_->setRange(0, maximum); }

void CConfirmDlg::SetProgressPos(int position) { progress_->setValue(position); }

}  // namespace setup
