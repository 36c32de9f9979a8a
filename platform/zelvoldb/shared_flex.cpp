// The paradigm data of a general dictionary, shared by every open of the file
// in the process: each translator opens its own connection, and a copy of the
// forms per connection cost about 250 KB each.
#include <memory>
#include <string>

#include "platform/zelvoldb/dictionary_file.h"
#include "platform/zelvoldb/shared_key_index.h"

namespace zelvoldb {

std::shared_ptr<const FlexData> CDictionaryFile::SharedFlex() {
  auto load = [this]() -> std::shared_ptr<const FlexData> {
    auto flex = std::make_shared<FlexData>();
    return LoadFlex(flex.get()) ? flex : nullptr;
  };
  std::shared_ptr<const FlexData> kept = KeptForFile<const FlexData>(path_, load, [](const FlexData&) { return true; });
  return kept || !FileIdentity(path_).empty() ? kept : load();
}

}  // namespace zelvoldb
