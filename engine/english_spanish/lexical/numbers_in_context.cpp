// Verbal double keys of compound parts reduced to their non-verbal reading.
#include "engine/english_spanish/lexical/numbers_in_context.h"

#include <cstring>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

enum Move { kKeep, kLong, kShort };
struct VerbalKey {
  const char* key;
  const char* head;  // new positions 1-2; null: unchanged
  Move move;
};
// "n7" changes position 2 only; "y\xAF" and "y\xE4" keep code and key.
constexpr VerbalKey kVerbalKeys[] = {
    {"yv", "a0", kLong},  {"y6", "n0", kLong},  {"x6", "n0", kLong},     {"yb", "08", kLong},
    {"ya", "09", kLong},  {"yn", "0\xA1", kKeep}, {"ze", "a0", kShort}, {"g3", "08", kLong},
    {"gf", "a0", kLong},  {"zq", "n0", kShort}, {"n7", "n0", kKeep},     {"y\xAF", nullptr, kKeep},
    {"y\xE4", nullptr, kKeep},
};

}  // namespace

void SplitVerbalToken(CEngine* engine, char* key, DictEntryRecord* entry) {
  if (engine == nullptr || key == nullptr || entry == nullptr || engine->wordList == nullptr) return;
  const VerbalKey* found = nullptr;
  for (const VerbalKey& k : kVerbalKeys)
    if (key[0] == k.key[0] && key[1] == k.key[1]) found = &k;
  if (found == nullptr) return;
  const int16_t i = engine->currentWord;
  if (AddWordFromLookup(engine, *entry, i) == 0) return;
  CToken* token = engine->wordList->Get(i);
  if (token == nullptr) return;
  const int16_t low = FlexHeaderValue(18);
  const int16_t high = static_cast<int16_t>(FlexHeaderValue(6) + FlexHeaderValue(18));
  token->DropHomonymsWithCodeClean(static_cast<int16_t>(low + 1), static_cast<int16_t>(high - 1));
  char* code = token->code;
  if (found->head != nullptr) {
    code[0] = found->head[0];
    code[1] = found->head[1];
    key[0] = found->head[0];
    key[1] = found->head[1];
  }
  if (found->move == kLong) {
    std::memmove(code + 3, code + 15, 15);
    std::memset(code + 18, ' ', 9);
  } else if (found->move == kShort) {
    std::memmove(code + 3, code + 21, 6);
    std::memset(code + 9, ' ', 18);
  }
  token->ToDictEntryRecord(entry);
}

}  // namespace en_es
