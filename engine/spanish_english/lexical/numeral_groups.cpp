// The join rules at the cursor: adjacent numeral words, enumerated or
// alternative numbers ("dos o tres"), a number in brackets, the range "de N
// a M" ("from N to M"), a closing quote after a number; and the step of the
// per-word chain that runs them with the range rules.
#include <cstdlib>
#include <cstring>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/number_rule_helpers.h"
#include "engine/spanish_english/lexical/numerals.h"

namespace es_en {

using namespace numrules;

namespace {

bool NumberLike(CEngine* e, int p) { return NumeralAt(e, p) || (Valid(e, p) && WordAt(e, p)->tokenClass == 'N'); }
bool SameEnclosure(CEngine* e, int a, int b) { return SameEnclosureAt(e, I16(a), I16(b)) != 0; }
char MarkAt(CEngine* e, int p) { return Valid(e, p) ? GetClassLetterAt(e, I16(p)) : 0; }

// 1. "5 de mayo": the calendar noun after a number stays a noun.
void KeepCalendarNoun(CEngine* e, int p) {
  if (WordAt(e, p)->tokenClass == 'H' && NounCodeIs(e, p + 1, 31, 'c')) KeepNounReadingAt(e, I16(p + 1));
}

// 2. A plural-only numeral after an article that can be singular.
void MarkNumeralAfterArticle(CEngine* e, int p) {
  if (!NumeralAt(e, p) || !HasSingleClassAt(e, I16(p)) || !ArticleAt(e, p - 1)) return;
  if (!CanBeSingularAt(e, p - 1, 't') || CanBeSingularAt(e, p, 'h')) return;
  if (AdjectiveAt(e, p - 2)) SetAdjectiveCode6At(e, I16(p - 2), 'b');
  PrependShortCodeCharsAt(e, I16(p), "2");
}

// 3. Two numeral words in a row ("doscientos treinta") become one.
bool JoinAdjacentNumerals(CEngine* e, int16_t* p) {
  const int b = *p, a = b - 1;
  if (!PlainNumeralAt(e, a) || !PlainNumeralAt(e, b) || !SameEnclosure(e, a, b) || NounCodeIs(e, b + 1, 31, 'c'))
    return false;
  if (NounAt(e, b) && !Valid(e, FindGroupNoun(e, b, 1, 'a'))) return false;
  KeepNumeralReadingAt(e, I16(a));
  if (NounCodeIs(e, b, 65, '8')) SetCodeOfClassAt(e, I16(a), 'h', 10, 'T');
  KeepNumeralReadingAt(e, I16(b));
  UnifyFeatures(e, WordAt(e, a), 'h', WordAt(e, b), 'h', '&', kFeatureGender, -1, -1, -1);
  const char tens = char(GetNumeralCode2At(e, I16(b))), units = char(GetNumeralCode3At(e, I16(b)));
  MergeWordPair(e, I16(a), I16(b), I16(a));
  if (NumeralAt(e, a) && NumeralAt(e, b)) {
    if (tens > '0') SetNumeralCode2At(e, I16(a), tens);
    SetNumeralCode3At(e, I16(a), units);
  }
  Absorb(e, a, b);
  *p = I16(a);
  return true;
}

bool IsYearInDigits(CEngine* e, int p) {
  const CWord* w = WordAt(e, p);
  if (w == nullptr || w->tokenClass != 'H' || std::strlen(w->text) != 4) return false;
  return std::strcmp(w->text, "1000") > 0 && std::strcmp(w->text, "2500") < 0;
}

// 4a. "dos o tres", "2, 3": the numbers with their separator become one.
bool JoinEnumeratedNumbers(CEngine* e, int16_t* p) {
  const int a = *p;
  if (!NumberLike(e, a) || !Valid(e, a + 2) || !NumberLike(e, a + 2) || !SameEnclosure(e, a, a + 2)) return false;
  if (MarkAt(e, a + 1) != ',' && !ConjunctionIs(e, a + 1, 'y') && !ConjunctionIs(e, a + 1, 'o')) return false;
  if (NounAt(e, a - 1) && HasSingleClassAt(e, I16(a - 1)) && NounAt(e, a + 3) && HasSingleClassAt(e, I16(a + 3)) &&
      NounCodeIs(e, a - 1, 65, 'h'))
    return false;
  if (ArticleAt(e, a + 2) && NounAt(e, a + 3) && AgreesAt(e, a + 2, 't', a + 3, 'n', 0)) return false;
  if (IsYearInDigits(e, a) && IsYearInDigits(e, a + 2)) return false;
  int first = a;
  if (ArticleAt(e, a + 2) && NumeralAt(e, a + 3)) Absorb(e, a + 3, a + 2);
  if (NounAt(e, a) && ArticleAt(e, a - 1)) {
    Absorb(e, a, a - 1);
    first = a - 1;
  }
  KeepNumeralReadingAt(e, I16(first));
  KeepNumeralReadingAt(e, I16(first + 2));
  JoinWords(e, I16(first + 1), I16(first + 2), I16(first + 2));
  if (GetNumeralCode3At(e, I16(first + 2)) == '1' && GetNumeralCode2At(e, I16(first)) == '0')
    ApplyFeatureOp(e, WordAt(e, first + 2), 'h', 'x', kFeatureNumber, 2, -1, 0, -1, 0, -1, 0);
  Absorb(e, first + 2, first + 1);
  GiveSpan(e, first + 1, first);
  MergeWordPair(e, I16(first), I16(first + 1), I16(first + 1));
  DeleteWordListWordAt(e, I16(first));
  *p = I16(first - 1);
  return true;
}

// 4b. "3 (4)": the bracketed number joins the one before it.
bool JoinBracketedNumber(CEngine* e, int16_t* p) {
  const int a = *p;
  if (!NumeralAt(e, a) || !NumeralAt(e, a + 2) || MarkAt(e, a + 1) != '(' || MarkAt(e, a + 3) != ')') return false;
  CWord* number = WordAt(e, a);
  for (int w = a + 1; w <= a + 3; ++w) {
    const CHomonym* reading = FirstHomonym(WordAt(e, w));
    for (int t = 0; reading != nullptr && t < reading->Count(); ++t)
      number->AddTranslationToAll(reading->GetAt(t)->code, reading->GetAt(t)->form, reading->GetAt(t)->text, 1);
  }
  for (int w = 0; w < 3; ++w) Absorb(e, a, a + 1);
  *p = I16(a - 1);
  return true;
}

// 4c. "de 5 a 10": one numeral word "from 5 to 10".
void JoinRange(CEngine* e, int16_t* p) {
  const int n = *p;
  if (!PrepositionIs(e, n - 1, 'd') || !NumeralAt(e, n) || !PrepositionIs(e, n + 1, 'a') || !NumeralAt(e, n + 2) ||
      !Valid(e, n + 3))
    return;
  if (PrepositionIs(e, n + 3, 'd') && NounCodeIs(e, n + 4, 32, 'q')) return;
  KeepNumeralReadingAt(e, I16(n));
  KeepNumeralReadingAt(e, I16(n + 2));
  SetTranslationAt(e, I16(n - 1), "from");
  SetTranslationAt(e, I16(n + 1), "to");
  JoinAndDelete(e, n + 1, n + 2, n + 2);  // "to M" at n + 1
  GiveSpan(e, n + 1, n);
  MergeWordPair(e, I16(n), I16(n + 1), I16(n + 1));
  DeleteWordListWordAt(e, I16(n));       // "N to M" at n
  JoinAndDelete(e, n - 1, n, n);         // "from N to M" at n - 1
  *p = I16(n - 1);
  SetNumeralCode3At(e, *p, '5');
}

// 4d. A closing quote after a number belongs to it (an inch mark).
void JoinClosingQuote(CEngine* e, int16_t* p) {
  const int q = *p;
  if (!NumeralAt(e, q - 1) || !Valid(e, q)) return;
  if (GetCodeAt(e, I16(q), 2) != ')' || GetCodeAt(e, I16(q), 1) == ')') return;
  JoinAndDelete(e, q - 1, q, q - 1);
  *p = I16(q - 1);  // the chain goes on with the word after the quote
}

// 5. "mil" standing alone counts one thousand: "mil personas" is "a
// thousand people". Not after a number, an article or a noun ("dos mil",
// "las mil", "p\xA0gina mil"), nor before a numeral that joins it.
void CountLoneThousand(CEngine* e, int p) {
  const TranslationVariant* first = GetTranslationAt(e, I16(p), 0, 0);
  if (WordAt(e, p)->tokenClass != 'W' || first == nullptr || !TextIs(first->text, "thousand")) return;
  if (NumberLike(e, p - 1) || ArticleAt(e, p - 1) || NounAt(e, p - 1) || NumberLike(e, p + 1)) return;
  AddTranslationAt(e, I16(p), "a", 0);
}

// Every rule after the lone thousand's asks first for a number at the
// cursor (a numeral, or a digit or number token) or, the closing quote's,
// for a numeral just before it; a rule that does not fire changes nothing.
bool MayJoinNumbers(CEngine* e, int p) {
  const char token = WordAt(e, p)->tokenClass;
  return token == 'H' || token == 'N' || NumeralAt(e, p) || NumeralAt(e, p - 1);
}

}  // namespace

int16_t JoinNumeralGroup(CEngine* engine, int16_t* p) {
  if (!Valid(engine, *p)) return 0;
  CountLoneThousand(engine, *p);
  if (!MayJoinNumbers(engine, *p)) return 0;
  KeepCalendarNoun(engine, *p);
  MarkNumeralAfterArticle(engine, *p);
  if (JoinAdjacentNumerals(engine, p)) return 1;
  if (JoinEnumeratedNumbers(engine, p) || JoinBracketedNumber(engine, p)) return 1;
  JoinRange(engine, p);
  JoinClosingQuote(engine, p);
  return 0;
}

void NumeralStep(CEngine* engine) {
  int16_t p = engine->wordCount;
  if (!Valid(engine, p)) return;
  DropByShortCodeByteAt(engine, p, '\xFD', 0);
  ApplyNumeralRangeRules(engine, &p);
  JoinNumeralGroup(engine, &p);
  engine->wordCount = p;
}

}  // namespace es_en
