// Token analysis at the text position: single letters and initials, letter
// designators, expressions over several pieces and abbreviation dots.
#include "engine/english_spanish/lexical/token_analysis.h"

#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/token_coding.h"
#include "engine/english_spanish/lexical/word_path.h"

namespace en_es {
namespace {

constexpr int kTextMax = 127;
// Ten characters, copied without the terminator over the start of a blanked code.
constexpr char kRomanLetterCode[] = "h00r0     ";
// After a noun with this letter both "i" and "a" are joined to it, in either case. After one with
// the next letter "a" must be a capital.
constexpr char kDesignatorNoun = 'v';
constexpr char kNameLikeNoun = '\x1C';

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigitClass(char c) { return (c >= '0' && c <= '9') || c == '$' || c == '\xC8' || c == '\xDA'; }

// Gives 0 outside the window, so the look-aheads below need no range checks of their own; 0 equals
// none of the characters they test for.
char WindowAt(CEngine* engine, int p) {
  if (p < 0 || p >= engine->windowLength || engine->window == nullptr) return 0;
  return engine->window[p];
}

CToken* TokenAt(CEngine* engine, int i) {
  return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}

int16_t LookUpKey(CEngine* engine, char* key) { return LookUpKeyAt(engine, key, -1, 0); }

// The current entry record reset to text and stored at the current word
// index with token class 'L'.
int16_t StoreLetterToken(CEngine* engine, const char* text) {
  ResetCurrentToken(engine, text);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
  if (CToken* token = TokenAt(engine, engine->currentWord)) token->tokenClass = 'L';
  return 1;
}

// Letter text appended to every reading of token i as a fixed part.
void AddLetterToReadings(CToken* token, const char* letter) {
  for (int h = 0; h < token->Count(); ++h) token->GetAt(h)->AppendVariant(letter, kFixedParadigm, 0);
}

// Only the first dot counts: "Sr.#" becomes "Sr#", but "a.b.#" stays, because its first dot is not
// the one before the hash.
bool FirstDotBeforeHash(char* translation) {
  char* dot = std::strchr(translation, '.');
  if (dot == nullptr || dot[1] != '#') return false;
  std::memmove(dot, dot + 1, std::strlen(dot + 1) + 1);
  return true;
}

// The dot test of an abbreviation; true when the dot is taken.
bool TakesAbbreviationDot(CEngine* engine, const char* code, char* translation) {
  if (code[2] != '*') return false;
  const int p = engine->scanPos;
  const int length = engine->windowLength;
  if (p + 1 > length || WindowAt(engine, p + 1) != '.') return false;
  // Two capitalised words after the dot look like a name, so the dot belongs to the abbreviation.
  // In "Mr . John Smith" p is 2, 'J' is at 5, the blank at 9 and 'S' at 10, and the position
  // becomes 4.
  if (p + 5 < length && IsAsciiUpper(WindowAt(engine, p + 3))) {
    int k = p + 4;
    while (k < length && WindowAt(engine, k) != ' ') ++k;
    if (k + 1 < length && IsAsciiUpper(WindowAt(engine, k + 1))) {
      engine->scanPos = static_cast<int16_t>(p + 2);
      return true;
    }
  }
  const char after = WindowAt(engine, p + 3);
  // Without a capital after the dot the sentence goes on, so the dot is taken. The two 'p' letters
  // in the code take it before a capital as well.
  if (p + 2 < length && (!IsAsciiUpper(after) || (code[6] == 'p' && code[8] == 'p'))) {
    engine->scanPos = static_cast<int16_t>(p + 2);
    return true;
  }
  FirstDotBeforeHash(translation);
  return false;
}

// Tells whether a look-up came back with the record it started from. The texts are compared as
// strings, so bytes after their terminators do not matter.
bool SameLookupRecord(const LookupRecord& a, const LookupRecord& b) {
  return std::strcmp(a.headword, b.headword) == 0 && std::strcmp(a.translation, b.translation) == 0 &&
         std::memcmp(a.paradigms, b.paradigms, sizeof a.paradigms) == 0 &&
         std::memcmp(a.forms, b.forms, sizeof a.forms) == 0 &&
         std::memcmp(a.groupNumbers, b.groupNumbers, sizeof a.groupNumbers) == 0 &&
         std::memcmp(a.code, b.code, sizeof a.code) == 0;
}

// Last resort: the current text becomes a literal token. The dot test may move the scan position,
// so the token's end is set after it.
void StoreFallback(CEngine* engine, int16_t* index) {
  ResetCurrentToken(engine, engine->currentText);
  ApplyAbbreviationDot(engine, &engine->entryRecords[0]);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], *index);
}

// Declared ahead because this function and StoreFound call each other.
void LookUpExpressionsAt(CEngine* engine, LookupRecord record, int16_t* index, int depth);

// The entry or the expression the last look-up found.
void StoreFound(CEngine* engine, int16_t* index, int depth) {
  if (engine->matchLength == 0) {
    AddTokenFromLookup(engine, engine->entryRecords[0], index);
    return;
  }
  if (depth + 1 >= kMaxExpressionDepth) {
    StoreFallback(engine, index);
    return;
  }
  LookUpExpressionsAt(engine, engine->lookupRecord, index, depth + 1);
}

// Tries the phrase as found, then a key made of the entry's headword and the matched window text,
// then the dictionary at this position, then the key with its case normalised. The first that
// succeeds stores the token, and if none does the literal is stored.
void LookUpExpressionsAt(CEngine* engine, LookupRecord record, int16_t* index, int depth) {
  // Kept before the headword is edited, for the comparison with a later look-up further down.
  const LookupRecord first = record;
  // A leading number in braces is not part of the phrase. For "{12} " k reaches 5, so five
  // characters go from the headword and the match length falls by five, though not below 0.
  if (engine->wordInfoMode == 0 && record.headword[0] == '{') {
    size_t k = 1;
    while (record.headword[k] >= '0' && record.headword[k] <= '9') ++k;
    if (record.headword[k] == '}') ++k;
    if (record.headword[k] == ' ') ++k;
    std::memmove(record.headword, record.headword + k, std::strlen(record.headword + k) + 1);
    engine->matchLength = static_cast<int16_t>(std::max<int>(0, engine->matchLength - static_cast<int>(k)));
  }
  int16_t length = engine->matchLength;
  // The phrase check moves the scan position past what it accepts.
  const int from = engine->scanPos;
  if (AcceptPhraseMatch(engine, &length, &record) != 0) {
    ApplyAbbreviationDotToLookupRecord(engine, &record);
    engine->tokenEnd = engine->matchEnd;
    AddPhraseFromLookup(engine, engine->entryRecords[0], record, *index);
    if (CToken* token = TokenAt(engine, *index)) {
      char text[kTextMax + 1];
      CopyText(text, engine->tokenText);
      // The token's text is the word plus the window from behind its blank up to the match end.
      // For "New York is", from is 3 and to is 8, so four characters, "York", are added to "New".
      const int to = std::min<int>(engine->matchEnd, engine->windowLength);
      if (to > from) {
        AppendText(text, " ");
        char rest[kTextMax + 1] = {};
        const int n = std::min(to - from - 1, kTextMax);
        if (n > 0) std::memcpy(rest, engine->window + from + 1, n);
        AppendText(text, rest);
      }
      CopyText(token->tokenText, text);
      token->endPosition = engine->matchEnd;
    }
    // The position only moves forward here, and a match end beyond the window counts as the
    // window's end.
    engine->scanPos = std::max<int16_t>(engine->scanPos, std::min<int16_t>(engine->matchEnd, engine->windowLength));
    return;
  }

  engine->entryNumber = 0;
  char key[kLookupKeySize] = {};
  // Blanks in the headword are left out. The key starts as zeros, so it stays terminated after
  // each character and strlen gives the next free place.
  for (const char* c = engine->entryRecords[0].headword; *c != '\0' && std::strlen(key) < 127; ++c)
    if (*c != ' ') key[std::strlen(key)] = *c;
  // The piece must not run past the window; the clamp needs a scan position no greater than the
  // window length. With "New" as headword, position 3 and match length 5, the key becomes "New
  // York".
  const int n = std::clamp<int>(engine->matchLength, 0, engine->windowLength - engine->scanPos);
  const size_t used = std::strlen(key);
  if (n > 0 && used + n < sizeof key) std::memcpy(key + used, engine->window + engine->scanPos, n);
  // A capital at the start may come only from the word's place in the sentence, so a second try is
  // made in lower case. The outcome of both tries is read from tokenFound.
  if (LookUpKey(engine, key) == 0 && IsAsciiUpper(key[0])) {
    key[0] = static_cast<char>(key[0] - 'A' + 'a');
    LookUpKey(engine, key);
  }
  if (engine->tokenFound != 0) {
    StoreFound(engine, index, depth);
    return;
  }
  if (LookUpDictionaryAtPosition(engine, engine->currentText, 0) != 0) {
    if (engine->matchLength == 0) {
      AddTokenFromLookup(engine, engine->entryRecords[0], index);
      return;
    }
    // Going on with the same record would repeat the same search, so only a different one is
    // followed, and only within the depth limit.
    if (!SameLookupRecord(engine->lookupRecord, first) && depth + 1 < kMaxExpressionDepth) {
      LookUpExpressionsAt(engine, engine->lookupRecord, index, depth + 1);
      return;
    }
    char text[kTextMax + 1];
    CopyText(text, key);
    int16_t textLength = static_cast<int16_t>(std::strlen(text));
    char caseLetter = ' ';
    NormaliseWordCase(engine, text, &textLength, &engine->tokenFound, &caseLetter);
    engine->tokenCase = caseLetter;
    // A further look-up makes sense only if normalising changed the key.
    if (std::strcmp(text, key) != 0 && LookUpKey(engine, text) != 0) {
      StoreFound(engine, index, depth);
      return;
    }
  }
  StoreFallback(engine, index);
}

}  // namespace

void ResetSentenceScan(CEngine* engine) {
  engine->scanPos = 0;
  engine->matchEnd = 0;
  engine->currentWord = 0;
  engine->quoteParity = 0;
  engine->allCapitals = 1;
  // One lower-case ASCII letter is enough to clear the mark; an empty window keeps it at 1.
  for (int k = 0; k < engine->windowLength && engine->window != nullptr; ++k) {
    if (engine->window[k] >= 'a' && engine->window[k] <= 'z') {
      engine->allCapitals = 0;
      break;
    }
  }
  ResetTokenMarks(engine);
}

// Clears the state of a single token; unlike ResetSentenceScan it leaves the scan position and the
// word index alone.
void ResetTokenizer(CEngine* engine) {
  engine->tokenCase = ' ';
  engine->tokenFound = 0;
  engine->entryNumber = 0;
  engine->bracketMarks = 0;
  engine->lookupMark = 0;
  engine->tokenizerFlag = 0;
  engine->tokenText2[0] = '\0';
}

// Answers 1 when the letter was stored as a finished token with class 'L', else 0. Besides one
// letter it accepts an "s" with an apostrophe after it.
int16_t AnalyseSingleLetterToken(CEngine* engine, int16_t length) {
  char* text = engine->currentText;
  const bool apostropheS = length == 2 && (text[0] == 's' || text[0] == 'S') && (text[1] == '\'' || text[1] == '\xC2');
  if (length != 1 && !apostropheS) return 0;
  const int p = engine->scanPos;
  const char next = WindowAt(engine, p + 1);
  if (next == ')' || next == '>') {
    // Outside quotes the bracket joins the letter: "a )" becomes "a)" and the position moves to p
    // + 2. Inside quotes the letter is stored alone and the bracket stays in the window.
    if (engine->quoteParity == 0) {
      const char bracket[2] = {next, '\0'};
      AppendText(text, bracket);
      CopyText(engine->tokenText, text);
      engine->scanPos = static_cast<int16_t>(p + 2);
    }
    return StoreLetterToken(engine, text);
  }
  // A letter alone between quotes: in '" a "' the position is on the blank after the letter, with
  // the opening mark at p - 3 and the closing one at p + 1.
  if (engine->quoteParity != 0 && next == '"' && p >= 3 && WindowAt(engine, p - 3) == '"')
    return StoreLetterToken(engine, text);

  // A capital with a dot is an initial unless the dictionary knows the letter, alone or with the
  // dot; then 0 leaves it to the caller. The text is copied into the key again before the second
  // look-up, as the first works on a writable buffer.
  if (IsAsciiUpper(text[0]) && next == '.' && !IsDigitClass(WindowAt(engine, p + 3))) {
    char key[kLookupKeySize];
    CopyText(key, text);
    if (LookUpKey(engine, key) != 0 && LookUpCurrentWord(engine, key) != 0) return 0;
    CopyText(key, text);
    AppendText(key, " .");
    if (LookUpKey(engine, key) != 0 && LookUpCurrentWord(engine, key) != 0) return 0;
    // The dot is taken only when something other than a capital follows in the window. At the
    // window's end it is left, as it may close the sentence.
    if (p + 2 < engine->windowLength && !IsAsciiUpper(WindowAt(engine, p + 3))) {
      AppendText(text, ".");
      AppendText(engine->tokenText, ".");
      engine->tokenCase = 'L';
      engine->scanPos = static_cast<int16_t>(p + 2);
      return StoreLetterToken(engine, text);
    }
  }

  // The expression look-up below is only a test, so both positions are put back whatever it finds.
  // When it succeeds the letter is stored as a literal, and the answer is still 0.
  const int16_t savedPos = engine->scanPos;
  const int16_t savedEnd = engine->matchEnd;
  char key[kLookupKeySize];
  BuildWindowKey(engine, text, key);
  if (LookUpKey(engine, key) != 0 && engine->matchLength != 0 && LookUpCurrentWord(engine, key) != 0) {
    engine->scanPos = savedPos;
    engine->matchEnd = savedEnd;
    ResetCurrentToken(engine, text);
    engine->tokenEnd = engine->scanPos;
    AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
  }
  engine->scanPos = savedPos;
  engine->matchEnd = savedEnd;
  return 0;
}

// Answers 1 when the letter was added to the noun before it and its own token removed, so that the
// list is one shorter. An "i" may also be recoded in place, which answers 0.
int16_t AttachLetterDesignator(CEngine* engine, int16_t i) {
  CWordList* list = engine->wordList;
  CToken* token = TokenAt(engine, i);
  CToken* noun = TokenAt(engine, i - 1);
  if (list == nullptr || i <= 1 || token == nullptr || noun == nullptr) return 0;
  if (!IsNounCode(engine, noun->code) || IsVerbCode(engine, noun->code)) return 0;
  const char* text = token->tokenText[0] != '\0' ? token->tokenText : token->sourceText;
  const char letter3 = GetNounFeature5At(engine, static_cast<int16_t>(i - 1));

  if ((text[0] == 'i' || text[0] == 'I') && text[1] == '\0') {
    // Looks for a verb that could have "I" as its subject. A finite form, or one without '8' at
    // index 3, leaves the letter alone; other verb forms, adverbs and unknown words are passed
    // over, and any other token ends the search.
    for (int k = i + 1; k <= list->Count(); ++k) {
      const CToken* next = list->Get(k);
      const bool verb = IsVerbCode(engine, next->code) || next->code[0] == 'z';
      if (verb) {
        if (IsFiniteVerbForm(next->code) || next->code[3] != '8') return 0;
        continue;
      }
      if (IsAdverbCode(engine, next->code)) continue;
      if (next->code[0] == '0' && next->code[1] == '0') continue;
      break;
    }
    if (letter3 != kDesignatorNoun && letter3 != kNameLikeNoun) {
      // Storing the literal replaces the token, so its case letters, last mark and word id are
      // saved first and carried over to the new one.
      char code29 = token->code[28], code30 = token->code[29], code1232 = token->code[1231];
      const int32_t wordId = token->wordId;
      DictEntryRecord literal;
      MakeLiteralEntry(engine, text, &literal);
      std::memset(literal.code, ' ', 30);
      std::memcpy(literal.code, kRomanLetterCode, sizeof kRomanLetterCode - 1);
      literal.code[27] = 'h';
      literal.code[28] = code29;
      literal.code[29] = code30;
      literal.code[1231] = code1232;
      const char savedCase = engine->tokenCase;
      // The store runs with a blank case letter, since the literal's code already holds the saved
      // one; the engine's own value is put back afterwards.
      engine->tokenCase = ' ';
      engine->tokenEnd = token->endPosition;
      AddWordFromLookup(engine, literal, i);
      engine->tokenCase = savedCase;
      if (CToken* replaced = TokenAt(engine, i)) replaced->wordId = wordId;
      return 0;
    }
  } else if ((text[0] == 'a' || text[0] == 'A') && text[1] == '\0') {
    // An "a" that the group test accepts is kept as a word of its own, unless a quotation mark
    // comes next.
    if (i < list->Count() && g_laterRules.isGroupOfType(engine, 4, 3, i, 0, 0) != 0) {
      const CToken* next = list->Get(i + 1);
      if (next == nullptr || next->code[0] != '"') return 0;
    }
    if (letter3 != kDesignatorNoun && !(letter3 == kNameLikeNoun && text[0] == 'A')) return 0;
  } else {
    return 0;
  }
  MakeNounAt(engine, static_cast<int16_t>(i - 1));
  // The text belongs to the letter's token, so it is added to the readings before that token is
  // removed.
  AddLetterToReadings(noun, text);
  list->RemoveWord(i);
  return 1;
}

void LookUpTokenWithExpressions(CEngine* engine, LookupRecord record, int16_t* index) {
  LookUpExpressionsAt(engine, std::move(record), index, 0);
}

// The dot test comes first because it can move the scan position, from which the token's end is
// taken. When the recoding answers 0, the entry at this index is stored anew as a literal of the
// token text.
void AddTokenFromLookup(CEngine* engine, DictEntryRecord record, int16_t* index) {
  ApplyAbbreviationDot(engine, &record);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, record, *index);
  if (RecodePrsForm(engine, engine->tokenClass, engine->currentText) == 0) {
    ResetCurrentToken(engine, engine->tokenText);
    AddWordFromLookup(engine, engine->entryRecords[0], *index);
  }
}

// The answer is not needed here: a dot that is taken shows in the scan position, and one that is
// left in the translation.
void ApplyAbbreviationDot(CEngine* engine, DictEntryRecord* record) {
  TakesAbbreviationDot(engine, record->code, record->translation);
}

void ApplyAbbreviationDotToLookupRecord(CEngine* engine, LookupRecord* record) {
  TakesAbbreviationDot(engine, record->code, record->translation);
}

}  // namespace en_es
