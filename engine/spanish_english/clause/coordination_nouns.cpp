// Coordinated noun groups: two nouns joined by a comma, dash, slash, bar or
// conjunction, comma series, and two nouns under one preposition fold into
// one position. The rule picks the conjunct that heads the position, links
// the other to it, and widens the number so that a plural verb agrees.
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace coordination {

namespace {

// Noun, conjunction, noun with a comma after it (the caller tests before).
bool ConjoinedPairAt(CEngine* e, int p) {
  // Both nouns must have a single class left, so a word that can still be read as something other
  // than a noun is not folded into a pair.
  return NounAt(e, p) && SingleClassAt(e, p) && ConjunctionAt(e, p + 1) && NounAt(e, p + 2) && SingleClassAt(e, p + 2) &&
         IsCommaAt(e, p + 3);
}

// Only the upper bound is tested here; a caller that needs the lower one has to check it
// separately, as rule 2 does with InLevel on p - 2.
bool NotBehindEnd(CEngine* e, int p, int16_t k) { return Exists(e, p) && p <= e->clauseEnd[k]; }

bool DashedNounBefore(CEngine* e, int p, int16_t k) { return InLevel(e, p - 2, k) && NounAt(e, p - 2) && IsMarkAt(e, p - 1, '-'); }

// A noun before a dash joins the group at p, which p then names.
void AttachDashedNoun(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  // The cursor moves only after a successful join. With the noun at 3, the dash at 4 and the group
  // at 5, all three become position 3, and the old index 5 would name a later word.
  if (DashedNounBefore(e, p, k) && Join(e, p - 2, p, p - 2)) s.pos = I16(p - 2);
}

// The facts worked out once per application of the general rule.
struct NounFacts {
  // These facts are gathered before any join and are not refreshed, so they describe the two
  // conjuncts as they stood when the rule began.
  bool singularVerb = false;
  bool hasSubordinatorE = false;
  bool hasPrepositionD = false;
  bool nextHasPrepositionD = false;
};

bool SingularVerbAfter(CEngine* e, int p, int16_t k) {
  const int v = e->predicate[k];
  // Only a predicate behind p counts; a singular verb in front of the nouns does not stop them
  // from being widened to a plural.
  return InLevel(e, v, k) && v > p &&
         WordHasVerbFeatureRow(e, FirstAlt(e, v), kFeatureNumber, 1, kFeaturePerson, 4, -1, 0) != 0;
}

bool AnyWordWithPrepositionD(CEngine* e, int p) {
  for (int a = 0; a < AltCount(e, p); ++a)
    if (CodeOf(e, AltOf(e, p, a), 'p', 3) == 'd') return true;
  return false;
}

NounFacts GatherFacts(CEngine* e, int p, int16_t k) {
  NounFacts f;
  f.singularVerb = SingularVerbAfter(e, p, k);
  // This is the first change the rule makes to the sentence, so GatherFacts may run only after
  // GeneralJoinRefused has let the position through.
  KeepConjunctionReadingAt(e, I16(p + 1));
  // The scan stops at the first word that has either code, so at most one of the two flags is set
  // and the earlier word in the group decides which.
  for (int a = 0; a < AltCount(e, p); ++a) {
    CWord* w = AltOf(e, p, a);
    if (CodeOf(e, w, 'j', 3) == 'e') {
      f.hasSubordinatorE = true;
      break;
    }
    if (CodeOf(e, w, 'p', 3) == 'd') {
      f.hasPrepositionD = true;
      break;
    }
  }
  f.nextHasPrepositionD = AnyWordWithPrepositionD(e, p + 2);
  return f;
}

// Conditions 4.1: true when the general rule is abandoned at p.
bool GeneralJoinRefused(CEngine* e, const CoordinationScan& s, int p, int16_t k) {
  if (!SeparatorAt(e, p + 1)) return true;  // a comma is a separator too: nothing below runs
  const bool comma = IsCommaAt(e, p + 1);
  const int v = e->predicate[k];
  // After a preposition, a comma followed by a noun that agrees with the later predicate is read
  // as the end of the phrase: the second noun is the likely subject and must stay separate.
  if (comma && Exists(e, v) && p + 2 < v && TestSubjectVerbAgreement(e, I16(p + 2), I16(v)) != 0 && InLevel(e, p - 1, k) &&
      PrepositionAt(e, p - 1))
    return true;
  // Letter 17 is the mark that JoinNominalPair and GeneralJoin leave on a conjunct joined by a
  // conjunction. Together with the scan's flag it keeps "A y B, C" from growing past its closing
  // member.
  if (comma && (s.lastJoinByConjunction || FirstCode(e, p, 17) == 'c')) return true;
  const unsigned char conj = ConjunctionCode(e, p + 1);
  if (!NounAt(e, p) || !SingleClassAt(e, p) || QuantityAt(e, p) || !SeparatorAt(e, p + 1) ||
      (IsMarkAt(e, p + 1, '-') && FirstCode(e, p + 1, 2) != '0') || AltCount(e, p + 1) > 1 || conj == '3' || conj == '2' ||
      !NounAt(e, p + 2) || !SingleClassAt(e, p + 2) || QuantityAt(e, p + 2))
    return true;
  const bool nounAfterSeparator = Exists(e, p + 4) && SeparatorAt(e, p + 3) && NounAt(e, p + 4);
  if (FirstCode(e, p, 405) == 'A' && comma && !nounAfterSeparator) return true;
  // In comma, preposition, noun, comma, noun, the second comma may merely close the phrase. The
  // pair is accepted if a third nominal follows a separator and coordinates with both nouns, or if
  // an adverb of code 'F' stands there.
  if (Exists(e, p - 2) && PrepositionAt(e, p - 1) && IsCommaAt(e, p - 2) && comma) {
    const bool third = Exists(e, p + 4) && SeparatorAt(e, p + 3) && NominalAt(e, p + 4) && Coordinated(e, p, p + 4) &&
                       Coordinated(e, p + 2, p + 4);
    const bool adverb = Exists(e, p + 4) && SeparatorAt(e, p + 3) && AdverbCode(e, p + 4) == 'F';
    if (!third && !adverb) return true;
  }
  if (HasAt(e, p + 2, 'n', 65, 'm') && Exists(e, p + 4) && PrepositionAt(e, p + 3) && QuantityAt(e, p + 4)) return true;
  // A conjunction right before p makes p the last member of a list, so the comma after it does not
  // open another one.
  if (comma && InLevel(e, p - 1, k) && ConjunctionAt(e, p - 1)) return true;
  const bool conjunction = ConjunctionAt(e, p + 1);
  // A conjunction normally joins without the semantic test. The test is needed for the other
  // separators, and also when p hangs on an earlier noun through a preposition, because p + 2
  // could then belong with that earlier noun instead.
  const bool tested = !conjunction || (Exists(e, p - 2) && PrepositionAt(e, p - 1) && PrepositionCode(e, p - 1) != 'y' &&
                                       NounAt(e, p - 2));
  if (tested && !Coordinated(e, p, p + 2)) return true;
  // Without a conjunction, a second comma has to lead on to another nominal or an adverb of code
  // 'F'. Noun, comma, noun, comma, verb is therefore refused, while the same sequence ending in a
  // noun passes as a series.
  return !conjunction && Exists(e, p + 4) && IsCommaAt(e, p + 3) && !NominalAt(e, p + 4) && AdverbCode(e, p + 4) != 'F';
}

// 4.3: the second conjunct hangs on a word of p's group, which carries a
// "de" complement. Answers true when it joined.
bool JoinAfterDeComplement(CEngine* e, int p, int16_t k, const NounFacts& f) {
  CWordSlot* slot = Slot(e, p);
  const int cur = slot->current;
  const int next = CurrentOf(e, p + 2);
  const int v = e->predicate[k];
  CWord* verb = FirstAlt(e, v);
  const bool nonFinite = verb != nullptr && WordIsNonFinite(e, verb) != 0;
  // p == v - 3 means that the verb directly follows the second noun: with p at 2 the separator is
  // 3, the noun 4 and the verb 5. A finite verb with no singular reading, next to a group that
  // cannot be plural, calls for both nouns as its subject, so the link goes to the current word
  // and the number is widened.
  if (Exists(e, v) && p == v - 3 && !Exists(e, e->candidateGroup[k].word) && !nonFinite && !f.singularVerb &&
      WordHasVerbFeatureRow(e, verb, kFeatureNumber, 1, -1, 0, -1, 0) == 0 && !PluralAt(e, p, 0) &&
      Coordinate(e, p, cur, p + 2, next)) {
    Link(e, p + 2, p, cur);
    AllowPlural(e, p);
    AllowPlural(e, p + 2);
    return Join(e, p, p + 2, p);
  }
  // The candidates are tried in order: the word at third, the one at second, then every noun of
  // the group from the last to the first. With third 4 and second 1, word 4 wins if both
  // coordinate, so the new noun hangs on the nearer one.
  int hit = -1;
  if (Coordinate(e, p, slot->third, p + 2, next)) {
    hit = slot->third;
  } else if (Coordinate(e, p, slot->second, p + 2, next)) {
    hit = slot->second;
  } else {
    for (int a = slot->Count() - 1; a >= 0 && hit < 0; --a)
      if (ClassIs(e, slot->GetAt(a), 'n') && Coordinate(e, p, a, p + 2, next)) hit = a;
  }
  if (hit >= 0) {
    Link(e, p + 2, p, hit);
    return Join(e, p, p + 2, p);
  }
  // Last resort when no word passes the coordination test: matching plurals of the complement's
  // last word and the second noun are enough to join. The link is set only for a first head with
  // code 'i' or semantic class 'r'.
  if (SingularAt(e, p, 'n') && WordPlural(e, LastAlt(e, p), 'n') && PluralAt(e, p + 2, 'n')) {
    CWord* first = FirstHead(e, p);
    if (Has(e, first, 'n', kPosSecondSemantic, 'i') || Has(e, first, 'n', kPosSemanticClass, 'r')) Link(e, p + 2, p, slot->third);
    return Join(e, p, p + 2, p);
  }
  return false;
}

// 4.4: persons and other nouns joined by a conjunction before no singular verb.
bool JoinNominalPair(CEngine* e, int p, const NounFacts& f) {
  if (!SemInAt(e, p, kNominalClasses) || !SemInAt(e, p + 2, kNominalClasses) || !ConjunctionAt(e, p + 1) || f.singularVerb)
    return false;
  // The mark and the plural widening must come before the join, since p + 2 names a different word
  // once the positions have been folded.
  SetLetter(e, p + 2, 17, 'c');
  AllowPlural(e, p);
  AllowPlural(e, p + 2);
  Join(e, p, p + 2, HasAt(e, p + 2, 'n', kPosSecondSemantic, 'i') ? p : p + 2);
  return true;
}

// kJoined and kNoJoin both end the attempt in JoinNouns; only kGeneral passes the pair on to
// GeneralJoin.
enum class SameClassOutcome : uint8_t { kJoined, kGeneral, kNoJoin };

// The plural test of 4.5.
SameClassOutcome PluralTest(CEngine* e, int p, const NounFacts& f) {
  // The tests below matter only when the first group alone contains the preposition code 'd'.
  // Otherwise there is no doubt about which noun inside the group is meant, and the general join
  // decides.
  if (!f.hasPrepositionD || f.nextHasPrepositionD) return SameClassOutcome::kGeneral;
  if (PluralAt(e, p, 'n') && PluralAt(e, p + 2, 'n') && SingularAt(e, p, 'n') && SingularAt(e, p + 2, 'n'))
    return SameClassOutcome::kGeneral;
  if (IsCommaAt(e, p + 1) && SemInAt(e, p, kTitleClasses) && SemInAt(e, p + 2, kNameClasses)) return SameClassOutcome::kGeneral;
  return SameClassOutcome::kNoJoin;
}

// 4.5: a second conjunct of the same semantic class.
SameClassOutcome JoinSameClass(CEngine* e, int p, const NounFacts& f) {
  CWord* last = LastHead(e, p);
  const unsigned char code32 = CodeAt(e, p + 2, 'n', kPosSecondSemantic);
  const char sem = static_cast<char>(CodeOf(e, last, 'n', kPosSemanticClass));
  if (code32 == 0 || code32 == '0' || sem == '\0' || !HasAt(e, p + 2, 'n', kPosSemanticClass, sem)) return PluralTest(e, p, f);
  if (!f.hasPrepositionD) return SameClassOutcome::kGeneral;
  if (f.nextHasPrepositionD || f.singularVerb || !NounAt(e, p + 2)) return PluralTest(e, p, f);
  // Words with code 'd', 'a' or 'o' count as one family, so two of them may join even where
  // SameSemanticClass tells them apart.
  const auto personWord = [&](CWord* w) { return Has(e, w, 'n', kPosSecondSemantic, 'd') || HasIn(e, w, 'n', kPosSecondSemantic, "ao"); };
  if (SameSemanticClass(e, last, At(e, p + 2)) == 0 && !(personWord(last) && personWord(At(e, p + 2))))
    return PluralTest(e, p, f);
  // The link goes to the last head because that is the word whose class was compared: in "A de B y
  // C", C is coordinated with B and not with A.
  Link(e, p + 2, p, LastHeadOf(e, p));
  AllowPlural(e, p);
  AllowPlural(e, p + 2);
  Join(e, p, p + 2, p);
  return SameClassOutcome::kJoined;
}

int FirstNominalAlt(CEngine* e, int p) {
  for (int a = 0; a < AltCount(e, p); ++a)
    if (SemIn(e, AltOf(e, p, a), kNominalClasses)) return a;
  // In GeneralJoin this -1 fails the comparison with the first head's index, so a group without
  // such a word never takes that branch.
  return -1;
}

// 4.6 case 6: a plural determiner before p becomes part of the first
// conjunct (with an article before it); p then names the joined position.
void TakeDeterminer(CEngine* e, CoordinationScan& s) {
  const int p = s.pos;
  // A determiner with no singular reading before two nouns that cannot be plural can only agree
  // with the pair as a whole, so it has to be taken in before the nouns are joined.
  if (!(Exists(e, p - 1) && HasInAt(e, p - 1, 's', 4, "bcdef") && HasAt(e, p - 1, 's', 5, 'd') &&
        !SingularAt(e, p - 1, 's') && !PluralAt(e, p, 'n') && !PluralAt(e, p + 2, 'n')))
    return;
  int d = p - 1;
  if (Exists(e, p - 2) && ClassAtIs(e, p - 2, 't') && HasInAt(e, p - 1, 's', 4, "be")) {
    if (!Join(e, p - 2, p - 1, p - 1)) return;
    d = p - 2;
    CWordSlot* joined = Slot(e, d);
    // The first head moves one word on, but never past the last word: in a slot of two words, 0
    // becomes 1 and 1 stays.
    if (joined->second + 1 < joined->Count()) ++joined->second;
  }
  // If the article was taken in, the noun has moved down by one. With p at 5, article 3 and
  // determiner 4 fold into 3, the noun becomes 4, and the cursor ends at 3.
  if (Join(e, d, d + 1, d + 1)) s.pos = I16(d);
}

// 4.6: the general join; true when it joined anything.
bool GeneralJoin(CEngine* e, CoordinationScan& s, int16_t k, const NounFacts& f) {
  int p = s.pos;
  const bool comma = IsCommaAt(e, p + 1);
  // The flag is cleared on each general attempt, so a comma join lets the series continue while a
  // conjunction sets it again just below.
  s.lastJoinByConjunction = false;
  if (ConjunctionAt(e, p + 1)) {
    s.lastJoinByConjunction = true;
    SetLetter(e, p + 2, 17, 'c');
  }
  if (comma) SetLetter(e, p + 2, 17, ',');
  const int firstNominal = FirstNominalAlt(e, p);
  const int nextNominal = FirstNominalAlt(e, p + 2);
  bool joined = false;
  if (comma && SemInAt(e, p, kTitleClasses) && SemInAt(e, p + 2, kNameClasses)) {
    SetLetter(e, p, 404, ',');
    joined = Join(e, p, p + 2, p);
  } else if (comma && SemIn(e, LastHead(e, p), kNameClasses) && SemIn(e, FirstHead(e, p + 2), kTitleClasses)) {
    SetLetter(e, p, 404, ',');
    Link(e, p + 2, p, LastHeadOf(e, p));
    joined = Join(e, p, p + 2, p);
  } else if (comma && SemInAt(e, p, kTitleClasses) && SemInAt(e, p + 2, kTitleClasses) && Exists(e, p + 4) &&
             AdverbAt(e, p + 3) && IsCommaAt(e, p + 4)) {
    SetLetter(e, p, 404, ',');
    // The join runs through the adverb and its closing comma: with p at 2, positions 2 to 6 become
    // one, headed by the first noun.
    joined = Join(e, p, p + 4, p);
  } else if (firstNominal > FirstHeadOf(e, p) && nextNominal != -1) {
    // The first word of a nominal class stands behind the first head, so the new noun is linked to
    // that word: with first head 0 and firstNominal 2, the link goes to word 2.
    Link(e, p + 2, p, firstNominal);
    joined = Join(e, p, p + 2, p);
  } else if (!WordSingular(e, FirstHead(e, p), 0) && WordSingular(e, FirstHead(e, p + 2), 0) &&
             WordSingular(e, LastHead(e, p), 0) && Coordinate(e, p, LastHeadOf(e, p), p + 2, FirstHeadOf(e, p + 2))) {
    // The first head cannot be singular, but the last head and the new noun can, so the singular
    // noun is paired with the last head rather than the plural one.
    Link(e, p + 2, p, LastHeadOf(e, p));
    joined = Join(e, p, p + 2, p);
  } else if (!f.singularVerb) {
    TakeDeterminer(e, s);
    // TakeDeterminer may have moved the cursor, so p is read again, and the slot is fetched only
    // afterwards; an earlier index or pointer could name the wrong position.
    p = s.pos;
    AllowPlural(e, p);
    AllowPlural(e, p + 2);
    if (SemInAt(e, p, kNominalClasses) && SemInAt(e, p + 2, "xa")) WordSetNounCode(e, At(e, p + 2), 8, 'p');
    CWordSlot* slot = Slot(e, p);
    int alt = slot->current;
    // The last head is preferred over the current word when it lies behind the first head, unless
    // the group has subordinator code 'e' or both conjuncts contain preposition code 'd'.
    if (!f.hasSubordinatorE && !(f.hasPrepositionD && f.nextHasPrepositionD) && slot->third > slot->second)
      alt = slot->third;
    Link(e, p + 2, p, alt);
    joined = Join(e, p, p + 2, p + 2);
  }
  AttachDashedNoun(e, s, k);
  return joined;
}

}  // namespace

// Rule 1. Comma, noun, conjunction, noun, comma: the pair joins onto the second.
PhraseStep JoinPairBetweenCommas(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p - 1, k) || !InLevel(e, p + 3, k) || !IsCommaAt(e, p - 1) || !ConjoinedPairAt(e, p))
    return PhraseStep::kNextRule;
  Join(e, p, p + 2, p + 2);
  // The joined pair now has the comma at p + 1, so this rule no longer matches here, but the other
  // rules get to see the pair as a single noun.
  return PhraseStep::kSamePosition;
}

// Rule 2. The same after a comma and a preposition.
PhraseStep JoinPairAfterPreposition(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p - 2, k) || !NotBehindEnd(e, p + 3, k) || !IsCommaAt(e, p - 2) || !PrepositionAt(e, p - 1) ||
      !ConjoinedPairAt(e, p))
    return PhraseStep::kNextRule;
  Join(e, p, p + 2, p + 2);
  return PhraseStep::kSamePosition;
}

// Rule 3. Noun, comma, noun, comma, conjunction, noun: the comma before the
// conjunction is absorbed into it.
PhraseStep AbsorbCommaBeforeConjunction(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  const unsigned char conj = ConjunctionCode(e, p + 4);
  // The test against 0 is needed because strchr also finds the terminating null of "yoa", so a
  // missing conjunction would pass. Absorbing the comma turns six positions into five; left in
  // place, it would make GeneralJoinRefused reject the first two nouns, as no nominal follows it.
  if (NounAt(e, p) && NotBehindEnd(e, p + 5, k) && IsCommaAt(e, p + 1) && NounAt(e, p + 2) && IsCommaAt(e, p + 3) &&
      conj != 0 && std::strchr("yoa", conj) != nullptr && NounAt(e, p + 5))
    Join(e, p + 3, p + 4, p + 4);
  return PhraseStep::kNextRule;
}

// Rule 4. Noun, separator, noun.
PhraseStep JoinNouns(CEngine* e, CoordinationScan& s, int16_t k) {
  if (!InLevel(e, s.pos + 2, k) || GeneralJoinRefused(e, s, s.pos, k)) return PhraseStep::kNextRule;
  const int p = s.pos;
  const NounFacts f = GatherFacts(e, p, k);
  // This comes first because a "de" complement offers several words to link to, which the later
  // joins do not search one by one. Returning the same position lets a series fold step by step:
  // in "A, B, C" the group A, B is examined again with C at p + 2.
  if (f.hasPrepositionD && !f.nextHasPrepositionD && JoinAfterDeComplement(e, p, k, f)) return PhraseStep::kSamePosition;
  if (!JoinNominalPair(e, p, f)) {
    const SameClassOutcome same = JoinSameClass(e, p, f);
    if (same == SameClassOutcome::kGeneral && GeneralJoin(e, s, k, f)) return PhraseStep::kSamePosition;
  }
  AttachDashedNoun(e, s, k);
  return PhraseStep::kNextRule;
}

// Rule 5. Two nouns (or subjects) coordinated under one preposition.
PhraseStep JoinUnderPreposition(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p - 1, k) || !InLevel(e, p + 2, k) || !PrepositionAt(e, p - 1) || PrepositionCode(e, p - 1) == 'd' ||
      !SeparatorAt(e, p + 1) || !(NounAt(e, p) || RoleAt(e, p) == 'S' || HasInAt(e, p, 'm', 4, kComplementPronouns)) ||
      !(NounAt(e, p + 2) || RoleAt(e, p + 2) == 'S') || QuantityAt(e, p) || QuantityAt(e, p + 2))
    return PhraseStep::kNextRule;
  if (NounAt(e, p) && NounAt(e, p + 2)) {
    if (SameSemanticClass(e, At(e, p), At(e, p + 2)) == 0) return PhraseStep::kNextRule;
    // When p has a first head before its last one and the heads of p + 2 are equal, it is unclear
    // which word the second noun belongs to, so nothing is joined.
    if (FirstHeadOf(e, p) < LastHeadOf(e, p) && HeadsEqual(e, p + 2)) return PhraseStep::kNextRule;
  }
  // Other separators pass the tests above, but only conjunction code 'y' leads to a join. A
  // subject at p + 2 leaves p as head and gets no link; otherwise the second conjunct heads the
  // position.
  if (ClassOf(FirstAlt(e, p + 2)) != ',' && ConjunctionCode(e, p + 1) == 'y') {
    if (RoleAt(e, p + 2) == 'S') {
      Join(e, p, p + 2, p);
    } else {
      Link(e, p + 2, p, CurrentOf(e, p));
      Join(e, p, p + 2, p + 2);
    }
  }
  return PhraseStep::kNextRule;
}

// Rule 6. Two subjects joined by a conjunction.
PhraseStep JoinTwoSubjects(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  // RoleAt answers '\0' for a position without a word, so reading p + 2 before the level check is
  // harmless.
  if (RoleAt(e, p) == 'S' && RoleAt(e, p + 2) == 'S' && InLevel(e, p + 2, k) && ConjunctionAt(e, p + 1))
    Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

}  // namespace coordination

}  // namespace es_en
