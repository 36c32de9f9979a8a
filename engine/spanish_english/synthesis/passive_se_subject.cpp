// A clitic the subject search took as the subject while the level holds it
// as its direct object: "se" of the pronominal passive. The Spanish subject
// of such a clause is the noun after the verb that agrees with it; the
// searches pass over it when the verb wants an animate subject ("vende").
#include "engine/spanish_english/synthesis/passive_se_subject.h"

#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

bool Valid(CEngine* e, int p) { return p >= 0 && p < 32768 && IsValidPosition(e, static_cast<int16_t>(p)) != 0; }

bool InLevel(CEngine* e, int p, int16_t k) { return Valid(e, p) && IsWordInClause(e, static_cast<int16_t>(p), k) != 0; }

// The first noun after the predicate, before a verb or conjunction, that
// follows no preposition and agrees with the predicate; -1.
int16_t AgreeingNounAfter(CEngine* e, int16_t k) {
  const int16_t p = e->predicate[k];
  for (int x = p + 1; InLevel(e, x, k); ++x) {
    const int16_t pos = static_cast<int16_t>(x);
    if (IsVerbAt(e, pos) != 0 || IsConjunctionAt(e, pos) != 0) return -1;
    if (IsNounAt(e, pos) == 0) continue;
    // A part of the body or a garment is the object the clitic owns.
    if (IsOwnedPartAt(e, pos) != 0) return -1;
    const bool afterPreposition = InLevel(e, x - 1, k) && IsPrepositionAt(e, static_cast<int16_t>(x - 1)) != 0;
    if (!afterPreposition && TestSubjectVerbAgreement(e, pos, p) != 0) return pos;
  }
  return -1;
}

}  // namespace

bool DropDirectObjectCliticSubject(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return false;
  if (HasDirectObjectClitic(e, k, -1) == 0) return false;
  const int16_t clitic = FindDirectObjectCliticSlot(e, k, -1).word;
  if (!Valid(e, clitic) || GetSubjectWord(e, k, -1) != clitic) return false;
  ClearSubject(e, k, -1);
  if (!Valid(e, e->candidateGroup[k].word)) e->candidateGroup[k].word = AgreeingNounAfter(e, k);
  return true;
}

}  // namespace es_en
