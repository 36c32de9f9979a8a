// ResolveCode16PVerb: a predicate whose verb reading carries 'P' at code 16
// and whose entry marks one translation (leading 0x0F) for the construction.
// The candidate becomes the subject of the verb's '*' government, an 'o'
// complement becomes the new candidate (or the verb goes third person
// plural), and a joined verb group is reduced to its verb.
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/transfer/except_rule.h"

namespace es_en {

namespace {

using clause_args::I16;
using clause_args::Level;

constexpr unsigned char kConstructionMark = 0x0F;

// Steps 1 and 2: the predicate qualifies and its marked translation loses
// the mark (or, unmarked, its last translation is a noun paradigm).
bool TakeMarkedTranslation(const Level& L) {
  CEngine* e = L.e;
  const int16_t p = L.P();
  CWord* w = GetWordAt(e, p);
  if (w == nullptr || WordHasCode(e, w, 'v', 16, 'P') == 0 || HomonymCountAt(e, p) != 1) return false;
  const int16_t n = TranslationCountAt(e, p, 0);
  if (n <= 1) return false;
  for (int16_t t = 0; t < n; ++t) {
    TranslationVariant* v = GetTranslationAt(e, p, 0, t);
    if (v != nullptr && static_cast<unsigned char>(v->text[0]) == kConstructionMark) {
      DeleteChars(v->text, 0, 1);
      return true;
    }
  }
  const TranslationVariant* last = GetTranslationAt(e, p, 0, I16(n - 1));
  return last != nullptr && IsNounParadigm(last->code) != 0;
}

// Step 3: the candidate becomes the subject built from the '*' government.
// False when the government does not fit a candidate.
bool CandidateToSubject(const Level& L) {
  CEngine* e = L.e;
  PackedGovernment g{};
  GetVerbPrepGovernmentAt(e, &g, L.P(), '*', 2, -1);
  const int16_t c = L.C();
  if (!L.V(c)) return true;
  if (g.govCode != '*' || g.subCode == 3) return false;
  g.word = c;
  g.predicateVariant = L.Cur();
  e->subjects[L.k][0] = g;
  L.SetC(-1);
  if (c < L.P()) MovePosition(e, c, I16(L.P() + 1));
  return true;
}

// Step 4: an 'o' complement becomes the candidate; without one the verb
// goes third person plural and the level is marked impersonal.
void ComplementOrPlural(const Level& L) {
  CEngine* e = L.e;
  GroupSlot& complement = e->complements[L.k][0];
  if (L.V(complement.word) && complement.govCode == 'o') {
    L.SetC(complement.word);
    complement.word = -1;
    const int16_t before = I16(L.C() - 1);
    if (L.V(before) && IsPrepositionAt(e, before) != 0) DeleteWordAt(e, before);
    RunStageHook(g_stageHooks.orderClauseArguments, e, L.k);
    return;
  }
  CWord* first = L.Alt(0);
  if (first != nullptr) {
    ApplyFeatureOp(e, first, 'v', 'x', kFeaturePerson, 4, kFeatureNumber, 2, -1, 0, -1, 0);
    ApplyFeatureOp(e, first, 'v', 'x', 5, 4, 6, 2, -1, 0, -1, 0);
  }
  L.SetFlag(16);
}

// Step 6: a joined group keeps the verb word that its second index names;
// the dropped first word's matrix and span go to it.
void ReduceJoinedGroup(const Level& L) {
  CEngine* e = L.e;
  CWordSlot* slot = L.Slot();
  if (slot == nullptr || slot->second < 1) return;
  CWord* first = L.Alt(0);
  CWord* kept = L.Alt(slot->second);
  if (first == nullptr || kept == nullptr || first == kept) return;
  CHomonym* from = FirstHomonym(first);
  CHomonym* to = FirstHomonym(kept);
  if (from != nullptr && to != nullptr) to->features = from->features;
  e->wordInfo.MergeSpans(first->wordId, kept->wordId);
  DeleteAlternative(e, L.P(), 0);
}

// Step 7: a first-person verb of type 'q' on level 0.
void FirstPersonTypeQ(const Level& L) {
  CEngine* e = L.e;
  CWordSlot* slot = L.Slot();
  if (L.k != 0 || slot == nullptr || slot->second != 0) return;
  CWord* first = L.Alt(0);
  if (!clause_args::VerbIn(e, L.Alt(slot->second), 130, "q")) return;
  if (first == nullptr ||
      WordHasVerbFeatureRow(e, first, kFeaturePerson, 1, kFeatureNumber, 1, kFeatureVerbForm, 64) == 0)
    return;
  ApplyVerbFeatureOp(e, first, 'x', kFeaturePerson, 1, 5, 1, -1, 0, -1, 0);
  ApplyVerbFeatureOp(e, first, 'x', 8, 128, -1, 0, -1, 0, -1, 0);
}

void RebuildMarkedPredicate(const Level& L) {
  if (!TakeMarkedTranslation(L) || !CandidateToSubject(L)) return;
  ComplementOrPlural(L);
  WordSetCodeOfClass(L.e, GetWordAt(L.e, L.P()), 'v', 16, '0');
  ReduceJoinedGroup(L);
}

}  // namespace

void ResolveCode16PVerb(CEngine* e, int16_t k) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return;
  const Level L{e, k, 0};
  if (L.V(L.P())) {
    RebuildMarkedPredicate(L);
    FirstPersonTypeQ(L);
  }
  RunTranslateNameOldOf(e, k);
}

}  // namespace es_en
