// The punctuation walk of the lexical phase and the capital marks of single
// letters. "Class mark" below is the part-of-speech letter of a word's first
// reading, which for a punctuation word is the mark itself.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace {

int16_t Count(const CEngine* e) { return e->wordList->Count(); }
CWord* At(const CEngine* e, int i) { return e->wordList->Get(i); }
CHomonym* FirstReading(const CEngine* e, int i) {
  CWord* w = At(e, i);
  return w != nullptr ? w->homonyms.GetAt(0) : nullptr;
}
char ClassMark(const CEngine* e, int i) {
  CHomonym* h = FirstReading(e, i);
  return h != nullptr ? h->partOfSpeech : 0;
}
bool ClassMarkIn(const CEngine* e, int i, const char* set) {
  const char mark = ClassMark(e, i);
  return mark != 0 && std::strchr(set, mark) != nullptr;
}
bool Unknown(const CEngine* e, int i) { return At(e, i) != nullptr && At(e, i)->wordClass == '0'; }
const char* TranslationText(CHomonym* h, int t) {
  TranslationVariant* v = h != nullptr ? h->GetAt(t) : nullptr;
  return v != nullptr ? v->text : "";
}

// a. "word . lower-case word": the point joins the unknown word's translation.
void JoinAbbreviationPoint(CEngine* e, int i) {
  if (i + 1 >= Count(e) || !Unknown(e, i) || At(e, i)->tokenClass != 'W' || ClassMark(e, i + 1) != '.') return;
  // The tokenizer lowers a capital that starts a sentence and marks the end on
  // the point (code position 3 '1'): such a point stays a word.
  if (FirstReading(e, i + 1)->grammarCode[3] == '1') return;
  const CWord* next = At(e, i + 2);
  if (next->tokenClass != 'W' || next->caseMark != ' ' || (CharClassOf(next->text[0]) & CHAR_UPPER)) return;
  TranslationVariant* v = FirstReading(e, i)->GetAt(0);
  if (v != nullptr && std::strlen(v->text) < size_t(kVariantTextMax)) std::strcat(v->text, ".");
  e->wordList->RemoveWord(i + 1);
}

bool IsSinglePoint(const CEngine* e, int i) {
  CHomonym* h = FirstReading(e, i);
  return ClassMark(e, i) == '.' && h->Count() == 1 && std::strcmp(TranslationText(h, 0), ".") == 0;
}

// b. Two point words become "..", which the ellipsis step then takes.
void JoinDoublePoint(CEngine* e, int i) {
  if (i >= Count(e) || std::strcmp(At(e, i)->text, "..") == 0) return;
  if (!IsSinglePoint(e, i) || !IsSinglePoint(e, i + 1)) return;
  CHomonym* first = FirstReading(e, i);
  std::strcpy(At(e, i)->text, "..");
  std::strcpy(first->GetAt(0)->text, "..");
  if (FirstReading(e, i + 1)->grammarCode[3] == '1') first->grammarCode[3] = '1';
  e->wordList->RemoveWord(i + 1);
  if (i == Count(e) || ClassMark(e, i + 1) != '.') first->partOfSpeech = '0';
}

bool IsEllipsisText(const char* text) {
  static const char* const kEllipses[] = {"...", "..", "....", "....."};
  if (uint8_t(text[0]) == 0xC1) return true;
  for (const char* ellipsis : kEllipses) {
    if (std::strcmp(text, ellipsis) == 0) return true;
  }
  return false;
}

// c. An ellipsis word: a sentence end of its own, or gone before a point.
void MarkEllipsis(CEngine* e, int i) {
  CHomonym* h = FirstReading(e, i);
  if (h == nullptr || h->partOfSpeech != '0') return;
  const char lead = TranslationText(h, 0)[0];
  const bool quoted = Unknown(e, i) && h->Count() > 1 && (IsQuoteChar(e, lead) || IsBracketChar(e, lead));
  if (!IsEllipsisText(TranslationText(h, quoted ? 1 : 0))) return;
  const bool last = i == Count(e);
  const bool bracketed = i > 1 && ClassMark(e, i - 1) == '(' && !last && ClassMark(e, i + 1) == ')';
  if (h->grammarCode[3] == '1' || last || bracketed) {
    SetCodeAt(e, int16_t(i), 0, '.');
  } else if (ClassMark(e, i + 1) == '.') {
    e->wordList->RemoveWord(i);  // the point that follows takes its place
    return;
  }
  At(e, i)->wordClass = '.';
  h->partOfSpeech = '.';
}

// d. "word . ?": the point is joined into the unknown word before it.
void JoinPointBeforeMark(CEngine* e, int i) {
  if (ClassMark(e, i) != '.' || i <= 1 || !Unknown(e, i - 1) || i == Count(e)) return;
  if (!ClassMarkIn(e, i + 1, "!?:;")) return;
  e->wordInfo.InheritSpan(At(e, i - 1)->wordId, At(e, i)->wordId);
  JoinWords(e, int16_t(i - 1), int16_t(i), int16_t(i - 1));
  e->wordList->RemoveWord(i);
}

// e. The window ends with a point word unless it ends with a closing mark.
void AppendSentenceEnd(CEngine* e) {
  if (Count(e) == 0 || ClassMarkIn(e, Count(e), ".!?;:")) return;
  InitTokenCodes(e, "@");
  e->lookupFlag = 0;
  e->tokenCaseMark = ' ';
  const int16_t position = int16_t(Count(e) + 1);
  if (AddWordFromLookup(e, e->entryRecords[0], position) == nullptr) return;
  char code[31];
  std::memset(code, ' ', 30);
  code[0] = '.';
  code[30] = 0;
  SetGrammarCodeAt(e, position, code, 30);
  At(e, position)->tokenClass = 'Z';
  std::strcpy(At(e, position)->text, ".");  // not the text of the last token scanned
}

bool CaseMarkIs(const CEngine* e, int i, char mark) { return At(e, i) != nullptr && At(e, i)->caseMark == mark; }

bool TakesCapital(const CEngine* e, int i) {
  const int n = Count(e);
  const bool afterCapital = i > 1 && CaseMarkIs(e, i - 1, 'C') && i != n;
  if (afterCapital && (CaseMarkIs(e, i + 1, 'C') || ClassMarkIn(e, i + 1, ".:;?!"))) return true;
  return i == 1 && n >= 2 && CaseMarkIs(e, 2, 'C');
}

}  // namespace

void NormalizeSentencePunctuation(CEngine* engine) {
  if (engine->wordList == nullptr) return;
  for (int i = 1; i <= Count(engine); ++i) {
    constexpr void (*kSteps[])(CEngine*, int) = {JoinAbbreviationPoint, JoinDoublePoint, MarkEllipsis,
                                                 JoinPointBeforeMark};
    for (auto step : kSteps) {
      if (i <= Count(engine)) step(engine, i);
    }
  }
  AppendSentenceEnd(engine);
  if (engine->outputWords != nullptr) engine->outputWords[0].grammarCode[0] = '.';
}

void MarkSingleLetterCapitals(CEngine* engine) {
  if (engine->wordList == nullptr) return;
  for (engine->wordCount = 1; engine->wordCount <= Count(engine); ++engine->wordCount) {
    CWord* word = At(engine, engine->wordCount);
    if (word->caseMark == 'L' && std::strlen(word->text) == 1 && TakesCapital(engine, engine->wordCount)) {
      word->caseMark = 'C';
    }
  }
}

}  // namespace es_en
