#include "app/main/zelvo_view.h"

#include <QContextMenuEvent>

#include "app/main/main_frame.h"
#include "app/main/resource_ids.h"
#include "app/main/zelvo_doc.h"

CZelvoView::CZelvoView(CZelvoDoc* doc, int side, QWidget* parent)
    : QPlainTextEdit(parent), doc_(doc), side_(side) {
  setObjectName(side == CZelvoDoc::kSource ? QStringLiteral("sourcePane") : QStringLiteral("translationPane"));
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(false);
  connect(this, &QPlainTextEdit::textChanged, this, &CZelvoView::OnEditChange);
  connect(&timer_, &QTimer::timeout, this, [this] { OnTimer(zelvo::kOnTheFlyTimer); });
}

void CZelvoView::SetPanes(CZelvoView* source, CZelvoView* target, QSplitter* splitter) {
  source_ = source;
  target_ = target;
  splitter_ = splitter;
}

void CZelvoView::OnEditChange() { doc_->SetSideModified(side_, true); }

void CZelvoView::OnTimer(int id) {
  if (id != zelvo::kOnTheFlyTimer) return;
  // The timer keeps running at its period and does nothing until the next
  // change, or while a translation runs (the change then stays pending).
  if (doc_->IsTranslating()) return;
  if (doc_->IsChangePending() && doc_->IsOnTheFly()) {
    doc_->OnTranslateText();
    doc_->ClearChangePending();
  }
}

void CZelvoView::OnSelectAll() { selectAll(); }

void CZelvoView::focusInEvent(QFocusEvent* event) {
  if (frame_) frame_->SetActiveView(this);
  QPlainTextEdit::focusInEvent(event);
}

// A right click or a press and hold: the frame's context menu.
void CZelvoView::contextMenuEvent(QContextMenuEvent* event) {
  if (frame_) frame_->ShowContextMenu(event->globalPos());
  event->accept();
}
