// Pass D after the post-modifiers: coordinated adjectives, participles and
// verbs, an adverb and adjective between commas, a repeated preposition,
// nouns after a "de"-like conjunction (D16 to D21), then one chain (D22 to
// D34) that builds "per", "than", "as" and "the ... the".
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/phrase_pass_d.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/clause/subject_search_terms.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace phrase {

namespace {

bool OneClassAt(CEngine* e, int p, char cls) { return ClassAtIs(e, p, cls) && HasSingleClassAt(e, I16(p)) != 0; }
bool SubordinatorThatAt(CEngine* e, int p) { return CodeAt(e, p, 'j', 3) == 'e'; }
bool NounOrPronounAt(CEngine* e, int p) { return ClassAtIs(e, p, 'n') || ClassAtIs(e, p, 'm'); }
bool NotSubjectAt(CEngine* e, int p) { return GetRoleAt(e, I16(p)) != 'S'; }
void Translate(CEngine* e, int p, PhraseText text) { SetTranslationAt(e, I16(p), PhraseTextOf(text)); }

// D22: the noun at p+2 goes on the chain after a coordinator.
bool ChainsNoun(CEngine* e, int p) {
  CWord* head = LastHead(e, p);
  const unsigned char sem = CodeOf(e, head, 'n', kPosSemanticClass);
  const bool sameClass = sem != 0 && CodeAt(e, p + 2, 'n', kPosSemanticClass) == sem;
  if (ClassAtIs(e, p + 2, 'n') && CodeAt(e, p + 2, 'n', kPosSecondSemantic) != '0' && !SemInAt(e, p + 2, kHumanClasses) && sameClass &&
      SameSemanticClass(e, head, At(e, p + 2)) != 0)
    return true;
  const bool single = AltCount(e, p + 2) == 1;
  if (SemInAt(e, p + 2, kHumanClasses) && !single) return false;
  if (Exists(e, p - 2) && IsCommaAt(e, p - 1) && ClassAtIs(e, p - 2, 'n') && !single) return false;
  const char first = ClassOf(FirstAlt(e, p + 2));
  if (!HeadsEqual(e, p + 2) || !(first == 'n' || first == 'a') || !ClassAtIs(e, p + 2, 'n') || !sameClass) return false;
  return !(Exists(e, p + 4) && ClassAtIs(e, p + 3, 'p') &&
           (ClassAtIs(e, p + 4, 'n') || WordIsInfinitive(e, FirstAlt(e, p + 4)) != 0) &&
           (!ClassAtIs(e, p + 1, 'c') || CodeAt(e, p + 3, 'p', 3) == 'd'));
}

// D26 steps 2 and 3: the preposition at q takes its English from the frame
// of the noun after it.
void TranslateForNounAfter(CEngine* e, int q) {
  GovernmentFrame f{};
  GetNounPrepFrameAt(e, &f, I16(q), I16(q + 1));
  CHomonym* prep = FirstHomonym(At(e, q));
  if (f.subCode != 0) {
    TranslatePrepositionAfterGovernor(e, I16(q), 0, f.subCode);
    prep = FirstHomonym(At(e, q));
    if (f.govValue != 0 && prep != nullptr) prep->governments[0].govValue = f.govValue;
  }
  RunStageHook(g_stageHooks.translateDirectionPreposition, e, I16(q + 1), 0, 0);
}

// --- The chain, each link: true when it acted -----------------------------------------------

bool ChainNounsAfterConjunction(CEngine* e, int p, int16_t k) {  // D22
  if (!(CodeAt(e, p + 1, 'c', 3) == '2' || CodeAt(e, p + 1, 'p', 3) == 'x') || !InLevel(e, p + 2, k) || !ClassAtIs(e, p, 'n') ||
      !(Has(e, LastAlt(e, p), 'a', kPosSecondSemantic, '8') || Has(e, FirstAlt(e, p), 's', 8, '1')) || !ClassAtIs(e, p + 2, 'n'))
    return false;
  WordKeepByShortCode(e, LastAlt(e, p), "\xBC");
  while (Join(e, p, p + 2, p) && InLevel(e, p + 2, k) && IsCoordinatorAt(e, p + 1) && ChainsNoun(e, p))
    SetLinkAt(e, I16(p + 2), I16(p), LastHeadOf(e, p));
  return true;
}

bool TranslatePer(CEngine* e, int p, int16_t k) {  // D23
  if (CodeAt(e, p + 1, 'p', 3) != 'o' || !InLevel(e, p + 2, k) || !HasInAt(e, p, 'n', kPosSecondSemantic, kMeasureWords) ||
      !HasInAt(e, p + 2, 'n', kPosSecondSemantic, kMeasureWords))
    return false;
  Translate(e, p + 1, PhraseText::kPer);
  Join(e, p, p + 2, p);
  return true;
}

bool IsOpeningAt(CEngine* e, int p) {
  CHomonym* h = FirstHomonym(At(e, p));
  return IsMarkAt(e, p, '(') || (IsMarkAt(e, p, '"') && h != nullptr && h->grammarCode[1] == '(');
}
bool IsClosingAt(CEngine* e, int p) {
  CHomonym* h = FirstHomonym(At(e, p));
  return IsMarkAt(e, p, ')') || (IsMarkAt(e, p, '"') && h != nullptr && h->grammarCode[1] == ')');
}

void JoinBracketedWord(CEngine* e, PhraseScanState& s, int16_t k) {  // D24
  const int p = s.pos;
  if (!IsOpeningAt(e, p - 1) || !IsClosingAt(e, p + 1) || !InLevel(e, p - 1, k) || !InLevel(e, p + 1, k) || ClassAtIs(e, p, 'v'))
    return;
  if (!Join(e, p - 1, p + 1, p)) return;
  s.pos = I16(p - 1);
  for (int i = 0; i < 3 && InLevel(e, s.pos - 1, k); ++i) s.pos = I16(s.pos - 1);
}

void JoinCoordinatedVerbs(CEngine* e, int p, int16_t k) {  // D25
  const unsigned char c = CodeAt(e, p + 1, 'c', 3);
  if (!ClassAtIs(e, p + 1, 'c') || !InLevel(e, p + 2, k) || !OneClassAt(e, p, 'v') || !OneClassAt(e, p + 2, 'v') || c == '2' ||
      c == '3' || PersonsCompatible(e, FirstAlt(e, p), FirstAlt(e, p + 2)) == 0 || AltCount(e, p) != AltCount(e, p + 2))
    return;
  UnifyFeatures(e, FirstAlt(e, p), 'v', FirstAlt(e, p + 2), 'v', '&', 1, 2, 0, 3);
  while (AltCount(e, p + 2) > 1)
    if (DeleteAlternative(e, I16(p + 2), 0) == 0) return;
  Join(e, p, p + 2, p + 2);
}

bool TranslateThanBetweenComplements(CEngine* e, int p, int16_t k) {  // D26
  if (!Has(e, LastAlt(e, p), 'a', 31, 'q') || !InLevel(e, p + 5, k) || CodeAt(e, p + 1, 'p', 3) != CodeAt(e, p + 4, 'p', 3) ||
      !SubordinatorThatAt(e, p + 3) || !ClassAtIs(e, p + 2, 'n') || !ClassAtIs(e, p + 5, 'n'))
    return false;
  Translate(e, p + 3, PhraseText::kThan);
  TranslateForNounAfter(e, p + 1);
  TranslateForNounAfter(e, p + 4);
  Join(e, p, p + 5, p);
  return true;
}

void TranslateTheThe(CEngine* e, int p, int16_t k) {  // D27
  if (CodeAt(e, p, 'd', 3) != 'T' || !InLevel(e, p + 3, k) || !IsComparativeWord(e, At(e, p + 1)) ||
      !IsComparativeWord(e, At(e, p + 3)) || CodeAt(e, p + 2, 'd', 3) != 'i')
    return;
  if (CodeAt(e, p + 1, 'd', 3) == 'm') {
    Translate(e, p + 2, PhraseText::kThe);
    AbsorbPosition(e, p + 1, p + 2);
    AbsorbPosition(e, p, p + 1);
  } else {
    Translate(e, p, PhraseText::kThe);
    Translate(e, p + 2, PhraseText::kThe);
    Join(e, p + 2, p + 3, p + 3);
  }
  Join(e, p, p + 1, p + 1);
}

void JoinNumeralConjunctionAdverb(CEngine* e, int p) {  // D28
  CWord* first = FirstAlt(e, p);
  if (ClassAtIs(e, p + 1, 'c') && Exists(e, p + 2) && ClassAtIs(e, p, 'n') && HasInAt(e, p + 2, 'd', 3, "mh") &&
      (ClassOf(first) == 'h' || Has(e, first, 's', 5, 'b')))
    Join(e, p, p + 2, p);
}

void JoinAdjectivesCommaBut(CEngine* e, int p) {  // D29
  if (IsCommaAt(e, p + 1) && Exists(e, p + 3) && ClassAtIs(e, p, 'a') && ClassAtIs(e, p + 3, 'a') &&
      CodeAt(e, p + 2, 'c', 3) == 'p')
    Join(e, p, p + 3, p + 3);
}

bool TranslateThanAdjective(CEngine* e, int p, int16_t k) {  // D30
  if (!Has(e, LastAlt(e, p), 'a', 31, 'q') || !InLevel(e, p + 2, k) || !SubordinatorThatAt(e, p + 1) || !ClassAtIs(e, p + 2, 'a'))
    return false;
  Translate(e, p + 1, PhraseText::kThan);
  Join(e, p, p + 2, p);
  return true;
}

bool TranslateThanAfterNoun(CEngine* e, int p, int16_t k) {  // D31
  if (!SubordinatorThatAt(e, p + 2) || !IsComparativeWord(e, At(e, p)) || !InLevel(e, p + 3, k) || !NotSubjectAt(e, p + 2) ||
      !ClassAtIs(e, p + 1, 'n') || ClassOf(FirstAlt(e, p + 1)) == 't' || !NounOrPronounAt(e, p + 3))
    return false;
  KeepByShortCodeAt(e, I16(p + 3), "\x1F");
  Translate(e, p + 2, PhraseText::kThan);
  Join(e, p, p + 3, p + 1);
  return true;
}

bool TranslateAsAfterDeterminer(CEngine* e, int p, int16_t k) {  // D32
  const auto determiner = [&] {
    CWord* first = FirstAlt(e, p);
    return Has(e, first, 's', 7, 'j') || (ClassOf(first) == 't' && Has(e, AltOf(e, p, 1), 's', 7, 'j'));
  };
  if (!SubordinatorThatAt(e, p + 1) || !ClassAtIs(e, p, 'n') || !InLevel(e, p + 2, k) || !ClassAtIs(e, p + 2, 'n') ||
      !NotSubjectAt(e, p + 1) || !NotSubjectAt(e, p + 2) || !determiner())
    return false;
  KeepByShortCodeAt(e, I16(p + 2), "\x1F");
  Translate(e, p + 1, PhraseText::kAs);
  Join(e, p, p + 2, p);
  return true;
}

bool TranslateThanAfterComparative(CEngine* e, PhraseScanState& s, int16_t k) {  // D33
  const int p = s.pos;
  if (!SubordinatorThatAt(e, p + 1) || !IsComparativeWord(e, At(e, p)) || !InLevel(e, p + 2, k) || !NotSubjectAt(e, p + 1) ||
      !NounOrPronounAt(e, p + 2))
    return false;
  KeepByShortCodeAt(e, I16(p + 2), "\x1F");
  Translate(e, p + 1, PhraseText::kThan);
  MergeAnyOtherAt(e, I16(p + 2), -1, -1, -1, -1);
  if (InLevel(e, p - 1, k) && NounOrPronounAt(e, p - 1)) {
    if (Join(e, p - 1, p + 2, p - 1)) s.pos = I16(p - 1);
  } else {
    Join(e, p, p + 2, p);
  }
  return true;
}

bool JoinAdverbAfterA(CEngine* e, int p, int16_t k) {  // D34
  if (CodeAt(e, p - 1, 'd', 3) != 'a' || !InLevel(e, p - 2, k) || CodeAt(e, p - 2, 'p', 3) != 'a' || !HasAt(e, p, 'n', kPosSecondSemantic, 'q'))
    return false;
  Join(e, p - 1, p, p);
  return true;
}

}  // namespace

bool IsComparativeWord(CEngine* e, CWord* w) { return Has(e, w, 'd', 5, 'q') || Has(e, w, 'a', 31, 'q'); }

// D16. Two adjectives behind a separator.
PhraseStep JoinTwoAdjectives(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 2, k) || !OneClassAt(e, p, 'a') || !OneClassAt(e, p + 2, 'a') || !SeparatorAt(e, p + 1))
    return PhraseStep::kNextRule;
  const unsigned char adverb = CodeAt(e, p - 1, 'd', 3);
  const bool graded = !HasAt(e, p, 'a', 31, '0') || (InLevel(e, p - 1, k) && OneClassAt(e, p - 1, 'd') && adverb != 'T' && adverb != 'j');
  const bool second = HasAt(e, p + 2, 'a', 31, '0') || (HasAt(e, p, 'a', 31, 'q') && HasAt(e, p + 2, 'a', 31, 'q'));
  if (!graded || !second) return PhraseStep::kNextRule;
  if (CanBePluralAt(e, p, 0) == 0 && CanBePluralAt(e, p + 2, 0) == 0 && CodeAt(e, p + 1, 'c', 3) == 'y') {
    AllowPluralAt(e, I16(p));
    AllowPluralAt(e, I16(p + 2));
  }
  SetCodeOfClassAt(e, I16(p + 2), 'a', 31, static_cast<char>(GetAdjectiveCode31At(e, I16(p))));
  Join(e, p, p + 2, p + 2);
  return PhraseStep::kNextRule;
}

// D17. Noun, comma, adverb, agreeing adjective or participle, comma.
PhraseStep JoinAdverbAdjectiveBetweenCommas(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'd') || !InLevel(e, p + 2, k) || !InLevel(e, p - 2, k) || !IsCommaAt(e, p - 1) || !IsCommaAt(e, p + 2) ||
      !ClassAtIs(e, p - 2, 'n'))
    return PhraseStep::kNextRule;
  CWord* first = FirstAlt(e, p + 1);
  const bool agrees = (ClassAtIs(e, p + 1, 'a') && AgreesAt(e, p - 2, 'n', p + 1, 'a', 0) != 0) ||
                      (WordIsParticiple(e, first) != 0 && AgreesWithWord(e, I16(p - 2), 'n', first, 'e', 0) != 0);
  if (!agrees || !Join(e, p - 2, p + 1, p - 2)) return PhraseStep::kNextRule;
  s.pos = I16(p - 2);
  SetCodeOfClassAt(e, s.pos, 'n', 404, ',');
  return PhraseStep::kNextRule;
}

// D18. A participle that governs a noun without a preposition: a silent one
// goes before the noun.
PhraseStep InsertPrepositionBeforeGovernedNoun(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n') || !InLevel(e, p + 2, k) || WordIsParticiple(e, FirstAlt(e, p + 1)) == 0 ||
      AgreesAt(e, p, 'n', p + 1, 'e', 0) == 0 || !ClassAtIs(e, p + 2, 'n') || RunIsGovernedBy(e, I16(p + 1), 'n', -1) == 0)
    return PhraseStep::kNextRule;
  ComplementSlot slot{};
  RunFindGovernment(e, &slot, I16(p + 1), 'n', -1, -1);
  RunDropMarkedReadingsAt(e, I16(p + 1));
  if (!InsertSilentPreposition(e, p + 2, FirstAlt(e, p + 2), false, false) || !Join(e, p + 2, p + 3, p + 3))
    return PhraseStep::kNextRule;
  // The government's English preposition and its value, not its Spanish letter.
  ChoosePrepositionTranslation(e, AltOf(e, p + 2, 0), I16(p + 2), slot.secondLetter, slot.optionMark);
  Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// The fixed preposition of a verb phrase ("tratar de") repeated before the
// second of two coordinated infinitives goes: the second infinitive is the
// phrase's too ("trata de comer y de beber": tries to eat and to drink).
// The caller has seen the conjunction at p+1 and the level around it.
bool DropPhrasePrepositionBeforeInfinitive(CEngine* e, int p) {
  if (!ClassAtIs(e, p + 2, 'p') || IsInfinitiveAt(e, I16(p)) == 0 || IsInfinitiveAt(e, I16(p + 3)) == 0) return false;
  CWord* verb = At(e, p - 1);
  CWord* prep = At(e, p + 2);
  if (verb == nullptr || prep == nullptr || !ClassIs(e, verb, 'v')) return false;
  const char* fixed = subject_terms::PhraseFinalPreposition(verb->text);
  if (fixed == nullptr || CompareNoCaseAscii(fixed, prep->text) != 0) return false;
  DeleteWordAt(e, I16(p + 2));
  return true;
}

// D19. A preposition repeated before a coordinated noun is dropped; a
// comparison word ("como", code 3 '2') coordinates nothing and keeps it. A
// bare comma keeps it too: the two phrases stand side by side, and without
// the preposition the second reads as the first one's apposition ("en una
// casa grande, en una calle tranquila": in a big house, in a quiet street).
PhraseStep DropRepeatedPreposition(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  // Both shapes coordinate through a conjunction of one class (not code 3 '2')
  // at p+1, with p-1 and p+3 in the level.
  if (!OneClassAt(e, p + 1, 'c') || CodeAt(e, p + 1, 'c', 3) == '2' || !InLevel(e, p - 1, k) || !InLevel(e, p + 3, k))
    return PhraseStep::kNextRule;
  if (DropPhrasePrepositionBeforeInfinitive(e, p)) return PhraseStep::kSamePosition;
  if (!ClassAtIs(e, p - 1, 'p') || !ClassAtIs(e, p, 'n') || !ClassAtIs(e, p + 3, 'n') || RunCanBeCoordinated(e, I16(p), I16(p + 3)) == 0)
    return PhraseStep::kNextRule;
  const unsigned char c = CodeAt(e, p + 2, 'p', 3);
  if (c == 0 || c == '0' || c != static_cast<unsigned char>(GetPrepositionCode6At(e, I16(p - 1)))) return PhraseStep::kNextRule;
  GovernmentFrame f{};
  GetNounPrepFrame(e, &f, I16(p + 2), FirstHead(e, p + 3));
  if (f.subCode != 0) return PhraseStep::kNextRule;
  DeleteWordAt(e, I16(p + 2));
  Join(e, p, p + 2, p + 2);
  return PhraseStep::kSamePosition;
}

// D20. Two participles of one class behind a separator.
PhraseStep JoinTwoParticiples(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (IsParticipleAt(e, I16(p)) == 0 || HasSingleClassAt(e, I16(p)) == 0 || !Exists(e, p + 2) ||
      IsParticipleAt(e, I16(p + 2)) == 0 || HasSingleClassAt(e, I16(p + 2)) == 0 || AltCount(e, p + 2) != 1 ||
      !SeparatorAt(e, p + 1) || CodeAt(e, p + 1, 'c', 3) == '2')
    return PhraseStep::kNextRule;
  if (VerbCode16IsPAt(e, I16(p)) != 0) SetVerbCode16PAt(e, I16(p + 2));
  Join(e, p, p + 2, p + 2);
  return PhraseStep::kNextRule;
}

// D21. Nouns after a conjunction of code 3 '2' behind a noun with an
// adjective of code 31 'j'.
PhraseStep JoinNounsAfterComparison(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 2, k) || !ClassAtIs(e, p, 'n') || !Has(e, LastAlt(e, p), 'a', 31, 'j') || CodeAt(e, p + 1, 'c', 3) != '2')
    return PhraseStep::kNextRule;
  WordKeepByShortCode(e, LastAlt(e, p), "\xBC");
  if (!ClassAtIs(e, p + 2, 'n')) return PhraseStep::kNextRule;
  while (Join(e, p, p + 2, p) && Exists(e, p + 2) && ClassAtIs(e, p + 2, 'n') && SeparatorAt(e, p + 1))
    SetLinkAt(e, I16(p + 2), I16(p), LastHeadOf(e, p));
  return PhraseStep::kNextRule;
}

// An adjective of code 31 'j' after the verb ("es tan alto como ...") compares
// with "as" as the noun group of D21 does: keep its 0xBC readings. Nothing is
// joined; under negation the clause rules still pick the "so" copies.
PhraseStep KeepEquativeAdjective(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 2, k) || ClassAtIs(e, p, 'n') || !Has(e, LastAlt(e, p), 'a', 31, 'j') ||
      CodeAt(e, p + 1, 'c', 3) != '2')
    return PhraseStep::kNextRule;
  WordKeepByShortCode(e, LastAlt(e, p), "\xBC");
  return PhraseStep::kNextRule;
}

// D22 to D34, the chain: each link a rule of the table. A link that acts
// ends the step where the chain did: D22, D23, D26 and D30 examine the
// position again, D31 to D34 move on; D24, D25 and D27 to D29 let the chain
// go on.
namespace {
PhraseStep SamePositionIf(bool acted) { return acted ? PhraseStep::kSamePosition : PhraseStep::kNextRule; }
PhraseStep NextPositionIf(bool acted) { return acted ? PhraseStep::kNextPosition : PhraseStep::kNextRule; }
}  // namespace

PhraseStep RunChainNouns(CEngine* e, PhraseScanState& s, int16_t k) { return SamePositionIf(ChainNounsAfterConjunction(e, s.pos, k)); }
PhraseStep RunTranslatePer(CEngine* e, PhraseScanState& s, int16_t k) { return SamePositionIf(TranslatePer(e, s.pos, k)); }
PhraseStep RunJoinBracketedWord(CEngine* e, PhraseScanState& s, int16_t k) {
  JoinBracketedWord(e, s, k);
  return PhraseStep::kNextRule;
}
PhraseStep RunJoinCoordinatedVerbs(CEngine* e, PhraseScanState& s, int16_t k) {
  JoinCoordinatedVerbs(e, s.pos, k);
  return PhraseStep::kNextRule;
}
PhraseStep RunThanBetweenComplements(CEngine* e, PhraseScanState& s, int16_t k) {
  return SamePositionIf(TranslateThanBetweenComplements(e, s.pos, k));
}
PhraseStep RunTheThe(CEngine* e, PhraseScanState& s, int16_t k) {
  TranslateTheThe(e, s.pos, k);
  return PhraseStep::kNextRule;
}
PhraseStep RunNumeralConjunctionAdverb(CEngine* e, PhraseScanState& s, int16_t) {
  JoinNumeralConjunctionAdverb(e, s.pos);
  return PhraseStep::kNextRule;
}
PhraseStep RunAdjectivesCommaBut(CEngine* e, PhraseScanState& s, int16_t) {
  JoinAdjectivesCommaBut(e, s.pos);
  return PhraseStep::kNextRule;
}
// D30, D32 and D33 want "que" at p+1.
PhraseStep RunThanAdjective(CEngine* e, PhraseScanState& s, int16_t k) {
  return SamePositionIf(SubordinatorThatAt(e, s.pos + 1) && TranslateThanAdjective(e, s.pos, k));
}
PhraseStep RunThanAfterNoun(CEngine* e, PhraseScanState& s, int16_t k) { return NextPositionIf(TranslateThanAfterNoun(e, s.pos, k)); }
PhraseStep RunAsAfterDeterminer(CEngine* e, PhraseScanState& s, int16_t k) {
  return NextPositionIf(SubordinatorThatAt(e, s.pos + 1) && TranslateAsAfterDeterminer(e, s.pos, k));
}
PhraseStep RunThanAfterComparative(CEngine* e, PhraseScanState& s, int16_t k) {
  return NextPositionIf(SubordinatorThatAt(e, s.pos + 1) && TranslateThanAfterComparative(e, s, k));
}
PhraseStep RunAdverbAfterA(CEngine* e, PhraseScanState& s, int16_t k) {
  JoinAdverbAfterA(e, s.pos, k);
  return PhraseStep::kNextPosition;
}

}  // namespace phrase

}  // namespace es_en
