// Coordinated modifiers and prepositional phrases: adjectives and
// participles joined by separators (a participle next to an adjective may
// read "born"), a comma pair of adjectives, two phrases under one
// preposition, and a noun with its apposition.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace coordination {

namespace {

bool OneWordParticipleAt(CEngine* e, int p) { return ParticipleAt(e, p) && SlotHolds(e, p, 1); }
bool ModifierAt(CEngine* e, int p) { return (SingleClassAt(e, p) && AdjectiveAt(e, p)) || OneWordParticipleAt(e, p); }

// The second conjunct of rule 19 at p+2: a modifier, or a preposition with a
// noun after a conjunction.
bool SecondModifierAt(CEngine* e, int p, int16_t k) {
  if (!InLevel(e, p + 2, k) || !SingleClassAt(e, p + 2)) return false;
  const bool modifier = AdjectiveAt(e, p + 2) || OneWordParticipleAt(e, p + 2);
  const bool phrase = InLevel(e, p + 3, k) && ConjunctionAt(e, p + 1) && PrepositionAt(e, p + 2) && NounAt(e, p + 3);
  return (modifier || phrase) && SeparatorAt(e, p + 1) && ConjunctionCode(e, p + 1) != '2';
}

// An adjective of code 31 '0' after adjective `from` takes its code 31.
void CopyAdjectiveCode31(CEngine* e, int from, int to) {
  if (GetAdjectiveCode31At(e, I16(to)) == '0' && AdjectiveAt(e, from))
    SetCodeOfClassAt(e, I16(to), 'a', 31, static_cast<char>(GetAdjectiveCode31At(e, I16(from))));
}

void RenderParticiple(CEngine* e, int p, int16_t k) {
  RunDropMarkedReadingsAt(e, I16(p));
  RunStageHook(g_stageHooks.translateBorn, e, I16(p), k);
}

// One join of rule 19 (steps 1 to 8).
void JoinModifierPair(CEngine* e, int p, int16_t k) {
  KeepConjunctionReadingAt(e, I16(p + 1));
  const bool phrase = PrepositionAt(e, p + 2);
  int q = phrase ? p + 3 : p + 2;
  CopyAdjectiveCode31(e, p, p + 2);
  if (ParticipleAt(e, p + 2) && !ParticipleAt(e, p))
    RenderParticiple(e, p + 2, k);
  else if (ParticipleAt(e, p) && !ParticipleAt(e, p + 2))
    RenderParticiple(e, p, k);
  for (const int x : {p, p + 2})
    if (AdjectiveAt(e, x)) RunStageHook(g_stageHooks.translateDirectionPreposition, e, I16(x), 0, 0);
  if (IsCommaAt(e, p + 1)) SetLetter(e, phrase ? p : p + 2, 404, ',');
  if (!PluralAt(e, p, 0) && !PluralAt(e, p + 2, 0) && ConjunctionCode(e, p + 1) == 'y') {
    AllowPlural(e, p);
    AllowPlural(e, p + 2);
  }
  if (!phrase) {
    Join(e, p, p + 2, p + 2);
    return;
  }
  while (InLevel(e, q + 2, k) && SeparatorAt(e, q + 1) && NounAt(e, q + 2) && Coordinated(e, q, q + 2) && HeadsEqual(e, q + 2)) {
    Link(e, q + 2, q, CurrentOf(e, q));
    if (!Join(e, q, q + 2, q)) break;
  }
  MergeAnyOtherAt(e, I16(q), -1, -1, -1, -1);
  Join(e, p, q, p);
}

}  // namespace

// Rule 19. Coordinated modifiers, or a modifier and a prepositional phrase.
PhraseStep JoinCoordinatedModifiers(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  // SecondModifierAt wants a separator at p+1: tested first, it spares the rest.
  if (!SeparatorAt(e, p + 1) || !ModifierAt(e, p) || !SecondModifierAt(e, p, k)) return PhraseStep::kNextRule;
  // Each join shortens the level, so the level's length bounds the repeats.
  for (int guard = 0; guard <= e->sentence->Count() && SecondModifierAt(e, p, k); ++guard) JoinModifierPair(e, p, k);
  if (InLevel(e, p - 2, k) && IsCommaAt(e, p - 1) && NounAt(e, p - 2)) {
    if (AgreeAnyClassAt(e, I16(p - 2), I16(p), 0) != 0) {
      if (Join(e, p - 2, p, p - 2)) s.pos = I16(p - 2);
    } else if (WordsAgreeAnyClass(e, LastHead(e, p - 2), At(e, p), 0) != 0) {
      Link(e, p, p - 2, LastHeadOf(e, p - 2));
      if (Join(e, p - 2, p, p - 2)) s.pos = I16(p - 2);
    }
  }
  return PhraseStep::kNextRule;
}

// Rule 20. Modifier, comma, separator, modifier: onto the second.
PhraseStep JoinModifiersAroundSeparators(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (InLevel(e, p + 3, k) && ModifierAt(e, p) && ModifierAt(e, p + 3) && IsCommaAt(e, p + 1) && SeparatorAt(e, p + 2)) {
    CopyAdjectiveCode31(e, p, p + 3);
    Join(e, p, p + 3, p + 3);
  }
  return PhraseStep::kNextRule;
}

// Rule 21. Preposition, noun, separator, the same preposition, noun: the two
// nouns join onto the second; the first preposition keeps its position.
PhraseStep JoinPhrasesOnePreposition(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p - 1, k) || !InLevel(e, p + 3, k) || !PrepositionAt(e, p - 1) || !PrepositionAt(e, p + 2) ||
      !NounWithoutQuantityAt(e, p) || !NounWithoutQuantityAt(e, p + 3) || !SeparatorAt(e, p + 1) || IsMarkAt(e, p + 1, '-') ||
      ConjunctionCode(e, p + 1) == '2' || PrepositionCode(e, p - 1) != PrepositionCode(e, p + 2) || !SlotHolds(e, p + 2, 1))
    return PhraseStep::kNextRule;
  GovernmentFrame own = {};
  GetNounPrepFrameAt(e, &own, I16(p + 2), I16(p + 3));
  if (own.govCode != 0) return PhraseStep::kNextRule;
  if (SemInAt(e, p, kNominalClasses) && !SemInAt(e, p + 3, kNominalClasses))
    SetNounCodeAt(e, I16(p + 3), 8, static_cast<char>(GetNounSemClassAt(e, I16(p))));
  GovernmentFrame f = {};
  GetNounPrepFrame(e, &f, I16(p + 2), FirstHead(e, p + 3));
  if (f.subCode != 0) {
    KeepHomonymsForPrepositionClassAt(e, I16(p + 3), static_cast<char>(PrepositionCode(e, p + 2)));
    TranslatePrepositionForGovernor(e, I16(p + 2), I16(p + 3), FirstHeadOf(e, p + 3), f.subCode);
  }
  SetLetter(e, p + 3, 17, ',');
  SetLetter(e, p, 17, ',');
  AllowPlural(e, p);
  AllowPlural(e, p + 3);
  Join(e, p, p + 3, p + 3);
  return PhraseStep::kSamePosition;
}

// Rule 22. Noun, comma, apposition (noun code 32 'h'), and its closing comma.
PhraseStep JoinApposition(CEngine* e, CoordinationScan& s, int16_t) {
  const int p = s.pos;
  if (!SemInAt(e, p, kNominalClasses) || !Exists(e, p + 2) || !IsCommaAt(e, p + 1) || !HasAt(e, p + 2, 'n', kPosSecondSemantic, 'h'))
    return PhraseStep::kNextRule;
  if (Join(e, p, p + 2, p) && IsCommaAt(e, p + 1)) Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

}  // namespace coordination

}  // namespace es_en
