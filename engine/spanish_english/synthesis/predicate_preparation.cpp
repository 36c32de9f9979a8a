// Predicate preparation: the predicate's verb readings are narrowed to those
// whose government data the clause fills, before the English clause is made.
// A filter acts only when some verb reading passes it, so the last verb
// reading is never removed.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

// Every verb form bit but the imperative (256).
constexpr int16_t kNonImperativeForms[] = {1, 2, 4, 8, 16, 32, 64, 128, 512, 1024, 2048};

bool IsVerbReading(const CHomonym* h) { return h != nullptr && h->partOfSpeech == 'v'; }

bool Valid(CEngine* e, int16_t pos) { return IsValidPosition(e, pos) != 0; }

// A list of frames ends at the first whose kind letter is 0.
int FrameCount(const CHomonym* h) {
  int n = 0;
  while (n < kGovernmentFrames && h->governments[n].govCode != 0) ++n;
  return n;
}

template <class Test>
bool AnyFrame(const CHomonym* h, Test test) {
  for (int i = 0; i < FrameCount(h); ++i)
    if (test(h->governments[i])) return true;
  return false;
}

template <class Test>
bool AnyVerbReading(CWord* w, Test test) {
  for (int j = 0; j < w->homonyms.Count(); ++j)
    if (IsVerbReading(w->homonyms.GetAt(j)) && test(w->homonyms.GetAt(j))) return true;
  return false;
}

int VerbReadingCount(CWord* w) {
  int n = 0;
  for (int j = 0; j < w->homonyms.Count(); ++j) n += IsVerbReading(w->homonyms.GetAt(j)) ? 1 : 0;
  return n;
}

// Removes the verb readings that fail `keep` when at least one passes.
template <class Test>
void KeepVerbReadingsWith(CWord* w, Test keep) {
  if (!AnyVerbReading(w, keep)) return;
  for (int j = w->homonyms.Count() - 1; j >= 0; --j) {
    CHomonym* h = w->homonyms.GetAt(j);
    if (IsVerbReading(h) && !keep(h) && VerbReadingCount(w) > 1) w->homonyms.RemoveAt(j);
  }
}

template <class Flag>
auto FilledValencyWith(CEngine* e, Flag flag) {
  return [e, flag](CHomonym* h) {
    if (h->valencyList == nullptr) return false;
    for (int i = 0; i < kValencyListEntries; ++i) {
      ValencySlot& s = h->valencyList[i];
      if (Valid(e, s.argumentPos) && flag(s) != 0) return true;
    }
    return false;
  };
}

bool HasFilledPrepFrame(CEngine* e, CHomonym* h) {
  if (h->clauseGovernments == nullptr) return false;
  for (int i = 0; i < kClauseGovernmentEntries; ++i) {
    int16_t position = -1;
    std::memcpy(&position, &h->clauseGovernments[i], sizeof position);  // the filler is the first field
    if (Valid(e, position)) return true;
  }
  return false;
}

// An imperative that a pronoun candidate and ser rule out.
void DropImpossibleImperative(CEngine* e, int16_t k, CWord* first) {
  const int16_t c = e->candidateGroup[k].word;
  if (WordHasVerbFeatureRow(e, first, 3, 256, -1, 0, -1, 0) != 0 && WordHasVerbFormOf(e, first, kNonImperativeForms) != 0 &&
      Valid(e, c) && HasPronounCode4InAt(e, c, "a") != 0 && VerbCode130Is2At(e, e->predicate[k]) != 0)
    RemoveVerbForm(e, first, 256);
}

bool IsFilledNonAccusative(CEngine* e, const GovernmentFrame& f) { return Valid(e, f.word) && f.govCode != 'A'; }

// The reference frame: filled, not accusative, and a personal-a filler
// that can be the subject (TestNominalSubjectFit answers 0 for "fits").
bool IsReferenceFrame(CEngine* e, int16_t k, const GovernmentFrame& f) {
  if (!IsFilledNonAccusative(e, f)) return false;
  return f.govCode != 'a' || (IsPronounComplement(e, f.word, k) == 0 && TestNominalSubjectFit(e, f.word, k) == 0);
}

// A filler right next to the verb (just before it, or two after it).
bool IsAdjacentFiller(CEngine* e, int16_t k, const GovernmentFrame& f) {
  const int16_t p = e->predicate[k];
  const int16_t w = f.word;
  if (!Valid(e, w) || (f.govFlags != 2 && f.govFlags != 4) || (w != p - 1 && w != p + 2)) return false;
  if (f.govCode == 'A' || f.govCode == '0' || HasMixedClassesAt(e, w) != 0) return false;
  const bool fits = IsNominalAt(e, w, k) == 0 || f.govCode != 'a' || (f.mark == 'K' && HasNounCode32InAt(e, w, "gjo") != 0);
  return fits && (IsClauseOpenerAt(e, w) == 0 || GetRoleAt(e, w) != 'S');
}

// The frames without a filler and without a flag in common with b go; the
// later ones move up and the freed ends are cleared.
void CompactFrames(CEngine* e, CHomonym* h, uint16_t b) {
  const int count = FrameCount(h);
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const GovernmentFrame f = h->governments[i];
    if (Valid(e, f.word) || (f.govFlags & b) != 0) h->governments[kept++] = f;
  }
  for (; kept < kGovernmentFrames; ++kept) h->governments[kept] = GovernmentFrame{};
}

// The government frames of the readings.
void PruneGovernmentFrames(CEngine* e, int16_t k, CWord* w) {
  const GovernmentFrame* reference = nullptr;
  for (int j = 0; j < w->homonyms.Count() && reference == nullptr; ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    if (!IsVerbReading(h)) continue;
    for (int i = 0; i < FrameCount(h) && reference == nullptr; ++i)
      if (IsReferenceFrame(e, k, h->governments[i])) reference = &h->governments[i];
  }
  if (reference == nullptr) return;
  const uint16_t b = reference->govFlags;
  for (int j = w->homonyms.Count() - 1; j >= 0; --j) {
    CHomonym* h = w->homonyms.GetAt(j);
    if (!IsVerbReading(h)) continue;
    if (!AnyFrame(h, [e](const GovernmentFrame& f) { return IsFilledNonAccusative(e, f); })) {
      if (VerbReadingCount(w) > 1) w->homonyms.RemoveAt(j);
    } else if (AnyFrame(h, [e, k](const GovernmentFrame& f) { return IsAdjacentFiller(e, k, f); })) {
      CompactFrames(e, h, b);
    }
  }
}

}  // namespace

void PreparePredicateForm(CEngine* e, int16_t k) noexcept {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const int16_t p = e->predicate[k];
  if (!Valid(e, p)) return;
  try {
    DropImpossibleImperative(e, k, GetWordAtAlt(e, p, 0));
    CWord* w = GetWordAt(e, p);  // the current alternative's readings
    KeepVerbReadingsWith(w, FilledValencyWith(e, [](ValencySlot& s) { return SubjectFlag(s); }));
    KeepVerbReadingsWith(w, FilledValencyWith(e, [](ValencySlot& s) { return ObjectFlag(s); }));
    KeepVerbReadingsWith(w, [e](CHomonym* h) { return HasFilledPrepFrame(e, h); });
    PruneGovernmentFrames(e, k, w);
  } catch (...) {
  }
}

}  // namespace es_en
