/*
 * Passes a command's state on to its QAction.
 */
#include "app/main/cmd_ui.h"

#include <QAction>

void CActionCmdUI::Enable(bool on) { action_->setEnabled(on); }

void CActionCmdUI::SetCheck(bool on) {
  // An action must be checkable before it can show a mark.
  action_->setCheckable(true);
  action_->setChecked(on);
}
