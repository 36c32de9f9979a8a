// The install-type page: Full or Custom, or in maintenance Add/Remove or Remove All.
#include <QFont>
#include <QRadioButton>
#include <QVBoxLayout>

#include "setup/installer/setup_strings.h"
#include "setup/installer/wizard_pages.h"

namespace setup {

namespace {

// The parent owns the button, as Qt deletes children with their parent.
QRadioButton* BoldButton(QWidget* parent) {
  auto* button = new QRadioButton(parent);
  QFont bold = button->font();
  bold.setBold(true);
  button->setFont(bold);
  return button;
}

// The left margin of 24 indents the text under its button, and the 12 below sets it apart from the
// next choice.
QLabel* Description(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setContentsMargins(24, 0, 0, 12);
  return label;
}

}  // namespace

// Builds the widgets without texts, because which pair of choices applies depends on
// context_->maintenance, which OnSetActive reads when the page is shown.
CInstallType::CInstallType(CWizardContext* context) : CBasePage(context) {
  setTitle(SetupString(kIdsTitle));
  first_ = BoldButton(this);
  firstText_ = Description(this);
  second_ = BoldButton(this);
  secondText_ = Description(this);
  auto* layout = new QVBoxLayout(this);
  for (QWidget* widget : {static_cast<QWidget*>(first_), static_cast<QWidget*>(firstText_),
                          static_cast<QWidget*>(second_), static_cast<QWidget*>(secondText_)})
    layout->addWidget(widget);
  layout->addStretch();
}

void CInstallType::OnSetActive() {
  // The wizard calls this each time the page is shown. Filling it once keeps the person's choice
  // when they come back to it, since the code below checks the first button again.
  if (built_) return;
  built_ = true;
  struct Texts {
    int first, firstText, second, secondText;
  };
  constexpr Texts kFirstInstallation{kIdsFull, kIdsFullText, kIdsCustom, kIdsCustomText};
  constexpr Texts kMaintenance{kIdsAddRemove, kIdsAddRemoveText, kIdsRemoveAll, kIdsRemoveAllText};
  const Texts& texts = context_->maintenance ? kMaintenance : kFirstInstallation;
  first_->setText(SetupString(texts.first));
  firstText_->setText(SetupString(texts.firstText));
  second_->setText(SetupString(texts.second));
  secondText_->setText(SetupString(texts.secondText));
  first_->setChecked(true);
}

// Reads the button itself and not context_->installChoice, which is written only in validatePage.
int CInstallType::nextId() const { return PageAfterInstallType(context_->maintenance, second_->isChecked()); }

bool CInstallType::validatePage() {
  // 0 is the first button (Full or Add/Remove) and 1 the second (Custom or Remove All), so the
  // number has a meaning only together with the maintenance flag.
  context_->installChoice = second_->isChecked() ? 1 : 0;
  ApplyInstallType(&context_->data, context_->maintenance, context_->installChoice);
  return true;
}

}  // namespace setup
