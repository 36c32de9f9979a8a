// Lattice resolution: readings of the sentence slots removed by fixed
// neighbour patterns, for noun and pronoun slots on every alternative.
// Positions are 0-based sentence positions; a test reads the slot's current
// alternative unless it names another.
#include <iterator>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

constexpr int16_t kInfinitiveMarkPosition = 429;

bool Valid(CEngine* e, int p) { return p >= 0 && p <= 0x7FFF && IsValidPosition(e, static_cast<int16_t>(p)) != 0; }
int16_t I16(int v) { return static_cast<int16_t>(v); }

bool NounOrPronoun(CEngine* e, int p) { return IsNounAt(e, I16(p)) != 0 || IsPronounAt(e, I16(p)) != 0; }
bool NominalNoOpener(CEngine* e, int p) { return NounOrPronoun(e, p) && IsClauseOpenerAt(e, I16(p)) == 0; }
bool PronounNoOpener(CEngine* e, int p) { return IsPronounAt(e, I16(p)) != 0 && IsClauseOpenerAt(e, I16(p)) == 0; }
bool OnlyVerb(CEngine* e, int p) { return IsVerbAt(e, I16(p)) != 0 && HasSingleClassAt(e, I16(p)) != 0; }
bool PrepAndVerb(CEngine* e, int j) { return IsPrepositionAt(e, I16(j)) != 0 && IsVerbAt(e, I16(j)) != 0; }
bool VerbAndAdverb(CEngine* e, int j) { return IsVerbAt(e, I16(j)) != 0 && IsAdverbAt(e, I16(j)) != 0; }
bool SamePrepCode(CEngine* e, int a, int b) { return GetPrepositionCode3At(e, I16(a)) == GetPrepositionCode3At(e, I16(b)); }
bool CanBeSubject(CEngine* e, int s, int v) { return TestSubjectVerbAgreement(e, I16(s), I16(v)) != 0; }

int SlotCount(CEngine* e, int j) {
  CWordSlot* slot = GetSlotAt(e, I16(j));
  return slot != nullptr ? slot->Count() : 0;
}

// L1, L2: a preposition-or-verb that repeats the preposition of a coordinated
// group before the separator.
void L1(CEngine* e, int j) {
  if (!PrepAndVerb(e, j) || !Valid(e, j - 3) || !Valid(e, j + 1)) return;
  if (IsSeparatorAt(e, I16(j - 1)) != 0 && NounOrPronoun(e, j - 2) && NounOrPronoun(e, j + 1) && SamePrepCode(e, j - 3, j))
    KeepPrepositionReadingAt(e, I16(j));
}

void L2(CEngine* e, int j) {
  if (!PrepAndVerb(e, j) || !Valid(e, j - 4) || !Valid(e, j + 1)) return;
  if (IsSeparatorAt(e, I16(j - 1)) != 0 && IsAdverbAt(e, I16(j - 2)) != 0 && NounOrPronoun(e, j - 3) &&
      NounOrPronoun(e, j + 1) && SamePrepCode(e, j - 4, j))
    KeepPrepositionReadingAt(e, I16(j));
}

// L3: the alternatives of a noun or pronoun slot; modifiers before the
// current word stay determiners, those after it adjectives.
void KeepAlternativeClasses(CEngine* e, CWord* w, int k, int current) {
  auto is = [&](char cls) { return WordHasClassReading(e, w, cls) != 0; };
  if (is('a') && (WordIsParticiple(e, w) != 0 || is('v'))) WordKeepAdjectiveReading(e, w);
  if (is('s') && is('m')) WordKeepPronAdjectiveReading(e, w);
  if (k < current && is('s') && is('a')) WordKeepPronAdjectiveReading(e, w);
  if (is('a') && is('m')) WordKeepAdjectiveReading(e, w);
  if (is('a') && is('n')) WordKeepAdjectiveReading(e, w);
  if (k > current && is('s') && is('a')) WordKeepAdjectiveReading(e, w);
}

void L3(CEngine* e, int j) {
  if (!NounOrPronoun(e, j) || SlotCount(e, j) <= 1) return;
  if (HasMixedClassesAt(e, I16(j)) != 0) {
    KeepNounReadingAt(e, I16(j));
    KeepPronounReadingAt(e, I16(j));
  }
  CWordSlot* slot = GetSlotAt(e, I16(j));
  for (int k = 0; k < slot->Count(); ++k) KeepAlternativeClasses(e, slot->GetAt(k), k, slot->current);
}

// L4 to L6: a verb-or-adverb before the subject of a following verb is the
// adverb.
void L4(CEngine* e, int j) {
  if (VerbAndAdverb(e, j) && Valid(e, j + 2) && NounOrPronoun(e, j + 1) && OnlyVerb(e, j + 2) && CanBeSubject(e, j + 1, j + 2))
    DropVerbReadingAt(e, I16(j));
}

void L5(CEngine* e, int j) {
  if (VerbAndAdverb(e, j) && Valid(e, j + 3) && NominalNoOpener(e, j + 1) && PronounNoOpener(e, j + 2) &&
      OnlyVerb(e, j + 3) && CanBeSubject(e, j + 1, j + 3))
    DropVerbReadingAt(e, I16(j));
}

void L6(CEngine* e, int j) {
  if (VerbAndAdverb(e, j) && Valid(e, j + 5) && NominalNoOpener(e, j + 1) && IsPrepositionAt(e, I16(j + 2)) != 0 &&
      NominalNoOpener(e, j + 3) && PronounNoOpener(e, j + 4) && OnlyVerb(e, j + 5) && CanBeSubject(e, j + 1, j + 5))
    DropVerbReadingAt(e, I16(j));
}

// L7 step 1: the comma reached from j-1 over adverbs; -1 when none.
int CommaBefore(CEngine* e, int j) {
  for (int i = j - 1; Valid(e, i); --i) {
    if (GetClassLetterAt(e, I16(i)) == ',') return i;
    if (IsAdverbAt(e, I16(i)) == 0) return -1;
  }
  return -1;
}

// L7 step 2: a verb that is no participle before the comma, in the same
// clause, matching the participle-or-finite word in form, person and number.
bool MatchingVerbBefore(CEngine* e, int comma, CWord* target) {
  for (int i = comma - 1; Valid(e, i) && IsClauseDelimiterAt(e, I16(i)) == 0; --i) {
    CWord* w = GetWordAtAlt(e, I16(i), 0);
    if (WordIsVerb(e, w) == 0 || WordIsParticiple(e, w) != 0) continue;
    if (UnifyFeatures(e, w, 'v', target, 'v', '?', kFeatureVerbForm, kFeaturePerson, kFeatureNumber, -1) != 0)
      return true;
  }
  return false;
}

void L7(CEngine* e, int j) {
  CWord* w = GetWordAt(e, I16(j));
  if (SlotCount(e, j) != 1 || IsParticipleAt(e, I16(j)) == 0 || WordHasVerbFormOf(e, w, kFiniteForms) == 0) return;
  const int comma = Valid(e, j - 1) ? CommaBefore(e, j) : -1;
  if (comma >= 0 && Valid(e, comma - 1) && NounOrPronoun(e, comma - 1) &&
      !MatchingVerbBefore(e, comma, GetWordAtAlt(e, I16(j), 0)))
    KeepParticipleReadingAt(e, I16(j));
  if (RunFindGoverningWordPos(e, I16(j), 'e') >= 0) KeepParticipleReadingAt(e, I16(j));
}

// L8: a participle-or-conjunction after "noun ," that does not agree with the
// noun, before a noun, is the conjunction.
void L8(CEngine* e, int j) {
  if (IsParticipleAt(e, I16(j)) == 0 || IsConjunctionAt(e, I16(j)) == 0 || !Valid(e, j - 2)) return;
  if (GetClassLetterAt(e, I16(j - 1)) == ',' && IsNounAt(e, I16(j - 2)) != 0 &&
      AgreesAt(e, j - 2, 'n', j, 'e', 0) == 0 && Valid(e, j + 1) && IsNounAt(e, I16(j + 1)) != 0)
    KeepConjunctionReadingAt(e, I16(j));
}

bool MarkedInfinitive(CEngine* e, CWord* w) {
  return WordIsInfinitive(e, w) != 0 && WordHasCode(e, w, 'v', kInfinitiveMarkPosition, 'X') != 0;
}

// A clause opener left of i before the next clause delimiter or finite verb; -1 none.
int OpenerBefore(CEngine* e, int i) {
  for (int o = i - 1; Valid(e, o); --o) {
    CWord* w = GetWordAtAlt(e, I16(o), 0);
    if (IsClauseDelimiterAt(e, I16(o)) != 0 || (WordIsVerb(e, w) != 0 && WordIsNonFinite(e, w) == 0)) return -1;
    if (IsClauseOpenerAt(e, I16(o)) != 0) return o;
  }
  return -1;
}

// L9: an infinitive marked 'X' after a conjunction loses the mark when an
// unmarked infinitive stands before it in the clause.
void L9(CEngine* e, int j) {
  CWord* w0 = GetWordAtAlt(e, I16(j), 0);
  if (!Valid(e, j - 1) || IsConjunctionAt(e, I16(j - 1)) == 0 || !MarkedInfinitive(e, w0) || !Valid(e, j - 2)) return;
  bool seen = false;
  for (int i = j - 2; Valid(e, i) && IsClauseDelimiterAt(e, I16(i)) == 0; --i) {
    CWord* w = GetWordAtAlt(e, I16(i), 0);
    if (MarkedInfinitive(e, w)) return;
    if (WordIsInfinitive(e, w) != 0) {
      seen = true;
    } else if (WordIsVerb(e, w) != 0 && WordIsNonFinite(e, w) == 0) {
      const int o = OpenerBefore(e, i);
      if (o < 0) break;
      i = o;  // the walk goes on at o - 1
    }
  }
  if (seen) WordSetCodeOfClass(e, w0, 'v', kInfinitiveMarkPosition, '0');
}

constexpr void (*kLatticeRules[])(CEngine*, int) = {L1, L2, L3, L4, L5, L6, L7, L8, L9};
static_assert(std::size(kLatticeRules) == 9);

}  // namespace

void ResolveLatticeHomonyms(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr) return;
  for (int j = 0; j < e->sentence->Count(); ++j)
    for (auto rule : kLatticeRules)
      if (Valid(e, j)) rule(e, j);
}

}  // namespace es_en
