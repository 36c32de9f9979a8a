// A preposition of the enclosing clause carried in front of the relative
// pronoun that opens level 1 ("es la casa en la que ..." patterns): the
// English relative clause then opens with the preposition itself.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/clause/relative_start_internal.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

using namespace clause_levels;

bool Code19TorL(CEngine* e, int p) {
  const int16_t c = subject_terms::CodeAt(e, p, 19);
  return c == 'L' || c == 'T';
}
bool NounOrPronoun(CEngine* e, int p) { return IsNoun(e, p) || IsPronoun(e, p); }
// The enclosing predicate is a copula-like verb without a subject candidate.
bool CopulaWithoutSubject(CEngine* e) {
  const int P0 = e->predicate[0];
  return Valid(e, P0) && VerbCode130Is2At(e, I16(P0)) != 0 && !Valid(e, e->candidateGroup[0].word);
}

// Rule 1: "P0 prep noun s1": the preposition is copied before the 'q' pronoun.
bool CopyBeforeQPronoun(CEngine* e) {
  const int s1 = e->clauseStart[1], P0 = e->predicate[0];
  if (!HasPronounCode3(e, s1, 'q') || Role(e, s1) == 'S' || Code19TorL(e, s1) || !CopulaWithoutSubject(e)) return false;
  if (P0 + 3 != s1 || !IsPreposition(e, P0 + 1) || !NounOrPronoun(e, P0 + 2)) return false;
  SetCodeAt(e, I16(s1 - 1), 414, 'E');
  KeepPronounReadingAt(e, I16(s1));
  if (InsertWordAt(e, I16(s1), GetWordAt(e, I16(P0 + 1))) == 0) return false;
  e->clauseStart[1] = I16(P0 + 3);
  return true;
}

// Rule 2, step 1: the first preposition of code 3 'e', 'i' or 'a' in level 0
// followed by a noun without noun code 32 'q'; -1 when none.
int FirstPlacePreposition(CEngine* e) {
  for (int i = e->clauseStart[0]; i < e->clauseEnd[0] && Valid(e, i); ++i) {
    const char code = PrepCode(e, i);
    if ((code == 'e' || code == 'i' || code == 'a') && IsNoun(e, i + 1) && HasNounCode32At(e, I16(i + 1), 'q') == 0)
      return i;
  }
  return -1;
}

// Rule 2: a 'J' pronoun (or a preposition before one) opening level 1 takes
// the place preposition of level 0.
int16_t CarryPlacePreposition(CEngine* e) {
  const int s1 = e->clauseStart[1];
  const bool prep = IsPreposition(e, s1);
  if (Role(e, s1) == 'S' || !(HasPronounCode3(e, s1, 'J') || (prep && HasPronounCode3(e, s1 + 1, 'J')))) return 0;
  if (!CopulaWithoutSubject(e) || Valid(e, e->selectedValencyA[0].argumentPos)) return 0;
  if (Valid(e, e->clauseStart[0]) && HasAdverbCode2At(e, e->clauseStart[0], 'c') != 0) return 0;
  const int i = FirstPlacePreposition(e);
  if (i < 0 || (prep && PrepCode(e, s1) != PrepCode(e, i))) return 0;
  SetCodeAt(e, I16(i + 1), 414, 'E');
  e->trackedPosition = I16(i);
  if (e->clauseEnd[0] < s1) MovePosition(e, I16(i + 1), I16(s1));
  if (prep) return 1;
  const int16_t at = e->clauseStart[1];
  if (InsertWordAt(e, at, GetWordAt(e, e->trackedPosition)) == 0) return 1;
  if (IsPreposition(e, e->clauseStart[1] - 1)) --e->clauseStart[1];
  if (e->predicate[0] < e->clauseStart[1]) DeleteWordAt(e, e->trackedPosition);
  return 1;
}

}  // namespace

int16_t CarryPrepositionToRelative(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k != 1 || !Valid(e, e->clauseStart[1])) return 0;
  if (CopyBeforeQPronoun(e)) return 1;
  return CarryPlacePreposition(e);
}

}  // namespace es_en
