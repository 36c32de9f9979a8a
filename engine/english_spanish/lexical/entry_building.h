// Entry-building operations of the English morphology: a dictionary entry
// (DictEntryRecord) restricted to one word class or stripped of one, two
// entries of different classes merged under a combined class key, a text
// looked up into an entry, the first item split off a translation, and the
// variants of an entry reloaded through an alternatives list.
//
// Every operation takes the engine first and changes the entry in place
// unless an output entry is named. The class operations work through a
// temporary token of the engine's word list, placed behind its last word and
// removed again (a local list stands in when the engine has none). Texts are
// engine text (code page 850).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;
class CWordList;

// ---- Class readings -------------------------------------------------------------
// Restricts the entry to class c: 'a' adjective, 'd' adverb, 'n' noun,
// 'p' participle, 'v' verb, 'x' preposition (any other letter changes
// nothing but the round trip through the token). 'x' on the particle "to"
// (category '=') gives the preposition "a". Answers 1 when a token was made.
int16_t SelectEntryClass(CEngine* engine, DictEntryRecord* entry, char c);
void MakeAdjectiveEntry(CEngine* engine, DictEntryRecord* entry);
// "may" read as a verb becomes the month first.
void MakeNounEntry(CEngine* engine, DictEntryRecord* entry, int16_t unused = 0);
void MakeVerbEntry(CEngine* engine, DictEntryRecord* entry);
void MakeAdverbEntry(CEngine* engine, DictEntryRecord* entry);
void MakePrepositionEntry(CEngine* engine, DictEntryRecord* entry);
// With the adjective step the adjective reading is taken first; a verb
// without a participle class is recoded as a participle.
void MakeParticipleEntry(CEngine* engine, DictEntryRecord* entry, bool adjectiveStep);
// Removes class c ('a', 'd', 'n', 'v'; other letters remove nothing).
int16_t DropEntryClass(CEngine* engine, DictEntryRecord* entry, char c);
inline void DropNounClass(CEngine* e, DictEntryRecord* r) { DropEntryClass(e, r, 'n'); }
inline void DropAdjectiveClass(CEngine* e, DictEntryRecord* r) { DropEntryClass(e, r, 'a'); }
inline void DropVerbClass(CEngine* e, DictEntryRecord* r) { DropEntryClass(e, r, 'v'); }

// ---- Translation items ------------------------------------------------------------
// Moves the first item of text (up to and including its '&', or its '#' when
// that comes first; the whole text without either) into item (1025 bytes).
void SplitFirstItem(char* text, char* item);
// Reloads the entry's text and arrays through an alternatives list.
void NormalizeEntryVariants(CEngine* engine, DictEntryRecord* entry);
// As NormalizeEntryVariants, keeping only the groups from entry index k on.
void NormalizeRecordVariants(CEngine* engine, DictEntryRecord* entry, int16_t k);

// ---- Merges -----------------------------------------------------------------------------
// An adjective and a noun reading of one headword merged under "08"; 0 and out
// unchanged when the pair does not fit.
int16_t MergeAdjectiveNounPair(CEngine* engine, const DictEntryRecord* first, const DictEntryRecord* second,
                               DictEntryRecord* out);
// Merges two entries of disjoint classes under the key of the joined classes
// (or the given two-letter key). 1 when merged; 0 when out became a copy of
// first (classes not disjoint, no key, more than 7 class letters). out may be
// first or second.
int16_t MergeEntryClasses(CEngine* engine, const DictEntryRecord* first, const DictEntryRecord* second,
                          DictEntryRecord* out, const char* key);

// ---- Look-up ------------------------------------------------------------------------------
// 0 not found, 1 found, 2 found with a match of another length than the text.
int16_t LookUpTextEntry(CEngine* engine, const char* text, DictEntryRecord* entry);

// ---- Shared helpers of the entry operations -------------------------------------------------
// Entry e put into the word list as a temporary token behind its last word
// (a local list when the engine has none); Export reads it back, the
// destructor removes it without touching the word-information table.
class CTemporaryWord {
 public:
  CTemporaryWord(CEngine* engine, const DictEntryRecord& entry);
  ~CTemporaryWord();
  CTemporaryWord(const CTemporaryWord&) = delete;
  CTemporaryWord& operator=(const CTemporaryWord&) = delete;
  // 0 when no token could be made.
  int16_t Index() const { return index_; }
  void Export(DictEntryRecord* entry) const;

 private:
  CEngine* engine_;
  CWordList* ownList_ = nullptr;
  int16_t index_ = 0;
};

// An alternatives list loaded from an entry and written back into it; the
// group numbers travel as the third values.
struct CEntryAlternatives {
  explicit CEntryAlternatives(CEngine* engine) { InitAlternativesList(engine, &list); }
  ~CEntryAlternatives() { FreeAlternativesList(&list); }
  CEntryAlternatives(const CEntryAlternatives&) = delete;
  CEntryAlternatives& operator=(const CEntryAlternatives&) = delete;
  bool Load(const DictEntryRecord* entry);
  bool Write(DictEntryRecord* entry) const;
  AlternativesList list;
};

// One item of a translation text and the separator that ends it ('&' or
// '#'; 0 for an unended tail).
struct TranslationItem {
  std::string text;
  char separator;
};
std::vector<TranslationItem> SplitTranslationItems(const char* translation);
// Length of the marks and TAB at the head of a group's first item; 0 when
// the item has no TAB within its first six characters.
size_t GroupMarksLength(const std::string& firstItem);

// Copies at most max characters and terminates (target holds max + 1).
void CopyEntryText(char* target, const char* source, int max);
// Writes the 1-based template over the code's first positions.
void WriteCodeHead(char* code, const char* head);
// The code becomes the working code with the template over its head.
void SetWorkingCode(CEngine* engine, char* code, const char* head);
// The whole entry copied; the part texts into the target's own buffers.
void CopyEntry(DictEntryRecord* target, const DictEntryRecord* source);

}  // namespace en_es
