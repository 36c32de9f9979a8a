// The two adaptor objects the engine context builds over its sentence and its
// word information table. Nothing of the engine calls them; they answer for
// hosts of the property exchange.
#include "engine/spanish_english/core/engine.h"
#include "engine/core/options.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// A missing slot counts as having no alternatives, so the callers need no null test of their own.
int16_t AlternativeCount(const CSentence* sentence, int16_t pos) {
  const CWordSlot* slot = sentence->GetAt(pos);
  return slot != nullptr ? slot->Count() : 0;
}

}  // namespace

// Negative values are not caught here; IsNullPair tests for those.
bool CSentenceCursor::IsOutside(int16_t pos, int16_t alt) const {
  const CSentence* sentence = engine->sentence;
  if (sentence == nullptr) return false;
  return pos >= sentence->Count() || alt >= AlternativeCount(sentence, pos);
}

// With slots of 2 and 1 alternatives the walk goes (0,0), (0,1), (1,0) and then answers false,
// leaving pos and alt at the last pair.
bool CSentenceCursor::Next(int16_t* pos, int16_t* alt) const {
  const CSentence* sentence = engine->sentence;
  if (sentence == nullptr || *pos < 0) return false;
  if (*alt + 1 < AlternativeCount(sentence, *pos)) {
    ++*alt;
    return true;
  }
  if (*pos + 1 >= sentence->Count()) return false;
  ++*pos;
  *alt = 0;
  return true;
}

// The starting pos must lie inside the sentence: a pos equal to Count() is refused, not stepped
// back from. From (1,0), with 2 alternatives in slot 0, it lands on (0,1).
bool CSentenceCursor::Prev(int16_t* pos, int16_t* alt) const {
  const CSentence* sentence = engine->sentence;
  if (sentence == nullptr || *pos >= sentence->Count()) return false;
  if (*alt > 0) {
    --*alt;
    return true;
  }
  if (*pos <= 0) return false;
  // pos moves first because the count read next must be that of the slot being entered.
  --*pos;
  *alt = static_cast<int16_t>(AlternativeCount(sentence, *pos) - 1);
  return true;
}

// 0 is also the id of a word without a record, so the answer does not tell a missing word from an
// unrecorded one.
int32_t CSentenceCursor::WordIdAt(int16_t pos, int16_t alt) const {
  const CSentence* sentence = engine->sentence;
  if (sentence == nullptr) return 0;
  const CWordSlot* slot = sentence->GetAt(pos);
  const CWord* word = slot != nullptr ? slot->GetAt(alt) : nullptr;
  return word != nullptr ? word->wordId : 0;
}

bool CWordPropertyAccess::IsOptionSet(const char* name, const char* value) const {
  return zelvo::IsOptionSet(engine, name, value);
}
// This and the slot calls below go through engine without a null test, so the back-pointer must be
// set before they are used.
int CWordPropertyAccess::SetSlotChar2(int32_t id, int slot, char ch) const {
  return engine->wordInfo.SetSlotChar2(id, slot, ch);
}
char CWordPropertyAccess::GetSlotChar2(int32_t id, int slot) const {
  return engine->wordInfo.GetSlotChar2(id, slot);
}
int CWordPropertyAccess::SetSlotChar(int32_t id, int slot, char ch) const {
  return engine->wordInfo.SetSlotChar(id, slot, ch);
}
char CWordPropertyAccess::GetSlotChar(int32_t id, int slot) const {
  return engine->wordInfo.GetSlotChar(id, slot);
}
int CWordPropertyAccess::SetSlotInt(int32_t id, int slot, int32_t value) const {
  return engine->wordInfo.SetSlotInt(id, slot, value);
}
int32_t CWordPropertyAccess::GetSlotInt(int32_t id, int slot) const {
  return engine->wordInfo.GetSlotInt(id, slot);
}
int CWordPropertyAccess::SetSlotString(int32_t id, int slot, const char* text) const {
  return engine->wordInfo.SetSlotString(id, slot, text);
}
const char* CWordPropertyAccess::GetSlotString(int32_t id, int slot) const {
  return engine->wordInfo.GetSlotString(id, slot);
}
// A cleared record holds -2 as well, so that answer alone does not prove the id invalid. A record
// made by AddWord starts with -3.
int16_t CWordPropertyAccess::GetDictNumber(int32_t id, int) const {
  const WordInfo* record = engine->wordInfo.Record(id);
  return record != nullptr ? record->dictNumber : -2;
}

}  // namespace es_en
