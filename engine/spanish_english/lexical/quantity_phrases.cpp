// Quantities at the cursor: "y medio" after a measured noun ("dos kilos y
// medio": "and a half"), "y cuarto" after the hour noun, and "N veces"
// before what it compares ("dos veces m\xA0s": "twice as", "tres veces m\xA0s":
// "three times as").
#include <new>

#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/lexical/number_rule_helpers.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using namespace numrules;

namespace {

// The "N veces" adverb over code positions 0 to 7.
constexpr char kTimesAdverbCode[] = "dhe0y000";
static_assert(sizeof kTimesAdverbCode - 1 == 8);

// The noun can be measured in halves: it agrees with "medio", or it is an
// hour, a year, a time measure, a unit.
bool TakesAHalf(CEngine* e, int noun, int half) {
  return AgreesAt(e, noun, 'n', half, 'a', 0) || NounCodeIn(e, noun, 65, "h2i98") || NounCodeIs(e, noun, 32, 'q') ||
         NounCodeIn(e, noun, 32, "ys");
}

bool OpensMeasuredGroup(CEngine* e, int g, int noun) {
  if (!Valid(e, g)) return false;
  return g == noun || NumeralAt(e, g) || (Valid(e, g) && IsPronAdjectiveAt(e, I16(g))) || DefiniteArticleAt(e, g);
}

void AndAHalf(CEngine* e, int16_t* p) {
  const int a = *p, noun = a - 2;
  if (!NounAt(e, noun) || !AdjectiveCodeIs(e, a, 32, 'u') || !ConjunctionIs(e, a - 1, 'y')) return;
  const int g = FindNounGroupStart(e, I16(noun));
  if (!OpensMeasuredGroup(e, g, noun) || !TakesAHalf(e, noun, a)) return;
  const int numeral = DefiniteArticleAt(e, g) && NumeralAt(e, g + 1) ? g + 1 : g;
  if (numeral < noun && NumeralAt(e, numeral)) KeepNumeralReadingAt(e, I16(numeral));
  KeepNounReadingAt(e, I16(noun));
  KeepAdjectiveReadingAt(e, I16(a));
  SetClassTranslationAt(e, I16(a), 'a', "a half");
  JoinAndDelete(e, a - 1, a, a - 1);
  *p = I16(a - 1);
  SetCodeAt(e, *p, 30, '5');  // every reading; the word keeps one
  PrependShortCodeCharsToHomonymAt(e, *p, 0, "\xDB");
}

void AndAQuarter(CEngine* e, int16_t p) {
  if (!NounCodeIs(e, p, 65, 'h') || !ConjunctionIs(e, p + 1, 'y') || !NounCodeIs(e, p + 2, 31, 'l')) return;
  int16_t count = 0;
  KeepNounReadingAt(e, I16(p + 2));
  KeepFirstHomonym(e, I16(p + 2), &count);
  Absorb(e, p, p + 2);
  Absorb(e, p, p + 1);
  AddTranslationAt(e, p, "and a quarter", 1);
}

// The word before "veces": a numeral or a quantity word that agrees with it.
bool CountsTimes(CEngine* e, int n, int noun) {
  if (NumeralAt(e, n) && AgreesAt(e, n, 'h', noun, 'n', 0)) return true;
  return Valid(e, n) && IsPronAdjectiveAt(e, I16(n)) && HasCodeOf(e, n, 's', 5, 'b') &&
         AgreesAt(e, n, 's', noun, 'n', 0);
}

bool ModifiesNext(CEngine* e, int p) {
  return AdverbAt(e, p) || AdjectiveAt(e, p) ||
         (VerbAt(e, p) && HasVerbFeatureRowAt(e, I16(p), kFeatureVerbForm, kParticipleValue, -1, 0, -1, 0));
}

// The count's English: "twice", "once", else "N times".
void TranslateCount(CEngine* e, int n) {
  if (NumeralCodesAre(e, n, '0', '2'))
    SetTranslationAt(e, I16(n), "twice");
  else if (NumeralCodesAre(e, n, '0', '1'))
    SetTranslationAt(e, I16(n), "once");
  else
    AddTranslationAt(e, I16(n), "times", 1);
}

}  // namespace

void TranslateHalfAndQuarter(CEngine* engine, int16_t* p) {
  if (!Valid(engine, *p)) return;
  AndAHalf(engine, p);
  AndAQuarter(engine, *p);
}

void TranslateTimesPhrase(CEngine* engine, int16_t* p) {
  const int noun = *p, n = noun - 1;
  if (!NounCodeIs(engine, noun, 65, 'm') || !Valid(engine, n) || !Valid(engine, noun + 1)) return;
  if (!CountsTimes(engine, n, noun) || !ModifiesNext(engine, noun + 1)) return;
  if (NumeralCodesAre(engine, n, '0', '1') || PrepositionIs(engine, n - 1, 'e')) return;
  KeepNounReadingAt(engine, I16(noun));
  if (NumeralAt(engine, n)) {
    KeepNumeralReadingAt(engine, I16(n));
    DropByShortCodeByteAt(engine, I16(n), '\xBA', 0);
  } else {
    KeepPronAdjectiveReadingAt(engine, I16(n));
  }
  int16_t count = 0;
  KeepFirstHomonym(engine, I16(n), &count);
  TranslateCount(engine, n);
  CWord* word = WordAt(engine, n);
  for (int copy = 0; copy < 2; ++copy) {
    CHomonym* reading = new (std::nothrow) CHomonym(*word->homonyms.GetAt(0));
    if (reading != nullptr) word->homonyms.InsertAt(1, reading);
  }
  word->AddTranslation(0, kFixedTextCode, 0, "as", 1);
  PrependShortCodeCharsToHomonymAt(engine, I16(n), 0, "\xF7");
  PrependShortCodeCharsToHomonymAt(engine, I16(n), 1, "\x17");
  Absorb(engine, n, noun);
  *p = I16(n);
  BuildTranslationFormsAt(engine, *p);
  for (int j = 0; j < word->homonyms.Count(); ++j) {
    CHomonym* h = word->homonyms.GetAt(j);
    for (int k = 0; k < 8; ++k) h->grammarCode[k] = kTimesAdverbCode[k];
    h->partOfSpeech = 'd';
  }
  NormalizeHomonyms(engine, word);
  if (AdjectiveCodeIs(engine, *p + 1, 31, '1')) SetAdjectiveCode31At(engine, I16(*p + 1), 'q');
}

}  // namespace es_en
