// Fixed steps of the clause rule set: gerunds at a clause start become
// nouns, a verb becomes the stem "lament", and the inverted existential
// "there" before its predicate.
#include <cstdint>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/level_rule_words.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/main_pass.h"

namespace en_es {
namespace {

using namespace level_rules;

constexpr int16_t kLamentParadigm = 903;
constexpr char kLamentStem[] = "lament";
constexpr int kGerundWindow = 6;  // elements looked at from the clause start

// The noun paradigms lie between the noun and the adjective bases.
int16_t NounBase() { return FlexHeaderValue(16); }
int16_t AdjectiveBase() { return FlexHeaderValue(17); }

// A participle form of the lament paradigm from the English one: the
// persons 8..13 move up a tense, 20..25 down one.
int16_t LamentForm(int16_t f) {
  if (f >= 8 && f <= 13) return int16_t(f + 6);
  if (f >= 20 && f <= 25) return int16_t(f - 6);
  return f;
}

// One of word w's items has a noun paradigm.
bool HasNounItem(const CEngine* e, int16_t w) {
  const WordRecord& r = e->words[w];
  for (int j = 0; j < kWordArraySize - 1 && r.paradigms[j] != 0; ++j)
    if (r.paradigms[j] >= NounBase() && r.paradigms[j] <= AdjectiveBase()) return true;
  return false;
}

bool IsThere(const CEngine* e, int k) { return Cat(e, k) == 'd' && Ltr(e, k, 5) == 't'; }

}  // namespace

void TranslateOpeningGerunds(CEngine* e, int16_t s) {

  ClauseWorkspace& c = e->clause;
  for (int16_t i = s; i < s + kGerundWindow && i < c.elementCount; ++i) {
    const int16_t w = Word(e, i);
    if (!InSentence(e, w) || !HasOneOf(e, w, 1, ",cg")) break;
    if (!Has(e, w, 2, 'g') || !Has(e, w, 22, '?')) continue;
    g_synthesisHooks.makeGerundNoun(e, w, 1);
    g_synthesisHooks.makeGerundNoun(e, w, 1);
    if (Has(e, w, 1146, 'o')) {
      if (HasNounItem(e, w)) {
        PutLetter(e, w, kPosArticleMark, 'N');
      } else {
        g_synthesisHooks.setWordFormCode(e, w, 1);
        PutLetter(e, w, kPosArticleMark, 'X');
      }
    } else {
      g_synthesisHooks.filterVariantsByParadigmRange(e, w, NounBase(), AdjectiveBase(), '1');
    }
    c.elementStart[i] = int16_t(w - 1);
    PutLetter(e, w, 1, 'n');
    PutLetter(e, w, 2, 'g');
    // A gerund before a noun group ("reading books") keeps the variants
    // marked for that use.
    if (IsGerundNounContext(e, w)) g_synthesisHooks.selectVariantsByMarkerSet(e, w, "\xBE", 0);
  }
}

void TranslateAsLamentar(CEngine* e, int16_t k, int16_t pred, int16_t mode) {

  ClauseWorkspace& c = e->clause;
  const int16_t wk = Word(e, k);
  if (Has(e, wk, 1, 'g')) {
    g_synthesisHooks.setWordTranslation(e, wk, kLamentStem, kLamentParadigm, -1);
  } else {
    const int16_t bound = pred != 0 ? Pe(e, pred) : int16_t(1);
    int16_t i = k;
    while (i > bound && !EIn(e, i, 1, "viegz")) --i;
    const int16_t w = Word(e, i);
    if (InSentence(e, w)) {
      const int16_t f = e->words[w].forms[0];
      const bool participle = Has(e, w, 4, 'p') && Has(e, w, 5, '0');
      g_synthesisHooks.setWordTranslation(e, w, kLamentStem, kLamentParadigm, participle ? LamentForm(f) : f);
    }
  }
  if (InSentence(e, wk)) PutLetter(e, wk, Has(e, wk, 1279, 'm') ? 17 : 10, 'g');
  const int16_t next = Word(e, Pe(e, pred + 1));
  if (InSentence(e, next)) PutLetter(e, next, 27, HasOneOf(e, next, 27, "0 ") ? '6' : '0');
  if (mode == 2 && c.currentLevel >= 0 && c.currentLevel + 1 < kLevelSlots) c.levelKind[c.currentLevel + 1] = '\xA3';
}

int16_t ApplyDeterminerPredicateRule(CEngine* e, int16_t k) {

  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const bool bracketed = k > c.scanFloor[L] && Cat(e, k - 1) == '(';
  if (!bracketed) {
    if (c.levelIntroducer[L] != 0) return 0;
    for (int16_t i = c.scanFloor[L]; i < k; ++i)
      if (Cat(e, i) == 'n' && !(i != 1 && Cat(e, i - 1) == 'p')) return 0;
  }
  const int16_t predicate = Pe(e, c.levelPredicate[L]);
  if (!IsThere(e, k) || !(predicate == k + 1 || (predicate == k + 2 && !IsThere(e, k + 1)))) return 0;
  if (c.levelAnalysis[L][14 - 1] != 'r' || Cat(e, k + 1) == ',') return 0;
  const int16_t verb = c.levelVerbElement[L];
  SaveGroupState(e, verb);
  TranslateExistentialThere(e, k, verb);
  RestoreGroupState(e, verb, 1, 0);
  int16_t after = 0;
  SetIntroducerAfterVerb(e, &after);
  return 1;
}

}  // namespace en_es
