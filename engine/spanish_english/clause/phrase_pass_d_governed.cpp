// Pass D, governed complements: a participle with a star government takes
// a silent preposition and its noun (D8), adjectives after a comma (D9),
// participles that govern a noun or an adjective (D10 to D13, procedures W,
// X and Y), a participle inside the noun's position (D14) and an adjective
// that governs a preposition (D15).
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/phrase_pass_d.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace phrase {

namespace {

bool GeographicAfterQuantity(CEngine* e, int p, int q) {
  return HasAt(e, p, 'n', kPosSecondSemantic, 'q') && HasInAt(e, q, 'n', kPosSecondSemantic, kGeographicNameCodes);
}

// D8 step 2: the participle's features are unified with the noun it follows.
void UnifyWithParticiple(CEngine* e, int p) {
  CWordSlot* slot = Slot(e, p);
  CWord* w = FirstAlt(e, p + 1);
  if (slot->second == slot->third) {
    UnifyWordFeatures(e, At(e, p), w);
    return;
  }
  if (slot->second > slot->third) return;
  int a = -1;
  for (const int16_t head : {slot->third, slot->second}) {
    CWord* noun = slot->GetAt(head);
    if (a < 0 && ClassIs(e, noun, 'n') && WordsAgree(e, noun, 'n', w, 'e', 0) != 0) a = head;
  }
  if (a < 0) return;
  UnifyWordFeatures(e, slot->GetAt(a), w);
  At(e, p + 1)->linkPos = I16(p);
  At(e, p + 1)->linkAlt = I16(a);
}

// D8 step 5: coordinated complements of the same kind join p.
void JoinSameKindComplements(CEngine* e, int p, int16_t k) {
  while (InLevel(e, p + 2, k) && SeparatorAt(e, p + 1) && ClassAtIs(e, p + 2, 'n') && CodeAt(e, p + 2, 'n', kPosSecondSemantic) != '0' &&
         !SemInAt(e, p + 2, kHumanClasses)) {
    CWord* head = LastHead(e, p);
    const char sem[2] = {static_cast<char>(CodeOf(e, head, 'n', kPosSemanticClass)), '\0'};
    if (sem[0] == '\0' || !SemInAt(e, p + 2, sem)) return;
    const bool take = SameSemanticClass(e, head, At(e, p + 2)) != 0 ||
                      (HasIn(e, head, 'n', kPosSecondSemantic, "dao") && HasInAt(e, p + 2, 'n', kPosSecondSemantic, "dao"));
    if (!take) return;
    SetLinkAt(e, I16(p + 2), I16(p), LastHeadOf(e, p));
    if (!Join(e, p, p + 2, p)) return;
  }
}

// Procedure X: a silent preposition before the complement at p+2, translated
// with the code; noun, participle, preposition and complement join p. The
// preposition keeps the complement's word id.
PhraseStep JoinThroughSilentPreposition(CEngine* e, int p, char code) {
  const bool capitals = CaseAt(e, p + 2) == 'C' && CaseAt(e, p + 1) == 'C';
  if (!InsertSilentPreposition(e, p + 2, FirstAlt(e, p + 2), capitals, false)) return PhraseStep::kNextRule;
  TranslatePrepositionAfterGovernor(e, I16(p + 2), 0, code);
  RunDropMarkedReadingsAt(e, I16(p + 1));
  MakeObjectPronoun(e, p + 3);
  Join(e, p, p + 3, p);
  return PhraseStep::kSamePosition;
}

// Procedures W ('n') and Y ('a'): the participle at p+1 governs p+2.
PhraseStep JoinGovernedByParticiple(CEngine* e, int p, char kind) {
  ComplementSlot slot{};
  RunFindGovernment(e, &slot, I16(p + 1), kind, I16(p + 2), -1);
  return JoinThroughSilentPreposition(e, p, slot.kindLetter);
}

// D9: the next adjective of a list after a comma, or -1.
int NextListAdjective(CEngine* e, int p, int a) {
  CWord* head = FirstHead(e, p);
  const auto agrees = [&](int q) { return ClassAtIs(e, q, 'a') && WordsAgree(e, head, 'n', At(e, q), 'a', 0) != 0; };
  if (!Exists(e, a + 1)) return -1;
  if (Exists(e, a + 2) && SeparatorAt(e, a + 1) && agrees(a + 2)) return a + 2;
  if (Exists(e, a + 3) && IsCommaAt(e, a + 1) && ClassAtIs(e, a + 2, 'c') && agrees(a + 3)) return a + 3;
  return -1;
}

void DependOnFirstHead(CEngine* e, int q, int p) {
  At(e, q)->linkPos = I16(p);
  At(e, q)->linkAlt = Slot(e, p)->second;
}

}  // namespace

// D8. Noun, participle with a star government, noun: a silent preposition
// goes between them and the four words join.
PhraseStep AttachStarGovernedNoun(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!(ClassAtIs(e, p, 'n') || ClassAtIs(e, p, 'm')) || !InLevel(e, p + 2, k) || !ParticipleAgreesAt(e, p, p + 1, true) ||
      HasStarGovernmentFlag2At(e, I16(p + 1)) == 0 || IsClauseOpenerAt(e, I16(p + 2)) != 0 || !ClassAtIs(e, p + 2, 'n') ||
      SemInAt(e, p + 2, kHumanClasses) || GetNounCodeAt(e, I16(p + 2), 9) == 'D' || PronounSubjectBefore(e, p, k) ||
      HasInAt(e, p + 2, 'n', 65, "imh") || HasAt(e, p + 2, 'n', 31, 'c') || GeographicAfterQuantity(e, p, p + 2))
    return PhraseStep::kNextRule;
  s.postModifierAttached = true;
  if (ClassAtIs(e, p, 'n')) WordKeepClassReading(e, At(e, p), 'n');
  if (ClassAtIs(e, p, 'm')) WordKeepClassReading(e, At(e, p), 'm');
  KeepVerbReadingAt(e, I16(p + 1));
  UnifyWithParticiple(e, p);
  GetVerbPrepGovernment(e, &s.packedCopy, At(e, p + 1), '*', 2, I16(p + 2));
  const PackedGovernment g = s.packedCopy;
  DropUngovernedReadings(e, p + 1);
  const bool capitals = CaseAt(e, p) == 'C' && CaseAt(e, p + 1) == 'C';
  if (!InsertSilentPreposition(e, p + 2, FirstAlt(e, p), capitals, true)) return PhraseStep::kNextRule;
  TranslatePrepositionAfterGovernor(e, I16(p + 2), 0, g.subCode);
  KeepNounReadingWithCode32AtAllAlts(e, I16(p + 3), g.featureLetter);
  RunDropMarkedReadingsAt(e, I16(p + 1));
  MakeObjectPronoun(e, p + 3);
  JoinRelativeComplement(e, I16(p));
  JoinSameKindComplements(e, p, k);
  return PhraseStep::kSamePosition;
}

// D9. Agreeing adjectives after a comma join the noun, with the
// preposition and complement the last one governs.
PhraseStep JoinAdjectiveList(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  CWordSlot* slot = Slot(e, p);
  if (!ClassAtIs(e, p, 'n') || slot->second >= slot->third || !Exists(e, p + 2) || !IsCommaAt(e, p + 1) ||
      !ClassAtIs(e, p + 2, 'a') || WordsAgree(e, FirstHead(e, p), 'n', At(e, p + 2), 'a', 0) == 0)
    return PhraseStep::kNextRule;
  DependOnFirstHead(e, p + 2, p);
  SetCodeOfClassAt(e, I16(p), 'n', 404, ',');
  int a = p + 2;
  for (int next = NextListAdjective(e, p, a); next >= 0; next = NextListAdjective(e, p, a)) {
    DependOnFirstHead(e, next, p);
    a = next;
  }
  GovernmentFrame& f = s.governmentCopy;
  f = {};
  if (Exists(e, a + 2) && ClassAtIs(e, a + 1, 'p')) GetGovernment(e, &f, At(e, a), 'a', I16(a + 1), 0);
  if (f.subCode == 0) {
    Join(e, p, a, p);
    return PhraseStep::kNextRule;
  }
  TranslatePrepositionAfterGovernor(e, I16(a + 1), 0, f.subCode);
  int16_t scratch = I16(a + 2);
  RunTranslateTimePrepositions(e, k, scratch);
  Join(e, p, a + 2, p);
  return PhraseStep::kNextRule;
}

// D10 and D11. A participle (after a comma, D10) that governs the noun after it.
PhraseStep JoinParticipleGoverningNoun(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n')) return PhraseStep::kNextRule;
  if (InLevel(e, p + 3, k) && IsCommaAt(e, p + 1) && ParticipleAgreesAt(e, p, p + 2, false) &&
      PlainComplementAt(e, p + 3, "h", "c") && RunIsGovernedBy(e, I16(p + 2), 'n', I16(p + 3)) != 0) {
    SetCodeOfClassAt(e, I16(p), 'n', 404, ',');
    MergePositions(e, I16(p), I16(p + 1));
    return JoinGovernedByParticiple(e, p, 'n');
  }
  if (InLevel(e, p + 2, k) && ParticipleAgreesAt(e, p, p + 1, false) && PlainComplementAt(e, p + 2, "h", "c") &&
      RunIsGovernedBy(e, I16(p + 1), 'n', I16(p + 2)) != 0)
    return JoinGovernedByParticiple(e, p, 'n');
  return PhraseStep::kNextRule;
}

// D12 and D13. A participle (after a comma, D12) that governs the adjective after it.
PhraseStep JoinParticipleGoverningAdjective(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n')) return PhraseStep::kNextRule;
  if (InLevel(e, p + 3, k) && IsCommaAt(e, p + 1) && ParticipleAgreesAt(e, p, p + 2, false) && ClassAtIs(e, p + 3, 'a') &&
      RunIsGovernedBy(e, I16(p + 2), 'a', I16(p + 3)) != 0) {
    SetCodeOfClassAt(e, I16(p), 'n', 404, ',');
    MergePositions(e, I16(p), I16(p + 1));
    return JoinGovernedByParticiple(e, p, 'a');
  }
  if (InLevel(e, p + 2, k) && ParticipleAgreesAt(e, p, p + 1, false) && ClassAtIs(e, p + 2, 'a') &&
      RunIsGovernedBy(e, I16(p + 1), 'a', I16(p + 2)) != 0)
    return JoinGovernedByParticiple(e, p, 'a');
  return PhraseStep::kNextRule;
}

// D14. A participle inside the noun's position governs the preposition after
// it; without a frame, "por" reads "by".
PhraseStep JoinInnerParticipleComplement(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  const int c = CurrentOf(e, p) + 1;
  if (!InLevel(e, p + 2, k) || !ClassAtIs(e, p, 'n') || c >= LastHeadOf(e, p) || WordIsParticiple(e, AltOf(e, p, c)) == 0 ||
      !ClassAtIs(e, p + 1, 'p') || !PlainComplementAt(e, p + 2, "h", "c"))
    return PhraseStep::kNextRule;
  const char l = static_cast<char>(CodeAt(e, p + 1, 'p', 3));
  if (HasInAt(e, p + 2, 'n', kPosSecondSemantic, kGeographicNameCodes) && l != '\0' && std::strchr("aehi", l) != nullptr)
    return PhraseStep::kNextRule;
  GovernmentFrame& f = s.governmentCopy;
  GetGovernment(e, &f, AltOf(e, p, c), 'v', I16(p + 1), 0);
  const char code = f.subCode == 0 && l == 'o' ? kPrepositionByCode : f.subCode;
  TranslatePrepositionForGovernor(e, I16(p + 1), I16(p), I16(c), code);
  MakeObjectPronoun(e, p + 2);
  Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// D15. An adjective after the noun that governs the preposition after it:
// the four words join. Without a frame the pass goes on at the next
// position; when the rule does not match, D16 onwards are tried.
PhraseStep JoinAdjectiveComplement(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 3, k) || !ClassAtIs(e, p, 'n') || !ClassAtIs(e, p + 1, 'a') ||
      NounAlternativeAgrees(e, I16(p), I16(p + 1), 'a', 0) == 0 || !ClassAtIs(e, p + 2, 'p') ||
      IsClauseOpenerAt(e, I16(p + 3)) != 0 || !(ClassAtIs(e, p + 3, 'n') || HasInAt(e, p + 3, 'm', 4, kComplementPronouns)))
    return PhraseStep::kNextRule;
  GovernmentFrame& f = s.governmentCopy;
  GetGovernment(e, &f, At(e, p + 1), 'a', I16(p + 2), 0);
  const char l = static_cast<char>(CodeAt(e, p + 2, 'p', 3));
  if (f.subCode == 0) return PhraseStep::kNextPosition;
  const char code = f.subCode;
  TranslatePrepositionAfterGovernor(e, I16(p + 2), 0, code);
  RunDropMarkedReadingsAt(e, I16(p + 1));
  for (int a = AltCount(e, p) - 1; a >= 0; --a) {
    if (IsNounAtAlt(e, I16(p), I16(a)) != 0 && WordsAgree(e, AltOf(e, p, a), 'n', At(e, p + 1), 'a', 0) != 0) {
      SetLinkAt(e, I16(p + 1), I16(p), I16(a));
      break;
    }
  }
  MakeObjectPronoun(e, p + 3);
  JoinRelativeComplement(e, I16(p));
  AbsorbRepeatedPrepositions(e, p, k, l, code, false);
  return PhraseStep::kSamePosition;
}

}  // namespace phrase

}  // namespace es_en
