// The sentence after the syntax stage into the OutputWord records: removal
// of empty translations, the records, and the dictionary numbers of the word
// information table.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translate_driver.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/output_word.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Flattens the sentence into output records and feeds dictionary numbers back to the engine's word
// table. RemoveEmptyTranslations edits the sentence itself, so it has to run before
// FillOutputWords for the records to be free of empty alternatives. FillOutputWords walks slots
// and their alternatives in order and has WordToOutputWord fill one record for each alternative,
// up to the record limit. StoreDictNumbers leaves the sentence as it is and writes only to the
// word table.
constexpr int kCodeEnclosure = 28;
constexpr int kCodeCase = 29;

// The first translation of the first reading is empty or "@", fixed text.
bool HasEmptyFirstTranslation(const CWord& word) {
  const CHomonym* reading = word.homonyms.GetAt(0);
  const TranslationVariant* first = reading != nullptr ? reading->GetAt(0) : nullptr;
  if (first == nullptr || first->code != kFixedTextCode) return false;
  return first->text[0] == '\0' || std::strcmp(first->text, "@") == 0;
}

bool HoldsOneTranslation(const CWord& word) {
  return word.homonyms.Count() == 1 && word.homonyms.GetAt(0)->Count() == 1;
}

// Removes the empty alternatives of a slot; true when the whole position went.
bool CleanPosition(CEngine* engine, int16_t i) {
  CWordSlot* slot = engine->sentence->GetAt(i);
  for (int j = 0; j < slot->Count();) {
    const CWord& word = *slot->GetAt(j);
    const int before = slot->Count();
    // A word whose first translation is empty still stays when it has a second translation or a
    // second reading.
    if (HasEmptyFirstTranslation(word) && HoldsOneTranslation(word)) {
      // The last alternative takes its position with it, through DeleteWordAt, so that stored
      // positions shift too. The count shows whether the delete took place; if not, false makes
      // the caller step on instead of looping here forever.
      if (before == 1) {
        const int positions = engine->sentence->Count();
        DeleteWordAt(engine, i);
        return engine->sentence->Count() < positions;
      }
      slot->RemoveAt(j);
    }
    if (slot->Count() == before) ++j;  // kept (or refused): look at the next one
  }
  return false;
}

}  // namespace

void RemoveEmptyTranslations(CEngine* engine) {
  if (engine->sentence == nullptr) return;
  for (int16_t i = 0; i < engine->sentence->Count();)
    if (!CleanPosition(engine, i)) ++i;  // after a deletion, i holds the next position
}

void WordToOutputWord(const CWord& word, OutputWord* out) {
  out->endPos = word.endPos;
  std::memset(out->grammarCode, 0, kOutputCodeHead + 1);
  const CHomonym* first = word.homonyms.GetAt(0);
  if (first != nullptr) std::memcpy(out->grammarCode, first->grammarCode, kOutputCodeHead);
  out->grammarCode[kCodeEnclosure] = word.enclosureMark;
  // With 'U' at code 1 the byte copied from the reading stays; otherwise the word's own case mark
  // replaces it, which is why this follows the copy.
  if (out->grammarCode[1] != 'U') out->grammarCode[kCodeCase] = word.caseMark;
  out->grammarCode[kOutputCodeHead] = '\0';
  word.CollectTranslationText(out->text, kOutputCodeArea - 1);
  std::memset(out->codes, 0, sizeof out->codes);
  std::memset(out->forms, 0, sizeof out->forms);
  std::memset(out->homonyms, 0, sizeof out->homonyms);
  int k = 0;
  for (int i = 0; i < word.homonyms.Count(); ++i) {
    const CHomonym* reading = word.homonyms.GetAt(i);
    // k runs on across readings: with 2 and 3 translations they fill entries 0..1 and 2..4, and
    // homonyms[k] keeps the tag of the reading each came from. Translations past kOutputVariantMax
    // are dropped.
    for (int t = 0; t < reading->Count() && k < kOutputVariantMax; ++t, ++k) {
      out->codes[k] = reading->GetAt(t)->code;
      out->forms[k] = reading->GetAt(t)->form;
      out->homonyms[k] = reading->tag;
    }
  }
  // A nonzero code just before the id slot means the translations reach that far, and then the id
  // is not stored.
  if (word.wordId > 0 && out->codes[kOutputWordIdSlot - 1] == 0)
    out->codes[kOutputWordIdSlot] = static_cast<int16_t>(word.wordId);
}

void FillOutputWords(CSentence* sentence, int16_t* count) {
  // Records count from 1 and entry 0 is not written. Two slots with 1 and 2 alternatives fill
  // records 1..3, the end mark goes to 4 and the count is 3.
  int r = 1;
  OutputWord* records = sentence != nullptr ? sentence->outputWords : nullptr;
  if (records == nullptr) {
    *count = 0;
    return;
  }
  for (int i = 0; i < sentence->Count() && r <= kOutputRecordMax; ++i) {
    const CWordSlot* slot = sentence->GetAt(i);
    for (int j = 0; j < slot->Count() && r <= kOutputRecordMax; ++j, ++r) {
      CWord* word = slot->GetAt(j);
      for (int h = 0; h < word->homonyms.Count(); ++h) {
        word->homonyms.GetAt(h)->shortCode[0] = '\0';
        word->homonyms.GetAt(h)->note[0] = '\0';
      }
      WordToOutputWord(*word, &records[r]);
    }
  }
  // The end mark needs one entry past the last record, so the array must reach index
  // kOutputRecordMax + 1.
  records[r].grammarCode[0] = '\0';
  *count = static_cast<int16_t>(r - 1);
}

void StoreDictNumbers(CEngine* engine) {
  CSentence* sentence = engine->sentence;
  if (sentence == nullptr) return;
  for (int i = 0; i < sentence->Count(); ++i) {
    const CWordSlot* slot = sentence->GetAt(i);
    for (int j = 0; j < slot->Count(); ++j) {
      const CWord* word = slot->GetAt(j);
      WordInfo* record = engine->wordInfo.Record(word->wordId);
      const CHomonym* first = word->homonyms.GetAt(0);
      // When several alternatives share a word id, the one visited last sets the number.
      if (record != nullptr && first != nullptr) record->dictNumber = first->dictNumber;
    }
  }
}

}  // namespace es_en
