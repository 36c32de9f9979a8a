// The frame of the finite-verb group builder: the forced verb, the reference
// word and its code copy, the apposition undo, the dispatch to the rule sets
// and the outcome operations.
#include "engine/english_spanish/groups/finite_verb_groups.h"

#include <cstring>

#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/groups/finite_verb_rules.h"
#include "engine/english_spanish/groups/group_scanner.h"
#include "engine/english_spanish/groups/group_stack.h"

namespace en_es {

using finite_verb::Words;

void FiniteVerbFrame::TakeReference() {
  // The word just before the sentence (first - 1) is still accepted as a reference; any other
  // position outside the range leaves an all-zero code.
  const int16_t at = p >= first - 1 && p >= 0 && p < kWordRecordCount && p <= count ? p : static_cast<int16_t>(-1);
  if (at < 0) {
    std::memset(R, 0, sizeof R);
    return;
  }
  std::memcpy(R, e->words[at].code, kCodeSize);
  R[kCodeSize] = '\0';
}

namespace {

// The head word of the current clause's first group is word x: that opening
// is undone. Clause 0 is never opened by the main pass and is never undone.
void UndoClauseOpenedAt(CEngine* e, const Words& t, int16_t x) {
  GroupAnalysis& g = e->groups;
  // Does nothing unless x heads the first group of the newest clause, so several openings have to
  // be undone from the latest back.
  if (g.clauseCount < 1 || x == 0) return;
  if (t.GroupHead(t.ClauseFirstGroup(g.clauseCount)) != x) return;
  g.clauseFirstGroup[g.clauseCount] = 0;
  --g.clauseCount;
}

// Step 2 of the reference word: the words between the comma s and the comma
// p are groups, possibly joined by prepositions.
bool IsApposition(CEngine* e, const Words& t, int16_t s, int16_t p) {
  char headCode[kCodeSize + 1] = {};
  GroupIterator it;
  InitGroupIterator(&it, static_cast<int16_t>(s + 1), headCode);
  int16_t at = static_cast<int16_t>(s + 1);
  for (int guard = 0; guard < kWordRecordCount && at < p; ++guard) {
    ResetGroupIterator(&it, at);
    ScanGroup(e, &it, p, 0);
    // Stops when no group is found or the scan fails to advance.
    if (it.found == 0 || it.groupEnd < at) break;
    const int16_t h = it.groupEnd;
    const int16_t nx = static_cast<int16_t>(h + 1);
    // With commas at 3 and 9, a group 4-5, a preposition at 6 and a group 7-8 give nx = 9, which
    // is p, so the stretch counts. A group running past p does not.
    if (nx >= p) return nx == p;
    // After a head with 'g' at 2 or 'r' at 3 another group may follow directly; any other head
    // needs a preposition in between.
    if (t.Is(h, 2, 'g') || t.Is(h, 3, 'r'))
      at = nx;
    else if (t.Is(nx, 1, 'p'))
      at = static_cast<int16_t>(nx + 1);
    else
      break;
  }
  return at == p;
}

// Stage 1: the reference word; an outcome when a step decides.
VerbOutcome FindReference(FiniteVerbFrame& f) {
  Words t(f);
  const int16_t w = f.w;
  const bool z = t.Is(w, 1, 'z');
  f.p = static_cast<int16_t>(w - 1);
  if (w > f.first) {
    if (t.Is(w - 1, 1, 'd')) {
      // A 'd' word with 't' at 5 right before the verb decides at once with an empty reference,
      // unless a 'v' or 'i' word stands before it. The test against the first word comes first, so
      // w - 2 is read only inside the sentence.
      if (t.Is(w - 1, 5, 't') && (w - 1 == f.first || !t.In(w - 2, 1, "vi"))) {
        std::memset(f.R, 0, sizeof f.R);
        return z ? VerbOutcome::kPastVerb : VerbOutcome::kFiniteVerb;
      }
      if (!t.In(w - 1, 2, "j\xA1")) {
        if (t.Is(w - 1, 5, 'c') || t.Is(w - 1, 5, 'v') || t.Is(w - 1, 2, '1'))
          return z ? VerbOutcome::kAdjective : VerbOutcome::kNonVerb;
        f.p = static_cast<int16_t>(w - 2);
      }
    } else if (t.Is(w - 1, 1, 'f') && w - 1 > f.first && t.Is(w - 2, 1, 'c')) {
      f.p = static_cast<int16_t>(w - 2);
    }
  }
  int16_t& p = f.p;
  const int16_t b = f.b;
  if (z && t.Is(p, 1, ',')) {
    const int16_t s = t.Find(p, 1, p - b, true, 1, ",");
    if (s != 0 && b + 1 < s && t.Is(s - 1, 1, 'n') && IsApposition(f.e, t, s, p)) {
      // The later comma goes first because only the newest clause can be undone. With b = 0, a
      // noun at 2 and commas at 3 and 6, the reference moves from 6 to 2.
      UndoClauseOpenedAt(f.e, t, p);
      UndoClauseOpenedAt(f.e, t, s);
      p = static_cast<int16_t>(s - 1);
    }
  }
  // From here each step tests the p left by the one before, so their order matters: a 'c' is
  // passed first, then a 'd' that stood before it.
  if (p >= f.first && !z && t.Is(p, 1, 'c') && t.Is(p, 2, 'c')) --p;
  if (p >= f.first && t.Is(p, 1, 'd') && !t.Is(p, 2, '\xA1')) --p;
  // This step also rewrites the word as an adverb before moving on to the connector in front of
  // it.
  if (p >= f.first && t.Is(p, 2, '\xA8') && t.Is(p, 5, 's') && z && t.Is(p - 1, 1, 'j') && t.Is(p - 1, 2, '\xA8')) {
    PutLetter(f.e, p, 1, 'd');
    KeepAdverbTranslations(f.e, p);
    --p;
  }
  if (p == b && z && t.Is(w + 1, 1, 'v') && t.Is(w + 1, 2, '1')) return VerbOutcome::kParticiple;
  // A 'd' word between two commas is skipped whole: p = 10 becomes 7. In the other branch the 'd'
  // word and its comma open the clause, and p falls back to the clause end.
  if (f.first + 2 < p && t.Is(p, 1, ',') && t.Is(p - 1, 1, 'd') && t.Is(p - 2, 1, ','))
    p = static_cast<int16_t>(p - 3);
  else if (p == b + 2 && t.Is(p, 1, ',') && t.Is(p - 1, 1, 'd'))
    p = b;
  if (t.Is(p, 1, '"')) --p;
  // Copied last, once p is final.
  f.TakeReference();
  return VerbOutcome::kNone;
}

// The push an outcome asked for when the operation made none (a stand-in
// of the operation, or a refused chain): the word is never lost.
void PushIfNone(CEngine* e, int16_t w, int16_t before) {
  if (e->groups.groupCount == before && InSentence(e, w) && e->words[w].code[0] != '0')
    PushGroup(e, e->words[w].code, w, w);
}

}  // namespace

namespace {

VerbDecision Decide(FiniteVerbFrame& f) {
  Words t(f);
  const int16_t w = f.w;
  // Position 1122 is tested before the reference search, so a forced verb skips the search and its
  // changes to words and clauses.
  if (t.Is(w, 1122, 'v')) {
    std::memset(f.R, 0, sizeof f.R);
    return VerbDecision{t.Is(w, 1, 'z') ? VerbOutcome::kPastVerb : VerbOutcome::kFiniteVerb, "forced"};
  }
  const VerbOutcome early = FindReference(f);
  if (early != VerbOutcome::kNone) return VerbDecision{early, "reference"};
  if (t.Is(w, 1, 'z')) {
    // Needs the p that FindReference settled, so it cannot move above that call.
    f.g0 = t.GroupStart(f.p, 1);
    return RunPastFormRules(f);
  }
  return RunBaseFormRules(f);
}

}  // namespace

// Not a pure query: the reference search can rewrite word letters and undo clause openings, so a
// second call for the same word may see different data. A non-null reference must have room for
// the whole of R.
VerbDecision DecideFiniteVerbGroup(CEngine* e, int16_t* lastVerb, int16_t w, int16_t previousClauseEnd,
                                   char* reference) {
  FiniteVerbFrame f;
  f.e = e;
  f.lastVerb = lastVerb;
  f.w = w;
  f.b = previousClauseEnd;
  f.first = e->firstWord;
  f.count = e->wordCount;
  const VerbDecision d = Decide(f);
  if (reference != nullptr) std::memcpy(reference, f.R, sizeof f.R);
  return d;
}

void ApplyVerbOutcome(CEngine* e, int16_t* lastVerb, int16_t w, const char* reference, VerbOutcome outcome) {
  GroupAnalysis& g = e->groups;
  const int16_t before = g.groupCount;
  // A copy for the free participle, so that the caller's last verb stays unchanged in that case.
  int16_t scratch = *lastVerb;
  switch (outcome) {
    case VerbOutcome::kPastVerb:
      g_laterRules.buildReclassifiedVerbGroup(e, lastVerb, w, reference, 0);
      // When the operation pushed nothing, PushIfNone below may push w alone, and the verb group
      // then ends at w.
      if (g.groupCount == before) *lastVerb = w;
      break;
    case VerbOutcome::kFiniteVerb:
      g_laterRules.buildFiniteVerbGroupAt(e, lastVerb, w, 0);
      if (g.groupCount == before) *lastVerb = w;
      break;
    case VerbOutcome::kThirdPerson:
      g_laterRules.buildSimpleVerbGroup(e, lastVerb, w);
      if (g.groupCount == before) *lastVerb = w;
      break;
    case VerbOutcome::kParticiple:
      MakeParticipleOrAdjectiveAt(e, w, 'e', lastVerb, 1);
      break;
    case VerbOutcome::kFreeParticiple:
      MakeParticipleOrAdjectiveAt(e, w, 'e', &scratch, 1);
      break;
    case VerbOutcome::kAdjective:
      MakeParticipleOrAdjectiveAt(e, w, 'a', nullptr, 1);
      break;
    case VerbOutcome::kBoundAdjective:
      MakeParticipleOrAdjectiveAt(e, w, 'a', lastVerb, 1);
      break;
    case VerbOutcome::kPending:
      if (Has(e, w, 13, 'f')) {
        PushNonVerbWord(e, w);
        return;
      }
      if (!InSentence(e, w)) return;
      PushGroup(e, e->words[w].code, w, w);
      // The counter rises before it is used, so slots run from 1 to kPendingMax: the first pending
      // group goes to slot 1. With the list full the group stays pushed but is not recorded.
      if (g.groupCount > before && g.pendingSegments < kPendingMax) {
        ++g.pendingSegments;
        g.pendingGroup[g.pendingSegments] = g.groupCount;
      }
      return;
    case VerbOutcome::kNonVerb:
      PushNonVerbWord(e, w);
      return;
    case VerbOutcome::kNone:
    case VerbOutcome::kDone:
      return;
  }
  PushIfNone(e, w, before);
}

void BuildFiniteVerbGroup(CEngine* e, int16_t* verbGroupEnd, int16_t w, int16_t previousClauseEnd) {
  if (e == nullptr || verbGroupEnd == nullptr || !InSentence(e, w)) return;
  char reference[kCodeSize + 1] = {};
  const VerbDecision d = DecideFiniteVerbGroup(e, verbGroupEnd, w, previousClauseEnd, reference);
  ApplyVerbOutcome(e, verbGroupEnd, w, reference, d.outcome);
}

}  // namespace en_es
