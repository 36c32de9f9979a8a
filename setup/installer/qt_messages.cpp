// Message boxes with Qt, and from the worker's thread.
#include "setup/installer/qt_messages.h"

#include <unistd.h>

#include <QMessageBox>
#include <QThread>
#include <cstdio>

namespace setup {

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kError: return QMessageBox::Critical;
    case MessageIcon::kWarning: return QMessageBox::Warning;
    case MessageIcon::kQuestion: return QMessageBox::Question;
    case MessageIcon::kInformation: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer CQtMessages::Show(const std::string& text, const std::string& caption, MessageIcon icon,
                                MessageButtons buttons) {
  QMessageBox box(QtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::NoButton, owner_.data());
  if (buttons == MessageButtons::kOk) {
    box.setStandardButtons(QMessageBox::Ok);
  } else {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(buttons == MessageButtons::kYesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes);
  }
  if (owner_) {
    owner_->raise();
    owner_->activateWindow();
  }
  // Run from a terminal, what went wrong is said there too.
  if ((icon == MessageIcon::kError || icon == MessageIcon::kWarning) && ::isatty(STDERR_FILENO))
    std::fprintf(stderr, "setup: %s\n", text.c_str());
  int answer = box.exec();
  if (buttons == MessageButtons::kOk) return MessageAnswer::kOk;
  return answer == QMessageBox::Yes ? MessageAnswer::kYes : MessageAnswer::kNo;
}

MessageAnswer CThreadMessages::Show(const std::string& text, const std::string& caption, MessageIcon icon,
                                    MessageButtons buttons) {
  MessageAnswer unseen = buttons == MessageButtons::kOk ? MessageAnswer::kOk : MessageAnswer::kNo;
  if (QThread::currentThread() == context_->thread())
    return abandoned_ ? unseen : target_->Show(text, caption, icon, buttons);
  MessageAnswer answer = unseen;
  // The wizard's thread never waits for the worker while the worker waits
  // here: it only joins the worker after the worker said it has ended.
  QMetaObject::invokeMethod(
      context_,
      [&] {
        if (!abandoned_) answer = target_->Show(text, caption, icon, buttons);
      },
      Qt::BlockingQueuedConnection);
  return answer;
}

}  // namespace setup
