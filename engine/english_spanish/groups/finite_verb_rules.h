// Letter tests and searches shared by the rule sets of the finite-verb group
// builder. A word outside the sentence has no letters: a test for a letter
// fails on it and a test excluding one passes.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/finite_verb_groups.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace finite_verb {

// c is one of the letters of set (never the byte 0).
inline bool InSet(char c, const char* set) { return c != '\0' && FindChar(c, set) != 0; }

// A rule's answer: an outcome, the next rule (jump 0), or a jump to a rule.
struct Step {
  VerbOutcome outcome = VerbOutcome::kNone;
  // Index of the rule to run next, counted from 0 in the table and unrelated to the rule's label.
  // The value 0 means "go on", so a rule can't send control back to the table's first entry.
  int jump = 0;
};
inline Step Go(VerbOutcome o) { return Step{o, 0}; }
inline Step Next() { return Step{}; }
inline Step Jump(int rule) { return Step{VerbOutcome::kNone, rule}; }

inline constexpr auto kPast = VerbOutcome::kPastVerb;
inline constexpr auto kFinite = VerbOutcome::kFiniteVerb;
inline constexpr auto kThird = VerbOutcome::kThirdPerson;
inline constexpr auto kPart = VerbOutcome::kParticiple;
inline constexpr auto kFreePart = VerbOutcome::kFreeParticiple;
inline constexpr auto kAdj = VerbOutcome::kAdjective;
inline constexpr auto kBoundAdj = VerbOutcome::kBoundAdjective;
inline constexpr auto kNonVerb = VerbOutcome::kNonVerb;
inline constexpr auto kPending = VerbOutcome::kPending;
inline constexpr auto kDone = VerbOutcome::kDone;

// The tests of the rules over a frame.
struct Words {
  // Held by reference: what one rule changes in the frame is seen by the next, and the frame must
  // outlive this object.
  FiniteVerbFrame& f;
  // Copied when Words is built, so the frame's engine has to be set before that.
  CEngine* e;
  explicit Words(FiniteVerbFrame& frame) : f(frame), e(frame.e) {}

  char L(int i, int k) const { return LetterAt(e, i, k); }
  bool Is(int i, int k, char c) const { return Has(e, i, k, c); }
  bool In(int i, int k, const char* set) const { return HasOneOf(e, i, k, set); }
  bool Pair(int i, const char* two) const { return Is(i, 1, two[0]) && Is(i, 2, two[1]); }
  // k counts from 1 and isn't range-checked: Rk(1) reads R[0]. Unlike RIs and RIn, which never
  // match a byte 0, this can hand one back.
  char Rk(int k) const { return f.R[k - 1]; }
  bool RIs(int k, char c) const { return c != '\0' && f.R[k - 1] == c; }
  bool RIn(int k, const char* set) const { return f.R[k - 1] != '\0' && FindChar(f.R[k - 1], set) != 0; }
  bool Word(int i) const { return InSentence(e, i); }

  int16_t NextW(int i, int d, int extra = 0) const {
    return FindNeighbourSkippingAdverbs(e, static_cast<int16_t>(i), static_cast<int16_t>(d),
                                        static_cast<int16_t>(2 | extra));
  }
  int16_t PrevW(int i, int d) const {
    return FindNeighbourSkippingAdverbs(e, static_cast<int16_t>(i), static_cast<int16_t>(d), 1);
  }
  int16_t Find(int i, int lo, int hi, bool back, int k, const char* set) const {
    // An empty range, such as lo 1 with hi 0 when no word is left on that side, answers 0 without
    // calling the search.
    if (hi < lo) return 0;
    return g_laterRules.findWordWithLetter(e, static_cast<int16_t>(i), static_cast<int16_t>(lo), static_cast<int16_t>(hi),
                              back ? 1 : 0, static_cast<int16_t>(k), set);
  }
  int Group(int type, int kind, int s, int end, int flags) const {
    return IsGroupOfType(e, type, kind, static_cast<int16_t>(s), static_cast<int16_t>(end), flags);
  }
  char Blk(int i, char c, int k) const {
    // A word outside the sentence reads as '0' here, not as a missing letter. So Blk(i, c, k) ==
    // '0' passes on it, while Is(i, k, '0') fails.
    return Word(i) ? GetClassBlockAt(e, static_cast<int16_t>(i), c)[k - 1] : '0';
  }
  char LBlk(int i, char c, int k) const {
    return Word(i) ? GetClassExtBlockAt(e, static_cast<int16_t>(i), c)[k - 1] : '0';
  }
  // Word(i) must be tested first, since words[i] is indexed directly.
  bool Marked(int i) const { return Word(i) && IsMarkedNominalCode(e, e->words[i].code); }
  bool NounCode(int i) const { return Word(i) && IsNounCode(e, e->words[i].code); }
  bool NounReading(int i) const { return Word(i) && HasNounReading(e, static_cast<int16_t>(i)) != 0; }
  bool AdjReading(int i) const { return Word(i) && HasAdjectiveReading(e, static_cast<int16_t>(i)) != 0; }
  bool VerbReading(int i) const { return Word(i) && HasVerbReading(e, static_cast<int16_t>(i)) != 0; }
  bool Finite(int i) const { return Word(i) && IsFiniteVerbAt(e, static_cast<int16_t>(i)) != 0; }
  bool Dymh(int i) const { return Word(i) && IsSubtypeDymh(e, static_cast<int16_t>(i)); }
  bool Hl46(int i) const { return Word(i) && IsSubtypeHl46(e, static_cast<int16_t>(i)); }
  bool Hl46Code(const char* code) const {
    // Takes a code, not a word position, so it also works on a copy such as f.R.
    const char c = g_laterRules.getCodeLetter(e, 5, code);
    return c != '\0' && FindChar(c, "hl46") != 0;
  }
  bool Gyzm(int i) const {
    if (!Word(i)) return false;
    const char c = g_laterRules.getCodeLetter(e, 5, e->words[i].code);
    return c != '\0' && FindChar(c, "gyzm") != 0;
  }
  // Position 0 is never a clause end here, so a search result of 0 can be passed in unchecked.
  bool ClauseEnd(int i) const { return i != 0 && IsClauseEnd(e, static_cast<int16_t>(i)); }
  int16_t Skip(int s) const { return Word(s) ? SkipAdverbRun(e, static_cast<int16_t>(s)) : static_cast<int16_t>(0); }
  int16_t GroupStart(int end, int flags = 0) const {
    return Word(end) ? FindGroupStart(e, static_cast<int16_t>(end), flags, nullptr) : static_cast<int16_t>(0);
  }

  int16_t lv() const { return *f.lastVerb; }
  // The last-verb position stands one before the sentence's first word as long as no verb has been
  // placed: with first = 1 that is 0.
  bool NoVerbYet() const { return *f.lastVerb == f.first - 1; }
  int16_t pc() const { return e->clause.predicateCount; }
  int16_t cc() const { return e->groups.clauseCount; }
  int16_t nb() const {
    const GroupAnalysis& g = e->groups;
    // The cursor is valid from 1 to kSegmentSlots inclusive; outside that range the answer is 0
    // and the array isn't read.
    return g.segmentCursor >= 1 && g.segmentCursor <= kSegmentSlots ? g.segmentStarts[g.segmentCursor] : int16_t(0);
  }
  int16_t GroupHead(int g) const { return g >= 1 && g < kGroupSlots ? e->groups.groupHead[g] : int16_t(0); }
  int16_t PredicateGroup(int k) const {
    // k counts predicates from 1 while the array starts at 0: k = 1 reads predicates[0]. The value
    // is a group number, not a word position.
    return k >= 1 && k <= kPredicateMax ? e->clause.predicates[k - 1] : int16_t(0);
  }
  // Goes from predicate number to group number to head word. A k out of range gives group 0, which
  // GroupHead turns into 0, so a caller needs to test only the final result.
  int16_t PredicateHead(int k) const { return GroupHead(PredicateGroup(k)); }
  int16_t ClauseFirstGroup(int k) const {
    return k >= 0 && k <= kClauseOpeningMax ? e->groups.clauseFirstGroup[k] : int16_t(0);
  }
  int16_t ClauseHead() const { return GroupHead(ClauseFirstGroup(cc())); }
  int16_t LastPhraseStart() const {
    const GroupAnalysis& g = e->groups;
    return g.phraseCount >= 0 && g.phraseCount < kPhraseSlots ? g.phraseStart[g.phraseCount] : int16_t(0);
  }
  int16_t PhraseEnd(int k) const {
    return k >= 0 && k < kPhraseSlots ? e->groups.phraseEnd[k] : int16_t(0);
  }
};

// Word i is the sentence's last word, or what follows it ends a verb group.
inline bool IsVerbGroupEndAfterWord(const Words& t, int i) {
  // Has to be settled first: there is no word i + 1 then, and the letter tests below would fail on
  // it and answer false.
  if (i == t.f.count) return true;
  const int n = i + 1;
  if (t.In(n, 1, "v.p)\xAFjdm:;-?!,=c")) return true;
  // A following 'z' word ends the group only with letter 4 'r' or subclass '6'; with other letters
  // it also fails the '0' test below.
  if (t.Is(n, 1, 'z') && (t.Is(n, 4, 'r') || t.Is(n, 2, '6'))) return true;
  return t.Is(n, 1, '0') && t.In(n, 2, "\xA8lrpc");
}
// The same, or an article or quantifier follows.
inline bool IsVerbGroupEndOrArticleAfterWord(const Words& t, int i) {
  return IsVerbGroupEndAfterWord(t, i) || t.In(i + 1, 1, "ts") || t.In(i + 1, 2, "st");
}

// Runs the rules of a table from index `from`; each entry is a rule and its
// label. A rule that answers no outcome and no jump passes on to the next;
// `fallback` ends a table that runs out.
template <typename Rule, int N>
VerbDecision RunRules(FiniteVerbFrame& f, const Rule (&rules)[N], int from, VerbOutcome fallback) {
  Words t(f);
  int k = from;
  // Jumps may lead backwards, so the run is capped at four steps per rule: a table of 10 stops
  // after 40. Reaching the cap, running off the end or starting outside the table gives the
  // fallback.
  for (int guard = 0; guard < 4 * N && k >= 0 && k < N; ++guard) {
    const Step s = rules[k].run(t);
    // An outcome wins over a jump in the same step. kPending and kDone count as outcomes too and
    // stop the table.
    if (s.outcome != VerbOutcome::kNone) return VerbDecision{s.outcome, rules[k].label};
    k = s.jump != 0 ? s.jump : k + 1;
  }
  // The label "end" lets a caller tell the fallback from a rule's own decision.
  return VerbDecision{fallback, "end"};
}

}  // namespace finite_verb
}  // namespace en_es
