// The look-ups of one piece: the expression look-up over the rest of the
// window, the token from an accepted look-up, and the word path.
#include "engine/english_spanish/lexical/word_path.h"

#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/token_analysis.h"
#include "engine/english_spanish/lexical/token_coding.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {
namespace {

constexpr int kTextMax = 127;
constexpr char kNoMarks[] = "\\N";

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

CToken* CurrentToken(CEngine* engine) {
  return engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
}

bool HasContinuation(CEngine* engine) { return engine->entryNumber > 0; }

bool AcceptCurrent(CEngine* engine, char* key) { return LookUpCurrentWord(engine, key) != 0; }

// The texts of the general loop: the lower-cased piece and its key.
void PrepareGeneralKey(CEngine* engine, char* key) {
  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->currentText));
  char caseLetter = ' ';
  NormaliseWordCase(engine, engine->currentText, &engine->tokenLength, &engine->tokenFound, &caseLetter);
  engine->tokenCase = caseLetter;
  BuildWindowKey(engine, engine->currentText, key);
}

// A longer match that starts at a later word of the matched text wins over
// the current one when it reaches further and comes from a better dictionary.
void TryLongerMatchInside(CEngine* engine, char* key) {
  const int tokenLength = engine->tokenLength;
  const int matchLength = engine->matchLength;
  char inner[kLookupKeySize] = {};
  const int from = std::min<int>(tokenLength + 1, std::strlen(key));
  CopyString(key + from, inner, std::min(matchLength, kLookupKeySize - 1));
  for (size_t n = std::strlen(inner); n > 0 && inner[n - 1] == ' '; --n) inner[n - 1] = '\0';
  for (const char* c = std::strchr(inner, ' '); c != nullptr; c = std::strchr(c + 1, ' ')) {
    const int16_t savedPos = engine->scanPos, savedEnd = engine->matchEnd;
    const char savedClass = engine->tokenClass;
    DictEntryRecord entry;
    LookupRecord phrase;
    char subKey[kLookupKeySize];
    CopyString(key + from + (c + 1 - inner), subKey, kLookupKeySize - 1);
    int16_t length = 0, status = 0, dictNumber = -1, used = 0;
    int32_t result = 0;
    LookUpEntry(engine, subKey, &entry, &phrase, &length, &status, &dictNumber, &used, 0, 0, &result);
    length = status != 0 ? MatchBeyondToken(subKey, phrase.headword, length) : 0;
    const int reach = static_cast<int>(c + 1 - inner) + length;
    const bool better = status != 0 && length > 0 && reach > matchLength && dictNumber >= 0 &&
                        (engine->matchDict == -1 || engine->matchDict > dictNumber);
    engine->scanPos = savedPos;
    engine->matchEnd = savedEnd;
    engine->tokenClass = savedClass;
    // Only the check counts here: the scan position and class letter it
    // moves belong to the inner phrase, not to the current piece.
    const bool accepted = better && AcceptPhraseMatch(engine, &length, &phrase) != 0;
    engine->scanPos = savedPos;
    engine->tokenClass = savedClass;
    if (accepted) {
      engine->matchLength = 0;
      break;
    }
  }
  if (engine->matchLength == 0) {
    char alone[kLookupKeySize];
    CopyString(key, alone, std::min<int>(tokenLength, kLookupKeySize - 1));
    LookUpKeyAt(engine, alone, engine->matchDict, 0);
  }
}

// An accepted look-up kept while later results of the same key are tried.
struct AcceptedMatch {
  bool set = false;
  DictEntryRecord entry;
  LookupRecord phrase;
  int16_t matchLength = 0, matchEnd = 0, matchDict = -2;
  char caseLetter = ' ';

  void Keep(CEngine* engine) {
    set = true;
    entry = engine->entryRecords[0];
    phrase = engine->lookupRecord;
    matchLength = engine->matchLength;
    matchEnd = engine->matchEnd;
    matchDict = engine->matchDict;
    caseLetter = engine->tokenCase;
  }
  // Puts the kept look-up back and builds its token; false when none is kept.
  bool Build(CEngine* engine) const {
    if (!set) return false;
    engine->entryRecords[0] = entry;
    engine->lookupRecord = phrase;
    engine->matchLength = matchLength;
    engine->matchEnd = matchEnd;
    engine->matchDict = matchDict;
    engine->tokenCase = caseLetter;
    engine->tokenFound = 1;
    BuildTokenFromLookup(engine);
    return true;
  }
};

// The general expression loop; true when a token was built. A later result
// of the same key is tried after an accepted one only while the acceptance
// did not lengthen the match; the accepted one stays when no later one is.
bool RunGeneralLoop(CEngine* engine, char* key, int16_t savedDict, int16_t savedEntry) {
  AcceptedMatch accepted;
  for (int round = 0; round < kMaxLookUpRounds; ++round) {
    engine->tokenClass = 'W';
    LookUpKeyAt(engine, key, savedDict, savedEntry);
    if (engine->matchLength != 0) {
      const int after = engine->scanPos + engine->matchLength + 1;
      if (after + 1 < engine->windowLength && engine->window[after] == '-' && engine->window[after + 1] != ' ') {
        const int cut = std::min<int>(engine->tokenLength + 1 + engine->matchLength, std::strlen(key));
        key[cut] = '\0';
        char* blank = std::strrchr(key, ' ');
        if (blank != nullptr) *blank = '\0';
        LookUpKeyAt(engine, key, savedDict, 0);
        engine->entryNumber = -1;
      }
    }
    if (engine->matchLength != 0) TryLongerMatchInside(engine, key);
    if (engine->tokenFound == 0) return accepted.Build(engine);
    const int16_t before = engine->matchLength;
    const bool continuation = HasContinuation(engine);
    const int16_t next = engine->entryNumber;
    if (AcceptCurrent(engine, key)) {
      if (!continuation || engine->matchLength > before) {
        BuildTokenFromLookup(engine);
        return true;
      }
      accepted.Keep(engine);
      savedEntry = next;
      continue;
    }
    if (!continuation) return accepted.Build(engine);
    savedEntry = next;
  }
  return accepted.Build(engine);
}

// The capitalised-word loop; true when a token was built. As the general
// loop, a later result is tried after an accepted one that reports more.
bool RunCapitalisedLoop(CEngine* engine, char* key, bool firstCondition) {
  const int16_t savedDict = engine->matchDict;
  int16_t entry = engine->entryNumber;
  AcceptedMatch accepted;
  for (int round = 0; round < kMaxLookUpRounds; ++round) {
    char written[kLookupKeySize];
    CopyString(key, written, kLookupKeySize - 1);
    if (LookUpKeyAt(engine, key, savedDict, entry) == 0) return accepted.Build(engine);
    const bool continuation = HasContinuation(engine);
    entry = engine->entryNumber;
    if (AcceptCurrent(engine, key)) {
      int16_t length = static_cast<int16_t>(
          std::min<int>(engine->matchLength + engine->tokenLength + 1, std::strlen(written)));
      int16_t found = 0;
      char caseLetter = ' ';
      NormaliseWordCase(engine, written, &length, &found, &caseLetter);
      if (caseLetter == 'L') caseLetter = ' ';
      const CToken* token = CurrentToken(engine);
      if (caseLetter == 'C' && engine->allCapitals == 0 && token != nullptr && std::strlen(token->tokenText) > 1 &&
          firstCondition && IsAsciiUpper(token->sourceText[1]))
        caseLetter = ' ';
      engine->tokenCase = caseLetter;
      if (!continuation) {
        BuildTokenFromLookup(engine);
        return true;
      }
      accepted.Keep(engine);
      continue;
    }
    if (!continuation) return accepted.Build(engine);
  }
  return accepted.Build(engine);
}

// The first word of a text in lower case, at most kTextMax letters.
void LowerFirstWord(const char* text, char* out) {
  size_t n = 0;
  while (text[n] != '\0' && text[n] != ' ' && n < kTextMax) {
    out[n] = ToLowerCp850(nullptr, text[n]);
    ++n;
  }
  out[n] = '\0';
}

// The category and subclass letters of the text's entry; false when it has none.
bool EntryLetters(CEngine* engine, const char* text, char letters[2]) {
  DictEntryRecord entry;
  if (text[0] == '\0' || LookUpTextEntry(engine, text, &entry) != 1) return false;
  letters[0] = entry.code[0];
  letters[1] = entry.code[1];
  return true;
}

bool LettersAre(const char letters[2], const char* categories, const char* subclasses) {
  return std::strchr(categories, letters[0]) != nullptr &&
         (subclasses == nullptr || std::strchr(subclasses, letters[1]) != nullptr);
}

bool EntryIs(CEngine* engine, const char* text, const char* categories, const char* subclasses) {
  char letters[2];
  return EntryLetters(engine, text, letters) && LettersAre(letters, categories, subclasses);
}

// At the sentence start the capital is the sentence's: an auxiliary or modal
// before a pronoun (also "I") or an article ("Will she go?", "May I come?")
// keeps its lower-case reading although the dictionary holds a name or a
// month of the same spelling. So does a verb before an article, an
// imperative ("Mark the page.", "Bill the client."). Before a verb, a number
// or another capitalised word the written form decides ("Will is here.",
// "May 5").
bool IsAuxiliaryBeforeSubject(CEngine* engine, const char* written, const char* key) {
  if (engine->currentWord != 1 || !IsAsciiUpper(written[0])) return false;
  char word[kTextMax + 1];
  LowerFirstWord(written, word);
  char letters[2];
  if (!EntryLetters(engine, word, letters)) return false;
  const bool auxiliary = LettersAre(letters, "v", "234");
  if (!auxiliary && !LettersAre(letters, "vy", nullptr)) return false;
  const char* next = std::strchr(key, ' ');
  if (next == nullptr) return false;
  const bool pronounI = auxiliary && next[1] == 'I' && (next[2] == ' ' || next[2] == '\0');
  if (!IsAsciiLower(next[1]) && !pronounI) return false;
  char following[kTextMax + 1];
  LowerFirstWord(next + 1, following);
  return EntryIs(engine, following, auxiliary ? "mt" : "t", nullptr);
}

void MarkSlashOrHyphenWord(CEngine* engine, char mark) {
  CToken* token = CurrentToken(engine);
  if (token == nullptr) return;
  if (engine->tokenCase != ' ') token->code[29] = engine->tokenCase;
  if (std::strchr(kNoMarks, token->code[27]) == nullptr || token->code[27] == '\0') token->code[27] = mark;
}

}  // namespace

namespace {

int CountWords(const char* text, size_t length) {
  int words = 0;
  for (size_t k = 0; k < length; ++k)
    if (text[k] != ' ' && (k == 0 || text[k - 1] == ' ')) ++words;
  return words;
}

// A phrase whose first word inflects ("sit down" matched on "sits down"):
// the match ends at a word end of the key and covers as many words as the
// headword, so it covers the key's first word too. Gapped headwords are
// measured by their own rules.
bool InflectedHeadCovers(const char* key, size_t word, const char* phraseHeadword, int16_t matchLength) {
  const size_t length = std::strlen(key);
  const size_t end = static_cast<size_t>(matchLength);
  if (std::strchr(phraseHeadword, '{') != nullptr || key[word] != ' ' || end <= word + 1 || end > length ||
      (key[end] != ' ' && key[end] != '\0'))
    return false;
  const char* blank = std::strchr(phraseHeadword, ' ');
  if (blank == nullptr || word + std::strlen(blank) != end) return false;
  for (size_t k = 0; blank[k] != '\0'; ++k)
    if (ToLowerCp850(nullptr, blank[k]) != ToLowerCp850(nullptr, key[word + k])) return false;
  return CountWords(key, end) == CountWords(phraseHeadword, std::strlen(phraseHeadword));
}

}  // namespace

int16_t MatchBeyondToken(const char* key, const char* phraseHeadword, int16_t matchLength) {
  const size_t word = std::strcspn(key, " ");
  const size_t head = std::strlen(phraseHeadword);
  if (matchLength <= 0) return matchLength;
  const int16_t beyond = static_cast<int16_t>(std::max<int>(0, matchLength - static_cast<int>(word) - 1));
  // Before the length test: an inflected first word may be as long as the
  // whole headword or longer ("looking at" matched as "look at").
  if (InflectedHeadCovers(key, word, phraseHeadword, matchLength)) return beyond;
  if (head <= word || matchLength < static_cast<int16_t>(head)) return matchLength;
  for (size_t k = 0; k < word; ++k)
    if (ToLowerCp850(nullptr, key[k]) != ToLowerCp850(nullptr, phraseHeadword[k])) return matchLength;
  if (phraseHeadword[word] != ' ') return matchLength;
  return beyond;
}

int16_t LookUpKeyAt(CEngine* engine, char* key, int16_t dictNumber, int16_t entryNumber) {
  int16_t status = 0, used = 0;
  int32_t result = std::max<int16_t>(entryNumber, 0);
  engine->matchLength = 0;
  engine->matchDict = dictNumber;
  LookUpEntry(engine, key, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &status,
              &engine->matchDict, &used, 0, 0, &result);
  if (status == 0) engine->matchLength = 0;
  engine->matchLength = MatchBeyondToken(key, engine->lookupRecord.headword, engine->matchLength);
  engine->tokenFound = status;
  engine->entryNumber = static_cast<int16_t>(result > 0 ? result : -1);
  engine->matchEnd = static_cast<int16_t>(engine->scanPos + engine->matchLength + 1);
  return status;
}

void JoinKey(const char* text, const char* rest, char* key) {
  const size_t a = std::min<size_t>(std::strlen(text), kLookupKeySize - 1);
  const size_t b = std::min<size_t>(std::strlen(rest), kLookupKeySize - 1 - a);
  std::memmove(key, text, a);
  std::memcpy(key + a, rest, b);
  key[a + b] = '\0';
}

void BuildWindowKey(CEngine* engine, const char* text, char* key) {
  char rest[kRestMax + 1] = {};
  const int available = std::max(0, engine->windowLength - engine->scanPos);
  const int n = std::min(kRestMax, available);
  if (n > 0 && engine->window != nullptr) std::memcpy(rest, engine->window + engine->scanPos, n);
  rest[n] = '\0';
  JoinKey(text, rest, key);
}

int16_t LookUpWithWindowRest(CEngine* engine) {
  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->currentText));
  char key[kLookupKeySize];
  BuildWindowKey(engine, engine->currentText, key);
  return LookUpKeyAt(engine, key, -1, 0);
}

void BuildTokenFromLookup(CEngine* engine) {
  int16_t index = engine->currentWord;
  if (engine->matchLength < 1 || engine->matchEnd > engine->windowLength) {
    AddTokenFromLookup(engine, engine->entryRecords[0], &index);
    return;
  }
  LookupRecord copy = engine->lookupRecord;
  LookUpTokenWithExpressions(engine, std::move(copy), &index);
}

void AnalyseWordPiece(CEngine* engine) {
  engine->tokenCase = ' ';
  char saved[kTextMax + 1];
  CopyText(saved, engine->currentText);

  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->currentText));
  if (HandleRomanNumeral(engine, 0) != 0 || JoinBracketedPlural(engine) != 0 ||
      AnalyseSingleLetterToken(engine, engine->tokenLength) != 0 || AnalyseNoToken(engine) != 0)
    return;
  if (g_laterRules.lookUpAbbreviation(engine, engine->currentText, &engine->entryRecords[0]) != 0) {
    BuildTokenFromLookup(engine);
    return;
  }

  CopyText(engine->currentText, saved);
  engine->tokenLength = static_cast<int16_t>(std::strlen(saved));
  char key[kLookupKeySize];
  BuildWindowKey(engine, engine->currentText, key);
  bool innerCapital = false;
  for (const char* c = saved + 1; *c != '\0' && *saved != '\0'; ++c) innerCapital = innerCapital || IsAsciiUpper(*c);
  const CToken* token = CurrentToken(engine);
  const char first = token != nullptr ? token->sourceText[0] : saved[0];
  const int16_t i = engine->currentWord;

  bool positionStep = false;
  const bool lowerStart = (i == 1 && IsAsciiLower(first)) || (i != 1 && !IsAsciiUpper(first));
  if (lowerStart && innerCapital) {
    if (LookUpKeyAt(engine, key, -1, 0) != 0 && AcceptCurrent(engine, key)) {
      engine->tokenCase = ' ';
      BuildTokenFromLookup(engine);
      return;
    }
    positionStep = true;
  } else {
    const bool firstCondition = (i == 1 && !IsAsciiLower(first)) || IsAsciiUpper(first);
    if (firstCondition && IsAuxiliaryBeforeSubject(engine, saved, key)) {
      positionStep = false;
    } else if (firstCondition || (std::strlen(saved) >= 2 && saved[0] == '-' && IsAsciiUpper(saved[1]))) {
      engine->matchDict = -1;
      engine->entryNumber = 0;
      if (RunCapitalisedLoop(engine, key, firstCondition)) return;
      positionStep = true;
    }
  }
  if (positionStep && LookUpDictionaryAtPosition(engine, engine->currentText, 0) != 0) {
    BuildTokenFromLookup(engine);
    return;
  }

  // General expression loop, with one case retry.
  CopyText(engine->currentText, saved);
  PrepareGeneralKey(engine, key);
  const int16_t savedDict = -1;
  const int16_t savedEntry = 0;
  bool retried = false;
  for (;;) {
    if (RunGeneralLoop(engine, key, savedDict, savedEntry)) return;
    if (LookUpDictionaryAtPosition(engine, engine->currentText, 0) != 0) {
      BuildTokenFromLookup(engine);
      return;
    }
    if (std::strchr(engine->currentText, '/') != nullptr && AnalyseSlashWord(engine)) {
      MarkSlashOrHyphenWord(engine, '/');
      return;
    }
    if (std::strchr(engine->currentText, '/') == nullptr && std::strchr(engine->currentText, '-') != nullptr &&
        AnalyseHyphenatedWord(engine) != 0) {
      MarkSlashOrHyphenWord(engine, '-');
      return;
    }
    if (retried || std::strcmp(saved, engine->currentText) == 0) break;
    if (engine->tokenCase == 'C' || engine->tokenCase == '2') {
      engine->currentText[0] = ToUpperCp850(engine, engine->currentText[0]);
    } else if (engine->tokenCase != ' ') {
      CopyText(engine->currentText, saved);
    } else {
      break;
    }
    engine->tokenLength = static_cast<int16_t>(std::strlen(engine->currentText));
    BuildWindowKey(engine, engine->currentText, key);
    retried = true;
  }

  if (AnalysePrefixedWord(engine, engine->currentText, &engine->entryRecords[0])) {
    BuildTokenFromLookup(engine);
    return;
  }
  int16_t length = static_cast<int16_t>(std::strlen(engine->currentText));
  int16_t found = 0;
  char scratchCase = ' ';
  NormaliseWordCase(engine, engine->currentText, &length, &found, &scratchCase);
  if (AnalysePrefixedWord(engine, engine->currentText, &engine->entryRecords[0])) {
    BuildTokenFromLookup(engine);
    return;
  }
  CopyText(engine->currentText, saved);
  StoreUnknownWord(engine, engine->currentText);
}

}  // namespace en_es
