// Clock times: the feminine article and an hour ("las dos", "la una"), with
// the minutes after or before it, become one time word; a verb "ser" before
// it takes the whole time and reads "it is ...".
#include "engine/spanish_english/lexical/clock_times.h"

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/number_rule_helpers.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using namespace numrules;

namespace {

// The English "be" of the time verb: verb paradigms + 70, empty stem.
constexpr int16_t kBeParadigm = 70;
// An adverb over the first 20 code positions: "d", nine '0', eight blanks, two NULs.
constexpr char kTimeAdverbCode[20] = {'d', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                                      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '\0', '\0'};

struct Time {
  CEngine* e;
  int p;       // the article, then the number
  int v = -1;  // the verb "ser" that introduces the time
  int16_t hasMinutes = 0;
};

bool IsTimeVerb(CEngine* e, int p) { return VerbAt(e, p) && HasCodeOfIn(e, p, 'v', kPosVerbFamily, "2k"); }
bool Feminine(CEngine* e, int p, int number, char cls) { return AgreesAt(e, 2, number, p, cls, 0) != 0; }
bool IsCuarto(CEngine* e, int p) { return NounCodeIs(e, p, 31, 'l'); }
bool IsHourNoun(CEngine* e, int p) { return NounCodeIs(e, p, 65, 'h'); }
bool IsTimeWordAt(CEngine* e, int p) {
  return NounCodeIn(e, p, 65, "Oatuy") || (NounCodeIs(e, p, 65, 'v') && HasCodeOf(e, p, 'n', 66, '\xEF'));
}

// Step 1: "las" + an hour, or "la una" (not first in the sentence).
bool Recognize(Time& t) {
  CEngine* e = t.e;
  const int p = t.p;
  if (Valid(e, p + 1) && DefiniteArticleAt(e, p) && Feminine(e, p, 2, 't') &&
      IsHourNumber(e, I16(p + 1), &t.hasMinutes))
    return true;
  return Valid(e, p - 1) && Valid(e, p + 1) && DefiniteArticleAt(e, p) && Feminine(e, p, 1, 't') &&
         IndefiniteArticleAt(e, p + 1) && Feminine(e, p + 1, 1, 't');
}

// Step 3: a noun group after the number must be the hour itself ("las dos
// horas"), a time-joined noun, or "cuarto" after an adverb.
bool GroupFits(Time& t, int n) {
  CEngine* e = t.e;
  const int p = t.p;
  if (!Valid(e, n) || (Valid(e, p + 2) && IsConjunctionAt(e, I16(p + 2)))) return true;
  const bool agrees = AgreesAt(e, p, 't', n, 'n', 0) != 0;
  if (n == p + 2 && agrees && (IsHourNoun(e, n) || NounCodeIs(e, n, 65, 'x'))) return true;
  return n == p + 3 && IsCuarto(e, n) && AdverbAt(e, p + 2);
}

// The verb at at, or after one adverb before it.
int VerbAtOrBefore(CEngine* e, int at) {
  if (IsTimeVerb(e, at)) return at;
  return AdverbAt(e, at) && IsTimeVerb(e, at - 1) ? at - 1 : -1;
}

// "sobre las dos": without a group noun the hour noun "hora" is inserted.
void InsertHourNoun(Time& t, int n) {
  CEngine* e = t.e;
  const int p = t.p;
  KeepNumeralReadingAt(e, I16(p + 1));
  if (!Valid(e, n)) {
    CWord* number = WordAt(e, p + 1);
    if (!InsertWordListWordAt(e, I16(p + 2), number)) return;
    WordAt(e, p + 2)->wordId = 0;
    if (!PlaceLookedUpWord(e, "hora", p + 2, ' ', ' ')) {
      DeleteWordListWordAt(e, I16(p + 2));
      return;
    }
    WordAt(e, p + 2)->wordId = IdAt(e, p);
    KeepNounReadingAt(e, I16(p + 2));
    NormalizeHomonyms(e, WordAt(e, p + 2));
    if (CanBePluralAt(e, p + 1, 0)) AllowPluralAt(e, I16(p + 2));
    n = p + 2;
  }
  KeepByShortCodeAt(e, I16(n), "\x9F");
}

// Step 4: the verb before the time, or the preposition that takes it.
bool FindVerb(Time& t, int n) {
  CEngine* e = t.e;
  const int p = t.p;
  if (IsTimeVerb(e, p - 1)) return t.v = p - 1, true;
  if ((AdverbAt(e, p - 1) || PrepositionIs(e, p - 1, '\xA3')) && IsTimeVerb(e, p - 2)) return t.v = p - 2, true;
  if (PrepositionIs(e, p - 1, 'p')) {
    if (NumeralAt(e, p - 2)) return t.hasMinutes = 1, t.v = VerbAtOrBefore(e, p - 3), true;
    if ((NounCodeIs(e, p - 2, 65, '2') && NumeralAt(e, p - 3)) || (IsCuarto(e, p - 2) && IndefiniteArticleAt(e, p - 3)))
      return t.hasMinutes = 1, t.v = VerbAtOrBefore(e, p - 4), true;
  }
  if (PrepositionIs(e, p - 1, '\xE2') || PrepositionIs(e, p - 1, '\xA4') || PrepositionIs(e, p - 1, 'k')) {
    InsertHourNoun(t, n);
    return true;
  }
  return IsTimePreposition(e, I16(p - 1)) || (SeparatorAt(e, p - 1) && IsTimeWordAt(e, p - 2));
}

// Step 6: "son las dos": the verb reads "it is" (singular, its tense), and
// joins a modal before it.
void TranslateVerb(Time& t) {
  CEngine* e = t.e;
  KeepVerbReadingAt(e, I16(t.v));
  SetCodedTranslationAt(e, I16(t.v), I16(g_flexHeader[17] + kBeParadigm), 1, "");
  if (VerbAt(e, t.v - 1) && HasCodeOfIn(e, t.v - 1, 'v', kPosVerbFamily, "psdhtq")) {
    int16_t count = 0;
    KeepFirstHomonym(e, I16(t.v - 1), &count);
    if (HasCodeOf(e, t.v - 1, 'v', kPosVerbFamily, 'd')) {
      int16_t v = I16(t.v);
      RunStageHook(g_stageHooks.translateObligationModal, e, &v);
      t.p -= t.v - v;
      t.v = v;
    }
    JoinAndDelete(e, t.v - 1, t.v, t.v - 1);
    --t.v;
    --t.p;
  }
  CWord* verb = WordAt(e, t.v);
  ApplyVerbFeatureOp(e, verb, 'x', kFeatureNumber, 1, -1, 0, -1, 0, -1, 0);
  RunStageHook(g_stageHooks.setConditionalForm, e, I16(t.v));
  BuildTranslationFormsAt(e, I16(t.v));
  AddTranslationAt(e, I16(t.v), "it", 0);
  if (HasVerbFeatureRowAt(e, I16(t.v), kFeatureVerbForm, 1, -1, 0, -1, 0)) AddTranslationAt(e, I16(t.v), "about", 1);
  // Step 7: the hour noun after the number goes; the verb's time says o'clock.
  if (IsHourNoun(e, t.p + 1)) Absorb(e, t.p, t.p + 1);
}

bool MinutesFollow(const Time& t) {
  CEngine* e = t.e;
  const int p = t.p;
  if (t.hasMinutes) return true;
  if (ConjunctionIs(e, p + 1, 'y') && (NumeralAt(e, p + 2) || IsCuarto(e, p + 2) || AdjectiveCodeIs(e, p + 2, 32, 'u')))
    return true;
  if (AdverbIs(e, p + 1, 'h') && (NumeralAt(e, p + 2) || IsCuarto(e, p + 2))) return true;
  return PlainNumeralAt(e, p + 1);
}

// "a las dos, las tres y media": the further hours join the first.
void FoldEnumeratedHours(Time& t) {
  CEngine* e = t.e;
  const int p = t.p;
  int16_t minutes = 0;
  while (Valid(e, p + 3) && SeparatorAt(e, p + 1) && DefiniteArticleAt(e, p + 2) && Feminine(e, p + 2, 2, 't') &&
         IsHourNumber(e, I16(p + 3), &minutes)) {
    if (ConjunctionIs(e, p + 4, 'y') && AdjectiveCodeIs(e, p + 5, 32, 'u')) {
      KeepAdjectiveReadingAt(e, I16(p + 5));
      AddTranslationAt(e, I16(p + 3), "half after", 0);
      Absorb(e, p + 3, p + 5);
      Absorb(e, p + 3, p + 4);
    }
    KeepNumeralReadingAt(e, I16(p + 3));
    MergeWordPair(e, I16(p), I16(p + 1), I16(p));
    Absorb(e, p, p + 1);     // the separator
    Absorb(e, p + 2, p + 1);  // the article
    GiveSpan(e, p + 1, p);
    MergeWordPair(e, I16(p), I16(p + 1), I16(p + 1));
    DeleteWordListWordAt(e, I16(p));
  }
}

// Step 8: a full hour reads "N o'clock" (unless the hour noun follows).
void AddOClock(Time& t) {
  if (MinutesFollow(t)) return;
  CEngine* e = t.e;
  KeepNumeralReadingAt(e, I16(t.p));
  FoldEnumeratedHours(t);
  if (IsHourNoun(e, t.p + 1))
    KeepByShortCodeAt(e, I16(t.p + 1), "\x9F");
  else
    AddTranslationAt(e, I16(t.p), "o'clock", 1);
}

// The minutes word at p+2 (a numeral or "cuarto", with a numeral or
// "minutos" after it) made ready; answers false when there is none.
bool PrepareMinutes(Time& t) {
  CEngine* e = t.e;
  const int m = t.p + 2;
  if (NumeralAt(e, m)) {
    DropOrdinalMarks(e, m);
  } else if (IsCuarto(e, m)) {
    int16_t count = 0;
    KeepNounReadingAt(e, I16(m));
    KeepFirstHomonym(e, I16(m), &count);
    AddTranslationAt(e, I16(m), "a", 0);
  } else {
    return false;
  }
  if (NumeralAt(e, m + 1)) {
    DropOrdinalMarks(e, m + 1);
    JoinAndDelete(e, m, m + 1, m + 1);
  } else if (NounCodeIs(e, m + 1, 65, '2')) {
    SetTranslationAt(e, I16(m + 1), "@");
    JoinAndDelete(e, m, m + 1, m + 1);
  }
  return true;
}

// Steps 9 and 10: "y diez" ("ten after two"), "menos cuarto" ("a quarter of
// two"): the minutes with their word go in front of the hour.
void FoldMinutes(Time& t) {
  CEngine* e = t.e;
  const int p = t.p;
  const bool after = ConjunctionIs(e, p + 1, 'y');
  if (!after && !AdverbIs(e, p + 1, 'h')) return;
  if (!PrepareMinutes(t)) return;
  Absorb(e, after ? p + 2 : p, p + 1);  // "y" goes with the minutes, "menos" with the hour
  AddTranslationAt(e, I16(p + 1), after ? "after" : "of", 1);
  GiveSpan(e, p, p + 1);
  MoveWordListWordTo(e, I16(p), I16(p + 1));
  JoinWords(e, I16(p), I16(p + 1), I16(p + 1));
  DeleteWordListWordAt(e, I16(p));
}

// Steps 11 to 13: "y media", "las dos diez", "las dos pasadas".
void FoldHalfAndPast(Time& t) {
  CEngine* e = t.e;
  const int p = t.p;
  if (ConjunctionIs(e, p + 1, 'y') && AdjectiveCodeIs(e, p + 2, 32, 'u')) {
    KeepAdjectiveReadingAt(e, I16(p + 2));
    AddTranslationAt(e, I16(p), "half after", 0);
    Absorb(e, p, p + 2);
    Absorb(e, p, p + 1);
  }
  if (PlainNumeralAt(e, p + 1) && !NounCodeIs(e, p + 2, 65, '2')) {
    KeepNumeralReadingAt(e, I16(p + 1));
    DropOrdinalMarks(e, p + 1);
    AddTranslationAt(e, I16(p), "after", 0);
    JoinAndDelete(e, p + 1, p, p);
  }
  if (AdjectiveCodeIs(e, p + 1, 32, '3') && AgreesAt(e, 2, 3, p + 1, 'a', 0)) {
    AddTranslationAt(e, I16(p), "just after", 0);
    Absorb(e, p, p + 1);
  }
}

// Step 14: everything from the verb to the time joins the verb.
void FoldIntoVerb(Time& t) {
  CEngine* e = t.e;
  while (Valid(e, t.v) && t.v < t.p) {
    const int g = t.v + 1;
    if (ArticleAt(e, g)) {
      Absorb(e, g + 1, g);
      --t.p;
      continue;
    }
    if (PrepositionIs(e, g, 'p')) SetTranslationAt(e, I16(g), "of");
    if (PrepositionIs(e, g, '\xA3')) SetTranslationAt(e, I16(g), "about");
    if (NounAt(e, g) && AgreesAt(e, 7, 2, g, 'n', 0)) SetExistingNounForm(e, I16(g), 2);
    if (NumeralAt(e, g)) DropOrdinalMarks(e, g);
    if (IsCuarto(e, g)) {
      int16_t count = 0;
      KeepNounReadingAt(e, I16(g));
      KeepFirstHomonym(e, I16(g), &count);
      AddTranslationAt(e, I16(g), "a", 0);
    }
    BuildTranslationFormsAt(e, I16(g));
    JoinAndDelete(e, t.v, g, t.v);
    --t.p;
  }
}

// Step 16 without a verb: the number becomes the time word, a noun whose
// first reading carries 'O' at 65.
void MakeTimeWord(CEngine* e, int p) {
  CWord* word = WordAt(e, p);
  word->wordClass = 'n';
  for (int j = 0; j < word->homonyms.Count(); ++j) {
    CHomonym* h = word->homonyms.GetAt(j);
    h->partOfSpeech = h->grammarCode[0] = 'n';
    h->grammarCode[4] = h->grammarCode[5] = h->grammarCode[31] = h->grammarCode[35] = '0';
    h->grammarCode[8] = 'l';
    h->grammarCode[32] = 'q';
    h->grammarCode[65] = j == 0 ? 'O' : 'h';
    DecodeFeatureMatrix(word, h);
  }
}

void Finish(Time& t) {
  CEngine* e = t.e;
  if (NounCodeIs(e, t.p + 1, 65, 'x')) JoinAndDelete(e, t.p, t.p + 1, t.p);
  if (Valid(e, t.v)) {
    CWord* verb = WordAt(e, t.v);
    for (int j = 0; j < verb->homonyms.Count(); ++j) {
      CHomonym* h = verb->homonyms.GetAt(j);
      for (int k = 0; k < 20; ++k) h->grammarCode[k] = kTimeAdverbCode[k];
      h->partOfSpeech = 'd';
    }
    t.p = t.v;
  } else if (!IsHourNoun(e, t.p + 1)) {
    MakeTimeWord(e, t.p);
  }
}

}  // namespace

void TranslateTimeOfDay(CEngine* engine, int16_t* p) {
  Time t{engine, *p};
  if (!Valid(engine, t.p) || !Recognize(t)) return;
  KeepNumeralReadingAt(engine, I16(t.p + 1));
  DropByShortCodeByteAt(engine, I16(t.p + 1), '\xBA', 0);
  const int n = FindGroupNoun(engine, t.p + 1, 1, 'a');
  if (!GroupFits(t, n) || !FindVerb(t, n)) return;
  Absorb(engine, t.p + 1, t.p);  // the article
  if (Valid(engine, t.v)) TranslateVerb(t);
  AddOClock(t);
  FoldMinutes(t);
  FoldHalfAndPast(t);
  FoldIntoVerb(t);
  Finish(t);
  *p = I16(t.p);
}

}  // namespace es_en
