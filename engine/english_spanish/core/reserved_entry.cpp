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

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

bool MarkerAt(const std::string& t, size_t p) {
  if (p + 4 >= t.size()) return false;
  char head[5] = {};
  for (size_t k = 0; k < 4; ++k) head[k] = Upper(t[p + k]);
  return std::strcmp(head, "AZJQ") == 0 || std::strcmp(head, "ZAJQ") == 0;
}

const ReservedWordTable* TableOf(CEngine* engine) {
  const auto* sink = dynamic_cast<const CEsOutputSink*>(engine->outputSink);
  return sink != nullptr ? sink->reservedTable : nullptr;
}

}  // namespace

void SubstituteReservedMarkers(CEngine* engine, char* text, int max) {
  const ReservedWordTable* table = TableOf(engine);
  if (table == nullptr || text == nullptr) return;
  std::string t(text);
  for (size_t p = 0; p < t.size();) {
    if (!MarkerAt(t, p)) {
      ++p;
      continue;
    }
    size_t q = p + 4;
    int n = 0;
    while (q < t.size() && IsDigitChar(t[q]) && n < 100000) n = n * 10 + (t[q++] - '0');
    if (q == p + 4 || q >= t.size() || !HasReservedEntry(table, n)) {
      p += 4;
      continue;
    }
    std::string reserved;
    WideToEngineTextEs(ReservedEntryText(table, n), &reserved);
    t.replace(p, q + 1 - p, reserved);
    p += reserved.size();
  }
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
  for (size_t k = std::strlen(out->headword); k < size_t(kHeadwordSize - 1); ++k) out->headword[k] = ' ';
  out->headword[kHeadwordSize - 1] = '\0';
  SubstituteReservedMarkers(engine, out->translation, kTranslationSize - 2);
  return int16_t(ReturnTrueStub(engine, out));
}

}  // namespace en_es
