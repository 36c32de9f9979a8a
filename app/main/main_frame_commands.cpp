// The frame's own commands: the editor font, the template selector, options,
// system information, help and the context menu of the panes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>

#include "app/core/translation_kernel.h"
#include "app/main/app_services.h"
#include "app/main/app_state.h"
#include "app/main/main_frame.h"
#include "app/main/options_dlg.h"
#include "app/main/profile.h"
#include "app/main/resource_ids.h"
#include "app/main/system_info.h"
#include "app/main/zelvo_app.h"
#include "app/main/zelvo_doc.h"
#include "app/main/zelvo_view.h"

using namespace zelvo;

void CMainFrame::ApplyEditorFont() {
  QFont font(g_editorFontName);
  font.setWeight(QApplication::font().weight());
  font.setPixelSize(-FontHeight(g_editorFontSize, dotsPerInch_));
  sourcePane_->setFont(font);
  translationPane_->setFont(font);
  WriteProfileString(profile::kFonts, profile::kFontName, g_editorFontName);
  WriteProfileInt(profile::kFonts, profile::kFontSize, g_editorFontSize);
}

void CMainFrame::OnTemplateSelChange(int index) {
  if (!doc_->SelectTemplate(index)) ShowMessage(this, IDS_INIT_FAILED);
}

void CMainFrame::OnOptions() {
  COptionsDlg sheet(this);
  if (sheet.exec() == QDialog::Accepted) ApplyEditorFont();
}

void CMainFrame::OnSystemInfo() {
  ShowMessage(this, FormatSystemInfo(ReadSystemFacts()), Buttons::kOk);
}

void CMainFrame::OnHelp() { ShowProgramHelp(this); }

void CMainFrame::ShowContextMenu(const QPoint& globalPoint) {
  // 1. A press in the pane that is not active moves the focus, and the caret
  // when the press is outside that pane's selection, there first.
  CZelvoView* active = activeView_ ? activeView_ : sourcePane_;
  if (!active->rect().contains(active->mapFromGlobal(globalPoint))) {
    CZelvoView* other = active->GetOtherPane();
    other->setFocus(Qt::MouseFocusReason);
    SetActiveView(other);
    const QTextCursor under = other->cursorForPosition(other->viewport()->mapFromGlobal(globalPoint));
    const QTextCursor selection = other->textCursor();
    if (under.position() < selection.selectionStart() || under.position() >= selection.selectionEnd())
      other->setTextCursor(under);
  }
  // 2. The edit items without the last two (the separator and Options).
  UpdateCommandUI();
  auto* menu = new QMenu(QStringLiteral("Context"), this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QList<QAction*> editItems = editMenu_->actions();
  for (qsizetype i = 0; i + 2 < editItems.size(); ++i) menu->addAction(editItems[i]);
  menu->addSeparator();
  // 3. The direction items, the current one marked.
  QMenu* directions = menu->addMenu(QStringLiteral("Directions"));
  const QList<QAction*> translateItems = translateMenu_->actions();
  for (qsizetype i = 5; i < translateItems.size() && !translateItems[i]->isSeparator(); ++i)
    directions->addAction(translateItems[i]);
  if (directions->isEmpty()) directions->addAction(QStringLiteral("- Empty -"))->setEnabled(false);
  // 4. Shown at the point, owned by the frame.
  contextMenu_ = menu;
  menu->popup(globalPoint);
}
