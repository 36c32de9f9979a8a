// A negation word left after the verbs of an element ("is not").
#include "engine/english_spanish/synthesis/negation_words.h"

#include <cstring>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/clause_transfer_access.h"

namespace en_es {
namespace {

bool Valid(const CEngine* e, int i) { return i >= 1 && i <= e->wordCount && i < kWordRecordCount; }
char Letter(const CEngine* e, int i, int p) { return Valid(e, i) ? e->words[i].code[p - 1] : '\0'; }

// Word i is the chain's negation adverb and reads "no" alone.
bool IsNegationAdverb(CEngine* e, int16_t i) {
  if (!Valid(e, i) || Letter(e, i, 1) != 'd' || Letter(e, i, 3) != 'f') return false;
  if (GetClassBlockAt(e, i, 'd')[1] != 'n') return false;
  return std::strcmp(e->words[i].translation, "no#") == 0;
}

// Word i is a negative adverb ('N' as its 'd' block letter 2: "never").
bool IsNegativeAdverb(CEngine* e, int16_t i) {
  return Valid(e, i) && Letter(e, i, 1) == 'd' && GetClassBlockAt(e, i, 'd')[1] == 'N';
}

}  // namespace

int16_t MoveTrailingNegativeAdverbBeforeVerb(CEngine* e, int16_t k) {
  if (e == nullptr || e->words == nullptr) return 0;
  const int16_t first = GetElementStart(e, k);
  const int16_t head = clause_access::Head(e, k);
  if (!Valid(e, first) || first != head || Letter(e, head, 1) != 'v' || HasNoTranslation(e, head) != 0) return 0;
  const int16_t adverb = static_cast<int16_t>(head + 1);
  if (!IsNegativeAdverb(e, adverb)) return 0;
  // One plain text only ("nunca#"); a marked or a longer one stays.
  char text[64] = {};
  const char* t = e->words[adverb].translation;
  const char* end = std::strchr(t, '#');
  const size_t length = end != nullptr ? size_t(end - t) : std::strlen(t);
  if (length == 0 || length >= sizeof text || std::memchr(t, '\t', length) != nullptr) return 0;
  std::memcpy(text, t, length);
  SetWordTranslation(e, adverb, "", kAltFixedParadigm, 0);
  PrependWordToTranslation(e, head, text, kAltFixedParadigm, 0);
  return 1;
}

int16_t MoveTrailingNegationBeforeVerb(CEngine* e, int16_t k) {
  if (e == nullptr || e->words == nullptr) return 0;
  const int16_t first = GetElementStart(e, k);
  const int16_t head = clause_access::Head(e, k);
  if (!Valid(e, first) || !Valid(e, head) || first > head) return 0;
  const bool copula = Letter(e, head, 1259) == 'a' || Letter(e, first, 1259) == 'a';
  // The negation word right after a verb word of the element (or after the
  // head): "is not", "is not big"; and, whatever the verb, one between a
  // printing auxiliary and the head ("has not seen"), which keeps the
  // finishing step's negation rule from placing "no".
  int16_t negation = 0;
  for (int16_t n = static_cast<int16_t>(first + 1); n <= head + 1 && negation == 0; ++n)
    if (IsNegationAdverb(e, n) && std::strchr("viegz", Letter(e, n - 1, 1)) != nullptr) negation = n;
  if (negation == 0 || (!copula && negation >= head)) return 0;
  for (int16_t w = first; w < negation; ++w) {
    const char c = Letter(e, w, 1);
    if (c == '\0' || std::strchr("viegz=", c) == nullptr || HasNoTranslation(e, w) != 0) continue;
    SetWordTranslation(e, negation, "", kAltFixedParadigm, 0);
    PrependWordToTranslation(e, w, "no", kAltFixedParadigm, 0);
    return 1;
  }
  return 0;
}

}  // namespace en_es
