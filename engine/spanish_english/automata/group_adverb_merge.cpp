// Joining a degree adverb into the word it modifies: its English words go in
// front of (or after) the word's translations, its readings pair with the
// word's, and the adverb's source span goes to the word.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/group_degree_shared.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

using namespace group_rules;

namespace {

bool TextIs(const CHomonym& h, int j, const char* text) {
  return j < h.Count() && std::strcmp(h.GetAt(j)->text, text) == 0;
}

// A fixed translation in front of and one after reading k (-1: every reading).
void AddAround(CWord* word, int16_t k, const char* front, const char* back) {
  if (k < 0) {
    if (front != nullptr) word->AddTranslationToAll(kFixedTextCode, 0, front, 0);
    if (back != nullptr) word->AddTranslationToAll(kFixedTextCode, 0, back, 1);
    return;
  }
  if (front != nullptr) word->AddTranslation(k, kFixedTextCode, 0, front, 0);
  if (back != nullptr) word->AddTranslation(k, kFixedTextCode, 0, back, 1);
}

// English adverbs that follow what they modify: "tall enough", "well".
bool GoesAfter(const CHomonym& r) {
  const int n = r.Count();
  if (n == 1) return TextIs(r, 0, "enough") || TextIs(r, 0, "well");
  return n == 2 && ((TextIs(r, 0, "a") && TextIs(r, 1, "lot")) || (TextIs(r, 0, "at") && TextIs(r, 1, "all")));
}

bool IsMarkedChar(char c) { return c != '\0' && std::strchr(MARKED_READING_CHARS, c) != nullptr; }

// Step 2: an adverb reading and the word's readings marked alike (the same
// first mark) are paired; the paired word readings go to `merged`.
void PairMarkedReadings(CWord* adverb, CWord* word, CWord* merged) {
  for (int i = 0; i < adverb->homonyms.Count();) {
    const char mark = adverb->homonyms.GetAt(i)->shortCode[0];
    bool paired = false;
    for (int j = 0; IsMarkedChar(mark) && j < word->homonyms.Count();) {
      CHomonym* reading = word->homonyms.GetAt(j);
      if (reading->shortCode[0] != mark) {
        ++j;
        continue;
      }
      CHomonym copy(*adverb->homonyms.GetAt(i));
      WordAddAdverbTranslations(word, &copy, static_cast<int16_t>(j));
      word->homonyms.DetachAt(j);
      if (merged->homonyms.Append(reading) < 0) delete reading;
      paired = true;
    }
    // The adverb is deleted after the merge, so it may lose every reading here.
    if (paired)
      adverb->homonyms.RemoveAt(i);
    else
      ++i;
  }
}

// Step 3: every remaining adverb reading with every remaining word reading.
void CrossReadings(CWord* adverb, CWord* word, CWord* merged) {
  for (int i = 0; i < adverb->homonyms.Count(); ++i) {
    for (int j = 0; j < word->homonyms.Count(); ++j) {
      CHomonym* copy = new (std::nothrow) CHomonym(*word->homonyms.GetAt(j));
      if (copy == nullptr || merged->homonyms.Append(copy) < 0) {
        delete copy;
        continue;
      }
      CHomonym adverbReading(*adverb->homonyms.GetAt(i));
      WordAddAdverbTranslations(merged, &adverbReading, static_cast<int16_t>(merged->homonyms.Count() - 1));
    }
  }
}

// The word's readings become those of `merged` (when it has any).
void TakeReadings(CWord* word, CWord* merged) {
  if (merged->homonyms.Count() == 0) return;
  word->homonyms.DeleteAll();
  while (merged->homonyms.Count() > 0) {
    CHomonym* h = merged->homonyms.GetAt(0);
    merged->homonyms.DetachAt(0);
    if (word->homonyms.Append(h) < 0) delete h;
  }
}

}  // namespace

void WordAddAdverbTranslations(CWord* word, CHomonym* r, int16_t k) {
  r->shortCode[0] = '\0';
  if (r->Count() == 3 && TextIs(*r, 0, "not") && TextIs(*r, 1, "at") && TextIs(*r, 2, "all")) {
    AddAround(word, k, "not", "at all");
    return;
  }
  if (r->Count() == 2 && TextIs(*r, 1, "enough")) {
    const std::string first = r->GetAt(0)->text;
    AddAround(word, k, first.c_str(), "enough");
    return;
  }
  const int mode = GoesAfter(*r) ? 1 : 0;
  if (k < 0)
    word->AddTranslationsFrom(*r, mode);
  else
    word->MergeTranslationsInto(k, *r, mode);
}

void AddAdverbTranslations(CEngine* e, CHomonym* r, int16_t position, int16_t index) {
  CWord* word = GetWordAt(e, position);
  if (word == nullptr || r == nullptr) return;
  WordAddAdverbTranslations(word, r, index);
}

// The merged readings are built in a scratch word and handed to the word in
// place, so the word keeps its id and its source span record.
void MergeAdverbIntoWord(CEngine* e, int16_t a, int16_t& p) {
  CWord* adverb = GetWordAt(e, a);
  CWord* word = GetWordAt(e, p);
  if (adverb == nullptr || word == nullptr || a == p) return;
  BuildTranslationFormsAt(e, a);
  std::unique_ptr<CWord> merged(new (std::nothrow) CWord());
  if (merged == nullptr) return;
  PairMarkedReadings(adverb, word, merged.get());
  CrossReadings(adverb, word, merged.get());
  TakeReadings(word, merged.get());
  TakeOverSpan(e, p, a);
  DeleteWord(e, a);
  if (a < p) --p;
}

}  // namespace es_en
