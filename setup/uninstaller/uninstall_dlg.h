// CUninstallDlg: the dialog "Deinstallation" with the tree of the installed
// parts, each with a check box, and the button "Uninstall". In all-mode it
// removes every shown part at once and never waits for the user.
//
// Questions and refusals go through the member messageBox, which the tests
// replace to answer and record.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

#include "setup/uninstaller/component_remover.h"
#include "setup/uninstaller/uninstall_items.h"

class QTreeWidget;
class QTreeWidgetItem;

// The title of a product window that is open ("Pocket Zelvo", else "Pocket
// Zelvo Launcher"), or an empty text.
QString FindRunningProgram();

class CUninstallDlg : public QDialog {
 public:
  CUninstallDlg(bool allMode, CComponentRemover& remover, platform::RegistryStore& registry,
                QWidget* parent = nullptr);

  // Builds the items and the tree. In all-mode removes everything shown and
  // answers false (the dialog has ended); otherwise true: show it.
  bool OnInitDialog();
  // Removes the shown items that are ticked (all: every shown item), after the
  // question and the running-program check when all is clear.
  void UninstallSelected(bool all);
  // Whether the last removal left nothing of the product installed.
  bool RemovedEverything() const { return removedEverything_; }

  const std::vector<UninstallItem>& Items() const { return items_; }
  // The tree line of item index; null when the item is not shown.
  QTreeWidgetItem* TreeItem(size_t index) const { return treeItems_[index]; }
  QTreeWidget* Tree() const { return tree_; }

  std::function<QMessageBox::StandardButton(QWidget* owner, const QString& text, QMessageBox::StandardButtons,
                                            QMessageBox::Icon)>
      messageBox;

 private:
  void OnUninstall();
  void InsertTreeItem(size_t index);
  bool IsTicked(size_t index) const;

  bool allMode_;
  bool removedEverything_ = false;
  CComponentRemover& remover_;
  platform::RegistryStore& registry_;
  QTreeWidget* tree_;
  std::vector<UninstallItem> items_;
  std::vector<QTreeWidgetItem*> treeItems_;
};
