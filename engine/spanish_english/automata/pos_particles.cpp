// A particle of code position 3 'x' joins the word after it, so that the
// pair is one word for the passes that follow.
#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

bool Valid(CEngine* e, int p) { return p >= 1 && p <= 0x7FFF && IsValidPosition(e, static_cast<int16_t>(p)) != 0; }

constexpr int16_t kFoldMarkPosition = 413;

// The token kind the scanner gave the word ('W' a word of letters); the class
// byte that GetTokenClassAt reads is another field.
char TokenKindAt(CEngine* e, int16_t p) {
  const CWord* word = GetWordAt(e, p);
  return word != nullptr ? word->tokenClass : '\0';
}

// Whether the particle at p joins the word at n (not a single-class pronoun).
bool JoinsWordAfter(CEngine* e, int16_t p, int16_t n) {
  if (!Valid(e, n) || TokenKindAt(e, n) != 'W') return false;
  if (IsVerbAt(e, n) != 0 || IsArticleAt(e, n) != 0 || IsAdverbAt(e, n) != 0) return false;
  if (IsPrepositionAt(e, n) != 0 && IsQuoteChar(e, GetEnclosureMarkAt(e, p)) != 0) return false;
  return !(Valid(e, p + 2) && GetCodeOfClassAt(e, static_cast<int16_t>(p + 2), 'k', 3) == 'i');
}

// The particle's readings and text go into the word after it, whose span
// then starts at the particle; the joined word takes the particle's place.
void JoinParticle(CEngine* e, int16_t p, int16_t n) {
  JoinWords(e, p, n, n);
  e->wordInfo.MergeSpans(GetWordIdAt(e, p), GetWordIdAt(e, n));
  DeleteWordListWordAt(e, p);
  SetCodeAt(e, p, kFoldMarkPosition, 'N');
}

}  // namespace

void FoldParticleIntoNextWord(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return;
  // After a join, p holds the joined word; the walk goes on after it.
  for (int16_t p = 1; Valid(e, p); ++p) {
    if (GetCodeOfClassAt(e, p, 'k', 3) != 'x') continue;
    const int16_t n = static_cast<int16_t>(p + 1);
    const bool pronoun = Valid(e, n) && IsPronounAt(e, n) != 0 && HasSingleClassAt(e, n) != 0;
    if (!pronoun) {
      if (!JoinsWordAfter(e, p, n)) continue;
      SplitQuotesFromTranslation(e, p);
    }
    JoinParticle(e, p, n);
  }
}

}  // namespace es_en
