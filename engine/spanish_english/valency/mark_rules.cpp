// Mark rules of the clause transfer for words that are not arguments: the
// readings of adjectives, adverbs and prepositions are chosen by their
// short-code marks, the predicate and the neighbouring words.
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/clause_transfer_internal.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

using namespace clause_transfer;

namespace {

// Chooses among the readings of adjectives, adverbs and prepositions in a clause by testing the
// predicate and the neighbouring words. The public functions check the position and then run a
// fixed series of drops on it. KeepOrDrop turns a context test into a decision for one mark, and
// FitsC6 is the test that adverbs and prepositions share. DropMarkedReadingsInSlot stands apart
// and looks at no context.
int16_t PredicateOf(CEngine* e, int k) { return k >= 0 && k < CLAUSE_LEVELS ? e->predicate[k] : I16(-1); }
bool InLevel(CEngine* e, int p, int k) { return Valid(e, p) && IsWordInClause(e, I16(p), I16(k)) != 0; }

// Keep when the condition holds, else drop.
void KeepOrDrop(CEngine* e, int p, bool keep, const char* mark) {
  if (keep)
    Keep(e, p, mark);
  else
    DropEach(e, p, mark);
}

// 0xC6 readings fit a predicate of the 'm' kind or a noun of code 32 '1' before.
bool FitsC6(CEngine* e, int p, int k, bool withFlags) {
  const int16_t pred = PredicateOf(e, k);
  if (Valid(e, pred) && HasVerbCode13Or131InAt(e, pred, "m") != 0) return true;
  // Indexing levelFlags relies on the test of pred: PredicateOf gives -1 for a level out of range,
  // so such a k does not get this far.
  if (withFlags && Valid(e, pred) && e->levelFlags[k] == 1 &&
      (HasAt(e, pred, 'v', 132, 'm') || HasAt(e, pred, 'v', 133, 'm')))
    return true;
  return InLevel(e, p - 1, k) && HasAt(e, p - 1, 'n', kPosSecondSemantic, '1');
}

bool AdjectiveWantsForm4(CEngine* e, int p, int k) {
  const int16_t pred = PredicateOf(e, k);
  if (!Valid(e, pred) || pred >= p || HasInAt(e, p, 'a', 31, "qs")) return false;
  const bool agrees = AgreesAt(e, 1, 1, p, 'a', 0) != 0 && !HasAt(e, p, 'a', 30, 'F') &&
                      !(InLevel(e, p - 1, k) && IsPrep(e, p - 1));
  // This second way needs no agreement: an adjective at 5, a conjunction with code 3 'o' or 'y' at
  // 6 and an adverb at 7 are enough.
  const bool beforeAdverb = Valid(e, p + 2) && IsAdverbAt(e, I16(p + 2)) != 0 &&
                            IsConjunctionAt(e, I16(p + 1)) != 0 && HasInAt(e, p + 1, 'c', 3, "oy");
  return agrees || beforeAdverb;
}

}  // namespace

void ApplyAdjectiveClauseRules(CEngine* e, int16_t p, int16_t k, char mode) {
  if (e == nullptr || !Valid(e, p)) return;
  DropByShortCodeAt(e, p, "~\xB5", 0);
  DropEach(e, p, "\xB5\x10");
  RunSelectPolarityReadings(e, p, k, mode);
  if (AdjectiveWantsForm4(e, p, k)) SetAdjectiveForm(e, p, 4);
}

void ApplyAdverbClauseRules(CEngine* e, int16_t p, int16_t k) {
  if (e == nullptr || !Valid(e, p)) return;
  KeepOrDrop(e, p, FitsC6(e, p, k, true), "\xC6");
  KeepOrDrop(e, p, Valid(e, p + 1) && IsVerbAt(e, I16(p + 1)) != 0, "%");
  DropEach(e, p, "\x10+\xF7");
  if (!HasAt(e, p, 'd', 5, 'q')) DropEach(e, p, "\xAB");
  RunSelectAdverbPolarityReadings(e, p, k);
}

void ApplyPrepositionClauseRules(CEngine* e, int16_t p, int16_t k) {
  if (e == nullptr || !Valid(e, p)) return;
  DropEach(e, p, "^");
  KeepOrDrop(e, p, FitsC6(e, p, k, false), "\xC6");
  // At the last position there is no following word, so human is false and the 0x16 readings go to
  // DropEach.
  const bool human = Valid(e, p + 1) && (HasNounSemClassInAt(e, I16(p + 1), kAnimateClasses) != 0 ||
                                         HasPronounAnimacyInAt(e, I16(p + 1), kAnimateClasses) != 0);
  KeepOrDrop(e, p, human, "\x16");
}

void DropMarkedReadingsInSlot(CEngine* e, int16_t p) {
  if (e == nullptr || Slot(e, p) == nullptr) return;
  // The marks and their order match DropMarkedReadings in marked_readings.cpp, but the string is a
  // separate copy, so a change to one does not reach the other.
  SlotDropEach(e, p, "+|$\xAF\x10%\xD2\xD3");
  SlotDropGovernmentMarks(e, p);
  SlotDropEach(e, p, "\x16");
  DropVerbReadingWithCodeAt(e, p, 5, '0');
  SlotDropEach(e, p, "\xC3");
}

}  // namespace es_en
