// Message boxes of the wizard: CQtMessages shows them with Qt; CThreadMessages
// lets the install worker's thread show them on the wizard's thread and wait
// for the answer.
#pragma once

#include <QPointer>
#include <QWidget>
#include <atomic>

#include "setup/installer/user_messages.h"

namespace setup {

class CQtMessages : public IUserMessages {
 public:
  // `owner` (may be null) owns the boxes; set it once the wizard exists.
  explicit CQtMessages(QWidget* owner = nullptr) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                     MessageButtons buttons = MessageButtons::kOk) override;

 private:
  QPointer<QWidget> owner_;
};

// Passes each message to `target` on the thread of `context`. Once Abandon is
// called, messages are answered at once without being shown (No for a
// question), so a thread that still asks cannot hold up the wizard's end.
class CThreadMessages : public IUserMessages {
 public:
  CThreadMessages(QObject* context, IUserMessages* target) : context_(context), target_(target) {}
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                     MessageButtons buttons) override;
  void Abandon() { abandoned_ = true; }

 private:
  QObject* context_;
  IUserMessages* target_;
  std::atomic<bool> abandoned_{false};
};

}  // namespace setup
