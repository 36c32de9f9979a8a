// What the main program asks of the desktop: message boxes, file dialogs, the
// warning sound, starting another program and showing help. The program has
// one set (AppServices), wired to the real desktop; the tests replace its
// members to answer the questions and record what was shown.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/window/help_viewer.h"

class QWidget;

namespace zelvo {

enum class Answer { kOk, kYes, kNo, kCancel };
enum class Buttons { kOk, kYesNo, kYesNoCancel };
enum class BoxIcon { kNone, kExclamation, kInformation };

struct FileDialogRequest {
  bool save = false;       // a save dialog asks before overwriting
  QString title;
  QStringList filters;     // "Plain Text (*.txt)", ...
  int filterIndex = 1;     // in: the filter to start on; out: the one chosen (from 1)
  QString fileName;        // in: preset; out: the chosen file
  QString folder;          // the folder to start in when fileName has none
};

struct CAppServices {
  std::function<Answer(QWidget* owner, const QString& text, const QString& title, Buttons, BoxIcon)>
      messageBox;
  // False when the user cancelled.
  std::function<bool(QWidget* owner, FileDialogRequest& request)> fileDialog;
  std::function<void()> beep;
  // Starts program detached; false when it could not be started.
  std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
  std::function<platform::HelpResult(const QString& path)> showHelp;
};

// The program's services; the defaults use the real desktop.
CAppServices& AppServices();
// Puts the real desktop behind every member again.
void ResetAppServices();

// A message box titled with the program's name.
Answer ShowMessage(QWidget* owner, const QString& text, Buttons buttons = Buttons::kOk,
                   BoxIcon icon = BoxIcon::kNone);
// The same with a string of the string table.
Answer ShowMessage(QWidget* owner, uint32_t stringId, Buttons buttons = Buttons::kOk,
                   BoxIcon icon = BoxIcon::kNone);
// An error: the message box, and the same text on standard error.
void ReportError(QWidget* owner, const QString& text);

}  // namespace zelvo
