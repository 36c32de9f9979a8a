// The destination-medium page of a full first installation: main memory or a
// storage card, with the space the installation needs.
#include <QGridLayout>
#include <algorithm>
#include <QListWidget>

#include "setup/installer/device_checks.h"
#include "setup/installer/setup_strings.h"
#include "setup/installer/wizard_pages.h"

namespace setup {

CDestinationTypeDlg::CDestinationTypeDlg(CWizardContext* context) : CBasePage(context) {
  setTitle(SetupString(kIdsTitle));
  setSubTitle("Choose where to install Pocket Zelvo:");
  media_ = new QListWidget(this);
  requiredLabel_ = new CColorStatic("Space required:", this);
  required_ = new CColorStatic(this);
  available_ = new QLabel(this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(media_, 0, 0, 1, 2);
  layout->addWidget(requiredLabel_, 1, 0);
  layout->addWidget(required_, 1, 1);
  layout->addWidget(new QLabel("Space available:", this), 2, 0);
  layout->addWidget(available_, 2, 1);
  layout->setColumnStretch(1, 1);
  connect(media_, &QListWidget::currentRowChanged, this, [this] { OnMediumChanged(); });
}

// Fills the list once; a second pass would add each medium again and lose the user's choice.
void CDestinationTypeDlg::OnSetActive() {
  if (built_) return;
  built_ = true;
  // Main memory must stay row 0, because OnMediumChanged and validatePage recognise it by that
  // number.
  media_->addItem(SetupString(kIdsMainMemory));
  for (const std::string& card : context_->data.cardDisplay)
    if (!card.empty()) media_->addItem(QString::fromStdString(card));
  // Has to precede setCurrentRow, whose signal runs OnMediumChanged, and that compares against
  // total_.
  total_ = GetTotalSize(&context_->data, context_->sourceFolder);
  required_->setText(QString::fromStdString(FormatKilobytes("%dK", total_)));
  media_->setCurrentRow(0);
  // Covers the case where row 0 was already current and no signal came.
  OnMediumChanged();
}

// No current row (-1) counts as main memory. A card's free space is not known here, so it is shown
// as unknown and the labels never turn red for it.
void CDestinationTypeDlg::OnMediumChanged() {
  bool mainMemory = media_->currentRow() <= 0;
  const CComponentData& data = context_->data;
  available_->setText(mainMemory ? QString::fromStdString(FormatKilobytes("%dK", data.freeMemory))
                                 : QString("<< %1 >>").arg(SetupString(kIdsUnknown)));
  bool short_ = mainMemory && data.freeMemory < total_;
  requiredLabel_->SetColored(short_);
  required_->SetColored(short_);
}

bool CDestinationTypeDlg::validatePage() {
  CComponentData& data = context_->data;
  int medium = std::max(media_->currentRow(), 0);
  // Only main memory can raise the question; answering No stays on the page and leaves the
  // destinations unchanged.
  if (medium == 0 && data.freeMemory < total_ &&
      context_->link.messages->Show(FormatNotEnoughSpace(total_ / 1024, data.freeMemory / 1024),
                                    SetupString(kIdsNotEnoughSpaceCaption), MessageIcon::kQuestion,
                                    MessageButtons::kYesNo) == MessageAnswer::kNo)
    return false;
  // Passing true leaves the dictionaries' destinations empty when setup.ini has no ExtraDicts.
  SetDestinations(&data, DestinationRootOfMedium(data, medium), true);
  return true;
}

}  // namespace setup
