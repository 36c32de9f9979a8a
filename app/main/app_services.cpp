/*
 * Puts the Qt desktop behind the set of service functions and offers the message helpers built on
 * them. Callers go through AppServices, whose members can be replaced one by one; ShowMessage and
 * ReportError look the member up at each call, so a replacement takes effect at once.
 * ResetAppServices brings the desktop functions back.
 */
#include "app/main/app_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <cstdio>

#include "app/main/resource_ids.h"
#include "app/main/string_table.h"

namespace zelvo {
namespace {

Answer DesktopMessageBox(QWidget* owner, const QString& text, const QString& title, Buttons buttons,
                         BoxIcon icon) {
  QMessageBox box(owner);
  box.setWindowTitle(title);
  box.setText(text);
  box.setIcon(icon == BoxIcon::kExclamation   ? QMessageBox::Warning
              : icon == BoxIcon::kInformation ? QMessageBox::Information
                                              : QMessageBox::NoIcon);
  if (buttons == Buttons::kYesNoCancel) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    // Esc and closing the box answer Cancel, so dismissing a question never counts as Yes or No.
    box.setEscapeButton(QMessageBox::Cancel);
  } else if (buttons == Buttons::kYesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  // A box of a program whose window is not in front still comes to the front.
  box.setWindowFlag(Qt::WindowStaysOnTopHint, owner == nullptr);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::kYes;
    case QMessageBox::No: return Answer::kNo;
    case QMessageBox::Ok: return Answer::kOk;
    // Cancel arrives here, as does any unexpected result. The answer is one that fits the buttons
    // shown: kOk, kNo or kCancel.
    default:
      return buttons == Buttons::kOk ? Answer::kOk : buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
  }
}

// The request is both input and output; when the user cancels it stays unchanged.
bool DesktopFileDialog(QWidget* owner, FileDialogRequest& request) {
  QFileDialog dialog(owner, request.title);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setNameFilters(request.filters);
  // The index counts from 1. One out of range leaves the dialog on its own first choice.
  if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
    dialog.selectNameFilter(request.filters[request.filterIndex - 1]);
  if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
  // After setDirectory, because a file name with a full path moves the dialog to its own folder.
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  request.fileName = dialog.selectedFiles().front();
  // indexOf gives -1 for an unknown filter, which becomes 0 here and 1 on the next line; the
  // second filter gives 2.
  request.filterIndex = static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (request.filterIndex < 1) request.filterIndex = 1;
  return true;
}

CAppServices DesktopServices() {
  CAppServices services;
  services.messageBox = DesktopMessageBox;
  services.fileDialog = DesktopFileDialog;
  services.beep = [] { QApplication::beep(); };
  services.startProgram = [](const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
  };
  services.showHelp = platform::ShowHelpFile;
  return services;
}

}  // namespace

// Created on the first call and the same object ever after, so changes made through the reference
// hold for the whole program.
CAppServices& AppServices() {
  static CAppServices services = DesktopServices();
  return services;
}

// Assigns into the existing object, so references already taken stay valid.
void ResetAppServices() { AppServices() = DesktopServices(); }

Answer ShowMessage(QWidget* owner, const QString& text, Buttons buttons, BoxIcon icon) {
  return AppServices().messageBox(owner, text, LoadString(AFX_IDS_APP_TITLE), buttons, icon);
}

Answer ShowMessage(QWidget* owner, uint32_t stringId, Buttons buttons, BoxIcon icon) {
  return ShowMessage(owner, LoadString(stringId), buttons, icon);
}

// Standard error is written and flushed first, since the box does not return until the user
// answers it.
void ReportError(QWidget* owner, const QString& text) {
  std::fprintf(stderr, "pzelvo: %s\n", text.toUtf8().constData());
  std::fflush(stderr);
  ShowMessage(owner, text, Buttons::kOk, BoxIcon::kExclamation);
}

}  // namespace zelvo
