// The candidate classes with their score functions and weight rows, and the
// training direction the score functions share.
#include <cstdlib>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// The verb and participle rows share one pair of score functions and weight rows 10 and 11; only
// the class letter passed on tells them apart.
int ForVerb(CEngine* e, int16_t p) { return ScoreForVerb(e, p, 'v'); }
int AgainstVerb(CEngine* e, int16_t p) { return ScoreAgainstVerb(e, p, 'v'); }
int ForParticiple(CEngine* e, int16_t p) { return ScoreForVerb(e, p, 'e'); }
int AgainstParticiple(CEngine* e, int16_t p) { return ScoreAgainstVerb(e, p, 'e'); }

}  // namespace

// Rows 8 and 9 of the weights belong to no class.
const PosClassScores kPosClassScores[kPosClassCount] = {
    {'t', 0, 1, ScoreForArticle, ScoreAgainstArticle},
    {'n', 2, 3, ScoreForNoun, ScoreAgainstNoun},
    {'v', 10, 11, ForVerb, AgainstVerb},
    {'e', 10, 11, ForParticiple, AgainstParticiple},
    {'a', 4, 5, ScoreForAdjective, ScoreAgainstAdjective},
    {'d', 14, 15, ScoreForAdverb, ScoreAgainstAdverb},
    {'s', 6, 7, ScoreForPronAdjective, ScoreAgainstPronAdjective},
    {'m', 12, 13, ScoreForPronoun, ScoreAgainstPronoun},
    {'j', 18, 19, ScoreForSubordinator, ScoreAgainstSubordinator},
    {'c', 22, 23, ScoreForConjunction, ScoreAgainstConjunction},
    {'h', 16, 17, ScoreForNumeral, ScoreAgainstNumeral},
    {'p', 20, 21, ScoreForPreposition, ScoreAgainstPreposition},
};

// Gives a pointer into the static table, so callers may derive a row index from it. A letter
// without a row gives nullptr.
const PosClassScores* FindPosClassScores(char cls) {
  for (const PosClassScores& entry : kPosClassScores)
    if (entry.cls == cls) return &entry;
  return nullptr;
}

// Asking for 'v' is enough: the class only changes the sign of the direction, so zero here means
// zero for every class. Scores are cached only in that case; otherwise each Get runs the score
// function again.
CForScores::CForScores(CEngine* engine, int16_t p)
    : e_(engine), p_(p), keep_(PosTrainingDirection(engine, p, 'v', true) == 0) {}

int CForScores::Get(char cls) {
  const PosClassScores* entry = FindPosClassScores(cls);
  if (entry == nullptr) return 0;
  // The row number indexes both caches, for example 4 for 'a'.
  const auto i = entry - kPosClassScores;
  if (!keep_) return entry->scoreFor(e_, p_);
  if (!known_[i]) {
    score_[i] = entry->scoreFor(e_, p_);
    known_[i] = true;
  }
  return score_[i];
}

bool PosTrainingAllowedByEnvironment() {
  // Read once: the setting is for the whole process.
  static const bool allowed = [] {
    const char* value = std::getenv("ZELVO_POS_TRAINING");
    // Only the exact text "0" forbids training; an unset variable or "00" allows it.
    return value == nullptr || std::strcmp(value, "0") != 0;
  }();
  return allowed;
}

int16_t PosTrainingDirection(CEngine* e, int16_t p, char cls, bool forRules) {
  if (e == nullptr || e->posTraining == 0 || !PosTrainingAllowedByEnvironment()) return 0;
  const char classByte = GetTokenClassAt(e, p);
  // A word without mixed classes gives no direction.
  if (classByte == 'X' || HasMixedClassesAt(e, p) == 0) return 0;
  // With class byte 'n', scoring 'n' gives 1 for and -1 against; scoring 'v' gives -1 for and 1
  // against.
  const int16_t same = classByte == cls ? 1 : -1;
  return forRules ? same : static_cast<int16_t>(-same);
}

}  // namespace es_en
