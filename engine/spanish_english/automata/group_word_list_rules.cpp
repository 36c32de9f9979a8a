// The word-list rules of the lexical phase and their steps in the driver.
#include "engine/spanish_english/automata/group_word_list_rules.h"

#include <cstdint>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/automata/group_degree_shared.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/clock_times.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using namespace group_rules;

namespace {

using Pos = int16_t;

constexpr int kConLength = 3;            // "con" in "conmigo", "contigo", "consigo"

Pos P(int p) { return static_cast<Pos>(p); }

bool IsClockHour(CEngine* e, int p) { return IsNounAt(e, P(p)) && Letter(e, p, 'n', 65) == 'O'; }

bool IsComparisonWord(CEngine* e, int p) {
  return Letter(e, p, 'c', 3) == '2' || Letter(e, p, 'p', 3) == 'x';
}

// Q's source span goes to T; Q is deleted.
void Absorb(CEngine* e, int q, int t) {
  TakeOverSpan(e, P(t), P(q));
  DeleteWordListWordAt(e, P(q));
}

// W1; answers the position the rules go on at (two after the last member).
// The chain ends at its first member that is not plain.
int ClockHourChain(CEngine* e, int i) {
  int last = i;
  bool allPlain = IsPlainClockHour(e, P(i)) != 0;
  while (allPlain && Valid(e, last + 2) && IsSeparatorAt(e, P(last + 1)) && IsClockHour(e, last + 2)) {
    last += 2;
    if (IsPlainClockHour(e, P(last)) == 0) allPlain = false;
  }
  for (int m = i; m <= last; m += 2) {
    if (allPlain)
      ClockHourToTwelveHour(e, P(m));
    else
      DropOClock(e, P(m));
  }
  return last + 2;
}

bool LookUpCon(CEngine* e) {
  int16_t matchLength = 0, found = 0, dictNumber = 0, answered = 0;
  int32_t flags = 0, result = 0;
  LookUpEntry(e, "con", &e->entryRecords[0], &e->lookupRecord, &matchLength, &found, &dictNumber, &answered, 1, &flags,
              &result);
  return found != 0;
}

// W2: "conmigo" becomes "con" + the pronoun, the span split after "con".
void SplitConPronoun(CEngine* e, int i) {
  if (!Has(e, i, 'm', 6, '3')) return;
  KeepPronounReadingAt(e, P(i));
  if (!LookUpCon(e)) return;
  e->currentTokenClass = 'W';
  CWord* pronoun = GetWordAt(e, P(i));
  if (pronoun == nullptr || InsertWordListWordAt(e, P(i), pronoun) == 0) return;
  if (AddWordFromLookup(e, e->entryRecords[0], P(i)) == nullptr) {
    DeleteWordListWordAt(e, P(i));  // the copy goes again: nothing changed
    return;
  }
  DropByShortCodeByteAt(e, P(i), '\xFD', 0);
  CWord* con = GetWordAt(e, P(i));
  CWord* rest = GetWordAt(e, P(i + 1));
  con->wordId = rest->wordId;
  CopySubstring(rest->text, 0, kConLength, con->text, kWordTextMax);  // "con" as the token wrote it
  int32_t newId = 0;
  e->wordInfo.SplitWord(rest->wordId, &newId, kConLength, -1);
  if (newId != 0) rest->wordId = newId;
  NormalizeHomonymsLight(e, con);
  SetCodeOfClassAt(e, P(i + 1), 'm', 6, '0');
}

// W3: "dos litros m\xA0s de agua": "some more" before the numeral.
void SomeMore(CEngine* e, int i) {
  if (!Valid(e, i - 1) || !Valid(e, i + 3) || !IsNounAt(e, P(i))) return;
  const int16_t kind = Letter(e, i, 'n', kPosSecondSemantic);
  if (kind != 'y' && kind != 's') return;
  if (!IsNumeralAt(e, P(i - 1)) || AgreesAt(e, i - 1, 'h', i, 'n', 0) == 0) return;
  if (!IsAdverbAt(e, P(i + 1)) || Letter(e, i + 1, 'd', 3) != 'm') return;
  if (!IsPrepositionAt(e, P(i + 2)) || Letter(e, i + 2, 'p', 3) != 'd' || !IsNounAt(e, P(i + 3))) return;
  if (CWord* numeral = GetWordAt(e, P(i - 1))) numeral->AddTranslationToAll(kFixedTextCode, 0, "some more", 0);
  Absorb(e, i + 1, i);
}

// W4: two adverbs before a comparison word become one.
void JoinAdverbPair(CEngine* e, int i) {
  // The phrase may open the sentence ("Tan pronto como llega"): no word
  // before it is needed.
  if (!IsAdverbAt(e, P(i)) || Letter(e, i, 'd', 3) != 'j' || !Valid(e, i + 3)) return;
  if (!IsAdverbAt(e, P(i + 1)) || !IsComparisonWord(e, i + 2)) return;
  int16_t count = 0;
  KeepFirstHomonym(e, P(i + 1), &count);
  JoinWords(e, P(i), P(i + 1), P(i + 1));
  Absorb(e, i, i + 1);
  SetCodeOfClassAt(e, P(i), 'd', 5, 'j');
}

// W5: "tan pronto como": "as soon as", one conjunction word.
void AsOnBothSides(CEngine* e, int i) {
  if (!IsAdverbAt(e, P(i)) || Letter(e, i, 'd', 5) != 'j' || !Valid(e, i + 2)) return;
  CHomonym* first = GetHomonymAt(e, P(i), 0);
  if (first == nullptr || first->firstIndex <= 0 || !IsComparisonWord(e, i + 1)) return;
  int16_t count = 0;
  KeepFirstHomonym(e, P(i + 1), &count);
  while (first->firstIndex > 0 && first->Count() > 1)
    if (!first->RemoveTranslation(0)) break;
  if (CWord* word = GetWordAt(e, P(i))) word->AddTranslationToAll(kFixedTextCode, 0, "as", 0);
  SetTranslationAt(e, P(i + 1), "as");
  JoinWords(e, P(i), P(i + 1), P(i));
  Absorb(e, i + 1, i);
  CHomonym* joined = GetHomonymAt(e, P(i), 0);
  if (joined == nullptr) return;
  joined->partOfSpeech = 'c';
  joined->grammarCode[0] = joined->grammarCode[2] = 'c';
  for (int k = 3; k <= 5; ++k) joined->grammarCode[k] = '0';
}

}  // namespace

void ApplyWordListRules(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return;
  for (int i = 1; Valid(e, i); ++i) {
    if (IsClockHour(e, i)) {
      i = ClockHourChain(e, i);
      if (!Valid(e, i)) break;
    }
    SplitConPronoun(e, i);
    SomeMore(e, i);
    JoinAdverbPair(e, i);
    AsOnBothSides(e, i);
  }
}

void DropUnmarkedShortCodeReadings(CEngine* e) {
  if (e == nullptr) return;
  for (Pos p = 1; IsValidPosition(e, p); ++p) {
    const char cls = GetClassLetterAt(e, p);
    if (GetCodeOfClassAt(e, p, cls, kPosPartitive) != 'U') DropByShortCodeAt(e, p, "\xBE", 0);
  }
}

// The driver's steps 13 and 15.
void ApplyLexicalWordRules(CEngine* e) { ApplyWordListRules(e); }
void DropMarkedReadings(CEngine* e) { DropUnmarkedShortCodeReadings(e); }

}  // namespace es_en
