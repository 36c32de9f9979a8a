// CMainFrame: the main window. A menu bar, a bar with the dictionary template
// selector and the toolbar, and a splitter with the two panes: the source text
// above, its translation below. The frame owns the menus, accelerators and
// toolbar; their commands end in the document (zelvo_doc.h) unless they are
// window matters (options, system information, help, edit commands of the
// active pane).
#pragma once

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <cstdint>
#include <functional>

class CZelvoDoc;
class CZelvoView;
class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QSplitter;
class QToolBar;

namespace zelvo {
class CRecentFileList;
}

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  CMainFrame(CZelvoDoc* doc, zelvo::CRecentFileList* recentFiles, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Builds the bars, the panes and the direction items and binds the saved
  // direction; -1 when that fails (message 1032 was shown), 0 on success.
  int OnCreate();
  // The splitter and its two panes; false when they cannot be made.
  bool OnCreateClient();

  // The pane fonts from the editor font; the font is written to the profile.
  void ApplyEditorFont();
  // The launcher's window messages: 1191 translates the clipboard.
  void PreTranslateMessage(uint32_t message);
  // Runs task now, or when the translation under way is done: a request from
  // outside must not change the panes or the direction under the engine.
  void RunWhenIdle(std::function<void()> task);
  // Runs a command as its menu item or accelerator would: only when enabled.
  bool RunCommand(uint32_t id);
  // The action of a command, or null.
  QAction* FindCommand(uint32_t id) const { return actions_.value(id); }
  // Applies the document's update handlers to every command.
  void UpdateCommandUI();

  void OnTemplateSelChange(int index);
  void OnOptions();
  void OnSystemInfo();
  void OnHelp();
  void ShowContextMenu(const QPoint& globalPoint);
  // The menu ShowContextMenu popped up last (it lives until closed).
  QMenu* LastContextMenu() const { return contextMenu_; }
  // Refills the recent-file items of the File menu.
  void UpdateRecentFileMenu();

  CZelvoView* GetSourcePane() const { return sourcePane_; }
  CZelvoView* GetTranslationPane() const { return translationPane_; }
  CZelvoView* GetActiveView() const { return activeView_; }
  void SetActiveView(CZelvoView* view);
  QComboBox* GetTemplateCombo() const { return templateCombo_; }
  QSplitter* GetSplitter() const { return splitter_; }

  // Sizes kept from the handheld: the source pane's share of the client
  // height and the font height (negative: a character height in pixels).
  static int SourcePaneHeight(int clientHeight);
  static int FontHeight(int pointSize, int dotsPerInch);

 signals:
  void RecentFileChosen(const QString& path);
  void AboutRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddCommand(uint32_t id, const QString& text);
  void CreateMenus();
  void CreateAccelerators();
  void CreateToolbar();
  void InsertDirectionItems();
  void ConnectCommands();
  void RunEditCommand(uint32_t id);
  void OnNextPane();
  void ShareClientHeight();

  CZelvoDoc* doc_;
  zelvo::CRecentFileList* recentFiles_;
  QHash<uint32_t, QAction*> actions_;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* translateMenu_ = nullptr;
  QActionGroup* directionGroup_ = nullptr;
  QToolBar* commandBar_ = nullptr;
  QComboBox* templateCombo_ = nullptr;
  QSplitter* splitter_ = nullptr;
  CZelvoView* sourcePane_ = nullptr;
  CZelvoView* translationPane_ = nullptr;
  CZelvoView* activeView_ = nullptr;
  QPointer<QMenu> contextMenu_;
  int dotsPerInch_ = 96;
  bool heightsShared_ = false;
  bool closeWaiting_ = false;
};
