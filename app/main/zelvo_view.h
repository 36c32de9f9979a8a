// CZelvoView: one editable text pane of the main window, the source text
// (side 1, above) or its translation (side 0, below). Lines wrap; there is no
// horizontal scrolling. The source pane owns the on-the-fly timer.
#pragma once

#include <QPlainTextEdit>
#include <QTimer>

class CMainFrame;
class CZelvoDoc;
class QSplitter;

class CZelvoView : public QPlainTextEdit {
  Q_OBJECT
 public:
  CZelvoView(CZelvoDoc* doc, int side, QWidget* parent = nullptr);

  int GetSide() const { return side_; }
  CZelvoDoc* GetDocument() const { return doc_; }
  void SetFrame(CMainFrame* frame) { frame_ = frame; }
  void SetPanes(CZelvoView* source, CZelvoView* target, QSplitter* splitter);
  CZelvoView* GetOtherPane() const { return this == source_ ? target_ : source_; }

  // Timer 2049: started, restarted and stopped by the document.
  QTimer& Timer() { return timer_; }
  // A change of the pane's text, also one the program makes.
  void OnEditChange();
  // Timer 2049 fired: translate when a change is pending and on-the-fly is on.
  void OnTimer(int id);
  void OnSelectAll();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  CZelvoDoc* doc_;
  int side_;
  CMainFrame* frame_ = nullptr;
  CZelvoView* source_ = nullptr;
  CZelvoView* target_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QTimer timer_;
};
