// The sentence data model: words, their readings and translations, sentence
// positions, and the look-up results words are built from.
//
// Conventions:
// - Engine text, code page 850. Fixed buffers: texts are cut, never overrun.
// - Every container is a CItemList and owns its items (see item_list.h).
// - Position rule: while the engine's word list exists a word number is a
//   1-based CWordList index; afterwards a 0-based CSentence position whose
//   `current` alternative is meant (IsValidPosition tests it).
// - Every word built here has at least one reading; the word operations never
//   delete the last one (the primitives read reading 0 without testing).
// - Nothing throws or reports; failed allocations leave the lists unchanged.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/item_list.h"
#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/reading_pool.h"

namespace es_en {

class CEngine;
class CWordInfoTable;
struct OutputWord;

inline constexpr int16_t kFixedTextCode = 32000;  // translation code of text that is not inflected
// "@" as a word: "@" alone is the translation that writes nothing, so the
// sign is written behind a blank, which the output drops.
inline constexpr char kAtSignText[] = " @";
inline constexpr int kVariantTextMax = 86;        // characters of a translation text
inline constexpr int kShortCodeMax = 10;
inline constexpr int kNoteMax = 86;
inline constexpr int kGrammarCodeSize = 500;      // positions of a reading's grammar code
inline constexpr int kWordTextMax = 127;
inline constexpr int kCollectedTextMax = 1023;    // collected texts fit a 1024-byte buffer
inline constexpr int kCollectedTranslationsMax = 50;
// Pointer slots the small lists of a word keep inside themselves: the 16 a
// reading's or a word's list starts with, the few of a sentence position.
inline constexpr int kListInlineSlots = 16;
inline constexpr int kSlotInlineSlots = 4;

// An object made in a block the pool's acquire gives (the heap's without a
// pool); null when out of memory. Such an object may be deleted the ordinary way.
template <class T, void* (CReadingPool::*kAcquire)(), class... Source>
T* NewInPool(CReadingPool* pool, Source&&... source) {
  void* block = pool != nullptr ? (pool->*kAcquire)() : ::operator new(sizeof(T), std::nothrow);
  return block != nullptr ? new (block) T(std::forward<Source>(source)...) : nullptr;
}
// Destroys the item and gives its block to the pool's release, or deletes it
// the ordinary way without a pool.
template <void (CReadingPool::*kRelease)(void*), class T>
void DeleteToPool(CReadingPool* pool, T* item) {
  if (pool == nullptr || item == nullptr) {
    delete item;
    return;
  }
  item->~T();
  (pool->*kRelease)(item);
}

// One translation of a reading. Code 32000 with text "@" is the placeholder
// for a translation not yet given; code 32000 with an empty text translates
// to nothing.
struct TranslationVariant {
  int16_t code;   // paradigm code, or kFixedTextCode
  int16_t form;   // requested inflection form
  char text[88];  // at most 86 characters and a NUL
};

// A new variant with the text cut to 86 characters; null when out of memory.
TranslationVariant* NewTranslationVariant(const char* text, int16_t code, int16_t form);
// Code 32000, form 0, text zeroed.
void ClearTranslationVariant(TranslationVariant* variant);

// The translations of one dictionary homonym (or of one reading).
class CTranslationList : public CItemList<TranslationVariant, kListInlineSlots> {
 public:
  CTranslationList(int capacity, int growBy) : CItemList(capacity, growBy) {}
  // Deep copy, built (count of the source, 1).
  CTranslationList(const CTranslationList& other);
  CTranslationList& operator=(const CTranslationList&) = delete;
  ~CTranslationList() override { DeleteAll(); }

  // The list's Reserve, under the name the group rules use.
  int Grow(int n) { return Reserve(n); }
  // Every text followed by '&', the last '&' replaced by '#'; empty for an
  // empty list. out holds maxLength + 1 bytes; the text is cut at maxLength.
  char* CollectText(char* out, int maxLength = kCollectedTextMax) const;

  int16_t tag = 0;  // 1-based dictionary homonym the translations came from; 0 when built here
};

// The fields of a reading besides its translations: plain data, copied as one
// block (the frame lists it points to are then copied for the copy).
struct HomonymFields {
  // Every field zero but the class bytes ('0'), lastIndex and dictNumber (-1).
  HomonymFields() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    partOfSpeech = '0';
    secondClass = '0';
    lastIndex = -1;
    dictNumber = -1;
  }
  HomonymFields(const HomonymFields&) = default;
  HomonymFields& operator=(const HomonymFields&) = default;
  // The block copy a reading's copy makes: the implicit copy of a base
  // passes through a temporary (two copies of 1.6 KB).
  struct BlockCopy {};
  HomonymFields(BlockCopy, const HomonymFields& other) { std::memcpy(static_cast<void*>(this), &other, sizeof *this); }

  char shortCode[kShortCodeMax + 1];    // marker characters of the reading
  char note[kNoteMax + 1];              // explanatory text that travels with the translation
  char partOfSpeech;
  char secondClass;                     // second class byte ("pairing letter")
  int16_t firstIndex;
  int16_t lastIndex;
  char grammarCode[kGrammarCodeSize + 1];  // one letter per position; byte 500 stays NUL
  FeatureMatrix features;
  ValencySlot* valencyFrame;               // kValencyFrameEntries, or null
  ValencySlot* valencyList;                // kValencyListEntries, or null
  ClauseGovernment* clauseGovernments;     // kClauseGovernmentEntries, or null
  GovernmentFrame ownFrame;
  GovernmentFrame governments[kGovernmentFrames];
  GovernmentFrame* nounFrames;             // kNounFrameEntries, or null
  VerbFrame* verbFrames;                   // kVerbFrameEntries, or null
  int16_t dictNumber;                      // -3 once the engine set a translation of its own
  char lemma[128];
  char phraseMark[128];                    // non-empty: starts a multi-word expression
};
static_assert(std::is_trivially_copyable_v<HomonymFields>);

// One reading of a word; it is its own list of translations.
class CHomonym final : public CTranslationList, public HomonymFields {
 public:
  // Empty reading: no translations, class bytes '0', dictNumber -1.
  explicit CHomonym(int capacity = 16, int growBy = 4);
  // Deep copy: translations, texts, codes, features and every owned frame list.
  CHomonym(const CHomonym& other);
  // The deep copy with each translation text the other's byte for byte (a
  // copied text ends in NULs; a text whose prefix was split off does not).
  struct ExactTexts {};
  CHomonym(const CHomonym& other, ExactTexts);
  // Reading from a dictionary homonym: its variants (taken over: the list is
  // left empty) with the short-code and note prefixes split off the first
  // one, and the class preset from the short code.
  explicit CHomonym(CTranslationList&& dictHomonym);
  CHomonym& operator=(const CHomonym&) = delete;
  ~CHomonym() override;

  // Copies len bytes of code (at most 500) into grammarCode.
  void SetGrammarCode(const char* code, int len);
  // Deletes all translations and appends one; the append's index or -1.
  int16_t SetSingleTranslation(int16_t code, int16_t form, const char* text);
  // 1-based position in chars of the first character that occurs in shortCode, 0 if none.
  int16_t CodeHasAnyOf(const char* chars) const;
  CTranslationList& Translations() { return *this; }
  const CTranslationList& Translations() const { return *this; }
  // Insert and remove that keep firstIndex and lastIndex on the same entries.
  // A refused insert deletes the variant; both answer 1 or 0.
  int InsertTranslation(int j, TranslationVariant* variant);
  int RemoveTranslation(int j);
  // True when the only translation is the placeholder (code 32000, "@").
  bool HoldsOnlyPlaceholder() const;
  // Frees the owned frame lists (not the inline frames).
  void FreeFrameLists();
  // A frame list of n records for one of the owned list pointers (not
  // cleared; from the pool when the reading has one), null when out of memory.
  template <class T>
  T* NewFrameList(int n) {
    return static_cast<T*>(pool != nullptr ? pool->AcquireFrameList(sizeof(T) * n)
                                           : ::operator new[](sizeof(T) * n, std::nothrow));
  }
  // Gives a translation back to the pool when the reading has one.
  void DeleteItem(TranslationVariant* item) override;

  // The engine's pool the reading, its translations and its frame lists come
  // from and go back to; null for a reading of the heap. It outlives the reading.
  CReadingPool* pool = nullptr;

 private:
  friend class CHomonymList;
  CHomonym(const CHomonym& other, bool exactTexts, CReadingPool* pool);
  // A translation of the pool or of the heap (not constructed).
  void* NewTranslationBlock();
};

// The readings of a word. With a pool (the engine's, for the words it
// builds) the list's readings are made from it and go back to it.
class CHomonymList : public CItemList<CHomonym, kListInlineSlots> {
 public:
  CHomonymList() : CItemList(16, 4) {}
  ~CHomonymList() override { DeleteAll(); }

  void DeleteItem(CHomonym* item) override;
  // A copy of the reading (null when out of memory), from the pool if any.
  CHomonym* NewCopy(const CHomonym& other) const;
  CHomonym* NewCopy(const CHomonym& other, CHomonym::ExactTexts) const;
  // A reading from a dictionary homonym, as CHomonym(CTranslationList&&).
  CHomonym* NewFromDictionary(CTranslationList&& dictHomonym) const;

  CReadingPool* pool = nullptr;  // the engine's; it outlives the list
};

// A look-up result: one translation list per dictionary homonym.
class CDictEntry : public CItemList<CTranslationList, kListInlineSlots> {
 public:
  // Empty entry, built (1, 2).
  CDictEntry();
  // Entry from a record: headword and translation text trimmed, the text cut
  // into lists at '#' and into variants at '&' (at most 50 parts in all).
  explicit CDictEntry(const DictEntryRecord& record);
  CDictEntry(const CDictEntry&) = delete;
  CDictEntry& operator=(const CDictEntry&) = delete;
  ~CDictEntry() override { DeleteAll(); }

  int32_t wordId = -1;
  int16_t dictNumber = -2;
  char headword[kHeadwordSize] = {};
  int16_t recordWord = 0;
  char grammarCode[kRecordCodeSize] = {};  // the entry's grammar code, part-of-speech letter first
};

// The look-up result of one token before it becomes a CWord.
class CToken : public CDictEntry {
 public:
  CToken();
  // From a record: texts empty, classes 'P', 'R', 'S' read as 'W', startPos -1.
  CToken(const DictEntryRecord& record, char tokenClass, int16_t endPos);

  char lookupFlag = 0;
  char tokenMark = ' ';
  char tokenClass = ' ';
  int16_t endPos = 0;
  int32_t startPos = -1;
  char text[kHeadwordSize] = {};
  char altText[kHeadwordSize] = {};
  int32_t values[6] = {0, 0, 0, 0, 32000, 1};  // carried to the word; 0, 2, 3 are name flags
  int32_t marks[3] = {1, 1, 1};
};

// One word of the sentence with its readings.
class CWord {
 public:
  // A word without readings (used by rules that fill it themselves).
  CWord();
  // Copy: every reading deep-copied, text cut to 127 characters.
  CWord(const CWord& other);
  // The copy with the readings' translation texts byte for byte.
  CWord(const CWord& other, CHomonym::ExactTexts);
  // Word from a token: one reading per dictionary homonym (a placeholder
  // reading when the token has none), grammar codes built from the token.
  // The readings take the token's translations; its lists are left empty.
  // The readings come from the pool when one is given.
  explicit CWord(CToken&& token, CReadingPool* pool = nullptr);
  CWord& operator=(const CWord&) = delete;
  ~CWord() = default;

  // Translation text of the readings, at most 50 translations; out holds
  // maxLength + 1 bytes.
  char* CollectTranslationText(char* out, int maxLength = kCollectedTextMax) const;
  // True when the only reading holds only the placeholder.
  bool IsPlaceholderWord() const;

  // Setting and adding translations.
  int16_t SetTranslation(int16_t code, int16_t form, const char* text);
  int16_t SetClassTranslation(char cls, int16_t code, int16_t form, const char* text);
  int16_t AddTranslationToAll(int16_t code, int16_t form, const char* text, int atEnd);
  int16_t AddTranslation(int i, int16_t code, int16_t form, const char* text, int atEnd);
  void AddTranslationsFrom(const CHomonym& reading, int mode);
  void MergeTranslationsInto(int i, const CHomonym& reading, int mode);
  void PrefixTranslation(int i, const char* text);
  void PrefixAllTranslations(const char* text);
  int16_t RemoveFixedTranslation(int16_t code, const char* text, int last);
  void SetGrammarCode(const char* code, int len);

  // Keeping and dropping readings by their marks and codes.
  int16_t DropByShortCode(const char* chars, char cls);
  int16_t DropByShortCodeByte(char ch, char cls);
  int16_t DropByAllShortCodeChars(const char* chars);
  int16_t DropByShortCodeWithout(const char* chars, const char* except);
  void DropHomonymsWithCode(int16_t lo, int16_t hi);
  int16_t KeepByShortCode(const char* chars);
  int16_t KeepByAllShortCodeChars(const char* chars);
  int16_t KeepHomonymsWithCodeRange(int16_t lo, int16_t hi);
  int16_t KeepHomonymsWithCode(int16_t code);

  // Short-code marks.
  int16_t EraseShortCodeChars(const char* chars);
  int16_t FindHomonymWithCodeChar(const char* chars) const;
  int16_t HasHomonymCodeWithBoth(const char* chars1, const char* chars2) const;

  int32_t marks[3] = {1, 1, 1};  // carried from the token
  char wordClass = 'X';          // 'X' undecided, '0' null word, or a forced class letter
  char tokenClass = ' ';
  char caseMark = ' ';           // blank, 'L' or 'C'
  char enclosureMark = ' ';      // quote or bracket before the word; '0' or blank: none
  char text[128] = {};
  int16_t endPos = 0;
  int32_t startPos = -1;
  int16_t recordWord = 0;
  int32_t codeMark = 0;
  int32_t wordId = 0;
  int32_t values[6] = {0, 0, 0, 0, 32000, 1};
  int16_t linkPos = -1;
  int16_t linkAlt = -1;
  int32_t nameFlags = 0;      // marks of the proper-name analysis (proper_names.h)
  int32_t nameProps[5] = {};  // property words of the names-table entry that matched
  CHomonymList homonyms;

 private:
  CWord(const CWord& other, bool exactTexts);
};

// A word made in a block of the pool (NewInPool).
template <class... Source>
CWord* NewPooledWord(CReadingPool* pool, Source&&... source) {
  return NewInPool<CWord, &CReadingPool::AcquireWord>(pool, std::forward<Source>(source)...);
}

// Words addressed 0-based (GetAt) or 1-based (Get). A word whose readings
// come from a pool goes back to that pool when the array deletes it.
class CWordArray : public CItemList<CWord, kSlotInlineSlots> {
 public:
  void DeleteItem(CWord* item) override;
  // 1-based access: GetAt(i - 1).
  CWord* Get(int i) const { return GetAt(i - 1); }
  int MoveWordListItem(int from, int to) { return MoveItem(from, to); }

 protected:
  CWordArray(int capacity, int growBy) : CItemList(capacity, growBy) {}
};

// The words of one window during tokenising and the lexical phase.
class CWordList : public CWordArray {
 public:
  CWordList(OutputWord* outputWords, CWordInfoTable* wordInfo)
      : CWordArray(250, 250), outputWords(outputWords), wordInfo(wordInfo) {}
  ~CWordList() override { DeleteAll(); }

  // 1-based: marks the word's info record removed, deletes the word; 1 or 0.
  int RemoveWord(int i);
  // 1-based: exchanges two different valid words; otherwise nothing.
  void Swap(int a, int b) { SwapItems(a - 1, b - 1); }

  OutputWord* outputWords;
  CWordInfoTable* wordInfo;
};

// One sentence position: alternative words and three alternative indexes that
// stay on the same words whenever alternatives move.
class CWordSlot : public CWordArray {
 public:
  // A copy of the word as the only alternative; all three indexes = index.
  CWordSlot(const CWord& word, int16_t index);
  // The word itself as the only alternative (owned from here; deleted when it
  // cannot be stored); all three indexes = index.
  CWordSlot(CWord* word, int16_t index);
  // Copies of all alternatives; indexes and role copied.
  CWordSlot(const CWordSlot& other);
  // Copies of all alternatives; all three indexes = index, role copied.
  CWordSlot(const CWordSlot& other, int16_t index);
  CWordSlot& operator=(const CWordSlot&) = delete;
  ~CWordSlot() override { DeleteAll(); }

  // These keep current, second and third on their words.
  int InsertAt(int a, CWord* word);
  int DetachAt(int a);
  int RemoveAt(int a);
  int SwapAlternatives(int a, int b);
  int Move(int from, int to);

  int16_t current = 0;
  int16_t second = 0;
  int16_t third = 0;
  char role = 0;  // syntactic role letter of the position ('S' subject)

 private:
  void CopyAlternatives(const CWordSlot& other);
  void ShiftAfterRemoval(int a);
};

// A position made in a block of the pool (NewInPool).
template <class... Source>
CWordSlot* NewPooledSlot(CReadingPool* pool, Source&&... source) {
  return NewInPool<CWordSlot, &CReadingPool::AcquireSlot>(pool, std::forward<Source>(source)...);
}

// The positions of a sentence after the lexical phase, 0-based. With a pool
// (the engine's) the positions it deletes go back to it.
class CSentence : public CItemList<CWordSlot> {
 public:
  explicit CSentence(OutputWord* outputWords, CReadingPool* pool = nullptr)
      : CItemList(250, 250), outputWords(outputWords), pool(pool) {}
  ~CSentence() override { DeleteAll(); }

  void DeleteItem(CWordSlot* item) override;

  int MoveListItem(int from, int to) { return MoveItem(from, to); }
  // The positions, words and readings (with their translations and frame
  // lists) go back to `pool` from now on: the sentence moved to another
  // engine.
  void UsePool(CReadingPool* pool);

  OutputWord* outputWords;
  CReadingPool* pool;  // the engine's; it outlives the sentence
};

// Look-up results into words (need the engine).
void SetHomonymTags(CEngine* engine, const DictEntryRecord& record, CToken* token);
void NumberRecordHomonyms(CEngine* engine, DictEntryRecord* record);
void NumberLookupHomonyms(CEngine* engine, LookupRecord* record);
void CopyEntryRecordTo(CEngine* engine, const DictEntryRecord& record, DictEntryRecord* out);
void CopyLookupRecordTo(CEngine* engine, const LookupRecord& source, LookupRecord* out);
void CopyLookupRecord(LookupRecord* out, const LookupRecord& source);
void CopyEntryToLookup(CEngine* engine, const DictEntryRecord& entry, LookupRecord* lookup);
// Builds the word for a record at position (list: 1-based, appended at
// count + 1; sentence: 0-based, appended at count). Word list: a pointer to
// the new word's caseMark, null when refused. Sentence: always null. A record
// met before with the same token class gives a copy of the word built then.
char* AddWordFromLookup(CEngine* engine, const DictEntryRecord& record, int16_t position);
// Joins the record with the phrase record of the words after it into one word.
int16_t AddPhraseFromLookup(CEngine* engine, DictEntryRecord record, const LookupRecord& phrase,
                            int16_t position);
// The joined record's marks: position 29 takes the tokenizer's case mark unless
// it is blank; a blank position 27 becomes '-' or '/' when the headword has one.
void MarkJoinedPhrase(CEngine* engine, DictEntryRecord* record);

// Positions. Inline: the rules test positions in their inner loops.
inline int16_t IsValidPosition(CEngine* engine, int16_t i) {
  if (engine == nullptr) return 0;
  if (engine->wordList != nullptr) return (i >= 1 && i <= engine->wordList->Count()) ? 1 : 0;
  if (engine->sentence != nullptr) return (i >= 0 && i < engine->sentence->Count()) ? 1 : 0;
  return 0;
}
// Keeps only the first reading of the word at the position; writes its
// translation count (0 when there is no word).
void KeepFirstHomonym(CEngine* engine, int16_t position, int16_t* count);
void FixWordTranslations(CEngine* engine, int16_t position);
int16_t DropMarked1EHomonymsAt(CEngine* engine, int16_t position);
int16_t FindMarked1EHomonymAt(CEngine* engine, int16_t position);

int16_t TrimRightLen(char* text);
int16_t IsBetween(int16_t v, int16_t lo, int16_t hi);

}  // namespace es_en
