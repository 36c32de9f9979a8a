// Years: "el a\xA4o 1990", "el a\xA4o de 1990", "en 1990" (the noun "a\xA4o" is
// put in for a bare year), "el mes de mayo", "mayo, a\xA4o ...".
#include <algorithm>
#include <cstring>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/lexical/dates_rules.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace daterules {
namespace {

bool YearNounAt(CEngine* e, int p) { return NounCodeIs(e, p, 65, 'i'); }

// D18. "a\xA4o de 1990": the preposition goes into the year noun.
void YearNounOfYear(CEngine* e, int16_t* p) {
  if (YearNounAt(e, *p) && PrepositionIs(e, *p + 1, 'd') && YearTokenAt(e, *p + 2)) Absorb(e, *p, *p + 1);
}

// D19. "el a\xA4o 1990" (or "1990 y 1991"): the years join the singular noun.
void YearNounAndYear(CEngine* e, int16_t* p) {
  const int y = *p;
  if (!YearNounAt(e, y) || !YearTokenAt(e, y + 1)) return;
  JoinFollowingNumbers(e, y + 1, YearTokenAt, nullptr);
  Join(e, y, y + 1, y);
  Absorb(e, y, y + 1);
  ForceSingularAt(e, I16(y));
  if (ArticleAt(e, y - 1)) ForceSingularAt(e, I16(y - 1));
}

// A numeral with readings marked 0xC0 (a number that can stand for a year).
bool YearNumeralAt(CEngine* e, int p) {
  return PlainDateNumeralAt(e, p) && FindHomonymWithShortCodeCharAt(e, I16(p), "\xC0") > 0;
}

// A tens numeral ("ochenta": tens digit not '0', units '0') that can name a
// decade.
bool DecadeNumeralAt(CEngine* e, int p) {
  return YearNumeralAt(e, p) && GetNumeralCode2At(e, I16(p)) != '0' && GetNumeralCode3At(e, I16(p)) == '0';
}

// D16's noun: the decade reads as a year noun in every reading.
void MakeDecadeNoun(CEngine* e, int p) {
  static constexpr struct {
    int16_t position;
    char value;
  } kNoun[] = {{0, 'n'}, {4, '0'}, {5, '0'}, {8, 'l'}, {31, '0'}, {32, 'q'}, {35, '0'}, {65, 'i'}};
  CWord* word = WordAt(e, p);
  word->wordClass = 'n';
  for (int j = 0; j < word->homonyms.Count(); ++j) {
    CHomonym* h = word->homonyms.GetAt(j);
    h->partOfSpeech = 'n';
    for (const auto& edit : kNoun) h->grammarCode[edit.position] = edit.value;
  }
  constexpr int16_t kDecadeColumn = 6;  // the column the year nouns carry 2 in
  ApplyFeatureOp(e, word, 'n', 'x', kDecadeColumn, 2, -1, 0, -1, 0, -1, 0);
}

// D16. "en los ochenta": a tens numeral after a masculine plural article,
// with no noun of its own, becomes the noun of its decade; before it a span
// noun (65 '3') with "de", and that noun's article, go into the article.
void DecadeInWords(CEngine* e, int16_t* p) {
  const int t = *p;
  if (AgreesAt(e, 1, 2, t, 't', 0) == 0 || !DecadeNumeralAt(e, t + 1)) return;
  const int noun = FindGroupNoun(e, t + 1, 1, 'a');
  if (Valid(e, noun) && AgreesAt(e, t, 't', noun, 'n', 0) != 0) return;
  if (ConjunctionIs(e, t + 2, 'y') && NumeralAt(e, t + 3)) return;
  KeepMarked(e, t + 1, "\xC0");
  JoinFollowingNumbers(e, t + 1, YearNumeralAt, nullptr);
  MakeDecadeNoun(e, t + 1);
  if (!PrepositionIs(e, t - 1, 'd') || !NounCodeIs(e, t - 2, 65, '3')) return;
  Absorb(e, t, t - 1);
  Absorb(e, t - 1, t - 2);
  *p = I16(t - 2);
  if (!ArticleAt(e, t - 3)) return;
  if (AdjectiveAt(e, t - 4)) SetCodeOfClassAt(e, I16(t - 4), 'a', 6, 'b');
  Absorb(e, t - 2, t - 3);
  *p = I16(t - 3);
}

// D17. "el a\xA4o dos mil": the numbers join the silent year noun.
void YearNounAndNumeral(CEngine* e, int16_t* p) {
  const int y = *p;
  if (!YearNounAt(e, y) || !YearNumeralAt(e, y + 1)) return;
  KeepMarked(e, y + 1, "\xC0");
  JoinFollowingNumbers(e, y + 1, YearNumeralAt, nullptr);
  SetTranslationAt(e, I16(y), "@");
  Join(e, y, y + 1, y);
  Absorb(e, y, y + 1);
}

// D20. "s. XX" written with its point: the point goes.
void CenturyAbbreviationPoint(CEngine* e, int16_t* p) {
  const int c = *p;
  if (!NounCodeIs(e, c, 65, '\xED') || !ClassLetterIs(e, c + 1, '.')) return;
  const CHomonym* h = FirstHomonym(WordAt(e, c));
  if (h == nullptr || h->lemma[0] == '\0' || h->lemma[1] != '.') return;
  if (RomanAt(e, c + 2) || (DigitTokenAt(e, c + 2) && TextLength(e, c + 2) <= 5)) DeleteWordListWordAt(e, I16(c + 1));
}

bool TwoDigitsAt(CEngine* e, int p) { return DigitTokenAt(e, p) && TextLength(e, p) == 2; }
bool DecadeNumberAt(CEngine* e, int p) { return TwoDigitsAt(e, p) || RomanAt(e, p); }

// "s" after the last translation of the first reading ("60s"), within the
// variant's size.
void AppendToLastTranslation(CEngine* e, int p, const char* tail) {
  CHomonym* h = FirstHomonym(WordAt(e, p));
  if (h == nullptr || h->Count() == 0) return;
  char* text = h->GetAt(h->Count() - 1)->text;
  const size_t room = sizeof(TranslationVariant::text) - 1;
  std::strncat(text, tail, room - std::min(room, std::strlen(text)));
}

// D22 (also the end of D24). "los a\xA4os 60": "the 60s", the noun silent and singular.
void DecadeOfYears(CEngine* e, int y) {
  AppendToLastTranslation(e, y + 1, "s");
  while ((SeparatorAt(e, y + 2) || PrepositionAt(e, y + 2)) && DecadeNumberAt(e, y + 3)) {
    AppendToLastTranslation(e, y + 3, "s");
    for (int k = 0; k < 2; ++k) {
      Join(e, y + 1, y + 2, y + 1);
      Absorb(e, y + 1, y + 2);
    }
  }
  SetTranslationAt(e, I16(y), "@");
  Join(e, y + 1, y, y);
  Absorb(e, y, y + 1);
  ForceSingularAt(e, I16(y));
  if (ArticleAt(e, y - 1)) ForceSingularAt(e, I16(y - 1));
}

void Decade(CEngine* e, int16_t* p) {
  const int y = *p;
  if (!YearNounAt(e, y) || !DefiniteArticleAt(e, y - 1) || CanBePluralAt(e, y, 'n') == 0) return;
  if (TwoDigitsAt(e, y + 1)) DecadeOfYears(e, y);
}

// D23 and D24. "la d\xA9\x63\x61\x64\x61 de los 60": the article goes into "de",
// then "de" into the span noun, and the number becomes its decade.
void SpanOfDecade(CEngine* e, int16_t* p) {
  const int s = *p;
  if (!NounCodeIs(e, s, 65, '3') || !PrepositionIs(e, s + 1, 'd')) return;
  if (DefiniteArticleAt(e, s + 2) && TwoDigitsAt(e, s + 3)) Absorb(e, s + 1, s + 2);
  if (!TwoDigitsAt(e, s + 2)) return;
  Absorb(e, s, s + 1);
  DecadeOfYears(e, s);
}

// A numeral written in words that reads as a year: four translations.
bool WrittenYearAt(CEngine* e, int p) {
  const CHomonym* h = DateNumeralAt(e, p) ? FirstHomonym(WordAt(e, p)) : nullptr;
  return h != nullptr && h->Count() == 4 && !NumeralAt(e, p - 1) && !NumeralAt(e, p + 1);
}

// D25. "en 1990": a bare year becomes the noun "a\xA4o" translated by the
// number alone. Without the dictionary's "a\xA4o" the year stays as it is.
void BareYear(CEngine* e, int16_t* p) {
  const int y = *p;
  if (!YearTokenAt(e, y) && !WrittenYearAt(e, y)) return;
  if (NounCodeIn(e, y - 1, 31, "6") || (NounAt(e, y + 1) && CanBePluralAt(e, y + 1, 'n') != 0)) return;
  DropByShortCodeByteAt(e, I16(y), '\xBA', 0);
  const TranslationVariant* first = GetTranslationAt(e, I16(y), 0, 0);
  if (WordAt(e, y)->tokenClass == 'W' && first != nullptr && TextIs(first->text, "thousand")) Prepend(e, y, "one");
  if (!InsertWordListWordAt(e, I16(y + 1), WordAt(e, y))) return;
  WordAt(e, y + 1)->wordId = 0;
  if (!PlaceLookedUpWord(e, "a\xA4o", y + 1, WordAt(e, y)->caseMark, WordAt(e, y)->enclosureMark)) {
    DeleteWordListWordAt(e, I16(y + 1));
    return;
  }
  CWord* year = WordAt(e, y + 1);
  year->wordId = IdAt(e, y);  // the year's span and record stay with the number's id
  if (DigitTokenAt(e, y)) {
    // The noun is made from the number's token: the range rule (D26) finds
    // the year as a digit token.
    std::memcpy(year->text, WordAt(e, y)->text, sizeof year->text);
    year->tokenClass = WordAt(e, y)->tokenClass;
  }
  KeepNounReadingAt(e, I16(y + 1));
  ForceSingularAt(e, I16(y + 1));
  NormalizeHomonyms(e, year);
  SetTranslationAt(e, I16(y + 1), "@");
  Join(e, y + 1, y, y + 1);
  WordAt(e, y)->wordId = 0;  // the noun keeps the record
  DeleteWordListWordAt(e, I16(y));
}

// D26. "de 1990 a los 95": the second year of a range loses its article and
// reads as the first one, marked as written out.
void SecondYearOfRange(CEngine* e, int16_t* p) {
  const int n = *p;
  if (!TwoDigitsAt(e, n) || std::strcmp(TextAt(e, n), "10") <= 0) return;
  if (NounCodeIn(e, n - 1, 31, "6") || (NounAt(e, n + 1) && CanBePluralAt(e, n + 1, 'n') != 0)) return;
  if (!ArticleAt(e, n - 1) || !DigitTokenAt(e, n - 3) || !NounCodeIs(e, n - 3, 65, 'i')) return;
  if (!PrepositionIs(e, n - 4, 'd') && !PrepositionIs(e, n - 4, '6')) return;
  if (!PrepositionIs(e, n - 2, 'a') && !PrepositionIs(e, n - 2, 'h')) return;
  Absorb(e, n, n - 1);  // the article's span stays with the number
  const int number = n - 1;
  *p = I16(number);
  CHomonym* h = FirstHomonym(WordAt(e, number));
  const CHomonym* year = FirstHomonym(WordAt(e, number - 2));
  if (h == nullptr || year == nullptr) return;
  std::memcpy(h->grammarCode, year->grammarCode, kGrammarCodeSize);
  h->partOfSpeech = h->grammarCode[0] = 'n';
  h->grammarCode[34] = 'z';
  PrependShortCodeCharsToHomonymAt(e, I16(number), 0, "1");
}

// D27. "mayo a\xA4o ...": "May ," and the year noun become one word.
void MonthBeforeYearNoun(CEngine* e, int16_t* p) {
  const int y = *p;
  if (!YearNounAt(e, y) || !MonthAt(e, y - 1)) return;
  Append(e, y - 1, ",");
  Join(e, y - 1, y, y - 1);
  Absorb(e, y - 1, y);
  *p = I16(y - 1);
}

// D28. "mes de mayo": the month takes the period noun's gender and its place.
void PeriodNounOfMonth(CEngine* e, int16_t* p) {
  const int q = *p;
  if (!NounCodeIs(e, q, 65, 'g') || !PrepositionIs(e, q + 1, 'd') || !MonthAt(e, q + 2)) return;
  const CHomonym* period = FirstHomonym(WordAt(e, q));
  const int16_t gender = period->features[0][kFeatureGender];
  if (gender != 0) ApplyFeatureOp(e, WordAt(e, q + 2), 'n', 'x', kFeatureGender, gender, -1, 0, -1, 0, -1, 0);
  Absorb(e, q + 2, q + 1);
  Absorb(e, q + 1, q);
}

}  // namespace

int JoinFollowingNumbers(CEngine* e, int into, bool (*number)(CEngine*, int), void (*mark)(CEngine*, int)) {
  int joined = 0;
  while ((SeparatorAt(e, into + 1) || PrepositionAt(e, into + 1)) && number(e, into + 2)) {
    if (mark != nullptr) mark(e, into + 2);
    for (int k = 0; k < 2; ++k) {
      Join(e, into, into + 1, into);
      Absorb(e, into, into + 1);
    }
    ++joined;
  }
  return joined;
}

void ApplyYearRules(CEngine* e, int16_t* p) {
  using Rule = void (*)(CEngine*, int16_t*);
  static constexpr Rule kRules[] = {DecadeInWords,  YearNounAndNumeral, YearNounOfYear,
                                    YearNounAndYear, CenturyAbbreviationPoint, Decade,
                                    SpanOfDecade,   BareYear,           SecondYearOfRange,
                                    MonthBeforeYearNoun, PeriodNounOfMonth};
  for (Rule rule : kRules) {
    if (!Valid(e, *p)) return;
    rule(e, p);
  }
}

}  // namespace daterules

}  // namespace es_en
