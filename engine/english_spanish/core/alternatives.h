// Alternatives lists: a word's translation text taken apart into its parts.
//
// Translation text (at most 1024 characters): parts ended by '&' when the
// next part belongs to the same alternative, by '#' when it ends its
// alternative. The first part of an alternative may begin with its marks: up
// to 5 one-byte marks and a TAB (with the zero-after-TAB flag, a '0' right
// after the TAB belongs to them). Part i takes paradigm, form and third value
// i of the word's three arrays; paradigm 32000 is fixed text. "#" with
// paradigm 32000 and form 0 is the empty translation, "@#" the empty
// translation of a word that is left out. Paradigm element 31 holds the word
// id (10000..31999) when element 30 is 0.
//
// A list is plain until a text is parsed into it and again after a failed
// parse; every operation on a plain list (or one without a part buffer)
// refuses and answers its neutral value (0, -1, null or the scratch value).
// Entry indexes run from 0 to 31; an entry with paradigm 0 is empty.
//
// Lists and their 32-part buffers come from the two pools of the engine that
// uses them (variant_pools.h); a list goes back to the pools it came from.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
class CAlternativePools;

inline constexpr int kAltParts = 32;
inline constexpr int kAltPartTextSize = 128;  // 127 characters and a NUL
inline constexpr int kAltMaxMarks = 5;
inline constexpr int kAltMarksSize = 8;  // 5 marks, TAB, '0', NUL
inline constexpr int kAltTextMax = 1024;
inline constexpr int16_t kAltFixedParadigm = 32000;

struct AlternativePart {
  char text[kAltPartTextSize];
  int16_t paradigm;  // 0 empty entry, 32000 fixed text
  int16_t form;
  char marks[kAltMarksSize];  // the alternative's marks and TAB, held by its last part
  int16_t thirdValue;
  int32_t endFlag;  // 1: the part ends its alternative
};

struct AlternativesList {
  int32_t plain = 1;
  int16_t wordId = 0;
  char codeMark = '0';        // code position 29 of the word
  int32_t noMarks = 0;        // marks are not read
  int32_t zeroAfterTab = 0;   // code position 28 is '\'
  int32_t marksOffset = 0;
  AlternativePart* parts = nullptr;  // kAltParts entries from the buffer pool
  CAlternativePools* pools = nullptr;  // where the buffer goes back
  int16_t scratch = 0;        // what out-of-range accessors answer
  int32_t emptyWord = 0;      // the parsed text was "@#"
};

// ---- Life and conversion ------------------------------------------------------
// Plain, code mark '0', a buffer from the engine's buffer pool (none when the
// pool cannot give one: the list then refuses everything).
void InitAlternativesList(CEngine* engine, AlternativesList* list);
void InitAlternativesList(CAlternativePools* pools, AlternativesList* list);
// Returns the buffer to the pool.
void FreeAlternativesList(AlternativesList* list);
// Plain, code mark '0', flags 0; keeps the buffer.
void ResetAlternativesList(AlternativesList* list);
// Sets the flags from the code (positions 1, 2, 28, 29) and parses the text.
int LoadAlternatives(AlternativesList* list, const char* text, const int16_t* paradigms, const int16_t* forms,
                     const int16_t* thirdValues, const char* code);
// 1 when parsed; 0 with the list plain when more than 5 marks lead an
// alternative or the last part lacks its '#'. thirdValues may be null.
int ParseAlternatives(AlternativesList* list, const char* text, const int16_t* paradigms, const int16_t* forms,
                      const int16_t* thirdValues);
// Writes text (1025 bytes) and arrays (32 each; thirdValues may be null);
// 0 for a plain list or when the text would pass 1024 characters (it then
// stops at the last part that fits).
int WriteAlternatives(const AlternativesList* list, char* text, int16_t* paradigms, int16_t* forms,
                      int16_t* thirdValues);
// Replaces the readings of word p by one reading per alternative (token mode)
// or writes the list into word record p; 0 when p names no word.
int AlternativesToWord(CEngine* engine, const AlternativesList* list, int16_t p);
// Loads the list from word p (the token exported into a word record, or the
// word record); 0 when p names no word.
int WordToAlternatives(CEngine* engine, AlternativesList* list, int16_t p);
int IsEmptyWordMark(const AlternativesList* list);

// ---- Parts ----------------------------------------------------------------------
int CountParts(const AlternativesList* list);
// Texts are cut at 127 characters; a negative length takes the whole text.
int SetPartText(AlternativesList* list, int i, const char* text, int length);
// Whole text (length < 0) or its first length characters.
int PartTextEquals(const AlternativesList* list, int i, const char* text, int length);
// At position (-1: at the end); the result is cut at 127 characters.
int InsertPartText(AlternativesList* list, int i, const char* text, int position);
int CutPartText(AlternativesList* list, int i, int count, int position);
// Before entry i (after 0) or after it (after 1, i at most 30); 0 when the
// list is full or the entry does not exist.
int InsertPart(AlternativesList* list, int i, const char* text, int16_t paradigm, int16_t form, int after);
// Appends a part to the alternative holding entry i (empty list: the first).
int AddPartToAlternative(AlternativesList* list, int i, const char* text, int16_t paradigm, int16_t form);
int DeletePart(AlternativesList* list, int i);
// Part i's accessors; the scratch value (or an empty text) outside the parts.
const char* GetPartText(const AlternativesList* list, int i);
int16_t GetPartParadigm(const AlternativesList* list, int i);
int16_t GetPartForm(const AlternativesList* list, int i);
int16_t GetPartThirdValue(const AlternativesList* list, int i);

// ---- Marks ----------------------------------------------------------------------
// The marks text of the alternative holding entry i ("" when it has none);
// null when entry i is empty.
const char* GetAlternativeMarks(const AlternativesList* list, int i);
int AlternativeHasMark(const AlternativesList* list, int i, char mark);
int AlternativeHasAnyMark(const AlternativesList* list, int i, const char* marks);
// A mark already present is success; a sixth is refused. afterTab puts the
// mark behind the TAB (the zero-after-TAB '0'), where it does not count.
int AddAlternativeMark(AlternativesList* list, int i, char mark, int afterTab);
// A marks text left as a lone TAB becomes empty.
int RemoveAlternativeMark(AlternativesList* list, int i, char mark);
int ClearAlternativeMarks(AlternativesList* list, int i);

// ---- Alternatives -----------------------------------------------------------
int NextAlternativeStart(const AlternativesList* list, int i);  // -1 at the end
int CountAlternatives(const AlternativesList* list);
int GetAlternativeStart(const AlternativesList* list, int k);  // k from 0; -1 out of range
int GetAlternativeEnd(const AlternativesList* list, int i);    // -1 when none
// With at least two alternatives: keeps only the alternative starting at
// entry i.
int DropAlternativesBefore(AlternativesList* list, int i);
// With at least two alternatives: removes the one holding entry i; else 0.
int DropListAlternative(AlternativesList* list, int i);
// Removes every alternative equal (parts' texts, paradigms, forms, marks) to
// an earlier one; answers the number removed.
int DedupeAlternatives(AlternativesList* list);
// Appends other's entries first..last (first -1: all) when the total stays
// at most 32.
int AppendAlternatives(AlternativesList* list, const AlternativesList* other, int first, int last);

// ---- Pools ----------------------------------------------------------------------
// A list held by its holder; the holder returns it when it goes.
struct AlternativesHolder {
  AlternativesHolder() = default;
  ~AlternativesHolder();
  AlternativesHolder(const AlternativesHolder&) = delete;
  AlternativesHolder& operator=(const AlternativesHolder&) = delete;
  AlternativesList* list = nullptr;
  CAlternativePools* pools = nullptr;  // where the list goes back
};
// Takes a list from the engine's list pool and resets it; null when the pool
// cannot grow. A list already held is returned first.
AlternativesList* AcquireAlternativesList(CEngine* engine, AlternativesHolder* holder);
void ReleaseAlternativesList(AlternativesHolder* holder);
inline AlternativesList* GetHeldAlternativesList(AlternativesHolder* holder) { return holder->list; }
inline AlternativesList* GetHeldAlternativesListRaw(AlternativesHolder* holder) { return holder->list; }
inline AlternativesList* GetHeldPointer(AlternativesHolder* holder) { return holder->list; }

// Pool internals for the lists' own use and for tests: a 32-part block, null
// when none can be had; a released block the pool does not hold is freed.
AlternativePart* AcquirePartBlock(CAlternativePools* pools);
void ReleasePartBlock(CAlternativePools* pools, AlternativePart* block);
// Slots and free slots of the two pools.
struct PoolCounts {
  int capacity;
  int free;
};
PoolCounts PartPoolCounts(const CAlternativePools* pools);
PoolCounts ListPoolCounts(const CAlternativePools* pools);

}  // namespace en_es
