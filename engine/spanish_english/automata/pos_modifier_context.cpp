// The shared terms of the adjective, adverb, determiner and pronoun scores.
#include "engine/spanish_english/automata/pos_modifier_context.h"

#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/automata/pos22_services.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/noun_group_bounds.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace pos_modifier {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Picks one of the two weight rows registered for the class. A class without an entry gives -1,
// which the constructor hands to CScoreContext as it is.
int RowOf(char cls, bool forRules) {
  const PosClassScores* entry = FindPosClassScores(cls);
  if (entry == nullptr) return -1;
  return forRules ? entry->forRow : entry->againstRow;
}

}  // namespace

// Row and training direction are both derived from the same cls and forRules, so the rule table
// run on this context has to be written for that class and that side.
CModifierContext::CModifierContext(CEngine* e, int16_t p, char cls, bool forRules)
    : CScoreContext(e, p, RowOf(cls, forRules), PosTrainingDirection(e, p, cls, forRules)) {}

bool CModifierContext::AgreesInGender(int q, char x, int r, char y) const {
  return Exists(q) && Exists(r) && AgreesAt(e, q, x, r, y, 1) != 0;
}

bool CModifierContext::CanBePlural(int q, char cls) const { return Exists(q) && CanBePluralAt(e, q, cls) != 0; }
bool CModifierContext::CanBeSingular(int q, char cls) const { return Exists(q) && CanBeSingularAt(e, q, cls) != 0; }

int CModifierContext::FirstCode(int q, int k) const { return Exists(q) ? GetCodeAt(e, I16(q), I16(k)) : 0; }

// Not the negation of MarkedModifier: each class reading is tested by itself, so a word whose
// adjective reading has a[31] 'q' and whose adverb reading lacks d[5] 'q' satisfies both.
bool CModifierContext::FreeModifier(int q) const {
  return (Is(q, 'a') && !SomeCode(q, 'a', 31, 'q')) || (Is(q, 'd') && !SomeCode(q, 'd', 5, 'q')) ||
         FreeParticiple(q);
}

bool CModifierContext::MarkedModifier(int q) const {
  return (Is(q, 'a') && SomeCode(q, 'a', 31, 'q')) || (Is(q, 'd') && SomeCode(q, 'd', 5, 'q')) ||
         (Is(q, 'e') && SomeCode(q, 'v', 3, 'q'));
}

bool CModifierContext::D1() const {
  return Exists(p + 2) && Code(p + 1, 'p', 3) == 'd' && SomeCodeIn(p + 2, 'n', 31, "cbd");
}

bool CModifierContext::D2() const {
  return Exists(p + 3) && Code(p + 1, 'p', 3) == 'd' && Code(p + 2, 't', 3) == 'a' &&
         SomeCodeIn(p + 3, 'n', 31, "cbd");
}

bool CModifierContext::SameEnclosure(int q, int r) const {
  return Exists(q) && Exists(r) && SameEnclosureAt(e, I16(q), I16(r)) != 0;
}

// A result that is no existing word is turned into -1, so callers need only a sign test; the two
// searches below follow the same convention.
int CModifierContext::ModifiedNounRight(int q) const {
  if (!Exists(q)) return -1;
  const int found = FindModifiedNounRight(e, I16(q));
  return Exists(found) ? found : -1;
}

int CModifierContext::NounOfAdjectiveLeft(int q) const {
  if (!Exists(q)) return -1;
  const int found = FindNounOfAdjectiveLeft(e, I16(q));
  return Exists(found) ? found : -1;
}

int CModifierContext::AgreeingNounLeft(int q, char cls) const {
  if (!Exists(q)) return -1;
  const int found = FindAgreeingNounLeft(e, I16(q), cls);
  return Exists(found) ? found : -1;
}

bool CModifierContext::CanBeSubjectOfVerb(int q, int v) const {
  return Exists(q) && Exists(v) && RunCanBeSubjectOfVerbPos(e, I16(q), I16(v)) != 0;
}

bool CModifierContext::GovernmentFlag4(int q) const { return Exists(q) && HasGovernmentFlag4At(e, I16(q)) != 0; }
bool CModifierContext::PartitiveBefore(int q) const {
  return Exists(q) && IsPartitiveQuantifierAt(e, I16(q)) != 0;
}

bool CModifierContext::AfterCoordinatedSingulars() const {
  // With P at 7 the nouns stand at 6 and 4 and the separator at 5. Number must differ between a
  // singular noun and a plural adjective, so a full agreement test would reject the very case
  // sought; only gender is compared, and only with the nearer noun.
  return !CanBeSingular(p, 'a') && Exists(p - 3) && Is(p - 1, 'n') && Separator(p - 2) && Is(p - 3, 'n') &&
         !CanBePlural(p - 1, 'n') && !CanBePlural(p - 3, 'n') && AgreesInGender(p - 1, 'n', p, 'a');
}

int16_t CModifierContext::SubjectOfModalWeight(int first, int singular, int animate, bool noAdverbAfter) const {
  if (!SomeCode(p, 'm', 3, 'A') || NounRightOfP() >= 0 || !Aux(p - 1, '2') || !SubjectOf(p, p - 1)) return -1;
  const int a = NounLeft(p - 1);
  // With noAdverbAfter set, an adverb at P+1 blocks this weight and control goes on to the tests
  // of the word at A.
  if ((!Exists(p - 2) || a < 0) && (!noAdverbAfter || !Is(p + 1, 'd'))) return I16(first);
  // Tried before the animate pronoun, so a word that passes both tests gets the singular weight.
  if (Is(a, 'n') && CanBeSingular(a, 'n') && !Sem(a, "apnxy") && !SomeCode(a, 'n', kPosSecondSemantic, 'c') &&
      Agrees(a, 'n', p, 'm'))
    return I16(singular);
  if (SomeCode(a, 'm', kPosAnimacy, 'i') && Agrees(a, 'm', p, 'm')) return I16(animate);
  return -1;
}

bool CModifierContext::GovernedAfterVerb() const {
  if (!Is(p, 'm') || !Is(p - 1, 'v') || !SomeCode(p, 'm', 3, 'A') || !GovernedBy(p - 1, 'n', p) ||
      NounRightOfP() >= 0)
    return false;
  const int left = NounLeft(p - 1);
  if (left >= 0 && Sem(left, "apnxy")) return false;
  // T passes over degree adverbs but stops at one that can also be an adjective. With P at 4, a
  // degree adverb at 5 and an adjective at 6, T ends at 6.
  int t = p + 1;
  while (Exists(t) && Is(t, 'd') && !Is(t, 'a') && Degree(t, "xzwj")) ++t;
  // When P can also be an adverb and the verb governs the adjective at T, P may be just a modifier
  // of that adjective; agreement between the two then decides alone.
  if (Exists(t) && Is(t, 'a') && Is(p, 'd') && GovernedBy(p - 1, 'a', t)) return Agrees(p, 'm', t, 'a');
  // A P without an adverb reading needs no more proof. Otherwise the pronoun holds only if no word
  // is left at T or no noun is found from T-1 rightwards.
  return !Is(p, 'd') || !Exists(t) || NounRight(t - 1) < 0;
}

bool CModifierContext::AnimateSubjectOfVerbBefore() const {
  if (!SomeCodeIn(p, 'm', 4, "ahij")) return false;
  const int v = Exists(p) ? FindVerbBefore(e, p) : -1;
  return Exists(v) && SubjectOf(p, v) && !StarFlag2(v) && Verb134(v, 'i') && SomeCodeIn(v, 'v', 30, "27") &&
         SomeCodeIn(p, 'm', kPosAnimacy, "ix");
}

CModifierContext::Entries CModifierContext::PrepGovernment(int q, char cls) const {
  if (!Exists(q)) return {};
  // The frame starts zeroed, so a field that the search leaves unwritten reads as not found, the
  // same answer as for a missing word.
  PrepositionalFrame frame{};
  RunFindPrepGovernment(e, &frame, I16(q), cls, -1, -1);
  return {frame.argumentMask != 0, frame.searchResult != 0};
}

CModifierContext::Entries CModifierContext::ClauseGovernment(int q, char cls) const {
  if (!Exists(q)) return {};
  PrepositionalFrame frame{};
  FindClauseGovernment(e, &frame, I16(q), cls, -1);
  return {frame.argumentMask != 0, frame.searchResult != 0};
}

CModifierContext::Governor CModifierContext::GoverningWord(int q, char kind) const {
  if (!Exists(q)) return {};
  ComplementSlot slot{};
  int16_t governor = -1;
  RunFindGoverningWord(e, &slot, I16(q), kind, &governor);
  Governor g;
  g.found = slot.kindLetter != 0;
  g.kindLetter = slot.kindLetter;
  g.value = slot.flagK;
  g.final = slot.optionMark == 1;
  // The governor is checked and becomes -1 when it is no existing word, whereas slotPosition is
  // copied from the slot unchecked; test found before relying on it.
  g.position = Exists(governor) ? governor : -1;
  g.slotPosition = slot.position;
  return g;
}

}  // namespace pos_modifier

}  // namespace es_en
