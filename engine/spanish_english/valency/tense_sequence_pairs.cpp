// The tense pair of a fronted 'a' subordinate clause and its main clause, and
// the entry points the clause structure pass calls by its own names.
#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/tense_sequence.h"
#include "engine/spanish_english/valency/tense_sequence_pairs.h"

namespace es_en {

using namespace valency_positions;

namespace {

constexpr int16_t kForm = kFeatureVerbForm;
constexpr int16_t kMark = 10;
// The dictionary columns lie five after the current ones, so this is the dictionary counterpart of
// kForm.
constexpr int16_t kDictForm = kFeatureVerbForm + 5;

CWord* First(CEngine* e, int p) { return Valid(e, p) ? GetWordAtAlt(e, I16(p), 0) : nullptr; }
bool Form(CEngine* e, CWord* w, int16_t f) {
  return w != nullptr && WordHasVerbFeatureRow(e, w, kForm, f, -1, 0, -1, 0) != 0;
}
// Form and mark 1 are asked for in a single call, so that they are tested together; Form accepts
// the form whatever its mark.
bool MarkedForm(CEngine* e, CWord* w, int16_t f) {
  return w != nullptr && WordHasVerbFeatureRow(e, w, kForm, f, kMark, 1, -1, 0) != 0;
}
bool MarkedPersonForm(CEngine* e, CWord* w, int16_t f, int16_t person) {
  return w != nullptr && WordHasVerbFeatureRow(e, w, kForm, f, kFeaturePerson, person, kMark, 1) != 0;
}
bool SubordinatorA(CEngine* e, int p) { return IsClassAt(e, p, 'j') && FirstOf(e, WordAt(e, p), 'j', 3) == 'a'; }

// A clause-government entry of the main verb that wants form A only, without preposition.
bool WantsFormAOnly(CWord* main) {
  // Only the first reading is consulted, and the first entry without its present field ends the
  // list. An entry that accepts A and B does not count, nor does one with a preposition letter.
  const CHomonym* h = main != nullptr ? main->homonyms.GetAt(0) : nullptr;
  if (h == nullptr) return false;
  for (int16_t i = 0; i < kClauseGovernmentEntries; ++i) {
    ClauseGovernmentEntry g = {};
    if (!ReadClauseGovernment(h, i, &g) || PresentField(g) == 0) break;
    if (AcceptsFormA(g) != 0 && AcceptsFormB(g) == 0 && PrepositionLetter(g) == 0) return true;
  }
  return false;
}

bool PresentOrImperative(CEngine* e, CWord* w, bool marked) {
  for (int16_t f : {2, 1, 256})
    if (marked ? MarkedForm(e, w, f) : Form(e, w, f)) return true;
  return false;
}

// The depth is clamped to 0 to 8 so that the result stays one digit: -1 and 0 give '1', 3 gives
// '4', 8 and above give '9'.
char NestingDigit(int depth) { return static_cast<char>('1' + (depth < 0 ? 0 : depth > 8 ? 8 : depth)); }

}  // namespace

int16_t MatchSubClauseTenseSequence(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k != 1) return 0;
  const int s = e->clauseStart[1], p0 = e->predicate[0], p1 = e->predicate[1];
  if (!SubordinatorA(e, s) || !Valid(e, p0) || !Valid(e, p1)) return 0;
  // A subordinate predicate before the main one is enough; the forms of the two verbs are not
  // compared. All tests below are for a subordinate predicate that follows.
  if (p1 < p0) return 1;
  // A main subject of a single class settles the match if level 0 also has an object, or if that
  // subject is not a pronoun complement. Otherwise the decision passes to the verbs.
  if (HasSubject(e, 0, -1) != 0) {
    const int16_t subject = GetSubjectWord(e, 0, -1);
    if (Valid(e, subject) && HasSingleClassAt(e, subject) != 0 &&
        (HasObject(e, 0, -1) != 0 || IsPronounComplement(e, subject, 0) == 0))
      return 1;
  }
  CWord* main = WordAt(e, p0);
  // Both refusals come before the form pairs, so a main verb with these letters, or one that
  // governs form A alone, is not matched however well the forms fit.
  if (HasIn(e, main, 'v', 13, "oz") || HasIn(e, main, 'v', 131, "oz")) return 0;
  if (WantsFormAOnly(main)) return 0;
  CWord* sv = First(e, p1);
  CWord* mv = First(e, p0);
  // Accepted pairs, subordinate form first: 2 with 2, 1 or 256, where both need mark 1; 4 with the
  // same three, mark ignored; 64 with 128; 64 with 64. So 64 against a main verb that has only
  // form 2 gives 0.
  if (MarkedForm(e, sv, 2) && HasPlainVerbForm2Or32At(e, I16(p1), 1) != 0 && PresentOrImperative(e, mv, true))
    return 1;
  if (Form(e, sv, 4) && PresentOrImperative(e, mv, false)) return 1;
  if (Form(e, sv, 64) && Form(e, mv, 128)) return 1;
  if (Form(e, sv, 64) && Form(e, mv, 64)) return 1;
  return 0;
}

void NarrowSubClauseTenseSequence(CEngine* e, int16_t k) {
  // Wider than the match, which takes level 1 only: here the main verb is that of level k - 1,
  // whatever k is.
  if (e == nullptr || e->sentence == nullptr || k < 1 || k >= CLAUSE_LEVELS) return;
  const int ps = e->predicate[k], pm = e->predicate[k - 1], end = e->clauseEnd[k];
  CWord* sv = First(e, ps);
  CWord* mv = First(e, pm);
  if (MarkedForm(e, sv, 2) && HasPlainVerbForm2Or32At(e, I16(ps), 1) != 0 && PresentOrImperative(e, mv, true)) {
    ApplyVerbFeatureOp(e, sv, '&', kForm, 2, -1, 0, -1, 0, -1, 0);
    // The main verb is narrowed to form 256 only if both verbs have a marked row of person 2;
    // otherwise its rows stay and only the subordinate verb has been narrowed.
    if (MarkedPersonForm(e, mv, 256, 2) && MarkedPersonForm(e, sv, 2, 2))
      ApplyVerbFeatureOp(e, mv, '&', kForm, 256, kFeaturePerson, 2, kMark, 1, -1, 0);
  } else if (MarkedForm(e, sv, 64)) {
    ApplyVerbFeatureOp(e, sv, '&', kForm, 64, -1, 0, -1, 0, -1, 0);
    // True if the level comes first and a second 'a' clause follows it directly. With end = 4 the
    // separator is at 5 and the subordinator at 6.
    const bool pairedAfter = ps < pm && Valid(e, end + 1) && IsSeparatorAt(e, I16(end + 1)) != 0 &&
                             SubordinatorA(e, end + 2);
    // A main verb that has marked form 64 but no marked 128 gets 128 in its dictionary form
    // column; the current form column is not the target. A second subordinate clause after the
    // first one prevents this.
    if (mv != nullptr && !MarkedForm(e, mv, 128) && MarkedForm(e, mv, 64) && !pairedAfter)
      ApplyVerbFeatureOp(e, mv, 'x', kDictForm, 128, -1, 0, -1, 0, -1, 0);
  }
  // The digit goes on the last alternative of the end slot, even if neither branch above narrowed
  // a verb.
  CWordSlot* last = Valid(e, end) ? GetSlotAt(e, I16(end)) : nullptr;
  if (last != nullptr && last->Count() > 0) WordSetCode(e, last->GetAt(last->Count() - 1), 411, NestingDigit(e->nestingDepth));
}

// The clause structure pass calls these rules by its own names.
int16_t TestFrontedSubordinate(CEngine* e, int16_t k) { return MatchSubClauseTenseSequence(e, k); }
void AdjustFrontedSubordinateTense(CEngine* e, int16_t k) { NarrowSubClauseTenseSequence(e, k); }
// The result is 0 whether or not the verb changed, so it tells the caller nothing about the
// outcome. A state other than 'A' has no effect.
int16_t RestrictRelativeClauseForms(CEngine* e, int16_t k, char state) {
  ChooseSubClauseVerbForm(e, k, state);
  return 0;
}

}  // namespace es_en
