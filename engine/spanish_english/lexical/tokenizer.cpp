// The tokenizer's window loop: each chunk of the window becomes a word at
// `wordCount` (numbered markers, the host's reserved words, labels, then by
// token class), a word found in the dictionary is finished, and after the
// last token the sentence-initial capital, the capital marks and the reading
// tags are set.
#include <climits>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/core/kept_tokens.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/translate_driver.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/engine_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/reserved_entry.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/tokenizer_steps.h"

namespace es_en {

namespace {

using lexical::TokenEnd;

constexpr CCharSet kSentenceMarks(".!?\xAD\xA8\xE9");
constexpr CCharSet kSentenceMarksColon(":.!?\xAD\xA8\xE9");
constexpr CCharSet kInvertedMarks("\xAD\xA8");
constexpr CCharSet kOpeningMarks("{(`<'[\"\xE9\xAE");
constexpr char kDigitsAndSignsText[] = "1234567890$%";
constexpr CCharSet kDigitsAndSigns(kDigitsAndSignsText);
constexpr CCharSet kCaseLetters("1L");

bool In(const CCharSet& set, char c) { return set.Has(c); }
bool IsUpper(char c) { return (CharClassOf(c) & (CHAR_UPPER | CHAR_BASIC_UPPER)) != 0; }

const char* TextAt(CEngine* e, int p) {
  const char* text = GetWordTextAt(e, static_cast<int16_t>(p));
  return text != nullptr ? text : "";
}

char* CodeAt(CEngine* e, int p) { return GetGrammarCodeAt(e, static_cast<int16_t>(p), 0); }

// A sentence ends at the word: a sentence-mark class letter or an ellipsis.
bool EndsSentence(CEngine* e, int p) {
  return p > 0 && (In(kSentenceMarks, GetClassLetterAt(e, static_cast<int16_t>(p))) ||
                   HoldsPointPair(TextAt(e, p)));
}

// The untokenised rest of the window, from window position `from`, goes in
// front of the carried text with its position maps, so no text is lost.
void CarryRest(CEngine* e, int from) {
  const bool carried = e->endOfInput == 0;
  const int oldCarry = carried ? e->carryLength : 0;
  const int restEnd = carried ? static_cast<int>(e->wordInfo.cutShift) : e->windowLength;
  const int moved = restEnd - from;
  if (moved <= 0 || moved + oldCarry > kCarryTextSize) return;
  std::memmove(e->carryText + moved, e->carryText, size_t(oldCarry));
  std::memcpy(e->carryText, e->window + from, size_t(moved));
  e->carryLength = static_cast<int16_t>(moved + oldCarry);
  e->wordInfo.cutShift = from;
  e->wordInfo.carriedCount = e->carryLength;
  if (!carried) e->nextSourcePos = SHRT_MAX;  // the request itself is used up
  e->endOfInput = 0;
  std::memset(e->window + from, ' ', size_t(e->windowLength - from));
  e->windowLength = static_cast<int16_t>(from);
}

// Step 4: a numbered marker is one reserved token.
bool TakeNumberedMarker(CEngine* e) {
  char marker[kTokenTextSize] = {};
  if (ParseNumberedMarker(e->window + e->scanPos, marker, kTokenTextSize - 1) == -1) return false;
  int n = 0;
  while (e->scanPos + n < e->windowLength && e->window[e->scanPos + n] != ' ' && n < kTokenTextSize - 1) ++n;
  CopySubstring(e->window + e->scanPos, 0, n, e->tokenText, kTokenTextSize - 1);
  InitTokenCodes(e, e->tokenText);
  std::memcpy(e->entryRecords[0].grammarCode, marker, std::strlen(marker));
  AddReservedWord(e, static_cast<uint8_t>(n), e->entryRecords[0]);
  return true;
}

// Step 5: a reserved word of the host.
bool TakeReservedWord(CEngine* e, DictEntryRecord* local) {
  const int length = GetReservedWordLength(e, e->window + e->scanPos,
                                           static_cast<int16_t>(e->windowLength - e->scanPos + 1)) & 0xFF;
  if (length == 0) return false;
  CopySubstring(e->window + e->scanPos, 0, length, e->tokenText, kTokenTextSize - 1);
  if (!FetchReservedWord(e, e->tokenText, local)) return false;
  CopyString(e->tokenText, e->savedToken, kTokenTextSize - 1);
  AddReservedWord(e, static_cast<uint8_t>(length), *local);
  return true;
}

TokenEnd Dispatch(CEngine* e) {
  switch (e->currentTokenClass) {
    case 'Z': return lexical::TokenizePunctuation(e);
    case 'H': return lexical::TokenizeNumber(e);
    case 'N': return lexical::TokenizeMixed(e);
    case 'W': return lexical::TokenizeWord(e);
    default: return TokenEnd::kNext;  // a cut chunk stays as it is
  }
}

void FinishFoundWord(CEngine* e) {
  if (FoundTokenHook(e) == 1) return;
  if (e->matchLength > 0 && e->nextStart <= e->windowLength)
    AddWordFromToken(e, e->lookupRecord, &e->wordCount);
  else
    CompleteNewWord(e, &e->wordCount);
}

// A multi-word entry's later words take the case of the source text.
void CopySourceCase(CEngine* e) {
  CWord* word = GetWordAt(e, e->wordCount);
  if (word == nullptr || std::strchr(word->text, ' ') == nullptr) return;
  const int length = static_cast<int>(std::strlen(word->text));
  int b = length;
  for (int j = e->scanPos; j >= e->scanPos - length + 1 && j >= 1; --j) {
    if (e->window[j - 1] != ' ' || j >= e->windowLength) continue;
    while (b > 0 && word->text[b] != ' ') --b;
    if (word->text[b] != ' ' || b + 1 >= length) continue;
    char& c = word->text[b + 1];
    c = IsUpper(e->window[j]) ? ToUpperCp850(e, c) : ToLowerCp850(e, c);
  }
}

// One token's road; false when the word limit ends the window.
bool TokenizeToken(CEngine* e, DictEntryRecord* local) {
  ++e->wordCount;
  e->scanPos = SkipBlanks(e, e->scanPos);
  if (e->wordCount > kWindowWordMax) {
    e->wordCount = kWindowWordMax;
    CarryRest(e, e->scanPos);
    return false;
  }
  ResetTokenState(e);
  if (TakeNumberedMarker(e) || TakeReservedWord(e, local)) return true;
  const int16_t start = e->scanPos;
  ScanToken(e, e->tokenText, &e->currentTokenClass, &e->tokenLength, &e->scanPos);
  CopyString(e->tokenText, e->savedToken, kTokenTextSize - 1);
  // A web address, path or code-like token stays one word, as written.
  const bool kept = zelvo::IsKeptToken(e->window + start, e->scanPos - start);
  if (!kept && JoinEnumerationLabel(e)) return true;
  EngineIdentityHook(e);
  RewriteAmpersandToken(e, e->tokenText, &e->currentTokenClass, &e->tokenLength);
  AddPunctuationWord(e, e->tokenText);
  if (!kept && Dispatch(e) == TokenEnd::kFound) FinishFoundWord(e);
  if (e->wordCount > 0) CopySourceCase(e);
  return true;
}

// The first window character of the word at p: word texts hold the
// dictionary's lower-case headwords, the source keeps the capital.
char SourceInitial(CEngine* e, int p) {
  const CWord* before = p > 1 ? GetWordAt(e, static_cast<int16_t>(p - 1)) : nullptr;
  const int16_t start = SkipBlanks(e, before != nullptr ? before->endPos : 0);
  return start < e->windowLength ? e->window[start] : TextAt(e, p)[0];
}

void SetInitialCapital(CEngine* e) {
  const int count = e->wordCount;
  int i = 1;
  while (i < count && In(kOpeningMarks, TextAt(e, i)[0])) ++i;
  const char* text = TextAt(e, i);
  bool capital = IsUpper(SourceInitial(e, i)) || In(kDigitsAndSigns, text[0]);
  if (In(kInvertedMarks, text[0]) && i + 1 <= count) {
    const char* next = TextAt(e, i + 1);
    capital = IsUpper(SourceInitial(e, i + 1)) || FindCharOfSet(kDigitsAndSignsText, next) != 0;
  }
  if (capital) e->initialCapital = 'L';
}

// A capital of the word at p - 1 that only opens a sentence does not count.
void SetCapitalMarks(CEngine* e) {
  for (int p = 1; p <= e->wordCount; ++p) {
    char* code = CodeAt(e, p);
    if (code != nullptr && code[kPosCaseLetter] == '1' && code[0] == '0' && code[1] == '0') code[kPosCaseLetter] = 'L';
    if (p < 2) continue;
    const int m = CountOpeningMarksBefore(e, static_cast<int16_t>(p - 1));
    const bool opens = p - 2 == m || EndsSentence(e, p - m - 2);
    if (!opens) continue;
    char* before = CodeAt(e, p - 1);
    const bool plain = !In(kSentenceMarksColon, GetClassLetterAt(e, static_cast<int16_t>(p - 1)));
    if (before != nullptr && (plain || (p - 2 == m && m > 0)) && before[kPosCaseLetter] == 'L' &&
        KeepCapitalHook(e, static_cast<int16_t>(p)) == 0)
      before[kPosCaseLetter] = '1';
  }
}

void SetPhraseCapitalMarks(CEngine* e) {
  for (int p = 1; p <= e->wordCount; ++p) {
    const char* text = TextAt(e, p);
    const char* blank = std::strchr(text, ' ');
    char* code = CodeAt(e, p);
    if (blank == nullptr || code == nullptr || !In(kCaseLetters, code[kPosCaseLetter])) continue;
    const int m = CountOpeningMarksBefore(e, static_cast<int16_t>(p));
    if (p != 1 && !(p - m - 1 > 0 && EndsSentence(e, p - m - 1))) continue;
    const bool upper = IsUpper(blank[1]);
    if (KeepCapitalHook(e, static_cast<int16_t>(p)) && upper && code[kPosCaseLetter] == '1') code[kPosCaseLetter] = 'L';
    if (!upper && code[kPosCaseLetter] == 'L') code[kPosCaseLetter] = '1';
  }
}

// Readings that begin a new dictionary homonym series get tags from 100 up.
void OffsetReadingTags(CEngine* e) {
  for (int p = 1; p <= e->wordCount; ++p) {
    CWord* word = GetWordAt(e, static_cast<int16_t>(p));
    if (word == nullptr) continue;
    int offset = 0;
    for (int i = 1; i < word->homonyms.Count(); ++i) {
      CHomonym* h = word->homonyms.GetAt(i);
      if (h->tag <= 1) offset += 100;
      h->tag = static_cast<int16_t>(h->tag + offset);
    }
  }
}

}  // namespace

void TokenizeSentence(CEngine* engine) {
  if (engine == nullptr || engine->window == nullptr || engine->wordList == nullptr) return;
  DictEntryRecord local;
  ClearDictEntryRecord(&local);
  engine->tokenizing = 1;
  ResetTokenizer(engine);
  engine->entryRecords[0].dictNumber = -2;
  if (engine->windowLength == 0) return;
  engine->sentenceHookAnswer = SentenceTextHook(engine, engine->window, engine->windowLength);
  while (engine->scanPos < engine->windowLength && TokenizeToken(engine, &local)) {
  }
  // A token the loop opened on trailing blanks made no word.
  engine->wordCount = static_cast<int16_t>(engine->wordList->Count());
  engine->savedToken[0] = '\0';
  engine->initialCapital = ' ';
  SetInitialCapital(engine);
  SetCapitalMarks(engine);
  SetPhraseCapitalMarks(engine);
  OffsetReadingTags(engine);
}

}  // namespace es_en
