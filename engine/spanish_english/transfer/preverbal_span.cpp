// TranslateEven and TakeSubjectFromCoordinatedVerb.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/transfer/preverbal_span.h"

#include <cstring>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/sub_clause_bounds.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"

namespace es_en {

namespace {

using clause_args::I16;
using clause_args::Level;

// Handles two separate matters around a predicate: where the span of words before it begins, and
// whether it can borrow the subject of a verb joined to it. TranslateEven walks left from the
// predicate for as long as PassedOver accepts the word. TakeSubjectFromCoordinatedVerb analyses
// the next sub-clause in level 2 as a work area and copies its subject back. It changes the
// engine's current sub-clause on the way and restores it before reading the result.
bool InLevel(const Level& L, int16_t x) { return L.V(x) && IsWordInClause(L.e, x, L.k) != 0; }

// The preposition "a" that is also read as an article "a" and a verb: the
// one role-'S' word that is never passed over.
bool IsPrepositionArticleVerb(CEngine* e, int16_t x) {
  CWord* first = GetWordAtAlt(e, x, 0);
  CWord* second = GetWordAtAlt(e, x, 1);
  return first != nullptr && second != nullptr && WordHasCode(e, first, 'p', 3, 'a') != 0 &&
         WordHasCode(e, second, 't', 3, 'a') != 0 && IsVerbAt(e, x) != 0;
}

bool IsEven(CEngine* e, int16_t x) {
  if (IsAdverbAt(e, x) == 0) return false;
  CHomonym* first = FirstHomonym(GetWordAt(e, x));
  // Only the first translation counts, and it must be exactly "even".
  const TranslationVariant* t = first != nullptr ? WordGetTranslation(e, GetWordAt(e, x), 0, 0) : nullptr;
  return t != nullptr && std::strcmp(t->text, "even") == 0;
}

bool PassedOver(const Level& L, int16_t x) {
  CEngine* e = L.e;
  CWord* w = GetWordAt(e, x);
  if (w == nullptr) return false;
  if (WordHasCode(e, w, 'm', 3, 'x') != 0 || WordHasCode(e, w, 's', 19, '+') != 0) return true;
  if (WordHasCode(e, w, 'm', 5, 'o') != 0) {
    if (L.HasSubj() && L.SubjWord() == x) return true;
    if (L.IsObj(x)) return true;
    // A pronoun of this kind that is neither subject nor object is passed over unless a
    // preposition in the same clause stands right before it.
    const int16_t before = I16(x - 1);
    if (!(InLevel(L, before) && IsPrepositionAt(e, before) != 0)) return true;
  }
  if (GetRoleAt(e, x) == 'S' && L.HasC() && L.C() < x && !IsPrepositionArticleVerb(e, x)) return true;
  return IsEven(e, x);
}

}  // namespace

int16_t TranslateEven(CEngine* e, int16_t k) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return -1;
  const Level L{e, k, 0};
  const int16_t p = L.P();
  const int16_t start = e->clauseStart[k] < 0 ? 0 : e->clauseStart[k];
  int16_t result = p;
  for (int16_t x = I16(p - 1); x >= start; --x) {
    // The first word that is not passed over ends the span. With the predicate at 6, words 5 and 4
    // passed over and 3 not, the result is 4; if 5 already fails, it is 6.
    if (!PassedOver(L, x)) break;
    result = x;
  }
  return result;
}

namespace {

// Conditions 1 to 5 of the shared subject.
bool SharesSubject(const Level& L) {
  CEngine* e = L.e;
  const int16_t p = L.P(), second = I16(p + 2), conj = I16(p + 1);
  const int next = e->subClauseCur + 1;
  // The bounds of next are checked before it is used as an index below.
  if (!L.V(p) || e->subClauseCur >= e->subClauseLast || next < 0 || next >= SUB_CLAUSE_MAX) return false;
  // The pattern is verb, conjunction, verb in three adjacent positions, and the last must be the
  // verb of the next sub-clause.
  if (e->subClauses[next].verb != second || !L.V(second)) return false;
  if (HasSingleClassAt(e, second) == 0 || IsConjunctionAt(e, conj) == 0) return false;
  const int16_t c3 = GetCodeOfClassAt(e, conj, 'c', 3);
  if (c3 == '2' || c3 == '3') return false;
  CWordSlot* a = GetSlotAt(e, p);
  CWordSlot* b = GetSlotAt(e, second);
  if (a == nullptr || b == nullptr || PersonsCompatible(e, a->GetAt(0), b->GetAt(0)) == 0) return false;
  if (a->Count() != b->Count() || a->second != a->third) return false;
  if (L.HasSubj() || L.HasR()) return false;
  return HasVerbGovernmentAt(e, p, '*', 2, -1) != 0 && HasVerbGovernmentAt(e, second, '*', 2, -1) != 0;
}

}  // namespace

void TakeSubjectFromCoordinatedVerb(CEngine* e, int16_t k) {
  if (e == nullptr || (k != 0 && k != 1)) return;
  const Level L{e, k, 0};
  if (!SharesSubject(L)) return;
  const int16_t saved = e->subClauseCur;
  const int16_t second = I16(L.P() + 2);
  // The reset below takes its sub-clause from this field.
  e->subClauseCur = I16(saved + 1);
  ResetClauseFrame(e, 2, e->subClauseCur);
  e->clauseStart[2] = second;
  e->clauseEnd[2] = DelimitSubClause(e, 2, -1);
  if (IsValidPosition(e, e->predicate[2]) != 0) FindClauseSubject(e, 2);
  RunSynthesizeClause(e, 2, 'X');
  e->subClauseCur = saved;
  const int16_t p2 = e->predicate[2];
  // The subject is shared only if it directly follows the second verb. With verbs at 3 and 5, it
  // must stand at 6.
  if (HasSubject(e, 2, -1) != 0 && IsValidPosition(e, p2) != 0 && GetSubjectWord(e, 2, -1) == p2 + 1)
    e->subjects[k][0] = e->subjects[2][0];
}

}  // namespace es_en
