// The per-word sub-chain of the lexical phase at wordCount: reading clean-up,
// the contractions "al"/"del" and "adonde", clock times, "y medio", ages,
// "N veces", colour shades and interrogatives, and the points of
// abbreviations and titles.
#include <cstring>
#include <memory>

#include "engine/core/char_class.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/lexical/clock_times.h"
#include "engine/spanish_english/lexical/colour_interrogatives.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/number_rule_helpers.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using namespace numrules;

namespace {

// The point word split off an abbreviation: ".", nineteen '0', nine blanks.
constexpr char kPointTemplate[] = ".0000000000000000000         ";
static_assert(sizeof kPointTemplate - 1 == 29);

// The word at p begins with a capital: words keep their text in lower case
// and the capital in their case mark.
bool StartsUpper(CEngine* e, int p) {
  const CWord* word = WordAt(e, p);
  if (word == nullptr) return false;
  return word->caseMark == 'L' || word->caseMark == 'C' ||
         (CharClassOf(word->text[0]) & (CHAR_UPPER | CHAR_BASIC_UPPER)) != 0;
}

// Step 3: a reading the engine built itself (dictNumber -1, code 1 '+') is
// preferred; the others go unless they are as long engine readings or
// preferred themselves.
void PreferBuiltReadings(CWord* word) {
  CHomonymList& readings = word->homonyms;
  for (int a = 0; a < readings.Count(); ++a) {
    const CHomonym* preferred = readings.GetAt(a);
    if (preferred->dictNumber != -1 || preferred->grammarCode[1] != '+') continue;
    const size_t length = std::strlen(preferred->lemma);
    for (int i = readings.Count() - 1; i >= 0 && readings.Count() > 1; --i) {
      const CHomonym* other = readings.GetAt(i);
      if (other == preferred || other->grammarCode[1] == '+') continue;
      if (std::strlen(other->lemma) >= length && other->dictNumber == -1) continue;
      readings.RemoveAt(i);
      if (i < a) --a;
    }
  }
}

// Step 4: a single letter next to a capitalised word counts as capitalised.
void MarkLetterBesideCapitals(CEngine* e, int p) {
  CWord* word = WordAt(e, p);
  if (word->caseMark != 'L' || std::strlen(word->text) != 1) return;
  if (GetCaseMarkAt(e, I16(p - 1)) == 'C' || GetCaseMarkAt(e, I16(p + 1)) == 'C') word->caseMark = 'C';
}

// The last translation of every reading loses its final point.
void DropFinalPoints(CWord* word) {
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    CHomonym* h = word->homonyms.GetAt(i);
    const int last = h->Count() - 1;
    TranslationVariant* t = h->GetAt(last);
    const int n = t != nullptr ? static_cast<int>(std::strlen(t->text)) : 0;
    if (n == 0 || t->text[n - 1] != '.') continue;
    if (n > 1)
      t->text[n - 1] = '\0';
    else if (h->Count() > 1)
      h->RemoveTranslation(last);
  }
}

// Every reading whose last translation lacks the final point gets it.
void AddFinalPoints(CWord* word) {
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    CHomonym* h = word->homonyms.GetAt(i);
    TranslationVariant* t = h->GetAt(h->Count() - 1);
    if (t == nullptr) continue;
    const size_t n = std::strlen(t->text);
    if ((n == 0 || t->text[n - 1] != '.') && n < size_t(kVariantTextMax)) std::strcat(t->text, ".");
  }
}

// Step 12: an abbreviation that ends with its point. Before a capitalised
// word the point also ends the sentence and becomes a word of its own.
void SplitAbbreviationPoint(CEngine* e, int p) {
  CWord* word = WordAt(e, p);
  const char mark = GetClassLetterAt(e, I16(p));
  const size_t n = std::strlen(word->text);
  if (mark == '.' || word->tokenClass == 'Z' || mark == '\xE9' || n == 0 || word->text[n - 1] != '.') return;
  if (Valid(e, p + 1) && StartsUpper(e, p + 1)) {
    if (!InsertWordListWordAt(e, I16(p + 1), word)) return;
    CWord* point = WordAt(e, p + 1);
    SetTranslationAt(e, I16(p + 1), ".");
    SetGrammarCodeAt(e, I16(p + 1), kPointTemplate, I16(sizeof kPointTemplate - 1));
    point->tokenClass = 'Z';
    CopyString(".", point->text, kWordTextMax);
    // The point takes the last character of the span: no two words share one.
    int32_t newId = 0;
    if (n > 1) e->wordInfo.SplitWord(word->wordId, &newId, static_cast<int32_t>(n - 1), 1);
    point->wordId = newId;
    NormalizeHomonyms(e, point);
    DropFinalPoints(word);
    return;
  }
  const TranslationVariant* next = GetTranslationAt(e, I16(p + 1), 0, 0);
  if (Valid(e, p + 1) && next != nullptr && next->text[0] == '.') return;
  AddFinalPoints(word);
}

// Step 13: "Sr. P\x82rez": the point after a title noun is no sentence end.
void DropTitlePoint(CEngine* e, int p) {
  if (!NounCodeIs(e, p, 31, 'M') || !PersonNounAt(e, p) || !Valid(e, p + 2)) return;
  if (GetClassLetterAt(e, I16(p + 1)) != '.' || !StartsUpper(e, p + 2)) return;
  Absorb(e, p, p + 1);
}

bool IsContracted(CEngine* e, int16_t p) {
  return GetPrepositionCode5At(e, p) == '1' || GetCodeAt(e, p, 402) == '+';
}

// The cursor's rules that may move it (steps 7 to 10), in their order.
using CursorRule = void (*)(CEngine*, int16_t*);
constexpr CursorRule kCursorRules[] = {TranslateTimeOfDay, TranslateHalfAndQuarter, TranslateAgePhrase,
                                       TranslateTimesPhrase};

}  // namespace

void ApplyNumberRulesAtWord(CEngine* engine) {
  int16_t p = engine->wordCount;
  if (!Valid(engine, p)) return;
  DropByShortCodeByteAt(engine, p, '\xFD', 0);
  PreferBuiltReadings(WordAt(engine, p));
  MarkLetterBesideCapitals(engine, p);
  if (IsContracted(engine, p)) SplitContractedArticle(engine, p);
  SplitAdonde(engine, p);
  for (CursorRule rule : kCursorRules) {
    rule(engine, &p);
    engine->wordCount = p;
    if (!Valid(engine, p)) return;
  }
  TranslateColourShade(engine, p);
  MarkInterrogative(engine, p);
  SplitAbbreviationPoint(engine, p);
  DropTitlePoint(engine, p);
}

// --- Looked-up words and "adonde" -----------------------------------------------------

bool numrules::PlaceLookedUpWord(CEngine* e, const char* key, int p, char caseMark, char enclosureMark) {
  auto entry = std::make_unique<DictEntryRecord>();
  auto phrase = std::make_unique<LookupRecord>();
  int16_t matchLength = 0, found = 0, dictNumber = 0, answered = 0;
  LookUpEntry(e, key, entry.get(), phrase.get(), &matchLength, &found, &dictNumber, &answered, 0, nullptr,
              nullptr);
  if (found == 0) return false;
  const char tokenClass = e->currentTokenClass;
  e->currentTokenClass = 'W';
  const bool placed = AddWordFromLookup(e, *entry, I16(p)) != nullptr;
  e->currentTokenClass = tokenClass;
  if (!placed) return false;
  CWord* word = WordAt(e, p);
  CopyString(key, word->text, kWordTextMax);
  word->tokenClass = 'W';
  word->caseMark = caseMark;
  word->enclosureMark = enclosureMark;
  DropByShortCodeByteAt(e, I16(p), '\xFD', 0);
  NormalizeHomonyms(e, word);
  return true;
}

void SplitAdonde(CEngine* engine, int16_t p) {
  if (!AdverbAt(engine, p) || !TextIs(GetLemmaOfClassAt(engine, p, 'd'), "adonde")) return;
  CWord* adonde = WordAt(engine, p);
  const int32_t id = adonde->wordId;
  const char caseMark = adonde->caseMark, enclosure = adonde->enclosureMark;
  if (!InsertWordListWordAt(engine, p, adonde)) return;
  // Until it has its own part of the span, the new word carries no id, so
  // that deleting it again leaves the original's record alone.
  WordAt(engine, p)->wordId = 0;
  if (!PlaceLookedUpWord(engine, "a", p, caseMark, enclosure)) {
    DeleteWordListWordAt(engine, p);
    return;
  }
  WordAt(engine, p)->wordId = id;
  if (!PlaceLookedUpWord(engine, "donde", p + 1, ' ', '0')) {
    WordAt(engine, p)->wordId = 0;
    DeleteWordListWordAt(engine, p);
    return;
  }
  int32_t newId = 0;
  engine->wordInfo.SplitWord(id, &newId, 1, 5);
  WordAt(engine, p + 1)->wordId = newId;
}

}  // namespace es_en
