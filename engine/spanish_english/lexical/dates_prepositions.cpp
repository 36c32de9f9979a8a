// The date prepositions of the clause stage, one rule at a time over the
// clause's positions.
#include "engine/spanish_english/lexical/dates_prepositions.h"

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/clock_times.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// --- Tests on sentence positions (0-based) ---------------------------------------------

bool Valid(CEngine* e, int p) { return p >= 0 && IsValidPosition(e, I16(p)) != 0; }
CWordSlot* Slot(CEngine* e, int p) { return Valid(e, p) ? e->sentence->GetAt(p) : nullptr; }
bool HasCode(CEngine* e, int p, char cls, int k, char ch) {
  return Valid(e, p) && WordHasCode(e, GetWordAt(e, I16(p)), cls, I16(k), ch) != 0;
}
bool HasCodeIn(CEngine* e, int p, char cls, int k, const char* set) {
  return Valid(e, p) && WordHasCodeIn(e, GetWordAt(e, I16(p)), cls, I16(k), set) != 0;
}
bool Noun(CEngine* e, int p) { return Valid(e, p) && IsNounAt(e, I16(p)) != 0; }
bool NounCode(CEngine* e, int p, int k, char ch) { return Noun(e, p) && HasCode(e, p, 'n', k, ch); }
bool NounCodeIn(CEngine* e, int p, int k, const char* set) { return Noun(e, p) && HasCodeIn(e, p, 'n', k, set); }
bool Preposition(CEngine* e, int p) { return Valid(e, p) && IsPrepositionAt(e, I16(p)) != 0; }
bool PrepositionIs(CEngine* e, int p, char ch) { return Preposition(e, p) && HasCode(e, p, 'p', 3, ch); }
bool Separator(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, I16(p)) != 0; }
bool DateAt(CEngine* e, int p) { return NounCode(e, p, 9, 'D'); }
// The part-of-day nouns: 'a' afternoon, 't' early morning, 'u' night, 'y' morning.
bool PartOfDayAt(CEngine* e, int p) { return NounCodeIn(e, p, 65, "atuy"); }
CWord* FirstAlternative(CEngine* e, int p) {
  const CWordSlot* s = Slot(e, p);
  return s != nullptr && s->Count() > 0 ? s->GetAt(0) : nullptr;
}
// The first alternative of the slot is the definite article / any article.
bool OpensWithArticle(CEngine* e, int p) {
  CWord* first = FirstAlternative(e, p);
  return first != nullptr && WordHasCode(e, first, 't', 3, 'a') != 0;
}
bool OpensWithAnyArticle(CEngine* e, int p) {
  CWord* first = FirstAlternative(e, p);
  return first != nullptr && WordIsArticle(e, first) != 0;
}
int AlternativeCount(CEngine* e, int p) {
  const CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->Count() : 0;
}

// --- Edits ------------------------------------------------------------------------------

// The slot's first alternative (its article) says nothing in English.
void SilenceFirstAlternative(CEngine* e, int p) {
  if (CWord* first = FirstAlternative(e, p)) WordSetTranslation(e, first, "@");
}
// A time noun that takes no article of its own: noun position 34 't', "2" in
// front of the short code.
void MarkBareTimeNoun(CEngine* e, int p) {
  SetCodeOfClassAt(e, I16(p), 'n', 34, 't');
  PrependShortCodeCharsAt(e, I16(p), "2");
}
void Join(CEngine* e, int first, int last) { JoinPositionRange(e, I16(first), I16(last), I16(first)); }
// The word at `gone` is deleted, its span going to the word at `into`. The
// span of `into` ends where that of `gone` ends: absorb the nearest first.
void Absorb(CEngine* e, int into, int gone) {
  e->wordInfo.InheritSpan(GetWordIdAt(e, I16(into)), GetWordIdAt(e, I16(gone)));
  DeleteWordAt(e, I16(gone));
}

// What a rule tells the walk.
enum class Next { kRules, kNextPosition, kJump3 };

// C1. "el lunes por la ma\xA4\x61na": "Monday morning".
void WeekdayPartOfDay(CEngine* e, int p) {
  const CWordSlot* s = Slot(e, p);
  if (!NounCode(e, p, 31, 'b') || !Valid(e, p + 2) || s->second != s->third) return;
  if (!PrepositionIs(e, p + 1, 'o') || !PartOfDayAt(e, p + 2)) return;
  SetTranslationAt(e, I16(p + 1), "@");
  if (OpensWithAnyArticle(e, p + 2)) SilenceFirstAlternative(e, p + 2);
  MarkBareTimeNoun(e, p + 2);
  Join(e, p, p + 2);
}

// C2. "fecha" before coordinated dates: all become one position.
void NounBeforeDates(CEngine* e, int* p) {
  if (!NounCode(e, *p - 1, 65, 'F') || !DateAt(e, *p)) return;
  BuildTranslationFormsAt(e, I16(*p));
  while ((Separator(e, *p + 1) || Preposition(e, *p + 1)) && DateAt(e, *p + 2)) {
    JoinWords(e, I16(*p), I16(*p + 1), I16(*p));
    Absorb(e, *p, *p + 1);
    BuildTranslationFormsAt(e, I16(*p + 1));
    JoinWords(e, I16(*p), I16(*p + 1), I16(*p));
    Absorb(e, *p, *p + 1);
  }
  JoinWords(e, I16(*p - 1), I16(*p), I16(*p - 1));
  Absorb(e, *p - 1, *p);
  --*p;
}

// The preposition a part of the day takes: "on" (noun position 10 'b'), "in",
// or none (position 11 '3').
void PartOfDayPreposition(CEngine* e, int q, int t) {
  SetMorningAfternoon(e, I16(t));
  if (NounCode(e, t, 10, 'b')) {
    SetTranslationAt(e, I16(q), "on");
  } else if (!NounCode(e, t, 11, '3')) {
    SetTranslationAt(e, I16(q), "in");
    return;
  } else {
    SetTranslationAt(e, I16(q), "@");
  }
  SilenceFirstAlternative(e, t);
  MarkBareTimeNoun(e, t);
}

// C3. "a las cinco de la tarde": a clock time in digits takes "p.m."; one in
// words keeps a preposition ("in the afternoon", "at night").
Next ClockTimeOfDay(CEngine* e, int p) {
  const int q = p + 1, t = p + 2;
  if (!Valid(e, t) || !Noun(e, p) || !PrepositionIs(e, q, 'd') || !NounCode(e, p, 65, 'O')) return Next::kRules;
  if (AlternativeCount(e, t) != 2 || !OpensWithArticle(e, t)) return Next::kRules;
  // Midday and night are points of the day in English: "at midday", "at
  // night" ("a las diez de la noche": at ten o'clock at night).
  const bool pointOfDay = NounCodeIn(e, t, 65, "vu\xEF");
  if (!PartOfDayAt(e, t) && !pointOfDay) return Next::kRules;
  if (Valid(e, p + 4) && (Separator(e, p + 3) || PrepositionIs(e, p + 3, 'a')) &&
      GetCodeOfClassAt(e, I16(p + 4), 'n', 31) == GetCodeOfClassAt(e, I16(t), 'n', 31))
    return Next::kRules;  // a range: left to the coordination rules
  const CHomonym* first = FirstHomonym(GetWordAt(e, I16(p)));
  if (GetWordAt(e, I16(p))->tokenClass == 'W' || first == nullptr || first->Count() != 1) {
    if (pointOfDay) {
      SetTranslationAt(e, I16(q), "at");
      SilenceFirstAlternative(e, t);
      MarkBareTimeNoun(e, t);
    } else {
      PartOfDayPreposition(e, q, t);
    }
    Join(e, p, t);
    return Next::kRules;
  }
  AddTranslationAt(e, I16(p), NounCodeIn(e, t, 65, "ytv") ? "a.m." : "p.m.", 1);
  Absorb(e, p, q);
  Absorb(e, p, q);  // the time of day, now next to the clock time
  return Next::kNextPosition;
}

// A government frame of the last alternative of slot p for the preposition
// at prep: as an adjective first, then as a noun. The frame's letter, or 0.
char GovernedPreposition(CEngine* e, int p, int prep) {
  CWordSlot* s = Slot(e, p);
  CWord* last = s->GetAt(s->Count() - 1);
  GovernmentFrame frame{};
  if (WordHasClass(e, last, 'a') != 0) RunGetGovernment(e, &frame, last, 'a', I16(prep), 0);
  if (frame.subCode == 0) RunGetGovernment(e, &frame, last, 'n', I16(prep), 0);
  return frame.subCode;
}

bool MeasureNoun(CEngine* e, int p) { return NounCode(e, p, 32, 'q'); }

// The repetition of C4 stops before a time measure that starts a coordination.
bool FurtherDePhrase(CEngine* e, int p) {
  if (!Valid(e, p + 3) || !Separator(e, p + 1) || !PrepositionIs(e, p + 2, 'd') || !Noun(e, p + 3)) return false;
  if (DateAt(e, p + 3)) return false;
  return !(MeasureNoun(e, p + 3) &&
           (RunIsCoordinatedPair(e, I16(p + 3)) != 0 || (Separator(e, p + 4) && MeasureNoun(e, p + 5))));
}

// C4. A measure noun with "de" and a time measure or a numbered noun.
Next MeasureOfTime(CEngine* e, int* p) {
  const int m = *p;
  if (!Valid(e, m + 2) || !NounCode(e, m, 31, 'r') || !PrepositionIs(e, m + 1, 'd')) return Next::kRules;
  if (!MeasureNoun(e, m + 2) && !NounCode(e, m + 2, 4, 'R')) return Next::kRules;
  if (RunIsCoordinatedPair(e, I16(m + 2)) != 0) return Next::kRules;
  if (Valid(e, m + 4) && Separator(e, m + 3) && MeasureNoun(e, m + 4)) return Next::kRules;
  DropByShortCodeByteAt(e, I16(m + 2), '\x9F', 0);
  const char code = GovernedPreposition(e, m, m + 1);
  if (code != 0) TranslatePrepositionAfterGovernor(e, I16(m + 1), I16(AlternativeCount(e, m) - 1), code);
  int16_t count = 0;
  KeepFirstHomonym(e, I16(m), &count);
  TranslateArticleAt(e, 3, I16(m));
  Join(e, m, m + 2);
  while (FurtherDePhrase(e, m)) {
    if (code != 0) TranslatePrepositionAfterGovernor(e, I16(m + 2), 0, code);
    const bool enumeration = GetClassLetterAt(e, I16(m + 1)) == ',' && Valid(e, m + 6) &&
                             IsConjunctionAt(e, I16(m + 4)) != 0 && Noun(e, m + 5) &&
                             GetClassLetterAt(e, I16(m + 6)) == ',';
    Join(e, m, enumeration ? m + 6 : m + 3);
  }
  *p = m + 3;
  return Next::kJump3;
}

// C5. "la tarde del lunes": "Monday afternoon".
void PartOfDayOfDay(CEngine* e, int p) {
  if (!OpensWithArticle(e, p) || !PartOfDayAt(e, p) || AlternativeCount(e, p) != 2 || !Valid(e, p + 2))
    return;
  if (!PrepositionIs(e, p + 1, 'd') || !NounCodeIn(e, p + 2, 65, "nop") || PrepositionIs(e, p - 1, 'e'))
    return;
  SetMorningAfternoon(e, I16(p));
  SilenceFirstAlternative(e, p);
  MarkBareTimeNoun(e, p);
  if (const TranslationVariant* day = GetTranslationAt(e, I16(p + 2), 0, 0)) {
    const std::string text = day->text;
    AddTranslationAt(e, I16(p), text.c_str(), 0);
  }
  if (CHomonym* h = FirstHomonym(GetWordAt(e, I16(p)))) h->grammarCode[11] = '3';
  Absorb(e, p, p + 1);
  Absorb(e, p, p + 1);
}

// C6. "el 5 de mayo y el 6 de junio" after a like preposition: one position.
void CoordinatedDates(CEngine* e, int p) {
  if (!DateAt(e, p) || !Valid(e, p + 3) || !Valid(e, p - 1) || !Separator(e, p + 1)) return;
  if (!Preposition(e, p - 1) || !Preposition(e, p + 2) || !DateAt(e, p + 3)) return;
  if (GetCodeOfClassAt(e, I16(p - 1), 'p', 3) != GetCodeOfClassAt(e, I16(p + 2), 'p', 3)) return;
  SetTranslationAt(e, I16(p + 2), "@");
  Join(e, p, p + 3);
}

// The rules at p in order; the position the walk goes on from.
int RulesAt(CEngine* e, int p) {
  WeekdayPartOfDay(e, p);
  if (Valid(e, p)) NounBeforeDates(e, &p);
  if (!Valid(e, p) || ClockTimeOfDay(e, p) == Next::kNextPosition) return p + 1;
  if (MeasureOfTime(e, &p) == Next::kJump3) return p;
  if (Valid(e, p)) PartOfDayOfDay(e, p);
  if (Valid(e, p)) CoordinatedDates(e, p);
  return p + 1;
}

}  // namespace

void ChooseDatePreposition(CEngine* engine) {
  if (engine == nullptr || engine->sentence == nullptr) return;
  for (int p = engine->sentenceClauseStart; p >= 0 && p <= engine->sentenceClauseEnd;) p = RulesAt(engine, p);
}

}  // namespace es_en
