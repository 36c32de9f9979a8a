// The host's reserved-word entry at a text position, for the tokenizer. Kept
// apart from the other sink calls: the category conversion belongs to the
// language module's lexical rules.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/entry_codec.h"
#include "engine/core/itranslator.h"
#include "engine/core/lookup_records.h"
#include "engine/core/output_sink.h"
#include "engine/core/sink_calls.h"
#include "engine/spanish_english/core/translate_driver.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/lexical/category_nouns.h"
#include "engine/spanish_english/lexical/reserved_entry.h"

namespace es_en {

int16_t FetchReservedWord(CEngine* engine, const char* position, DictEntryRecord* out) {
  ShortEntry entry;
  static_assert(sizeof entry == kReservedEntrySize);
  if (FetchReservedEntry(engine, position, reinterpret_cast<char*>(&entry)) == 0) return 0;
  DecodeShortEntry(&entry, out);
  CategoryToNounCode(engine, out);
  return 1;
}

}  // namespace es_en
