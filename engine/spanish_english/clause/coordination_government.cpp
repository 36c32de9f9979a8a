// Prepositional government groups: a noun group or adjective that governs
// the prepositional phrase after it takes the phrase into its position, with
// the preposition translated for that governor, then further phrases with the
// same preposition and lists of coordinated nouns.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/preposition_translation.h"

namespace es_en {

namespace coordination {

namespace {

// The governed preposition at x translated for alternative alt of slot y.
void TranslateFor(CEngine* e, int x, int y, int alt, const GovernmentFrame& g) {
  TranslatePrepositionForGovernor(e, I16(x), I16(y), I16(alt), g.subCode);
}

// Further phrases with the same preposition behind separators join p, each
// preposition translated for alternative alt of p. With stored, G's value
// goes to each preposition too.
void JoinPhraseChain(CEngine* e, int p, int alt, unsigned char prepCode, const GovernmentFrame& g, bool stored) {
  while (Exists(e, p + 3) && phrase::IsCoordinatorAt(e, p + 1) && PrepositionCode(e, p + 2) == prepCode &&
         NounWithoutQuantityAt(e, p + 3)) {
    TranslateFor(e, p + 2, p, alt, g);
    if (stored) StoreGovValue(e, p + 2, g);
    if (!Join(e, p, p + 3, p)) return;
  }
}

// Rule 14 steps 5 and 6: a comma list ending in 'y' and a noun joins p.
void JoinGovernedList(CEngine* e, int p, int16_t k) {
  int q = p;
  while (Exists(e, q + 2) && IsCommaAt(e, q + 1) && NounWithoutQuantityAt(e, q + 2)) q += 2;
  const int r = q + 2;
  if (!(Exists(e, r) && ConjunctionCode(e, q + 1) == 'y' && NounWithoutQuantityAt(e, r))) return;
  const int head = LastHeadOf(e, p);
  for (int x = p + 4; InLevel(e, x, k) && IsCommaAt(e, x - 1) && NominalAt(e, x); x += 2) Link(e, x, p, head);
  Link(e, r, p, head);
  Join(e, p, r, p);
}

// The frame of the adjective that ends slot p for the preposition at prep.
GovernmentFrame AdjectiveFrame(CEngine* e, int p, int prep) {
  GovernmentFrame g = {};
  CWord* last = LastAlt(e, p);
  if (ClassOf(last) == 'a' || ClassIs(e, last, 'a')) GetGovernment(e, &g, last, 'a', I16(prep), 0);
  return g;
}

// Rule 17 step 3: a conjunction and a noun after the phrase.
void JoinCoordinatedAfterPhrase(CEngine* e, int p, int16_t k) {
  if (!(InLevel(e, p + 2, k) && SeparatorAt(e, p + 1) && ConjunctionAt(e, p + 1) && NounWithoutQuantityAt(e, p + 2))) return;
  const int head = LastHeadOf(e, p);
  int left = ScanModifiersLeft(e, I16(p), I16(head));
  if (left < head && ClassIs(e, AltOf(e, p, left), 'p')) ++left;
  CWord* first = FirstAlt(e, p + 2);
  if (SemInAt(e, p, kNominalClasses) && SemInAt(e, p + 2, kNominalClasses) && !SemIn(e, LastHead(e, p), kNominalClasses)) {
    Link(e, p + 2, p, CurrentOf(e, p));
  } else if (ClassIs(e, first, 'n') || ClassIs(e, first, 'a') ||
             (CodeOf(e, AltOf(e, p, left), 't', 3) == 'a' && CodeOf(e, first, 't', 3) == 'a')) {
    Link(e, p + 2, p, head);
  }
  Join(e, p, p + 2, p);
}

}  // namespace

// Rule 14. A noun group governs the phrase after it by its last head.
PhraseStep JoinGovernedByLastHead(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!NounAt(e, p) || !Exists(e, p + 2) || !PrepositionAt(e, p + 1) || !NounWithoutQuantityAt(e, p + 2))
    return PhraseStep::kNextRule;
  const int head = LastHeadOf(e, p);
  GovernmentFrame g = {};
  GetGovernment(e, &g, LastHead(e, p), 'n', I16(p + 1), 0);
  if (!Found(g) || (head != AltCount(e, p) - 1 && g.mark == 'D')) return PhraseStep::kNextRule;
  const unsigned char prepCode = PrepositionCode(e, p + 1);
  TranslateFor(e, p + 1, p, head, g);
  StoreGovValue(e, p + 1, g);
  KeepNounReadingWithCode32AtAllAlts(e, I16(p + 2), g.featureLetter);
  WordKeepClassReadingWithCode(e, LastHead(e, p), 'n', 6, g.govCode);
  if (!Join(e, p, p + 2, p)) return PhraseStep::kNextRule;
  JoinPhraseChain(e, p, head, prepCode, g, false);
  JoinGovernedList(e, p, k);
  return PhraseStep::kSamePosition;
}

// Rule 15. A noun governs the next preposition (adverbs passed over).
PhraseStep JoinGovernedNextPreposition(CEngine* e, CoordinationScan& s, int16_t) {
  const int p = s.pos;
  if (!NounAt(e, p) || !Exists(e, p + 2) || !PrepositionAt(e, p + 1) || !NounAt(e, p + 2) || QuantityAt(e, p + 2))
    return PhraseStep::kNextRule;
  if (!HeadsEqual(e, p)) {
    const int16_t left = ScanModifiersLeft(e, I16(p), LastHeadOf(e, p));
    if (CodeOf(e, AltOf(e, p, left), 'p', 3) != 'd') return PhraseStep::kNextRule;
  }
  GovernmentFrame g = {};
  GetGovernmentForNextPrep(e, &g, I16(p), 'n');
  if (!Found(g)) return PhraseStep::kNextRule;
  const unsigned char prepCode = PrepositionCode(e, p + 1);
  const int cur = CurrentOf(e, p);
  TranslateFor(e, p + 1, p, cur, g);
  if (!Join(e, p, p + 2, p)) return PhraseStep::kNextRule;
  JoinPhraseChain(e, p, cur, prepCode, g, false);
  return PhraseStep::kSamePosition;
}

// Rule 16. Noun group ending in an adjective, adverb, governed preposition,
// complement. The chain is translated for the adjective, which governs it.
PhraseStep JoinAdjectiveAdverbComplement(CEngine* e, CoordinationScan& s, int16_t) {
  const int p = s.pos;
  if (!NounAt(e, p) || !Exists(e, p + 3) || !AdverbAt(e, p + 1) || !SingleClassAt(e, p + 1) || !PrepositionAt(e, p + 2) ||
      !NominalAt(e, p + 3) || !ClassIs(e, LastAlt(e, p), 'a'))
    return PhraseStep::kNextRule;
  const GovernmentFrame g = AdjectiveFrame(e, p, p + 2);
  if (!Found(g)) return PhraseStep::kNextRule;
  const int adjective = AltCount(e, p) - 1;
  const unsigned char prepCode = PrepositionCode(e, p + 2);
  TranslateFor(e, p + 2, p, adjective, g);
  StoreGovValue(e, p + 2, g);
  WordSetAdjectiveCode(e, LastAlt(e, p), 410, 'X');
  if (!Join(e, p, p + 1, p)) return PhraseStep::kNextRule;
  MakeObjectForm(e, p + 2);
  if (!Join(e, p, p + 2, p)) return PhraseStep::kNextRule;
  JoinPhraseChain(e, p, adjective, prepCode, g, true);
  return PhraseStep::kNextRule;
}

// Rule 17. Noun group ending in an adjective that governs the next phrase.
PhraseStep JoinAdjectiveComplementGroup(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!NounAt(e, p) || !Exists(e, p + 2) || !PrepositionAt(e, p + 1) || !NominalAt(e, p + 2) ||
      !ClassIs(e, LastAlt(e, p), 'a'))
    return PhraseStep::kNextRule;
  const GovernmentFrame g = AdjectiveFrame(e, p, p + 1);
  if (!Found(g)) return PhraseStep::kNextRule;
  const int adjective = AltCount(e, p) - 1;
  const unsigned char prepCode = PrepositionCode(e, p + 1);
  TranslateFor(e, p + 1, p, adjective, g);
  StoreGovValue(e, p + 1, g);
  MakeObjectForm(e, p + 2);
  if (!Join(e, p, p + 2, p)) return PhraseStep::kNextRule;
  JoinPhraseChain(e, p, adjective, prepCode, g, true);
  JoinCoordinatedAfterPhrase(e, p, k);
  return PhraseStep::kSamePosition;
}

// Rule 18. A lone adjective with its complement before a comma; after a
// comma and an agreeing noun it joins that noun.
PhraseStep JoinLoneAdjectiveComplement(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  const int v = e->predicate[k];
  if (!SlotHolds(e, p, 1) || !AdjectiveAt(e, p) || !Exists(e, p + 3) || !PrepositionAt(e, p + 1) || !NominalAt(e, p + 2) ||
      !IsCommaAt(e, p + 3) || (Exists(e, v) && v < p))
    return PhraseStep::kNextRule;
  GovernmentFrame g = {};
  GetGovernment(e, &g, At(e, p), 'a', I16(p + 1), 0);
  if (!Found(g)) return PhraseStep::kNextRule;
  TranslateFor(e, p + 1, p, CurrentOf(e, p), g);
  StoreGovValue(e, p + 1, g);
  MakeObjectForm(e, p + 2);
  if (!Join(e, p, p + 2, p)) return PhraseStep::kNextRule;
  if (InLevel(e, p - 2, k) && IsCommaAt(e, p - 1) && NounAt(e, p - 2) && AgreeAnyClassAt(e, I16(p - 2), I16(p), 0) != 0 &&
      Join(e, p - 2, p, p - 2)) {
    SetLetter(e, p - 2, 404, ',');
    s.pos = I16(p - 2);
  }
  return PhraseStep::kSamePosition;
}

}  // namespace coordination

}  // namespace es_en
