/*
 * Shows the installed parts as a tree with check boxes and drives their removal. OnInitDialog
 * fills items_ from the registry and treeItems_ in parallel, one slot per item, null where the
 * item has no line. The button leads through OnUninstall to UninstallSelected, which all-mode
 * reaches directly from OnInitDialog. That method asks, checks for a running program, hands the
 * chosen items to the remover and leaves its result in removedEverything_, to be read after the
 * dialog ends.
 */
#include "setup/uninstaller/uninstall_dlg.h"

#include <unistd.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "platform/window/window_messages.h"
#include "setup/uninstaller/uninstall_strings.h"

namespace {

QString Text(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

QMessageBox::StandardButton DesktopMessageBox(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::Icon icon) {
  // Run from a terminal, what went wrong is said there too.
  if ((icon == QMessageBox::Warning || icon == QMessageBox::Critical) && ::isatty(STDERR_FILENO))
    std::fprintf(stderr, "Uninstall: %s\n", text.toLocal8Bit().constData());
  QMessageBox box(icon, Text(kAppName), text, buttons, owner);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The tree's pictures by kind: the kernel, a help system, a translation module.
QIcon ItemIcon(const QStyle* style, RemovalKind kind) {
  // Indexed by RemovalKind, so the pictures must stay in the enum's order and a new kind needs an
  // entry here.
  static constexpr QStyle::StandardPixmap kByKind[] = {QStyle::SP_ComputerIcon, QStyle::SP_MessageBoxQuestion,
                                                       QStyle::SP_FileIcon};
  return style->standardIcon(kByKind[static_cast<int>(kind)]);
}

}  // namespace

QString FindRunningProgram() {
  for (const char* title : {platform::kMainWindowTitle, platform::kLauncherWindowTitle})
    if (platform::FindTopLevelWindow(QString::fromLatin1(title))) return QString::fromLatin1(title);
  return {};
}

// The tree stays empty until OnInitDialog runs, which has to happen before the button is used,
// because UninstallSelected relies on item 0 being there.
CUninstallDlg::CUninstallDlg(bool allMode, CComponentRemover& remover, platform::RegistryStore& registry,
                             QWidget* parent)
    : QDialog(parent), messageBox(DesktopMessageBox), allMode_(allMode), remover_(remover), registry_(registry) {
  setWindowTitle(Text(kStrDialogTitle));
  setWindowIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  tree_ = new QTreeWidget(this);
  tree_->setHeaderHidden(true);
  tree_->setIconSize(QSize(16, 16));
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* uninstall = buttons->addButton(Text(kStrUninstallButton), QDialogButtonBox::AcceptRole);
  uninstall->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &CUninstallDlg::OnUninstall);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Text(kStrSelect), this));
  layout->addWidget(tree_);
  layout->addWidget(buttons);
}

bool CUninstallDlg::OnInitDialog() {
  items_ = BuildUninstallItems(registry_);
  // The slots must be null before the first insert, since InsertTreeItem looks at slot 0 to choose
  // a parent.
  treeItems_.assign(items_.size(), nullptr);
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].readable) InsertTreeItem(i);
  if (allMode_) {
    UninstallSelected(true);
    done(QDialog::Accepted);
    return false;
  }
  if (treeItems_[0]) treeItems_[0]->setExpanded(true);
  return true;
}

// The kernel's line becomes the root and later lines its children, so index 0 has to be inserted
// first. When the kernel is unreadable, slot 0 stays null and the other items stand at the top
// level.
void CUninstallDlg::InsertTreeItem(size_t index) {
  QTreeWidgetItem* line = index == 0 || !treeItems_[0] ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(treeItems_[0]);
  line->setText(0, Text(items_[index].name));
  line->setIcon(0, ItemIcon(style(), items_[index].kind));
  line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
  line->setCheckState(0, Qt::Unchecked);
  treeItems_[index] = line;
}

// An item without a line counts as not ticked.
bool CUninstallDlg::IsTicked(size_t index) const {
  return treeItems_[index] && treeItems_[index]->checkState(0) == Qt::Checked;
}

void CUninstallDlg::OnUninstall() {
  UninstallSelected(false);
  accept();  // the dialog ends whatever happened
}

void CUninstallDlg::UninstallSelected(bool all) {
  removedEverything_ = false;
  QString folders;
  bool modulesStay = false;
  for (size_t i = 1; i < items_.size(); ++i) {
    if (IsTicked(i)) folders += Text(items_[i].folder) + QLatin1Char('\n');
    modulesStay = modulesStay || (treeItems_[i] && items_[i].kind == RemovalKind::kModule && !IsTicked(i));
  }
  // The kernel going while translation modules stay is asked about too.
  QString question = folders.isEmpty() ? QString() : Text(kStrFoldersDeleted) + folders;
  // With the kernel ticked and one shown module left unticked, folders can be empty while
  // modulesStay is true, so this text alone raises the question.
  if (IsTicked(0) && modulesStay) question += Text(kStrKernelNeeded);
  if (!all && !question.isEmpty() &&
      messageBox(this, question + Text(kStrContinue), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) !=
          QMessageBox::Yes)
    return;
  // Nothing has been removed up to here, so refusing leaves the device as it was. All-mode passes
  // over this check as well as the question.
  if (!all) {
    const QString running = FindRunningProgram();
    if (!running.isEmpty()) {
      messageBox(this, Text(kStrInMemory).replace(QLatin1String("%s"), running), QMessageBox::Ok,
                 QMessageBox::Warning);
      return;
    }
  }
  bool everyShownTicked = true, removedAny = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!treeItems_[i]) continue;
    // Updated before the skip below, or an unticked item would not clear the flag. Items without a
    // line count neither way.
    everyShownTicked = everyShownTicked && IsTicked(i);
    if (!all && !IsTicked(i)) continue;
    remover_.RemoveComponent(items_[i]);
    removedAny = true;
  }
  removedEverything_ = remover_.NothingLeftInstalled(all, everyShownTicked);
  // The shared entries and the kernel folder go after the single parts, and only once the remover
  // reports nothing left installed.
  if (removedEverything_) {
    remover_.RemoveSharedEntries(all);
    remover_.RemoveKernelFolder(items_[0]);
  }
  if (!all && removedAny)
    messageBox(this, Text(removedEverything_ ? kStrAllRemoved : kStrPartsRemoved), QMessageBox::Ok,
               QMessageBox::Information);
}
