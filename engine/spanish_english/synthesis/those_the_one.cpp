// A headless relative that opens the embedded clause gets "the one" or
// "those" in front of it ("the one that", "those who").
#include <cstdint>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/those_the_one.h"

namespace es_en {

namespace {

// A pronoun without features, 19 letters and the zero byte.
constexpr char kPronounCode[] = "m000000000         ";
constexpr int kEmbedded = 1;

int16_t I16(int v) { return static_cast<int16_t>(v); }
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }

CWord* First(CEngine* e, int p) {
  CWordSlot* s = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  return s != nullptr && s->Count() > 0 ? s->GetAt(0) : nullptr;
}

// The new word's first reading: a pronoun with R's animacy and features, its
// dictionary columns the same as the settled ones.
void ShapeReading(CEngine* e, int16_t n, int16_t r) {
  CHomonym* h = GetHomonymAt(e, n, 0);
  CHomonym* rel = First(e, r) != nullptr ? HomonymOf(First(e, r), 0) : nullptr;
  if (h == nullptr) return;
  h->partOfSpeech = 'm';
  h->grammarCode[0] = 'm';
  h->grammarCode[4] = 'i';
  h->grammarCode[7] = static_cast<char>(GetCodeOfClassAt(e, r, 'm', kPosAnimacy));
  if (rel == nullptr) return;
  h->features = rel->features;
  for (int row = 0; row < kFeatureRows && h->features[row][kFeatureNumber] > 0; ++row)
    for (int col = 0; col < 5; ++col) h->features[row][col + 5] = h->features[row][col];
}

}  // namespace

void TranslateThoseTheOne(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k != kEmbedded) return;
  const int16_t x = e->clauseStart[kEmbedded];
  CWord* relative = First(e, x);
  if (relative == nullptr || GetCodeAt(e, x, 21) != 'T' || GetCodeAt(e, x, 20) == 'X') return;
  if (InsertWordAt(e, x, relative) == 0) return;
  // The stored positions moved up by one; the level opens with the new word.
  if (Valid(e, e->clauseStart[kEmbedded] - 1)) e->clauseStart[kEmbedded] = I16(e->clauseStart[kEmbedded] - 1);
  const int16_t n = e->clauseStart[kEmbedded];
  const int16_t r = I16(n + 1);
  if (!Valid(e, r)) return;
  SetGrammarCodeAt(e, n, kPronounCode, I16(sizeof kPronounCode));
  SetTranslationAt(e, n, CanBeSingularAt(e, r, 'm') != 0 ? "the one" : "those");
  ShapeReading(e, n, r);
  const char level = static_cast<char>('1' + e->clauseCounter);
  CWord* word = GetWordAt(e, n);
  if (word == nullptr) return;
  WordSetCode(e, word, 407, '0');
  WordSetCode(e, GetWordAt(e, r), 407, level);
  CWordSlot* end = Valid(e, e->clauseEnd[kEmbedded]) ? GetSlotAt(e, e->clauseEnd[kEmbedded]) : nullptr;
  if (end != nullptr && end->Count() > 0) WordSetCode(e, end->GetAt(end->Count() - 1), 411, level);
  word->enclosureMark = 0;
  if (GetCodeAt(e, r, 404) != ',') SetCodeAt(e, r, 404, ',');
  CWordSlot* joined = JoinPositionRange(e, n, r, r);
  if (joined == nullptr) return;
  // Both words of the joined position carry the marks (the new word holds a
  // copy of the relative's codes), so the rule does not run on it again.
  for (int i = 0; i < joined->Count(); ++i) {
    WordSetCode(e, joined->GetAt(i), 21, ' ');
    WordSetCodeOfClass(e, joined->GetAt(i), 'm', 20, 'X');
  }
}

}  // namespace es_en
