// Contractions and negated verb forms taken apart into their words.
#include "engine/english_spanish/lexical/contractions.h"

#include <cstring>
#include <new>
#include <string>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/word_path.h"

namespace en_es {
namespace {

constexpr int kTextMax = 127;
constexpr int kPhraseWords = 7;
constexpr int16_t kDemonstrativeParadigm = 712;  // "est": este, esta, estos, estas, esto
constexpr int16_t kDemonstrativeForm = 5;
constexpr char kHadAdverbLetter = '\xAB';

// The expansion's front by category letter '1' to '8'; '2' with subclass
// '1' takes the row of '3'.
constexpr const char* kExpansionFronts[] = {"a", "wi", "sha", "", "", "ha", "i", "woul"};
static_assert(sizeof kExpansionFronts / sizeof kExpansionFronts[0] == 8);

// Negated verb letter at position 4 and its positive letter.
struct Negation {
  char negated;
  char positive;
};
constexpr Negation kNegations[] = {{'3', '1'}, {'4', '2'}, {'5', '0'}, {'7', '0'}, {'8', '6'}};

CToken* WordAt(CEngine* engine, int i) { return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr; }
int WordCount(CEngine* engine) { return engine->wordList != nullptr ? engine->wordList->Count() : 0; }
char CategoryAt(CEngine* engine, int i) {
  const CToken* t = WordAt(engine, i);
  return t != nullptr ? t->code[0] : '\0';
}
char CodeAt(CEngine* engine, int i, int position) {
  const CToken* t = WordAt(engine, i);
  return t != nullptr ? t->code[position - 1] : '\0';
}
bool IsOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// One look-up of text into the current records from dictionary 0.
bool LookUpText(CEngine* engine, const char* text) {
  char key[kLookupKeySize];
  CopyString(text, key, kLookupKeySize - 1);
  int16_t status = 0, used = 0, dictNumber = 0;
  int32_t result = 0;
  engine->matchLength = 0;
  LookUpEntry(engine, key, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &status,
              &dictNumber, &used, 0, 0, &result);
  if (status == 0) engine->matchLength = 0;
  const char* blank = std::strchr(key, ' ');
  if (status != 0 && blank != nullptr && engine->matchLength > 0) {
    // The length the phrase covers behind the first word and its blank.
    const int first = static_cast<int>(blank - key) + 1;
    engine->matchLength = static_cast<int16_t>(engine->matchLength > first ? engine->matchLength - first : 0);
  }
  engine->tokenFound = status;
  return status != 0;
}

// An adverb whose second adverb letter marks the past ("she'd already gone").
bool IsHadAdverb(CEngine* engine, int i) {
  CToken* t = WordAt(engine, i);
  return t != nullptr && IsAdverbCode(engine, t->code) && GetClassBlock(engine, t->code, 'd')[1] == kHadAdverbLetter;
}

// 's read as "has" rather than "is".
bool ReadsHas(CEngine* engine, int i, int n) {
  const char next = CategoryAt(engine, i + 1);
  if (i + 2 < n && next == 'd' && IsOneOf(CategoryAt(engine, i + 2), "ze") &&
      (g_laterRules.isPhraseBoundaryAfter(engine, static_cast<int16_t>(i + 2)) == 0 || CodeAt(engine, i + 2, 12) == 'i'))
    return true;
  if (i + 1 >= n || !IsOneOf(next, "ez")) return false;
  const char after = CategoryAt(engine, i + 2);
  return g_laterRules.isPhraseBoundaryAfter(engine, static_cast<int16_t>(i + 1)) == 0 || IsOneOf(after, "ts") ||
         (after == 'm' && CodeAt(engine, i + 2, 6) != 'r') || CodeAt(engine, i + 1, 12) == 'i' ||
         CodeAt(engine, i + 1, 2) == '1';
}

// 'd read as "had" rather than "would"; j is the first word after the
// adverb-like words behind the contraction.
bool ReadsHad(CEngine* engine, int i, int j, int n) {
  if (j >= n) return false;
  if (IsOneOf(CategoryAt(engine, j), "ze")) return true;
  if (j - 1 > i && IsHadAdverb(engine, j - 1)) return true;
  return j - 2 > i && CategoryAt(engine, j - 1) == 'f' && IsHadAdverb(engine, j - 2) &&
         IsFiniteVerbAt(engine, static_cast<int16_t>(j)) != 0;
}

// Word i's word-information record split after `keep` characters; word
// i + 1 receives the new record.
void SplitSpan(CEngine* engine, int i, int keep) {
  CToken* word = WordAt(engine, i);
  CToken* next = WordAt(engine, i + 1);
  if (word == nullptr || next == nullptr || word->wordId < 0) return;
  int32_t newId = 0;
  engine->wordInfo.SplitWord(word->wordId, &newId, keep, -1);
  if (newId != 0) next->wordId = newId;
}

// An empty token after word i, ended where word i ends; false when none
// could be inserted.
bool InsertEmptyToken(CEngine* engine, int i) {
  const CToken* word = WordAt(engine, i);
  if (word == nullptr) return false;
  // The current entry holds the look-up the caller puts next: it is kept.
  const DictEntryRecord kept = engine->entryRecords[0];
  ResetCurrentToken(engine, "");
  CToken* token = NewTokenFromEntry(engine->entryRecords[0], word->endPosition, 'W');
  engine->entryRecords[0] = kept;
  if (token == nullptr) return false;
  return engine->wordList->InsertAt(i, token) != 0;
}

// The words i + 2 .. i + 1 + count go into the expansion at i + 1; word i
// takes over their spans.
void AbsorbWords(CEngine* engine, int i, int count) {
  for (int k = 0; k < count && WordCount(engine) >= i + 2; ++k) {
    CToken* absorbed = WordAt(engine, i + 2);
    if (absorbed->code[29] != engine->tokenCase) engine->tokenCase = ' ';
    const CToken* word = WordAt(engine, i);
    if (word->wordId >= 0 && absorbed->wordId >= 0) engine->wordInfo.InheritSpan(word->wordId, absorbed->wordId);
    engine->wordList->RemoveWord(i + 2);
  }
}

// The expansion (and a phrase it begins over the following words) at i + 1;
// true when a word was put there.
bool PutExpansion(CEngine* engine, int i, const char* expansion, char caseLetter, const char* suffixText) {
  std::string phrase = expansion;
  int noted[kPhraseWords] = {};
  int appended = 0;
  std::string words;
  for (int k = 0; k < kPhraseWords && i + 1 + k <= WordCount(engine); ++k) {
    const std::string next = WordAt(engine, i + 1 + k)->tokenText;
    const std::string longer = words.empty() ? next : words + " " + next;
    if (static_cast<int>(phrase.size() + 1 + longer.size()) > kTextMax) break;
    words = longer;
    noted[appended++] = static_cast<int>(words.size());
  }
  if (!words.empty()) phrase += " " + words;
  if (!LookUpText(engine, phrase.c_str())) return false;
  if (!InsertEmptyToken(engine, i)) return false;
  engine->currentWord = static_cast<int16_t>(i + 1);
  engine->tokenCase = caseLetter == 'C' ? 'C' : ' ';
  const int16_t end = WordAt(engine, i)->endPosition;
  CopyText(engine->tokenText, suffixText);
  engine->tokenEnd = end;
  bool put = false;
  if (engine->matchLength == 0) {
    put = AddWordFromLookup(engine, engine->entryRecords[0], static_cast<int16_t>(i + 1)) != 0;
  } else {
    int k = 0;
    while (k < appended && noted[k] < engine->matchLength) ++k;
    if (k < appended && noted[k] == engine->matchLength) {
      // Exactly the words the match covers are absorbed (have a look: a look).
      const LookupRecord match = engine->lookupRecord;
      const DictEntryRecord first = engine->entryRecords[0];
      int16_t lastEnd = end;
      if (const CToken* last = WordAt(engine, i + 2 + k)) lastEnd = last->endPosition;
      AbsorbWords(engine, i, k + 1);
      engine->tokenEnd = lastEnd;
      put = AddPhraseFromLookup(engine, first, match, static_cast<int16_t>(i + 1)) != 0;
    } else if (LookUpText(engine, expansion)) {
      put = AddWordFromLookup(engine, engine->entryRecords[0], static_cast<int16_t>(i + 1)) != 0;
    }
  }
  if (!put) {
    // The later stages need a reading on every word: the empty token goes.
    engine->wordList->RemoveAt(i);
    return false;
  }
  return true;
}

}  // namespace

void ExpandContractions(CEngine* engine) {
  const int i = engine->currentWord;
  CToken* word = WordAt(engine, i);
  if (word == nullptr) return;
  char* apostrophe = nullptr;
  for (char* c = word->sourceText; *c != '\0' && apostrophe == nullptr; ++c)
    if (IsApostrophe(engine, *c) != 0) apostrophe = c;
  if (apostrophe == nullptr) return;
  char suffix[kTextMax + 1];
  CopyText(suffix, apostrophe + 1);
  char suffixText[kTextMax + 1];
  CopyText(suffixText, apostrophe);
  *apostrophe = '\0';
  char first[kTextMax + 1];
  CopyText(first, word->sourceText);

  const char category = word->code[0];
  if (category < '1' || category > '8') return;
  int row = category - '1';
  if (category == '2' && word->code[1] == '1') row = 2;

  const int n = WordCount(engine);
  const char subclass = word->code[1];
  word->code[1] = '4';
  int j = i + 1;
  while (j < n && g_laterRules.isAdverbLike(engine, static_cast<int16_t>(j), static_cast<int16_t>(i))) ++j;
  word->code[1] = subclass;

  if (category == '7' && ReadsHas(engine, i, n)) row = 5;
  if (category == '8' && ReadsHad(engine, i, j, n)) row = 5;
  char expansion[kTextMax + 1];
  CopyText(expansion, kExpansionFronts[row]);
  AppendText(expansion, suffix);
  const char caseLetter = word->code[29];
  const int32_t wordId = word->wordId;
  const int16_t end = word->endPosition;

  char lowered[kTextMax + 1];
  for (size_t k = 0; k <= std::strlen(first); ++k) lowered[k] = ToLowerCp850(engine, first[k]);
  const bool demonstrative = std::strcmp(lowered, "that") == 0;
  if (!LookUpText(engine, demonstrative ? "it" : first)) return;
  DictEntryRecord& entry = engine->entryRecords[0];
  if (demonstrative) std::memcpy(entry.code, "m00", 3);
  if (entry.code[0] == 'm' && entry.code[5] == 'm') entry.code[5] = 'r';
  CopyText(engine->tokenText, first);
  engine->tokenEnd = end;
  if (AddWordFromLookup(engine, entry, static_cast<int16_t>(i)) == 0) return;
  word = WordAt(engine, i);
  if (demonstrative) word->SetTranslation(kDemonstrativeParadigm, kDemonstrativeForm, "est");
  word->code[29] = caseLetter;
  word->wordId = wordId;
  CopyText(word->sourceText, first);

  if (PutExpansion(engine, i, expansion, caseLetter, suffixText))
    SplitSpan(engine, i, static_cast<int>(std::strlen(first)));
}

void ExpandCannot(CEngine* engine) {
  const int i = engine->currentWord;
  CToken* word = WordAt(engine, i);
  if (word == nullptr || word->code[1] == '0') return;
  const Negation* negation = nullptr;
  for (const Negation& row : kNegations)
    if (word->code[3] == row.negated) negation = &row;
  if (negation == nullptr) return;

  if (!InsertEmptyToken(engine, i)) return;
  InsertLookedUpToken(engine, "not", static_cast<int16_t>(i + 1), 0);
  CToken* placed = WordAt(engine, i + 1);
  if (placed == nullptr || placed->Count() == 0 || placed->dictNumber == -2) {
    // "not" is not in the dictionary: the word stays as it was.
    engine->wordList->RemoveAt(i);
    return;
  }
  word = WordAt(engine, i);
  word->code[3] = negation->positive;
  const char* apostrophe = nullptr;
  for (const char* c = word->sourceText; *c != '\0' && apostrophe == nullptr; ++c)
    if (IsApostrophe(engine, *c) != 0) apostrophe = c;
  if (apostrophe != nullptr) SplitSpan(engine, i, static_cast<int>(apostrophe - word->sourceText));

  word->lookupMark = 1;
  zelvo::TrimRight(word->sourceText);
  char* text = word->sourceText;
  char* cut = nullptr;
  for (char* c = text + 1; *c != '\0' && cut == nullptr; ++c)
    if (IsApostrophe(engine, *c) != 0 && c[-1] == 'n') cut = c - 1;
  if (cut != nullptr) {
    *cut = '\0';
    if (std::strcmp(text, "ca") == 0) std::strcpy(text, "can");
  } else if (std::strcmp(text, "cannot") == 0) {
    std::strcpy(text, "can");
  }
  engine->currentWord = static_cast<int16_t>(i + 1);
}

}  // namespace en_es
