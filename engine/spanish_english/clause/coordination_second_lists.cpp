// Second scan: lists of nouns or pronouns ending in a conjunction, "para
// qué" as "why", a noun pair at the clause end, two nouns under one
// complement and a subject joined by a comparison word. None of these
// examines the cursor again.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/clause/coordination_second.h"
#include "engine/spanish_english/clause/fixed_expressions_words.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"

namespace es_en {

namespace coordination {

namespace {

bool ListMemberAt(CEngine* e, int p) { return NominalAt(e, p) && !QuantityAt(e, p); }

// The alternative of the last comma member e that the final member r links to.
int16_t FinalLinkAlternative(CEngine* e, int last, int r) {
  const int16_t lastHead = LastHeadOf(e, last);
  int16_t m = ScanModifiersLeft(e, I16(last), lastHead);
  if (m < lastHead && ClassIs(e, AltOf(e, last, m), 'p')) ++m;
  const unsigned char lastKind = CodeAt(e, last, 'n', 31);
  const unsigned char finalKind = CodeAt(e, r, 'n', 31);
  const bool sameKind = (finalKind != 0 && HasAt(e, last, 'n', 31, static_cast<char>(finalKind))) ||
                        (lastKind != 0 && HasAt(e, r, 'n', 31, static_cast<char>(lastKind)));
  if (!HasAt(e, last, 'n', 31, '0') && sameKind) return CurrentOf(e, last);
  if (CodeOf(e, AltOf(e, last, m), 't', 3) == 'a')
    return CodeOf(e, FirstAlt(e, r), 't', 3) == 'a' ? lastHead : CurrentOf(e, last);
  CWord* first = FirstAlt(e, r);
  return ClassIs(e, first, 'n') || ClassIs(e, first, 'a') ? lastHead : CurrentOf(e, last);
}

// A noun of code 65 'h' loses its readings marked 0x9F.
void DropCompoundReadings(CEngine* e, int p) {
  if (HasAt(e, p, 'n', 65, 'h')) DropByShortCodeAt(e, I16(p), "\x9F", 0);
}

void TranslateForOwnFrame(CEngine* e, int prep, int noun) {
  GovernmentFrame f{};
  GetNounPrepFrameAt(e, &f, I16(prep), I16(noun));
  if (Found(f)) TranslatePrepositionForGovernor(e, I16(prep), I16(noun), CurrentOf(e, noun), f.subCode);
}

}  // namespace

// Rule 30. Noun, comma, noun, ..., conjunction, noun: one position.
PhraseStep JoinListWithConjunction(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  const bool tried = (InLevel(e, p - 1, k) && PrepositionAt(e, p - 1)) || e->predicate[k] < p;
  if (!tried || !InLevel(e, p + 2, k) || !ListMemberAt(e, p) ||
      !(IsCommaAt(e, p + 1) || ConjunctionCode(e, p + 1) == 'y' || ConjunctionCode(e, p + 1) == 'o') ||
      !ListMemberAt(e, p + 2) || !Coordinated(e, p, p + 2))
    return PhraseStep::kNextRule;
  int last = p;
  while (InLevel(e, last + 2, k) && IsCommaAt(e, last + 1) && NominalAt(e, last + 2)) last += 2;
  const int r = last + 2;
  if (!InLevel(e, r, k) || !ConjunctionAt(e, last + 1) || AltCount(e, last + 1) != 1 || !NominalAt(e, r))
    return PhraseStep::kNextRule;
  for (int x = p + 2; x <= last && IsCommaAt(e, x + 1) && NominalAt(e, x + 2);) {
    x += 2;
    Link(e, x, p, LastHeadOf(e, p));
  }
  Link(e, r, last, FinalLinkAlternative(e, last, r));
  Join(e, p, r, p);
  return PhraseStep::kNextRule;
}

// Rule 31. "para qué" -> "why", unless the predicate governs "para".
PhraseStep TranslateWhyPair(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 1, k) || PrepositionCode(e, p) != 'p' || !HasAt(e, p + 1, 'm', 3, 'Q') || AltCount(e, p + 1) != 1)
    return PhraseStep::kNextRule;
  const int16_t v = e->predicate[k];
  if (Exists(e, v)) {
    GovernmentFrame g{};
    GetGovernmentAt(e, &g, v, 'v', 'p', 1);
    if (Found(g)) return PhraseStep::kNextRule;
  }
  e->wordInfo.InheritSpan(GetWordIdAt(e, I16(p)), GetWordIdAt(e, I16(p + 1)));
  DeleteWordAt(e, I16(p + 1));
  SetTranslationAt(e, I16(p), "why");
  fixed_words::Rewrite(At(e, p), 'j', "a00fq0a");
  return PhraseStep::kNextRule;
}

// Rule 32. Noun, comma, noun closing the level.
PhraseStep JoinPairAtClauseEnd(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!NounAt(e, p) || p != e->clauseEnd[k] - 2 || !IsCommaAt(e, p + 1) || !NounAt(e, p + 2) || QuantityAt(e, p) ||
      QuantityAt(e, p + 2) || SemInAt(e, p + 2, kNominalClasses) ||
      (Exists(e, p - 1) && (PrepositionAt(e, p - 1) || ConjunctionCode(e, p - 1) == '6')))
    return PhraseStep::kNextRule;
  Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// Rule 33. Noun, preposition, noun, conjunction, noun: the two outer nouns
// share the complement.
PhraseStep JoinNounsUnderComplement(CEngine* e, CoordinationScan& s, int16_t) {
  const int p = s.pos;
  const unsigned char conjunction = ConjunctionCode(e, p + 3);
  if (!NounAt(e, p) || !Exists(e, p + 4) || !PrepositionAt(e, p + 1) || !NounAt(e, p + 2) || !ConjunctionAt(e, p + 3) ||
      conjunction == '3' || conjunction == '2' || !NounAt(e, p + 4) || !Coordinated(e, p, p + 4) ||
      Coordinated(e, p + 2, p + 4))
    return PhraseStep::kNextRule;
  DropCompoundReadings(e, p + 2);
  DropCompoundReadings(e, p + 4);
  TranslateForOwnFrame(e, p + 1, p + 2);
  Link(e, p + 4, p, CurrentOf(e, p));
  int last = p + 4;
  if (Exists(e, p + 6) && NounAt(e, p + 6) && PrepositionCode(e, p + 5) == PrepositionCode(e, p + 1)) {
    DropCompoundReadings(e, p + 6);
    TranslateForOwnFrame(e, p + 5, p + 6);
    last = p + 6;
  }
  if (!PluralAt(e, p, 'n')) AllowPlural(e, p);
  Join(e, p, last, p);
  return PhraseStep::kNextRule;
}

// Rule 34. Subject, comparison conjunction, noun.
PhraseStep JoinSubjectComparison(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (InLevel(e, p, k) && InLevel(e, p + 2, k) && ConjunctionCode(e, p + 1) == '2' && NounAt(e, p + 2) &&
      RoleAt(e, p) == 'S' && FirstCode(e, p, 405) == 'I')
    Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

}  // namespace coordination

}  // namespace es_en
