// The look-up of reduced word forms and the store of a word missing from the
// dictionary.
#include "engine/english_spanish/lexical/reduced_forms.h"

#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/prs_forms.h"
#include "engine/english_spanish/lexical/word_path.h"

namespace en_es {
namespace {

constexpr int kWordMax = 127;
constexpr int kContinuation = 127;

// One reduction rule: the ending it strips or exchanges, the least word
// length, the reading mark and the characters it strips. An exchange rule
// swaps 'z' and 's' at `swap` characters from the end and strips nothing.
struct ReductionRule {
  const char* ending;  // '?' stands for 'z' or 's', an apostrophe for ' or 0xC2
  int minLength;
  char mark;
  int stripped;
  int swap;  // 0: strip the ending; n: the letter n characters from the end
};
// Rules 1 to 8 in the order they are tried. The exchange rules read the
// spelling variants -ise/-ize, -ised/-ized, -ising/-izing.
constexpr ReductionRule kRules[] = {
    {"s'", 3, 'P', 2, 0},   {"'s", 3, 'R', 2, 0},  {"ness", 5, 'X', 4, 0}, {"ly", 3, 'D', 2, 0},
    {"i?e", 3, 'V', 0, 2},  {"i?ed", 4, 'Z', 0, 3}, {"i?ing", 5, 'G', 0, 4}, {"like", 5, 'L', 4, 0},
};
static_assert(sizeof kRules / sizeof kRules[0] == 8);

bool IsPrs(char c) { return c == 'P' || c == 'R' || c == 'S'; }

// The word ends in the rule's ending ('?' stands for 'z' or 's'; ' ' or
// 0xC2 count as apostrophes).
bool EndsWith(CEngine* engine, const char* word, size_t n, const char* ending) {
  const size_t e = std::strlen(ending);
  if (n < e) return false;
  for (size_t k = 0; k < e; ++k) {
    const char w = word[n - e + k];
    const char c = ending[k];
    if (c == '\'' ? IsApostrophe(engine, w) == 0 : c == '?' ? (w != 'z' && w != 's') : w != c) return false;
  }
  return true;
}

// The state of one call, kept over its passes.
struct Reduction {
  char candidate[kWordMax + 1] = " ";
  char key[kLookupKeySize] = {};
  int stripped = 0;
  bool found = false;
};

// The candidate (or a longer key) looked up into the current records with
// the alternative-entry index; the found flag.
bool LookUp(CEngine* engine, Reduction& r, const char* key, bool enumerate) {
  CopyString(key, r.key, kLookupKeySize - 1);
  int16_t status = 0, used = 0;
  int32_t result = std::max<int16_t>(engine->entryNumber, 0);
  engine->matchLength = 0;
  engine->matchDict = -1;
  if (enumerate)
    LookUpAlternate(engine, r.key, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &status,
                    &engine->matchDict, &used, 0, &result);
  else
    LookUpEntry(engine, r.key, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &status,
                &engine->matchDict, &used, 0, 0, &result);
  if (status == 0) engine->matchLength = 0;
  engine->matchLength = MatchBeyondToken(r.key, engine->lookupRecord.headword, engine->matchLength);
  engine->matchEnd = static_cast<int16_t>(engine->scanPos + engine->matchLength + 1);
  engine->tokenFound = status;
  // Negative: the key has no further entry.
  engine->entryNumber = static_cast<int16_t>(result > 0 ? result : -1);
  r.found = status != 0;
  return r.found;
}

void StoreCurrent(CEngine* engine) {
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
}

int16_t Fail(CEngine* engine, const char* word) {
  g_laterRules.lookUpAbbreviation(engine, word, &engine->entryRecords[0]);
  ResetCurrentToken(engine, word);
  return 0;
}

// Applies the first of rules 1 to 8 that matches; false when none does.
bool ApplyRule(CEngine* engine, const char* word, size_t n, Reduction& r) {
  for (const ReductionRule& rule : kRules) {
    if (static_cast<int>(n) < rule.minLength || !EndsWith(engine, word, n, rule.ending)) continue;
    if (rule.mark == 'X' && engine->wordInfoMode != 0) continue;
    engine->readingMark = rule.mark;
    r.stripped = rule.stripped;
    const size_t keep = n - size_t(rule.stripped);
    std::memcpy(r.candidate, word, keep);
    r.candidate[keep] = '\0';
    if (rule.swap != 0) {
      char& letter = r.candidate[keep - size_t(rule.swap)];
      letter = letter == 'z' ? 's' : 'z';
    } else if (rule.mark == 'X' && keep > 0 && r.candidate[keep - 1] == 'i') {
      r.candidate[keep - 1] = 'y';
    }
    return true;
  }
  return false;
}

// Mode 3 counts a result as found only when it strips more than the best.
bool Better(CEngine* engine, const Reduction& r, bool enumerate) {
  return !enumerate || r.stripped > engine->bestStripped;
}

// The follow-up reductions after a failed (or skipped) candidate; true when
// an entry was found (token class 'P').
bool FollowUp(CEngine* engine, Reduction& r, size_t wordLength, bool enumerate) {
  size_t n = std::strlen(r.candidate);
  const char mark = engine->readingMark;
  if (mark == 'R' && n >= 2 && r.candidate[n - 1] == 's') {
    // s's: the candidate may begin a dictionary expression in the window.
    r.candidate[n - 1] = '\0';
    ++r.stripped;
    char rest[kContinuation + 1] = {};
    const int end = std::min<int>(engine->scanPos + kContinuation, engine->windowLength);
    if (end > engine->scanPos && engine->window != nullptr)
      std::memcpy(rest, engine->window + engine->scanPos, size_t(end - engine->scanPos));
    char key[kLookupKeySize];
    JoinKey(r.candidate, rest, key);
    if (!LookUp(engine, r, key, enumerate)) return false;
    engine->tokenClass = 'P';
    return true;
  }
  if (mark != 'P' || n < 2 || r.candidate[n - 1] != 'e') return false;
  r.candidate[--n] = '\0';
  ++r.stripped;
  if (LookUp(engine, r, r.candidate, enumerate) && Better(engine, r, enumerate)) {
    engine->tokenClass = 'P';
    return true;
  }
  if (r.candidate[n - 1] == 'i') {
    r.candidate[n - 1] = 'y';  // ladies' gives lady
  } else if (n > 2 && r.candidate[n - 1] == r.candidate[n - 2]) {
    r.candidate[--n] = '\0';  // quizzes' gives quiz
  } else {
    return false;
  }
  r.stripped = static_cast<int>(wordLength - std::strlen(r.candidate));
  if (!LookUp(engine, r, r.candidate, enumerate) || !Better(engine, r, enumerate)) return false;
  engine->tokenClass = 'P';
  return true;
}

enum class Derived { kNo, kYes, kReject, kAccept, kFail };

// The derivation the reading mark asks for, on the token just stored.
Derived Derive(CEngine* engine, const char* word, bool enumerate) {
  const int16_t i = engine->currentWord;
  const char category = engine->entryRecords[0].code[0];
  switch (engine->readingMark) {
    case 'D':
      if (engine->singleWordMode != 0) return Derived::kNo;
      if (g_laterRules.deriveMenteAdverb(engine, i, 0) != 0) return Derived::kYes;
      if (engine->entryNumber < 0) {
        ResetCurrentToken(engine, word);
        return Derived::kFail;
      }
      return enumerate ? Derived::kFail : Derived::kReject;
    case 'X': {
      if (engine->singleWordMode != 0) return Derived::kNo;
      CToken* token = engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
      if (token == nullptr || !IsAdjectiveCode(engine, token->code)) return Derived::kNo;
      MakeAdjectiveAt(engine, i);
      return Derived::kYes;
    }
    case 'V':
      return category == 'v' ? Derived::kAccept : Derived::kReject;
    case 'Z':
      return category == 'z' ? Derived::kAccept : Derived::kReject;
    case 'G':
      return category == 'g' ? Derived::kAccept : Derived::kReject;
    case 'L':
      if (IsNounAt(engine, i) == 0) return Derived::kReject;
      KeepNounTranslations(engine, i);
      return g_laterRules.deriveMenteAdverb(engine, i, 2) != 0 ? Derived::kYes : Derived::kNo;
    default:
      return Derived::kNo;
  }
}

// One pass: 1 or 0 as the call's answer, -1 to try the next entry.
int RunPass(CEngine* engine, char* word, bool enumerate) {
  Reduction r;
  engine->readingMark = ' ';
  const size_t n = std::strlen(word);
  if (n < 3) return Fail(engine, word);

  bool accepted = false;
  if (IsApostrophe(engine, word[n - 1]) != 0) {
    std::memcpy(r.candidate, word, n - 1);
    r.candidate[n - 1] = '\0';
    r.stripped = 1;
    if (LookUp(engine, r, r.candidate, enumerate)) {
      const char* code = engine->entryRecords[0].code;
      engine->tokenClass = code[3] == 'm' || code[15] == 'm' ? 'P' : 'R';
      accepted = true;
    }
  }
  if (!accepted) {
    r = Reduction();
    if (!ApplyRule(engine, word, n, r)) return Fail(engine, word);
    if (Better(engine, r, enumerate) && LookUp(engine, r, r.candidate, enumerate)) {
      if (engine->readingMark == 'P' || engine->readingMark == 'R') engine->tokenClass = engine->readingMark;
      StoreCurrent(engine);
      accepted = true;
    } else if (!FollowUp(engine, r, n, enumerate)) {
      return Fail(engine, word);
    } else {
      accepted = true;
    }
  }

  if (enumerate) {
    if (!Better(engine, r, enumerate)) return 0;
    engine->bestStripped = static_cast<int16_t>(r.stripped);
    CopyString(r.candidate, word, kWordMax);
    if (!r.found || (engine->minimalExtent != 0 && engine->matchLength <= engine->minimalExtent)) return 0;
  }
  LookUpCurrentWord(engine, r.key);
  StoreCurrent(engine);

  const Derived derived = Derive(engine, word, enumerate);
  if (derived == Derived::kAccept) return 1;
  if (derived == Derived::kFail) return 0;
  bool ok = derived == Derived::kYes;
  if (derived != Derived::kReject && IsPrs(engine->tokenClass)) {
    ok = AcceptPrsReading(engine, engine->tokenClass, &engine->entryRecords[0]) != 0;
    if (!ok) {
      if (engine->entryNumber < 0 || enumerate) return 0;
      return -1;
    }
  }
  if (derived == Derived::kReject) return engine->entryNumber < 0 || enumerate ? 0 : -1;
  if (ok && derived == Derived::kYes) {
    CToken* token = engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
    if (token != nullptr) token->ToDictEntryRecord(&engine->entryRecords[0]);
  }
  return ok ? 1 : 0;
}

}  // namespace

int16_t LookUpDictionaryAtPosition(CEngine* engine, char* word, int16_t mode) {
  const bool enumerate = mode == kEnumerateReductions;
  if (!enumerate) engine->entryNumber = 0;
  // The next-entry passes are bounded by the results a query can report.
  for (int pass = 0; pass < kLookupResultMax; ++pass) {
    const int result = RunPass(engine, word, enumerate);
    if (result >= 0) return static_cast<int16_t>(result);
  }
  ResetCurrentToken(engine, word);
  return 0;
}

int16_t LookUpAtPosition(CEngine* engine, char* word, int16_t* stripped, int16_t minimalExtent) {
  engine->bestStripped = *stripped;
  engine->minimalExtent = minimalExtent;
  const int16_t result = LookUpDictionaryAtPosition(engine, word, kEnumerateReductions);
  *stripped = engine->bestStripped;
  return result;
}

void StoreUnknownWord(CEngine* engine, const char* word) {
  ResetCurrentToken(engine, word);
  char* code = engine->entryRecords[0].code;
  const char mark = engine->readingMark;
  bool possessive = false;
  char oldSource[kHeadwordSize] = {};
  if (mark == 'R' || mark == 'P') {
    code[0] = 'n';
    code[3] = mark == 'P' ? 'm' : 'e';
    code[4] = 's';
    const CToken* old = engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
    if (mark == 'R' && old != nullptr && old->dictNumber >= -1) {
      possessive = true;
      CopyText(oldSource, old->sourceText);
    }
  }
  if (code[27] == '0') code[27] = 'N';
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
  CToken* token = engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
  if (possessive && token != nullptr) {
    CopyText(token->sourceText, oldSource);
    AppendText(token->sourceText, "'s");
  }
}

}  // namespace en_es
