// CZelvoDoc: the one document of the main program. It has two sides, the
// source text (side 1) and its translation (side 0), each shown in one pane
// and each with its own modified flag, file name and file format, and it
// carries every command that is not a pure window matter: translating,
// the clipboard, on-the-fly translation, the direction and the template,
// opening and saving.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class CCmdUI;
namespace formats {
struct ReadNotes;
}  // namespace formats
class CMainFrame;
class CZelvoView;

class CZelvoDoc : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSource = 1;
  static constexpr int kTarget = 0;

  explicit CZelvoDoc(QObject* parent = nullptr);
  // Writes the file formats of both sides to the profile.
  ~CZelvoDoc() override;

  void SetFrame(CMainFrame* frame) { frame_ = frame; }
  CMainFrame* GetFrame() const { return frame_; }
  void SetViews(CZelvoView* source, CZelvoView* target);
  CZelvoView* GetView(int side) const { return side == kSource ? sourceView_ : targetView_; }

  // Modified flags. A change of the source text marks a change pending and,
  // with on-the-fly translation on, restarts the 1 s timer; a change of the
  // translation does not, so edits there are not overwritten a second later.
  void SetSideModified(int side, bool value);
  bool IsSideModified(int side) const { return side == kSource ? sourceModified_ : targetModified_; }
  bool IsModified() const { return sourceModified_ || targetModified_; }
  void SetModifiedFlag(bool value);
  bool IsChangePending() const { return pendingChange_; }
  void ClearChangePending() { pendingChange_ = false; }
  bool IsOnTheFly() const { return onTheFly_; }
  // True while OnTranslateText waits for the engine; the window then handles
  // its events but no user input, and the direction must be left alone.
  bool IsTranslating() const { return translating_; }
  QString GetFileName(int side) const { return side == kSource ? sourceFile_ : targetFile_; }
  int GetFormat(int side) const { return side == kSource ? sourceFormat_ : targetFormat_; }

  // Asks whether to save a modified side; false when the user cancelled or
  // the save failed.
  bool SaveModifiedSide(int side);
  // Both sides, the translation only when the source was not cancelled.
  bool SaveModified();
  bool OnNewDocument();

  // Commands (by their ids in resource_ids.h).
  void OnFileNew();
  void OnFileOpen();
  void OnSaveSource();
  void OnSaveTarget();
  void OnSaveBoth();
  void OnTranslateText();
  void OnTranslateClipboard();
  void OnReturnTranslation();
  void OnTranslateOnTheFly();
  // Switching to another direction also translates the source again, when
  // it has text and the translation pane holds what the program put there.
  void OnDirectionCommand(uint32_t id);
  // Update handlers of those commands.
  void OnUpdateTranslateText(CCmdUI& ui) const;
  void OnUpdateTranslateClipboard(CCmdUI& ui) const;
  void OnUpdateReturnTranslation(CCmdUI& ui) const;
  void OnUpdateTranslateOnTheFly(CCmdUI& ui) const;
  void OnUpdateDirection(uint32_t id, CCmdUI& ui) const;

  // The direction with this DirID, or with -1 the one remembered in the
  // profile (the first of the catalogue when it is gone; when that one
  // cannot be bound, the first of the others that can, after a message
  // naming the ones that cannot). False when it cannot be bound; a user's
  // choice then binds the previous one again.
  bool SelectDirection(int64_t dirId);
  // SelectDirection with the reason on failure.
  bool SelectDirectionById(int64_t dirId);
  // Why the directions the last SelectDirection tried could not be bound, a
  // line each; message 1032 for one that ran out of memory. Empty when none failed.
  QString GetBindFailures() const { return bindFailures_; }
  // Template index of the current direction; -1 fills the selector and takes
  // the template remembered in the profile.
  bool SelectTemplate(int index);

  // Files (zelvo_doc_files.cpp).
  bool PromptOpenPath(QString& fileName, int& format);
  // The name the save dialog of a side without a file name suggests: for the
  // translation of an opened file, "NAME (translation).txt" beside it; else
  // "Untitled.txt" or "Translation.txt" in the side's remembered folder or
  // the user's documents. A side with a name keeps it.
  QString SuggestedSaveName(int side) const;
  bool PromptSavePath(int side, QString& fileName, int& format);
  bool OnOpenDocument(const QString& path);
  bool SaveSide(int side, bool ask);

 signals:
  // The state behind the command updates changed (texts, direction, switch).
  void CommandStateChanged();
  // OnTranslateText has put its result in the translation pane.
  void TranslationFinished();
  // A document was opened from this path (for the recent-file list).
  void DocumentOpened(const QString& path);

 private:
  QString PaneText(int side) const;
  // Says on opening what of the file could not be read as stored.
  void ShowReadNotes(const QString& path, const formats::ReadNotes& notes);
  void SetPaneText(int side, const QString& text);
  void RestartTimer(int periodMs);
  void StopTimer();
  bool BindAtStartUp(int16_t preferred);
  void NoteBindFailure(int16_t index);
  void TranslateForNewDirection();

  bool pendingChange_ = false;
  bool translating_ = false;
  CMainFrame* frame_ = nullptr;
  bool onTheFly_ = true;
  CZelvoView* sourceView_ = nullptr;
  CZelvoView* targetView_ = nullptr;
  bool sourceModified_ = false;
  bool targetModified_ = false;
  QString sourceFile_;
  bool sourceReadWhole_ = true;  // the source file was read as it is stored
  QString targetFile_;
  int sourceFormat_ = 1;
  int targetFormat_ = 1;
  QString bindFailures_;
  QString programTarget_;  // what the program last put into the translation pane
};
