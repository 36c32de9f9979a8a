// The frame's construction: menus, accelerators, the template selector and
// toolbar, the splitter with the panes, and the routing of commands.
#include "app/main/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <functional>

#include "app/core/translation_kernel.h"
#include "app/main/app_services.h"
#include "app/main/app_state.h"
#include "app/main/cmd_ui.h"
#include "app/main/icons.h"
#include "app/main/profile.h"
#include "app/main/recent_files.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "app/main/zelvo_doc.h"
#include "app/main/zelvo_view.h"
#include "platform/window/window_messages.h"

using namespace zelvo;

namespace {

// Stands in the tables in place of a command id, so no command may have the id 0.
constexpr uint32_t kSeparator = 0;

// The part after the tab is only shown in the menu; the keys that work come from kAccelerators, so
// a change of key must be made in both tables.
struct MenuItem {
  uint32_t id;
  const char* text;
};

// UpdateRecentFileMenu counts on exactly six entries ahead of the recent files; adding or removing
// one there must go with its fixed position.
constexpr MenuItem kFileMenu[] = {
    {ID_FILE_NEW, "&New\tCtrl+N"},     {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {kSeparator, nullptr},             {ID_SAVE_SOURCE, "Save So&urce..."},
    {ID_SAVE_TARGET, "Save &Target..."}, {kSeparator, nullptr},
    {ID_FILE_MRU_FILE1, "Recent File"}, {kSeparator, nullptr},
    {ID_APP_ABOUT, "&About..."},       {ID_FILE_CLOSE, "&Close\tCtrl+W"},
};
constexpr MenuItem kEditMenu[] = {
    {ID_EDIT_UNDO, "&Undo\tCtrl+Z"},  {kSeparator, nullptr},
    {ID_EDIT_CUT, "Cu&t\tCtrl+X"},    {ID_EDIT_COPY, "&Copy\tCtrl+C"},
    {ID_EDIT_PASTE, "&Paste\tCtrl+V"}, {ID_EDIT_SELECT_ALL, "&Select All\tCtrl+A"},
    {kSeparator, nullptr},            {ID_OPTIONS, "&Options..."},
};
// The direction items go between the two adjacent separators (position 5 on).
constexpr MenuItem kTranslateMenu[] = {
    {ID_TRANSLATE_TEXT, "&Text\tCtrl+T"},
    {ID_TRANSLATE_CLIPBOARD, "C&lipboard\tCtrl+L"},
    {kSeparator, nullptr},
    {ID_RETURN_TRANSLATION, "&Return Translation\tCtrl+R"},
    {kSeparator, nullptr},
    {kSeparator, nullptr},
    {ID_TRANSLATE_ON_THE_FLY, "Translate &on-the-fly"},
};
// Index 5 in kTranslateMenu is the second of the adjacent separators; it moves down as items are
// put before it.
constexpr int kDirectionItemPosition = 5;

struct Accelerator {
  QKeyCombination key;
  uint32_t id;
};
// An id may appear more than once: undo has both Ctrl+Z and Alt+Backspace.
constexpr Accelerator kAccelerators[] = {
    {Qt::CTRL | Qt::Key_A, ID_EDIT_SELECT_ALL},   {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
    {Qt::ALT | Qt::Key_H, ID_HELP},               {Qt::CTRL | Qt::Key_I, ID_SYSTEM_INFO},
    {Qt::CTRL | Qt::Key_L, ID_TRANSLATE_CLIPBOARD}, {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},
    {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},         {Qt::CTRL | Qt::Key_R, ID_RETURN_TRANSLATION},
    {Qt::CTRL | Qt::Key_S, ID_SAVE_BOTH},         {Qt::CTRL | Qt::Key_T, ID_TRANSLATE_TEXT},
    {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},        {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
    {Qt::CTRL | Qt::Key_Tab, ID_NEXT_PANE},       {Qt::CTRL | Qt::Key_W, ID_FILE_CLOSE},
    {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},          {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
};

// Toolbar 128; 0 is a separator.
constexpr uint32_t kToolbar[] = {ID_EDIT_COPY,           ID_EDIT_PASTE,        kSeparator,
                                 ID_TRANSLATE_TEXT,      kSeparator,           ID_TRANSLATE_CLIPBOARD,
                                 ID_RETURN_TRANSLATION};

// The add function creates and registers the action, so the menu only displays it.
void FillMenu(QMenu* menu, const MenuItem* items, size_t count,
              const std::function<QAction*(uint32_t, const QString&)>& add) {
  for (size_t i = 0; i < count; ++i) {
    if (items[i].id == kSeparator)
      menu->addSeparator();
    else
      menu->addAction(add(items[i].id, QString::fromUtf8(items[i].text)));
  }
}

}  // namespace

// Reads the settings and sets a first size; the widgets are made in OnCreate, which can report
// failure. recentFiles may be null, which is treated as an empty list.
CMainFrame::CMainFrame(CZelvoDoc* doc, CRecentFileList* recentFiles, QWidget* parent)
    : QMainWindow(parent), doc_(doc), recentFiles_(recentFiles) {
  setWindowTitle(LoadString(AFX_IDS_APP_TITLE));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    dotsPerInch_ = static_cast<int>(screen->logicalDotsPerInchY());
  g_editorFontName = GetProfileString(profile::kFonts, profile::kFontName, QStringLiteral("Tahoma"));
  g_editorFontSize = GetProfileInt(profile::kFonts, profile::kFontSize, 12);
  resize(480, 600);
}

CMainFrame::~CMainFrame() = default;

// The fraction is cut off: a height of 501 gives 200.
int CMainFrame::SourcePaneHeight(int clientHeight) {
  return static_cast<int>(static_cast<float>(clientHeight) / 2.5f);
}

// 12 points at 96 dots per inch give -16. The minus sign follows the Windows font convention,
// where a negative height means the characters without the extra leading. The division drops the
// fraction, so 10 points give -13.
int CMainFrame::FontHeight(int pointSize, int dotsPerInch) { return -(pointSize * dotsPerInch / 72); }

// Returns 0, or -1 with the window never shown. The order matters: the toolbar takes its actions
// from the menus, the accelerators create the actions that have no menu item, and ConnectCommands
// needs all of them to exist.
int CMainFrame::OnCreate() {
  if (!OnCreateClient()) return -1;
  setWindowIcon(AppIcon());
  CreateMenus();
  CreateToolbar();
  CreateAccelerators();
  ConnectCommands();
  if (!doc_->SelectDirection(-1)) {
    // The reasons collected by the document tell more than the general message, which is used only
    // when there are none.
    const QString why = doc_->GetBindFailures();
    ReportError(this, why.isEmpty() ? LoadString(IDS_INIT_FAILED) : why);
    return -1;
  }
  InsertDirectionItems();
  ApplyEditorFont();
  UpdateRecentFileMenu();
  // After the direction and recent file items exist, so that the first state shown covers the
  // direction items too.
  UpdateCommandUI();
  show();
  return 0;
}

bool CMainFrame::OnCreateClient() {
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->setChildrenCollapsible(false);
  splitter_->setHandleWidth(4);
  sourcePane_ = new CZelvoView(doc_, CZelvoDoc::kSource, splitter_);
  translationPane_ = new CZelvoView(doc_, CZelvoDoc::kTarget, splitter_);
  splitter_->addWidget(sourcePane_);
  splitter_->addWidget(translationPane_);
  setCentralWidget(splitter_);
  doc_->SetViews(sourcePane_, translationPane_);
  // Both panes must exist first, since each is given both.
  for (CZelvoView* pane : {sourcePane_, translationPane_}) {
    pane->SetPanes(sourcePane_, translationPane_, splitter_);
    pane->SetFrame(this);
  }
  doc_->SetFrame(this);
  // Gives the edit commands a target before any pane has had the focus.
  activeView_ = sourcePane_;
  return true;
}

// The source pane gets 1 / 2.5 of the client height once the height is known.
void CMainFrame::ShareClientHeight() {
  const int height = splitter_->height();
  const int top = SourcePaneHeight(height);
  // A height of 504 with a handle of 4 gives 201 to the source and 299 to the translation.
  splitter_->setSizes({top, height - top - splitter_->handleWidth()});
  heightsShared_ = true;
}

void CMainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only on the first show: a later one must not undo the split that the user has dragged.
  if (!heightsShared_) ShareClientHeight();
}

// Menu, toolbar and shortcuts share this one action for a command, so its enabled and checked
// state is set in one place. It must be registered in actions_ to be found by id.
QAction* CMainFrame::AddCommand(uint32_t id, const QString& text) {
  auto* action = new QAction(text, this);
  action->setData(id);
  actions_.insert(id, action);
  return action;
}

void CMainFrame::CreateMenus() {
  const auto add = [this](uint32_t id, const QString& text) { return AddCommand(id, text); };
  fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
  FillMenu(fileMenu_, kFileMenu, std::size(kFileMenu), add);
  editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
  FillMenu(editMenu_, kEditMenu, std::size(kEditMenu), add);
  translateMenu_ = menuBar()->addMenu(QStringLiteral("&Translate"));
  FillMenu(translateMenu_, kTranslateMenu, std::size(kTranslateMenu), add);
  FindCommand(ID_TRANSLATE_ON_THE_FLY)->setCheckable(true);
  // A refresh as the menu opens also catches changes that no signal announced.
  for (QMenu* menu : {fileMenu_, editMenu_, translateMenu_})
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
}

// Accelerators without a menu item get an action of the frame itself.
void CMainFrame::CreateAccelerators() {
  for (const Accelerator& accelerator : kAccelerators) {
    QAction* action = FindCommand(accelerator.id);
    if (!action) {
      action = AddCommand(accelerator.id, QString());
      // A shortcut works only when its action belongs to a widget; those in the menus already do.
      addAction(action);
    }
    // Appended to the keys already there, because setting a single one would lose the first key of
    // a command listed twice.
    QList<QKeySequence> keys = action->shortcuts();
    keys.append(QKeySequence(accelerator.key));
    action->setShortcuts(keys);
  }
}

void CMainFrame::CreateToolbar() {
  commandBar_ = new QToolBar(QStringLiteral("Command Bar"), this);
  commandBar_->setObjectName(QStringLiteral("commandBar"));
  commandBar_->setMovable(false);
  commandBar_->setFloatable(false);
  commandBar_->setIconSize(QSize(16, 16));
  templateCombo_ = new QComboBox(commandBar_);
  templateCombo_->setObjectName(QStringLiteral("templateCombo"));
  templateCombo_->setProperty("controlId", IDC_TEMPLATE_COMBO);
  templateCombo_->setFixedWidth(100);
  templateCombo_->clear();
  commandBar_->addWidget(templateCombo_);
  // activated comes only from the user's choice, so filling the box or setting its index in code
  // does not call the handler.
  connect(templateCombo_, &QComboBox::activated, this, &CMainFrame::OnTemplateSelChange);
  for (const uint32_t id : kToolbar) {
    if (id == kSeparator) {
      commandBar_->addSeparator();
      continue;
    }
    // Used without a null test: each id in kToolbar must also be in one of the menus, which are
    // created before.
    QAction* action = FindCommand(id);
    action->setIcon(ToolbarIcon(id));
    // The action is shared with the menu, where the picture would appear too.
    action->setIconVisibleInMenu(false);
    action->setToolTip(GetTooltipText(id));
    commandBar_->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, commandBar_);
}

// Without a kernel the group stays empty and the menu keeps its two adjacent separators.
void CMainFrame::InsertDirectionItems() {
  directionGroup_ = new QActionGroup(this);
  directionGroup_->setExclusive(true);
  const int16_t count = g_pKernel ? g_pKernel->GetCount() : 0;
  // Direction i has the id ID_DIRECTION_FIRST + i; directions past the end of the id range get no
  // menu item.
  for (int16_t i = 0; i < count && ID_DIRECTION_FIRST + i <= ID_DIRECTION_LAST; ++i) {
    const uint32_t id = ID_DIRECTION_FIRST + i;
    g_pKernel->SetMenuId(i, id);
    QAction* action = AddCommand(id, QString::fromStdU16String(g_pKernel->GetDirectionName(i)));
    action->setCheckable(true);
    directionGroup_->addAction(action);
    // Each insert pushes the separator down by one, so item 0 goes before index 5, item 1 before
    // index 6, and the directions keep the kernel's order.
    translateMenu_->insertAction(translateMenu_->actions().at(kDirectionItemPosition + i), action);
    // With doc_ as the context the connection ends when the document is destroyed.
    connect(action, &QAction::triggered, doc_, [this, id] { doc_->OnDirectionCommand(id); });
  }
}

// Commands of the document go to doc_, the others to the frame. Each id listed needs its action by
// now, or its connection is not made.
void CMainFrame::ConnectCommands() {
  const std::pair<uint32_t, std::function<void()>> routes[] = {
      {ID_FILE_NEW, [this] { doc_->OnFileNew(); }},
      {ID_FILE_OPEN, [this] { doc_->OnFileOpen(); }},
      {ID_SAVE_SOURCE, [this] { doc_->OnSaveSource(); }},
      {ID_SAVE_TARGET, [this] { doc_->OnSaveTarget(); }},
      {ID_SAVE_BOTH, [this] { doc_->OnSaveBoth(); }},
      {ID_TRANSLATE_TEXT, [this] { doc_->OnTranslateText(); }},
      {ID_TRANSLATE_CLIPBOARD, [this] { doc_->OnTranslateClipboard(); }},
      {ID_RETURN_TRANSLATION, [this] { doc_->OnReturnTranslation(); }},
      {ID_TRANSLATE_ON_THE_FLY, [this] { doc_->OnTranslateOnTheFly(); }},
      {ID_OPTIONS, [this] { OnOptions(); }},
      {ID_SYSTEM_INFO, [this] { OnSystemInfo(); }},
      {ID_HELP, [this] { OnHelp(); }},
      {ID_APP_ABOUT, [this] { emit AboutRequested(); }},
      {ID_FILE_CLOSE, [this] { close(); }},
      {ID_NEXT_PANE, [this] { OnNextPane(); }},
  };
  for (const auto& [id, route] : routes) connect(FindCommand(id), &QAction::triggered, this, route);
  // The target pane is looked up when the command runs, not here, so one connection serves both
  // panes.
  for (const uint32_t id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_SELECT_ALL})
    connect(FindCommand(id), &QAction::triggered, this, [this, id] { RunEditCommand(id); });
  // Text, selection, undo history and the clipboard decide which edit commands are enabled, so a
  // change in any of them refreshes the states.
  for (CZelvoView* pane : {sourcePane_, translationPane_}) {
    connect(pane, &QPlainTextEdit::textChanged, this, &CMainFrame::UpdateCommandUI);
    connect(pane, &QPlainTextEdit::selectionChanged, this, &CMainFrame::UpdateCommandUI);
    connect(pane, &QPlainTextEdit::undoAvailable, this, &CMainFrame::UpdateCommandUI);
  }
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::UpdateCommandUI);
  connect(doc_, &CZelvoDoc::CommandStateChanged, this, &CMainFrame::UpdateCommandUI);
}

// For running a command by id from code. The states are refreshed first, so that the test does not
// rely on an old one. True means the command was triggered, not that it succeeded.
bool CMainFrame::RunCommand(uint32_t id) {
  UpdateCommandUI();
  QAction* action = FindCommand(id);
  if (!action || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

// Asks for each command's state again and applies it to its action. Ids without an action are
// passed over, which lets the loop below run through the whole range of direction ids however few
// are installed.
void CMainFrame::UpdateCommandUI() {
  const auto apply = [this](uint32_t id, const std::function<void(CCmdUI&)>& handler) {
    if (QAction* action = FindCommand(id)) {
      CActionCmdUI ui(action);
      handler(ui);
    }
  };
  apply(ID_TRANSLATE_TEXT, [this](CCmdUI& ui) { doc_->OnUpdateTranslateText(ui); });
  apply(ID_TRANSLATE_CLIPBOARD, [this](CCmdUI& ui) { doc_->OnUpdateTranslateClipboard(ui); });
  apply(ID_RETURN_TRANSLATION, [this](CCmdUI& ui) { doc_->OnUpdateReturnTranslation(ui); });
  apply(ID_TRANSLATE_ON_THE_FLY, [this](CCmdUI& ui) { doc_->OnUpdateTranslateOnTheFly(ui); });
  for (uint32_t id = ID_DIRECTION_FIRST; id <= ID_DIRECTION_LAST; ++id)
    apply(id, [this, id](CCmdUI& ui) { doc_->OnUpdateDirection(id, ui); });
  // The edit commands follow the pane that has the focus.
  const CZelvoView* pane = activeView_;
  const bool hasSelection = pane && pane->textCursor().hasSelection();
  // Can be null, so the paste handler tests it before asking for text.
  const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
  apply(ID_EDIT_UNDO, [&](CCmdUI& ui) { ui.Enable(pane && pane->document()->isUndoAvailable()); });
  apply(ID_EDIT_CUT, [&](CCmdUI& ui) { ui.Enable(hasSelection); });
  apply(ID_EDIT_COPY, [&](CCmdUI& ui) { ui.Enable(hasSelection); });
  apply(ID_EDIT_PASTE, [&](CCmdUI& ui) { ui.Enable(pane && clip && clip->hasText()); });
}

void CMainFrame::RunEditCommand(uint32_t id) {
  CZelvoView* pane = activeView_;
  if (!pane) return;
  switch (id) {
    case ID_EDIT_UNDO: pane->undo(); break;
    case ID_EDIT_CUT: pane->cut(); break;
    case ID_EDIT_COPY: pane->copy(); break;
    case ID_EDIT_PASTE: pane->paste(); break;
    case ID_EDIT_SELECT_ALL: pane->OnSelectAll(); break;
    default: break;
  }
}

// The refresh is needed because cut, copy and undo depend on the selection and history of the pane
// that is active.
void CMainFrame::SetActiveView(CZelvoView* view) {
  if (activeView_ == view) return;
  activeView_ = view;
  UpdateCommandUI();
}

void CMainFrame::OnNextPane() {
  // With no active pane yet, the source pane is next.
  CZelvoView* next = activeView_ ? activeView_->GetOtherPane() : sourcePane_;
  SetActiveView(next);
  next->setFocus(Qt::TabFocusReason);
}

// While a modal box or dialog is open (a save question, Options) the request
// is dropped: the panes must not change under the user's answer.
void CMainFrame::PreTranslateMessage(uint32_t message) {
  if (QApplication::activeModalWidget()) return;
  if (doc_->IsTranslating()) {
    // The whole function runs again afterwards, so a request is still dropped if a dialog has
    // opened in the meantime.
    RunWhenIdle([this, message] { PreTranslateMessage(message); });
    return;
  }
  if (message == platform::kMsgTranslateClipboard && sourcePane_ && sourcePane_->GetDocument())
    sourcePane_->GetDocument()->OnTranslateClipboard();
}

// Runs the task once: at once and before returning when nothing is being translated, otherwise
// after the next TranslationFinished. A caller must therefore set any state the task changes
// before the call.
void CMainFrame::RunWhenIdle(std::function<void()> task) {
  if (!doc_->IsTranslating()) {
    task();
    return;
  }
  // Queued: the task runs after OnTranslateText has returned.
  connect(doc_, &CZelvoDoc::TranslationFinished, this, std::move(task),
          static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The engine must not go while it works: the window closes when it is done.
  if (doc_->IsTranslating()) {
    event->ignore();
    // One waiting close is enough; more would bring up the save question again for each click.
    if (closeWaiting_) return;
    closeWaiting_ = true;
    RunWhenIdle([this] {
      // Cleared before close, which enters closeEvent again: if the window stays open after all, a
      // later close can wait once more.
      closeWaiting_ = false;
      close();
    });
    return;
  }
  // May ask the user; false keeps the window open.
  if (doc_->SaveModified())
    event->accept();
  else
    event->ignore();
}

// Rebuilds the recent file items from nothing, so it can be called after any change of the list.
void CMainFrame::UpdateRecentFileMenu() {
  for (int i = 0; i < kRecentFileCount; ++i) {
    // take also removes the entry from actions_, so no lookup finds an action about to go.
    // Deletion is deferred because the call may come from the triggered signal of that very item.
    if (QAction* old = actions_.take(ID_FILE_MRU_FILE1 + i)) {
      fileMenu_->removeAction(old);
      old->deleteLater();
    }
  }
  // The items go where the "Recent File" placeholder stood, before the third separator.
  QAction* before = fileMenu_->actions().at(6);
  const QStringList files = recentFiles_ ? recentFiles_->Files() : QStringList();
  if (files.isEmpty()) {
    // A disabled entry under the first id marks an empty list, and the next call removes it like
    // any other item.
    QAction* placeholder = AddCommand(ID_FILE_MRU_FILE1, QStringLiteral("Recent File"));
    placeholder->setEnabled(false);
    fileMenu_->insertAction(before, placeholder);
    return;
  }
  // Relies on the list holding at most kRecentFileCount files, since the cleanup above takes out
  // only that many.
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    // The first file shows as "1 path" with the digit as its access key. The path is filled in
    // last, so a percent sign in it is not taken for a placeholder.
    QAction* item = AddCommand(ID_FILE_MRU_FILE1 + i, QStringLiteral("&%1 %2").arg(i + 1).arg(path));
    fileMenu_->insertAction(before, item);
    // The path is captured by value, because the list it came from is gone when the item is
    // chosen.
    connect(item, &QAction::triggered, this, [this, path] { emit RecentFileChosen(path); });
  }
}
