// GetVerbPrepGovernmentAt on its own: tests of the clause rules put a
// recording version of it in its place, and a file of its own lets them do so
// while the other look-ups still link.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

void GetVerbPrepGovernmentAt(CEngine* engine, PackedGovernment* out, int16_t pos, char kind, int16_t flags,
                             int16_t next) {
  if (out == nullptr) return;
  if (IsValidPosition(engine, pos) == 0) {
    *out = PackedGovernment{};
    out->word = -1;
    out->predicateVariant = -1;
    return;
  }
  GetVerbPrepGovernment(engine, out, GetWordAt(engine, pos), kind, flags, next);
  if (out->govCode != 0 && engine->wordList == nullptr) {
    out->predicatePos = pos;
    out->predicateVariant = GetSlotAt(engine, pos)->current;
  }
}

}  // namespace es_en
