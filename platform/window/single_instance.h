// The one-instance rule of the product's programs: a program whose window is
// already open brings that window to the front and ends; one that finds
// another instance still starting (it holds the lock but has no window yet)
// ends quietly.
//
// The lock is an flock on a file in the user's runtime folder, held for the
// life of this object; the system drops it when the process ends, crashed or
// not, so a lock is never left behind.
#pragma once

#include <QString>

namespace platform {

class CSingleInstance {
 public:
  CSingleInstance() = default;
  ~CSingleInstance();
  CSingleInstance(const CSingleInstance&) = delete;
  CSingleInstance& operator=(const CSingleInstance&) = delete;

  enum class Claim {
    kFirst,         // this process is the one instance; open the window now
    kRaisedOther,   // the running instance's window was asked to come to the front
    kOtherStarting  // another instance holds the lock and has no window yet
  };
  // Claims the instance for title. A runtime folder that cannot be used counts
  // as kOtherStarting: better no second start than two instances.
  Claim Acquire(const QString& title) noexcept;
  // Releases the lock (also done by the destructor).
  void Release() noexcept;

 private:
  int lockFd_ = -1;
};

}  // namespace platform
