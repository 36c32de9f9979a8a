// Words of a clause level that still carry readings of several parts of
// speech are settled by the roles the clause analysis found.
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/clause_transfer_internal.h"

namespace es_en {

using namespace clause_transfer;

namespace {

// Both public functions run this guard before they index the per-level arrays with k. The helpers
// below don't repeat it and rely on their caller having done so.
bool LevelOk(CEngine* e, int k) { return e != nullptr && e->sentence != nullptr && k >= 0 && k < CLAUSE_LEVELS; }
int16_t Candidate(CEngine* e, int k) { return e->candidateGroup[k].word; }
bool Mixed(CEngine* e, CWord* w) { return w != nullptr && WordHasMixedClasses(e, w) != 0; }
bool IsArgumentWord(CEngine* e, int k, int i) {
  return IsSubjectWord(e, I16(k), I16(i), -1) != 0 || IsObjectWord(e, I16(k), I16(i), -1) != 0;
}

// Adjective or noun governed by the predicative entry: an animate noun that
// is also the nominal entry's word stays a noun, anything else an adjective.
void AdjectiveOrNoun(CEngine* e, int k, int i) {
  if (!IsClassAt(e, i, 'a') || !IsClassAt(e, i, 'n') || e->selectedValencyA[k].argumentPos != i) return;
  if (e->selectedValencyB[k].argumentPos == i && HasNounSemClassInAt(e, I16(i), kAnimateClasses) != 0) {
    // The losing reading gives up its entry, so one word never stays the argument of both entries.
    // With i at 4 in both entries and an animate noun, A becomes -1 and B keeps 4; otherwise B
    // becomes -1 and A keeps 4.
    e->selectedValencyA[k].argumentPos = -1;
    KeepNounReadingAt(e, I16(i));
  } else {
    e->selectedValencyB[k].argumentPos = -1;
    KeepAdjectiveReadingAt(e, I16(i));
  }
}

// An adverb-or-pronoun word stays a pronoun when it fills a noun's place: the level's candidate,
// its subject or object, or the word after a preposition. Without such a role it loses the pronoun
// reading.
void AdverbOrPronoun(CEngine* e, int k, int i) {
  if (!IsClassAt(e, i, 'd') || !IsClassAt(e, i, 'm')) return;
  // The preposition must belong to the same clause k; one that ends a neighbouring clause is no
  // evidence for a pronoun here.
  const bool prepBefore = Valid(e, i - 1) && IsWordInClause(e, I16(i - 1), I16(k)) != 0 && IsPrep(e, i - 1);
  if (Candidate(e, k) == i || IsArgumentWord(e, k, i) || prepBefore)
    KeepPronounReadingAt(e, I16(i));
  else
    DropPronounReadingAt(e, I16(i));
}

// At level 1 the opener is a conjunction before a non-finite predicate and a
// subordinator before a finite one; elsewhere it is a conjunction.
void ConjunctionOrSubordinator(CEngine* e, int k, int i) {
  if (!IsClassAt(e, i, 'c') || !IsClassAt(e, i, 'j')) return;
  if (k != 1 || i != e->clauseStart[k]) {
    DropSubordinatorReadingAt(e, I16(i));
    return;
  }
  const int16_t p = e->predicate[k];
  // With no valid predicate, first stays null and the clause is treated as finite, so the
  // conjunction reading is the one dropped.
  CWord* first = Valid(e, p) ? Alt(e, p, 0) : nullptr;
  if (first != nullptr && WordIsNonFinite(e, first) != 0)
    DropSubordinatorReadingAt(e, I16(i));
  else
    DropConjunctionReadingAt(e, I16(i));
}

// Each step tests the classes again, because an earlier step may already have removed one of the
// readings it needs.
void MixedWordRules(CEngine* e, int k, int i) {
  if (HasMixedClassesAt(e, I16(i)) == 0) return;
  AdjectiveOrNoun(e, k, i);
  if (IsClassAt(e, i, 'p') && IsParticipleAt(e, I16(i)) != 0) KeepPrepositionReadingAt(e, I16(i));
  AdverbOrPronoun(e, k, i);
  // A word directly before the candidate, say at 4 with the candidate at 5, is no preposition
  // governing it, unless its code at position 2 is one of the listed letters.
  if (IsClassAt(e, i, 'p') && Candidate(e, k) == i + 1 && !HasInAt(e, i, 'p', 2, "e1"))
    DropPrepositionReadingAt(e, I16(i));
  ConjunctionOrSubordinator(e, k, i);
}

// Acts on a pronoun that carries both letters at position 5. Mode 'Q' or a question mark after the
// clause keeps 't', anything else keeps 'k'.
void PronounType(CEngine* e, int i, char mode, bool question) {
  CWord* w = WordAt(e, i);
  if (!Has(e, w, 'm', 5, 't') || !Has(e, w, 'm', 5, 'k')) return;
  WordKeepClassReadingWithCode(e, w, 'm', 5, mode == 'Q' || question ? 't' : 'k');
}

// Classes that rule out the default order.
constexpr char kFunctionClasses[] = "msthpkcj";

// Last resort for a word the role rules left open: the first class present in the order noun,
// verb, adjective, adverb wins. One function-class reading is enough to leave the word mixed.
void DefaultOrder(CEngine* e, CWord* w) {
  if (!Mixed(e, w)) return;
  for (const char* c = kFunctionClasses; *c != '\0'; ++c)
    if (IsClass(e, w, *c)) return;
  for (char cls : {'n', 'v', 'a', 'd'}) {
    if (IsClass(e, w, cls)) {
      WordKeepClassReading(e, w, cls);
      return;
    }
  }
  WordKeepClassReading(e, w, WordGetClassLetter(e, w));
}

}  // namespace

void NormalizeClauseWords(CEngine* e, int16_t k) {
  if (!LevelOk(e, k)) return;
  for (int i = e->clauseStart[k]; Valid(e, i) && i <= e->clauseEnd[k]; ++i) {
    if (HasMixedClassesAt(e, I16(i)) == 0) continue;
    // The argument of entry A is spared, since it still needs its adjective reading.
    if (IsClassAt(e, i, 'a') && IsClassAt(e, i, 'p') && i != e->selectedValencyA[k].argumentPos)
      KeepPrepositionReadingAt(e, I16(i));
    if (IsClassAt(e, i, 's')) DropPronAdjectiveReadingAt(e, I16(i));
    if (IsClassAt(e, i, 'p') && IsClassAt(e, i, 'd') && Candidate(e, k) == i + 1) DropPrepositionReadingAt(e, I16(i));
  }
}

void ResolveClauseWordClasses(CEngine* e, int16_t k, char mode) {
  if (!LevelOk(e, k)) return;
  const int16_t end = e->sentenceClauseEnd;
  // The mark is looked up behind the end of the sentence clause, not behind level k, so each word
  // of the level gets the same answer.
  const bool question = Valid(e, end + 1) && ClassAt(e, end + 1) == '?';
  for (int i = e->clauseStart[k]; Valid(e, i) && i <= e->clauseEnd[k]; ++i) {
    const bool argument = IsArgumentWord(e, k, i) || IsComplementWord(e, k, I16(i)) != 0;
    // A word with a role in the clause cannot be an adverb, so that reading goes first, from each
    // alternative; the rules below then choose among what is left.
    for (int a = 0; argument && a < AltCount(e, i); ++a) {
      CWord* w = Alt(e, i, a);
      if (Mixed(e, w) && IsClass(e, w, 'd')) WordDropAdverbReading(e, w);
    }
    MixedWordRules(e, k, i);
    PronounType(e, i, mode, question);
    // This has to come last: it prefers a noun to an adjective without looking at roles, and would
    // settle words that the role rules should decide.
    for (int a = 0; a < AltCount(e, i); ++a) DefaultOrder(e, Alt(e, i, a));
  }
}

}  // namespace es_en
