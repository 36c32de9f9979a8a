// Pass A, names and places: capitalised words after firm and name-like
// nouns, two name words, places between commas or after a measure noun,
// enclosed places, "measure de Name", names made of capitalised words, and
// the apposition after a comma.
#include <cstring>

#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace phrase {

namespace {

bool IsFirmLikeAt(CEngine* e, int p) { return HasAt(e, p, 'n', 31, 'D') || HasAt(e, p, 'n', kPosSecondSemantic, 'b'); }
bool GeographicAt(CEngine* e, int p) { return HasInAt(e, p, 'n', kPosSecondSemantic, kGeographicNameCodes); }
bool GeographicWord(CEngine* e, CWord* w) { return HasIn(e, w, 'n', kPosSecondSemantic, kGeographicNameCodes); }
bool NameKindAt(CEngine* e, int p) { return HasAt(e, p, 'n', 31, 'z'); }
bool Code1IsU(CEngine* e, int p) { return Exists(e, p) && Code1IsUAt(e, I16(p)) != 0; }
bool NoNounAfter(CEngine* e, int p) { return !Exists(e, p) || !ClassAtIs(e, p, 'n'); }

bool AllAlternativesCapital(CEngine* e, int p) {
  for (int a = 0; a < AltCount(e, p); ++a)
    if (CaseMarkOf(AltOf(e, p, a)) != 'L') return false;
  return AltCount(e, p) > 0;
}

// A word of no noun class becomes a name: its text is its translation and
// its first reading a noun of class 'y' of any gender and number.
void MakeNameWord(CEngine* e, CWord* w) {
  WordSetTranslation(e, w, w->text);
  CHomonym* h = FirstHomonym(w);
  if (h == nullptr) return;
  char code[kGrammarCodeSize];
  std::memset(code, '0', sizeof code);
  code[0] = 'n';
  code[2] = '\x0C';
  code[8] = 'y';
  h->SetGrammarCode(code, kGrammarCodeSize);
  h->partOfSpeech = 'n';
  NormalizeHomonyms(e, w);
}

}  // namespace

// A16. A firm or name-like noun takes the capitalised word after it, which
// takes its gender, number and animacy.
PhraseStep JoinCapitalisedAfterFirm(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!IsFirmLikeAt(e, p) || !InLevel(e, p + 1, k) || CaseAt(e, p + 1) != 'L') return PhraseStep::kNextRule;
  int16_t gender = 0, number = 0, animacy = 0;
  GetGenderNumberMasks(e, At(e, p), &gender, &number, &animacy);
  ApplyFeatureOp(e, At(e, p + 1), 'n', 'x', 7, gender, 6, number, 9, animacy, -1, 0);
  BuildTranslationFormsAt(e, I16(p + 1));
  Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A17. Two name words at the clause start or capitalised.
PhraseStep JoinTwoNames(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!(p == e->sentenceClauseStart || CaseAt(e, p) == 'L') || !Exists(e, p + 1) || !SemInAt(e, p, kPersonLike) ||
      !SemInAt(e, p + 1, kPersonLike) || OpensRelativeGroup(e, p + 1))
    return PhraseStep::kNextRule;
  SetLinkAt(e, I16(p + 1), I16(p), CurrentOf(e, p));
  Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A18. A firm or name-like noun and a capitalised name or firm.
PhraseStep JoinNameAfterFirm(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (IsFirmLikeAt(e, p) && InLevel(e, p + 1, k) && SemInAt(e, p + 1, kNameOrFirm) && CaseAt(e, p + 1) == 'L')
    Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A19. Place, comma, place, comma (not before a noun).
PhraseStep JoinPlaceBetweenCommas(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (IsCommaAt(e, p + 1) && Exists(e, p + 3) && GeographicWord(e, LastHead(e, p)) && GeographicAt(e, p + 2) &&
      IsCommaAt(e, p + 3) && NoNounAfter(e, p + 4))
    Join(e, p, p + 3, p);
  return PhraseStep::kNextRule;
}

// A20. A geographic or name-kind measure noun and the capitalised place.
PhraseStep JoinPlaceAfterMeasure(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (InLevel(e, p + 1, k) && CaseAt(e, p + 1) == 'L' && GeographicAt(e, p + 1) && SemInAt(e, p + 1, kPlaceLike) &&
      SemInAt(e, p, kMeasureLike) && (GeographicAt(e, p) || NameKindAt(e, p)))
    Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A21. Two capitalised places, the second in brackets or quotes.
PhraseStep JoinEnclosedPlace(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 1, k) || CaseAt(e, p) != 'L' || CaseAt(e, p + 1) != 'L' || !GeographicAt(e, p + 1) ||
      !SemInAt(e, p + 1, kPlaceLike) || !(GeographicAt(e, p) || Code1IsU(e, p)))
    return PhraseStep::kNextRule;
  const char enclosure = GetEnclosureMarkAt(e, I16(p + 1));
  if (enclosure != '(' && enclosure != '"') return PhraseStep::kNextRule;
  BuildTranslationFormsAt(e, I16(p + 1));
  Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A22. A measure noun, "de" and the capitalised name words after it.
PhraseStep JoinMeasureDeName(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  const auto nameWord = [&](int q) { return Code1IsU(e, q) || SemInAt(e, q, kPlaceLike); };
  if (!HasAt(e, p, 'n', kPosSecondSemantic, '\xAF') || !SemInAt(e, p, kMeasureLike) || !InLevel(e, p + 2, k) ||
      CaseAt(e, p + 2) != 'L' || CodeAt(e, p + 1, 'p', 3) != 'd' || HasAt(e, p + 2, 'n', kPosSecondSemantic, '\xA2') ||
      HasAt(e, p + 2, 'n', kPosSecondSemantic, '\xA1') || !nameWord(p + 2))
    return PhraseStep::kNextRule;
  int r = p + 2;
  while (InLevel(e, r + 1, k) && CaseAt(e, r + 1) == 'L' && nameWord(r + 1)) ++r;
  Join(e, p, r, p);
  return PhraseStep::kNextRule;
}

// A23. Capitalised words (over separators) become one name.
PhraseStep JoinCapitalisedWords(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!StartsUpper(At(e, p))) return PhraseStep::kNextRule;  // a capital head starts upper
  const bool nameKindHead = Has(e, LastHead(e, p), 'n', 31, 'z');
  const bool capitalHead = (nameKindHead || Code1IsU(e, p)) && StartsUpper(At(e, p)) &&
                           (CaseAt(e, p) != 'C' || std::strchr("([{", ClassOf(FirstAlt(e, p))) != nullptr);
  CWord* next = At(e, p + 1);
  if (!capitalHead || !InLevel(e, p + 1, k) || GeographicAt(e, p + 1) || TokenMarkOf(next) != 'W' ||
      CaseMarkOf(FirstAlt(e, p + 1)) != 'L' ||
      !(CaseMarkOf(next) == 'L' || nameKindHead))
    return PhraseStep::kNextRule;
  for (int guard = 0; guard < kWordTextMax && Exists(e, p + 1); ++guard) {
    if (ClassAtIs(e, p + 1, 'n')) {
      BuildTranslationFormsAt(e, I16(p + 1));
    } else {
      for (int a = 0; a < AltCount(e, p + 1); ++a) MakeNameWord(e, AltOf(e, p + 1, a));
    }
    MarkFirstReading(At(e, p + 1), "2");
    const bool intoFirst = NameKindAt(e, p) || Code1IsU(e, p + 1) || (ClassAtIs(e, p, 'n') && !ClassAtIs(e, p + 1, 'n'));
    if (!Join(e, p, p + 1, intoFirst ? p : p + 1)) break;
    if (!InLevel(e, p + 2, k) || !SeparatorAt(e, p + 1) || CaseAt(e, p + 2) != 'L' || !AllAlternativesCapital(e, p + 2))
      break;
    MarkFirstReading(At(e, p + 1), "2");
    if (!Join(e, p, p + 1, NameKindAt(e, p) ? p : p + 1)) break;
  }
  return PhraseStep::kNextRule;
}

// A24. A noun after a comma is the apposition of the noun before it, unless
// a verb after it takes it as its subject.
PhraseStep JoinAppositionAfterComma(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!ClassAtIs(e, p, 'n') || !InLevel(e, p + 2, k) || !IsCommaAt(e, p + 1) || !HasAt(e, p + 2, 'n', 14, 'S') ||
      (InLevel(e, p + 4, k) && SeparatorAt(e, p + 3) && ClassAtIs(e, p + 4, 'n')))
    return PhraseStep::kNextRule;
  CWord* verb = FirstAlt(e, p + 3);
  const bool subjectOfVerb = verb != nullptr && ClassIs(e, verb, 'v') && WordIsParticiple(e, verb) == 0 &&
                             TestSubjectVerbAgreement(e, I16(p + 2), I16(p + 3)) != 0;
  if (IsClauseOpener(e, FirstAlt(e, p + 2)) != 0 || subjectOfVerb || AltCount(e, p) <= 1) return PhraseStep::kNextRule;
  SetLinkAt(e, I16(p + 2), I16(p), CurrentOf(e, p));
  SetCodeAt(e, I16(p), 404, ',');
  Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

}  // namespace phrase

}  // namespace es_en
