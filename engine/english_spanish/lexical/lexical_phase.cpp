// The first lexical phase: the window piece by piece into the word list, and
// the case letters of the sentence start.
#include "engine/english_spanish/lexical/lexical_phase.h"

#include <algorithm>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/kept_tokens.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/sink_calls.h"
#include "engine/core/word_info_maps.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/token_analysis.h"
#include "engine/english_spanish/lexical/token_coding.h"
#include "engine/english_spanish/lexical/word_path.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/number_tokens.h"
#include "engine/english_spanish/lexical/quotes_brackets.h"

namespace en_es {
namespace {

// Walks the text window piece by piece and fills the word list, one position of currentWord at a
// time. Each piece is tried as a host placeholder, then as a reserved word, and otherwise scanned,
// stored as a provisional entry and refined by the analysis for its class. The analyses share
// currentText, the token fields and entryRecords[0] in the engine, so a step that overwrites them
// has to save what a later step needs. After the last piece the case letters are settled over the
// whole list, because they depend on neighbouring tokens.
constexpr int kTextMax = 127;
constexpr int kCodeHead = 30;
// Counted from 1; the copy in EndToken subtracts 1, so the first mark lands at index 1185.
constexpr int kPartCaseStart = 1186;
constexpr char kSentenceEnds[] = ".!?\xAD\xA8\xE9";
// The same characters as kSentenceEnds plus the colon.
constexpr char kSentenceEndsWithColon[] = ".:!?\xAD\xA8\xE9";
constexpr char kOpeners[] = "{(`<'[\"\xE9";
constexpr char kNumberStarts[] = "1234567890$%";
constexpr char kKeptNameCode[] = "n00s0\x1Cg0g";

// The zero test is needed because strchr also finds the terminator, which would make an empty
// text's first character a member of every set.
bool InSet(const char* set, char c) { return c != 0 && std::strchr(set, c) != nullptr; }
bool IsUpperLetter(char c) { return (CharClassOf(c) & (0x02 | 0x08)) != 0; }

CToken* TokenAt(CEngine* engine, int i) {
  // Positions count from 1 in the loops below. A missing list gives null, which several callers
  // rely on as their only check.
  return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}


// A host placeholder "ZQYW" digits 'P' text at the scan position: a token
// whose code head is that text (cut to 127 characters and to the 30-letter head).
bool StorePlaceholder(CEngine* engine) {
  const char* at = engine->window + engine->scanPos;
  char marker[kTextMax + 1] = {};
  // Nothing in the engine has been touched yet, so the next recogniser starts from a clean state.
  if (ParseNumberedMarker(at, marker, kTextMax) < 0) return false;
  int n = 0;
  while (engine->scanPos + n < engine->windowLength && at[n] != ' ') ++n;
  // The stored text is limited to 127 characters, but the full length n goes to
  // StoreRecognisedSpan, so a longer run is still consumed up to its blank.
  CopySubstring(at, 0, static_cast<int16_t>(std::min(n, kTextMax)), engine->currentText, kTextMax + 1);
  CopyText(engine->tokenText, engine->currentText);
  ResetCurrentToken(engine, engine->currentText);
  const size_t head = std::min<size_t>(strnlen(marker, kTextMax), kCodeHead);
  // Copied without a terminator over the record that ResetCurrentToken has just prepared; code
  // positions behind the marker keep their values.
  std::memcpy(engine->entryRecords[0].code, marker, head);
  StoreRecognisedSpan(engine, static_cast<int16_t>(n), &engine->entryRecords[0]);
  return true;
}

// A reserved word of the host at the scan position.
bool StoreReservedWord(CEngine* engine, DictEntryRecord* scratch) {
  const char* at = engine->window + engine->scanPos;
  const int16_t available = static_cast<int16_t>(engine->windowLength - engine->scanPos + 1);
  const int16_t n = GetReservedWordLength(engine, at, available);
  if (n <= 0) return false;
  CopySubstring(at, 0, std::min<int16_t>(n, kTextMax), engine->currentText, kTextMax + 1);
  // currentText has already been overwritten on this path, which does no harm because the scan
  // that follows a failure fills it again.
  if (FetchReservedWord(engine, engine->currentText, scratch) == 0) return false;
  CopyText(engine->tokenText, engine->currentText);
  StoreRecognisedSpan(engine, n, scratch);
  return true;
}

// The end position has to be in the engine before the entry is added. Adding at the same
// currentWord is also how a provisional entry is followed by its refined one.
void StoreCurrentEntry(CEngine* engine) {
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
}

// The length is measured afresh because earlier steps may have changed the text. The case letter
// starts as a blank, so an old one cannot survive.
void NormaliseCurrentText(CEngine* engine) {
  char caseLetter = ' ';
  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->currentText));
  NormaliseWordCase(engine, engine->currentText, &engine->tokenLength, &engine->tokenFound, &caseLetter);
  engine->tokenCase = caseLetter;
}

// Looks up the normalised current text with the window behind it; true when
// it was found and made the token.
bool BuildNormalisedToken(CEngine* engine) {
  // currentText stays normalised even when the look-up fails, so a caller that needs the earlier
  // spelling must have kept it.
  NormaliseCurrentText(engine);
  char key[kLookupKeySize];
  BuildWindowKey(engine, engine->currentText, key);
  if (LookUpCurrentWord(engine, key) == 0) return false;
  BuildTokenFromLookup(engine);
  return true;
}


void AnalysePunctuation(CEngine* engine) {
  MarkPunctuationToken(engine, engine->currentWord, engine->currentText, &engine->tokenLength);
  if (CToken* token = TokenAt(engine, engine->currentWord)) token->dictNumber = -3;
  // The look-ups below use the same record, so the marked punctuation entry is kept and put back
  // if neither of them makes a token.
  const DictEntryRecord saved = engine->entryRecords[0];
  if (LookUpWithWindowRest(engine) == 0) return;
  if (BuildNormalisedToken(engine)) return;
  engine->entryRecords[0] = saved;
  StoreCurrentEntry(engine);
}

// A first answer of 0 skips the normalised look-up and goes on to the number coding with
// dictionary number -4; punctuation stops at the same answer.
void AnalyseNumber(CEngine* engine) {
  if (LookUpWithWindowRest(engine) == 0) {
    engine->entryRecords[0].dictNumber = -4;
  } else if (BuildNormalisedToken(engine)) {
    return;
  }
  PrepareNumberCode(engine, engine->currentText, &engine->tokenLength);
  // A nonzero answer means that the currency split has dealt with the piece, so the single entry
  // must not be stored as well.
  if (SplitCurrencyToken(engine, engine->currentText) != 0) return;
  MarkNumberPunctuation(engine, engine->currentText);
  SetNumberCountClass(engine, engine->currentText);
  StoreCurrentEntry(engine);
}

// A chain from the most specific reading to the loosest: dictionary phrase, ordinal, compound,
// number with unit, split at a period, numeric possessive. The first that succeeds ends the chain.
void AnalyseMixedPiece(CEngine* engine) {
  engine->tokenLength = ReplaceAmpHashByDollar(engine, engine->currentText);
  char saved[kTextMax + 1];
  CopyText(saved, engine->currentText);
  // The whole rest of the window, not cut at 127.
  char key[kLookupKeySize];
  const int available = std::max(0, engine->windowLength - engine->scanPos);
  char rest[kLookupKeySize] = {};
  // One byte less than the buffer is copied at most, and the zeroed array supplies the terminator.
  std::memcpy(rest, engine->window + engine->scanPos, std::min<int>(available, kLookupKeySize - 1));
  JoinKey(engine->currentText, rest, key);
  const int16_t status = LookUpKeyAt(engine, key, -1, 0);
  // The full look-up runs only if the first call answers nonzero; a 0 there moves straight on to
  // the ordinal test.
  if (status != 0 && LookUpCurrentWord(engine, key) != 0) {
    BuildTokenFromLookup(engine);
    return;
  }
  NormaliseCurrentText(engine);
  if (g_laterRules.parseOrdinalNumber(engine, engine->currentText) != 0) {
    StoreCurrentEntry(engine);
    return;
  }
  // Normalising changed the text for the ordinal test. The compound step gets the saved spelling,
  // and the text is normalised once more further down.
  CopyText(engine->currentText, saved);
  if (DispatchCompoundToken(engine) != 0) return;
  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->currentText));
  if (AnalyseNumberWithUnit(engine) != 0) {
    StoreCurrentEntry(engine);
    return;
  }
  NormaliseCurrentText(engine);
  if (SplitWordAtPeriod(engine, engine->currentText) != 0) return;
  MarkNumericPossessive(engine, engine->tokenLength, engine->currentText);
  StoreCurrentEntry(engine);
  // The piece came in as class 'N'; if one of the steps above has made it a word, the word
  // analysis follows on the entry just stored.
  if (engine->tokenClass == 'W') AnalyseWordPiece(engine);
}

void AnalyseByClass(CEngine* engine) {
  // A markup tag is a sign of its own, as a graphic character is.
  const int length = static_cast<int>(std::strlen(engine->currentText));
  // The tag must cover the whole piece; one with other text behind it keeps the class the scan
  // gave it.
  if (length > 0 && zelvo::TagLengthAt(engine->currentText, length) == length) engine->tokenClass = 'G';
  switch (engine->tokenClass) {
    case '0':
      return;
    case 'G':
      MarkSpecialCharToken(engine);
      if (CToken* token = TokenAt(engine, engine->currentWord)) token->dictNumber = -3;
      return;
    case 'Z':
      AnalysePunctuation(engine);
      return;
    case 'H':
      // A piece of this class with a slash keeps the provisional entry stored before the call.
      if (std::strchr(engine->currentText, '/') == nullptr) AnalyseNumber(engine);
      return;
    case 'N':
      AnalyseMixedPiece(engine);
      return;
    case 'W':
      AnalyseWordPiece(engine);
      return;
    default:
      return;
  }
}

// An address or code-like token the look-ups left as an unknown word is a
// name: it takes no article ("john@example.com es ...", not "el john@...").
// The window still holds its '&' and '#', which the scan made '*'.
void CodeKeptTokenAsName(CEngine* engine, int16_t pieceStart) {
  const char* piece = engine->window + pieceStart;
  // The scan position can lie beyond the window, so the piece is cut at the window's end before it
  // is read.
  const int length = std::min<int>(engine->scanPos, engine->windowLength) - pieceStart;
  if (length <= 0 || !zelvo::IsKeptToken(piece, length) || zelvo::TagLengthAt(piece, length) == length) return;
  CToken* token = TokenAt(engine, engine->currentWord);
  // Restricted to codes starting "00", so an entry the dictionary supplied is never overwritten.
  if (token == nullptr || token->code[0] != '0' || token->code[1] != '0') return;
  // The terminator is left out, so just the head of the code changes and the rest stays.
  std::memcpy(token->code, kKeptNameCode, sizeof kKeptNameCode - 1);
}

// The inner word starts of a multi-word token take their case from the
// window; the first word keeps its own.
void TakeInnerCaseFromWindow(CEngine* engine, CToken* token, int16_t pieceStart) {
  char* text = token->tokenText;
  int t = static_cast<int>(std::strlen(text)) - 1;
  // Window and token are walked backwards together, pairing last word with last word. For the
  // window "big Apple" and the text "big apple", w stops at 4, t walks back from 8 to 4, and the
  // letter becomes 'A'. Stopping above pieceStart keeps the first word out.
  for (int w = std::min<int>(engine->scanPos, engine->windowLength) - 1; w > pieceStart && t > 0; --w) {
    if (engine->window[w - 1] != ' ' || engine->window[w] == ' ') continue;
    while (t > 0 && !(text[t - 1] == ' ' && text[t] != ' ')) --t;
    if (t <= 0) break;
    text[t] = IsUpperLetter(engine->window[w]) ? ToUpperCp850(engine, text[t]) : ToLowerCp850(engine, text[t]);
    // Steps off the word start just handled, so that the next window word is paired with an
    // earlier one.
    --t;
  }
}

void EndToken(CEngine* engine, int16_t pieceStart) {
  CToken* token = TokenAt(engine, engine->currentWord);
  if (token == nullptr) return;
  if (std::strchr(token->tokenText, ' ') != nullptr) TakeInnerCaseFromWindow(engine, token, pieceStart);
  // Tokens with a slash carry a case mark for each part in the code. A mark index of -1 means
  // there are none, and the upper limit keeps the copy inside the mark array.
  if (std::strchr(token->tokenText, '/') != nullptr && engine->lastPartCaseMark >= 0) {
    const int last = std::min<int32_t>(engine->lastPartCaseMark, sizeof engine->partCaseMarks - 1);
    for (int k = 0; k <= last; ++k) token->code[kPartCaseStart - 1 + k] = engine->partCaseMarks[k];
  }
}

// The rest of the window from `from` goes back to the window cutter, ahead of
// what it already carries.
void CarryRestOfWindow(CEngine* engine, int16_t from) {
  CWordInfoMaps* maps = engine->maps;
  // The window counts as cut when more input is to come and its cut lies behind from. Then just
  // the text up to the cut is taken, since what follows is already in the carry buffer; otherwise
  // the old carry is dropped.
  const bool cut = engine->endOfInput == 0 && maps != nullptr && maps->cutShift > from;
  const int kept = cut ? maps->cutShift : engine->windowLength;
  const int carried = cut ? engine->carryLength : 0;
  const int rest = std::max(0, kept - from);
  // Checked before anything is written, so a rest that is too long leaves window and carry
  // unchanged.
  if (rest + carried > kCarryTextSize) return;
  // The old carry must move before the new text is written in front of it, and the ranges may
  // overlap. With a rest of 20 and 5 already carried, those 5 go to positions 20 to 24 and the new
  // length is 25.
  std::memmove(engine->carryText + rest, engine->carryText, carried);
  std::memcpy(engine->carryText, engine->window + from, rest);
  engine->carryLength = static_cast<int16_t>(rest + carried);
  if (maps != nullptr) {
    maps->cutShift = from;
    maps->carriedCount = engine->carryLength;
  }
  if (!cut) engine->nextSourcePos = INT16_MAX;  // the request is used up
  engine->endOfInput = 0;
  // Shortened so that the window ends where the carried text begins and no character is read
  // twice.
  engine->windowLength = from;
}

// k is the token and b the number of open brackets before it. For k 5 and b 1, token 3 is the one
// that must end a sentence.
bool AtSentenceStart(CEngine* engine, int k, int b) {
  return k == 1 || (k - b - 1 >= 1 && TokenEndsSentence(engine, static_cast<int16_t>(k - b - 1)));
}

void SetSentenceCase(CEngine* engine) {
  const int count = engine->wordList->Count();
  // Opening quotes and brackets are skipped, but the last token is never passed, so j stays valid
  // even if the list holds nothing but openers.
  int j = 1;
  while (j < count && InSet(kOpeners, TokenAt(engine, j)->tokenText[0])) ++j;
  const CToken* token = TokenAt(engine, j);
  if (token == nullptr) return;
  const char first = token->tokenText[0];
  // The very first token gives 'L' unless it starts with a small letter a to z, so a digit or an
  // accented letter counts too. Behind skipped openers a capital A to Z or a number start is
  // required.
  if ((j == 1 && !(first >= 'a' && first <= 'z')) || (first >= 'A' && first <= 'Z') || InSet(kNumberStarts, first))
    engine->sentenceCase = 'L';
}

void FinalCasePasses(CEngine* engine) {
  engine->tokenText[0] = '\0';
  engine->sentenceCase = ' ';
  if (engine->wordList->Count() == 0) return;
  SetSentenceCase(engine);
  const int count = engine->wordList->Count();
  for (int k = 1; k <= count; ++k) {
    CToken* token = TokenAt(engine, k);
    // A word with the code "00" cannot be judged by the dictionary, so its sentence-start mark '1'
    // becomes 'L' before the passes compare neighbours.
    if (token->code[29] == '1' && token->code[0] == '0' && token->code[1] == '0') token->code[29] = 'L';
    if (k < 2) continue;
    CToken* previous = TokenAt(engine, k - 1);
    const int b = CountOpenBracketsBefore(engine, static_cast<int16_t>(k - 1));
    // The token judged is the one before k, so the index is one lower than in AtSentenceStart: for
    // k 6 and b 1, token 3 must end a sentence. A previous token that is itself a sentence end or
    // colon does not count.
    bool start = (k == 2 || (k - b - 2 >= 1 && TokenEndsSentence(engine, static_cast<int16_t>(k - b - 2)))) &&
                 !InSet(kSentenceEndsWithColon, previous->code[0]);
    // Also a start when everything before the previous token is open brackets, as for k 3 with one
    // bracket.
    start = start || (k - 2 == b && b != 0);
    // A capital at a sentence start proves little by itself, so the following word decides: if
    // that one is not common, 'L' is changed to '1'.
    if (start && previous->code[29] == 'L' && IsCommonWordAt(engine, static_cast<int16_t>(k)) == 0)
      previous->code[29] = '1';
  }
  // Runs after the first pass and may overrule it, for tokens of several words at a sentence
  // start. There the letter behind the first blank is better evidence: a capital can turn '1' into
  // 'L' if the token is a common word, and a small letter turns 'L' into '1'.
  for (int k = 1; k <= count; ++k) {
    CToken* token = TokenAt(engine, k);
    const char* blank = std::strchr(token->tokenText, ' ');
    if (blank == nullptr) continue;
    const char letter = token->code[29];
    if (letter != '1' && letter != 'L') continue;
    const int b = CountOpenBracketsBefore(engine, static_cast<int16_t>(k));
    if (!AtSentenceStart(engine, k, b)) continue;
    const bool upper = IsUpperLetter(blank[1]);
    if (upper && letter == '1' && IsCommonWordAt(engine, static_cast<int16_t>(k)) == 1) token->code[29] = 'L';
    else if (!upper && letter == 'L') token->code[29] = '1';
  }
}

// Answers 0 whatever the text is.
int16_t SentenceTextHook(CEngine*, const char*, int16_t) { return 0; }

}  // namespace

bool IsSentenceEndCategory(char category) { return InSet(kSentenceEnds, category); }

bool TokenEndsSentence(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr) return false;
  // The text is checked as well as the code, so a token containing two dots in a row, such as
  // "...", ends a sentence whatever its code.
  return IsSentenceEndCategory(token->code[0]) || std::strstr(token->tokenText, "..") != nullptr;
}

// Returns 1 for a common word and 0 for one whose code marks it otherwise. The exclusions come
// first; after them a word with no noun reading is common at once, so the noun block is fetched
// only if there is a noun class.
int16_t IsCommonWordAt(CEngine* engine, int16_t k) {
  char* code = GetWordCode(engine, k);
  char classes[kClassStringSize] = {};
  GetCodeClasses(engine, code, classes);
  if (std::strchr(classes, 'a') != nullptr && GetClassBlock(engine, code, 'a')[3] == 'n') return 0;
  if (code[0] == 'm' && code[11] == '\xEF') return 0;
  if (code[0] == 'v' && code[1] == '3' && code[8] == 'm') return 0;
  if (code[0] != 'n' && std::strchr(classes, 'n') == nullptr) return 1;
  const char* noun = GetClassBlock(engine, code, 'n');
  if (InSet("1\xA1\xEEm", noun[2]) || noun[3] == 'n' || noun[5] == 'g') return 0;
  return 1;
}

// Needs a word list and a window. An empty window returns after the scan state has been reset,
// without running the case passes.
void AnalyseLexically(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr || engine->window == nullptr) return;
  DictEntryRecord scratch;
  InitDictEntryRecord(&scratch);
  ResetSentenceScan(engine);
  engine->entryRecords[0].dictNumber = -2;
  engine->lastPartCaseMark = -1;
  if (engine->windowLength <= 0) return;
  engine->sentenceHookAnswer = SentenceTextHook(engine, engine->window, engine->windowLength);

  while (engine->scanPos < engine->windowLength) {
    // Counted up before it is known whether a piece follows, so both early exits below take the
    // step back.
    engine->currentWord = static_cast<int16_t>(engine->currentWord + 1);
    engine->scanPos = SkipBlanks(engine, engine->scanPos);
    if (engine->scanPos >= engine->windowLength) {
      engine->currentWord = static_cast<int16_t>(engine->currentWord - 1);
      break;
    }
    if (engine->currentWord > kMaxPiecesPerWindow) {
      engine->currentWord = static_cast<int16_t>(engine->currentWord - 1);
      // Blanks have already been skipped, so the carried text begins with the piece that found no
      // room.
      CarryRestOfWindow(engine, engine->scanPos);
      break;
    }
    const int16_t pieceStart = engine->scanPos;
    ResetTokenizer(engine);
    // The order gives placeholders precedence over reserved words, and a piece taken by either
    // never reaches the scanner.
    if (!StorePlaceholder(engine) && !StoreReservedWord(engine, &scratch)) {
      ScanNextWord(engine, engine->currentText, &engine->tokenClass, &engine->tokenLength, &engine->scanPos);
      CopyText(engine->tokenText, engine->currentText);
      if (HandleListMarker(engine) == 0) {
        DetachQuotesAndBrackets(engine);
        ExpandAmpersand(engine, engine->currentText, &engine->tokenClass, &engine->tokenLength);
        ResetCurrentToken(engine, engine->currentText);
        engine->entryRecords[0].dictNumber = -2;
        // The provisional entry must exist before the class analysis, which looks up the token at
        // currentWord to mark it. It is also what remains when a class does nothing further.
        StoreCurrentEntry(engine);
        AnalyseByClass(engine);
        CodeKeptTokenAsName(engine, pieceStart);
      }
    }
    // Runs on every path, recognised spans included, and needs the start of the piece to find its
    // spelling in the window.
    EndToken(engine, pieceStart);
  }
  // Taken from the list because one piece may have produced several tokens.
  engine->currentWord = static_cast<int16_t>(engine->wordList->Count());
  FinalCasePasses(engine);
}

}  // namespace en_es
