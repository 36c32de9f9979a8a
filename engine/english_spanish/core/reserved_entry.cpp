/*
 * Fetches the host's reserved-word entry for a text position, decodes it into a dictionary record
 * and then replaces the numbered markers in its headword and translation. The replacement texts
 * come from the table held by the engine's output sink, converted from wide to engine text.
 * Decoding must come first, since the markers are replaced in the decoded fields.
 */
#include "engine/english_spanish/core/reserved_entry.h"

#include <cstring>
#include <string>

#include "engine/core/lookup_records.h"
#include "engine/core/reserved_words.h"
#include "engine/core/sink_calls.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/es_output_sink.h"
#include "engine/english_spanish/core/property_exchange.h"

namespace en_es {
namespace {

// Null when there is no sink or it is of another type; markers then stay as they are, but the
// entry is still delivered.
const ReservedWordTable* TableOf(CEngine* engine) {
  const auto* sink = dynamic_cast<const CEsOutputSink*>(engine->outputSink);
  return sink != nullptr ? sink->reservedTable : nullptr;
}

}  // namespace

void SubstituteReservedMarkers(CEngine* engine, char* text, int max) {
  const ReservedWordTable* table = TableOf(engine);
  if (table == nullptr || text == nullptr) return;
  std::string t(text);
  ReplaceNumberedMarkers(table, &t, [table](int n) {
    std::string reserved;
    WideToEngineTextEs(ReservedEntryText(table, n), &reserved);
    return reserved;
  });
  // The terminator is copied too, so text needs room for max + 1 bytes.
  if (t.size() > size_t(max)) t.resize(size_t(max));
  std::memcpy(text, t.c_str(), t.size() + 1);
}

int16_t FetchReservedWord(CEngine* engine, const char* position, DictEntryRecord* out) {
  ShortEntry entry{};
  static_assert(sizeof entry == kReservedEntrySize);
  if (FetchReservedEntry(engine, position, reinterpret_cast<char*>(&entry)) == 0) return 0;
  if (DecodeShortEntry(&entry, out) != 0) return 0;
  // The headword comes back blank-padded: substitute on the text, pad again.
  size_t end = strnlen(out->headword, kHeadwordSize - 1);
  while (end > 0 && out->headword[end - 1] == ' ') --end;
  out->headword[end] = '\0';
  SubstituteReservedMarkers(engine, out->headword, kHeadwordSize - 1);
  // Padding restores the fixed width of kHeadwordSize - 1 characters.
  for (size_t k = std::strlen(out->headword); k < size_t(kHeadwordSize - 1); ++k) out->headword[k] = ' ';
  out->headword[kHeadwordSize - 1] = '\0';
  SubstituteReservedMarkers(engine, out->translation, kTranslationSize - 2);
  return int16_t(ReturnTrueStub(engine, out));
}

}  // namespace en_es
