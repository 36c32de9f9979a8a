// The paradigm data of a general dictionary, shared by every open of the file
// in the process: each translator opens its own connection, and a copy of the
// forms per connection cost about 250 KB each.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/zelvoldb/dictionary_file.h"
#include "platform/zelvoldb/shared_key_index.h"

namespace zelvoldb {

std::shared_ptr<const FlexData> CDictionaryFile::SharedFlex() {
  const std::string key = FileIdentity(path_);
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<const FlexData>> known;
  std::lock_guard<std::mutex> lock(mutex);
  for (auto it = known.begin(); it != known.end();) it = it->second.expired() ? known.erase(it) : std::next(it);
  if (!key.empty())
    if (std::shared_ptr<const FlexData> shared = known[key].lock()) return shared;
  auto flex = std::make_shared<FlexData>();
  if (!LoadFlex(flex.get())) return nullptr;
  if (!key.empty()) known[key] = flex;
  return flex;
}

}  // namespace zelvoldb
