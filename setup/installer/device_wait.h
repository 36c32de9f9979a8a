// Waiting for the device connection while the interface keeps answering, in
// place of the platform's wait on handles with its message pump.
//
// The wait watches CWaitEvents (set by another thread, or by the caller's
// interface) and, between looks, lets the program handle its messages through
// the pump the program sets (none by default: the wait then only waits). The
// connection is made on a thread of its own so that a slow device cannot hold
// the interface for longer than the wait allows.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/rapi/rapi.h"

namespace setup {

// An event that stays set once set; any thread may set it or wait for it.
class CWaitEvent {
 public:
  void Set();
  bool IsSet() const;
  // True once set, false when `milliseconds` went by first.
  bool WaitFor(int milliseconds) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool set_ = false;
};

constexpr uint32_t kWaitTimeout = 258;           // the platform's WAIT_TIMEOUT
constexpr int32_t kWaitInfinite = -1;
constexpr uint32_t kWaitSentMessagesOnly = 1;    // flag bit 0
constexpr HRESULT kConnectCancelled = static_cast<HRESULT>(0x800704C7);
constexpr int kConnectWaitMs = 1000;

// The program's message handling, run between the looks of a wait: with
// sentOnly, only what other threads hand over and wait for (input and the
// rest stay queued); otherwise everything that is waiting.
using MessagePump = void (*)(bool sentOnly);
void SetMessagePump(MessagePump pump);

// Waits until one of the `count` events is set (answer: its index, the first
// set one in order) or until timeoutMs went by (kWaitTimeout; kWaitInfinite
// never times out), running the pump as flags say meanwhile.
uint32_t WaitWithMessagePump(size_t count, const CWaitEvent* const* events, int32_t timeoutMs, uint32_t flags);

// Connects to the device within kConnectWaitMs, handling only sent messages
// meanwhile: the connection's own result, kConnectCancelled when `cancel` was
// set first, E_FAIL when the time ran out. The connecting thread has ended
// when this returns.
HRESULT ConnectRapi(platform::rapi::IRemoteDevice* device, const CWaitEvent* cancel);

}  // namespace setup
