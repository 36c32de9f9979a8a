// LookUpEntryText: the dictionary forms of the first word, the readings kept
// per class for the word and for the longest phrase, and the result.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

struct Auxiliary {
  std::string_view form;
  const char* base;
  int group;
};
// Every form of be, do and have; the look-up also tries the base.
constexpr Auxiliary LOOKUP_AUXILIARIES[] = {
    {"be", "be", 0},     {"am", "be", 0},    {"is", "be", 0},     {"are", "be", 0},   {"was", "be", 0},
    {"were", "be", 0},   {"been", "be", 0},  {"being", "be", 0},  {"do", "do", 1},    {"does", "do", 1},
    {"did", "do", 1},    {"have", "have", 2}, {"has", "have", 2}, {"had", "have", 2}, {"having", "have", 2},
};
static_assert(sizeof(LOOKUP_AUXILIARIES) / sizeof(LOOKUP_AUXILIARIES[0]) == 15);

struct EEnding {
  const char* word;
  const char* added;
};
constexpr EEnding LOOKUP_E_ENDINGS[] = {{"bit", "e"}, {"hid", "e"}, {"slid", "e"}};

constexpr int kEndingMatches = 32;
constexpr int kGroupShift = 100;  // group numbers of a second candidate's readings

// ---- Plain readings (no lexical stage installed) ------------------------------

int PlainSplitEntry(CEngine*, const DictEntryRecord* entry, const char*, int16_t, DictEntryRecord*,
                    DictEntryRecord*, DictEntryRecord*, DictEntryRecord* other) {
  CopyDictEntryRecord(other, entry);
  return kReadingOther;
}

int PlainSplitExpression(CEngine*, const char*, const LookupRecord* phrase, const char*, int16_t, const char*,
                         int16_t*, LookupRecord*, LookupRecord*, LookupRecord*, LookupRecord* other) {
  CopyLookupRecord(other, phrase);
  return kReadingOther;
}

template <typename R>
const R* FirstPresent(const R* a, const R* b, const R* c, const R* d) {
  return a != nullptr ? a : b != nullptr ? b : c != nullptr ? c : d;
}

void PlainFilter(CEngine*, const char*, const DictEntryRecord* n, const DictEntryRecord* a,
                 const DictEntryRecord* v, const DictEntryRecord* o, DictEntryRecord* out) {
  if (const DictEntryRecord* first = FirstPresent(n, a, v, o)) CopyDictEntryRecord(out, first);
}

void PlainMerge(CEngine*, const char*, const LookupRecord* n, const LookupRecord* a, const LookupRecord* v,
                const LookupRecord* o, LookupRecord* out) {
  if (const LookupRecord* first = FirstPresent(n, a, v, o)) CopyLookupRecord(out, first);
}

void PlainLiteral(CEngine*, const char* text, DictEntryRecord* entry) {
  InitDictEntryRecord(entry);
  std::strncpy(entry->headword, text, kHeadwordSize - 1);
  std::memset(entry->code, ' ', kCodeSize - 1);
  std::memset(entry->code, '0', 26);
  std::memset(entry->paradigms, 0, sizeof(entry->paradigms));
  std::memset(entry->forms, 0, sizeof(entry->forms));
  entry->paradigms[0] = kFixedParadigm;
  std::snprintf(entry->translation, kTranslationSize, "%.*s#", kTranslationMax - 1, text);
  entry->dictNumber = -3;
}

constexpr FormReadingHooks kPlainHooks = {PlainSplitEntry, PlainSplitExpression, PlainFilter, PlainMerge,
                                          PlainLiteral};
FormReadingHooks g_formReadings = kPlainHooks;

// ---- Helpers --------------------------------------------------------------------

int ClassIndex(int bit) { return bit == 1 ? 0 : bit == 2 ? 1 : bit == 4 ? 2 : 3; }

bool EndsWithIgnoreCase(const std::string& word, const char* end) {
  const size_t n = std::strlen(end);
  if (word.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(word[word.size() - n + i])) != static_cast<unsigned char>(end[i]))
      return false;
  return true;
}

// The adverb particles of English phrasal verbs that are no prepositions
// of place as well ("live on the second floor" is no "live on").
constexpr const char* PHRASAL_PARTICLES[] = {"up", "down", "off", "out", "away", "back"};

// Whether the rest of the text (from its blank on) begins with a particle word.
bool StartsWithParticle(const std::string& rest) {
  const size_t from = rest.find_first_not_of(' ');
  if (from == std::string::npos) return false;
  const size_t end = rest.find_first_of(" .,;:!?", from);
  const std::string word = rest.substr(from, end == std::string::npos ? std::string::npos : end - from);
  for (const char* particle : PHRASAL_PARTICLES)
    if (word.size() == std::strlen(particle) && EndsWithIgnoreCase(word, particle)) return true;
  return false;
}

// Words of a headword; a gap marker ("{" and a digit) is no word.
int CountPhraseWords(const char* headword) {
  int count = 0;
  bool inWord = false;
  for (const char* c = headword; *c != '\0'; ++c) {
    if (*c == ' ') {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      if (!(c[0] == '{' && c[1] >= '0' && c[1] <= '9')) ++count;
    }
  }
  return count;
}

// The headword length less each gap marker: '{', its digits, and a '}'.
int16_t GapCorrectedLength(const char* headword, int16_t length) {
  for (const char* c = std::strchr(headword, '{'); c != nullptr; c = std::strchr(c + 1, '{')) {
    length = static_cast<int16_t>(length - 2);
    for (const char* d = c + 1; *d >= '0' && *d <= '9'; ++d) length = static_cast<int16_t>(length - 1);
  }
  return length;
}

// Characters of text that the first `words` words cover.
int16_t MeasureOnText(const char* text, int words) {
  int seen = 0;
  size_t i = 0;
  const size_t n = std::strlen(text);
  while (i < n && seen < words) {
    while (i < n && text[i] == ' ') ++i;
    while (i < n && text[i] != ' ') ++i;
    ++seen;
  }
  return static_cast<int16_t>(i);
}

// What a copy into a new record leaves out: an entry record's part texts
// whose number is 0 (CopyDictEntryRecord); a phrase record keeps them all.
inline void DropUncopiedParts(DictEntryRecord* record) {
  for (int i = 0; i < kParts; ++i)
    if (record->partNumber[i] == 0) record->partText[i].Release();
}
inline void DropUncopiedParts(LookupRecord*) {}

// The kept readings of one look-up.
// Four records, each built when first asked for: most look-ups keep one of
// them, and a built record costs its clearing.
template <typename R>
class CKeptRecords {
 public:
  CKeptRecords() = default;
  CKeptRecords(const CKeptRecords&) = delete;
  CKeptRecords& operator=(const CKeptRecords&) = delete;
  ~CKeptRecords() {
    for (int k = 0; k < 4; ++k)
      if (built_[k]) At(k)->~R();
  }
  R& operator[](int k) {
    if (!built_[k]) {
      new (&storage_[k]) R();
      built_[k] = true;
    }
    return *At(k);
  }
  // Record k becomes a copy of source as `copy` makes it; a record not built
  // yet is built as that copy, without being cleared first.
  void Assign(int k, const R& source, void (*copy)(R*, const R*)) {
    if (built_[k]) {
      copy(At(k), &source);
      return;
    }
    R* made = new (&storage_[k]) R(source);
    built_[k] = true;
    DropUncopiedParts(made);
  }
  // A record not built reads as a new one.
  const R& operator[](int k) const {
    static const R kNew{};
    return built_[k] ? *std::launder(reinterpret_cast<const R*>(&storage_[k])) : kNew;
  }

 private:
  R* At(int k) { return std::launder(reinterpret_cast<R*>(&storage_[k])); }
  struct alignas(R) Room {
    unsigned char bytes[sizeof(R)];
  };
  Room storage_[4];
  bool built_[4] = {};
};

struct CKept {
  CKeptRecords<DictEntryRecord> single;
  bool hasSingle[4] = {};
  int16_t singleDict = -3;
  CKeptRecords<LookupRecord> phrase;
  bool hasPhrase[4] = {};
  int16_t phraseDict = -3;
  int phraseWords = 0;
  int16_t phraseLength = 0;
  bool anySingle() const { return hasSingle[0] || hasSingle[1] || hasSingle[2] || hasSingle[3]; }
  bool anyPhrase() const { return hasPhrase[0] || hasPhrase[1] || hasPhrase[2] || hasPhrase[3]; }
};

template <typename R>
void ShiftGroups(R* record) {
  for (int k = 0; k < kVariants && record->paradigms[k] != 0; ++k)
    record->groupNumbers[k] = static_cast<int16_t>(record->groupNumbers[k] + kGroupShift);
}

// A query's entry record as a new one wherever it is read: a query that finds
// the word writes its headword, code and variant pairs in full, and its group
// numbers and translation only as far as they reach; nothing is read after a
// query that does not.
DictEntryRecord* RenewQueryEntry(DictEntryRecord* entry) {
  entry->headwordLength = 0;
  std::memset(entry->groupNumbers, 0, sizeof entry->groupNumbers);
  for (int i = 0; i < kParts; ++i) entry->partText[i].Release();
  std::memset(entry->partNumber, 0, sizeof entry->partNumber);
  std::memset(entry->translation, 0, sizeof entry->translation);
  entry->dictNumber = -2;
  return entry;
}

// The phrase record likewise: each query clears it (ClearLookupRecord) before
// the answer's phrase is written, the code in full; a phrase record without a
// headword is not read.
LookupRecord* RenewQueryPhrase(LookupRecord* phrase) {
  std::memset(phrase->headword, 0, sizeof phrase->headword);
  std::memset(phrase->translation, 0, sizeof phrase->translation);
  return phrase;
}

class CTextLookup {
 public:
  // The query records are the engine's unless a look-up in hand has them
  // (one inside a reading split): that one builds its own.
  CTextLookup(CEngine* engine, const char* text, int flags, int32_t* options)
      : engine_(engine), text_(text), flags_(flags), options_(options) {
    if (engine->queryRecordsLent) return;
    engine->queryRecordsLent = true;
    borrowed_ = true;
    entry_ = &engine->queryEntry;
    phrase_ = &engine->queryPhrase;
  }
  ~CTextLookup() {
    if (borrowed_) engine_->queryRecordsLent = false;
  }
  CTextLookup(const CTextLookup&) = delete;
  CTextLookup& operator=(const CTextLookup&) = delete;
  // Expression mode: every query goes to ExpressionFetch over the slots.
  void UseSlots(PhraseWordSlot* slots, int16_t count) {
    slots_ = slots;
    slotCount_ = count;
  }

  void Run(const std::string& word, const std::string& rest, int16_t requested);
  CKept kept;
  // The slots and their count as the kept expression left them.
  std::vector<PhraseWordSlot> keptSlots;
  int16_t keptSlotCount = 0;

 private:
  void TryCandidate(const std::string& candidate, const std::string& word, const std::string& rest,
                    int16_t requested);
  // One query; false when it failed.
  bool Query(const std::string& key, int16_t dict, int flags, DictEntryRecord* entry, LookupRecord* phrase,
             int16_t* matchLength, int16_t* status, int16_t* used, int32_t* resultIndex);
  bool TakePhrase(const LookupRecord& phrase, int16_t matchLength, const std::string& candidate,
                  const std::string& word);
  // The expression's own words of the slots the last query covered.
  std::string SlotWords() const;
  bool TakeSingle(const DictEntryRecord& entry, const std::string& candidate, const std::string& word);
  bool StopAfterFirst(const std::string& word, bool auxiliary) const;

  CEngine* engine_;
  const char* text_;
  int flags_;
  int32_t* options_;
  bool shift_ = false;
  PhraseWordSlot* slots_ = nullptr;
  int16_t slotCount_ = 0;
  int16_t lastSlots_ = 0;  // slots covered by the last expression query
  bool onlyExpressions_ = false;  // the last query's word only heads expressions there
  // The query records: null until a look-up of its own builds them.
  DictEntryRecord* entry_ = nullptr;
  LookupRecord* phrase_ = nullptr;
  bool borrowed_ = false;
  std::unique_ptr<DictEntryRecord> ownEntry_;
  std::unique_ptr<LookupRecord> ownPhrase_;
};

bool CTextLookup::Query(const std::string& key, int16_t dict, int flags, DictEntryRecord* entry,
                        LookupRecord* phrase, int16_t* matchLength, int16_t* status, int16_t* used,
                        int32_t* resultIndex) {
  int16_t number = dict;
  if (slots_ != nullptr) {
    uint8_t found = 0;
    lastSlots_ = slotCount_;
    *status = 0;
    *used = dict;
    if (ExpressionFetch(engine_, key.c_str(), entry, phrase, &number, &found, slots_, &lastSlots_, 1, matchLength,
                        options_, resultIndex) != 0)
      return false;
    *status = found > 1 ? static_cast<int16_t>(found - 2) : found;
    if (*status == 0 && *matchLength > 0) *status = 1;
    *used = number;
    return *status != 0;
  }
  const int16_t result = LookUpEntryCore(engine_, key.c_str(), entry, phrase, matchLength, status, &number, used,
                                         flags, options_, resultIndex);
  // Answered, but not found: the dictionary has the word as the head of
  // expressions only.
  onlyExpressions_ = result == 0 && *status == 0 && *used >= 0;
  return *status != 0;
}

std::string CTextLookup::SlotWords() const {
  std::string words;
  for (int k = 0; k < lastSlots_ && k < kPhraseWordSlots; ++k) {
    if (k > 0 && slots_[k].mark == 0) continue;  // a word in the gap
    if (!words.empty()) words += ' ';
    words.append(slots_[k].text, strnlen(slots_[k].text, sizeof(slots_[k].text)));
  }
  return words;
}

bool CTextLookup::TakePhrase(const LookupRecord& found, int16_t matchLength, const std::string& candidate,
                             const std::string& word) {
  const int words = slots_ != nullptr ? lastSlots_ : CountPhraseWords(found.headword);
  const bool better = words > kept.phraseWords ||
                      (words == kept.phraseWords &&
                       (kept.phraseDict < 0 || (kept.phraseDict > found.dictNumber && found.dictNumber != -1)));
  if (!better) return false;
  LookupRecord copy;
  CopyLookupRecord(&copy, &found);
  if (shift_) ShiftGroups(&copy);
  LookupRecord readings[4];
  // The text as written goes with a candidate that is not the word itself.
  std::string written;
  if (candidate != word) written = slots_ != nullptr ? SlotWords() : std::string(text_);
  int16_t matchEnd = 0;
  const int bits = g_formReadings.splitExpression(engine_, text_, &copy, word.c_str(),
                                                  static_cast<int16_t>(written.size()), written.c_str(), &matchEnd,
                                                  &readings[0], &readings[1], &readings[2], &readings[3]);
  if (bits == 0) return false;
  const bool replace = found.dictNumber != kept.phraseDict || words > kept.phraseWords;
  if (replace)
    for (bool& h : kept.hasPhrase) h = false;
  for (int b = 1; b <= 8; b <<= 1) {
    const int k = ClassIndex(b);
    if ((bits & b) && !kept.hasPhrase[k]) {
      kept.phrase.Assign(k, readings[k], CopyLookupRecord);
      kept.hasPhrase[k] = true;
    }
  }
  kept.phraseDict = found.dictNumber;
  kept.phraseWords = words;
  if (slots_ != nullptr || std::strchr(found.headword, '{') != nullptr)
    kept.phraseLength = matchLength;
  else if (!written.empty() && matchEnd > 0)
    kept.phraseLength = matchEnd;
  else
    kept.phraseLength = MeasureOnText(text_, words);
  if (slots_ != nullptr) {
    keptSlots.assign(slots_, slots_ + slotCount_);
    keptSlotCount = lastSlots_;
  }
  shift_ = true;
  return true;
}

bool CTextLookup::TakeSingle(const DictEntryRecord& found, const std::string& candidate, const std::string& word) {
  if (kept.singleDict >= 0 && found.dictNumber > kept.singleDict) return true;
  if (found.code[0] == ' ' || found.code[0] == '\0') return false;  // the stub of a phrase-only key
  // The engine's split records; a split inside a split builds its own.
  std::unique_ptr<DictEntryRecord[]> own;
  DictEntryRecord* records = engine_->splitRecords;
  if (engine_->splitRecordsLent) {
    own.reset(new DictEntryRecord[5]);
    records = own.get();
  }
  engine_->splitRecordsLent = true;
  struct CGiveBack {
    CEngine* e;
    bool was;
    ~CGiveBack() { e->splitRecordsLent = was; }
  } giveBack{engine_, own != nullptr};
  DictEntryRecord& copy = records[0];
  DictEntryRecord* readings = records + 1;
  CopyDictEntryRecord(&copy, &found);
  if (shift_) ShiftGroups(&copy);
  const char* written = candidate == word ? "" : word.c_str();
  const int bits = g_formReadings.splitEntry(engine_, &copy, written, static_cast<int16_t>(std::strlen(written)),
                                             &readings[0], &readings[1], &readings[2], &readings[3]);
  if (bits == 0) return false;
  if (found.dictNumber != kept.singleDict)
    for (bool& h : kept.hasSingle) h = false;
  for (int b = 1; b <= 8; b <<= 1) {
    const int k = ClassIndex(b);
    if ((bits & b) && !kept.hasSingle[k]) {
      kept.single.Assign(k, readings[k], CopyDictEntryRecord);
      kept.hasSingle[k] = true;
    }
  }
  kept.singleDict = found.dictNumber;
  shift_ = true;
  return true;
}

void CTextLookup::TryCandidate(const std::string& candidate, const std::string& word, const std::string& rest,
                               int16_t requested) {
  std::string key = (candidate + rest).substr(0, kLookupKeyMax);
  int16_t dict = requested;
  int32_t resultIndex = 0;
  // Each candidate's query records start as new ones, reset as far as a
  // query leaves them as they were.
  if (entry_ == nullptr) {
    ownEntry_ = std::make_unique<DictEntryRecord>();
    ownPhrase_ = std::make_unique<LookupRecord>();
    entry_ = ownEntry_.get();
    phrase_ = ownPhrase_.get();
  }
  DictEntryRecord* entry = RenewQueryEntry(entry_);
  LookupRecord* phrase = RenewQueryPhrase(phrase_);
  bool phraseTaken = false;
  // Next dictionaries and further results: bounded, and ended by the first
  // failed query.
  for (int round = 0; round < kLookupDictionaryMax + kLookupResultMax; ++round) {
    int16_t matchLength = 0, status = 0, used = dict;
    const int32_t askedIndex = resultIndex;
    ClearLookupRecord(phrase);
    if (!Query(key, dict, flags_ & ~kLookupPlain, entry, phrase, &matchLength, &status, &used,
               &resultIndex)) {
      // The word itself may be a later dictionary's ("pay" beside the
      // core's "pay {2} back").
      if (!onlyExpressions_ || used < 0 || used >= kExpressionDictionaries) return;
      dict = static_cast<int16_t>(used + 1);
      continue;
    }
    bool nextDictionary = false;
    const bool phraseAnswered = matchLength > 0;
    if (matchLength > 0 && phrase->headword[0] != '\0') {
      if (std::strchr(phrase->headword, '{') != nullptr)
        matchLength = GapCorrectedLength(phrase->headword, matchLength);
      if (TakePhrase(*phrase, matchLength, candidate, word)) {
        phraseTaken = true;
      } else if (!kept.anyPhrase() && dict >= 0) {
        nextDictionary = true;
      }
    }
    // The candidate alone gives the word's first entry. A key whose first
    // result holds no phrase was answered by it already: the rest of the
    // text only adds phrases.
    if (!phraseTaken && !rest.empty() && !kept.anyPhrase() && (phraseAnswered || askedIndex != 0)) {
      int16_t ml = 0, st = 0, u = dict;
      int32_t ri = 0;
      if (!Query(candidate, dict, flags_ & ~kLookupPlain, entry, phrase, &ml, &st, &u, &ri)) return;
    }
    // An expression search keeps expressions only.
    // A record that gives the form no reading (the core's "do" has no English
    // forms: "done") leaves it to the next dictionary.
    if (slots_ == nullptr && !TakeSingle(*entry, candidate, word)) nextDictionary = true;
    if (resultIndex != 0) continue;
    const bool expressionNumber = used >= kExpressionDictionaries;
    // A later dictionary may hold a phrasal verb, or a longer one, that the
    // verb's own lacks (the imported ones of a core verb: "get up", "give up
    // smoking"); its single-word result is dropped for the kept one.
    if (slots_ == nullptr && kept.hasSingle[2] && used >= 0 && !expressionNumber && StartsWithParticle(rest))
      nextDictionary = true;
    if (!nextDictionary || used < 0 || expressionNumber != (slots_ != nullptr)) return;
    dict = static_cast<int16_t>(used + 1);
  }
}

bool CTextLookup::StopAfterFirst(const std::string& word, bool auxiliary) const {
  const bool usePhrase = kept.anyPhrase() && (kept.singleDict < 0 || kept.phraseDict <= kept.singleDict);
  const char* other = nullptr;
  const char* verb = nullptr;
  if (usePhrase) {
    if (kept.hasPhrase[3]) other = kept.phrase[3].code;
    if (kept.hasPhrase[2]) verb = kept.phrase[2].code;
  } else {
    if (kept.hasSingle[3]) other = kept.single[3].code;
    if (kept.hasSingle[2]) verb = kept.single[2].code;
  }
  if (other != nullptr) {
    const char c = other[0];
    if (c == 't' || c == '=' || c == 'f') return true;
    if (c == 'p' && word.size() <= 3) return true;
    if (std::strchr("mjcs", c) != nullptr && c != '\0' && word.size() <= 4) return true;
  }
  return verb != nullptr && IsFiniteVerbForm(verb) && !auxiliary;
}

void CTextLookup::Run(const std::string& word, const std::string& rest, int16_t requested) {
  const Auxiliary* auxiliary = nullptr;
  for (const Auxiliary& a : LOOKUP_AUXILIARIES)
    if (word == a.form) auxiliary = &a;
  std::vector<std::string> candidates{word};
  bool eEnding = false;
  bool endsWith[std::size(LOOKUP_E_ENDINGS)] = {};
  for (size_t r = 0; r < std::size(LOOKUP_E_ENDINGS); ++r) {
    endsWith[r] = EndsWithIgnoreCase(word, LOOKUP_E_ENDINGS[r].word);
    eEnding = eEnding || endsWith[r];
  }
  if (auxiliary == nullptr && !eEnding) {
    EndingMatch matches[kEndingMatches];
    const int n = WalkEndingTree(word.c_str(), matches, kEndingMatches);
    for (int m = 0; m < n; ++m) {
      const std::string stem = word.substr(0, word.size() - size_t(matches[m].length));
      const Tree2Row& row = g_tree2Rows[matches[m].row];
      for (int v = 0; v < kTree2Replacements && row.values[v] > 0 && row.values[v] <= kTree2Rows; ++v)
        candidates.push_back(stem + g_tree2Rows[row.values[v]].ending);
    }
  }
  for (size_t r = 0; r < std::size(LOOKUP_E_ENDINGS); ++r)
    if (endsWith[r]) candidates.push_back(word + LOOKUP_E_ENDINGS[r].added);
  if (auxiliary != nullptr && word != auxiliary->base) candidates.push_back(auxiliary->base);
  const bool firstOnly = engine_->wordInfoMode && (engine_->wordInfoType == 4 || engine_->wordInfoType == 6);
  for (size_t c = 0; c < candidates.size(); ++c) {
    if (c > 0 && candidates[c].empty()) continue;
    TryCandidate(candidates[c], word, rest, requested);
    if (c == 0 && (firstOnly || StopAfterFirst(word, auxiliary != nullptr))) break;
  }
}

void TrimSlot(char* slot) {
  for (size_t n = std::strlen(slot); n > 0 && slot[n - 1] == ' '; --n) slot[n - 1] = '\0';
}

void SetSlot(char* slot, const char* headword) {
  std::strncpy(slot, headword, kTokenTextSize - 1);
  slot[kTokenTextSize - 1] = '\0';
  TrimSlot(slot);
}

}  // namespace

void SetFormReadingHooks(const FormReadingHooks& hooks) {
  g_formReadings.splitEntry = hooks.splitEntry != nullptr ? hooks.splitEntry : kPlainHooks.splitEntry;
  g_formReadings.splitExpression = hooks.splitExpression != nullptr ? hooks.splitExpression : kPlainHooks.splitExpression;
  g_formReadings.filterEntryCodes = hooks.filterEntryCodes != nullptr ? hooks.filterEntryCodes : kPlainHooks.filterEntryCodes;
  g_formReadings.mergeExpression = hooks.mergeExpression != nullptr ? hooks.mergeExpression : kPlainHooks.mergeExpression;
  g_formReadings.makeLiteral = hooks.makeLiteral != nullptr ? hooks.makeLiteral : kPlainHooks.makeLiteral;
}

void ResetFormReadingHooks() { g_formReadings = kPlainHooks; }

bool IsFiniteVerbForm(const char* code) { return code[0] == 'v' && code[1] != '0'; }

int16_t LookUpEntryText(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                        int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t* usedDict,
                        int32_t flags, int32_t options, int32_t* resultIndex) {
  const char* blank = std::strchr(text, ' ');
  const size_t wordLength = blank != nullptr ? size_t(blank - text) : std::strlen(text);
  if (wordLength > size_t(kLookupWordMax))
    return LookUpEntryCore(engine, text, entry, phrase, matchLength, status, dictNumber, usedDict, flags, &options,
                           resultIndex);
  const std::string word(text, wordLength);
  const std::string rest = blank != nullptr ? std::string(blank).substr(0, kLookupRestMax) : std::string();
  *matchLength = 0;
  *status = 0;
  if (resultIndex != nullptr) *resultIndex = 0;
  if (word.empty()) return 0;

  CWordList* savedList = engine->wordList;
  const int16_t savedCursor = engine->currentWord;
  std::unique_ptr<CWordList> temporary;
  if (savedList == nullptr) {
    temporary.reset(new (std::nothrow) CWordList(engine->words, &engine->wordInfo));
    engine->wordList = temporary.get();
    engine->currentWord = 1;
  }
  auto lookup = std::make_unique<CTextLookup>(engine, text, flags, &options);
  lookup->Run(word, rest, *dictNumber);
  CKept& kept = lookup->kept;
  const FormReadingHooks& hooks = g_formReadings;
  auto at = [](auto& array, const bool* has, int k) { return has[k] ? &array[k] : nullptr; };
  if (kept.anyPhrase()) {
    *status = 1;
    *matchLength = kept.phraseLength;
    const LookupRecord* first = nullptr;
    for (int k = 0; k < 4 && first == nullptr; ++k) first = at(kept.phrase, kept.hasPhrase, k);
    (void)first;
    hooks.mergeExpression(engine, word.c_str(), at(kept.phrase, kept.hasPhrase, 0),
                          at(kept.phrase, kept.hasPhrase, 1), at(kept.phrase, kept.hasPhrase, 2),
                          at(kept.phrase, kept.hasPhrase, 3), phrase);
    phrase->dictNumber = kept.phraseDict;
    hooks.makeLiteral(engine, word.c_str(), entry);
    *dictNumber = kept.phraseDict;
    if (engine->wordInfoMode) {
      for (int k = 0; k < 4; ++k) SetSlot(engine->lemmaSlots[4 + k], kept.hasPhrase[k] ? kept.phrase[k].headword : "");
      if (IsFiniteVerbForm(phrase->code)) {
        std::memcpy(engine->lemmaSlots[7], engine->lemmaSlots[6], kTokenTextSize);
        std::memcpy(engine->lemmaSlots[3], engine->lemmaSlots[2], kTokenTextSize);
      }
    }
  } else if (kept.anySingle()) {
    *status = 1;
    *matchLength = 0;
    hooks.filterEntryCodes(engine, word.c_str(), at(kept.single, kept.hasSingle, 0),
                           at(kept.single, kept.hasSingle, 1), at(kept.single, kept.hasSingle, 2),
                           at(kept.single, kept.hasSingle, 3), entry);
    entry->dictNumber = kept.singleDict;
    *dictNumber = kept.singleDict;
    if (engine->wordInfoMode) {
      for (int k = 0; k < 4; ++k) SetSlot(engine->lemmaSlots[k], kept.hasSingle[k] ? kept.single[k].headword : "");
      if (IsFiniteVerbForm(entry->code)) std::memcpy(engine->lemmaSlots[3], engine->lemmaSlots[2], kTokenTextSize);
    }
  }
  if (usedDict != nullptr) *usedDict = *dictNumber;
  engine->wordList = savedList;
  engine->currentWord = savedCursor;
  return 0;
}

int16_t MatchDictionaryExpression(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                                  int32_t options, int16_t* status, int16_t* matchLength, PhraseWordSlot* words,
                                  int16_t* wordCount, int16_t* dictNumber) {
  *status = 0;
  *matchLength = 0;
  if (text == nullptr || std::strchr(text, '{') != nullptr) {
    *dictNumber = 0;
    return 0;
  }
  const std::string word = std::string(text).substr(0, kLookupWordMax);
  if (word.empty() || words == nullptr || *wordCount < 1) return 0;
  const int16_t slots = std::min<int16_t>(*wordCount, kPhraseWordSlots);
  const int16_t requested = *dictNumber;
  auto lookup = std::make_unique<CTextLookup>(engine, word.c_str(), kLookupExpression, &options);
  lookup->UseSlots(words, slots);
  lookup->Run(word, std::string(), requested);
  CKept& kept = lookup->kept;
  if (!kept.anyPhrase()) {
    // The slots keep their texts; no mark of a refused match stays behind.
    for (int k = 0; k < slots; ++k) words[k].mark = 0;
    return 0;
  }
  auto at = [&kept](int k) { return kept.hasPhrase[k] ? &kept.phrase[k] : nullptr; };
  g_formReadings.mergeExpression(engine, word.c_str(), at(0), at(1), at(2), at(3), phrase);
  phrase->dictNumber = kept.phraseDict;
  g_formReadings.makeLiteral(engine, word.c_str(), entry);
  entry->dictNumber = kept.phraseDict;
  std::copy(lookup->keptSlots.begin(), lookup->keptSlots.end(), words);
  *wordCount = lookup->keptSlotCount;
  engine->phraseWordCount = lookup->keptSlotCount;
  *status = 1;
  *matchLength = kept.phraseLength;
  *dictNumber = kept.phraseDict;
  return 0;
}

}  // namespace en_es
