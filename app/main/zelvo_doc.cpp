// The document's flags and commands: translating, the clipboard, on-the-fly
// translation, the save questions, the direction and the template.
#include "app/main/zelvo_doc.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <vector>

#include "app/core/translation_kernel.h"
#include "app/main/app_services.h"
#include "app/main/app_state.h"
#include "app/main/background_translation.h"
#include "app/main/cmd_ui.h"
#include "app/main/main_frame.h"
#include "app/main/profile.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "app/main/wait_cursor.h"
#include "app/main/zelvo_view.h"

using namespace zelvo;

namespace {

// The result borrows the string's UTF-16 buffer without copying it, so the string must outlive the
// view and stay unchanged while the view is in use.
std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

}  // namespace

CZelvoDoc::CZelvoDoc(QObject* parent) : QObject(parent) {
  // Only the flag is set here. No timer starts, since the views arrive later through SetViews; the
  // first change of the source then starts it in SetSideModified.
  onTheFly_ = GetProfileInt(profile::kKernel, profile::kAutoTranslate, 1) != 0;
  sourceFormat_ = GetProfileInt(profile::kFileOperations, profile::kSourceFormat, 1);
  targetFormat_ = GetProfileInt(profile::kFileOperations, profile::kTargetFormat, 1);
}

CZelvoDoc::~CZelvoDoc() {
  WriteProfileInt(profile::kFileOperations, profile::kSourceFormat, sourceFormat_);
  WriteProfileInt(profile::kFileOperations, profile::kTargetFormat, targetFormat_);
}

void CZelvoDoc::SetViews(CZelvoView* source, CZelvoView* target) {
  sourceView_ = source;
  targetView_ = target;
}

QString CZelvoDoc::PaneText(int side) const {
  const CZelvoView* view = GetView(side);
  return view ? view->toPlainText() : QString();
}

void CZelvoDoc::SetPaneText(int side, const QString& text) {
  // Remembers the program's own text, the interim "translating" message included, so that
  // TranslateForNewDirection can tell it from words the user typed.
  if (side == kTarget) programTarget_ = text;
  if (CZelvoView* view = GetView(side)) view->setPlainText(text);
}

void CZelvoDoc::RestartTimer(int periodMs) {
  if (sourceView_) sourceView_->Timer().start(periodMs);
}

void CZelvoDoc::StopTimer() {
  if (sourceView_) sourceView_->Timer().stop();
}

void CZelvoDoc::SetSideModified(int side, bool value) {
  if (side == kSource) {
    sourceModified_ = value;
    // Clearing the flag leaves pendingChange_ as it is, so a source that was just saved can still
    // be due for translation. Each further change starts the period anew, so it counts from the
    // last one.
    if (value) {
      pendingChange_ = true;
      if (onTheFly_) RestartTimer(kOnTheFlyRestartMs);
    }
  } else {
    targetModified_ = value;
  }
  emit CommandStateChanged();
}

void CZelvoDoc::SetModifiedFlag(bool value) {
  SetSideModified(kSource, value);
  SetSideModified(kTarget, value);
}

// True means the caller may go on, which covers an unmodified side and the answer No as well as a
// successful save. No leaves the modified flag set, so a later call asks again.
bool CZelvoDoc::SaveModifiedSide(int side) {
  if (!IsSideModified(side)) return true;
  const uint32_t question = side == kSource ? IDS_SOURCE_MODIFIED : IDS_TARGET_MODIFIED;
  switch (ShowMessage(frame_, question, Buttons::kYesNoCancel, BoxIcon::kExclamation)) {
    case Answer::kCancel: return false;
    case Answer::kNo: return true;
    default: return SaveSide(side, false);
  }
}

bool CZelvoDoc::SaveModified() { return SaveModifiedSide(kSource) && SaveModifiedSide(kTarget); }

// Empties both sides without asking; OnFileNew puts the save questions first. Each flag is cleared
// after its text, so a mark set by the text change itself does not survive.
bool CZelvoDoc::OnNewDocument() {
  SetPaneText(kSource, QString());
  SetSideModified(kSource, false);
  sourceFile_.clear();
  sourceReadWhole_ = true;
  SetPaneText(kTarget, QString());
  SetSideModified(kTarget, false);
  targetFile_.clear();
  return true;
}

void CZelvoDoc::OnFileNew() {
  if (SaveModified()) OnNewDocument();
}

void CZelvoDoc::OnSaveSource() { SaveSide(kSource, true); }
void CZelvoDoc::OnSaveTarget() { SaveSide(kTarget, true); }
void CZelvoDoc::OnSaveBoth() { SaveModified(); }

void CZelvoDoc::OnUpdateTranslateText(CCmdUI& ui) const { ui.Enable(!PaneText(kSource).isEmpty()); }

void CZelvoDoc::OnUpdateTranslateClipboard(CCmdUI& ui) const {
  // The clipboard may have no data object at all, hence the null test before hasText.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ui.Enable(data && data->hasText());
}

void CZelvoDoc::OnUpdateReturnTranslation(CCmdUI& ui) const { ui.Enable(!PaneText(kTarget).isEmpty()); }

void CZelvoDoc::OnUpdateTranslateOnTheFly(CCmdUI& ui) const {
  ui.Enable(true);
  ui.SetCheck(onTheFly_);
}

void CZelvoDoc::OnTranslateText() {
  // A timer or a posted message while a translation runs: that one ends first.
  if (translating_) return;
  // The command asks its own update handler whether it may run, so a call that comes from no menu,
  // such as one from OnTranslateClipboard, obeys the same condition as the menu item.
  CCmdStateProbe probe;
  OnUpdateTranslateText(probe);
  if (!probe.IsEnabled()) {
    AppServices().beep();
    return;
  }
  CWaitCursor wait;
  // With on-the-fly translation the old translation stays until the new one is ready, rather than
  // flashing the message at each run. The repaint draws the message at once, before the engine
  // starts.
  if (!onTheFly_) {
    SetPaneText(kTarget, LoadString(IDS_TRANSLATING));
    if (targetView_) targetView_->repaint();
  }
  // The engine works on a thread of its own; the window keeps painting.
  QString result;
  // Without a bound direction the result stays empty: the translation pane is cleared, but still
  // marked modified, and TranslationFinished is still emitted.
  if (g_pCurrentDirection) {
    // This local copy owns the characters that View points into, so it has to live until
    // TranslateOffThread returns.
    const QString source = PaneText(kSource);
    // Events are handled during the wait, so this function can be entered again; the flag turns
    // such a call away at the top and tells others to leave the direction alone.
    translating_ = true;
    const std::u16string target = TranslateOffThread(*g_pCurrentDirection, View(source));
    translating_ = false;
    result = QString::fromStdU16String(target);
  }
  SetPaneText(kTarget, result);
  SetSideModified(kTarget, true);
  emit TranslationFinished();
}

void CZelvoDoc::OnTranslateClipboard() {
  CCmdStateProbe probe;
  OnUpdateTranslateClipboard(probe);
  if (!probe.IsEnabled() || !sourceView_) {
    AppServices().beep();
    ShowMessage(frame_, IDS_NO_CLIPBOARD_TEXT);
    return;
  }
  // Selecting everything makes the paste replace the old source instead of inserting at the
  // cursor. OnTranslateText then reads the pane, not the clipboard.
  sourceView_->selectAll();
  sourceView_->paste();
  OnTranslateText();
}

void CZelvoDoc::OnReturnTranslation() {
  CCmdStateProbe probe;
  OnUpdateReturnTranslation(probe);
  if (!probe.IsEnabled() || !targetView_) {
    AppServices().beep();
    return;
  }
  if (frame_) frame_->showMinimized();
  // Copying needs the whole text selected, so the user's cursor and selection are kept here and
  // put back afterwards.
  const QTextCursor selection = targetView_->textCursor();
  targetView_->selectAll();
  targetView_->copy();
  targetView_->setTextCursor(selection);
}

// Turning it on also marks a change pending, so the current text is
// translated when the first (2 s) period ends.
void CZelvoDoc::OnTranslateOnTheFly() {
  onTheFly_ = !onTheFly_;
  if (onTheFly_) {
    pendingChange_ = true;
    RestartTimer(kOnTheFlyStartMs);
  } else {
    StopTimer();
  }
  WriteProfileInt(profile::kKernel, profile::kAutoTranslate, onTheFly_ ? 1 : 0);
  emit CommandStateChanged();
}

void CZelvoDoc::OnUpdateDirection(uint32_t id, CCmdUI& ui) const {
  if (!g_pKernel) return;
  const int16_t current = g_pKernel->GetCurrentIndex();
  // The current direction stays enabled even when it is the sole one. With a count of 1 and
  // nothing bound, the item is disabled.
  const bool isCurrent = g_pKernel->IsValidIndex(current) && g_pKernel->GetMenuId(current) == id;
  ui.SetRadio(isCurrent);
  ui.Enable(isCurrent || g_pKernel->GetCount() > 1);
}

void CZelvoDoc::OnDirectionCommand(uint32_t id) {
  if (!g_pKernel) return;
  for (int16_t i = 0; i < g_pKernel->GetCount(); ++i) {
    if (g_pKernel->GetMenuId(i) == id) {
      // Choosing the direction already in use also succeeds, so the index is compared before and
      // after; without that, picking it again would repeat the translation.
      const int16_t before = g_pKernel->GetCurrentIndex();
      if (SelectDirectionById(g_pKernel->GetDirID(i)) && g_pKernel->GetCurrentIndex() != before)
        TranslateForNewDirection();
      return;
    }
  }
}

// The translation pane shows the source in the new direction, unless it
// holds the user's own words (those stay until a Translate).
void CZelvoDoc::TranslateForNewDirection() {
  // The texts are compared because the modified flag cannot decide this: OnTranslateText sets it
  // for the program's own result too.
  if (PaneText(kSource).isEmpty() || PaneText(kTarget) != programTarget_) return;
  OnTranslateText();
}

bool CZelvoDoc::SelectDirectionById(int64_t dirId) {
  const bool selected = SelectDirection(dirId);
  // A DirID that is not in the catalogue fails without a noted reason, so no message appears for
  // it.
  if (!selected && !bindFailures_.isEmpty()) ReportError(frame_, bindFailures_);
  emit CommandStateChanged();
  return selected;
}

bool CZelvoDoc::SelectDirection(int64_t dirId) {
  if (!g_pKernel || g_pKernel->GetCount() == 0) return false;
  CWaitCursor wait;
  bindFailures_.clear();
  const bool startUp = dirId < 0;
  // The profile holds a signed int. Going through DWORD keeps a DirID with its top bit set
  // positive in 64 bits: 0x80010002 is stored as -2147418110 and must compare as 2147549186.
  if (startUp) dirId = static_cast<DWORD>(GetProfileInt(profile::kKernel, profile::kCurrentDirection, 0));
  int16_t index = -1;
  // A DirID of 0 is never matched, so the default 0 of an empty profile finds nothing and start-up
  // falls back to index 0.
  for (int16_t i = 0; i < g_pKernel->GetCount() && index < 0; ++i)
    if (g_pKernel->GetDirID(i) != 0 && g_pKernel->GetDirID(i) == dirId) index = i;
  if (index < 0) {
    if (!startUp) return false;
    index = 0;
  }
  const int16_t previous = g_pKernel->GetCurrentIndex();
  if (!startUp) {
    if (index == previous) return true;
    // The old direction is unbound before the new one is bound, which is why a failure below has
    // to select the previous index again. g_pCurrentDirection is not touched on that path and
    // still points to the previous direction.
    if (CDirection* current = g_pKernel->GetCurrentDirection()) current->Unbind();
  }
  if (startUp ? !BindAtStartUp(index) : !g_pKernel->SelectDirection(index)) {
    if (!startUp) {
      NoteBindFailure(index);
      g_pKernel->SelectDirection(previous);
    }
    return false;
  }
  // The program opens with what it can bind and says what it cannot.
  if (startUp && !bindFailures_.isEmpty()) ReportError(frame_, bindFailures_);
  g_pCurrentDirection = g_pKernel->GetCurrentDirection();
  // After a start-up fallback this stores the direction that was really bound, replacing the
  // remembered one.
  WriteProfileInt(profile::kKernel, profile::kCurrentDirection,
                  static_cast<int>(g_pCurrentDirection->GetDirID()));
  // A direction without templates has nothing to select, which is no error.
  if (!SelectTemplate(-1) && g_pCurrentDirection->GetTemplateCount() > 0) ShowMessage(frame_, IDS_INIT_FAILED);
  return true;
}

// Tries the preferred index first, then the rest in catalogue order: with four directions and 2
// preferred, 2, 0, 1, 3. Failures before the first success stay noted, so SelectDirection can
// succeed and still have something to report.
bool CZelvoDoc::BindAtStartUp(int16_t preferred) {
  std::vector<int16_t> order{preferred};
  for (int16_t i = 0; i < g_pKernel->GetCount(); ++i)
    if (i != preferred) order.push_back(i);
  for (int16_t i : order) {
    if (g_pKernel->SelectDirection(i)) return true;
    NoteBindFailure(i);
  }
  return false;
}

// Call it after the failed attempt, as the reason is read from the direction itself. Lines are
// joined by a newline, with none at the end.
void CZelvoDoc::NoteBindFailure(int16_t index) {
  const CDirection* direction = g_pKernel->GetDirection(index);
  if (!direction) return;
  const QString line = direction->BindRanOutOfMemory()
                           ? LoadString(IDS_INIT_FAILED)
                           : LoadString(IDS_DIRECTION_FAILED)
                                 .arg(QString::fromStdU16String(direction->GetName()),
                                      QString::fromStdString(direction->GetBindError()));
  if (!bindFailures_.isEmpty()) bindFailures_ += QLatin1Char('\n');
  bindFailures_ += line;
}

bool CZelvoDoc::SelectTemplate(int index) {
  CDirection* direction = g_pCurrentDirection;
  if (!direction || direction->GetTemplateCount() == 0) return false;
  QComboBox* selector = frame_ ? frame_->GetTemplateCombo() : nullptr;
  if (index < 0) {
    if (selector) selector->clear();
    const QString remembered = GetProfileString(profile::kKernel, profile::kCurrentTemplate);
    // Index 0 stands when no name matches. The loop runs to the end because it also fills the
    // selector, so of names equal but for case the last one wins.
    index = 0;
    for (int16_t i = 0; i < direction->GetTemplateCount(); ++i) {
      const QString name = QString::fromStdU16String(direction->GetTemplateName(i));
      if (selector) selector->addItem(name);
      if (name.compare(remembered, Qt::CaseInsensitive) == 0) index = i;
    }
  }
  // The selector and the profile follow only once the direction has accepted the template, so a
  // refused index changes neither the selector's choice nor the remembered name.
  if (!direction->SelectTemplate(static_cast<int16_t>(index))) return false;
  if (selector) selector->setCurrentIndex(index);
  WriteProfileString(profile::kKernel, profile::kCurrentTemplate,
                     QString::fromStdU16String(direction->GetTemplateName(static_cast<int16_t>(index))));
  return true;
}
