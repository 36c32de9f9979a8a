// Elapsed times, ages, centuries and period ends: "hace dos a\xA4os" ("two
// years ago"), "hace dos a\xA4os que" ("for two years"), "a los veinte a\xA4os"
// ("at the age of twenty"), "el siglo XX", "el s. XX", "a finales de".
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/lexical/dates_rules.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace daterules {
namespace {

bool CenturyNounAt(CEngine* e, int p) { return NounCodeIs(e, p, 65, '\xED'); }
bool TimeMeasureAt(CEngine* e, int p) { return NounCodeIs(e, p, 32, 'q'); }

// The first reading takes the class letter and these code positions.
struct CodeEdit {
  int16_t position;
  char value;
};
void RewriteFirstReading(CEngine* e, int p, char cls, const CodeEdit* edits, int count) {
  CHomonym* h = FirstHomonym(WordAt(e, p));
  if (h == nullptr) return;
  h->partOfSpeech = h->grammarCode[0] = cls;
  for (int k = 0; k < count; ++k) h->grammarCode[edits[k].position] = edits[k].value;
}

// "hace" as the third person singular present (verb form 2, number 1, person 4).
bool ElapsedVerbAt(CEngine* e, int p) {
  if (!VerbAt(e, p)) return false;
  const CHomonymList& readings = WordAt(e, p)->homonyms;
  for (int j = 0; j < readings.Count(); ++j) {
    const CHomonym* h = readings.GetAt(j);
    if (h->partOfSpeech != 'v' || h->grammarCode[130] != '7') continue;
    for (const FeatureRow& row : h->features.rows)
      if ((row[kFeatureVerbForm] & 2) && (row[kFeatureNumber] & 1) && (row[kFeaturePerson] & 4)) return true;
  }
  return false;
}

// The class letter a pre-modifier agrees in: article, numeral or adjective.
char PreModifierClass(CEngine* e, int p) {
  if (ArticleAt(e, p)) return 't';
  if (NumeralAt(e, p)) return 'h';
  return AdjectiveAt(e, p) ? 'a' : 0;
}

// The noun to the right of pos whose agreeing pre-modifiers start right after
// pos. The group-noun service answers this; while it answers none for every
// word (before its rules are in), the same chain is walked here.
int GroupNounAfter(CEngine* e, int pos) {
  const int n = FindGroupNoun(e, pos, 1, 'a');
  if (Valid(e, n)) return n;
  int q = pos + 1;
  while (Valid(e, q) && !NounAt(e, q) && PreModifierClass(e, q) != 0) ++q;
  if (!NounAt(e, q)) return -1;
  for (int k = pos + 1; k < q; ++k)
    if (AgreesAt(e, k, PreModifierClass(e, k), q, 'n', 0) == 0) return -1;
  return q;
}

// The time noun of "hace ...": the group noun after the verb, or after an
// adverb ("hace ya dos a\xA4os", "hace m\xA0s de dos a\xA4os"); "un par de a\xA4os"
// goes on to the measure noun.
int ElapsedNoun(CEngine* e, int v) {
  int n = GroupNounAfter(e, v);
  if (!Valid(e, n) && (AdverbIs(e, v + 1, 'm') || AdverbIs(e, v + 1, 'h')) && PrepositionIs(e, v + 2, 'd'))
    n = GroupNounAfter(e, v + 2);
  else if (!Valid(e, n) && AdverbAt(e, v + 1))
    n = GroupNounAfter(e, v + 1);
  if (NounCodeIn(e, n, 65, "89") && PrepositionIs(e, n + 1, 'd') && TimeMeasureAt(e, n + 2)) n += 2;
  return n;
}

// D29. The elapsed-time steps; the verb goes into the word after it.
void ElapsedTime(CEngine* e, int16_t* p) {
  int v = *p;
  if (!ElapsedVerbAt(e, v)) return;
  int n = ElapsedNoun(e, v);
  if (!TimeMeasureAt(e, n)) return;
  bool restrictive = false;
  // The word after the verb as the rule found it: "apenas" is an adverb too,
  // and the exchange below puts it before the verb.
  int lead = v + 1;
  if (AdverbAt(e, v + 1)) {
    DropByShortCodeByteAt(e, I16(v + 1), '\xFD', 0);
    if (AdverbIs(e, v + 1, 'w') && SubordinatorIs(e, n + 1, 'e')) {
      Absorb(e, v, v + 1);
      --n;
      restrictive = true;
    } else {
      MoveWordListWordTo(e, I16(v), I16(v + 1));
      lead = v;
      *p = I16(++v);
    }
  }
  DropByShortCodeByteAt(e, I16(n), '\x9F', 0);
  if (SubordinatorIs(e, n + 1, 'e') && !Valid(e, FindVerbBefore(e, I16(v)))) {
    Absorb(e, n, n + 1);
    Prepend(e, v + 1, restrictive ? "it is only" : "for");
    if (restrictive) Append(e, n, "that");
  } else {
    Append(e, n, "ago");
    if (AdjectiveCodeIs(e, lead, 32, 'H')) SetTranslationAt(e, I16(lead), "scarcely");
    if (NounAt(e, v + 1)) MarkDate(e, v + 1, 'T');
  }
  MarkDate(e, n, 'T');
  Absorb(e, v + 1, v);
}

// D30. "a los veinte a\xA4os": "at the age of twenty"; "a los veinte a\xA4os de"
// ("after").
void AgeAtYears(CEngine* e, int16_t* p) {
  const int q = *p;
  if (!NounCodeIn(e, q, 65, "ieg") || !DateNumeralAt(e, q - 1) || !DefiniteArticleAt(e, q - 2)) return;
  if (!PrepositionIs(e, q - 3, 'a') || TimeMeasureAt(e, q - 4)) return;
  Absorb(e, q - 1, q - 2);
  Absorb(e, q - 2, q - 3);
  const int n = q - 3, y = q - 2;
  *p = I16(y);
  const bool free = !PrepositionAt(e, y + 1) || NounAt(e, y - 2);
  if (free && !AdverbIs(e, y + 1, 'e')) {
    if (!NounCodeIs(e, y, 65, 'i')) return;
    Absorb(e, n, y);
    *p = I16(n);
    DropByShortCodeByteAt(e, I16(n), '\xBA', 0);
    Prepend(e, n, "at the age of");
    static constexpr CodeEdit kAdverb[] = {{2, 'b'}, {3, '0'}, {4, '0'}, {5, '0'}, {6, '0'}, {7, '0'}};
    RewriteFirstReading(e, n, 'd', kAdverb, 6);
  } else if (PrepositionIs(e, y + 1, 'd')) {
    SetTranslationAt(e, I16(y + 1), "after");
  }
}

// D31. "fecha" before a date keeps its noun readings.
void NounBeforeDate(CEngine* e, int16_t* p) {
  if (NounCodeIs(e, *p - 1, 65, 'F') && NounCodeIs(e, *p, 9, 'D')) KeepNounReadingAt(e, I16(*p - 1));
}

// D32. "el s. XX": the null word "s" becomes the dictionary's "siglo".
void CenturyAbbreviation(CEngine* e, int16_t* p) {
  const int a = *p;
  if (!DefiniteArticleAt(e, a) || !Valid(e, a + 1) || !IsNullWordAt(e, I16(a + 1)) || !RomanAt(e, a + 2)) return;
  const TranslationVariant* first = GetTranslationAt(e, I16(a + 1), 0, 0);
  // The abbreviation rules may have joined its point already ("s.").
  if (first == nullptr || !(TextIs(first->text, "s") || TextIs(first->text, "S") || TextIs(first->text, "s.") ||
                            TextIs(first->text, "S.")))
    return;
  const int32_t id = IdAt(e, a + 1);
  if (!PlaceLookedUpWord(e, "siglo", a + 1, WordAt(e, a + 1)->caseMark, WordAt(e, a + 1)->enclosureMark)) return;
  WordAt(e, a + 1)->wordId = id;
  KeepNounReadingAt(e, I16(a + 1));
  ForceSingularAt(e, I16(a + 1));
  NormalizeHomonyms(e, WordAt(e, a + 1));
}

bool OrdinalNumberAt(CEngine* e, int p) {
  return RomanAt(e, p) || (DigitTokenAt(e, p) && TextLength(e, p) <= 5);
}

bool RangeOrdinalAt(CEngine* e, int p) { return RomanAt(e, p) || (DigitTokenAt(e, p) && TextLength(e, p) == 2); }
void OrdinalSuffix(CEngine* e, int p) { AddOrdinalSuffixAt(e, I16(p)); }

// D21. "el siglo XX": "20th century" as one singular word; "los siglos XV y
// XVI" (a range joined into the number) stays plural.
void CenturyNumber(CEngine* e, int16_t* p) {
  const int c = *p;
  if (!CenturyNounAt(e, c) || !OrdinalNumberAt(e, c + 1)) return;
  AddOrdinalSuffixAt(e, I16(c + 1));
  const bool range = JoinFollowingNumbers(e, c + 1, RangeOrdinalAt, OrdinalSuffix) > 0;
  Join(e, c + 1, c, c);
  Absorb(e, c, c + 1);
  if (NounCodeIs(e, c - 3, 31, 'f') && PrepositionIs(e, c - 2, 'd') && ArticleAt(e, c - 1)) MarkWordDate(e, c - 3);
  if (range) {
    RestrictFeaturesAt(e, I16(c), 7, 2);
    if (ArticleAt(e, c - 1)) RestrictFeaturesAt(e, I16(c - 1), 7, 2);
  } else {
    ForceSingularAt(e, I16(c));
  }
  if (AdverbIs(e, c + 1, 's')) {
    Join(e, c, c + 1, c);
    Absorb(e, c, c + 1);
  }
}

// A list label keeps the numeral reading with 0xE9 at code position 0.
bool ListLabelAt(CEngine* e, int p) {
  const CHomonym* h = Valid(e, p) ? GetHomonymAt(e, I16(p), 0) : nullptr;
  return h != nullptr && h->grammarCode[0] == kGraphicSignClass;
}

// D33. A roman numeral standing free ("Juan Carlos I" aside) becomes an
// ordinal noun; a list label ("IV." opening the sentence) stays as it is.
void FreeRomanNumeral(CEngine* e, int16_t* p) {
  const int r = *p;
  if (!RomanAt(e, r) || ListLabelAt(e, r) || CenturyNounAt(e, r - 1) || CenturyNounAt(e, r + 1))
    return;
  if (NounAt(e, r + 1) && Valid(e, r - 1) && IsPreModifierOf(e, I16(r - 1), I16(r + 1)) != 0) return;
  if (NounCodeIn(e, r - 1, 31, "6") || (NounAt(e, r - 1) && WordAt(e, r - 1)->caseMark == 'L')) return;
  AddOrdinalSuffixAt(e, I16(r));
  static constexpr CodeEdit kNoun[] = {{34, 'z'}, {4, '0'}, {5, '0'},     {8, 'l'},
                                       {31, '0'}, {65, '\xED'}, {32, 'q'}, {35, '0'}};
  RewriteFirstReading(e, r, 'n', kNoun, 8);
  PrependShortCodeCharsToHomonymAt(e, I16(r), 0, "1");
  WordAt(e, r)->wordClass = 'n';  // the class byte; the token kind stays
}

// D34. "a\xA4o 2000 y pico": the number and its adverb.
void YearAndAdverb(CEngine* e, int16_t* p) {
  const int y = *p;
  if (!NounCodeIs(e, y, 65, 'i') || !DateNumeralAt(e, y + 1) || !AdverbIs(e, y + 2, 's')) return;
  SetTranslationAt(e, I16(y), "@");
  SetCodeOfClassAt(e, I16(y), 'n', 34, 't');
  PrependShortCodeCharsAt(e, I16(y), "2");
  Join(e, y + 1, y + 2, y + 1);
  Absorb(e, y + 1, y + 2);
}

// D35. "a finales de a\xA4o": "at the end of".
void PeriodEnd(CEngine* e, int16_t* p) {
  const int q = *p;
  if (!NounCodeIn(e, q, 65, "gie") || !PrepositionIs(e, q - 1, 'd') || !AdjectiveCodeIs(e, q - 2, 32, '3')) return;
  if (!PrepositionIs(e, q - 3, 'a')) return;
  Absorb(e, q - 3, q - 2);
  Absorb(e, q - 3, q - 2);
  *p = I16(q - 2);
  SetTranslationAt(e, I16(q - 3), "at the end of");
  static constexpr CodeEdit kPreposition[] = {{3, '0'}, {5, 'a'}, {6, 'd'}};
  CHomonym* h = FirstHomonym(WordAt(e, q - 3));
  for (const CodeEdit& edit : kPreposition) h->grammarCode[edit.position] = edit.value;
}

}  // namespace

void ApplyTimeSpanRules(CEngine* e, int16_t* p) {
  using Rule = void (*)(CEngine*, int16_t*);
  static constexpr Rule kRules[] = {CenturyNumber,       ElapsedTime,      AgeAtYears,    NounBeforeDate,
                                    CenturyAbbreviation, FreeRomanNumeral, YearAndAdverb, PeriodEnd};
  for (Rule rule : kRules) {
    if (!Valid(e, *p)) return;
    rule(e, p);
  }
}

}  // namespace daterules

}  // namespace es_en
