/*
 * Steps a byte counter kept in the engine; the uint8_t cast turns 256 into 0, then 128.
 */
#include "engine/english_spanish/core/pair_links.h"

#include <cstdint>

#include "engine/english_spanish/core/engine.h"

namespace en_es {

unsigned char NextPairLink(CEngine* e) {
  uint8_t next = static_cast<uint8_t>(e->pairLinkCounter + 1);
  if (next < 128) next = 128;
  e->pairLinkCounter = next;
  return next;
}

}  // namespace en_es
