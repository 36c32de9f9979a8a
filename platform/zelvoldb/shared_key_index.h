// The key index of one dictionary file, shared by every open of that file in
// the process: the first open that searches starts the load on a thread of
// its own, the others find it loading or loaded. Once the index is ready the
// loader reads the headwords of the entries of several words. The file is known by its
// path and identity (device, inode, size, modification time), so a file the
// compiler replaced by renaming gets an index of its own. The index is
// read-only once ready, and any thread may read it, and so are the
// candidates of each group once one open has gathered them.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/zelvoldb/key_index.h"

namespace zelvoldb {

struct TokenCandidates;

// The key of a file's shared data: its path and identity (device, inode,
// size, modification time); empty when the file cannot be stat'ed.
std::string FileIdentity(const std::string& path);

// The one T the process keeps for the file at `path` (by its identity): the
// one alive when fits(it) says it serves, else make()'s, kept unless null.
// Null when the file cannot be stat'ed.
template <class T, class Make, class Fits>
std::shared_ptr<T> KeptForFile(const std::string& path, Make make, Fits fits) {
  const std::string key = FileIdentity(path);
  if (key.empty()) return nullptr;
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<T>> known;
  std::lock_guard<std::mutex> lock(mutex);
  for (auto it = known.begin(); it != known.end();) it = it->second.expired() ? known.erase(it) : std::next(it);
  std::weak_ptr<T>& slot = known[key];
  std::shared_ptr<T> kept = slot.lock();
  if (!kept || !fits(*kept)) {
    kept = make();
    if (kept) slot = kept;
  }
  return kept;
}

class CSharedKeyIndex {
 public:
  // The index of the file at `path`; null when the file cannot be stat'ed.
  static std::shared_ptr<CSharedKeyIndex> For(const std::string& path);
  ~CSharedKeyIndex();
  CSharedKeyIndex(const CSharedKeyIndex&) = delete;
  CSharedKeyIndex& operator=(const CSharedKeyIndex&) = delete;

  // Starts the load unless it has started; a failed load leaves the index
  // never ready.
  void Start();
  // The index once loaded, else null.
  const CKeyIndex* Ready() const { return ready_.load(std::memory_order_acquire) ? &index_ : nullptr; }
  // Once the index is ready, the candidates of group `group` as an open
  // gathered them first (they are the same for every open), else null.
  const TokenCandidates* KeptCandidates(int group) const {
    return candidates_[group].load(std::memory_order_acquire);
  }
  // Keeps `found` as the candidates of `group` unless another open kept
  // them first; answers the ones kept.
  const TokenCandidates* KeepCandidates(int group, std::unique_ptr<TokenCandidates> found);
  // The headwords of the entries of several words, read after the index
  // is ready; null until then.
  const CHeadwordTable* Headwords() const {
    return headwordsReady_.load(std::memory_order_acquire) ? &headwords_ : nullptr;
  }

 private:
  explicit CSharedKeyIndex(std::string path) : path_(std::move(path)) {}
  void Load();

  const std::string path_;
  std::mutex mutex_;
  bool started_ = false;
  std::thread loader_;
  // The loader writes index_ and then sets ready_; nothing writes it after.
  CKeyIndex index_;
  std::unique_ptr<std::atomic<const TokenCandidates*>[]> candidates_;  // per group
  std::atomic<bool> ready_{false};
  // The loader writes headwords_ after ready_ and then sets headwordsReady_.
  CHeadwordTable headwords_;
  std::atomic<bool> headwordsReady_{false};
  std::atomic<bool> cancel_{false};
};

}  // namespace zelvoldb
