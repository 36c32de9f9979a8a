// Blanks, the word scan, the current entry record and the stores around a
// word of the window.
#include "engine/english_spanish/lexical/pre_analysis.h"

#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/word_info_maps.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/token_coding.h"

namespace en_es {
namespace {

// Cuts the next word out of the engine's text window, classifies it and prepares or stores the
// token for it. ScanNextWord copies characters while NextKind carries a kind letter along, and
// ResetCurrentToken turns the word into a default entryRecords[0]. StoreRecognisedSpan and
// SplitWordAtPeriod add a token at currentWord, and both set tokenEnd from scanPos just before.
// The scan can rewrite an apostrophe in the window or insert a blank, so the window's length and
// the positions behind the blank may change during a call.
constexpr char kApostropheCp850 = '\xC2';
constexpr char kDefaultHead[] = "000000000                  0  ";
// Category letters of a token after which a capital starts a sentence.
constexpr char kSentenceMarks[] = "|.?!\xAD\xA8\xE9-:";
constexpr char kNumberChars[] = "1234567890$%";
constexpr char kSetA[] = ".,?!;:[]()+\"`'_=-{}<>*&%$#@\\/|";
constexpr char kSetB[] = ".,+-&*/%";
constexpr char kSetC[] = ".'-/\"";

bool InSet(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsUpperLetter(char c) { return (CharClassOf(c) & (CHAR_UPPER | CHAR_BASIC_UPPER)) != 0; }
// Both forms count, since NextKind rewrites an apostrophe in the window just where the scan has
// already passed.
bool IsApostrophe(char c) { return c == '\'' || c == kApostropheCp850; }

// The window character at p; blanks lie behind the window length.
char WindowAt(const CEngine* engine, int p) {
  // Reading a blank behind the end lets look-ahead tests treat a word at the end of the window
  // like one followed by a space.
  return p >= 0 && p < engine->windowLength ? engine->window[p] : ' ';
}

// The kind after character c of the window at p (which may be rewritten).
char NextKind(CEngine* engine, int p, char kind) {
  const char c = engine->window[p];
  const uint8_t u = static_cast<uint8_t>(c);
  const uint8_t cls = CharClassOf(c);
  // Set before the branches below, which can still turn 'G' into another kind; a quote, for
  // instance, makes it 'Z'.
  if ((cls & CHAR_CONTROL) != 0) kind = 'G';
  if (c == '"' || c == '\'' || c == '`') {
    if (kind == ' ' || kind == 'G') kind = 'Z';
  } else if ((cls & CHAR_DIGIT) != 0 || u == 0xDA) {
    if (kind == ' ' || kind == 'Z') kind = 'H';
    else if (kind == 'W') kind = 'N';
  } else if (IsAsciiLetter(c)) {
    // In "10kg" the digits give 'H', the 'k' turns that into 'N', and 'N' then stays.
    if (kind == ' ') kind = 'W';
    else if (kind == 'H' || kind == 'Z') kind = 'N';
  } else if ((cls & (CHAR_LOWER | CHAR_UPPER)) != 0 ||
             ((cls & CHAR_CONTROL) != 0 && ((u >= 0xB0 && u <= 0xDF) || u == 0xA9))) {
    kind = 'N';
  } else if (c == kApostropheCp850) {
    if (kind == ' ') kind = 'W';
    // The caller copies the character after this call, so the word receives the plain apostrophe
    // too.
    engine->window[p] = '\'';
  } else if (InSet(kSetA, c)) {
    // Punctuation keeps the kind where it is usual: "1,5" stays 'H' and "and/or" stays 'W'.
    // Elsewhere it makes the word mixed, except that a run of punctuation stays 'Z'.
    if (kind == ' ') kind = 'Z';
    else if (!((kind == 'N' || kind == 'H') && InSet(kSetB, c)) && !(kind == 'W' && InSet(kSetC, c)) &&
             kind != 'Z')
      kind = 'N';
  }
  return kind;
}

// Length of a placeholder at p up to and including its 'X'; 0 when there is
// none.
int PlaceholderLength(const CEngine* engine, int p) {
  const char* at = engine->window + p;
  // The length is tested first, so that the marker comparison does not run past the window's text.
  if (engine->windowLength - p < kPlaceholderPrefixLength || !IsPlaceholderMarker(at)) return 0;
  int n = kPlaceholderPrefixLength;
  while (p + n < engine->windowLength && at[n] >= '0' && at[n] <= '9') ++n;
  // At least one digit and a closing 'X' are required; with three digits the result is the prefix
  // length plus 4.
  if (n == kPlaceholderPrefixLength || p + n >= engine->windowLength || (at[n] != 'X' && at[n] != 'x')) return 0;
  return n + 1;
}

// A blank inserted at p, when the buffer and the position maps have room.
bool InsertBlank(CEngine* engine, int p) {
  const int mapped = engine->maps != nullptr ? engine->maps->positionCapacity : kWordInfoPositions;
  const int grown = engine->windowLength + 1;
  // One byte of the buffer stays free, and the text may not outgrow the position maps.
  if (grown >= kWindowBufferSize || grown > mapped) return false;
  std::memmove(engine->window + p + 1, engine->window + p, size_t(engine->windowLength - p));
  engine->window[p] = ' ';
  engine->windowLength = static_cast<int16_t>(grown);
  return true;
}

bool LookUpFirstPart(CEngine* engine, const char* text) {
  int16_t status = 0, used = 0, dictNumber = -1;
  int32_t result = 0;
  // A failed look-up changes the engine as well: matchLength, tokenFound and matchDict no longer
  // describe the previous word.
  engine->matchLength = 0;
  LookUpEntry(engine, text, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &status,
              &dictNumber, &used, 0, 0, &result);
  engine->tokenFound = status;
  engine->matchDict = dictNumber;
  return status != 0;
}

}  // namespace

int16_t SkipBlanks(CEngine* engine, int16_t position) {
  int p = position < 0 ? 0 : position;
  for (; p < engine->windowLength; ++p) {
    const char c = engine->window[p];
    if (c != ' ' && c != '\r' && c != '\n') return static_cast<int16_t>(p);
  }
  return engine->windowLength;
}

// The word buffer must hold 127 characters, 126 and the terminator. Starting on a blank or at the
// end gives an empty word of kind ' ' and length 0.
void ScanNextWord(CEngine* engine, char* word, char* kind, int16_t* length, int16_t* position) {
  int p = *position < 0 ? 0 : *position;
  int n = 0;
  int stored = 0;
  char k = ' ';
  word[0] = '\0';
  while (p < engine->windowLength && engine->window[p] != ' ') {
    k = NextKind(engine, p, k);
    ++n;
    bool split = false;
    // Inside a word, a placeholder that would cross the limit is moved whole into the next word.
    // With n = 120 and a placeholder of 8 characters, 128 exceeds 126 and the word is cut before
    // it.
    if (p == 0 || engine->window[p - 1] != ' ') {
      const int placeholder = PlaceholderLength(engine, p);
      split = placeholder > 0 && n + placeholder > kScanWordMax;
    }
    if (n < kScanWordMax + 1 && !split) {
      word[stored++] = engine->window[p++];
      continue;
    }
    // The cut puts a blank at p, so the next scan starts with the character that did not fit.
    k = '0';
    if (!InsertBlank(engine, p)) {
      // No room for the blank: the word stays whole, the rest of it is dropped.
      while (p < engine->windowLength && engine->window[p] != ' ') ++p;
    }
    break;
  }
  word[stored] = '\0';
  if (stored >= 2 && (word[0] == '-' || word[0] == '.' || word[0] == '/')) {
    bool letters = true;
    // For ".net" the period gives 'Z' and the letters turn it into 'N'; this check makes it a
    // letter word again.
    for (int i = 1; i < stored && letters; ++i) letters = IsAsciiLetter(word[i]) || word[i] == '\'';
    if (letters) k = 'W';
  }
  for (int i = 0; i < stored; ++i) {
    // A lone '&' is spared because ExpandAmpersand compares the word with "&". The window keeps
    // its own characters.
    if (word[i] == '#' || (word[i] == '&' && stored >= 2)) word[i] = '*';
  }
  CopyCut(engine->scannedWord, word, kTokenTextSize - 1);
  *kind = k;
  *length = static_cast<int16_t>(stored);
  *position = static_cast<int16_t>(p);
}

void ResetCurrentToken(CEngine* engine, const char* word) {
  DictEntryRecord& record = engine->entryRecords[0];
  std::memset(record.code, '0', kCodeSize);
  std::memcpy(record.code, kDefaultHead, sizeof kDefaultHead - 1);

  CWordList* list = engine->wordList;
  if (list != nullptr && engine->currentWord - 1 <= list->Count()) {
    // Open brackets are stepped over, so the end of a sentence is still seen before "(The". With
    // the current word at 5 and one bracket before it, word 3 is examined.
    const int before = engine->currentWord - 1 - CountOpenBracketsBefore(engine, engine->currentWord);
    CToken* previous = before >= 1 ? list->Get(before) : nullptr;
    if (previous != nullptr &&
        (InSet(kSentenceMarks, previous->code[0]) || std::strstr(previous->tokenText, "..") != nullptr) &&
        (IsUpperLetter(word[0]) || std::strpbrk(word, kNumberChars) != nullptr))
      previous->code[3] = '1';
  }

  // Cut one character short so that the closing '#' still fits.
  CopyCut(record.translation, word, kTranslationMax - 1);
  std::strcat(record.translation, "#");
  std::memset(record.headword, 0, sizeof record.headword);
  CopyCut(record.headword, word, kHeadwordSize - 1);
  std::memset(record.paradigms, 0, sizeof record.paradigms);
  std::memset(record.forms, 0, sizeof record.forms);
  record.paradigms[0] = kFixedParadigm;
  record.dictNumber = -2;
  for (int k = 0; k < kParts; ++k) SetEntryPart(&record, k, nullptr, 0);
}

bool AbsorbPossessiveS(CEngine* engine, DictEntryRecord* record) {
  const int p = engine->scanPos;
  if (!IsApostrophe(WindowAt(engine, p))) return false;
  const char s = WindowAt(engine, p + 1);
  // The blank is required, so "'sir" is not taken for a possessive. The scan position ends on that
  // blank.
  if ((s != 's' && s != 'S') || WindowAt(engine, p + 2) != ' ') return false;
  record->code[4] = 's';
  engine->scanPos = static_cast<int16_t>(p + 2);
  return true;
}

void StoreRecognisedSpan(CEngine* engine, int16_t length, DictEntryRecord* record) {
  // The scan position has to pass the span first, because AbsorbPossessiveS looks for the "'s"
  // there. The changes below go into a copy, so the caller's record stays as it is.
  engine->scanPos = static_cast<int16_t>(engine->scanPos + length);
  DictEntryRecord copy = *record;
  const char* head = copy.headword;
  if (head[0] >= 'A' && head[0] <= 'Z') {
    // "USA" gets 'C'; "Paris" and the two-letter "US" get 'L'. A headword without a capital first
    // letter keeps its code.
    copy.code[29] = (strnlen(head, 3) >= 3 && head[1] >= 'A' && head[1] <= 'Z') ? 'C' : 'L';
  }
  AbsorbPossessiveS(engine, &copy);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, copy, engine->currentWord);
}

void ExpandAmpersand(CEngine*, char* word, char* kind, int16_t* length) {
  if (std::strcmp(word, "&") != 0) return;
  std::strcpy(word, "and");
  *kind = 'W';
  *length = 3;
}

int16_t SplitWordAtPeriod(CEngine* engine, char* word) {
  const char* period = std::strchr(word, '.');
  if (period == nullptr) return 0;
  // The first part includes the period: "etc.and" is tried as "etc." and, if that is not found, as
  // "etc". A word that starts with the period has nothing left for the second try and gives 0.
  const size_t head = size_t(period - word) + 1;
  CopyCut(engine->lexicalText1, word, head < size_t(kTokenTextSize) ? head : kTokenTextSize - 1);
  CopyCut(engine->lexicalText2, period + 1, kTokenTextSize - 1);

  if (!LookUpFirstPart(engine, engine->lexicalText1)) {
    char bare[kTokenTextSize];
    CopyCut(bare, engine->lexicalText1, kTokenTextSize - 1);
    bare[std::strlen(bare) - 1] = '\0';
    if (bare[0] == '\0' || !LookUpFirstPart(engine, bare)) return 0;
  }
  LookUpCurrentWord(engine, word);

  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
  CToken* token = engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
  if (token == nullptr) return 0;

  // The rest as written, with its own case letter.
  const char* written = std::strchr(engine->tokenText, '.');
  char rest[kTokenTextSize];
  CopyCut(rest, written != nullptr ? written + 1 : engine->lexicalText2, kTokenTextSize - 1);
  char lowered[kTokenTextSize];
  CopyCut(lowered, rest, kTokenTextSize - 1);
  int16_t restLength = static_cast<int16_t>(std::strlen(lowered));
  int16_t found = 0;
  char restCase = ' ';
  // Works on a copy to learn the case letter of the rest; the text added below keeps its written
  // case. The token stays 'C' only if both parts are 'C'.
  NormaliseWordCase(engine, lowered, &restLength, &found, &restCase);
  if (token->code[29] == 'C' && restCase != 'C') token->code[29] = 'L';

  engine->tokenClass = 'W';
  token->AddTranslation(kFixedParadigm, 0, rest, true);
  const size_t used = std::strlen(token->tokenText);
  // One byte goes to the blank and one to the terminator: with a buffer of 128 and 4 characters
  // used, at most 122 more are copied.
  if (used + 1 < sizeof token->tokenText) {
    token->tokenText[used] = ' ';
    CopyCut(token->tokenText + used + 1, rest, sizeof token->tokenText - used - 2);
  }
  return 1;
}

}  // namespace en_es
