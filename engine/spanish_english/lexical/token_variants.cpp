// The token look-up with variants: the word for the entry just found, then
// the same text tried with its capitals lowered, with further entries of the
// same key, through the analysis of words missing from the dictionary, with
// a leading "a" read as the letter a-grave, and in lower case inside a
// passage of capitals. A variant that matches more of the following text
// wins and is built by a nested look-up; nested look-ups try no variants of
// their own, so the recursion is one level deep.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/token_lookup.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/unknown_words.h"

namespace es_en {

namespace {

constexpr int kKeySize = 256;
constexpr int kWordSize = 128;
constexpr int kPassMax = 100;      // a database that keeps answering "more" is cut off here
constexpr int kPhraseMarkFirst = 350;  // seven phrase control letters from here
constexpr int kPhraseMarkCount = 7;

class CDepthGuard {
 public:
  explicit CDepthGuard(int16_t& depth) : depth_(depth) { ++depth_; }
  ~CDepthGuard() { --depth_; }
  CDepthGuard(const CDepthGuard&) = delete;
  CDepthGuard& operator=(const CDepthGuard&) = delete;

 private:
  int16_t& depth_;
};

bool IsUpperByte(char c) {
  constexpr char kUpper[] = "\x80\x8E\x90\x92\x9A\xA5\xB4\xB5\xB6\xB7\xD2\xD3\xD4\xD6\xD7\xD8\xE0\xE2\xE9\xEA\xEB";
  return (c >= 'A' && c <= 'Z') || (c != '\0' && std::strchr(kUpper, c) != nullptr);
}

bool IsCapitalised(const char* text) {
  return IsUpperByte(text[0]) || (text[0] == '-' && text[1] != '\0' && IsUpperByte(text[1]));
}

// text lowered by the case-mark scan over its whole length; *mark its case.
void Lowered(CEngine* e, const char* text, char* out, char* mark) {
  CopyString(text, out, kKeySize - 1);
  int16_t length = static_cast<int16_t>(std::strlen(out));
  int16_t noMatch = 0;
  ComputeCaseMark(e, out, &length, &noMatch, mark);
}

bool Look(CEngine* e, const char* key, int32_t* flags, int32_t* more) {
  int16_t found = 0;
  LookUpEntry(e, key, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &found, &e->lookupAlt,
              &e->lookupStart, 0, flags, more);
  e->matchCount = found;
  return found != 0;
}

// Look with the further entries of a key: mostly no later dictionary has an
// entry that begins with the token, and the database's index answers that
// without the look-up.
bool LookFurther(CEngine* e, const char* key, int32_t* flags, int32_t* more) {
  int16_t found = 0;
  if (!LookUpFindsNothing(e, key, &e->entryRecords[0], &e->matchLength, &found, &e->lookupAlt, &e->lookupStart,
                          flags, more, false))
    LookUpEntry(e, key, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &found, &e->lookupAlt,
                &e->lookupStart, 0, flags, more);
  e->matchCount = found;
  return found != 0;
}

bool ClassBeforeIn(CEngine* e, const char* set) {
  if (e->wordCount < 2) return false;
  const char cls = GetClassLetterAt(e, static_cast<int16_t>(e->wordCount - 1));
  return cls != '\0' && std::strchr(set, cls) != nullptr;
}

bool AtSentenceStart(CEngine* e) {
  return e->wordCount == 1 || IsClauseDelimiterAt(e, static_cast<int16_t>(e->wordCount - 1));
}

bool IsAbbreviationLetter(const char* word) {
  return word[0] != '\0' && word[1] == '\0' && std::strchr("tlmn", word[0]) != nullptr;
}

// The locals of one LookUpToken call.
struct CVariantState {
  // The word buffers are read as text only: their first byte is enough.
  CVariantState(const char* t, int16_t m, int32_t c) : text(t), mode(m), continuation(c) {
    firstWord[0] = loweredFirst[0] = '\0';
  }
  const char* text;
  int16_t mode;
  int32_t continuation;
  int16_t startLength = 0;
  int16_t retryOnEntry = 0;
  char firstWord[kWordSize];
  char loweredFirst[kWordSize];
  char caseMark = ' ';
  bool joined = false;
  // Copies of the records at the first look-up (the phrase record only when
  // a phrase matched); not cleared first, they are read only once written.
  DictEntryRecord savedEntry;
  LookupRecord savedLookup;
};

// Step 3: the text with its capitals lowered; joined when it matches more.
void TryLowerCase(CEngine* e, CVariantState& s) {
  char work[kKeySize];
  Lowered(e, s.text, work, &s.caseMark);
  const int16_t remembered = e->lookupAlt;
  int32_t more = s.continuation;
  for (int pass = 0; pass < kPassMax && !s.joined; ++pass) {
    e->lookupAlt = remembered;
    int32_t flags = 2;
    const bool found = Look(e, work, &flags, &more);
    if (found && e->matchLength > s.startLength && LookUpToken(e, work, more, 0) &&
        e->matchLength > s.startLength) {
      s.joined = true;
    } else if (found && s.startLength == 0 && s.caseMark == 'C' && LookUpToken(e, work, more, 0)) {
      s.joined = true;
    } else {
      char mark = ' ';
      Lowered(e, s.firstWord, s.loweredFirst, &mark);
      s.caseMark = mark;
      e->lookupAlt = remembered;
    }
    if (more == 0) break;
  }
}

// Step 4a: further entries of the same key add their readings.
void AddFurtherEntries(CEngine* e, CVariantState& s, int16_t remembered) {
  if (remembered < 0) return;
  int32_t more = 0;
  int32_t flags = 2;
  const int16_t start = e->lookupStart;
  for (int pass = 0; pass < kPassMax; ++pass) {
    e->lookupAlt = static_cast<int16_t>(remembered + 1);
    e->lookupStart = start;
    if (LookFurther(e, s.text, &flags, &more) && e->matchLength == s.startLength)
      LookUpToken(e, s.text, more, 0);
    else
      e->lookupAlt = remembered;
    if (more == 0) break;
  }
}

bool Analyses(CEngine* e, const char* word, int16_t mode) { return AnalyzeUnknownWord(e, word, mode) != 0; }

bool TakesAGrave(CEngine* e, const CVariantState& s) {
  if (std::strlen(s.text) <= 1 || (s.text[0] != 'a' && s.text[0] != 'A') || s.text[1] != ' ') return false;
  return e->wordCount == 1 || e->tokenCaseMark == 'L' || s.firstWord[0] == 'A' || ClassBeforeIn(e, ".!?\xE9");
}

enum class Variants { kReturnOne, kToStep5, kRestored };

// Step 4: the variants of a word not joined by step 3.
Variants TryVariants(CEngine* e, CVariantState& s) {
  const int16_t remembered = e->lookupAlt;
  AddFurtherEntries(e, s, remembered);
  const bool capital = IsCapitalised(s.firstWord);
  CWord* word = GetWordAt(e, e->wordCount);
  CHomonym* first = FirstHomonym(word);
  if (first != nullptr && first->grammarCode[1] == '+' &&
      !(first->partOfSpeech == 'a' && HasSingleClassAt(e, e->wordCount)))
    return Variants::kToStep5;
  const bool analyse = s.mode != 2;
  if (analyse && Analyses(e, s.firstWord, 1) && e->matchLength > s.startLength) return Variants::kToStep5;
  if (s.startLength == 0) {
    if (analyse && Analyses(e, s.firstWord, 0)) return Variants::kReturnOne;
    if (Analyses(e, s.firstWord, 2)) return Variants::kReturnOne;
  }
  if (capital && analyse && Analyses(e, s.loweredFirst, 1) && e->matchLength > s.startLength)
    return Variants::kToStep5;
  if (capital && s.startLength == 0 && AtSentenceStart(e)) {
    if (analyse && Analyses(e, s.loweredFirst, 0)) return Variants::kToStep5;
    if (Analyses(e, s.loweredFirst, 2)) return Variants::kToStep5;
  }
  if (TakesAGrave(e, s)) {
    char work[kKeySize];
    CopyString(s.text, work, kKeySize - 1);
    work[0] = '\x85';
    if (Look(e, work, nullptr, nullptr) && e->matchLength > s.startLength && LookUpToken(e, work, 0, 0))
      return Variants::kReturnOne;
  }
  e->lookupAlt = remembered;
  e->matchLength = s.startLength;
  e->entryRecords[0] = s.savedEntry;
  if (s.startLength > 0) {
    e->lookupRecord = s.savedLookup;
    e->wholePhraseRetry = s.retryOnEntry;
  } else if (!(e->wholePhraseRetry && s.retryOnEntry == 0 && e->analysedWordText[0] != '\0')) {
    e->wholePhraseRetry = s.retryOnEntry;
  }
  return Variants::kRestored;
}

// Step 7: a word in capitals inside a passage of capitals is read in lower
// case. True when the caller makes its second pass with *text = work.
bool InCapitalsPassage(CEngine* e, const CVariantState& s, char* work) {
  if (s.caseMark != 'C' || e->matchLength != 0) return false;
  const char* lemma = GetLemmaAt(e, e->wordCount);
  if (lemma == nullptr || !IsUpperByte(lemma[0])) return false;
  const int length = static_cast<int>(std::strlen(GetWordTextAt(e, e->wordCount)));
  const int d = e->scanPos - length;
  if (d > 2 && !IsUpperByte(e->window[d - 2])) return false;
  if (e->scanPos + 1 < e->windowLength && !IsUpperByte(e->window[e->scanPos + 2])) return false;
  char mark = ' ';
  Lowered(e, s.text, work, &mark);
  return Look(e, work, nullptr, nullptr) || Analyses(e, work, 0);
}

// Step 8: a capitalised word at a sentence start is also read in lower case.
void LowerAtSentenceStart(CEngine* e, const CVariantState& s) {
  if (!IsUpperByte(s.text[0]) || e->matchLength != 0 || s.caseMark == 'C') return;
  if (!AtSentenceStart(e) && !ClassBeforeIn(e, "\"")) return;
  char work[kKeySize];
  char mark = ' ';
  Lowered(e, s.text, work, &mark);
  if (Look(e, work, nullptr, nullptr)) AddLookedUpWord(e, work, 0, 0);
  Analyses(e, work, 0);
}

}  // namespace

DictEntryRecord* ClearDictEntryRecord(DictEntryRecord* record) {
  record->headword[0] = '\0';
  record->recordWord = 0;
  std::memset(record->homonymNumbers, 0, sizeof record->homonymNumbers);
  record->dictNumber = -2;
  return record;
}

LookupRecord* ClearLookupRecord(LookupRecord* record) {
  record->headword[0] = '\0';
  record->headwordLength = 0;
  record->flag1 = 0;
  std::memset(record->homonymNumbers, 0, sizeof record->homonymNumbers);
  record->dictNumber = -2;
  return record;
}

DictEntryRecord* CopyDictEntryRecord(DictEntryRecord* destination, const DictEntryRecord& source) {
  if (destination != &source) *destination = source;
  return destination;
}

int16_t AddLookedUpWord(CEngine* engine, const char* text, int16_t alternative, int16_t probe) {
  char ending[13] = {};
  if (CreateTokenWord(engine, text, ending, alternative, probe) == 0) return 0;
  if (engine->lookupFlag == 0) return 1;
  CWord* word = GetWordAt(engine, engine->wordCount);
  const char cls = engine->lookupRecord.grammarCode[0];
  const int k = cls == 'a' ? 8 : (cls == 'd' || cls == 'n') ? 9 : cls == 'v' ? 16 : 0;
  for (int i = 0; word != nullptr && i < word->homonyms.Count(); ++i) {
    CHomonym* h = word->homonyms.GetAt(i);
    if (h->phraseMark[0] == '\0') {
      CopyString(engine->entryRecords[0].headword, h->phraseMark, kWordSize - 1);
      TrimRight(h->phraseMark);
    }
    if (k > 0)
      std::memcpy(h->grammarCode + kPhraseMarkFirst, engine->lookupRecord.grammarCode + k - 1, kPhraseMarkCount);
  }
  engine->lookupFlag = 0;
  return 1;
}

int16_t LookUpToken(CEngine* engine, const char* key, int32_t continuation, int16_t mode) {
  if (engine == nullptr || key == nullptr) return 0;
  const bool nested = engine->lookupDepth > 0;
  CDepthGuard depth(engine->lookupDepth);
  CVariantState s(key, mode, continuation);
  s.retryOnEntry = engine->wholePhraseRetry;
  char secondText[kKeySize];
  bool secondPass = false;
  for (;;) {
    if (AddLookedUpWord(engine, s.text, static_cast<int16_t>(s.continuation), 0) == 0) return secondPass ? 1 : 0;
    s.startLength = engine->matchLength;
    CopyString(s.text, s.firstWord, kWordSize - 1);
    s.firstWord[lexical::FirstWordLength(s.firstWord)] = '\0';
    s.savedEntry = engine->entryRecords[0];
    if (engine->matchLength > 0) s.savedLookup = engine->lookupRecord;
    if (!nested && !secondPass) {
      if (IsCapitalised(s.firstWord)) TryLowerCase(engine, s);
      if (!s.joined && TryVariants(engine, s) == Variants::kReturnOne) return 1;
    }
    if (engine->matchLength > 0 && engine->wholePhraseRetry && engine->lookupRecord.grammarCode[22] == '2') return 0;
    if (engine->entryRecords[0].grammarCode[0] == 'z' && engine->matchLength == 0 && IsAbbreviationLetter(s.firstWord))
      return LookUpAbbreviationWithPoint(engine, s.firstWord, &engine->entryRecords[0]);
    if (secondPass || nested || !InCapitalsPassage(engine, s, secondText)) break;
    s.text = secondText;
    secondPass = true;
  }
  if (!nested) LowerAtSentenceStart(engine, s);
  return 1;
}

int16_t CheckLookupState(CEngine* engine, const char* text, int16_t type) {
  if (type == 4) {
    if (engine->matchLength == 0) return 1;
    const char* head = engine->lookupRecord.headword;
    const char* braceHead = std::strchr(head, '{');
    const char* braceWindow = static_cast<const char*>(std::memchr(engine->window, '{', size_t(engine->windowLength)));
    if (braceHead == nullptr && braceWindow == nullptr) {
      const int b = FindChar(' ', engine->window);
      const int at = b + static_cast<int>(std::strlen(head)) + 1;
      return at < engine->windowLength && engine->window[at] == ' ' ? 1 : 0;
    }
    if (braceHead != nullptr && braceWindow != nullptr) return braceHead[1] == braceWindow[1] ? 1 : 0;
    return 0;
  }
  if (type != 3) return AddLookedUpWord(engine, text, 0, 1);
  if (engine->matchLength > 0)
    AddPhraseFromLookup(engine, engine->entryRecords[0], engine->lookupRecord, engine->wordCount);
  else
    AddWordFromLookup(engine, engine->entryRecords[0], engine->wordCount);
  ++engine->wordCount;
  const int16_t r = AddLookedUpWord(engine, text, 0, 1);
  --engine->wordCount;
  lexical::DeleteWordAtPosition(engine, static_cast<int16_t>(r ? engine->wordCount + 1 : engine->wordCount));
  return r ? 1 : 0;
}

}  // namespace es_en
