// The four pages of the installer's wizard: install type (103), destination
// medium (106), components (102) and confirmation (107). Each builds its
// content on its first activation and keeps the choices made when the user
// goes back and forth; the wizard calls OnSetActive each time a page shows.
#pragma once

#include <QLabel>
#include <QWizardPage>
#include <filesystem>

#include "setup/installer/components.h"
#include "setup/installer/device_access.h"
#include "setup/installer/wizard_logic.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace setup {

// What the pages share: the component data and the device, both owned by the wizard.
struct CWizardContext {
  CComponentData data;
  CDeviceLink link;  // the device, and the messages of the wizard's thread
  std::filesystem::path sourceFolder;
  bool maintenance = false;
  int installChoice = 0;  // the install-type page's button
};

// A text that can be switched to red (space warnings).
class CColorStatic : public QLabel {
 public:
  using QLabel::QLabel;
  void SetColored(bool colored);
};

class CBasePage : public QWizardPage {
 public:
  explicit CBasePage(CWizardContext* context) : context_(context) {}
  virtual void OnSetActive() {}
  // Asks whether to cancel the installation; true for Yes.
  virtual bool QueryCancel();

 protected:
  CWizardContext* context_;
  bool built_ = false;  // content made on the first activation
};

class CInstallType : public CBasePage {
 public:
  explicit CInstallType(CWizardContext* context);
  void OnSetActive() override;
  int nextId() const override;
  bool validatePage() override;
  QRadioButton* Button(int choice) const { return choice == 0 ? first_ : second_; }

 private:
  QRadioButton* first_;
  QRadioButton* second_;
  QLabel* firstText_;
  QLabel* secondText_;
};

class CDestinationTypeDlg : public CBasePage {
 public:
  explicit CDestinationTypeDlg(CWizardContext* context);
  void OnSetActive() override;
  int nextId() const override { return kPageConfirm; }
  bool validatePage() override;
  QListWidget* Media() const { return media_; }

 private:
  void OnMediumChanged();

  QListWidget* media_;
  CColorStatic* requiredLabel_;  // "Space required:"
  CColorStatic* required_;
  QLabel* available_;
  int64_t total_ = 0;
};

class CComponentsPage : public CBasePage {
 public:
  explicit CComponentsPage(CWizardContext* context);
  void OnSetActive() override;
  int nextId() const override { return kPageConfirm; }
  bool validatePage() override;
  QTreeWidget* Tree() const { return tree_; }
  QLineEdit* Destination() const { return destination_; }
  // The tree item of a component (null when it has none).
  QTreeWidgetItem* ItemOf(int c) const { return items_[c]; }

 private:
  void Build();
  int ComponentOf(QTreeWidgetItem* item) const;
  void OnItemChanged(QTreeWidgetItem* item);
  void OnSelectionChanged();
  void OnDestinationEdited(const QString& text);
  void ShowRequired();

  QTreeWidget* tree_;
  QLineEdit* destination_;
  QLabel* processor_;
  QLabel* version_;
  QLabel* requiredMain_;
  QLabel* requiredCard_;
  QLabel* available_;
  QTreeWidgetItem* items_[kComponentCount] = {};
  bool filling_ = false;
};

class CConfirmDlg : public CBasePage {
 public:
  explicit CConfirmDlg(CWizardContext* context, const bool* finished);
  void OnSetActive() override;
  int nextId() const override { return -1; }
  bool QueryCancel() override;
  // From the worker, on the wizard's thread.
  void SetStatus(const QString& text);
  void SetProgressRange(int maximum);
  void SetProgressPos(int position);
  QPlainTextEdit* Details() const { return details_; }
  QLabel* Status() const { return status_; }

 private:
  const bool* finished_;
  QPlainTextEdit* details_;
  QLabel* status_;
  QProgressBar* progress_;
};

}  // namespace setup
