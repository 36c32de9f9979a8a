// How the installer's code reaches the person at the desktop: message boxes.
// The wizard shows them with Qt; tests answer them from a script. A message
// raised on the install worker's thread is shown by the wizard's thread and the
// worker waits for the answer.
#pragma once

#include <string>

namespace setup {

enum class MessageIcon { kError, kWarning, kQuestion, kInformation };
enum class MessageButtons { kOk, kYesNo, kYesNoDefaultNo };
enum class MessageAnswer { kOk, kYes, kNo };

class IUserMessages {
 public:
  virtual ~IUserMessages() = default;
  virtual MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::kOk) = 0;
};

}  // namespace setup
