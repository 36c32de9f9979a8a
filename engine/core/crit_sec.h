// CCritSec: the owner of one lock. Recursive, because a translator re-enters
// its own object lock from inside its operations. Not copyable.
#pragma once

#include <memory>
#include <mutex>

namespace zelvo {

class CCritSec {
 public:
  CCritSec();
  virtual ~CCritSec();
  CCritSec(const CCritSec&) = delete;
  CCritSec& operator=(const CCritSec&) = delete;

  // Blocks until the calling thread holds the lock; a thread that holds it
  // already enters again. Every Enter needs one Leave on the same thread.
  void Enter();
  void Leave();

 private:
  std::unique_ptr<std::recursive_mutex> mutex_;  // heap storage, as the lock's owner
};

}  // namespace zelvo
