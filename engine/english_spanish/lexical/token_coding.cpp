// Case letters, enumeration marks, Roman numerals, punctuation and special
// characters of the lexical phase.
#include "engine/english_spanish/lexical/token_coding.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/char_class.h"
#include "engine/core/kept_tokens.h"
#include "engine/core/placeholder_marks.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/word_info_table.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/token_analysis.h"
#include "engine/english_spanish/lexical/word_path.h"

namespace en_es {
namespace {

// Decides from the shape of a text piece whether it is a list mark, a Roman numeral, punctuation
// or a special character, and stores it as a coded token at the engine's current word index. The
// handlers share the engine: they read the piece from currentText, look ahead in the window from
// scanPos, and move scanPos past what they take. A handler that returns 0 leaves the piece to its
// caller, so refusals come before scanPos moves. Storing goes through entryRecords[0], after which
// the category and marks are written straight into the stored token. Quote parity, toggled by
// quotes and brackets, also tells the list-mark test whether a piece stands inside an opener.
constexpr int kTextMax = 127;
constexpr int kWorkSize = 256;
constexpr char kCaseOpeners[] = "({[\"<";
constexpr char kListFollowers[] = ">)/.:\\";
constexpr char kListJoiners[] = "-=";
constexpr char kRomanDigits[] = "iIvVxXlL\x95";
constexpr char kRomanCapitals[] = "IVXL\x95";
constexpr char kRomanCode[] = "000000000";
constexpr char kPercentCode[] = "n0%ec0u0o";

// Pieces that are never numerals outside a quote; the first five only with
// the force flag.
constexpr const char* kNeverNumerals[] = {"l", "L", "ill", "Ill", "ILL", "IL", "il", "Il"};
constexpr const char* kForcedNumerals[] = {"i", "I", "v", "V", "x", "X"};

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void AppendChar(char* target, char c) {
  const char piece[2] = {c, '\0'};
  AppendText(target, piece);
}

// The window character at p, 0 outside the window.
char WindowAt(CEngine* engine, int p) {
  if (p < 0 || p >= engine->windowLength || engine->window == nullptr) return 0;
  return engine->window[p];
}

CToken* TokenAt(CEngine* engine, int i) {
  return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}

char CategoryAt(CEngine* engine, int i) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->code[0] : 0;
}

// strchr also matches the terminator, so the test for 0 keeps a missing token (category 0) from
// counting as an opener.
bool IsCaseOpener(char c) { return c != 0 && std::strchr(kCaseOpeners, c) != nullptr; }

// Counts the unbroken run of openers that ends at index from, walking back no further than index
// 1. For the tokens ( " word, counting from index 2 gives 2; a from below 1 gives 0.
int16_t CountOpenersFrom(CEngine* engine, int from) {
  int16_t n = 0;
  for (int j = from; j >= 1 && IsCaseOpener(CategoryAt(engine, j)); --j) ++n;
  return n;
}

bool InList(const char* text, const char* const* list, size_t n) {
  for (size_t k = 0; k < n; ++k)
    if (std::strcmp(text, list[k]) == 0) return true;
  return false;
}

// The current entry record stored at the current word index.
void StoreCurrentEntry(CEngine* engine) {
  // tokenEnd is taken from scanPos here, so a caller must move scanPos past every character it
  // joined to the piece before storing.
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
}

// ---- Enumeration marks -----------------------------------------------------

// A class 'N' piece whose first point has nothing or only letters before it
// is a word, not a label.
bool IsWordBeforePoint(CEngine* engine, const char* text) {
  // With class 'N', "etc." and ".5" count as words, the second because nothing stands before its
  // point; "1.2" does not, since a digit stands before the point.
  if (engine->tokenClass != 'N') return false;
  const char* point = std::strchr(text, '.');
  if (point == nullptr) return false;
  for (const char* c = text; c < point; ++c)
    if ((CharClassOf(*c) & (0x04 | 0x08)) == 0) return false;
  return true;
}

// A class 'H' piece qualifies at any length, a class 'W' or 'N' piece only as a single character.
// "F1" to "F9", and longer pieces that begin that way such as "F10", also qualify; "F0" does not.
bool IsLabelPiece(CEngine* engine, const char* text, int16_t length) {
  const char kind = engine->tokenClass;
  if (kind == 'H') return true;
  if ((kind == 'W' || kind == 'N') && length == 1) return true;
  if (std::strcmp(text, "*") == 0) return true;
  return text[0] == 'F' && IsDigit(text[1]) && text[1] != '0';
}

// A decimal number with two digits or more after its only point is no mark.
bool IsNumberMark(const char* text) {
  if (text[0] == '$' || text[0] == '\xDA') return false;
  const char* point = std::strchr(text, '.');
  if (point == nullptr) return false;
  // "1.2.3" is a mark because of its second point. "1." and "1.5" are marks because fewer than two
  // characters follow the point, while "1.25" is an ordinary decimal and is refused.
  if (std::strchr(point + 1, '.') != nullptr) return true;
  if (point[1] == '\0' || point[2] == '\0') return true;
  return !IsDigit(point[1]) || !IsDigit(point[2]);
}

// Stores the current token text as an enumeration mark.
int16_t StoreListMark(CEngine* engine, char* text) {
  // scanPos is the position right after the piece and the mark is read one further on, so taking a
  // mark moves scanPos by 2. This test also picks up a dot behind a mark the caller has already
  // joined, which turns "(b)" into "(b).".
  if (WindowAt(engine, engine->scanPos + 1) == '.') {
    AppendChar(text, '.');
    engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
  }
  ResetCurrentToken(engine, text);
  DictEntryRecord& record = engine->entryRecords[0];
  record.code[0] = kSpecialCategory;
  record.code[27] = kSpecialCategory;
  StoreCurrentEntry(engine);
  // The stored token must exist before its text can be set, so the joined text is copied after
  // StoreCurrentEntry.
  if (CToken* token = TokenAt(engine, engine->currentWord)) CopyText(token->tokenText, text);
  // A mark such as "(b)" has absorbed a bracket that had toggled the parity to 1. Without the
  // reset, the text after the mark would count as quoted.
  engine->quoteParity = 0;
  return 1;
}

// A list mark is considered in three places: at the first word, after a ':' when a dot follows the
// short piece, and at the second word when the first one opened a quote or bracket.
bool ListMarkerEntryTest(CEngine* engine, int16_t length) {
  const int16_t i = engine->currentWord;
  const char kind = engine->tokenClass;
  const bool shortPiece = kind == 'H' || ((kind == 'W' || kind == 'N') && length == 1);
  if (i == 1) return true;
  if (i >= 2 && CategoryAt(engine, i - 1) == ':' && WindowAt(engine, engine->scanPos + 1) == '.' && shortPiece)
    return true;
  return i == 2 && engine->quoteParity == 1 && shortPiece;
}

bool IsStoredOpeningPiece(CEngine* engine, const char* text) {
  const int16_t i = engine->currentWord;
  const char first = text[0];
  // An empty text has first equal to 0, which strchr finds as the terminator of the list, so this
  // case refuses it.
  if (i == 1 && engine->tokenClass == 'Z' && std::strchr("\"'`([{<", first) == nullptr &&
      IsQuoteChar(engine, first) == 0)
    return true;
  if (i == 1 && first == '/' && (IsDigit(text[1]) || IsAsciiLower(text[1]) || IsAsciiUpper(text[1]) ||
                                 text[1] == '*'))
    return true;
  if (std::strlen(text) == 1 && first == '\xFE' && (i == 1 || CategoryAt(engine, i - 1) == ':')) return true;
  return i == 1 && std::strlen(text) == 6 && zelvo::IsPlaceholderMarker(text);
}

}  // namespace

// ---- Case letters ------------------------------------------------------------

void NormaliseWordCase(CEngine* engine, char* text, int16_t* length, int16_t* found, char* caseLetter) {
  *found = 0;
  char caseOut = ' ';
  // A negative length counts as 0, and the length is also bounded by the real text and by the work
  // buffer. Only n characters are copied back, so the terminator of text stays where it was.
  const int16_t n = static_cast<int16_t>(std::min<size_t>(std::max<int16_t>(*length, 0), strnlen(text, kWorkSize - 1)));
  char work[kWorkSize];
  std::memset(work, ' ', sizeof work);
  int count = 0;
  if (n > 0) {
    work[0] = text[0];
    if (IsAsciiUpper(text[0])) {
      work[0] = ToLowerCp850(engine, text[0]);
      caseOut = 'L';
      count = 1;
    }
    for (int k = 1; k < n; ++k) {
      work[k] = text[k];
      if (!IsAsciiUpper(text[k])) continue;
      work[k] = ToLowerCp850(engine, text[k]);
      ++count;
      // Capitals in the first two places make 'C', so "USA" gives 'C' and "McDonald" keeps 'L'. A
      // capital further on does not change the letter, so "iPhone" stays ' '.
      if (k == 1 && caseOut == 'L') caseOut = 'C';
    }
    // Two capitals in a hyphenated word count as an initial capital: "TV-set" first gets 'C' from
    // T and V and is put back to 'L' here. The hyphen is searched in text, which is still as
    // written at this point.
    if (count == 2 && std::memchr(text, '-', n) != nullptr) caseOut = 'L';
    std::memcpy(text, work, n);
  }

  if (engine->wordList != nullptr) {
    const int i = engine->currentWord;
    // o counts the openers directly before this word, and q those before the previous token, or 0
    // if that token ends a sentence. Comparing them shows whether the openers belong to this word
    // or to the one before it.
    const int o = CountOpenersFrom(engine, i - 1);
    const int q = (i - 1 >= 1 && TokenEndsSentence(engine, static_cast<int16_t>(i - 1))) ? 0
                                                                                       : CountOpenersFrom(engine, i - 2);
    const int m = std::max(o, q);
    const bool starts = i == 1 || (i - m - 1 >= 1 && TokenEndsSentence(engine, static_cast<int16_t>(i - m - 1)));
    // text is already in lower case here, so this admits a first character outside a to z, such as
    // a digit. A sentence that begins with an ordinary lower-case word keeps ' '.
    const bool neutral = starts && !IsAsciiLower(text[0]);
    // Openers between the sentence start and the word are skipped. With the tokens ( " Word, i is
    // 3, o is 2 and q is 1, so m is 2, i equals m + 1 and the word gets '1'.
    if (o == m && (starts || (i == m + 1 && m != 0)) && (caseOut == 'L' || (caseOut == ' ' && neutral)))
      caseOut = '1';
    // A capitalised second word shows that the first one may be capitalised for its own sake. In
    // "New York", "york" at index 2 still has 'L', so the '1' of "new" becomes 'L'. This must
    // follow the block above, which may already have turned this word's own 'L' into '1'.
    if (q == m && caseOut == 'L' &&
        (i == 2 || (i - m - 2 >= 1 && TokenEndsSentence(engine, static_cast<int16_t>(i - m - 2))) ||
         (i == m + 2 && m != 0))) {
      CToken* previous = TokenAt(engine, i - 1);
      if (previous != nullptr && previous->code[29] == '1') previous->code[29] = 'L';
    }
  }
  *caseLetter = caseOut;
}

void ResetTokenMarks(CEngine* engine) {
  engine->tokenCase = ' ';
  engine->readingMark = ' ';
  engine->quoteMarks = 0;
  engine->entryNumber = 0;
  engine->tokenFound = 0;
}

void ApplyCaseLetterToText(CEngine* engine, char caseLetter, char* text) {
  if (caseLetter == 'C') {
    for (char* c = text; *c != '\0'; ++c) *c = ToUpperCp850(engine, *c);
    return;
  }
  // The other letters leave the text alone, '1' included, so the capital of a sentence's first
  // word is not restored here.
  if (caseLetter != 'L') return;
  for (size_t k = 0; text[k] != '\0'; ++k) {
    const char before = k == 0 ? ' ' : text[k - 1];
    if (k == 0 || before == ' ' || before == '"' || IsQuoteChar(engine, before) != 0)
      text[k] = ToUpperCp850(engine, text[k]);
  }
}

// ---- Enumeration marks -----------------------------------------------------

int16_t HandleListMarker(CEngine* engine) {
  char* text = engine->currentText;
  const int16_t length0 = static_cast<int16_t>(std::strlen(text));
  if (!ListMarkerEntryTest(engine, length0)) return 0;
  if (engine->tokenClass == 'W' && length0 >= 4) return 0;
  engine->tokenLength = length0;
  // A dictionary expression that starts with the piece has priority over a list mark. tokenLength
  // is set just before, ahead of the look-up.
  if (LookUpWithWindowRest(engine) != 0 && engine->matchLength > 0) return 0;

  const int16_t i = engine->currentWord;
  const char next = WindowAt(engine, engine->scanPos + 1);
  if (i == 1 && engine->tokenClass == 'W' && length0 == 1 && next == '.') {
    // The key is a separate buffer, so currentText still holds the bare letter if the dictionary
    // lacks the form with the dot.
    char key[kTextMax + 1];
    CopyText(key, text);
    AppendChar(key, '.');
    const int16_t status = LookUpKeyAt(engine, key, -1, 0);
    if (status != 0 && LookUpCurrentWord(engine, key) != 0) {
      engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
      engine->tokenEnd = engine->scanPos;
      // AddTokenFromLookup gets a pointer to a local copy of the index, so a change made through
      // it does not reach currentWord.
      int16_t index = engine->currentWord;
      AddTokenFromLookup(engine, engine->entryRecords[0], &index);
      return 1;
    }
  }

  const bool label = i == 1 && IsLabelPiece(engine, text, length0);
  // The test for 0 is needed because strchr would match the list's terminator and take the window
  // end for a follower.
  if (label && next != 0 && std::strchr(kListFollowers, next) != nullptr) {
    if (IsWordBeforePoint(engine, text)) return 0;
    // Two dots in a row are left alone rather than read as the dot of a label.
    if (next == '.' && WindowAt(engine, engine->scanPos + 2) == '.') return 0;
    // The letter a is not taken as a label before one of these followers. The joiner case below
    // has no such exception, so "a -" can still become a mark.
    if (std::strcmp(text, "a") == 0 || std::strcmp(text, "A") == 0) return 0;
    AppendChar(text, next);
    engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
    // One further dot or closing parenthesis joins the mark: "b", ")" and "." give "b).", and
    // scanPos moves by 2 for each character taken.
    const char after = WindowAt(engine, engine->scanPos + 1);
    if (after == '.' || after == ')') {
      AppendChar(text, after);
      engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
    }
    return StoreListMark(engine, text);
  }
  if (label && next != 0 && std::strchr(kListJoiners, next) != nullptr) {
    if (IsWordBeforePoint(engine, text)) return 0;
    // The blank is kept in a mark with a joiner, so "1" before "-" is stored as "1 -".
    AppendChar(text, ' ');
    AppendChar(text, next);
    engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
    return StoreListMark(engine, text);
  }
  // A number with no follower or joiner is a mark only if it has a point of the right shape, so
  // "1.5" is stored here while "3" and "1.25" go on.
  if (i == 1 && engine->tokenClass == 'H' && IsNumberMark(text)) return StoreListMark(engine, text);

  const bool shortPiece = engine->tokenClass == 'H' || ((engine->tokenClass == 'W' || engine->tokenClass == 'N') &&
                                                        length0 == 1);
  if (i == 2 && shortPiece) {
    static constexpr char kPairs[][3] = {"()", "[]", "{}", "<>", "//"};
    const CToken* first = TokenAt(engine, 1);
    if (first != nullptr) {
      char joined[kTranslationSize];
      first->JoinTranslations(joined);
      for (const char* pair : kPairs) {
        // The first token must hold nothing but the opener, which its joined translations show as
        // the opener followed by '#'. The closing character of the same pair must come next in the
        // window.
        if (joined[0] != pair[0] || std::strcmp(joined + 1, "#") != 0 || next != pair[1]) continue;
        char enclosed[kTextMax + 1] = {pair[0], '\0'};
        AppendText(enclosed, text);
        AppendChar(enclosed, pair[1]);
        CopyText(text, enclosed);
        // Going back to index 1 stores the joined mark in the opener's place. For "(", "b" and ")"
        // the word list then holds "(b)" at index 1.
        engine->currentWord = 1;
        engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
        return StoreListMark(engine, text);
      }
    }
  }
  if (IsStoredOpeningPiece(engine, text)) return StoreListMark(engine, text);
  return 0;
}

// ---- Roman numerals ----------------------------------------------------------

int16_t HandleRomanNumeral(CEngine* engine, int16_t force) {
  char* text = engine->currentText;
  // The word lists apply only when quoteMarks is 0. Otherwise even "I" or "il" may go on to the
  // numeral tests.
  if (engine->quoteMarks == 0) {
    if (InList(text, kNeverNumerals, std::size(kNeverNumerals))) return 0;
    if (force == 0 && InList(text, kForcedNumerals, std::size(kForcedNumerals))) return 0;
  }
  const size_t length = std::strlen(text);
  // One or two characters reach the parser only if the first is 'X', so "II" skips it while "III"
  // and "XX" are tried. The result is then stored from entryRecords[0].
  if (text[0] != '\0' && std::strchr("ILVX", text[0]) != nullptr && (length > 2 || text[0] == 'X') &&
      g_laterRules.parseOrdinalNumber(engine, text) != 0) {
    StoreCurrentEntry(engine);
    if (CToken* token = TokenAt(engine, engine->currentWord)) token->tokenClass = 'N';
    return 1;
  }
  if (length == 0) return 0;
  for (size_t k = 0; k < length; ++k)
    if (std::strchr(kRomanDigits, text[k]) == nullptr) return 0;
  for (size_t k = 0; k < length; ++k)
    if (text[k] == '\x95') text[k] = 'X';

  bool star = false;
  const int p = engine->scanPos;
  // The current word is dropped and the index steps back to the '(' token, so that the joined text
  // "(iv)" is stored in its place.
  if (engine->currentWord >= 2 && CategoryAt(engine, engine->currentWord - 1) == '(' && WindowAt(engine, p + 1) == ')') {
    engine->wordList->RemoveWord(engine->currentWord);
    engine->currentWord = static_cast<int16_t>(engine->currentWord - 1);
    char enclosed[kTextMax + 1] = "(";
    AppendText(enclosed, text);
    AppendChar(enclosed, ')');
    CopyText(text, enclosed);
    engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
    // A closed numeral at the very start of the text is a list mark, and star later gives it the
    // special category instead of 'h'.
    star = engine->currentWord == 1;
  } else if (WindowAt(engine, p + 1) == '.' &&
             ((WindowAt(engine, p + 3) != 0 && !IsAsciiUpper(WindowAt(engine, p + 3)) && WindowAt(engine, p + 3) != ' ') ||
              engine->currentWord == 1)) {
    // A look-ahead past the window end counts as absent.
    AppendChar(text, '.');
    engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
    star = engine->currentWord == 1;
  } else {
    for (size_t k = 0; k < length; ++k)
      if (std::strchr(kRomanCapitals, text[k]) == nullptr) return 0;
    engine->tokenLength = static_cast<int16_t>(length);
    if (LookUpWithWindowRest(engine) != 0) return 0;
  }

  ResetCurrentToken(engine, text);
  StoreCurrentEntry(engine);
  CToken* token = TokenAt(engine, engine->currentWord);
  if (token == nullptr) return 0;
  // Only the first nine code positions are overwritten, without a terminator, and positions 0 and
  // 3 are then set apart from the zeros.
  std::memcpy(token->code, kRomanCode, sizeof kRomanCode - 1);
  token->code[0] = 'h';
  token->code[3] = 'r';
  // The numeral is its own translation, so it appears in the output as written, including any
  // bracket or dot joined to it.
  token->SetTranslation(kFixedParadigm, 0, text);
  if (star) token->code[0] = kSpecialCategory;
  // Position 27 repeats the final category, so this must come after the star case has replaced
  // 'h'.
  token->code[27] = token->code[0];
  CopyText(token->tokenText, text);
  token->tokenClass = 'N';
  engine->tokenClass = 'N';
  return 1;
}

// ---- Punctuation and special characters --------------------------------------

namespace {

bool IsLetterOrDigit(char c) { return (CharClassOf(c) & (0x01 | 0x02 | 0x04 | 0x08 | 0x20)) != 0; }

bool IsQuoteLike(CEngine* engine, char c) {
  return c == '\'' || c == '`' || c == '"' || IsQuoteChar(engine, c) != 0 || IsBracketChar(engine, c) != 0;
}

// '(' open on the left only, ')' open on the right only, else 0.
char QuoteDirection(CEngine* engine, const CToken* token) {
  const int position = token->endPosition - 1;
  const char* caller = engine->callerText;
  const int32_t callerLength = engine->callerLength;
  const CWordInfoTable& maps = engine->wordInfo;
  if (caller == nullptr || maps.startMap == nullptr || maps.endMap == nullptr || position < 0 ||
      position >= maps.positionCapacity)
    return 0;
  int32_t s = maps.startMap[position];
  int32_t e = maps.endMap[position];
  if (s < 0 || e < 0 || s >= callerLength || e >= callerLength) return 0;
  if (IsQuoteLike(engine, caller[e])) {
    // One neighbouring quote on each side is taken in, so that a doubled quote is judged by what
    // stands outside the pair.
    if (s > 0 && (caller[s - 1] == '\'' || caller[s - 1] == '`' || caller[s - 1] == '"')) --s;
    if (e + 1 < callerLength && (caller[e + 1] == '\'' || caller[e + 1] == '`' || caller[e + 1] == '"')) ++e;
  }
  // A comma on the left does not count as open, so a quote directly after a comma is not marked as
  // opening.
  const bool openLeft = s == 0 || (!IsLetterOrDigit(caller[s - 1]) && caller[s - 1] != ',');
  const bool openRight = e >= callerLength - 1 || !IsLetterOrDigit(caller[e + 1]);
  if (openLeft && !openRight) return '(';
  if (openRight && !openLeft) return ')';
  return 0;
}

}  // namespace

void MarkPunctuationToken(CEngine* engine, int16_t i, char* text, int16_t* length) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return;
  // The token keeps the spelling as written. These copies must precede the next step, which
  // rewrites the caller's text when two single quotes or two backquotes become one double quote.
  CopyText(token->sourceText, text);
  CopyText(token->tokenText, text);
  if (*length == 2 && ((text[0] == '\'' && text[1] == '\'') || (text[0] == '`' && text[1] == '`'))) {
    std::strcpy(text, "\"");
    *length = 1;
    token->code[0] = '"';
    token->SetTranslation(kFixedParadigm, 0, "\"");
  }
  // A run of double quotes is one quote mark that keeps every quote.
  const bool quoteRun = zelvo::IsQuoteRun(text, *length);
  if (quoteRun) token->code[0] = '"';
  if (*length == 1) {
    token->code[0] = IsQuoteChar(engine, text[0]) != 0 ? '"' : text[0];
    if (std::strcmp(text, "%") == 0) {
      // The percent sign is coded as 'n' instead of by its own character. The first 29 positions
      // are blanked before the short code is laid over them, and the later positions keep what
      // came from workingCode.
      CopyCode(token->code, engine->workingCode);
      std::memset(token->code, ' ', 29);
      std::memcpy(token->code, kPercentCode, sizeof kPercentCode - 1);
    }
  }
  const bool quote = quoteRun || (*length == 1 && (text[0] == '`' || text[0] == '"' || text[0] == '\'')) ||
                     IsQuoteChar(engine, text[0]) != 0 || IsBracketChar(engine, text[0]) != 0;
  if (quote) {
    const char previous = i > 1 ? CategoryAt(engine, i - 1) : 0;
    // Adjacent quotes and brackets toggle the parity once as a group, so in ( " the second mark
    // changes nothing. A closing bracket followed by an opening one is the exception: the first
    // has ended a group and the second starts a new one.
    if (i == 1 || (previous != '"' && IsBracketChar(engine, previous) == 0) ||
        (IsClosingBracket(engine, previous) != 0 && IsOpeningBracket(engine, token->code[0]) != 0))
      engine->quoteParity = static_cast<int16_t>(engine->quoteParity == 0 ? 1 : 0);
    // '0' stays when the direction cannot be decided.
    token->code[2] = '0';
    if (const char direction = QuoteDirection(engine, token)) token->code[2] = direction;
  }
  token->code[27] = token->code[0];
}

void MarkSpecialCharToken(CEngine* engine) {
  CToken* token = TokenAt(engine, engine->currentWord);
  if (token == nullptr) return;
  token->code[0] = kSpecialCategory;
  token->code[27] = kSpecialCategory;
}

// ---- Marked tokens ---------------------------------------------------------------

void AddMarkedToken(CEngine* engine, const char* text, char mark) {
  ResetCurrentToken(engine, text);
  StoreCurrentEntry(engine);
  CToken* token = TokenAt(engine, engine->currentWord);
  if (token == nullptr) return;
  token->code[27] = mark;
  // A hyphen stored with the mark '-' also gets '-' as its category; any other text keeps the
  // category from the reset entry.
  if (std::strcmp(text, "-") == 0 && mark == '-') token->code[0] = '-';
}

CToken* AddTokenFromWordEntry(CEngine* engine, DictEntryRecord record, char mark) {
  engine->tokenEnd = engine->scanPos;
  if (AddWordFromLookup(engine, record, engine->currentWord) == 0) return nullptr;
  CToken* token = TokenAt(engine, engine->currentWord);
  if (token == nullptr) return nullptr;
  // The variant marks are erased before position 27 is written, so the erasing cannot touch the
  // new mark.
  token->EraseCodeChars(ALL_VARIANT_MARKS);
  token->code[27] = mark;
  return token;
}

int16_t TokenRewriteHook(CEngine*, const char*) { return 0; }

}  // namespace en_es
