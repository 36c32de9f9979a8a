#include "tools/translate/parallel_windows.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "app/core/direction.h"
#include "platform/text/utf.h"
#include "tools/translate/input_text.h"

std::vector<TextWindow> SplitIntoWindows(std::u16string_view text, size_t target) {
  std::vector<TextWindow> windows;
  size_t at = 0;
  while (at < text.size()) {
    size_t size = 0;
    do {
      size += ParagraphLength(text.substr(at + size));
    } while (at + size < text.size() && size < target);
    windows.push_back({at, size});
    at += size;
  }
  return windows;
}

namespace {

// The translation of one window: one Translate call, which copies the line
// ends through, so a window gives what its paragraphs give one by one.
std::string TranslateWindow(CDirection* direction, std::u16string_view window) {
  return platform::Utf16ToUtf8(direction->Translate(window));
}

// The windows' translations as the workers finish them. A worker hands its
// window over without a lock: it stores the text and then the window's done
// flag, and takes the lock only to wake the writer when the writer waits for
// that very window. So a worker never waits on the writer or on another
// worker, even while one of them is off its core.
class CWindowResults {
 public:
  explicit CWindowResults(size_t count) : texts_(count), done_(std::make_unique<std::atomic<bool>[]>(count)) {}

  void Put(size_t window, std::string text) {
    texts_[window] = std::move(text);
    // Both sequentially consistent: either this worker sees the writer
    // waiting for the window, or the writer sees the flag before it sleeps.
    done_[window].store(true);
    if (waitingFor_.load() != window) return;
    // Through the lock, so the writer is past its test or asleep; woken
    // after it, so the writer does not wake into a lock still held.
    { std::lock_guard<std::mutex> hold(lock_); }
    changed_.notify_one();
  }
  void Fail(std::exception_ptr error) {
    std::lock_guard<std::mutex> hold(lock_);
    if (!error_) error_ = error;
    changed_.notify_one();
  }
  // Waits for window `window`; false when a worker failed first.
  bool Take(size_t window, std::string* text) {
    if (!done_[window].load(std::memory_order_acquire)) {
      std::unique_lock<std::mutex> hold(lock_);
      waitingFor_.store(window);
      changed_.wait(hold, [&] { return done_[window].load() || error_; });
      waitingFor_.store(kNoWindow);
      if (!done_[window].load()) return false;
    }
    *text = std::move(texts_[window]);
    return true;
  }
  std::exception_ptr Error() {
    std::lock_guard<std::mutex> hold(lock_);
    return error_;
  }

 private:
  static constexpr size_t kNoWindow = ~size_t{0};
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::string> texts_;  // each written by its worker before its flag
  std::unique_ptr<std::atomic<bool>[]> done_;
  std::atomic<size_t> waitingFor_{kNoWindow};
  std::exception_ptr error_;  // under lock_
};

}  // namespace

void TranslateWindows(size_t workers, const TranslatorOf& translatorOf, std::u16string_view text,
                      const std::vector<TextWindow>& windows,
                      const std::function<void(size_t window, const std::string& translation)>& write) {
  CDirection* first = translatorOf(0);
  if (!first) throw std::invalid_argument("the first worker has no translator");
  if (workers <= 1 || windows.size() <= 1) {
    for (size_t w = 0; w < windows.size(); ++w)
      write(w, TranslateWindow(first, text.substr(windows[w].begin, windows[w].size)));
    return;
  }
  CWindowResults results(windows.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  auto work = [&](size_t worker) {
    try {
      CDirection* direction = worker == 0 ? first : translatorOf(worker);
      if (!direction) return;
      for (size_t w; !stop && (w = next++) < windows.size();)
        results.Put(w, TranslateWindow(direction, text.substr(windows[w].begin, windows[w].size)));
    } catch (...) {
      results.Fail(std::current_exception());
    }
  };
  std::vector<std::thread> threads;
  for (size_t worker = 0; worker < workers; ++worker) threads.emplace_back(work, worker);
  std::exception_ptr error;
  try {
    std::string translation;
    for (size_t w = 0; w < windows.size() && results.Take(w, &translation); ++w) write(w, translation);
  } catch (...) {
    error = std::current_exception();
  }
  stop = true;
  for (std::thread& thread : threads) thread.join();
  if (!error) error = results.Error();
  if (error) std::rethrow_exception(error);
}

void TranslateWindows(const std::vector<CDirection*>& translators, std::u16string_view text,
                      const std::vector<TextWindow>& windows,
                      const std::function<void(size_t window, const std::string& translation)>& write) {
  TranslateWindows(translators.size(), [&](size_t worker) { return translators.at(worker); }, text, windows, write);
}
