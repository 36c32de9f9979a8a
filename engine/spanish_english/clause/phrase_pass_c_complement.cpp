// Pass C, the "de" complement of a noun: the preposition is translated for
// the word that governs it, the complement joins its noun, and further
// complements and coordinated nouns of the same kind join the same position.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace phrase {

namespace {

constexpr char kHumanLike[] = "apnxy";     // semantic classes of persons and other words
constexpr char kMaterialLike[] = "lgxy";   // measures, places and other words
constexpr char kPersonalPronouns[] = "fhij";  // pronoun code 4 of a complement pronoun

bool IsDeAt(CEngine* e, int p) { return CodeAt(e, p, 'p', 3) == 'd'; }
bool HumanAt(CEngine* e, int p) { return SemInAt(e, p, kHumanLike) || HasPronounAnimacyInAt(e, I16(p), "ax") != 0; }
// A noun group or a complement pronoun after "de".
bool NounComplementAt(CEngine* e, int p) {
  return ClassAtIs(e, p, 'n') || TokenMarkOf(At(e, p)) == 'N' || HasInAt(e, p, 'm', 4, kPersonalPronouns);
}
// A measure word: noun code 32 'y' or 's', code 65 '9' or code 32 'i'.
bool MeasureAt(CEngine* e, int p) {
  return HasInAt(e, p, 'n', kPosSecondSemantic, "ys") || HasAt(e, p, 'n', 65, '9') || HasAt(e, p, 'n', kPosSecondSemantic, 'i');
}
// A quantity noun (code 32 'q') that a coordination or a later quantity ends.
bool QuantityEndsAt(CEngine* e, int q, int16_t k) {
  return HasAt(e, q, 'n', kPosSecondSemantic, 'q') &&
         (RunIsCoordinatedPair(e, I16(q)) != 0 || (InLevel(e, q + 2, k) && SeparatorAt(e, q + 1) && HasAt(e, q + 2, 'n', kPosSecondSemantic, 'q')));
}

bool ComplementApplies(CEngine* e, int p, int16_t k) {
  if (!IsDeAt(e, p + 1) || !InLevel(e, p + 2, k) || !ClassAtIs(e, p, 'n')) return false;
  if (AltCount(e, p + 2) <= 1 && HasAt(e, p + 2, 'n', 65, 'k')) return false;
  if (HasAt(e, p + 1, 'p', 10, 'X') || CodeAt(e, p + 2, 'm', 19) == 'I') return false;
  const bool pronoun = HasInAt(e, p + 2, 'm', 4, kPersonalPronouns) && IsClauseOpenerAt(e, I16(p + 2)) == 0;
  if (!(ClassAtIs(e, p + 2, 'n') || TokenMarkOf(At(e, p + 2)) == 'N' || pronoun)) return false;
  if (CodeAt(e, p + 2, 'm', 3) == 't' && Exists(e, p + 3) && CodeAt(e, p + 3, 'm', 3) == 'q') return false;
  if (Has(e, LastAlt(e, p), 'a', 31, 's')) return false;
  if (HasAt(e, p, 'n', kPosSecondSemantic, 'q') || HasInAt(e, p, 'n', kPosSecondSemantic, kGeographicNameCodes)) return false;
  if (QuantityEndsAt(e, p + 2, k)) return false;
  return GetNounCodeAt(e, I16(p + 2), 9) != 'D' || HasAt(e, p, 'n', 31, 'f');
}

// Steps 1 to 3: the readings the complement chooses.
void NarrowReadings(CEngine* e, int p) {
  if (HasAt(e, p, 'n', 31, 'f')) KeepFirstHomonym(e, I16(p), nullptr);
  DropByShortCodeAt(e, I16(p + 2), "\x9F", 0);
  if (ClassAtIs(e, p + 2, 'n') && !SemInAt(e, p + 2, kMaterialLike)) KeepByShortCodeAt(e, I16(p), "\x9D");
  if (HasAt(e, p, 'n', kPosSecondSemantic, 'i') && HasInAt(e, p + 2, 'n', 35, "bd")) WordKeepClassReadingWithCode(e, At(e, p), 'n', kPosSecondSemantic, 'i');
}

// A measure word before a person complement names a kind of person (code 8
// 'p' after code 65 '9', else 'x') and may be plural.
void MarkMeasureWord(CEngine* e, int q, bool human) {
  if (!human) return;
  SetCodeOfClassAt(e, I16(q), 'n', kPosSemanticClass, HasAt(e, q, 'n', 65, '9') ? 'p' : 'x');
  AllowPluralAt(e, I16(q));
}

// Step 4: a plural complement after measure words.
void MarkMeasureWords(CEngine* e, int p) {
  if (!(CanBePluralAt(e, p + 2, 'n') != 0 || CanBePluralAt(e, p + 2, 'm') != 0) || !MeasureAt(e, p)) return;
  if (HasAt(e, p, 'n', kPosSecondSemantic, 'i')) WordKeepClassReadingWithCode(e, At(e, p), 'n', kPosSecondSemantic, 'i');
  const bool human = HumanAt(e, p + 2);
  MarkMeasureWord(e, p, human);
  if (ClassOf(FirstAlt(e, p)) == 't' && CodeOf(e, FirstAlt(e, p), 't', 3) == 'b') {
    for (int q = p + 4; Exists(e, q); ++q) {
      if (MeasureAt(e, q) && SeparatorAt(e, q - 1) &&
          (Has(e, FirstAlt(e, q), 's', 8, 'o') || Has(e, FirstAlt(e, q), 'a', 30, 'x'))) {
        if (Exists(e, q + 2) && IsDeAt(e, q + 1) && NounComplementAt(e, q + 2)) return;
        MarkMeasureWord(e, q, human);
      }
      if (IsClauseDelimiterAt(e, I16(q)) != 0) return;
    }
  }
}

// Step 6: the frame of the governing word, and which alternative governs.
void FindFrame(CEngine* e, PhraseScanState& s, int p, int& governor) {
  GovernmentFrame& f = s.governmentCopy;
  f = {};
  governor = -1;
  CWord* last = LastAlt(e, p);
  if (ClassOf(last) == 'a') {
    GetGovernment(e, &f, last, 'a', I16(p + 1), 0);
    if (f.subCode != 0) governor = AltCount(e, p) - 1;
  }
  const bool numeral = ClassOf(last) == 'h';
  if (f.subCode != 0 || (SemInAt(e, p + 2, kHumanLike) && !HasAt(e, p, 'n', kPosSecondSemantic, 'i')) || numeral) {
    if (f.subCode != 0 || !SemInAt(e, p + 2, kMaterialLike) || numeral) return;
    GetGovernment(e, &f, LastHead(e, p), 'n', I16(p + 1), 0);
    if (f.subCode == 0) return;
    WordKeepClassReadingWithCodeIn(e, At(e, p + 2), 'n', kPosSemanticClass, kMaterialLike);
  } else {
    GetGovernment(e, &f, LastHead(e, p), 'n', I16(p + 1), 0);
    if (f.subCode == 0) return;
  }
  governor = LastHeadOf(e, p);
}

// Step 7: without a frame, a noun of codes 14 'S' and 16 's' takes columns
// 7 and 9 of the agreeing complement's first row.
void CopyComplementFeatures(CEngine* e, const GovernmentFrame& f, int p) {
  CWord* last = LastAlt(e, p);
  const CHomonym* complement = FirstHomonym(At(e, p + 2));
  if (f.subCode != 0 || complement == nullptr || !Has(e, last, 'n', 14, 'S') || !Has(e, last, 'n', 16, 's') ||
      AgreesAt(e, p, 'n', p + 2, 'n', 1) == 0)
    return;
  ApplyFeatureOp(e, last, 'n', 'x', 7, complement->features[0][7], 9, complement->features[0][9], -1, 0, -1, 0);
}

// Step 9: a numeral complement of hours or units reads "for".
bool NumeralComplementAt(CEngine* e, int p, int16_t k) {
  if (ClassOf(FirstAlt(e, p + 2)) != 'h') return false;
  return HasAt(e, p + 2, 'n', kPosSecondSemantic, '\xE2') || (InLevel(e, p + 4, k) && IsDeAt(e, p + 3) && HasAt(e, p + 2, 'n', 65, '9') &&
                                               HasAt(e, p + 4, 'n', kPosSecondSemantic, '\xE2'));
}

// A thing sent or said by a person after "de" (noun letter 0xF4) without a
// definite article: "from" ("una carta de mi madre": a letter from my mother).
bool SentByPersonAt(CEngine* e, int p) {
  CWord* lead = FirstAlt(e, p);
  const bool definite = ClassOf(lead) == 't' && CodeOf(e, lead, 't', 3) == 'a';
  return HasAt(e, p, 'n', kPosSecondSemantic, '\xF4') && SemInAt(e, p + 2, kHumanLike) && !definite;
}

// Step 11: the special nouns, first match only.
void TranslateSpecialNoun(CEngine* e, int p, int16_t k) {
  const bool quantity = HasAt(e, p + 2, 'n', kPosSecondSemantic, 'q');
  if (HasInAt(e, p, 'n', 65, "atuy") && HasAt(e, p + 2, 'n', 31, 'b')) {
    SetCodeOfClassAt(e, I16(p), 'n', 10, 'b');
  } else if (HasAt(e, p, 'n', 65, 'q') && InLevel(e, p - 1, k) && CodeAt(e, p - 1, 'p', 3) == 'e' &&
             ClassOf(FirstAlt(e, p)) == 't' && CanBePluralAt(e, p, 0) == 0) {
    TranslateArticleAt(e, I16(quantity ? 3 : 2), I16(p));
    SetTranslationAt(e, I16(p), PhraseTextOf(quantity ? PhraseText::kSpace : PhraseText::kPeriod));
  } else if (HasAt(e, p, 'n', 31, 'r') && quantity) {
    KeepFirstHomonym(e, I16(p), nullptr);
    TranslateArticleAt(e, 3, I16(p));
  } else if (HasAt(e, p + 2, 'n', kPosSecondSemantic, '\xEB') && !Has(e, LastHead(e, p), 'n', kPosSecondSemantic, 'i') && !HasAt(e, p, 'n', kPosSecondSemantic, 'i')) {
    SetTranslationAt(e, I16(p + 1), PhraseTextOf(PhraseText::kFrom));
  } else if (SentByPersonAt(e, p)) {
    SetTranslationAt(e, I16(p + 1), PhraseTextOf(PhraseText::kFrom));
  }
}

// Step 13: further "de" complements behind separators join the position.
void AbsorbComplementChain(CEngine* e, const GovernmentFrame& f, int p, int16_t k) {
  while (InLevel(e, p + 3, k) && SeparatorAt(e, p + 1) && IsDeAt(e, p + 2) && ClassAtIs(e, p + 3, 'n')) {
    if (QuantityEndsAt(e, p + 3, k) || GetNounCodeAt(e, I16(p + 3), 9) == 'D') return;
    if (f.subCode != 0) TranslatePrepositionAfterGovernor(e, I16(p + 2), 0, f.subCode);
    const bool enclosed = IsCommaAt(e, p + 1) && InLevel(e, p + 6, k) && ClassAtIs(e, p + 4, 'c') &&
                          ClassAtIs(e, p + 5, 'n') && IsCommaAt(e, p + 6);
    SetCodeOfClassAt(e, I16(p), 'n', 404, ',');
    if (!Join(e, p, p + 3, p)) return;
    if (enclosed) {
      SetLinkAt(e, I16(p + 2), I16(p), LastHeadOf(e, p));
      if (!Join(e, p, p + 2, p)) return;
    }
  }
}

// The two tests a coordinated noun passes to join the noun at p.
bool SameKindAt(CEngine* e, int p, int q) {
  CWord* head = LastHead(e, p);
  if (!ClassAtIs(e, q, 'n') || CodeAt(e, q, 'n', kPosSecondSemantic) == '0') return false;
  if (SemInAt(e, q, kHumanLike) &&
      !(AltCount(e, q) == 1 && !Has(e, head, 'n', kPosSecondSemantic, '0') && WordsShareNounCode32(e, head, At(e, q)) != 0))
    return false;
  const char sem[2] = {static_cast<char>(CodeOf(e, head, 'n', kPosSemanticClass)), '\0'};
  return sem[0] != '\0' && SemInAt(e, q, sem) && ClassOf(FirstAlt(e, q)) != 'd' && SameSemanticClass(e, head, At(e, q)) != 0;
}

// Step 14, the fallback of one step: the distance to take, 0 to stop.
int FallbackDistance(CEngine* e, int p) {
  const bool conjunction = ClassAtIs(e, p + 1, 'c');
  if (SemInAt(e, p + 2, kHumanLike) && !conjunction) return 0;
  if (Exists(e, p - 2) && IsCommaAt(e, p - 1) && ClassAtIs(e, p - 2, 'n') && AltCount(e, p + 2) > 1) return 0;
  const char first = ClassOf(FirstAlt(e, p + 2));
  if (!HeadsEqual(e, p + 2) || !(first == 'n' || first == 'a') || !ClassAtIs(e, p + 2, 'n')) return 0;
  CWord* head = LastHead(e, p);
  const unsigned char sem = CodeAt(e, p + 2, 'n', kPosSemanticClass);
  if (CodeOf(e, head, 0, 1) != 'U' && CodeAt(e, p + 2, 0, 1) != 'U' && !(sem != 0 && CodeOf(e, head, 'n', kPosSemanticClass) == sem)) return 0;
  if (Exists(e, p + 4) && ClassAtIs(e, p + 3, 'p') && (ClassAtIs(e, p + 4, 'n') || IsInfinitiveAt(e, I16(p + 4)) != 0) &&
      (!conjunction || IsDeAt(e, p + 3)))
    return 0;
  return SameSemanticClass(e, head, At(e, p + 2)) != 0 ? 2 : 0;
}

void JoinCoordinatedNouns(CEngine* e, const GovernmentFrame& f, int p, int16_t k) {
  bool byConjunction = false;
  while (!byConjunction && InLevel(e, p + 2, k) && IsCoordinatorAt(e, p + 1)) {
    int d = 0;
    if (SameKindAt(e, p, p + 2)) {
      d = 2;
    } else if (InLevel(e, p + 3, k) && IsCommaAt(e, p + 1) && ClassAtIs(e, p + 2, 'c') && SameKindAt(e, p, p + 3)) {
      d = 3;
      byConjunction = true;
    } else {
      d = FallbackDistance(e, p);
    }
    if (d == 0) return;
    if (d == 2 && ClassAtIs(e, p + 1, 'c')) byConjunction = true;
    KeepNounReadingWithCode32AtAllAlts(e, I16(p + d), f.featureLetter);
    SetLinkAt(e, I16(p + d), I16(p), LastHeadOf(e, p));
    if (!Join(e, p, p + d, p)) return;
  }
}

}  // namespace

// C12. Noun "de" complement.
PhraseStep JoinDeComplement(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ComplementApplies(e, p, k)) return PhraseStep::kNextRule;
  NarrowReadings(e, p);
  MarkMeasureWords(e, p);
  int governor = -1;
  FindFrame(e, s, p, governor);
  GovernmentFrame& f = s.governmentCopy;
  CopyComplementFeatures(e, f, p);
  if (ClassAtIs(e, p + 2, 'm')) SetPronounForm(e, I16(p + 2), 2);
  if (f.subCode == 0 && NumeralComplementAt(e, p, k)) f.subCode = '\xAF';
  if (f.subCode != 0) {
    if (governor < 0) governor = AltCount(e, p) - 1;
    TranslatePrepositionAfterGovernor(e, I16(p + 1), I16(governor), f.subCode);
    KeepNounReadingWithCode32AtAllAlts(e, I16(p + 2), f.featureLetter);
    CHomonym* prep = FirstHomonym(At(e, p + 1));
    if (f.govValue != 0 && prep != nullptr) prep->governments[0].govValue = f.govValue;
  }
  TranslateSpecialNoun(e, p, k);
  if (HasAt(e, p, 'n', 31, 'l') && HasAt(e, p + 2, 'n', kPosSecondSemantic, 'q')) KeepFirstHomonym(e, I16(p), nullptr);
  if (!Join(e, p, p + 2, p)) return PhraseStep::kNextPosition;
  AbsorbComplementChain(e, f, p, k);
  JoinCoordinatedNouns(e, f, p, k);
  return PhraseStep::kSamePosition;
}

// C13. Noun "de" and a pronoun of code 3 't' after an article and a
// quantifying adjective: the three join.
PhraseStep JoinQuantifiedPronoun(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (ClassAtIs(e, p, 'n') && Exists(e, p + 2) && IsDeAt(e, p + 1) && CodeAt(e, p + 2, 'm', 3) == 't' &&
      AltCount(e, p) > 2 && CodeOf(e, FirstAlt(e, p), 't', 3) == 'a' && ClassOf(FirstAlt(e, p)) == 't' &&
      HeadsEqual(e, p) && Has(e, LastAlt(e, p), 'a', 31, 's'))
    Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// C14. A "de" complement between commas joins its noun.
PhraseStep JoinCommaDeComplement(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 4, k) || !ClassAtIs(e, p, 'n') || !IsCommaAt(e, p + 1) || !IsCommaAt(e, p + 4) || !IsDeAt(e, p + 2) ||
      !(ClassAtIs(e, p + 3, 'n') || TokenMarkOf(At(e, p + 3)) == 'N'))
    return PhraseStep::kNextRule;
  if (HasAt(e, p + 3, 'n', kPosSecondSemantic, 'q') && (RunIsCoordinatedPair(e, I16(p + 3)) != 0 || HasAt(e, p + 5, 'n', kPosSecondSemantic, 'q')))
    return PhraseStep::kNextRule;
  if (GetNounCodeAt(e, I16(p + 3), 9) == 'D' && !HasAt(e, p, 'n', 31, 'f')) return PhraseStep::kNextRule;
  SetCodeOfClassAt(e, I16(p), 'n', 404, ',');
  Join(e, p, p + 3, p);
  return PhraseStep::kNextRule;
}

}  // namespace phrase

}  // namespace es_en
