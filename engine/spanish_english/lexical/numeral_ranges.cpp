// The range rules at the cursor: a leading list number, "de N noun a M" and
// "de (los) N a (los) M noun" (the noun is repeated, silent, for the first
// number), and "N y M" written numerals ("treinta y dos").
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/lexical/number_rule_helpers.h"
#include "engine/spanish_english/lexical/numerals.h"

namespace es_en {

using namespace numrules;

namespace {

// A silent copy of the noun at `noun` before position `at`, with the word id
// of `idFrom`: the noun of the other number of the range.
bool InsertSilentNoun(CEngine* e, int noun, int at, int idFrom) {
  if (!InsertWordListWordAt(e, I16(at), WordAt(e, noun))) return false;
  SetTranslationAt(e, I16(at), "@");
  WordAt(e, at)->wordId = IdAt(e, idFrom);
  return true;
}

// 1. "1 Introducci\xA2n": a leading number before a capitalised word is a label.
void LeadingNumber(CEngine* e, int p) {
  if (p != 1 || WordAt(e, 1)->tokenClass != 'H' || !Valid(e, 2) || GetCaseMarkAt(e, 2) != 'L') return;
  if (NounCodeIs(e, 2, 31, 'c')) return;
  CHomonym* first = GetHomonymAt(e, 1, 0);
  first->partOfSpeech = first->grammarCode[0] = '\xE9';
  WordAt(e, 2)->caseMark = ' ';
}

// 2. and 3. "de (los) N noun a (los) M" with no noun after M.
void RangeWithNounAfterFirst(CEngine* e, int p) {
  if (!NounAt(e, p) || !PrepositionIs(e, p + 1, 'a')) return;
  const bool articles = DefiniteArticleAt(e, p - 2) && DefiniteArticleAt(e, p + 2);
  const int second = articles ? p + 3 : p + 2;
  if (!PrepositionIs(e, articles ? p - 3 : p - 2, 'd') || !NumeralAt(e, p - 1) || !NumeralAt(e, second)) return;
  if (Valid(e, FindGroupNoun(e, second, 1, 'a'))) return;
  KeepNounReadingAt(e, I16(p));
  if (!InsertSilentNoun(e, p, second + 1, second)) return;
  KeepNumeralReadingAt(e, I16(p - 1));
  if (!CanBeSingularAt(e, second, 0)) AllowPluralAt(e, I16(second + 1));
}

// 4. and 5. "de (los) N a (los) M noun": the noun of M also counts N.
void RangeWithNounAfterSecond(CEngine* e, int p) {
  if (!NumeralAt(e, p) || !PrepositionIs(e, p + 1, 'a')) return;
  const bool articles = DefiniteArticleAt(e, p - 1) && DefiniteArticleAt(e, p + 2);
  const int noun = articles ? p + 4 : p + 3;
  if (!PrepositionIs(e, articles ? p - 2 : p - 1, 'd') || !NumeralAt(e, noun - 1) || !NounAt(e, noun)) return;
  if (!articles && (!NounCodeIs(e, noun, 32, 'q') || (VerbAt(e, p - 2) && HasCodeOf(e, p - 2, 'v', kPosVerbFamily, 't'))))
    return;
  if (!InsertSilentNoun(e, noun, p + 1, p)) return;
  KeepNumeralReadingAt(e, I16(p));
  if (CanBePluralAt(e, p, 0)) return;
  if (articles)
    AllowSingularAt(e, I16(p + 1));
  else
    ApplyFeatureOp(e, WordAt(e, p + 1), 'n', 'x', kFeatureNumber, 1, -1, 0, -1, 0, -1, 0);
}

bool WrittenNumeral(CEngine* e, int p) { return NumeralAt(e, p) && WordAt(e, p)->tokenClass == 'W'; }

// 6. "treinta y dos": the conjunction goes (the tens of "dos y dos" are 0);
// English joins the tens and the units with a hyphen ("thirty-two").
void TensAndUnits(CEngine* e, int p) {
  if (!WrittenNumeral(e, p) || GetNumeralCode2At(e, I16(p)) < '2' || !ConjunctionIs(e, p + 1, 'y')) return;
  if (!WrittenNumeral(e, p + 2) || GetNumeralCode2At(e, I16(p + 2)) != '0') return;
  KeepNumeralReadingAt(e, I16(p));
  KeepNumeralReadingAt(e, I16(p + 2));
  Absorb(e, p, p + 1);
  if (GetNumeralCode3At(e, I16(p)) == '0' && GetNumeralCode3At(e, I16(p + 1)) > '0')
    WordAt(e, p + 1)->PrefixAllTranslations("-");
}

}  // namespace

void ApplyNumeralRangeRules(CEngine* engine, int16_t* p) {
  if (!Valid(engine, *p)) return;
  LeadingNumber(engine, *p);
  RangeWithNounAfterFirst(engine, *p);
  RangeWithNounAfterSecond(engine, *p);
  TensAndUnits(engine, *p);
}

}  // namespace es_en
