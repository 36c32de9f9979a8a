// The pending words of a clause: at the clause end each joins the predicate
// list or takes a non-verb reading, decided by the predicates the clause
// holds and by the groups that follow it.
#include "engine/english_spanish/groups/pending_segments.h"

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/groups/finite_verb_groups.h"
#include "engine/english_spanish/groups/group_scanner.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

int16_t HeadOf(const CEngine* e, int g) { return g >= 1 && g < kGroupSlots ? e->groups.groupHead[g] : int16_t(0); }

int16_t PendingGroupOf(const CEngine* e, int i) {
  return i >= 1 && i <= kPendingMax ? e->groups.pendingGroup[i] : int16_t(0);
}

int16_t PendingWord(const CEngine* e, int i) { return HeadOf(e, PendingGroupOf(e, i)); }

// Clause c's first group; the first clause begins with group 1.
int16_t ClauseFirst(const CEngine* e, int c) {
  if (c < 0 || c > kClauseOpeningMax) return static_cast<int16_t>(kGroupSlots);
  const int16_t g = e->groups.clauseFirstGroup[c];
  return c == 0 && g == 0 ? int16_t(1) : g;
}

int16_t PredicateGroupAt(const CEngine* e, int j) {
  return j >= 1 && j <= kPredicateMax ? e->clause.predicates[j - 1] : int16_t(0);
}

// One scan from word a within limit: whether a group was found, and the
// word after it and its end word.
bool ScanAt(CEngine* e, int16_t a, int16_t limit, int16_t* after, int16_t* end) {
  GroupIterator it;
  InitGroupIterator(&it, a, nullptr);
  ScanGroup(e, &it, limit, 0);
  *after = it.current;
  *end = it.groupEnd;
  return it.found != 0 && it.groupEnd >= a;
}

void Reject(CEngine* e, int i) { g_laterRules.rejectPendingSegment(e, static_cast<int16_t>(i)); }

void Accept(CEngine* e, int i, int j) {
  KeepPendingVerb(e, static_cast<int16_t>(i));
  g_laterRules.makePendingPredicate(e, static_cast<int16_t>(i), static_cast<int16_t>(j));
}

// "The boys play and the girls sing": the pending word after its own
// subject, then a conjunction and the noun phrase that is the subject of the
// predicate p. The pending word is the predicate of the first of two
// coordinated clauses.
bool OpensCoordinatedClauses(const CEngine* e, int16_t pg, int16_t p) {
  if (!HasOneOf(e, HeadOf(e, pg - 1), 1, "nm")) return false;
  bool subject = false;
  for (int q = p - 1; q > pg; --q) {
    const int16_t h = HeadOf(e, q);
    if (Has(e, h, 1, 'c')) return subject;
    if (!HasOneOf(e, h, 1, "tanm")) return false;
    subject = subject || HasOneOf(e, h, 1, "nm");
  }
  return false;
}

void DecideAt(CEngine* e, int i, int j, int k) {
  if (IsPendingNonVerb(e, static_cast<int16_t>(i), static_cast<int16_t>(k)))
    Reject(e, i);
  else
    Accept(e, i, j);
}

}  // namespace

void KeepPendingVerb(CEngine* e, int16_t i) {
  const int16_t w = PendingWord(e, i);
  if (!InSentence(e, w)) return;
  KeepVerbTranslations(e, w);
  if (Has(e, w, 1, 'z')) PutLetter(e, w, 1277, '-');
}

bool HasGroupAfterChain(CEngine* e, int16_t a, int16_t limit) {
  int16_t after = 0, end = 0;
  if (Has(e, a, 1, 'p')) {
    ++a;
    for (int guard = 0; guard < kWordRecordCount && InSentence(e, a); ++guard) {
      if (!ScanAt(e, a, limit, &after, &end)) {
        a = after > a ? after : a;
        break;
      }
      a = after;
      if (HasOneOf(e, a, 1, "pc")) {
        ++a;
        continue;
      }
      if (Has(e, end, 2, 'g') || Has(e, end, 3, 'r')) continue;
      break;
    }
  }
  return InSentence(e, a) && ScanAt(e, a, limit, &after, &end);
}

bool IsPendingNonVerb(CEngine* e, int16_t i, int16_t k) {
  const int16_t w = PendingWord(e, i);
  if (!Has(e, w, 1, 'z') || e->groups.clauseCount > 1 || !Has(e, w, 12, 't')) return false;
  const int16_t nextClauseHead = HeadOf(e, ClauseFirst(e, k + 1));
  if (HasOneOf(e, w, 10, "tgbpv") && Has(e, nextClauseHead, 1327, 'b')) return false;
  return !HasGroupAfterChain(e, HeadOf(e, PendingGroupOf(e, i) + 1), nextClauseHead);
}

void ResolvePendingSegments(CEngine* e) {
  GroupAnalysis& g = e->groups;
  const int pendingCount = g.pendingSegments < kPendingMax ? g.pendingSegments : kPendingMax;
  // An accepted word joins the predicate list, so its count is read afresh.
  const auto predicateCount = [e] {
    return e->clause.predicateCount < kPredicateMax ? int(e->clause.predicateCount) : kPredicateMax;
  };
  int i = 1, j = 1, k = 0;
  for (int guard = 0; guard < 4 * kGroupSlots && k < g.clauseCount && i <= pendingCount; ++guard) {
    const int16_t pg = g.pendingGroup[i];
    if (ClauseFirst(e, k) >= pg) {
      DecideAt(e, i, j, k);
      ++i;
      continue;
    }
    if (ClauseFirst(e, k + 1) <= pg) {
      ++k;
      continue;
    }
    while (j <= predicateCount() && PredicateGroupAt(e, j) < ClauseFirst(e, k)) ++j;
    const int16_t p = PredicateGroupAt(e, j);
    if (j > predicateCount()) {
      DecideAt(e, i, j, k);
    } else if (p < ClauseFirst(e, k + 1)) {
      const int16_t w = PendingWord(e, i);
      const int16_t h = HeadOf(e, p);
      const bool joins = p >= pg && j == 1 && Has(e, HeadOf(e, p - 1), 1, 'c') &&
                         ((Has(e, w, 1, 'y') && Has(e, h, 3, 'm')) || (Has(e, w, 1, 'x') && Has(e, h, 3, 'e')));
      if (p > pg && j == 1 && OpensCoordinatedClauses(e, pg, p)) {
        Accept(e, i, j);
      } else if (joins) {
        KeepVerbTranslations(e, w);
        g_laterRules.makePendingPredicate(e, static_cast<int16_t>(i), static_cast<int16_t>(j));
      } else {
        Reject(e, i);
      }
    } else {
      const int16_t q = PredicateGroupAt(e, j + 1);
      const bool adjacent = j < predicateCount() && (q == p + 1 || (q == p + 2 && HasOneOf(e, HeadOf(e, q - 1), 1, ",c")));
      if (adjacent)
        Reject(e, i);
      else
        DecideAt(e, i, j, k);
    }
    ++i;
  }
}

}  // namespace en_es
