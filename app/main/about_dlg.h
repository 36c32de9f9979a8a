// CAboutDlg: the About dialog (dialog 100): the program's name and version,
// the list of installed products and the information box, both empty in this
// system, and a Help button.
#pragma once

#include <QDialog>

class QListWidget;
class QPlainTextEdit;

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  // Button 1016: the program's help file.
  void OnHelp();
  QListWidget* ProductList() const { return products_; }

 private:
  QListWidget* products_;
  QPlainTextEdit* information_;
};
