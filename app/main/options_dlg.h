// The Options sheet (Edit > Options...): the Fonts page (the editor font of
// both panes) and the Launcher page (whether the task-bar launcher shows its
// icon and what a tap on it does). OK runs each page's OnOK in order; Cancel
// changes nothing.
#pragma once

#include <QDialog>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTabWidget;

// Page 103 "Fonts": the process-wide editor font name and size.
class COptionsFontsDlg : public QWidget {
  Q_OBJECT
 public:
  explicit COptionsFontsDlg(QWidget* parent = nullptr);
  // Fills the faces and selects the editor font's, or when that face is not
  // installed the one that stands in for it, and its sizes.
  void OnInitDialog();
  // Combo box 1003 changed: the sizes 8 to 28 of that face.
  void OnFontNameChange();
  void OnOK();
  QComboBox* NameCombo() const { return name_; }
  QComboBox* SizeCombo() const { return size_; }

 private:
  QComboBox* name_;
  QComboBox* size_;
};

// Page 104 "Launcher": profile "Launcher" "Show Launcher" and "Launcher Mode".
class COptionsIconDlg : public QWidget {
  Q_OBJECT
 public:
  explicit COptionsIconDlg(QWidget* parent = nullptr);
  void OnInitDialog();
  // Switched off: the launcher is asked to close (message 1189); switched on
  // from off: the launcher is started.
  void OnOK();
  QCheckBox* ShowCheck() const { return show_; }
  QRadioButton* ClipboardMode() const { return translates_; }
  QRadioButton* OpenMode() const { return opens_; }

 private:
  int showLauncher_ = 1;  // the value when the page was opened
  QCheckBox* show_;
  QRadioButton* translates_;
  QRadioButton* opens_;
};

class COptionsDlg : public QDialog {
  Q_OBJECT
 public:
  explicit COptionsDlg(QWidget* parent = nullptr);
  COptionsFontsDlg& FontsPage() { return *fonts_; }
  COptionsIconDlg& IconPage() { return *icon_; }
  void accept() override;

 private:
  QTabWidget* tabs_;
  COptionsFontsDlg* fonts_;
  COptionsIconDlg* icon_;
};

// The launcher program started by the Launcher page: "pzlaunch" beside this program.
QString LauncherProgramPath();
// The launcher's command line: the device root this program runs on.
QStringList LauncherArguments();
