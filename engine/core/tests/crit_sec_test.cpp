#include "engine/core/crit_sec.h"

#include <gtest/gtest.h>

#include <thread>

namespace zelvo {

namespace {

// A translator enters its own lock again from inside its operations.
TEST(CCritSec, owner_reenters_and_releases_for_other_threads) {
  CCritSec lock;
  lock.Enter();
  lock.Enter();
  lock.Leave();
  lock.Leave();
  bool entered = false;
  std::thread other([&] {
    lock.Enter();
    entered = true;
    lock.Leave();
  });
  other.join();
  EXPECT_TRUE(entered);
}

}  // namespace

}  // namespace zelvo
