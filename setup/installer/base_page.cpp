// What every page shares: the cancel question, and the red text.
#include "setup/installer/setup_strings.h"
#include "setup/installer/wizard_pages.h"

namespace setup {

void CColorStatic::SetColored(bool colored) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, colored ? QColor(255, 0, 0) : QPalette().color(QPalette::WindowText));
  setPalette(colors);
  repaint();
}

bool CBasePage::QueryCancel() {
  return context_->link.messages->Show(SetupString(kIdsCancelQuery), SetupString(kIdsTitle), MessageIcon::kQuestion,
                                       MessageButtons::kYesNoDefaultNo) == MessageAnswer::kYes;
}

}  // namespace setup
