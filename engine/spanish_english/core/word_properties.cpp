// The variant export into the sink's property lists and the write-back of a
// chosen variant.
#include "engine/core/word_properties.h"

#include <algorithm>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/output_sink.h"
#include "engine/core/sink_text.h"
#include "engine/spanish_english/core/alternatives_list.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/output_word.h"
#include "engine/spanish_english/core/word_variants.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Flattens the alternative translations of one output word into numbered name and value entries in
// the sink's list for that word. The 1-based number a selects the sentence word, the output record
// and the sink list alike. Each part is written under d, its alternative, and e, its place within
// that alternative; the entries that sum up an alternative follow its last part. Single words of a
// variant go straight through to the sink.
constexpr int32_t kFlagLongVariants = 0x10;
constexpr int kLemmaMax = 127;
constexpr int kVariantBase = 100;

// The a-th word of the sentence, counting every alternative of every slot
// from 1 (the order of the output words); null when there is none.
CWord* SentenceWordAt(CEngine* engine, int a) {
  // With slots of 2, 1 and 3 alternatives, r reaches 4 at the first alternative of the third slot.
  // Counting starts at 1, so an a of 0 finds nothing.
  CSentence* sentence = engine->sentence;
  if (sentence == nullptr) return nullptr;
  int r = 1;
  for (int i = 0; i < sentence->Count(); ++i) {
    CWordSlot* slot = sentence->GetAt(i);
    for (int j = 0; j < slot->Count(); ++j, ++r)
      if (r == a) return slot->GetAt(j);
  }
  return nullptr;
}

// The reading of the word the part comes from: the number of changes in the
// output word's variant numbers before the part's number is met.
int ReadingIndex(const OutputWord& word, int16_t variant) {
  int j = 0;
  for (int k = 0; k < kOutputVariantMax && word.homonyms[k] != variant; ++k)
    if (k > 0 && word.homonyms[k] != word.homonyms[k - 1]) ++j;
  return j;
}

void AddPart(CEngine* engine, const AlternativePart& part, int a, int d, int e, PropertyList* list) {
  list->Add(PropertyName("VAR_TR%dBASE%d", d, e), part.text, kPropEnglish);
  list->Add(PropertyName("VAR_TR%dBASE%dOEM", d, e), part.text, kPropWindowsText);
  // These values stand when there is no word a or it has no readings; the entries are still added,
  // with -2 and an empty key.
  int16_t dictNumber = -2;
  std::string lemma;
  if (CWord* word = SentenceWordAt(engine, a); word != nullptr && word->homonyms.Count() > 0) {
    // The clamp keeps j on an existing reading when the variant numbers change more often than the
    // word has readings.
    const int j = std::min(ReadingIndex(engine->outputWords[a], part.extra), word->homonyms.Count() - 1);
    const CHomonym* reading = word->homonyms.GetAt(j);
    dictNumber = reading->dictNumber;
    lemma.assign(reading->lemma, strnlen(reading->lemma, kLemmaMax));
  }
  list->Add(PropertyName("VAR_DICT%d", d), std::to_string(dictNumber), kPropShort);
  list->Add(PropertyName("VAR_KEY%d", d), lemma, kPropSourceText);
  list->Add(PropertyName("VAR_TR%dNTP%d", d, e), std::to_string(part.code), kPropShort);
  list->Add(PropertyName("VAR_TR%dOFS%d", d, e), std::to_string(part.form), kPropShort);
}

}  // namespace

int ExportWordVariants(CEngine* engine, const AlternativesList* alternatives, int a) {
  if (engine == nullptr || alternatives == nullptr || engine->outputWords == nullptr) return 0;
  COutputSink* sink = engine->outputSink;
  if ((engine->optionFlags & kFlagLongVariants) == 0 || sink == nullptr || engine->outerObject != nullptr) return 0;
  // Checked here because a later indexes both the output records and, less one, the sink's lists
  // without a test.
  if (a < 1 || a > kOutputRecordMax || size_t(a) > sink->variantLists.size()) return 0;
  if (CWord* word = SentenceWordAt(engine, a))
    if (WordInfo* record = engine->wordInfo.Record(word->wordId)) record->variantIndex = int16_t(a);
  PropertyList& list = sink->variantLists[size_t(a) - 1];
  int d = 1, e = 1;
  std::string identity;
  // A part with code 0 ends the list. An invalid list skips the loop but still gets a VAR_COUNT of
  // 0 and the answer 1.
  for (int i = 0; alternatives->invalid == 0 && i < kAlternativePartsMax && alternatives->parts[i].code != 0; ++i) {
    const AlternativePart& part = alternatives->parts[i];
    AddPart(engine, part, a, d, e, &list);
    // Parts "big" with code 12 and "house" with code 7 give "big12house7".
    identity += part.text + std::to_string(part.code);
    if (part.endsAlternative == 0) {
      ++e;
      continue;
    }
    // Hundreds come off only while the number is above 100: 305 becomes 5, but 200 stops at 100.
    int variant = part.extra;
    while (variant > kVariantBase) variant -= kVariantBase;
    list.Add(PropertyName("VAR_TR%dCOUNT", d), std::to_string(e), kPropShort);
    list.Add(PropertyName("VAR_TRID%d", d), identity, kPropEnglish);
    list.Add(PropertyName("VAR_TR%dVARNUM", d), std::to_string(variant), kPropShort);
    ++d;
    e = 1;
    identity.clear();
  }
  // d is already one past the last closed alternative, so only alternatives with an end mark are
  // counted.
  list.Add("VAR_COUNT", std::to_string(d - 1), kPropShort);
  list.variantCount = d - 1;
  return 1;
}

void ExportVariantWord(CEngine* engine, const char* text, int a, int d, int w, bool last) {
  if (engine != nullptr && engine->outputSink != nullptr && text != nullptr)
    engine->outputSink->ExportVariantWord(text, a, d, w, last);
}

}  // namespace es_en
