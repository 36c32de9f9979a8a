// Predicate-word rules of the clause synthesis: one position per verb form
// and person, complement readings, the opening preposition, and the split of
// a verb-plus-adjective predicate.
#include "engine/spanish_english/valency/predicate_split.h"

#include <cstring>
#include <new>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace valency_positions;

namespace {

// Dictionary columns lie five after their plain counterparts, so the form column 8 named in the
// header is kFeatureVerbForm 3 plus 5.
constexpr int16_t kDictPerson = kFeaturePerson + 5;
constexpr int16_t kDictForm = kFeatureVerbForm + 5;
constexpr int kComplementsRead = 4;
constexpr int kBareCodeLength = 30;

bool InLevel(int k) { return k >= 0 && k < CLAUSE_LEVELS; }
// Gives null for an invalid position, which HasDictForm accepts, so an offset past the sentence
// ends the split quietly.
CWord* First(CEngine* e, int p) { return Valid(e, p) ? GetWordAtAlt(e, I16(p), 0) : nullptr; }

bool HasDictForm(CEngine* e, CWord* w, int16_t form) {
  return w != nullptr && WordIsVerb(e, w) != 0 && WordHasVerbFeatureRow(e, w, kDictForm, form, -1, 0, -1, 0) != 0;
}

// A row counts as empty when its first four columns are all zero.
bool RowPresent(const FeatureRow& row) { return (row[0] | row[1] | row[2] | row[3]) != 0; }

// Whether some verb reading keeps a row once the rows of dictionary form f go.
bool KeepsRowWithout(const CWord* w, int16_t f) {
  // Must use the same row test as DropRowsOfForm, or a copy could be inserted that ends up with no
  // rows. The form is compared for equality, so with f = 1 a row holding 3 is kept.
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech != 'v') continue;
    for (const FeatureRow& row : h->features.rows)
      if (RowPresent(row) && row[kDictForm] != f) return true;
  }
  return false;
}

// Packs the surviving rows to the front of a zeroed matrix: forms 1, 2, 1, 4 with f = 1 become 2,
// 4 and two empty rows. A verb reading left without rows is not removed.
void DropRowsOfForm(CWord* w, int16_t f) {
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech != 'v') continue;
    FeatureMatrix kept = {};
    int n = 0;
    for (const FeatureRow& row : h->features.rows)
      if (RowPresent(row) && row[kDictForm] != f) kept[n++] = row;
    h->features = kept;
  }
}

// Two translations: a verb paradigm first, an adjective paradigm second.
bool VerbPlusAdjective(const CHomonym* r) {
  // Exactly two translations are required, since the callers take the one at index 1 away and
  // leave the verb alone.
  return r != nullptr && r->Count() == 2 && IsVerbParadigm(r->GetAt(0)->code) != 0 &&
         IsAdjectiveParadigm(r->GetAt(1)->code) != 0;
}

template <typename T>
void ClearList(T*& list, int n) {
  // Reuses a list the reading already has and allocates a missing one. A failed allocation leaves
  // the pointer null instead of throwing. n must not exceed the length of an existing list,
  // because n entries are overwritten.
  if (list == nullptr) list = new (std::nothrow) T[n]();
  if (list != nullptr) std::memset(static_cast<void*>(list), 0, sizeof(T) * n);
}

// The reading becomes a bare adjective reading with empty frames.
void MakeBareAdjective(CWord* w, CHomonym* r) {
  // The fill comes first, as it would wipe the class letter and the mark at index 2.
  // DecodeFeatureMatrix runs once the new code is in place and the old features are gone.
  std::memset(r->grammarCode, '0', kBareCodeLength);
  r->partOfSpeech = 'a';
  r->grammarCode[0] = 'a';
  r->grammarCode[2] = '\x0C';
  r->features = FeatureMatrix{};
  DecodeFeatureMatrix(w, r);
  ClearList(r->valencyFrame, kValencyFrameEntries);
  ClearList(r->valencyList, kValencyListEntries);
  ClearList(r->clauseGovernments, kClauseGovernmentEntries);
  ClearList(r->nounFrames, kNounFrameEntries);
  ClearList(r->verbFrames, kVerbFrameEntries);
  std::memset(static_cast<void*>(r->governments), 0, sizeof(r->governments));
}

}  // namespace

// Take P = 5, *offset = 0, a remainder, and third and first person present. The remainder is
// copied to 6 and *offset becomes 1; a second copy at 6 pushes the remainder to 7. The loop raises
// *offset to 3, the final decrement makes it 2, and 5 + 2 is the remainder. Without a remainder
// *offset ends on the last person's position.
int16_t SplitPredicateByVerbForm(CEngine* e, int16_t level, int16_t* offset, int16_t form) {
  if (e == nullptr || e->sentence == nullptr || !InLevel(level) || offset == nullptr) return 0;
  const int P = e->predicate[level];
  const int X = P + *offset;
  CWord* w = First(e, X);
  if (!Valid(e, P) || !HasDictForm(e, w, form)) return 0;
  // The remainder first: a refused insertion leaves the word whole. A word
  // with rows of this form only leaves no remainder, so it gets no copy.
  const bool remainder = KeepsRowWithout(w, form);
  if (remainder) {
    if (InsertWordAt(e, I16(X + 1), w) == 0) return 0;
    ++*offset;
    w = First(e, X);
  }
  // Narrowing to the form comes before the person copies, so they inherit it.
  ApplyVerbFeatureOp(e, w, '&', kDictForm, form, -1, 0, -1, 0, -1, 0);
  int16_t persons[3];
  int count = 0;
  // The persons are mask bits, which lets several be joined in one mask later.
  for (int16_t m : {4, 1, 2})
    if (WordHasVerbFeatureRow(e, w, kDictPerson, m, -1, 0, -1, 0) != 0) persons[count++] = m;
  if (count <= 1) {
    SelectModalForm(e, w, I16(X), level);
  } else {
    // made counts the original position too, and a refused insertion ends the copying.
    int made = 1;
    while (made < count && InsertWordAt(e, I16(X + 1), w) != 0) ++made;
    for (int i = 0; i < made; ++i) {
      // When copies were refused, the last position keeps the persons left.
      int16_t mask = persons[i];
      // With persons 4, 1, 2 and a single copy made, the first position gets 4 and the last gets 1
      // | 2 = 3, so no person is lost.
      if (i == made - 1)
        for (int j = i + 1; j < count; ++j) mask = I16(mask | persons[j]);
      CWord* c = First(e, X + i);
      RestrictVerbDictPerson(e, c, mask);
      SelectModalForm(e, c, I16(X + i), level);
      ++*offset;
    }
    // The loop counted every position, but the first one was there already.
    --*offset;
  }
  // The remainder still has all its rows until here, and *offset points at it only now that the
  // copies are in place.
  if (CWord* r = remainder ? First(e, P + *offset) : nullptr) DropRowsOfForm(r, form);
  return 1;
}

void KeepValencyReadingsForComplements(CEngine* e, int16_t level) {
  if (e == nullptr || e->sentence == nullptr || !InLevel(level)) return;
  const int16_t target = e->selectedValencyA[level].argumentPos;
  if (!Valid(e, target)) return;
  // The first slot without a valid word ends the list. The filters add up, as each one works on
  // what the previous one left at the same target.
  for (int i = 0; i < kComplementsRead && Valid(e, e->complements[level][i].word); ++i) {
    const GroupSlot& c = e->complements[level][i];
    const char mark = c.mark == 'X' ? GovernmentMarkOf(c.govCode) : 0;
    if (mark == 0) continue;
    const char marks[2] = {mark, 0};
    KeepByShortCodeAt(e, target, marks);
  }
}

void TranslateClauseOpeningPreposition(CEngine* e, int16_t level) {
  if (e == nullptr || e->sentence == nullptr || !InLevel(level)) return;
  const int P = e->predicate[level];
  // This exit skips the conjunction hook as well.
  if (Valid(e, P) && Has(e, WordAt(e, P), 'v', 21, 'I')) return;
  const int S = e->clauseStart[level];
  // An infinitive's preposition may stand just before its level. The start is moved back by one so
  // that the filter and the hook see it inside: a start of 4 becomes 3 and returns to 4 at the
  // end. An exit added between the two changes would leave the level one word too long.
  const bool moved = Valid(e, P) && Valid(e, S - 1) && WordIsInfinitive(e, First(e, P)) != 0 &&
                     IsClassAt(e, S - 1, 'p');
  if (moved) e->clauseStart[level] = I16(S - 1);
  const int s = e->clauseStart[level];
  const char marks[2] = {GovernmentMarkOf('a'), 0};
  // A zero mark skips the filters but not the hook.
  if (marks[0] != 0 && IsClassAt(e, s, 'p'))
    KeepByShortCodeAt(e, I16(s), marks);
  else if (marks[0] != 0 && IsClassAt(e, s, 'd') && IsClassAt(e, s + 1, 'p'))
    KeepByShortCodeAt(e, I16(s + 1), marks);
  RunStageHook(g_stageHooks.translateTemporalClauseConjunction, e, level);
  if (moved) ++e->clauseStart[level];
}

void SplitPredicateWord(CEngine* e, int16_t level) {
  if (e == nullptr || e->sentence == nullptr || !InLevel(level)) return;
  const int P = e->predicate[level];
  CWord* pw = WordAt(e, P);
  // Both valency slots must be free, because the new word takes the first of them. Reading 0 alone
  // decides whether the split happens.
  if (pw == nullptr || Valid(e, e->selectedValencyA[level].argumentPos) ||
      Valid(e, e->selectedValencyB[level].argumentPos) || HasSubject(e, level, -1) == 0 ||
      Has(e, pw, 'v', kPosVerbFamily, 'd') || !VerbPlusAdjective(pw->homonyms.GetAt(0)))
    return;
  // A refused insertion leaves the level as it was.
  if (InsertWordAt(e, I16(P + 1), pw) == 0) return;
  pw = WordAt(e, P);
  const int n = P + 1;
  e->selectedValencyA[level].argumentPos = I16(n);
  // Copied out because the translation is removed from the predicate two steps later.
  const TranslationVariant t = *pw->homonyms.GetAt(0)->GetAt(1);
  SetCodedTranslationAt(e, I16(n), t.code, t.form, t.text);
  pw->homonyms.GetAt(0)->RemoveTranslation(1);
  CWord* nw = WordAt(e, n);
  if (nw == nullptr || nw->homonyms.Count() == 0) return;
  MakeBareAdjective(nw, nw->homonyms.GetAt(0));
  // Reading 0 is done. Other readings of the same shape hand over their adjective as well,
  // appended as further readings of the new word; the rest keep their translations.
  for (int i = 1; i < pw->homonyms.Count(); ++i) {
    CHomonym* r = pw->homonyms.GetAt(i);
    if (!VerbPlusAdjective(r)) continue;
    const TranslationVariant u = *r->GetAt(1);
    AddCodedTranslationToHomonymAt(e, I16(n), nw->homonyms.Count(), u.code, u.form, u.text, 1);
    r->RemoveTranslation(1);
  }
}

// The synthesis calls these rules by its own names.
int16_t SplitVerbByDictForm(CEngine* e, int16_t level, int16_t& count, int16_t mask) {
  // count is passed by address, so the caller sees the final offset.
  return SplitPredicateByVerbForm(e, level, &count, mask);
}
void ApplyComplementShortCodes(CEngine* e, int16_t k) { KeepValencyReadingsForComplements(e, k); }
void TranslateInfinitiveClauseOpener(CEngine* e, int16_t k) { TranslateClauseOpeningPreposition(e, k); }

}  // namespace es_en
