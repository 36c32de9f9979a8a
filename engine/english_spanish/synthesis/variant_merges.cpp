// Merges of two word slots' variants: every combination of a source and a
// target variant, or the source's variants appended behind the target's.
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/form_lists.h"

namespace en_es {
namespace {

// Joins the variants of two word slots, either as all combinations or as one list behind the
// other. Both ways work on lists loaded from the records and store into the target only after the
// last step has succeeded, so a refused step leaves the target unchanged. Variants without content
// are left out of the combinations.
int CountNonEmpty(const AlternativesList* list, const int* starts, int n) {
  int count = 0;
  for (int v = 0; v < n; ++v) count += IsEmptyVariant(list, starts[v]) ? 0 : 1;
  return count;
}

// Appends source's entries first..last (all for first -1) behind target's.
int16_t AppendEntries(CEngine* e, WordRecord* source, int first, int last, WordRecord* target) {
  if (source == nullptr || target == nullptr) return 0;
  CRecordList from(e, source);
  CRecordList to(e, target);
  if (from.list == nullptr || to.list == nullptr) return 0;
  if (CountParts(from.list) == 0) return 1;  // nothing to append
  // A refused append returns before the store and leaves the target record alone.
  if (AppendAlternatives(to.list, from.list, first, last) == 0) return 0;
  to.Store(target);
  return 1;
}

}  // namespace

int16_t MergeSlotVariants(CEngine* e, WordRecord* source, WordRecord* target) {
  if (source == nullptr || target == nullptr) return 0;
  if (source == target) return 1;
  CRecordList p(e, source);
  CRecordList q(e, target);
  // A separate result list is needed because q is still read while the combinations are built.
  CRecordList out(e, target);
  if (p.list == nullptr || q.list == nullptr || out.list == nullptr) return 0;
  int pStarts[kAltParts];
  int qStarts[kAltParts];
  const int pn = VariantStarts(p.list, pStarts);
  const int qn = VariantStarts(q.list, qStarts);
  // A source without content counts as merged, and the target keeps its variants.
  if (CountNonEmpty(p.list, pStarts, pn) == 0) return 1;
  // An empty target takes over the whole source record, its code included, not just the
  // translation.
  if (CountNonEmpty(q.list, qStarts, qn) == 0) {
    *target = *source;
    return 1;
  }
  ClearItems(out.list);
  // The source order leads: sources A, B with targets x, y give Ax, Ay, Bx, By.
  for (int a = 0; a < pn; ++a) {
    if (IsEmptyVariant(p.list, pStarts[a])) continue;
    for (int b = 0; b < qn; ++b) {
      if (IsEmptyVariant(q.list, qStarts[b])) continue;
      if (AppendJoinedVariant(out.list, p.list, pStarts[a], q.list, qStarts[b]) == 0) return 0;
    }
  }
  out.Store(target);
  return 1;
}

// For a = 2 and b = 4, word 2 goes into 3 and then 3 into 4, so word 4 ends up with everything. A
// failure halfway keeps the folds already made; a equal to b succeeds without a change.
int16_t MergeWordRun(CEngine* e, int16_t a, int16_t b) {
  if (ValidRecord(e, a) == nullptr || ValidRecord(e, b) == nullptr || b < a) return 0;
  for (int16_t k = a; k < b; ++k)
    if (CombineWordTranslations(e, k, int16_t(k + 1)) == 0) return 0;
  return 1;
}

// The pass-on value is the framework's list append's; this one has none.
int16_t AppendSlotVariants(CEngine* e, WordRecord* source, WordRecord* target, int16_t) {
  // First -1 asks for all entries of the source.
  return AppendEntries(e, source, -1, -1, target);
}

int16_t AppendVariantGroupToSlot(CEngine* e, WordRecord* source, int16_t k, WordRecord* target, int16_t) {
  CRecordList from(e, source);
  if (from.list == nullptr) return 0;
  const int start = GetAlternativeStart(from.list, k);
  if (start < 0) return 0;
  // The entry indexes found here still hold in AppendEntries, which loads the same unchanged
  // record again.
  return AppendEntries(e, source, start, GetAlternativeEnd(from.list, start), target);
}

}  // namespace en_es
