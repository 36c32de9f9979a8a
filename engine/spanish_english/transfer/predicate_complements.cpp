// CollectPredicateComplements: the scans right and left of the predicate,
// and the government marks of the filled slots.
#include "engine/spanish_english/transfer/predicate_complements.h"

#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"

namespace es_en {

namespace {

using clause_args::I16;

// Commas pair up around an inserted phrase; a conjunction outside them ends
// the scan.
struct CommaScan {
  bool inside = false;
  // True while the scan goes on past x; *attach says whether x may be taken.
  bool Step(CEngine* e, int16_t x, bool* attach) {
    if (GetClassLetterAt(e, x) == ',') inside = !inside;
    if (IsConjunctionAt(e, x) != 0 && !inside) return false;
    *attach = !inside;
    return true;
  }
};

}  // namespace

void CollectPredicateComplements(CEngine* e, int16_t k) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return;
  const int16_t p = e->predicate[k];
  if (IsValidPosition(e, p) == 0) return;
  int16_t n = 0;
  CommaScan right;
  for (int16_t x = I16(p + 1); x <= e->clauseEnd[k] && IsValidPosition(e, x) != 0; ++x) {
    bool attach = false;
    if (!right.Step(e, x, &attach)) break;
    if (attach && IsSubjectWord(e, k, x, -1) == 0) AttachComplement(e, k, x, n);
  }
  CommaScan left;
  for (int16_t x = I16(e->predicate[k] - 1); x > e->clauseStart[k] && IsValidPosition(e, x) != 0; --x) {
    bool attach = false;
    if (!left.Step(e, x, &attach)) break;
    if (attach && IsSubjectWord(e, k, x, -1) == 0 && IsObjectWord(e, k, x, -1) == 0) AttachComplement(e, k, x, n);
  }
  for (GroupSlot& slot : e->complements[k]) {
    if (IsValidPosition(e, slot.word) == 0) break;
    const char mark = GovernmentMarkOf(slot.govCode);
    if (mark != 0) ComplementGovernmentMark(slot) = mark;
  }
}

}  // namespace es_en
