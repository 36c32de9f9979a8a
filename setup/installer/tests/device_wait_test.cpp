#include <atomic>
#include <chrono>
#include <thread>

#include "setup/installer/device_access.h"
#include "setup/installer/device_wait.h"
#include "setup/installer/tests/test_support.h"

namespace setup::testing {
namespace {

// What the pump saw, and what it does on its calls (plain functions: the pump
// is a function pointer).
std::atomic<int> g_pumps{0};
std::atomic<bool> g_allSentOnly{true};
CWaitEvent* g_setOnFirstPump = nullptr;
CWaitEvent* g_setOnSecondPump = nullptr;

void TestPump(bool sentOnly) {
  if (!sentOnly) g_allSentOnly = false;
  const int call = ++g_pumps;
  if (call == 1 && g_setOnFirstPump) g_setOnFirstPump->Set();
  if (call == 2 && g_setOnSecondPump) g_setOnSecondPump->Set();
}

class DeviceWait : public ::testing::Test {
 protected:
  DeviceWait() : root_(TestFolder("wait")) {
    g_pumps = 0;
    g_allSentOnly = true;
    g_setOnFirstPump = g_setOnSecondPump = nullptr;
    SetMessagePump(&TestPump);
  }
  ~DeviceWait() override {
    SetMessagePump(nullptr);
    fs::remove_all(root_);
  }
  fs::path root_;
  CRecordingDevice device_{root_};
};

TEST_F(DeviceWait, ConnectionAnswersItsOwnResultAndTheWaitHandlesSentMessagesOnly) {
  for (HRESULT result : {S_OK, E_FAIL}) {
    device_.connect = [result] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));  // a few looks of the wait
      return result;
    };
    CWaitEvent cancel;
    EXPECT_EQ(ConnectRapi(&device_, &cancel), result);
  }
  EXPECT_GT(g_pumps, 0);
  EXPECT_TRUE(g_allSentOnly);
  // The wizard's check goes the same way, over the device root itself.
  device_.connect = nullptr;
  CScriptedMessages messages;
  EXPECT_TRUE(IsDeviceConnected({&device_, &messages}));
}

TEST_F(DeviceWait, CancelEndsTheWaitButTheAttemptIsAwaited) {
  CWaitEvent cancel, release;
  std::atomic<bool> attemptOver{false};
  device_.connect = [&] {
    release.WaitFor(5000);
    attemptOver = true;
    return S_OK;
  };
  g_setOnFirstPump = &cancel;
  g_setOnSecondPump = &release;
  EXPECT_EQ(ConnectRapi(&device_, &cancel), kConnectCancelled);
  EXPECT_TRUE(attemptOver);
}

// Past the wait a failing device counts as not connected; one that connects
// late is connected all the same (a loaded machine must not lose its device).
TEST_F(DeviceWait, ASlowDeviceAnswersWhatItsAttemptGave) {
  for (const HRESULT late : {E_UNEXPECTED, S_OK}) {
    std::atomic<bool> attemptOver{false};
    device_.connect = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(kConnectWaitMs + 200));
      attemptOver = true;
      return late;
    };
    EXPECT_EQ(ConnectRapi(&device_, nullptr), late == S_OK ? S_OK : E_FAIL);
    EXPECT_TRUE(attemptOver);
  }

  const CWaitEvent never;
  const CWaitEvent* events[] = {&never};
  EXPECT_EQ(WaitWithMessagePump(1, events, 30, 0), kWaitTimeout);
  EXPECT_FALSE(g_allSentOnly);  // without flag bit 0 every message is handled
}

}  // namespace
}  // namespace setup::testing
