// Finding the next token of the window and its kind.
#include "engine/spanish_english/lexical/token_scanner.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"

namespace es_en {

namespace {

constexpr int kTokenTextMax = 127;             // characters a token buffer holds
constexpr int kCutCount = kTokenCharsMax + 1;  // the count at which a run is cut

// The 33 marks that make or keep a punctuation token.
constexpr char kScannerMarksText[] = ".,?!;:[]()+\"'_=-{}<>*&%$#\\/|@`\xAD\xA8\xC1";
static_assert(sizeof(kScannerMarksText) - 1 == 33);
constexpr CCharSet kScannerMarks(kScannerMarksText);
// Marks that keep a number or a mixed token as it is.
constexpr CCharSet kNumberOperators(".,+-&*/%");
// Marks that keep a word a word.
constexpr CCharSet kWordInnerMarks(".'-/\"");
// First characters that tail rule 1 lets start a word ("-ción", "/a").
constexpr CCharSet kWordLeadMarks("/-.");

constexpr char kApostrophe = '\x27';
constexpr char kCp850Apostrophe = '\xC2';

bool InSet(char c, const CCharSet& set) { return set.Has(c); }
bool Has(char c, uint8_t bits) { return (CharClassOf(c) & bits) != 0; }
bool IsLetter(char c) { return Has(c, CHAR_LOWER | CHAR_UPPER); }

// The window character at pos; positions outside the window read as blanks.
char WindowAt(const CEngine* e, int pos) {
  if (e->window == nullptr || pos < 0 || pos >= e->windowLength) return ' ';
  return e->window[pos];
}

// The kind after a scanner mark (rule 6).
char KindAfterMark(char kind, char c) {
  if (kind == kKindNone || kind == kKindPunctuation) return kKindPunctuation;
  if ((kind == kKindMixed || kind == kKindNumber) && InSet(c, kNumberOperators)) return kind;
  if (kind == kKindWord && InSet(c, kWordInnerMarks)) return kind;
  return kKindMixed;
}

// The kind of the token so far after character c: the first rule that fits.
char NextKind(char kind, char c) {
  const uint8_t cls = CharClassOf(c);
  if (cls & CHAR_CONTROL) kind = kKindGraphic;  // provisional: the control rule replaces it
  // The angle quotes are quotes too (0xAE, 0xAF).
  if (c == '"' || c == kApostrophe || c == '\xAE' || c == '\xAF')
    return (kind == kKindNone || kind == kKindGraphic) ? kKindPunctuation : kind;
  if (cls & CHAR_DIGIT) {
    if (kind == kKindNone || kind == kKindPunctuation) return kKindNumber;
    return kind == kKindWord ? kKindMixed : kind;
  }
  if (cls & (CHAR_LOWER | CHAR_UPPER)) {
    if (kind == kKindNone) return kKindWord;
    return (kind == kKindNumber || kind == kKindPunctuation) ? kKindMixed : kind;
  }
  if ((cls & CHAR_CONTROL) || ((cls & (CHAR_BASIC_LOWER | CHAR_BASIC_UPPER)) && !(cls & CHAR_SEPARATOR)))
    return kKindMixed;
  if (c == kCp850Apostrophe) return kind == kKindNone ? kKindWord : kind;
  if (InSet(c, kScannerMarks)) return KindAfterMark(kind, c);
  return kind;
}

// The length of a placeholder ("AZJQ"/"ZAJQ", a number, 'X') starting at pos:
// the four letters and everything up to and including the first 'X' (or to
// the window end); 0 when none starts there.
int PlaceholderLengthAt(const CEngine* e, int pos) {
  if (pos + 4 > e->windowLength) return 0;
  const char* at = e->window + pos;
  if (CompareNoCaseAsciiN(at, "AZJQ", 4) != 0 && CompareNoCaseAsciiN(at, "ZAJQ", 4) != 0) return 0;
  int length = 4;
  for (int j = pos + 4; j < e->windowLength; ++j) {
    ++length;
    if (e->window[j] == 'X') break;
  }
  return length;
}

// A placeholder glued to the characters already counted (count includes its
// first character) that would not fit into the token with them.
bool PlaceholderTooLong(const CEngine* e, int pos, int count) {
  if (count <= 1) return false;  // it starts the token anyway
  const int length = PlaceholderLengthAt(e, pos);
  return length > 0 && (count - 1) + length > kTokenCharsMax;
}

// The window positions behind an inserted blank keep the caller positions of
// their characters; the blank itself maps to none.
void ShiftPositionMaps(CWordInfoTable& table, int pos) {
  if (pos < 0 || pos >= table.positionCapacity) return;
  const size_t moved = sizeof(int32_t) * size_t(table.positionCapacity - pos - 1);
  for (int32_t* map : {table.startMap, table.endMap, table.startMap2, table.endMap2}) {
    if (map == nullptr) continue;
    std::memmove(map + pos + 1, map + pos, moved);
    map[pos] = -1;
  }
  if (table.mappedCount >= pos && table.mappedCount + 1 < table.positionCapacity) ++table.mappedCount;
  if (table.writtenEnd > pos) table.writtenEnd = std::min(table.writtenEnd + 1, table.positionCapacity);
}

// Inserts a blank at pos (the window grows by one); false when the window
// buffer has no room left for it and its terminator.
bool InsertBlank(CEngine* e, int pos) {
  if (e->windowLength + 2 >= kWindowBufferSize) return false;
  std::memmove(e->window + pos + 1, e->window + pos, size_t(e->windowLength - pos + 1));
  e->window[pos] = ' ';
  ++e->windowLength;
  ShiftPositionMaps(e->wordInfo, pos);
  // The maps of the text carried into the next window lie behind the window
  // and moved with it.
  if (e->endOfInput == 0 && e->wordInfo.cutShift >= pos) ++e->wordInfo.cutShift;
  return true;
}

// Rule 1 of the tail: "/", "-" or "." followed by letters and apostrophes only.
bool IsMarkLedWord(const char* text, int count) {
  if (!InSet(text[0], kWordLeadMarks) || count <= 1) return false;
  for (int i = 1; i < count; ++i)
    if (!IsLetter(text[i]) && text[i] != kApostrophe && text[i] != kCp850Apostrophe) return false;
  return true;
}

void ReplaceChar(char* text, char from, char to) {
  for (char* c = text; *c != '\0'; ++c)
    if (*c == from) *c = to;
}

// The tail rules on the finished token.
void FinishToken(CEngine* e, char* text, char* kind, int* count) {
  if (IsMarkLedWord(text, *count)) *kind = kKindWord;
  if (*count > 1) ReplaceChar(text, '&', '*');
  ReplaceChar(text, '#', '*');
  char hookBuffer[kTokenTextMax + 1];
  CopyString(text, hookBuffer, kTokenTextMax);
  if (e->sentenceHookAnswer == 1 && TokenRewriteHook(e, hookBuffer, text, kTokenTextMax) == 1)
    *count = static_cast<int>(std::strlen(text));
  CopyString(text, e->scannedTokenCopy, kTokenTextMax);
}

}  // namespace

int16_t SkipBlanks(CEngine* engine, int16_t position) {
  int pos = position < 0 ? 0 : position;
  while (pos < engine->windowLength) {
    const char c = WindowAt(engine, pos);
    if (c != ' ' && c != '\r' && c != '\n') return static_cast<int16_t>(pos);
    ++pos;
  }
  return engine->windowLength;
}

void ScanToken(CEngine* engine, char* text, char* kind, int16_t* length, int16_t* position) {
  int count = 0, kept = 0;
  int pos = *position;
  char k = kKindNone;
  text[0] = '\0';
  while (WindowAt(engine, pos) != ' ') {
    char c = engine->window[pos];
    k = NextKind(k, c);
    if (c == kCp850Apostrophe) engine->window[pos] = c = kApostrophe;
    ++count;
    if (count >= kCutCount || PlaceholderTooLong(engine, pos, count)) {
      // The character is not consumed: the next token starts with it.
      InsertBlank(engine, pos);
      k = kKindCut;
      break;
    }
    if (kept < kTokenTextMax) text[kept++] = c;
    ++pos;
  }
  text[kept] = '\0';
  FinishToken(engine, text, &k, &count);
  *kind = k;
  *length = static_cast<int16_t>(count);
  *position = static_cast<int16_t>(pos);
}

}  // namespace es_en
