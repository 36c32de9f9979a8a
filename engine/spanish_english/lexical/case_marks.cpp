// Case marks: a token folded to lower case for the dictionary, and a mark of
// how it was written for the output.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace {

constexpr int kCaseBufferMax = 254;      // characters of the 255-byte work buffer
constexpr char kKeepsWrittenForm = 'B';

// Class letters after which a word starts a sentence.
constexpr CCharSet kSentenceStartMarks(".!?\xE9\xAD\xA8");

bool IsUpper(char c) { return (CharClassOf(c) & CHAR_UPPER) != 0; }
bool IsLower(char c) { return (CharClassOf(c) & CHAR_LOWER) != 0; }
bool IsApostropheChar(char c) { return IsApostrophe(nullptr, c) != 0; }
bool IsStartMark(char c) { return kSentenceStartMarks.Has(c); }

// Whether the matched entry (phrase record when a length was given, or the
// word record) asks to keep the token as written.
bool EntryKeepsWrittenForm(const CEngine* e, int16_t length) {
  return (length != 0 && e->lookupRecord.grammarCode[kPosCaseLetter] == kKeepsWrittenForm) ||
         e->entryRecords[0].grammarCode[kPosCaseLetter] == kKeepsWrittenForm;
}

// A capital at 0-based k raises the mark 'L' to 'C' when it is the second
// capital of the first word: right after the first letter, or after "X." or
// the apostrophe of "D'".
bool MakesCapitals(const char* text, int k, int firstBlank) {
  const bool inFirstWord = firstBlank == 0 || k <= firstBlank - 1;
  const bool apostrophe = IsApostropheChar(text[1]);
  return inFirstWord && (k == 1 || (k == 2 && !apostrophe) || (k == 3 && apostrophe));
}

// Folds n characters of text into out and answers the mark they give.
char FoldAndMark(CEngine* e, const char* text, int n, char* out) {
  char mark = ' ';
  int capitals = 0;
  const char* blank = std::strchr(text, ' ');
  const int firstBlank = blank != nullptr && blank - text < n ? static_cast<int>(blank - text) + 1 : 0;
  bool hasLower = false;
  // "d'Abc": the capital after a leading apostrophe marks the word as well.
  if (n > 0 && IsUpper(text[0])) mark = 'L';
  if (n > 2 && IsApostropheChar(text[1]) && IsUpper(text[2])) mark = 'L';
  for (int k = 0; k < n; ++k) {
    const char c = text[k];
    hasLower = hasLower || IsLower(c);
    out[k] = IsUpper(c) ? ToLowerCp850(e, c) : c;
    if (!IsUpper(c)) continue;
    ++capitals;
    if (k > 0 && mark == 'L' && MakesCapitals(text, k, firstBlank)) mark = 'C';
  }
  out[n] = '\0';
  if (capitals == 2 && std::memchr(out, '-', n) != nullptr) mark = 'L';
  if (mark == 'C' && hasLower) mark = 'L';
  return mark;
}

// Whether the token at the word cursor starts a sentence: first word, after a
// sentence mark, or after a quote or bracket that follows one.
bool AtSentenceStart(CEngine* e) {
  const int16_t p = e->wordCount;
  if (p <= 1) return true;
  const char before = GetClassLetterAt(e, static_cast<int16_t>(p - 1));
  if (IsStartMark(before)) return true;
  if (!IsQuoteChar(e, before) && !IsBracketChar(e, before)) return false;
  return p == 2 || IsStartMark(GetClassLetterAt(e, static_cast<int16_t>(p - 2)));
}

}  // namespace

void ComputeCaseMark(CEngine* engine, char* text, int16_t* length, int16_t* matchFlag, char* caseMark) {
  *caseMark = ' ';
  const bool matched = *matchFlag != 0;
  *matchFlag = 0;
  if (matched && EntryKeepsWrittenForm(engine, *length)) return;
  if (*length < 0) return;
  int n = static_cast<int>(strnlen(text, kCaseBufferMax));
  if (*length < n) n = *length;
  char folded[kCaseBufferMax + 1];
  char mark = FoldAndMark(engine, text, n, folded);
  std::memcpy(text, folded, n + 1);
  if (engine->wordList != nullptr && mark == 'L' && AtSentenceStart(engine)) mark = ' ';
  *caseMark = mark;
}

}  // namespace es_en
