// CanCoordinateAlternatives: two words of noun-group slots as coordinated
// heads (case marks, then the word test, then the determiners), in an object
// of its own so that a test double of it links beside the word tests.
#include "engine/core/char_class.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/government_search_internal.h"

namespace es_en {

using namespace government_search;

namespace {

bool NounIn(CEngine* e, CWord* w, int pos, const char* set) { return HasIn(e, w, 'n', pos, set); }

// The alternative that opens the group ending at alternative f of slot p.
int GroupOpening(CEngine* e, int p, int f) {
  int d = ScanModifiersLeft(e, I16(p), I16(f));
  if (d < 0 || d > f) d = f;
  if (d < f && WordIsPreposition(e, AltAt(e, p, d)) != 0) ++d;
  if (d < f && WordIsAdverb(e, AltAt(e, p, d)) != 0) ++d;
  return d;
}

bool Determined(CEngine* e, CWord* w) {
  return FirstOf(e, w, 't', 3) == 'a' || (w != nullptr && WordIsPronAdjective(e, w) != 0);
}

bool UpperFirst(CWord* w) { return (CharClassOf(w->text[0]) & CHAR_UPPER) != 0; }

// Step 2 of the alternatives test: false when the case marks forbid it.
bool CaseMarksAllow(CEngine* e, CWord* w1, CWord* w2, int pos, int f) {
  if (w1->caseMark == w2->caseMark) return true;
  const bool atStart = pos == 0 || Delimiter(e, pos - 1);
  if (w1->caseMark == 'L' && w2->caseMark == ' ' && f == 0 && atStart) return true;
  if (!UpperFirst(w1) || !UpperFirst(w2)) return false;
  return w1->caseMark != 'C' && w2->caseMark != 'C';
}

}  // namespace

int16_t CanCoordinateAlternatives(CEngine* e, int16_t ep, int16_t f, int16_t m, int16_t g) {
  CWord* w1 = AltAt(e, ep, f);
  CWord* w2 = AltAt(e, m, g);
  if (w1 == nullptr || w2 == nullptr) return 0;
  CWord* d = AltAt(e, ep, GroupOpening(e, ep, f));
  CWord* l = AltAt(e, m, GroupOpening(e, m, g));
  if (!CaseMarksAllow(e, w1, w2, ep, f)) return 0;
  if (CanBeCoordinatedWords(e, w1, w2) == 0) {
    if (d == nullptr || WordIsPronAdjective(e, d) == 0) return 0;
    const int16_t letter = FirstOf(e, d, 's', 8);
    return letter != '0' && letter != 0 && FirstOf(e, l, 's', 8) == letter ? 1 : 0;
  }
  if (ep >= m) return 1;
  if (l != nullptr && WordIsPronAdjective(e, l) != 0 && !Determined(e, d)) return 0;
  if (NounIn(e, w1, 32, "ao")) return 1;
  if (!Determined(e, l)) return 1;
  return Determined(e, d) ? 1 : 0;
}

}  // namespace es_en
