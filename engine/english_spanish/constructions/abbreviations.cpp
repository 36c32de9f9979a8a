// A word followed by a period tried as an abbreviation whose headword holds
// the period; the period then belongs to the abbreviation, to the sentence
// end, or to both.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/constructions/abbreviations.h"
#include "engine/english_spanish/lexical/token_coding.h"

namespace en_es {
namespace {

// A position outside the window text reads as a blank (no capital).
char WindowChar(const CEngine* engine, int p) {
  return engine->window != nullptr && p >= 0 && p < engine->windowLength ? engine->window[p] : ' ';
}
bool Capital(const CEngine* engine, int p) {
  const char c = WindowChar(engine, p);
  return c >= 'A' && c <= 'Z';
}
// A title ("Mr.", "Dr.") keeps its period before the name that follows it.
bool IsTitleCode(const char* code) { return code[6] == 'p' && code[8] == 'p'; }

}  // namespace

int16_t LookUpAbbreviation(CEngine* engine, const char* word, DictEntryRecord* record) {
  if (engine == nullptr || word == nullptr || record == nullptr) return 0;
  const int i = engine->scanPos;
  const int e = engine->windowLength;
  if (WindowChar(engine, i + 1) != '.') return 0;
  std::string text = std::string(word).substr(0, 126) + ".";
  const int rest = std::min(i + 127, e) - i - 1;
  for (int k = 0; k < rest; ++k) text += WindowChar(engine, i + 2 + k);
  if (text.size() > 255) text.resize(255);
  char key[256];
  std::memcpy(key, text.c_str(), text.size() + 1);

  bool found = false;
  for (int attempt = 0; attempt < 2 && !found; ++attempt) {
    int16_t status = 0, dict = engine->dictNumber, used = engine->dictNumber;
    int32_t result = 0;
    LookUpEntry(engine, key, record, &engine->lookupRecord, &engine->matchLength, &status, &dict, &used, 0, 0,
                &result);
    engine->scanPos = int16_t(i + 2);
    if (status != 0 && LookUpCurrentWord(engine, key) != 0) {
      found = true;
      break;
    }
    engine->scanPos = int16_t(i);
    if (attempt == 1) return 0;
    // The dictionary may hold the abbreviation in lower case only.
    std::memcpy(key, text.c_str(), text.size() + 1);
    engine->matchLength = int16_t(text.size());
    int16_t found16 = 0;
    char caseLetter = ' ';
    NormaliseWordCase(engine, key, &engine->matchLength, &found16, &caseLetter);
  }
  if (engine->matchLength != 0) return 1;

  engine->scanPos = int16_t(i);
  bool nextCapital = false;
  if (i + 5 < e && Capital(engine, i + 3)) {
    int k = i + 4;
    while (k < e && WindowChar(engine, k) != ' ') ++k;
    nextCapital = Capital(engine, k + 1);
  }
  if (nextCapital) {
    engine->scanPos = int16_t(i + 2);
  } else if (e == i + 2 || (e >= i + 3 && Capital(engine, i + 3) && !IsTitleCode(record->code))) {
    // The period ends the sentence as well: it is read again as a token.
    const size_t n = strnlen(record->translation, kTranslationMax);
    if (n >= 2 && record->translation[n - 2] == '.')
      std::memmove(record->translation + n - 2, record->translation + n - 1, 2);
  } else {
    engine->scanPos = int16_t(i + 2);
  }
  engine->tokenClass = 'T';
  return 1;
}

}  // namespace en_es
