// The evidence context of the clause-stage settling: word tests over
// sentence positions and the weight sums with their training.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms_evidence.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace clausepos {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The weight rows of the two classes.
constexpr int kPronounForRow = 12, kPronounAgainstRow = 13;
constexpr int kSubordinatorForRow = 18, kSubordinatorAgainstRow = 19;

bool HasVerbForm(CEngine* e, int16_t q, char x) {
  switch (x) {
    case 'e': return IsParticipleAt(e, q) != 0;
    case 'i': return IsInfinitiveAt(e, q) != 0;
    case 'g': return IsGerundAt(e, q) != 0;
    default: return false;
  }
}

}  // namespace

// The position must be valid here, since code19 is read with no test. The training direction is
// worked out once, so a class byte or training switch that changes during the steps does not alter
// it.
CEvidence::CEvidence(CEngine* engine, int16_t position)
    : e(engine), p(position), code19(GetCodeAt(engine, position, 19)),
      forPronoun_(ClauseTrainingDirection(engine, position, true)) {}

// An index outside the weight columns adds nothing and trains nothing; the row is not tested. One
// stored direction serves both sides: with class byte 'm' it is +1, and rules that do not favour
// the pronoun pass -1.
void CEvidence::Add(int row, int index, bool favoursPronoun, int times, int32_t* sum) {
  if (index < 0 || index >= kWeightColumns) return;
  const int16_t direction = favoursPronoun ? forPronoun_ : static_cast<int16_t>(-forPronoun_);
  for (int t = 0; t < times; ++t) AddRuleWeight(e, &g_homonymFactors[row][index], direction, sum);
}

void CEvidence::ForPronoun(int index, int times) { Add(kPronounForRow, index, true, times, &sums.pronounFor); }
void CEvidence::AgainstPronoun(int index, int times) {
  Add(kPronounAgainstRow, index, false, times, &sums.pronounAgainst);
}
void CEvidence::ForSubordinator(int index, int times) {
  Add(kSubordinatorForRow, index, false, times, &sums.subordinatorFor);
}
// Opposition to the subordinator speaks for the pronoun, so it trains in the same direction as
// ForPronoun although it has its own row and sum.
void CEvidence::AgainstSubordinator(int index, int times) {
  Add(kSubordinatorAgainstRow, index, true, times, &sums.subordinatorAgainst);
}

// The range test must come before the narrowing: 65536 would wrap to 0 and pass for the first
// word. It also lets the steps ask for p - 4 near the sentence start, where the negative position
// simply fails.
bool CEvidence::Exists(int q) const { return q >= 0 && q <= 0x7FFF && IsValidPosition(e, I16(q)) != 0; }

// Participle, infinitive and gerund are verb forms with position tests of their own; other letters
// are looked up among the word's class readings, so an ambiguous word can answer true for several.
bool CEvidence::Is(int q, char x) const {
  if (!Exists(q)) return false;
  if (x == 'e' || x == 'i' || x == 'g') return HasVerbForm(e, I16(q), x);
  return WordHasClassReading(e, GetWordAt(e, I16(q)), x) != 0;
}

bool CEvidence::OneClass(int q) const { return Exists(q) && HasSingleClassAt(e, I16(q)) != 0; }

int CEvidence::Code(int q, char x, int k) const { return Exists(q) ? GetCodeOfClassAt(e, I16(q), x, I16(k)) : 0; }

bool CEvidence::SomeCode(int q, char x, int k, int letter) const {
  return Exists(q) && WordHasCode(e, GetWordAt(e, I16(q)), x, I16(k), static_cast<char>(letter)) != 0;
}

bool CEvidence::SomeCodeIn(int q, char x, int k, const char* set) const {
  return Exists(q) && WordHasCodeIn(e, GetWordAt(e, I16(q)), x, I16(k), set) != 0;
}

// A missing position gives a zero character, so a comparison with ',' fails without a separate
// test.
char CEvidence::Mark(int q) const { return Exists(q) ? GetClassLetterAt(e, I16(q)) : '\0'; }

bool CEvidence::Agrees(int q, char x, int r, char y) const {
  return Exists(q) && Exists(r) && AgreesAt(e, q, x, r, y, 0) != 0;
}

bool CEvidence::CanBeSubjectOf(int q, int verb) const {
  return Exists(q) && Exists(verb) && TestSubjectVerbAgreement(e, I16(q), I16(verb)) != 0;
}

bool CEvidence::Star(int verb) const { return Exists(verb) && HasStarGovernmentFlag2At(e, I16(verb)) != 0; }

bool CEvidence::InLevel(int q, int k) const { return Exists(q) && IsWordInClause(e, I16(q), I16(k)) != 0; }

// The position found is tested again, so callers get either an existing position or exactly -1.
int CEvidence::NounLeft(int q) const {
  const int found = Exists(q) ? FindGroupNoun(e, q, 0, 'a') : -1;
  return Exists(found) ? found : -1;
}

int CEvidence::NounRight(int q) const {
  const int found = Exists(q) ? FindGroupNoun(e, q, 1, 'a') : -1;
  return Exists(found) ? found : -1;
}

CWord* CEvidence::FirstAlternative(int q) const { return Exists(q) ? GetWordAtAlt(e, I16(q), 0) : nullptr; }

CWord* CEvidence::LastAlternative(int q) const {
  CWordSlot* slot = Exists(q) ? GetSlotAt(e, I16(q)) : nullptr;
  return slot != nullptr && slot->Count() > 0 ? slot->GetAt(slot->Count() - 1) : nullptr;
}

bool CEvidence::LastAlternativeMarked(int q, const char* adjectiveSet, const char* adverbSet) const {
  CWord* last = LastAlternative(q);
  if (last == nullptr) return false;
  if (WordHasCodeIn(e, last, 'a', 31, adjectiveSet) != 0) return true;
  return adverbSet != nullptr && WordHasCodeIn(e, last, 'd', 5, adverbSet) != 0;
}

// Read from the engine at each call, not stored, so a step sees the predicate as the latest
// re-analysis left it.
int16_t CEvidence::V1() const { return e->predicate[1]; }
int16_t CEvidence::Predicate0() const { return e->predicate[0]; }

// Looks past a short stretch between commas. With p = 6, a noun at 2 and a comma at 3 give 2;
// failing that, a noun at 1, a comma at 2 and a 'p' or 'c' word at 3 give 1. The fallback p - 2 is
// returned untested, so the caller must check it.
int16_t CEvidence::SecondChoice() const {
  if (Exists(p - 4) && Mark(p - 3) == ',' && PronounOrNoun(p - 4)) return I16(p - 4);
  if (Exists(p - 5) && Mark(p - 4) == ',' && (Is(p - 3, 'p') || Is(p - 3, 'c')) && PronounOrNoun(p - 5))
    return I16(p - 5);
  return I16(p - 2);
}

int16_t CEvidence::Step13Subject() const {
  if (Exists(p - 1) && PronounOrNoun(p - 1)) return I16(p - 1);
  // The word before the comma must itself be a pronoun or noun, even when the answer lies further
  // left: with nouns at 2 and 4, commas at 3 and 5 and p = 6, the result is 2, not 4.
  if (!Exists(p - 2) || Mark(p - 1) != ',' || !PronounOrNoun(p - 2)) return -1;
  return SecondChoice();
}

}  // namespace clausepos

}  // namespace es_en
