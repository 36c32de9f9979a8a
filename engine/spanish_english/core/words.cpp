// Words and sentence positions: CWord construction and collected texts,
// CWordSlot with its alternative indexes, CWordList removal.
#include <cstring>
#include <new>
#include <utility>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/text_collector.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Builds words from look-up tokens or as deep copies, and keeps the containers around them
// consistent. A word takes its readings from the token or source word, drawing on the pool its
// reading list names, and that same pointer later decides where the word's block goes back.
// Sentence positions hold alternative words plus three indexes, which each insert, removal, swap
// or move adjusts together with the list. Moving a sentence to another pool rewrites the pool
// pointers at all levels.
constexpr char kPlaceholderText[] = "@";

bool IsBlankLetter(char c) { return c == ' ' || c == '\0'; }

// The grammar-code position that marks a coded reading, per leading class letter.
struct CodeMarkPosition {
  char cls;
  int position;
};
constexpr CodeMarkPosition kCodeMarkPositions[] = {{'n', 39}, {'a', 36}, {'v', 47}};

// Only codes starting with n, a or v can be marked: an 'n' code gives 1 when position 39 holds
// something other than a blank or NUL. Any other class letter gives 0.
int32_t CodeMarkOf(const char* grammarCode) {
  for (const CodeMarkPosition& p : kCodeMarkPositions)
    if (grammarCode[0] == p.cls) return IsBlankLetter(grammarCode[p.position]) ? 0 : 1;
  return 0;
}


}  // namespace

CWord::CWord() = default;

CWord::CWord(const CWord& other) : CWord(other, false) {}

CWord::CWord(const CWord& other, CHomonym::ExactTexts) : CWord(other, true) {}

CWord::CWord(const CWord& other, bool exactTexts)
    : wordClass(other.wordClass),
      tokenClass(other.tokenClass),
      caseMark(other.caseMark),
      enclosureMark(other.enclosureMark),
      endPos(other.endPos),
      startPos(other.startPos),
      recordWord(other.recordWord),
      codeMark(other.codeMark),
      wordId(other.wordId),
      linkPos(other.linkPos),
      linkAlt(other.linkAlt),
      nameFlags(other.nameFlags) {
  std::memcpy(marks, other.marks, sizeof(marks));
  std::memcpy(nameProps, other.nameProps, sizeof(nameProps));
  std::memcpy(values, other.values, sizeof(values));
  CopyString(other.text, text, kWordTextMax);
  // Set before the readings are copied, because NewCopy takes its blocks from this list's pool.
  homonyms.pool = other.homonyms.pool;
  for (int i = 0; i < other.homonyms.Count(); ++i) {
    const CHomonym& reading = *other.homonyms.GetAt(i);
    homonyms.Append(exactTexts ? homonyms.NewCopy(reading, CHomonym::ExactTexts{}) : homonyms.NewCopy(reading));
  }
}

CWord::CWord(CToken&& token, CReadingPool* pool)
    : tokenClass(token.tokenClass),
      endPos(token.endPos),
      startPos(token.startPos),
      recordWord(token.recordWord),
      codeMark(CodeMarkOf(token.grammarCode)),
      wordId(token.wordId) {
  std::memcpy(marks, token.marks, sizeof(marks));
  std::memcpy(values, token.values, sizeof(values));
  CopyString(token.text, text, kWordTextMax);
  homonyms.pool = pool;
  // The token's translations are moved, not copied, so its lists are empty from here on; its
  // headword, dictionary number and grammar code are still read below.
  for (int i = 0; i < token.Count(); ++i) homonyms.Append(homonyms.NewFromDictionary(std::move(*token.GetAt(i))));
  if (homonyms.Count() == 0) {
    // The primitives read reading 0 unchecked: a token without dictionary
    // homonyms still gives a word, one still without translation.
    CHomonym* reading = new (std::nothrow) CHomonym();
    // Code 32000 with "@" is the pair HoldsOnlyPlaceholder looks for, so IsPlaceholderWord can
    // recognise the word later.
    if (reading != nullptr) reading->SetSingleTranslation(kFixedTextCode, 0, kPlaceholderText);
    homonyms.Append(reading);
  }
  for (int i = 0; i < homonyms.Count(); ++i) {
    CHomonym* h = homonyms.GetAt(i);
    CopyString(token.headword, h->lemma, kWordTextMax);
    h->phraseMark[0] = '\0';
    h->dictNumber = token.dictNumber;
  }
  // Must come before the loop below, which tests the grammar codes built here. One reading whose
  // code starts with '0' is enough to make the whole word a null word; otherwise wordClass stays
  // 'X'.
  RunBuildHomonymCodes(this, &token);
  for (int i = 0; i < homonyms.Count(); ++i)
    if (homonyms.GetAt(i)->grammarCode[0] == '0') wordClass = '0';
}

// Each reading gives its short code and \x03, its note and \x02, then its translations; an empty
// short code or note is left out with its separator. Code "x", no note and the translations "big"
// and "large" give x, \x03, "big&large#".
char* CWord::CollectTranslationText(char* out, int maxLength) const {
  CTextCollector collected(out, maxLength);
  int total = 0;
  char listText[kCollectedTextMax + 1];
  for (int i = 0; i < homonyms.Count(); ++i) {
    const CHomonym* h = homonyms.GetAt(i);
    total += h->Count();
    // The count is raised before the test, so a reading that would pass 50 is left out whole, as
    // are those after it: with 30, 15 and 10 translations only the first two are collected.
    if (total > kCollectedTranslationsMax) break;
    if (h->shortCode[0] != '\0') {
      collected.Append(h->shortCode);
      collected.Append("\x03", 1);
    }
    if (h->note[0] != '\0') {
      collected.Append(h->note);
      collected.Append("\x02", 1);
    }
    collected.Append(h->CollectText(listText, kCollectedTextMax));
  }
  return collected.Finish();
}

bool CWord::IsPlaceholderWord() const {
  return homonyms.Count() == 1 && homonyms.GetAt(0)->HoldsOnlyPlaceholder();
}

// The array has no pool of its own, so each word's reading list names the one to use. It is read
// before the word is destroyed; a null item or a word without a pool takes the ordinary delete.
void CWordArray::DeleteItem(CWord* item) {
  DeleteToPool<&CReadingPool::ReleaseWord>(item != nullptr ? item->homonyms.pool : nullptr, item);
}

void CSentence::DeleteItem(CWordSlot* item) { DeleteToPool<&CReadingPool::ReleaseSlot>(pool, item); }

// Sentence, reading lists and readings each release through their own pointer, so all three levels
// must change together; one left out would still give its blocks to the old pool. Nothing is
// copied.
void CSentence::UsePool(CReadingPool* to) {
  pool = to;
  for (int i = 0; i < Count(); ++i) {
    CWordSlot* slot = GetAt(i);
    for (int j = 0; j < slot->Count(); ++j) {
      CHomonymList& readings = slot->GetAt(j)->homonyms;
      readings.pool = to;
      for (int k = 0; k < readings.Count(); ++k) readings.GetAt(k)->pool = to;
    }
  }
}

int CWordList::RemoveWord(int i) {
  CWord* word = Get(i);
  if (word == nullptr) return 0;
  // The record is marked first, since the word and its wordId are gone after the removal. RemoveAt
  // counts from 0, hence i - 1.
  MarkWordInfoRemoved(wordInfo, word->wordId);
  return RemoveAt(i - 1);
}

CWordSlot::CWordSlot(const CWord& word, int16_t index)
    : CWordArray(1, 1), current(index), second(index), third(index) {
  Append(NewPooledWord(word.homonyms.pool, word));
}

CWordSlot::CWordSlot(CWord* word, int16_t index)
    : CWordArray(1, 1), current(index), second(index), third(index) {
  Append(word);
}

CWordSlot::CWordSlot(const CWordSlot& other)
    : CWordArray(other.Count(), 1),
      current(other.current),
      second(other.second),
      third(other.third),
      role(other.role) {
  CopyAlternatives(other);
}

CWordSlot::CWordSlot(const CWordSlot& other, int16_t index)
    : CWordArray(other.Count(), 1), current(index), second(index), third(index), role(other.role) {
  CopyAlternatives(other);
}

// Keeps the order of the alternatives, so indexes taken over from the other slot mean the same
// words here. Each copy uses its source word's pool.
void CWordSlot::CopyAlternatives(const CWordSlot& other) {
  for (int i = 0; i < other.Count(); ++i) {
    const CWord& word = *other.GetAt(i);
    Append(NewPooledWord(word.homonyms.pool, word));
  }
}

// A refused insert leaves the indexes alone. Inserting at 1 moves an index of 1 to 2 and leaves 0
// as it is.
int CWordSlot::InsertAt(int a, CWord* word) {
  if (!CWordArray::InsertAt(a, word)) return 0;
  for (int16_t* index : {&current, &second, &third})
    if (*index >= a) ++*index;
  return 1;
}

// Called before the item leaves the list. An index on the removed alternative falls back to the
// one before it, or stays at 0, where the next alternative moves in.
void CWordSlot::ShiftAfterRemoval(int a) {
  if (current >= a && current > 0) --current;
  if (third >= a && third > 0) --third;
  // Relies on current being adjusted already. Removing 0 with current 2, second 0 and third 1
  // gives current 1, third 0, and second follows current to 1.
  if (second >= a) second = (second == 0) ? current : static_cast<int16_t>(second - 1);
}

int CWordSlot::DetachAt(int a) {
  // The range is tested before the shift, because a refusal afterwards would leave the indexes
  // changed. The base call below must stay qualified, or the method would call itself.
  if (a < 0 || a >= Count()) return 0;
  ShiftAfterRemoval(a);
  return CWordArray::DetachAt(a);
}

int CWordSlot::RemoveAt(int a) {
  if (a < 0 || a >= Count()) return 0;
  ShiftAfterRemoval(a);
  return CWordArray::RemoveAt(a);
}

int CWordSlot::SwapAlternatives(int a, int b) {
  if (!SwapItems(a, b)) return 0;
  for (int16_t* index : {&current, &second, &third}) {
    // The else matters: with two separate tests an index moved from a to b would be moved straight
    // back.
    if (*index == a)
      *index = static_cast<int16_t>(b);
    else if (*index == b)
      *index = static_cast<int16_t>(a);
  }
  return 1;
}

int CWordSlot::Move(int from, int to) {
  if (!MoveItem(from, to)) return 0;
  // The target is counted before the item is taken out. Move(0, 3) on A B C D gives B C A D: index
  // 0 becomes 2, 1 and 2 drop by one, and 3 stays. Move(3, 1) gives A D B C, with 3 becoming 1
  // while 1 and 2 rise by one.
  int landed = from < to ? to - 1 : to;
  for (int16_t* index : {&current, &second, &third}) {
    if (*index == from)
      *index = static_cast<int16_t>(landed);
    else if (from < to && *index > from && *index < to)
      --*index;
    else if (from > to && *index >= to && *index < from)
      ++*index;
  }
  return 1;
}

}  // namespace es_en
