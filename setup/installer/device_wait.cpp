#include "setup/installer/device_wait.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace setup {

namespace {

// How long one look at the events lasts before the pump runs again.
constexpr int kLookMs = 10;

MessagePump g_pump = nullptr;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The first set event, or `count`.
size_t FirstSet(size_t count, const CWaitEvent* const* events) {
  for (size_t i = 0; i < count; ++i)
    if (events[i] && events[i]->IsSet()) return i;
  return count;
}

}  // namespace

void CWaitEvent::Set() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

bool CWaitEvent::IsSet() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return set_;
}

bool CWaitEvent::WaitFor(int milliseconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return set_; });
}

void SetMessagePump(MessagePump pump) { g_pump = pump; }

uint32_t WaitWithMessagePump(size_t count, const CWaitEvent* const* events, int32_t timeoutMs, uint32_t flags) {
  const int64_t start = NowMs();
  int32_t remaining = timeoutMs;
  for (;;) {
    size_t set = FirstSet(count, events);
    if (set < count) return static_cast<uint32_t>(set);
    // The last event is watched for the look; the others are seen at the next one.
    const int look = timeoutMs == kWaitInfinite ? kLookMs : std::min(kLookMs, std::max(remaining, 0));
    if (count > 0 && events[count - 1]) events[count - 1]->WaitFor(look);
    else std::this_thread::sleep_for(std::chrono::milliseconds(look));
    set = FirstSet(count, events);
    if (set < count) return static_cast<uint32_t>(set);
    if (g_pump) g_pump((flags & kWaitSentMessagesOnly) != 0);
    if (timeoutMs == kWaitInfinite) continue;
    remaining = static_cast<int32_t>(timeoutMs - (NowMs() - start));
    if (remaining < 0) return kWaitTimeout;
  }
}

HRESULT ConnectRapi(platform::rapi::IRemoteDevice* device, const CWaitEvent* cancel) {
  struct Attempt {
    CWaitEvent done;
    HRESULT result = E_FAIL;
  };
  auto attempt = std::make_shared<Attempt>();
  std::thread connecting([device, attempt] {
    attempt->result = device->Connect();
    attempt->done.Set();
  });
  const CWaitEvent* events[] = {cancel, &attempt->done};
  const uint32_t outcome = WaitWithMessagePump(2, events, kConnectWaitMs, kWaitSentMessagesOnly);
  // The device is used again only once the attempt is over, whatever came first.
  const CWaitEvent* ended[] = {&attempt->done};
  WaitWithMessagePump(1, ended, kWaitInfinite, kWaitSentMessagesOnly);
  connecting.join();
  if (outcome == 1) return attempt->result;
  if (outcome == 0) return kConnectCancelled;
  // The device layer has no way to take back a connection that came late:
  // a connection that succeeded is open and answers as one.
  return SUCCEEDED(attempt->result) ? attempt->result : E_FAIL;
}

}  // namespace setup
