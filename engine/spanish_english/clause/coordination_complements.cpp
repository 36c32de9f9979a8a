// Noun complements and ranges: a noun and its "de" complement fold into one
// position with the preposition translated for the governing word, further
// complements and coordinated nouns of the same kind follow; "de" ... "a"
// ranges read "from" ... "to"; an adverb between a conjunction and a noun
// joins the noun.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace coordination {

// Writes into the first reading of the preposition slot's first alternative. A frame value of 0
// means there is nothing to store, so whatever the reading already holds stays.
void StoreGovValue(CEngine* e, int prep, const GovernmentFrame& g) {
  CHomonym* h = FirstHomonym(FirstAlt(e, prep));
  if (g.govValue != 0 && h != nullptr) h->governments[0].govValue = g.govValue;
}

// Tests for a pronoun itself, so the government rules can call it on a complement that may equally
// be a noun.
void MakeObjectForm(CEngine* e, int p) {
  if (PronounAt(e, p)) SetPronounForm(e, I16(p), 2);
}

namespace {

constexpr char kGeographicNameCodes[] = "gjo\xA1\xAF\xA2\xA3\xA9";

bool DeAt(CEngine* e, int p) { return PrepositionCode(e, p) == 'd'; }

// A quantity that a coordinated pair or a further quantity ends.
bool QuantityEnds(CEngine* e, int q, int16_t k) {
  // The pair may lie inside slot q itself, or be spread over q, a separator and q+2. With q = 5,
  // the second case needs position 7 inside level k.
  return QuantityAt(e, q) &&
         (RunIsCoordinatedPair(e, I16(q)) != 0 || (InLevel(e, q + 2, k) && SeparatorAt(e, q + 1) && QuantityAt(e, q + 2)));
}

// Expects the noun at p, "de" at p+1 and the complement at p+2. It only tests, so a refusal leaves
// the words as they were for the later rules.
bool ComplementRefused(CEngine* e, int p, int16_t k) {
  if (SlotHolds(e, p + 2, 1) && HasAt(e, p + 2, 'n', 65, 'k')) return true;
  if (HasAt(e, p + 1, 'p', 10, 'X')) return true;
  // A complement without a noun reading still passes when its token mark is 'N'.
  if (!NounAt(e, p + 2) && phrase::TokenMarkOf(At(e, p + 2)) != 'N') return true;
  if (QuantityEnds(e, p + 2, k)) return true;
  return GetNounCodeAt(e, I16(p + 2), 9) == 'D' && !HasAt(e, p, 'n', 31, 'f');
}

// 7.2: the readings that governor and complement choose of each other.
void NarrowReadings(CEngine* e, int p) {
  if (HasAt(e, p, 'n', 31, 'f')) KeepFirstHomonym(e, I16(p), nullptr);
  // Readings of the complement are dropped before the governor is narrowed, because the next test
  // asks for the complement's semantic class.
  DropByShortCodeAt(e, I16(p + 2), "\x9F", 0);
  if (!SemInAt(e, p + 2, kMaterialClasses)) KeepByShortCodeAt(e, I16(p), "\x9D");
  const bool measure = HasInAt(e, p, 'n', kPosSecondSemantic, "ys") || HasAt(e, p, 'n', 65, '9') || HasAt(e, p, 'n', kPosSecondSemantic, 'i');
  // Code 8 is set only for a complement of the nominal classes ('p' when the governor has code 65
  // '9', otherwise 'x'), but any plural complement of a measure noun lets a singular governor be
  // plural.
  if (PluralAt(e, p + 2, 'n') && measure) {
    if (SemInAt(e, p + 2, kNominalClasses)) WordSetNounCode(e, At(e, p), 8, HasAt(e, p, 'n', 65, '9') ? 'p' : 'x');
    if (!PluralAt(e, p, 'n')) AllowPlural(e, p);
  }
  // Both nouns must pass the same two tests, yet only the governor's readings are filtered.
  if (SemInAt(e, p, "lx") && HasInAt(e, p, 'n', kPosSecondSemantic, kGeographicNameCodes) && SemInAt(e, p + 2, "gy") &&
      HasInAt(e, p + 2, 'n', kPosSecondSemantic, kGeographicNameCodes))
    WordKeepClassReadingWithCodeIn(e, At(e, p), 'n', kPosSecondSemantic, kGeographicNameCodes);
}

// 7.3: the frame of the word that governs the complement.
GovernmentFrame FindFrame(CEngine* e, int p) {
  // An adjective that ends the group is asked first, then the last head noun. For a complement of
  // the nominal classes the noun is asked only if the material classes fit too, and a frame found
  // that way fixes the material reading. In the remaining cases the result stays empty, which
  // callers test with Found.
  GovernmentFrame g = {};
  CWord* last = LastAlt(e, p);
  if (ClassOf(last) == 'a') GetGovernment(e, &g, last, 'a', I16(p + 1), 0);
  if (!Found(g) && !SemInAt(e, p + 2, kNominalClasses)) {
    GetGovernment(e, &g, LastHead(e, p), 'n', I16(p + 1), 0);
  } else if (!Found(g) && SemInAt(e, p + 2, kMaterialClasses)) {
    GetGovernment(e, &g, LastHead(e, p), 'n', I16(p + 1), 0);
    if (Found(g)) WordSelectClassReadingWithCodeIn(e, At(e, p + 2), 'n', kPosSemanticClass, kMaterialClasses);
  }
  return g;
}

// 7.4: without a frame, a noun of codes 14 'S' and 16 's' takes the gender
// and animacy of the agreeing complement.
void TakeComplementGender(CEngine* e, int p, const GovernmentFrame& g) {
  CWord* last = LastAlt(e, p);
  const CHomonym* c = FirstHomonym(At(e, p + 2));
  if (Found(g) || c == nullptr || !Has(e, last, 'n', 14, 'S') || !Has(e, last, 'n', 16, 's') ||
      AgreesAt(e, p, 'n', p + 2, 'n', 1) == 0)
    return;
  const int16_t gender = c->features[0][7];
  const int16_t animacy = c->features[0][9];
  // Arguments after the operation letter are pairs of feature and value, with -1 for an unused
  // pair: 7 is gender and 9 animacy.
  ApplyFeatureOp(e, last, 'n', 'x', 7, gender, -1, 0, -1, 0, -1, 0);
  ApplyFeatureOp(e, last, 'n', 'x', 9, animacy, -1, 0, -1, 0, -1, 0);
}

// 7.6: the fixed renderings, first match only.
void TranslateFixedNouns(CEngine* e, int p, int16_t k) {
  // Must run while "de" and the complement still have their own positions p+1 and p+2, and after
  // the frame has translated "de", since the last branch sets a fixed "from" on it.
  const bool quantity = QuantityAt(e, p + 2);
  if (HasInAt(e, p, 'n', 65, "atuy") && HasAt(e, p + 2, 'n', 31, 'b')) {
    SetNounCodeAt(e, I16(p), 10, 'b');
  } else if (HasAt(e, p, 'n', 65, 'q') && InLevel(e, p - 1, k) && PrepositionCode(e, p - 1) == 'e' &&
             ClassIs(e, FirstAlt(e, p), 't') && !PluralAt(e, p, 'n')) {
    TranslateArticleAt(e, I16(quantity ? 3 : 2), I16(p));
    SetFixed(e, p, quantity ? PhraseText::kSpace : PhraseText::kPeriod);
  } else if (HasAt(e, p, 'n', 31, 'r') && quantity) {
    KeepFirstHomonym(e, I16(p), nullptr);
    TranslateArticleAt(e, 3, I16(p));
  } else if (HasAt(e, p + 2, 'n', kPosSecondSemantic, '\xEB')) {
    SetFixed(e, p + 1, PhraseText::kFrom);
  }
}

// 7.8: further "de" complements behind separators. The preposition is
// translated for the word of slot p that governs the first complement.
void JoinFurtherComplements(CEngine* e, int p, int16_t k, const GovernmentFrame& g, int governor) {
  while (InLevel(e, p + 3, k) && phrase::IsCoordinatorAt(e, p + 1) && DeAt(e, p + 2) && NounAt(e, p + 3)) {
    if (QuantityEnds(e, p + 3, k) || GetNounCodeAt(e, I16(p + 3), 9) == 'D') return;
    if (Found(g)) TranslatePrepositionForGovernor(e, I16(p + 2), I16(p), I16(governor), g.subCode);
    // Looked up before the join, which renumbers what follows. With p = 4 the words are comma 5,
    // "de" 6, noun 7, conjunction 8, noun 9, comma 10. Once 4 to 7 are joined, the conjunction is
    // at 5 and the noun at 6, hence p+2 below. The closing comma stays outside the group.
    const bool enclosed = IsCommaAt(e, p + 1) && InLevel(e, p + 6, k) && ConjunctionAt(e, p + 4) && NounAt(e, p + 5) &&
                          IsCommaAt(e, p + 6);
    if (!Join(e, p, p + 3, p)) return;
    if (enclosed) {
      Link(e, p + 2, p, LastHeadOf(e, p));
      if (!Join(e, p, p + 2, p)) return;
    }
  }
}

// 7.9: true when the noun at p+2 joins p at once.
bool JoinsAtOnce(CEngine* e, int p) {
  CWord* last = LastHead(e, p);
  const unsigned char code32 = CodeAt(e, p + 2, 'n', kPosSecondSemantic);
  const char sem = static_cast<char>(CodeAt(e, p + 2, 'n', kPosSemanticClass));
  // Passing here skips the stop tests of CoordinatedComplementStops, so a missing code, or '0' in
  // the second semantic position, must fail.
  return code32 != 0 && code32 != '0' && SemInAt(e, p + 2, kMaterialClasses) && sem != '\0' && Has(e, last, 'n', kPosSemanticClass, sem) &&
         !ClassIs(e, FirstAlt(e, p + 2), 'd') && NounAt(e, p + 2) && SameSemanticClass(e, last, At(e, p + 2)) != 0;
}

bool CoordinatedComplementStops(CEngine* e, int p) {
  const bool several = AltCount(e, p + 2) > 1;
  if (SemInAt(e, p + 2, kNominalClasses) && several) return true;
  // With a noun and a comma already before p, a complement of several words is not taken in.
  if (Exists(e, p - 2) && IsCommaAt(e, p - 1) && NounAt(e, p - 2) && several) return true;
  CWord* first = FirstAlt(e, p + 2);
  if (!HeadsEqual(e, p + 2) || !(ClassIs(e, first, 'n') || ClassIs(e, first, 'a')) || !NounAt(e, p + 2)) return true;
  const char sem = static_cast<char>(CodeAt(e, p + 2, 'n', kPosSemanticClass));
  if (sem == '\0' || !Has(e, LastHead(e, p), 'n', kPosSemanticClass, sem)) return true;
  // A candidate followed by its own prepositional phrase is left alone, except after a conjunction
  // when that preposition is not "de". So "y" noun "en" noun lets the first noun join, while "y"
  // noun "de" noun stops.
  return Exists(e, p + 4) && PrepositionAt(e, p + 3) && (NounAt(e, p + 4) || IsInfinitiveAt(e, I16(p + 4)) != 0) &&
         !(ConjunctionAt(e, p + 1) && PrepositionCode(e, p + 3) != 'd');
}

void JoinCoordinatedComplements(CEngine* e, int p, int16_t k, const GovernmentFrame& g) {
  while (InLevel(e, p + 2, k) && phrase::IsCoordinatorAt(e, p + 1)) {
    if (!JoinsAtOnce(e, p) && CoordinatedComplementStops(e, p)) return;
    if (Found(g)) KeepNounReadingWithCode32AtAllAlts(e, I16(p + 2), g.featureLetter);
    // The link needs the noun at its own position p+2, so it comes before the join. Each join
    // brings the next separator to p+1, and a failed one must leave the loop or the same words
    // would be tested again.
    Link(e, p + 2, p, LastHeadOf(e, p));
    if (!Join(e, p, p + 2, p)) return;
  }
}

}  // namespace

// Rule 7. Noun, "de", complement.
PhraseStep JoinDeComplementGroup(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!DeAt(e, p + 1) || !InLevel(e, p + 2, k) || !NounAt(e, p) || ComplementRefused(e, p, k)) return PhraseStep::kNextRule;
  NarrowReadings(e, p);
  const GovernmentFrame g = FindFrame(e, p);
  TakeComplementGender(e, p, g);
  // Saved before the first join, because the joined words add alternatives to slot p and the last
  // one would no longer be the governor.
  const int governor = AltCount(e, p) - 1;
  if (Found(g)) {
    TranslatePrepositionAfterGovernor(e, I16(p + 1), I16(governor), g.subCode);
    KeepNounReadingWithCode32AtAllAlts(e, I16(p + 2), g.featureLetter);
    StoreGovValue(e, p + 1, g);
  }
  TranslateFixedNouns(e, p, k);
  if (!Join(e, p, p + 2, p)) return PhraseStep::kNextRule;
  JoinFurtherComplements(e, p, k, g, governor);
  JoinCoordinatedComplements(e, p, k, g);
  // The scan tries the rules again at p, so in noun "de" noun "de" noun the joined group can take
  // the next complement.
  return PhraseStep::kSamePosition;
}

// Rule 8. "de" quantity "a" pronoun of code 3 'o': "from" ... "to".
PhraseStep TranslateRange(CEngine* e, CoordinationScan& s, int16_t) {
  const int p = s.pos;
  if (!QuantityAt(e, p) || !HeadsEqual(e, p) || !Exists(e, p - 1) || !Exists(e, p + 2) || PrepositionCode(e, p - 1) != 'd' ||
      PrepositionCode(e, p + 1) != 'a' || !HasAt(e, p + 2, 'm', 3, 'o'))
    return PhraseStep::kNextRule;
  SetFixed(e, p - 1, PhraseText::kFrom);
  SetFixed(e, p + 1, PhraseText::kTo);
  int16_t gender = 0, number = 0, animacy = 0;
  GetGenderNumberMasks(e, At(e, p), &gender, &number, &animacy);
  // An empty mask becomes the full one, 7 for gender and 3 for number, so an unknown value does
  // not restrict the pronoun. A gender mask of 2 stays 2.
  gender = I16(gender != 0 ? (7 & gender) : 7);
  number = I16(number != 0 ? (3 & number) : 3);
  ApplyFeatureOp(e, At(e, p + 2), 'm', 'x', 7, gender, 6, number, 9, animacy, -1, 0);
  // "from" at p-1 remains a position of its own; only the quantity, "to" and the pronoun are
  // joined.
  Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// Rule 9. An adverb (code '1', or enclosed in commas) after a conjunction
// joins the noun or pronoun after it.
PhraseStep JoinAdverbBeforeNoun(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  // True when the commas already belong to the adverb's slot as its first and last alternatives.
  const bool enclosed = ClassOf(FirstAlt(e, p - 1)) == ',' && ClassOf(LastAlt(e, p - 1)) == ',';
  if (NominalAt(e, p) && InLevel(e, p - 3, k) && AdverbAt(e, p - 1) && (AdverbCode(e, p - 1) == '1' || enclosed) &&
      ConjunctionAt(e, p - 2) && NominalAt(e, p - 3) && Join(e, p - 1, p, p))
    s.pos = I16(p - 1);
  return PhraseStep::kNextRule;
}

}  // namespace coordination

}  // namespace es_en
