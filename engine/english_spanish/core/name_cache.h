// The engine's cache of translated proper names: the only state of the
// special constructions that lives from one sentence to the next.
#pragma once

#include <cstdint>

namespace en_es {

inline constexpr int kNameCacheSlots = 10;
inline constexpr int kNameCacheTextSize = 1025;  // 1024 characters and a NUL

struct NameCacheEntry {
  char name[kNameCacheTextSize] = {};
  char text[kNameCacheTextSize] = {};
  int16_t paradigm = 0;
  int16_t form = 0;
};

// Entries 0..count-1 are in use; next is the slot the next name takes.
struct NameCache {
  NameCacheEntry entries[kNameCacheSlots];
  int32_t count = 0;
  int32_t next = 0;
};

}  // namespace en_es
