// What follows a successful look-up of the current word: expressions that
// must not be taken here, title-case expressions, the lower-case retry, and
// the two token rules for "1990's" and "book(s)".
#include "engine/english_spanish/lexical/lookup_refine.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/char_class.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {
namespace {

constexpr uint8_t kBlockedMark = 0xA4;
constexpr int kFollowingMax = 255;
constexpr char kNumberChars[] = "0123456789.,";

// Without a blank the whole text counts as the first word; a text that starts with a blank gives
// 0.
size_t FirstWordLength(const char* text) {
  const char* blank = std::strchr(text, ' ');
  return blank != nullptr ? size_t(blank - text) : std::strlen(text);
}

// The cast matters: where char is signed, a byte of 0xA4 is negative and would not equal the
// constant.
bool IsBlockedExpression(const LookupRecord& phrase) {
  return phrase.code[0] == 'p' && static_cast<uint8_t>(phrase.code[4]) == kBlockedMark;
}

// One look-up with both entry selectors 0; the found status.
int16_t LookUpInto(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                   int16_t* extent) {
  // These two stay changed on the engine after the call, which is why RetryLowerCase saves them
  // first.
  engine->lookupSelector = 0;
  engine->lookupCompanion = 0;
  int16_t status = 0, used = 0, dictNumber = -1;
  int32_t result = 0;
  *extent = 0;
  LookUpEntry(engine, text, entry, phrase, extent, &status, &dictNumber, &used, 0, 0, &result);
  // Trial look-ups into a local entry, as in CutOverlap, must not change the dictionary number of
  // the current word.
  if (entry == &engine->entryRecords[0]) engine->matchDict = dictNumber;
  return status;
}

// Replaces the whole current match: tokenFound, entry record 0, the phrase record, matchLength and
// matchDict. References to the phrase record therefore show the new expression afterwards.
int16_t LookUpCurrent(CEngine* engine, const char* text) {
  engine->tokenFound = LookUpInto(engine, text, &engine->entryRecords[0], &engine->lookupRecord,
                                  &engine->matchLength);
  return engine->tokenFound;
}

// Answers true for an empty range, so callers check the length first.
bool AllNumberChars(const char* from, const char* to) {
  for (const char* c = from; c < to; ++c)
    if (std::strchr(kNumberChars, *c) == nullptr) return false;
  return true;
}

// The following text begins with an expression that overlaps the current
// one: the current match is cut back to where it begins.
void CutOverlap(CEngine* engine, char* key) {
  const int16_t extent = engine->matchLength;
  // One byte longer than the most that is copied and filled with zeros, so the text is terminated
  // without further work. At the end of the window it stays empty and the loop below does not run.
  char following[kFollowingMax + 1] = {};
  const int from = engine->scanPos + 1;
  if (from < engine->windowLength) {
    const size_t n = std::min<size_t>(size_t(engine->windowLength - from), kFollowingMax);
    std::memcpy(following, engine->window + from, n);
  }
  int remaining = extent;
  bool found = false;
  for (int tries = 0; following[0] != '\0'; ++tries) {
    DictEntryRecord entry;
    LookupRecord phrase;
    int16_t scratchExtent = 0;
    const int16_t status = LookUpInto(engine, following, &entry, &phrase, &scratchExtent);
    if (scratchExtent > 0 && IsBlockedExpression(phrase)) {
      scratchExtent = 0;
      // Set only for the expression right behind the current word. The mark outlives this function
      // only if the current match ends up without an expression; LookUpCurrentWord then drops a
      // blocked match on a later call and clears the mark.
      if (tries == 0) engine->expressionBlock = 1;
    }
    const int w = static_cast<int>(FirstWordLength(following));
    if (scratchExtent > 0) {
      // What the following expression covers beyond the current match. With 10 characters
      // remaining, a first word of 3 and an extent of 9 give 3 + 9 - 10 = 2, an overlap; zero or
      // less means that it ends within the current match.
      scratchExtent = static_cast<int16_t>(scratchExtent + w - remaining);
      const size_t at = size_t(scratchExtent + w + 1);
      if (status != 0 && scratchExtent > 0 && (at >= std::strlen(following) || following[at] == ' ')) {
        found = true;
        break;
      }
    }
    // One word and its blank are passed over; a negative rest means the current match is used up.
    remaining -= w + 1;
    if (remaining < 0) break;
    // The last word has no blank behind it, so the cut is limited to the length and leaves an
    // empty text, which ends the loop.
    const size_t cut = std::min(std::strlen(following), size_t(w + 1));
    std::memmove(following, following + cut, std::strlen(following) - cut + 1);
  }
  if (found) {
    // The words passed over, each with its blank, are kept behind the first word. A first word of
    // 4 letters and one skipped word of 3 give 4 + 4 = 8, as in "take the". The key is shortened
    // in the caller's buffer.
    size_t length = FirstWordLength(engine->entryRecords[0].headword) + size_t(extent - remaining);
    length = std::min(length, std::strlen(key));
    key[length] = '\0';
    while (length > 0 && key[length - 1] == ' ') key[--length] = '\0';
    engine->matchLength = 0;
    if (LookUpCurrent(engine, key) == 0) {
      // The shortened text has no entry of its own, so the token starts again from the bare text.
      // LookUpCurrentWord tries lower case afterwards if tokenFound is still 0.
      ResetCurrentToken(engine, key);
      engine->entryRecords[0].dictNumber = -2;
      engine->matchDict = -2;
    } else if (engine->matchLength > 0) {
      engine->expressionBlock = 0;
    }
  }
  if (engine->matchLength > 0) engine->expressionBlock = 0;
}

// The following words of the key are capitalised where the expression's
// headword has them in lower case.
bool IsTitleCaseMatch(CEngine* engine, const char* key) {
  // A single word has nothing to compare and is never a title-case match.
  const char* blank = std::strchr(key, ' ');
  if (blank == nullptr) return false;
  const char* k = blank + 1;
  const char* h = engine->lookupRecord.headword;
  // A headword that repeats the first word is compared from its second.
  const std::string first(key, size_t(blank - key));
  if (std::strncmp(h, engine->entryRecords[0].headword, first.size()) == 0 && h[first.size()] == ' ')
    h += first.size() + 1;
  // The comparison stops at the shorter text, so key text behind the expression does not matter.
  // For the headword part "house", "White House" matches and "White house" does not; letters
  // inside a word must be equal as they stand.
  for (; *k != '\0' && *h != '\0'; ++k, ++h) {
    if (k[-1] == ' ') {
      if ((CharClassOf(*k) & CHAR_BASIC_UPPER) == 0 || ToLowerCp850(engine, *k) != *h) return false;
    } else if (*k != *h) {
      return false;
    }
  }
  return true;
}

void CapitaliseWords(CEngine* engine, char* text, int16_t paradigm, int16_t form) {
  char* word = text;
  while (*word != '\0') {
    while (*word == ' ') ++word;
    if (*word == '\0') break;
    char* end = word;
    while (*end != '\0' && *end != ' ') ++end;
    // Only the last word of a part is checked with the part's own paradigm and form; those before
    // it are checked as fixed text. A trailing blank leaves no word marked as last.
    const bool last = *end == '\0';
    const std::string piece(word, size_t(end - word));
    if (IsListedInvariable(engine, piece.c_str(), last ? paradigm : kFixedParadigm, last ? form : 0, false) == 0)
      *word = ToUpperCp850(engine, *word);
    word = end;
  }
}

void CapitaliseExpression(CEngine* engine) {
  LookupRecord& phrase = engine->lookupRecord;
  char code[kCodeSize + 1];
  std::memcpy(code, phrase.code, kCodeSize);
  code[kCodeSize] = '\0';
  // Such adjectives leave before anything is changed and before the list is set up, so there is
  // nothing to free on this path.
  if (code[0] == 'a' && HasCodeClass(engine, code, 'a') && GetClassBlock(engine, code, 'a')[3] == 'n') return;
  // Written to the phrase record even if its alternatives cannot be loaded; the local copy of the
  // code passed to LoadAlternatives keeps the earlier letter.
  phrase.code[1122] = 'L';
  AlternativesList list;
  InitAlternativesList(engine, &list);
  if (LoadAlternatives(&list, phrase.translation, phrase.paradigms, phrase.forms, nullptr, code) != 0) {
    for (int i = 0; i < kAltParts && GetPartParadigm(&list, i) != 0; ++i) {
      // The words are capitalised in a copy and then handed back to the list through SetPartText.
      char text[kAltPartTextSize];
      std::strncpy(text, GetPartText(&list, i), kAltPartTextSize - 1);
      text[kAltPartTextSize - 1] = '\0';
      CapitaliseWords(engine, text, GetPartParadigm(&list, i), GetPartForm(&list, i));
      SetPartText(&list, i, text, -1);
    }
    WriteAlternatives(&list, phrase.translation, phrase.paradigms, phrase.forms, nullptr);
  }
  FreeAlternativesList(&list);
}

// A capitalised first word tried again in lower case.
void RetryLowerCase(CEngine* engine, const char* key) {
  // Only the first word of the key is tried, so a success replaces an expression by a single word.
  char word[kTokenTextSize];
  const size_t n = std::min(FirstWordLength(key), size_t(kTokenTextSize - 1));
  std::memcpy(word, key, n);
  word[n] = '\0';
  bool changed = false, changedAfterFirst = false;
  for (size_t i = 0; i < n; ++i) {
    const char lower = ToLowerCp850(engine, word[i]);
    if (lower == word[i]) continue;
    word[i] = lower;
    changed = true;
    if (i > 0) changedAfterFirst = true;
  }
  if (!changed) return;
  engine->matchLength = 0;
  const int16_t selector = engine->lookupSelector;
  const int16_t companion = engine->lookupCompanion;
  if (LookUpCurrent(engine, word) != 0) {
    // One capital behind the first letter is enough for 'C': "House" gives 'L', while "HOUSE" and
    // "HoUse" give 'C'.
    engine->entryRecords[0].code[29] = changedAfterFirst ? 'C' : 'L';
  } else {
    engine->lookupSelector = selector;
    engine->lookupCompanion = companion;
  }
}

}  // namespace

// The steps depend on their order, because each one tests the match left by the step before. The
// answer is 1 in every case; callers read the outcome from tokenFound and matchLength.
int16_t LookUpCurrentWord(CEngine* engine, char* key) {
  LookupRecord& phrase = engine->lookupRecord;
  bool repeated = false;
  if (engine->matchLength > 0 && IsBlockedExpression(phrase) && engine->expressionBlock != 0) {
    engine->matchLength = 0;
    engine->expressionBlock = 0;
  }
  if (engine->matchLength > 0 && (phrase.code[2] == 'r' || phrase.code[2] == 'R')) {
    CutOverlap(engine, key);
    repeated = true;
  }
  // An expression with this mark is accepted only behind a comma token. At the start of the list,
  // or after another token, the entry's own headword is looked up instead, without its trailing
  // blanks.
  if (engine->matchLength > 0 && phrase.code[1317] == ';') {
    const CToken* previous =
        engine->wordList != nullptr && engine->currentWord > 1 ? engine->wordList->Get(engine->currentWord - 1) : nullptr;
    if (previous == nullptr || previous->code[0] != ',') {
      char headword[kHeadwordSize];
      std::strncpy(headword, engine->entryRecords[0].headword, kHeadwordSize - 1);
      headword[kHeadwordSize - 1] = '\0';
      for (size_t n = std::strlen(headword); n > 0 && headword[n - 1] == ' '; --n) headword[n - 1] = '\0';
      LookUpCurrent(engine, headword);
      repeated = true;
    }
  }
  if (engine->matchLength > 0 && engine->tokenCase == 'L' && IsTitleCaseMatch(engine, key))
    CapitaliseExpression(engine);
  // Lower case is tried only when a look-up was repeated here; a word that arrives as not found is
  // left alone.
  if (repeated && engine->tokenFound == 0) RetryLowerCase(engine, key);
  return 1;
}

int16_t LookUpWordPlain(CEngine* engine, char* key) {
  engine->wordInfoMode = 0;
  const int16_t result = LookUpCurrentWord(engine, key);
  engine->wordInfoMode = 1;
  return result;
}

void MarkNumericPossessive(CEngine* engine, int16_t length, char* word) {
  size_t n = std::strlen(word);
  if (length < 2 || n <= 2 || word[n - 2] != '\'' || word[n - 1] != 's') return;
  if (word[0] == '#' && n > 3 && AllNumberChars(word + 1, word + n - 2)) {
    // Moving n bytes takes the terminator along. "#1990's" becomes "1990's" in the caller's
    // buffer, and the number kept below is "1990". With anything but number characters behind the
    // '#', the word is left unchanged and the next test rejects it.
    std::memmove(word, word + 1, n);
    --n;
  }
  if (!AllNumberChars(word, word + n - 2)) return;
  engine->readingMark = 'R';
  const size_t number = std::min(n - 2, size_t(kTokenTextSize - 1));
  std::memcpy(engine->tokenText2, word, number);
  engine->tokenText2[number] = '\0';
  engine->tokenClass = 'H';
  engine->entryRecords[0].code[3] = 'e';
  engine->entryRecords[0].code[4] = 's';
}

int16_t JoinBracketedPlural(CEngine* engine) {
  CWordList* list = engine->wordList;
  const int16_t i = engine->currentWord;
  const char* w = engine->currentText;
  if (list == nullptr || i <= 2 || (std::strcmp(w, "s") != 0 && std::strcmp(w, "es") != 0 && std::strcmp(w, "ies") != 0))
    return 0;
  const CToken* bracket = list->Get(i - 1);
  // The closing bracket is still unread text, so it is checked in the window and not in the word
  // list.
  const int close = engine->scanPos + 1;
  if (bracket == nullptr || bracket->code[0] != '(' || close >= engine->windowLength || engine->window[close] != ')' ||
      IsNounAt(engine, static_cast<int16_t>(i - 2)) == 0)
    return 0;

  const int16_t noun = static_cast<int16_t>(i - 2);
  // The noun becomes the current word again, and the scan position moves to just behind the ')'.
  // For "book(s)" with "s" as word 3, currentWord goes back to 1.
  engine->currentWord = noun;
  engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
  list->RemoveWord(i - 1);
  // With the bracket gone, the plural ending has moved to the same index, if it was in the list
  // already.
  if (list->Count() >= i - 1) list->RemoveWord(i - 1);
  MakeNounAt(engine, noun);
  int16_t count = 0;
  KeepFirstHomonym(engine, noun, &count);

  CToken* token = list->Get(noun);
  const CTranslationList* homonym = token != nullptr ? token->GetAt(0) : nullptr;
  // The tokens are merged by now, so the answer is 1 even without a reading to extend.
  if (homonym == nullptr) return 1;
  for (int k = 0; k < homonym->Count(); ++k) {
    const TranslationVariant* variant = homonym->GetAt(k);
    if (!IsNounParadigm(engine, variant->paradigm)) continue;
    const int16_t paradigm = variant->paradigm;
    const int16_t plural = MapFormCode(engine, paradigm, variant->form, 0);
    // The "(" carries the noun's paradigm with the mapped form, and the ")" is fixed text. The
    // loop has to end after this, since the new "(" is itself a noun variant and would be extended
    // in the next round.
    token->InsertTranslationAt(0, static_cast<int16_t>(k + 1), paradigm, plural, "(");
    token->InsertTranslationAt(0, static_cast<int16_t>(k + 2), kFixedParadigm, 0, ")");
    break;
  }
  return 1;
}

}  // namespace en_es
