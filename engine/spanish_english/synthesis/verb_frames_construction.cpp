// TestVerbFrameConstruction: does a verb frame govern the predicate of a
// clause level? The frames are tried on the group-first verb, then on the
// verb after a modal-like first verb, then on the words of the selected
// valency entries, whose frame block the predicate then takes over.
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/synthesis/verb_frames.h"
#include "engine/spanish_english/synthesis/verb_frames_construction.h"

namespace es_en {

using namespace clause_args;

namespace {

bool FirstFrameInUse(CWord* w) {
  VerbPattern f{};
  return FirstFrame(FirstHomonym(w), &f) && f.inUse != 0;
}

int16_t MatchEveryReading(const Level& L, int16_t p, int16_t a, CWord* w) {
  int16_t any = 0;
  for (int r = 0; w != nullptr && r < w->homonyms.Count(); ++r)
    if (MatchVerbFrame(L.e, L.k, p, a, w->homonyms.GetAt(r), L.mode) != 0) any = 1;
  return any;
}

// Copies the first reading's frame block of `from` into h. A block that
// cannot be allocated is not copied (false): the step then answers 0.
bool CopyFrameBlock(CWord* from, CHomonym* h) {
  CHomonym* source = FirstHomonym(from);
  if (source == nullptr || source->verbFrames == nullptr || h == nullptr) return false;
  CVerbPatterns src(source->verbFrames);
  CVerbPatterns dst(h->verbFrames);
  dst.Create();
  for (int i = 0; i < kVerbFrameEntries; ++i) dst[i] = src[i];
  return dst.Commit();
}

// Step 2: a copula with a selected 'n' entry for an inanimate word reads its
// group-first verb with verb position 42 'a'.
void MarkImpersonalCopula(const Level& L, CWord* g) {
  CEngine* e = L.e;
  const int16_t a = e->selectedValencyA[L.k].argumentPos;
  const int16_t b = e->selectedValencyB[L.k].argumentPos;
  if (L.HasC() || !VerbIn(e, L.CurWord(), 130, "2") || VerbIn(e, g, 130, "p") || !L.V(b) || L.V(a)) return;
  if (!PronounIn(e, b, 7, "i") && !NounIn(e, b, 8, "lgxy")) return;
  WordSetCodeOfClass(e, g, 'v', 42, 'a');
  NormalizeHomonymsLight(e, g);
}

}  // namespace

int16_t TestVerbFrameConstruction(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || !ValidLevel(k)) return 0;
  const Level L{e, k, mode};
  if (!L.V(L.P()) || !HasThirdSingularRow(e, L.Alt(0))) return 0;
  CWord* g = L.Alt(L.gF());
  if (g == nullptr) return 0;
  MarkImpersonalCopula(L, g);
  if (MatchEveryReading(L, L.P(), L.gF(), g) != 0 || FirstFrameInUse(g)) {
    VerbPattern first{};
    CHomonym* h = FirstHomonym(g);
    if (!(FirstFrame(h, &first) && first.openerMark != 0 && L.gF() < L.Cur())) return 1;
    CVerbPatterns list(h->verbFrames);
    list[0].inUse = 0;
    list.Commit();
  }
  if (L.gF() < L.Cur() && VerbIn(e, g, 130, "psdhtq")) {
    MatchEveryReading(L, L.P(), L.Cur(), L.CurWord());
    if (FirstFrameInUse(L.CurWord())) return 1;
  }
  const int16_t b = e->selectedValencyB[k].argumentPos;
  if (L.V(b) && !L.HasC()) {
    CWord* w = GetWordAt(e, b);
    MatchEveryReading(L, b, GetSlotAt(e, b)->current, w);
    if (FirstFrameInUse(w)) return CopyFrameBlock(w, FirstHomonym(g)) ? 1 : 0;
  }
  const int16_t a = e->selectedValencyA[k].argumentPos;
  if (!L.V(a)) return 0;
  const bool adjective = IsAdjectiveAt(e, a) != 0 && AgreesAt(e, 1, 1, a, 'a', 0) != 0;
  const bool participle = IsParticipleAt(e, a) != 0 && AgreesAt(e, 1, 1, a, 'e', 0) != 0;
  if (!adjective && !participle) return 0;
  CWord* w = GetWordAt(e, a);
  MatchEveryReading(L, a, GetSlotAt(e, a)->current, w);
  if (LevelPattern(e, k).inUse != 0) return 1;
  if (FirstFrameInUse(w)) return CopyFrameBlock(w, FirstHomonym(g)) ? 1 : 0;
  return 0;
}

}  // namespace es_en
