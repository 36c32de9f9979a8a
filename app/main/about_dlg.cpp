/*
 * Builds the About dialog in code and routes its two buttons: OK closes it, Help opens the
 * program's help over it. The widgets are children of the dialog and are deleted with it, so the
 * plain pointers kept to the list and the information box need no cleanup.
 */
#include "app/main/about_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/main/icons.h"
#include "app/main/resource_ids.h"
#include "app/main/zelvo_app.h"

using namespace zelvo;

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About..."));
  auto* icon = new QLabel(this);
  icon->setPixmap(AppIcon().pixmap(32, 32));
  auto* name = new QLabel(QStringLiteral("Pocket Zelvo 4.0"), this);
  products_ = new QListWidget(this);
  products_->setObjectName(QStringLiteral("installedProducts"));
  // The numeric control id travels with the widget as a property, so it can be found by number as
  // well as by object name.
  products_->setProperty("controlId", IDC_ABOUT_PRODUCTS);
  information_ = new QPlainTextEdit(this);
  information_->setObjectName(QStringLiteral("information"));
  information_->setProperty("controlId", IDC_ABOUT_INFO);
  information_->setReadOnly(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  QPushButton* help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
  help->setObjectName(QStringLiteral("help"));
  help->setProperty("controlId", IDC_ABOUT_HELP);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Connected by itself, because a button with the help role does not make the box emit accepted
  // and so leaves the dialog open.
  connect(help, &QPushButton::clicked, this, &CAboutDlg::OnHelp);

  auto* layout = new QGridLayout(this);
  layout->addWidget(icon, 0, 0);
  layout->addWidget(name, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Installed products:"), this), 1, 0, 1, 2);
  layout->addWidget(products_, 2, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Information:"), this), 3, 0, 1, 2);
  layout->addWidget(information_, 4, 0, 1, 2);
  layout->addWidget(buttons, 5, 0, 1, 2);
}

void CAboutDlg::OnHelp() { ShowProgramHelp(this); }
