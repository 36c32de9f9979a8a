// The two resolutions of a window: the first splits multi-word translation
// texts and runs passes; the second locks the class rules or runs passes
// again with the verb-mark retries between them.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// A split copy holds at most 85 characters and its NUL.
constexpr int kSplitTextMax = 85;
constexpr int kVerbMarkColumn = 10;
constexpr int kVerbRetries = 2;

bool Valid(CEngine* e, int p) { return p >= 1 && p <= 0x7FFF && IsValidPosition(e, static_cast<int16_t>(p)) != 0; }

// Translation j of h becomes its first word (fixed text) at j and the rest at
// j + 1 with the code and form of the text. False when nothing was split.
bool SplitTranslation(CHomonym* h, int j) {
  TranslationVariant* v = h->GetAt(j);
  const char* blank = std::strchr(v->text, ' ');
  if (blank == nullptr) return false;
  const size_t cut = static_cast<size_t>(blank - v->text);
  char copy[kSplitTextMax + 1] = {};
  std::strncpy(copy, v->text, kSplitTextMax);
  const int16_t firstBefore = h->firstIndex;
  if (h->InsertTranslation(j, NewTranslationVariant(copy, kFixedTextCode, 0)) == 0) return false;
  TranslationVariant* head = h->GetAt(j);
  if (cut < sizeof head->text) head->text[cut] = '\0';
  TranslationVariant* rest = h->GetAt(j + 1);
  std::memmove(rest->text, rest->text + cut + 1, std::strlen(rest->text + cut + 1) + 1);
  // The first index stays on the front part when it named the text split.
  if (j >= firstBefore) h->firstIndex = firstBefore;
  return true;
}

bool AnyMixedWordButLast(CEngine* e) {
  for (int16_t p = 1; Valid(e, p + 1); ++p)
    if (HasMixedClassesAt(e, p) != 0) return true;
  return false;
}

// Passes while the last one decided something and while mixedClassesLeft is
// set: at most one pass more than the list has words.
void RunPasses(CEngine* e) {
  for (int r = 0; e->mixedClassesLeft != 0; ++r)
    if (ResolvePosPass(e) == 0 || !Valid(e, r + 1)) break;
}

// The first mixed word with a verb reading that allows verb mark 2; 0 if none.
int16_t FindVerbMarkRetry(CEngine* e) {
  for (int16_t p = 1; Valid(e, p); ++p) {
    CWord* word = GetWordAt(e, p);
    if (HasMixedClassesAt(e, p) != 0 && IsVerbAt(e, p) != 0 &&
        ApplyVerbFeatureOp(e, word, '?', kVerbMarkColumn, 2, -1, 0, -1, 0, -1, 0) != 0)
      return p;
  }
  return 0;
}

// The verb readings keep their verb-mark-1 rows; without any they go.
void RetryWithVerbMark1(CEngine* e, int16_t p) {
  if (ApplyVerbFeatureOp(e, GetWordAt(e, p), '&', kVerbMarkColumn, 1, -1, 0, -1, 0, -1, 0) == 0)
    DropVerbReadingAt(e, p);
}

}  // namespace

void SplitMultiWordTranslations(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return;
  for (int16_t p = 1; Valid(e, p + 1); ++p) {
    CWord* word = GetWordAt(e, p);
    for (int i = 0; i < word->homonyms.Count(); ++i) {
      CHomonym* h = word->homonyms.GetAt(i);
      for (int j = 0; j < h->Count(); ++j) SplitTranslation(h, j);
    }
  }
}

void ResolvePosFirstPass(CEngine* e) {
  if (e == nullptr) return;
  RunDisambiguationHookNoOp(e);
  e->mixedClassesLeft = 0;
  e->classRulesLocked = 0;
  if (e->wordList == nullptr) return;
  SplitMultiWordTranslations(e);
  if (AnyMixedWordButLast(e)) e->mixedClassesLeft = 1;
  ApplyWordClassRules(e, -1);
  RunPasses(e);
}

void ResolvePosSecondPass(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return;
  ApplyWordClassRules(e, -1);
  if (e->mixedClassesLeft == 0) e->classRulesLocked = 1;
  for (int cycle = 0; cycle <= kVerbRetries; ++cycle) {
    RunPasses(e);
    if (cycle == kVerbRetries) break;
    const int16_t p = FindVerbMarkRetry(e);
    if (p == 0) break;
    RetryWithVerbMark1(e, p);
  }
}

}  // namespace es_en
