// Look-up records into words of the current word list or sentence, and the
// position rule.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/token_record_words.h"
#include "engine/spanish_english/core/translation_marks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Grammar-code positions a joined phrase writes.
constexpr int kJoinMarkPosition = 27;

bool IsBlankMark(char c) { return c == ' ' || c == '\0'; }

// The token for a record with the tokenizer's current state. Built where it
// is used (it lives only until its word is built from it).
class CLookupToken : public CToken {
 public:
  CLookupToken(CEngine* engine, const DictEntryRecord& record)
      : CToken(record, engine->currentTokenClass, engine->scanPos) {
    lookupFlag = static_cast<char>(engine->lookupFlag);
    tokenMark = engine->currentTokenClass;
    SetHomonymTags(engine, record, this);
    CopyString(engine->tokenText, text, kWordTextMax);
    CopyString(engine->savedToken, altText, kWordTextMax);
    if (engine->singleWordMode == 0) TokenDropFdMarked(this);
  }
};

// Puts a list item at a 1-based (word list) or 0-based (sentence) position:
// appended one past the end, else replacing the item there. The list owns the
// item afterwards, also when it refuses it.
template <class List, class Item>
int PlaceItem(List* list, int index, Item* item) {
  return index == list->Count() ? list->InsertAt(index, item) : list->SetAt(index, item);
}

// A text cut at max characters, the bytes behind its end zeroed.
template <size_t N>
void CutAndClear(char (&text)[N], int max) {
  const size_t n = strnlen(text, size_t(max));
  std::memset(text + n, 0, N - n);
}

// The texts of the word as the word's copy has them: the word's text and
// every translation text cut and NUL-filled.
void CutTextsAsCopied(CWord* word) {
  CutAndClear(word->text, kWordTextMax);
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    const CHomonym& reading = *word->homonyms.GetAt(i);
    for (int j = 0; j < reading.Count(); ++j) CutAndClear(reading.GetAt(j)->text, kVariantTextMax);
  }
}

// The word for the token enters the word list or the sentence. Answers the
// list result; *placed is the new word of the word list (null otherwise).
int PlaceWord(CEngine* engine, CWord* word, int16_t position, CWord** placed) {
  *placed = nullptr;
  if (word == nullptr) return 0;
  if (engine->wordList != nullptr) {
    if (!PlaceItem(engine->wordList, position - 1, word)) return 0;
    word->caseMark = engine->tokenCaseMark;
    *placed = word;
    return 1;
  }
  if (engine->sentence == nullptr) {
    delete word;
    return 0;
  }
  // The slot takes the word itself, its texts as a copy of it has them.
  CutTextsAsCopied(word);
  CWordSlot* slot = NewPooledSlot(&engine->readingPool, word, int16_t{0});
  if (slot == nullptr) {
    delete word;
    return 0;
  }
  return PlaceItem(engine->sentence, position, slot);
}

int PlaceTokenWord(CEngine* engine, CToken&& token, int16_t position, CWord** placed) {
  return PlaceWord(engine, NewPooledWord(&engine->readingPool, std::move(token), &engine->readingPool), position,
                   placed);
}

// --- Words of plain one-part records -----------------------------------------------

constexpr int kFlexValuesRead[] = {5, 15, 16, 17};  // the code ranges of the readings
constexpr int kFlexValueCount = sizeof kFlexValuesRead / sizeof kFlexValuesRead[0];

// The length of the one part of a plain translation; 0 for any other text.
int PlainPartLength(const DictEntryRecord& record) {
  const int n = static_cast<int>(strnlen(record.translation, kRecordTextSize - 1));
  if (n < 2 || n - 1 > kVariantTextMax || record.translation[n - 1] != '#') return 0;
  for (int i = 0; i < n - 1; ++i) {
    const char c = record.translation[i];
    if (c == '&' || c == '#' || c == kShortCodeEnd || c == kNoteEnd) return 0;
  }
  return n - 1;
}

}  // namespace

namespace {

// A record's grammar code, codes, forms and homonym numbers lie in a row, so
// a build's record is compared with one memcmp of them.
static_assert(offsetof(DictEntryRecord, codes) == offsetof(DictEntryRecord, grammarCode) + kRecordCodeSize);
static_assert(offsetof(DictEntryRecord, forms) == offsetof(DictEntryRecord, codes) + sizeof(int16_t) * kRecordParts);
static_assert(offsetof(DictEntryRecord, homonymNumbers) ==
              offsetof(DictEntryRecord, forms) + sizeof(int16_t) * kRecordParts);
constexpr size_t kPartNumbersSize = 3 * sizeof(int16_t) * kRecordParts;
constexpr size_t kCodesAndPartNumbersSize = kRecordCodeSize + kPartNumbersSize;

const char* CodesAndPartNumbers(const DictEntryRecord& r) {
  return reinterpret_cast<const char*>(&r) + offsetof(DictEntryRecord, grammarCode);
}
const char* PartNumbers(const DictEntryRecord& r) {
  return reinterpret_cast<const char*>(&r) + offsetof(DictEntryRecord, codes);
}

}  // namespace

// What a word's build reads besides its record and token class: the dropping
// of readings marked 0xFD, the code hook and the inflection header's ranges.
struct CWordBuildState {
  static CWordBuildState Of(const CEngine* engine) {
    CWordBuildState s;
    s.dropFdMarked = engine->singleWordMode == 0;
    s.codeHook = g_stageHooks.buildHomonymCodes;
    for (int i = 0; i < kFlexValueCount; ++i) s.flexValues[i] = g_flexHeader[kFlexValuesRead[i]];
    return s;
  }
  bool operator==(const CWordBuildState&) const = default;

  bool dropFdMarked = false;
  void (*codeHook)(CWord*, CToken*) = nullptr;
  int16_t flexValues[kFlexValueCount] = {};
};

// A word built from a plain record with the texts "a" and "a#", and what else
// of the record and the engine its build read.
struct CPlainRecordWord {
  ~CPlainRecordWord() { delete word; }
  bool Fits(const CEngine* engine, const DictEntryRecord& r) const {
    if (word == nullptr || !(state == CWordBuildState::Of(engine)) || r.dictNumber != record.dictNumber ||
        r.recordWord != record.recordWord)
      return false;
    return std::memcmp(CodesAndPartNumbers(r), CodesAndPartNumbers(record), kCodesAndPartNumbersSize) == 0;
  }
  void Build(CEngine* engine, const DictEntryRecord& r);

  CWord* word = nullptr;
  DictEntryRecord record;
  CWordBuildState state;
  bool textOnly = false;  // record came from the caller whose records differ only in their texts
};

// A word built from a whole look-up record for one token class; its text and
// end are the only parts that come from the token at hand. The record is kept
// with its translation text alone (not the whole text area).
// A record's grammar-code area kept short: the bytes before the run that fills
// the area up to its last byte, the run's byte and the last byte. Matches
// answers exactly what comparing the whole areas answers.
struct CKeptGrammarCode {
  bool Matches(const char* code) const {
    constexpr size_t kRunEnd = kRecordCodeSize - 1;
    const size_t head = this->head.size();
    return code[kRunEnd] == last && code[head] == fill && std::memcmp(code, this->head.data(), head) == 0 &&
           std::memcmp(code + head, code + head + 1, kRunEnd - 1 - head) == 0;
  }
  void Keep(const char* code) {
    constexpr size_t kRunEnd = kRecordCodeSize - 1;
    const char run = code[kRunEnd - 1];
    // The run is walked back eight bytes at a time, then byte by byte.
    const uint64_t runWord = 0x0101010101010101ull * static_cast<uint8_t>(run);
    size_t head = kRunEnd - 1;
    for (uint64_t chunk; head >= 8; head -= 8) {
      std::memcpy(&chunk, code + head - 8, sizeof chunk);
      if (chunk != runWord) break;
    }
    while (head > 0 && code[head - 1] == run) --head;
    this->head.assign(code, head);
    fill = code[head];
    last = code[kRunEnd];
  }

  std::string head;
  char fill = 0;
  char last = 0;
};

struct CLookupRecordWord {
  ~CLookupRecordWord() { delete word; }
  bool Fits(const CEngine* engine, const DictEntryRecord& r) const {
    return word != nullptr && tokenClass == engine->currentTokenClass && state == CWordBuildState::Of(engine) &&
           r.dictNumber == dictNumber && r.recordWord == recordWord &&
           std::memcmp(r.headword, headword, sizeof headword) == 0 &&
           grammarCode.Matches(r.grammarCode) &&
           std::memcmp(PartNumbers(r), partNumbers, sizeof partNumbers) == 0 &&
           translation == std::string_view(r.translation, strnlen(r.translation, sizeof r.translation));
  }
  void Keep(const CEngine* engine, const DictEntryRecord& r) {
    tokenClass = engine->currentTokenClass;
    state = CWordBuildState::Of(engine);
    dictNumber = r.dictNumber;
    recordWord = r.recordWord;
    std::memcpy(headword, r.headword, sizeof headword);
    grammarCode.Keep(r.grammarCode);
    std::memcpy(partNumbers, PartNumbers(r), sizeof partNumbers);
    translation.assign(r.translation, strnlen(r.translation, sizeof r.translation));
  }

  CWord* word = nullptr;
  uint32_t hash = 0;  // of the record in ForRecord: a slot of another hash is not compared
  char tokenClass = 0;
  CWordBuildState state;
  int16_t dictNumber = 0;
  int16_t recordWord = 0;
  char headword[kHeadwordSize] = {};
  CKeptGrammarCode grammarCode;
  int16_t partNumbers[3 * kRecordParts] = {};  // the record's codes, forms and homonym numbers
  std::string translation;
};

CTokenRecordWords::CTokenRecordWords() = default;
CTokenRecordWords::~CTokenRecordWords() = default;

CPlainRecordWord* CTokenRecordWords::ForClass(char tokenClass) {
  std::unique_ptr<CPlainRecordWord>& slot = byClass_[static_cast<uint8_t>(tokenClass)];
  if (slot == nullptr) slot.reset(new (std::nothrow) CPlainRecordWord);
  return slot.get();
}

CLookupRecordWord* CTokenRecordWords::ForRecord(const CEngine* engine, const DictEntryRecord& record, bool* fits) {
  const char tokenClass = engine->currentTokenClass;
  uint32_t h = 2166136261u ^ static_cast<uint8_t>(tokenClass) ^ (static_cast<uint16_t>(record.dictNumber) << 8);
  for (const char* p = record.headword; p < record.headword + kHeadwordSize && *p != '\0' && *p != ' '; ++p)
    h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
  for (const char* p = record.translation; p < record.translation + 16 && *p != '\0'; ++p)
    h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
  h ^= h >> 15;
  std::unique_ptr<CLookupRecordWord>* set = byRecord_ + h % (kRecordSlots / kRecordWays) * kRecordWays;
  int way = 0;
  while (way < kRecordWays && !(set[way] != nullptr && set[way]->hash == h && set[way]->Fits(engine, record)))
    ++way;
  *fits = way < kRecordWays;
  if (!*fits) way = kRecordWays - 1;  // used longest ago
  std::rotate(set, set + way, set + way + 1);
  if (set[0] == nullptr) set[0].reset(new (std::nothrow) CLookupRecordWord);
  if (set[0] != nullptr && !*fits) set[0]->hash = h;  // the caller builds the record's word into it
  return set[0].get();
}

void CPlainRecordWord::Build(CEngine* engine, const DictEntryRecord& r) {
  delete word;
  word = nullptr;
  record = r;
  std::memset(record.headword, 0, sizeof record.headword);
  std::memset(record.translation, 0, sizeof record.translation);
  std::memcpy(record.headword, "a", 1);
  std::memcpy(record.translation, "a#", 2);
  CLookupToken token(engine, record);
  word = new (std::nothrow) CWord(std::move(token), &engine->readingPool);
  state = CWordBuildState::Of(engine);
}

namespace {

// The engine's built words of records, made on first use; null when out of memory.
CTokenRecordWords* RecordWords(CEngine* engine) {
  if (engine->tokenRecordWords == nullptr) engine->tokenRecordWords = new (std::nothrow) CTokenRecordWords;
  return engine->tokenRecordWords;
}

// A copied word takes the text and end of the token at hand.
void TakeTokenTextAndEnd(const CEngine* engine, CWord* word) {
  std::memset(word->text, 0, sizeof word->text);
  CopyString(engine->tokenText, word->text, kWordTextMax);
  word->endPos = engine->scanPos;
}

// A record headword as a C string without trailing blanks.
void TrimHeadword(char* headword) {
  headword[kHeadwordSize - 1] = '\0';
  TrimRight(headword);
}

// The word of a plain record from the built one of its token class: the
// texts are the only parts of the build that read the record's texts.
CWord* CopyPlainRecordWord(CEngine* engine, const DictEntryRecord& record, int partLength, bool textOnly) {
  CTokenRecordWords* words = RecordWords(engine);
  CPlainRecordWord* slot = words != nullptr ? words->ForClass(engine->currentTokenClass) : nullptr;
  if (slot == nullptr) return nullptr;
  CPlainRecordWord& known = *slot;
  const bool fits = textOnly && known.textOnly
                        ? known.word != nullptr && known.state == CWordBuildState::Of(engine)
                        : known.Fits(engine, record);
  if (!fits) known.Build(engine, record);
  known.textOnly = textOnly;
  if (known.word == nullptr || known.word->homonyms.Count() != 1) return nullptr;
  CWord* word = NewPooledWord(known.word->homonyms.pool, *known.word);
  if (word == nullptr) return nullptr;
  CHomonym* reading = word->homonyms.GetAt(0);
  TranslationVariant* part = reading != nullptr ? reading->GetAt(0) : nullptr;
  if (part == nullptr || reading->Count() != 1) {
    delete word;
    return nullptr;
  }
  TakeTokenTextAndEnd(engine, word);
  char headword[kHeadwordSize] = {};
  CopyString(record.headword, headword, kWordTextMax);
  TrimHeadword(headword);
  std::memset(reading->lemma, 0, sizeof reading->lemma);
  CopyString(headword, reading->lemma, kWordTextMax);
  std::memset(part->text, 0, sizeof part->text);
  std::memcpy(part->text, record.translation, static_cast<size_t>(partLength));
  return word;
}

// A copy of the word whose translation texts are the word's byte for byte.
CWord* CopyWordExactly(const CWord& word) { return NewPooledWord(word.homonyms.pool, word, CHomonym::ExactTexts{}); }

// Whether the word has readings and none of the classes.
bool LacksClasses(const CWord& word, const char* classes) {
  if (word.homonyms.Count() == 0) return false;
  for (int i = 0; i < word.homonyms.Count(); ++i) {
    const char cls = word.homonyms.GetAt(i)->partOfSpeech;
    if (cls != '\0' && std::strchr(classes, cls) != nullptr) return false;
  }
  return true;
}

// The word of a look-up record: a copy of the one built before for the same
// record and token class, with the token's text and end, or else built (and
// kept for the next). False when no token could be built. With classes, a
// kept word that lacks them is not copied: *out stays null, *refused is it.
bool CopyLookupRecordWord(CEngine* engine, const DictEntryRecord& record, CWord** out,
                          const char* classes = nullptr, const CWord** refused = nullptr) {
  *out = nullptr;
  CTokenRecordWords* words = RecordWords(engine);
  bool fits = false;
  CLookupRecordWord* slot = words != nullptr ? words->ForRecord(engine, record, &fits) : nullptr;
  if (slot != nullptr && fits && classes != nullptr && LacksClasses(*slot->word, classes)) {
    *refused = slot->word;
    return true;
  }
  if (slot != nullptr && fits) {
    CWord* word = CopyWordExactly(*slot->word);
    if (word != nullptr) {
      TakeTokenTextAndEnd(engine, word);
      *out = word;
      return true;
    }
  }
  CLookupToken token(engine, record);
  *out = NewPooledWord(&engine->readingPool, std::move(token), &engine->readingPool);
  if (slot != nullptr && *out != nullptr) {
    delete slot->word;
    slot->word = CopyWordExactly(**out);
    slot->Keep(engine, record);
  }
  return true;
}

// The phrase record's entry becomes the record's: texts, codes and dictionary.
void TakeOverPhraseEntry(DictEntryRecord* record, const LookupRecord& phrase) {
  std::memcpy(record->translation, phrase.translation, sizeof(record->translation));
  std::memcpy(record->grammarCode, phrase.grammarCode, sizeof(record->grammarCode));
  std::memcpy(record->codes, phrase.codes, sizeof(record->codes));
  std::memcpy(record->forms, phrase.forms, sizeof(record->forms));
  std::memcpy(record->homonymNumbers, phrase.homonymNumbers, sizeof(record->homonymNumbers));
  record->dictNumber = phrase.dictNumber;
}

}  // namespace

void MarkJoinedPhrase(CEngine* engine, DictEntryRecord* record) {
  char* code = record->grammarCode;
  if (!IsBlankMark(engine->tokenCaseMark)) code[kPosCaseLetter] = engine->tokenCaseMark;
  if (code[kJoinMarkPosition] != ' ') return;
  if (FindChar('-', record->headword))
    code[kJoinMarkPosition] = '-';
  else if (FindChar('/', record->headword))
    code[kJoinMarkPosition] = '/';
}

char* AddWordFromLookup(CEngine* engine, const DictEntryRecord& record, int16_t position) {
  CWord* word = nullptr;
  if (!CopyLookupRecordWord(engine, record, &word)) return nullptr;
  CWord* placed = nullptr;
  PlaceWord(engine, word, position, &placed);
  return placed != nullptr ? &placed->caseMark : nullptr;
}

bool AddClassWordFromLookup(CEngine* engine, const DictEntryRecord& record, int16_t position, const char* classes,
                            int32_t* refusedId) {
  CWord* word = nullptr;
  const CWord* refused = nullptr;
  if (!CopyLookupRecordWord(engine, record, &word, classes, &refused)) return true;
  if (refused != nullptr) {
    *refusedId = refused->wordId;
    return false;
  }
  CWord* placed = nullptr;
  PlaceWord(engine, word, position, &placed);
  return true;
}

namespace {

char* AddPlainRecordWord(CEngine* engine, const DictEntryRecord& record, int16_t position, bool textOnly) {
  const int partLength = PlainPartLength(record);
  CWord* word = partLength > 0 ? CopyPlainRecordWord(engine, record, partLength, textOnly) : nullptr;
  if (word == nullptr) return AddWordFromLookup(engine, record, position);
  CWord* placed = nullptr;
  PlaceWord(engine, word, position, &placed);
  return placed != nullptr ? &placed->caseMark : nullptr;
}

}  // namespace

char* AddTokenRecordWord(CEngine* engine, const DictEntryRecord& record, int16_t position) {
  return AddPlainRecordWord(engine, record, position, false);
}

char* AddTextOnlyRecordWord(CEngine* engine, const DictEntryRecord& record, int16_t position) {
  return AddPlainRecordWord(engine, record, position, true);
}

int16_t AddPhraseFromLookup(CEngine* engine, DictEntryRecord record, const LookupRecord& phrase,
                            int16_t position) {
  LookupRecord second = {};
  CopyLookupRecord(&second, phrase);
  TrimHeadword(record.headword);
  TrimHeadword(second.headword);
  AppendSubstring(" ", 0, 1, record.headword, kWordTextMax);
  int secondLength = static_cast<int>(std::strlen(second.headword));
  bool startsWithSecond = std::strncmp(record.headword, second.headword, secondLength) == 0;
  if (!startsWithSecond)
    AppendSubstring(second.headword, 0, secondLength, record.headword, kWordTextMax);
  else
    CopyString(record.headword, second.headword, kWordTextMax);
  TakeOverPhraseEntry(&record, second);
  MarkJoinedPhrase(engine, &record);

  CLookupToken token(engine, record);
  if (!startsWithSecond && engine->tokenText[0] != '\0') {
    CopyString(engine->tokenText, token.text, kWordTextMax);
    AppendSubstring(" ", 0, 1, token.text, kWordTextMax);
    AppendSubstring(second.headword, 0, secondLength, token.text, kWordTextMax);
  } else {
    CopyString(record.headword, token.text, kWordTextMax);
  }
  CWord* placed = nullptr;
  int result = PlaceTokenWord(engine, std::move(token), position, &placed);
  return static_cast<int16_t>(placed != nullptr ? result : 0);
}

void KeepFirstHomonym(CEngine* engine, int16_t position, int16_t* count) {
  CWord* word = GetWordAt(engine, position);
  int16_t kept = 0;
  if (word != nullptr) {
    CHomonymList& readings = word->homonyms;
    while (readings.Count() > 1) readings.RemoveAt(readings.Count() - 1);
    if (const CHomonym* first = readings.GetAt(0)) kept = first->Count();
  }
  if (count != nullptr) *count = kept;
}

void FixWordTranslations(CEngine* engine, int16_t position) {
  BuildTranslationFormsAt(engine, position);
  SplitQuotesFromTranslation(engine, position);
}

int16_t DropMarked1EHomonymsAt(CEngine* engine, int16_t position) {
  return DropByShortCodeAt(engine, position, "\x1E", 0);
}

int16_t FindMarked1EHomonymAt(CEngine* engine, int16_t position) {
  return static_cast<int16_t>(FindHomonymWithShortCodeCharAt(engine, position, "\x1E"));
}

int16_t TrimRightLen(char* text) {
  TrimRight(text);
  return static_cast<int16_t>(std::strlen(text));
}

int16_t IsBetween(int16_t v, int16_t lo, int16_t hi) { return (lo < v && v < hi) ? 1 : 0; }

}  // namespace es_en
