// Sentence slots: the word list's groups become sentence positions, head links
// become sentence positions, and the joining rules run once over them.
#include "engine/spanish_english/lexical/sentence_slots.h"

#include <new>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/slot_rules.h"

namespace es_en {

namespace {

// The group marks of a word (CWord::marks): start, head, end of its group.
constexpr int kGroupHead = 1;
constexpr int kGroupEnd = 2;
constexpr int kRoundsPerPosition = 16;  // re-examinations of one position

// The first group of the list: its last index, and the index of its head.
void FindGroup(const CWordList* list, int* end, int* head) {
  *end = list->Count() - 1;
  for (int i = 0; i < list->Count(); ++i)
    if (list->GetAt(i)->marks[kGroupEnd] != 0) {
      *end = i;
      break;
    }
  // Without a marked head the group's last word heads it, so the current
  // index always names a word of the slot.
  *head = *end;
  for (int i = *end; i >= 0; --i)
    if (list->GetAt(i)->marks[kGroupHead] != 0) {
      *head = i;
      break;
    }
}

// Moves (does not copy) the first end + 1 words of the list into a new slot.
CWordSlot* TakeGroup(CWordList* list, int end, int head, CReadingPool* pool) {
  CWord* first = list->GetAt(0);
  list->DetachAt(0);
  CWordSlot* slot = NewPooledSlot(pool, first, static_cast<int16_t>(head));
  if (slot == nullptr) delete first;
  for (int k = 1; k <= end; ++k) {
    CWord* word = list->GetAt(0);
    list->DetachAt(0);
    if (slot == nullptr || slot->Append(word) < 0) delete word;
  }
  return slot;
}

// Word-list index link -> (position, index within it) for every word; a link
// beyond the last word, or none, becomes -1.
void ConvertHeadLinks(CSentence* sentence) {
  for (int pos = 0; pos < sentence->Count(); ++pos) {
    CWordSlot* slot = sentence->GetAt(pos);
    for (int w = 0; w < slot->Count(); ++w) {
      CWord* word = slot->GetAt(w);
      const int link = word->linkPos;
      word->linkPos = -1;
      word->linkAlt = -1;
      if (link < 1) continue;
      int sum = 0;
      for (int k = 0; k < sentence->Count(); ++k) {
        const int count = sentence->GetAt(k)->Count();
        sum += count;
        if (sum < link) continue;
        word->linkPos = static_cast<int16_t>(k);
        word->linkAlt = static_cast<int16_t>(count + link - sum - 1);
        break;
      }
    }
  }
}

void RunRulePass(CEngine* engine) {
  lexical::CSlotPass pass{engine};
  for (pass.p = 0; IsValidPosition(engine, pass.p); ++pass.p) {
    for (int round = 0; round < kRoundsPerPosition; ++round) {
      pass.again = false;
      lexical::RunSlotRules(pass);
      if (pass.p < 0) pass.p = 0;
      if (!pass.again || !IsValidPosition(engine, pass.p)) break;
    }
  }
}

}  // namespace

void BuildSentenceSlots(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return;
  if (engine->sentence == nullptr) engine->sentence = new (std::nothrow) CSentence(engine->outputWords, &engine->readingPool);
  CWordList* list = engine->wordList;
  while (engine->sentence != nullptr && list->Count() > 0) {
    int end = 0, head = 0;
    FindGroup(list, &end, &head);
    if (CWordSlot* slot = TakeGroup(list, end, head, &engine->readingPool)) engine->sentence->Append(slot);
  }
  delete list;
  engine->wordList = nullptr;
  if (engine->sentence == nullptr) return;
  ConvertHeadLinks(engine->sentence);
  RunRulePass(engine);
}

}  // namespace es_en
