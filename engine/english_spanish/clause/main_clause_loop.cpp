// The main-clause predicate loop of level 1: at each pass it looks at the
// current and the next predicate and closes the stretch before the next one,
// absorbs the next one (coordinated, infinitive or complement) and passes
// again, or hands the decision to the boundary search.
#include <cstring>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

using element_words::ElIn;
using element_words::Head;
using element_words::PutEl;

// Compares the current predicate f->pred with the next one, pass after pass, until a rule names
// the stage that follows. Each rule returns a Flow: pass again, go on in AfterPredicate or
// CloseBeforeGapConnector, or leave with a stage. Pass starts with the connector right after the
// predicate, then lets BeforeNextPredicate judge the gap, mostly through Coordination and
// NextWithE9. Absorbing a predicate may change f->pred, f->afterPredicate and predicateCount,
// which the rules share. f->predCode is a copy of the next predicate's code and is reloaded
// between passes.
constexpr int kPassLimit = 64;
constexpr char kAF = '\xAF';
constexpr char kA1 = '\xA1';
constexpr char kA3 = '\xA3';
constexpr char kE9 = '\xE9';

char E(const CEngine* e, int k, int p) { return ElementLetter(e, k, p); }
// strchr also finds the terminating NUL, so without the first test an absent letter would count as
// part of any set.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
int16_t Pe(const CEngine* e, int n) { return element_words::Predicate(e, n); }
// Letter p of the next predicate, counted from 1: PC(f, 5) reads predCode[4]. It is only as fresh
// as the last load of predCode.
char PC(const ClauseFrame* f, int p) { return f->predCode[p - 1]; }
// Letter p of the current predicate's analysis; the rules below set it against PC.
char LA(const CEngine* e, int p) { return e->clause.levelAnalysis[1][p - 1]; }
// '\0' does not count as blank; AfterPredicate tests for it separately.
bool Blank(char c) { return c == '0' || c == ' '; }

// How a rule hands on.
enum class Go { kAgain, kStage, kAfterPredicate, kGapConnector };
// stage has a meaning only when go is kStage.
struct Flow {
  Go go;
  ClauseStage stage = ClauseStage::kTurnEnd;
};
Flow ToStage(ClauseStage s) { return Flow{Go::kStage, s}; }

// Without a next predicate the code reads as a plain 'd': letter 5 gives '0', letter 24 a blank,
// and letter 1329 '\0' from the clearing.
void LoadNextCode(CEngine* e, ClauseFrame* f) {
  std::memset(f->predCode, 0, sizeof f->predCode);
  const int16_t w = f->pred < e->clause.predicateCount ? Head(e, Pe(e, f->pred + 1)) : 0;
  if (InSentence(e, w)) {
    std::memcpy(f->predCode, e->words[w].code, kLevelCodeSize - 1);
  } else {
    std::memset(f->predCode, ' ', 30);
    std::memcpy(f->predCode, "d0000000", 8);
  }
}

// The closing step: level 1 records el as its last element and the turn ends.
Flow Close(CEngine* e, ClauseFrame* f, int16_t el) {
  // Set before RecordLevelStretch, which is not given the element as an argument.
  e->clause.levelLast[1] = el;
  RecordLevelStretch(e, f, 0);
  return ToStage(ClauseStage::kTurnEnd);
}

// The boundary search; with open set it opens the next stretch at cur.
Flow Boundary(ClauseFrame* f, bool open) {
  // Written on each call, so a value from an earlier rule cannot linger. Only the adverb case in
  // BeforeNextPredicate passes true.
  f->openNextStretch = open;
  return ToStage(ClauseStage::kBoundarySearch);
}

// True when no predicate is left after the current one and those nested in it: with 3 predicates
// and a nested end of 3.
bool Beyond(CEngine* e, ClauseFrame* f) { return FindNestedEnd(e, f->pred) >= e->clause.predicateCount; }

void AbsorbAsInfinitive(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  // f->pred goes by value and stays, while the count and afterPredicate go by pointer. Another
  // predicate may now be next, so predCode is reloaded at once.
  MergePredicateAsInfinitive(e, Pe(e, f->pred + 1), int16_t(f->pred + 1), &f->afterPredicate, &c.predicateCount);
  LoadNextCode(e, f);
}

void AbsorbAsCoordinated(CEngine* e, ClauseFrame* f) {
  // Here f->pred goes by pointer and can move on. predCode is not reloaded until RunMainClauseLoop
  // starts another pass.
  AdvanceLevelPredicate(e, &f->pred, &e->clause.predicateCount, &f->afterPredicate);
}

void MarkVerbTransitivity(CEngine* e, char letter) {
  g_synthesisHooks.setVerbTransitivity(e, Head(e, e->clause.levelVerbElement[1]), letter, 1);
}

// The word after the head of the element before the next predicate.
int16_t WordAfterGapEnd(CEngine* e, ClauseFrame* f) {
  // A head at word 7 gives 8. The result can lie past the sentence, so the callers check it with
  // InSentence.
  const int16_t h = Head(e, Pe(e, f->pred + 1) - 1);
  return h >= 0 ? int16_t(h + 1) : 0;
}

// The connector marks of a connector u after the predicate. flagged: the
// connector rules after the complements (lamentar on u - 1, mode 1, and 'j'
// at 2 with 0xA1 at 1).
void MarkQueConnector(CEngine* e, ClauseFrame* f, int16_t u, bool afterComplements) {
  const char X = LA(e, 17);
  const int16_t h1 = WordAfterGapEnd(e, f);
  const bool h1Four = InSentence(e, h1) && LetterAt(e, h1, 2) == '4';
  // A verb that fits here but whose next predicate lacks 'p' at 4 goes on to the general rule,
  // where 'g' is in the accepted set.
  const bool lament = LA(e, 17) == 'g' && LA(e, 20) == 'w' && !h1Four;
  if (lament && PC(f, 4) == 'p') {
    if (afterComplements)
      TranslateAsLamentar(e, int16_t(u - 1), f->pred, 1);
    else
      TranslateAsLamentar(e, Pe(e, f->pred), f->pred, 0);
    return;
  }
  // Directly after the predicate, a next predicate with 'p' at 7 does not count as this form;
  // after the complements it does.
  const bool mForm = afterComplements ? PC(f, 3) == 'm' && PC(f, 11) == kE9
                                      : PC(f, 3) == 'm' && PC(f, 7) != 'p' && PC(f, 11) == kE9;
  // The first five letters are enough by themselves. 'v' also needs a sign in the next predicate
  // or in the word after the gap; without one the verb gets 't' at 17 and the connector stays as
  // it is.
  if (In(X, "aghid") ||
      (X == 'v' && (mForm || PC(f, 5) == 'h' || (InSentence(e, h1) && LetterAt(e, h1, 8) == 'i')))) {
    ChooseQueConnector(e, 1, u, X, nullptr, 0);
    PutEl(e, u, 1, kA1);
    if (afterComplements) PutEl(e, u, 2, 'j');
    if (X == 'v') MarkVerbTransitivity(e, ' ');
  } else if (X == 'v') {
    PutEl(e, Pe(e, f->pred), 17, 't');
  }
}

// Connector rules after the loop is left at the connector u.
Flow ConnectorAfterPredicate(CEngine* e, ClauseFrame* f, int16_t u) {
  if (LA(e, 17) == 'd') MarkVerbTransitivity(e, '1');
  // The split is tried first; marks are set only if it did nothing and the connector has 'j' at 2.
  // The stretch ends before u in either case.
  if (!SplitConnectorInfinitive(e, u, f->pred, f->previousClauseEnd, f->clauseLastWord) && E(e, u, 2) == 'j')
    MarkQueConnector(e, f, u, false);
  return Close(e, f, int16_t(u - 1));
}

// ---- Closing before a connector of the gap ------------------------------------------

bool PrepositionPatternBefore(CEngine* e, int16_t k) {
  // The test k > 2 keeps k - 2 on a real element.
  return E(e, k - 1, 1) == 'p' || (k > 2 && E(e, k - 1, 1) == '0' && E(e, k - 1, 2) == 'l' && E(e, k - 2, 1) == ',');
}

Flow CloseBeforeGapConnector(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t connector = f->cur;
  // The hook gets the address of the cursor and may move it, so the lines below read f->cur again
  // and not the saved connector.
  if (PrepositionPatternBefore(e, connector)) g_synthesisHooks.classifyIntroducer(e, &f->cur, 0);
  // The comma is left out of the stretch: the cursor goes onto it, and the last return closes one
  // element earlier.
  if (E(e, f->cur - 1, 1) == ',') --f->cur;
  const int16_t t = f->cur;
  // A comma that only introduces this connector is no inner comma, so the commaSeen rule below
  // must not use it.
  if (t == f->firstCommaElement) f->commaSeen = f->firstCommaElement = 0;
  const int16_t back = SkipToCoreElement(e, int16_t(t - 1), f->afterPredicate,
                                         int32_t(0x80000000u | uint32_t(kSkipPrepositionNoun)), nullptr);
  const int16_t core = back != 0 ? back : int16_t(f->cur - 1);
  const int16_t a = f->afterPredicate;
  // An 'm' right after a verbal element opens the next clause with no connector of its own. It
  // gets 0xAF at 3 and the stretch ends before it: a = 4 closes at 3.
  if (E(e, a, 1) == 'm' && (E(e, a, 6) == 'r' || E(e, a, 1170) == 'b') &&
      IsElementVerbal(e, c.levelVerbElement[1]) != 0) {
    PutEl(e, a, 3, kAF);
    return Close(e, f, int16_t(a - 1));
  }
  // The stretch ends before the comma or the core noun, whichever comes first: comma 5 and core 7
  // close at 4, comma 5 and core 4 close at 3. Another predicate must remain after the next group.
  if (f->commaSeen == 1 && E(e, core, 1) == 'n' && IsElementBreak(e, core) == 0 &&
      FindNestedEnd(e, int16_t(f->pred + 1)) < c.predicateCount) {
    c.levelKind[2] = ' ';
    return Close(e, f, int16_t(f->firstCommaElement < core ? f->firstCommaElement - 1 : core - 1));
  }
  return Close(e, f, int16_t(f->cur - 1));
}

// ---- Infinitive complement and comma scan --------------------------------------------

Flow InfinitiveAndCommaScan(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t k = Pe(e, f->pred + 1);
  // 'r' asks for another pass. Only 'f' with predicates still left goes on to the comma scan; any
  // other result closes the turn.
  const char r = TryInfinitiveComplement(e, k, k, f->pred, &f->afterPredicate, &c.predicateCount);
  if (r == 'r') return Flow{Go::kAgain};
  if (r == 'g' || (r == 'f' && Beyond(e, f))) return ToStage(ClauseStage::kTurnClose);
  if (r != 'f') return ToStage(ClauseStage::kTurnClose);
  c.levelFirst[2] = c.levelIntroducer[2] = 0;
  // The scan starts afresh; CloseBeforeGapConnector later reads these two fields.
  f->commaSeen = f->firstCommaElement = 0;
  int depth = 0;
  const int16_t A = f->afterPredicate;
  const int16_t B = int16_t(Pe(e, f->pred + 1) - 1);
  // Brackets without a partner in the gap are found first and left out of the depth count.
  // Otherwise a lone ')' would take depth to -1 and the rest of the gap would be passed over.
  const int16_t open = FindEnclosingOpenBracket(e, int16_t(A - 1), B);
  const int16_t close = FindUnclosedCloseBracket(e, int16_t(A - 1), B);
  for (int16_t t = A; t <= B; ++t) {
    f->cur = t;
    f->curCat = E(e, t, 1);
    if (f->curCat == '(' && t != open) {
      ++depth;
      continue;
    }
    if (f->curCat == ')' && t != close) --depth;
    if (depth != 0) continue;
    const bool comma = f->curCat == ',' || (f->curCat == 'c' && E(e, t + 1, 1) == 'c');
    if (comma) {
      f->cur = int16_t(t + 1);
      // Only the first comma is kept; later ones do not move firstCommaElement.
      if (f->commaSeen == 0) {
        f->commaSeen = 1;
        f->firstCommaElement = t;
      }
      if (E(e, t + 1, 1) == 'p' && E(e, t + 1, 5) == 't' && ElIn(e, t + 2, 1, "mn") && E(e, t + 3, 1) == 'v') {
        // The new 'j' stands at t + 1, so the next turn of this loop meets it as a connector and
        // leaves through the test at the bottom.
        PutEl(e, t + 1, 1, 'j');
        g_synthesisHooks.setWordTranslation(e, Head(e, t + 1), "ya que", 32000, 0);
      } else if (t + 1 < c.elementCount && E(e, t + 1, 1) == '"' && E(e, t + 2, 1) == 'v' && E(e, t + 2, 20) == 's') {
        // The quote opens level 2 and the comma before it still belongs to level 1.
        c.levelFirst[2] = int16_t(t + 1);
        return Close(e, f, t);
      }
      continue;
    }
    if (f->curCat == 'j' || f->curCat == kAF) {
      f->cur = t;
      // The cursor stays on the connector, where CloseBeforeGapConnector starts.
      return Flow{Go::kGapConnector};
    }
  }
  return Boundary(f, false);
}

// ---- Connector after the predicate's complements ---------------------------------------

Flow AfterPredicate(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  if (Beyond(e, f)) return ToStage(ClauseStage::kTurnClose);
  // A subject that stands right behind its verb is stepped over, so that it is not taken for the
  // start of the next stretch.
  if (c.levelIntroducer[1] == f->afterPredicate && E(e, Pe(e, f->pred), 14) == '-') ++f->afterPredicate;
  const int16_t s = f->afterPredicate;
  f->cur = s;
  // A clause of kind 'v' opened inside a bracket ends at the first ')' before the next predicate.
  if (E(e, c.levelFirst[1] - 1, 1) == '(' && c.levelKind[1] == 'v') {
    for (int16_t t = s; t < Pe(e, f->pred + 1); ++t)
      if (E(e, t, 1) == ')') return Close(e, f, t);
  }
  // At most two adverb or comma elements are passed: with d , at 4 and 5 the cursor stops at 6.
  if (ElIn(e, s, 1, "d,")) {
    f->cur = int16_t(s + 1);
    if (ElIn(e, f->cur, 1, "d,")) ++f->cur;
  }
  const int16_t k = f->cur;
  const bool verbBefore = ElIn(e, k - 1, 1, "vi");
  const bool lConnector = E(e, k, 2) == 'l' && !(verbBefore && E(e, k - 1, 17) == 't');
  // Right after a verb or infinitive whose letter 1329 is set, even a 'j' or 0xAF element is not
  // treated as a connector.
  const bool notConnector = (!ElIn(e, k, 1, "j\xAF") && !lConnector) ||
                            (verbBefore && !Blank(E(e, k - 1, 1329)) && E(e, k - 1, 1329) != '\0');
  if (notConnector) return InfinitiveAndCommaScan(e, f);
  if (LA(e, 17) == 'd') MarkVerbTransitivity(e, '1');
  if (E(e, k, 2) == 'j' || E(e, k, 1) == kAF) MarkQueConnector(e, f, k, true);
  return Close(e, f, int16_t(k - 1));
}

// ---- Coordinated and complement predicates ----------------------------------------------

// After an absorption: pass again or go on after the predicate.
Flow Continuation(CEngine* e, ClauseFrame* f) {
  // f->cur still names an element of the gap before the absorbed predicate. A comma or conjunction
  // there, or a pending predicate, calls for another pass if predicates remain.
  if (!Beyond(e, f) && (ElIn(e, f->cur, 1, ",c") || e->clause.pendingValue != 0)) return Flow{Go::kAgain};
  return Flow{Go::kAfterPredicate};
}

Flow Coordinated(CEngine* e, ClauseFrame* f) {
  AbsorbAsCoordinated(e, f);
  return Continuation(e, f);
}

Flow ConjoinedOrBoundary(CEngine* e, ClauseFrame* f) {
  return IsConjoinedWithNextPredicate(e, f->pred) ? Coordinated(e, f) : Boundary(f, false);
}

Flow NextWithE9(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t cur = f->cur;
  // !B together with J describes a next predicate with 'b' at 17 that has its own 'j' connector
  // right behind it.
  const bool B = PC(f, 17) != 'b';
  const bool J = E(e, Pe(e, f->pred + 1) + 1, 1) == 'j';
  const bool comma = E(e, cur, 1) == ',';
  if (LA(e, 5) == '0' && LA(e, 25) == '0') {
    // A connector clause ends at its comma before a verb that takes an
    // object, whatever the person of its own verb ("If you come, close the
    // window", as "If it rains, close the window").
    const bool commaEnd = (PC(f, 19) == 't' || (!B && J)) && c.levelKind[1] == 'j' && comma;
    if (LA(e, 3) == 'm') {
      if (commaEnd) return Boundary(f, false);
      // With 'm' at 3 the next predicate is coordinated, unless a preposition with 'b' at 9 comes
      // before the cursor and letter 24 is one of "esw".
      if (E(e, cur - 1, 1) != 'p' || E(e, cur - 1, 9) != 'b') return Coordinated(e, f);
      return !In(PC(f, 24), "esw") ? Coordinated(e, f) : Boundary(f, false);
    }
    if (commaEnd) return Boundary(f, false);
    if (E(e, Pe(e, f->pred), 11) == kE9) return Coordinated(e, f);
    // Only a comma before a 'b' predicate with its own connector gets past this test to the
    // boundary search.
    if (B || !J || !comma) {
      AbsorbAsInfinitive(e, f);
      return Continuation(e, f);
    }
    return Boundary(f, false);
  }
  // G is the nested end of the group after the current one. If predicate 1 nests nothing and 2
  // nests 3, then G is 3, which with 3 predicates means that the next group is the last.
  const int16_t G = FindNestedEnd(e, int16_t(FindNestedEnd(e, f->pred) + 1));
  if (G == c.predicateCount && comma && c.levelKind[1] == 'j' && PC(f, 19) == 't') return Boundary(f, false);
  // A verb of saying before its "that" clause opens the main clause too ("If
  // it does not start, check that the door is closed": compruebe que).
  if (comma && c.levelKind[1] == 'j' && !B && J) return Boundary(f, false);
  if (E(e, cur - 1, 1) == '"' && comma && PC(f, 20) == 's') return Boundary(f, false);
  if (LA(e, 25) == 'd') {
    const int16_t next = Pe(e, f->pred + 1);
    const int16_t w = Head(e, next);
    // The next verb is brought into line with the current one before it is absorbed: 'e' at 3 with
    // shifted form codes, or else 'p' at 4 unless the current verb has 'r' there. 'd' at 25 is set
    // in each case.
    if (LA(e, 3) == 'e') {
      g_synthesisHooks.shiftVerbFormCodes(e, w, -3);
      PutEl(e, next, 3, 'e');
    } else if (LA(e, 4) != 'r') {
      PutEl(e, next, 4, 'p');
      g_synthesisHooks.setWordFormCode(e, w, 22);
    }
    PutEl(e, next, 25, 'd');
    AbsorbAsCoordinated(e, f);
    return Continuation(e, f);
  }
  AbsorbAsInfinitive(e, f);
  return Continuation(e, f);
}

Flow Coordination(CEngine* e, ClauseFrame* f, int16_t m) {
  ClauseWorkspace& c = e->clause;
  // A bracket that opens directly on such a verb stays out of the stretch.
  if (E(e, m, 1) == '(' && E(e, m + 1, 1) == 'v' && E(e, m + 1, 24) == 's') return Close(e, f, int16_t(m - 1));
  if (!ElIn(e, m, 1, "c,(") || !IsPlainCoordinationStretch(e, f->pred)) return Flow{Go::kAfterPredicate};
  const int16_t next = Pe(e, f->pred + 1);
  // This is the letter that the inverted-subject case below writes on a predicate.
  if (E(e, next, 1229) == 'i') return Boundary(f, false);
  const int16_t cur = f->cur;
  // A verb after the comma followed by an animate noun or 'm', with no further verb, has its
  // subject behind it. It opens its own stretch, and this one ends before the comma.
  if (E(e, cur, 1) == ',' && (E(e, next, 14) == '-' || E(e, next, 20) == 's') && ElIn(e, next + 1, 1, "mn") &&
      g_synthesisHooks.isAnimateWord(e, Head(e, next + 1), 0, 0) != 0 && E(e, next + 2, 1) != 'v') {
    if (FindNestedEnd(e, int16_t(f->pred + 1)) < c.predicateCount)
      PutEl(e, Pe(e, FindNestedEnd(e, int16_t(FindNestedEnd(e, f->pred) + 1))), 1229, 'i');
    return Close(e, f, int16_t(cur - 1));
  }
  // Remembers the next predicate's element. Continuation then asks for another pass, and
  // BeforeNextPredicate settles it when it meets a conjunction.
  if (E(e, cur, 1) == 'c' && E(e, cur, 2) == 'c') c.pendingValue = next;
  if (c.levelKind[1] == 'v') {
    const bool F = In(PC(f, 11), "5pd\xE9");
    const bool plain = LA(e, 5) == '0' && LA(e, 25) != 'i';
    if (F && f->pred > 1) {
      if (plain) return Close(e, f, int16_t(cur - 1));
      AbsorbAsInfinitive(e, f);
      return Continuation(e, f);
    }
    if (f->pred != 1 || plain) {
      // The merge has to come before Coordinated, which may move f->pred, so that f->pred + 1
      // would name another predicate.
      MergePredicateAsComplement(e, int16_t(f->pred + 1), Pe(e, c.levelPredicate[1] + 1));
      return Coordinated(e, f);
    }
    // Only f->pred == 1 gets here, so predicate 2 is the next one.
    MergePredicateAsInfinitive(e, Pe(e, 2), 2, &f->afterPredicate, &c.predicateCount);
    return Continuation(e, f);
  }
  const bool noC = E(e, cur, 1) != 'c';
  if (PC(f, 25) == 'd' && PC(f, 11) == kE9 && noC) return Boundary(f, false);
  if (In(PC(f, 24), "esw") && PC(f, 11) == kE9 && PC(f, 5) == '0' && noC &&
      (c.levelKind[1] == 'j' || E(e, cur, 1) == '(' || PC(f, 19) == 'i'))
    return Boundary(f, false);
  if (PC(f, 12) == 'l' && In(PC(f, 24), "esw")) return Boundary(f, false);
  if (PC(f, 5) != '0') return PC(f, 10) == 'a' ? Boundary(f, false) : ConjoinedOrBoundary(e, f);
  // Only a next predicate that shares letter 7 with the current one takes this route.
  if (PC(f, 11) == kE9 && PC(f, 7) == LA(e, 7)) return NextWithE9(e, f);
  if (PC(f, 3) != 'e') {
    if (PC(f, 4) != 'p') return ConjoinedOrBoundary(e, f);
    // If the current verb is marked and conjoined with the next, they are coordinated; otherwise
    // only a conjunction at the cursor joins them and a comma goes to the boundary search.
    const bool marked = LA(e, 4) == 'p' || LA(e, 7) == 'p' || !Blank(LA(e, 6)) || !Blank(LA(e, 1329));
    if (marked && IsConjoinedWithNextPredicate(e, f->pred)) return Coordinated(e, f);
    return E(e, cur, 1) == 'c' ? Coordinated(e, f) : Boundary(f, false);
  }
  if (LA(e, 3) == 'm') return Boundary(f, false);
  if (PC(f, 20) != 's') return ConjoinedOrBoundary(e, f);
  return E(e, cur, 1) == ',' ? Boundary(f, false) : ConjoinedOrBoundary(e, f);
}

// ---- Element before the next predicate ---------------------------------------------------

Flow BeforeNextPredicate(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t g = int16_t(Pe(e, f->pred + 1) - 1);
  f->cur = g;
  int16_t x = g;
  if (E(e, g, 1) == 'd') {
    if (!ElIn(e, g, 5, "ps")) {
      // An adverb with 't' at 5 opens the next stretch if the verb after it has 'r' at 14 or a set
      // letter 1329. Other adverbs without 'p' or 's' at 5 are stepped over.
      const bool tAdverb = E(e, g, 5) == 't' && (PC(f, 14) == 'r' || !Blank(PC(f, 1329)));
      if (!tAdverb) {
        x = int16_t(g - 1);
      } else {
        int16_t k = g;
        if (IsElementVerbal(e, int16_t(g - 1)) != 0) {
          // A quote before the adverb goes into the new stretch, so the mark at 3 is put on the
          // quote.
          if (E(e, k - 1, 1) == '"') --k;
          PutEl(e, k, 3, kAF);
          g_synthesisHooks.selectComplementVariants(e, Head(e, k - 1), 1);
          if (E(e, k - 1, 17) == 'g') {
            PutEl(e, k, 3, kA1);
            c.levelKind[2] = kA3;
          }
        }
        // The new stretch also takes in the connector and preposition before the adverb: with p j
        // d at 4 to 6, k goes from 6 to 4 and levelKind[2] ends as 'p'.
        if (ElIn(e, k - 1, 1, "j\xAF") || (E(e, k - 1, 1) == '0' && ElIn(e, k - 1, 2, "l\xA8"))) {
          const int16_t w = Head(e, k - 1);
          if (InSentence(e, w)) {
            if (E(e, k - 1, 1) == '0')
              SelectCodeClass(e, e->words[w].code, 'c');
            else
              SelectCodeClass(e, e->words[w].code, 'j');
          }
          --k;
          c.levelKind[2] = 'j';
          if (E(e, k - 1, 1) == 'p') {
            --k;
            c.levelKind[2] = 'p';
          }
        }
        f->cur = k;
        return Boundary(f, true);
      }
    } else {
      // An adverb with 'p' or 's' at 5 stays with a next verb of these forms, so the stretch
      // closes before it.
      if (In(PC(f, 11), "5pd\xE9")) return Close(e, f, int16_t(g - 1));
      x = int16_t(g - 1);
    }
  }
  // Doubled commas are passed together: commas at 7 and 8 take x from 8 to 6, and , d , at 6 to 8
  // takes it to 5. The lower bounds keep x at 1 or more.
  if (x > 2 && E(e, x, 1) == ',' && E(e, x - 1, 1) == ',')
    x = int16_t(x - 2);
  else if (x > 3 && E(e, x, 1) == ',' && E(e, x - 2, 1) == ',' && E(e, x - 1, 1) == 'd')
    x = int16_t(x - 3);
  f->cur = x;
  int16_t m = x;
  // A conjunction followed by 'f' is judged from the conjunction.
  if (E(e, x, 1) == 'f' && E(e, x - 1, 1) == 'c') m = f->cur = int16_t(x - 1);
  if (E(e, m, 1) == 'c' && c.pendingValue != 0) {
    const int16_t C = c.pendingValue;
    const int16_t w = Head(e, C);
    if (E(e, C, 1) == 'i') {
      AbsorbAsInfinitive(e, f);
    } else if (c.levelKind[1] == 'v' || (InSentence(e, w) && e->words[w].forms[0] == 110)) {
      // This way out sets levelLast[1] itself and moves the subordinate links, without the
      // RecordLevelStretch call that Close makes.
      c.levelLast[1] = int16_t(m - 1);
      g_synthesisHooks.transferSubordinateLinks(e, f->clauseLastWord, f->previousClauseEnd);
      c.pendingValue = 0;
      return ToStage(ClauseStage::kTurnEnd);
    } else {
      AbsorbAsCoordinated(e, f);
    }
    // Cleared on each way out of this block, so that one pending predicate is not settled twice.
    c.pendingValue = 0;
    return Flow{Go::kAfterPredicate};
  }
  if (E(e, m, 1) != ',') {
    // A longer gap skips the 'a' rule below: predicates at 3 and 7 go straight to Coordination,
    // those at 3 and 6 only if m is a 'j'.
    if (Pe(e, f->pred + 1) - Pe(e, f->pred) > 3 || E(e, m, 1) == 'j') return Coordination(e, f, m);
  }
  if (LA(e, 10) == 'a' && PC(f, 4) != 'p') {
    AbsorbAsInfinitive(e, f);
    return Beyond(e, f) ? Flow{Go::kAfterPredicate} : Flow{Go::kAgain};
  }
  return Coordination(e, f, m);
}

// ---- One pass -------------------------------------------------------------------------

Flow Pass(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t P = Pe(e, f->pred);
  const int16_t u = SkipToCoreElement(e, int16_t(P + 1), GetElementCount(e), kSkipPrepositionNoun, nullptr);
  // The subject stands before the verb, so an animate noun or 'm' after it is taken to begin a
  // clause without a connector. It gets 0xAF at 3 and the stretch ends before it.
  if (c.levelIntroducer[1] != 0 && c.levelIntroducer[1] < P && ElIn(e, P, kPosVerbChainMark, "0 ") && E(e, P, 14) == '-' &&
      g_synthesisHooks.isAnimateWord(e, Head(e, u), 0, 0) != 0 && ElIn(e, u, 1, "nm")) {
    PutEl(e, u, 3, kAF);
    return Close(e, f, int16_t(u - 1));
  }
  if (ElIn(e, P, kPosVerbChainMark, "0 ") && ElIn(e, u, 1, "\xAFj")) return ConnectorAfterPredicate(e, f, u);
  Flow flow = BeforeNextPredicate(e, f);
  // The order of these tests matters: AfterPredicate can itself answer kGapConnector.
  // CloseBeforeGapConnector ends in a stage, so the caller sees only kStage or kAgain.
  if (flow.go == Go::kAfterPredicate) flow = AfterPredicate(e, f);
  if (flow.go == Go::kGapConnector) flow = CloseBeforeGapConnector(e, f);
  return flow;
}

}  // namespace

// The first pass uses f->predCode as the caller left it, so it must already describe the predicate
// after f->pred.
ClauseStage RunMainClauseLoop(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  c.currentLevel = 1;
  f->openNextStretch = false;
  // The limit ends the loop even if the passes never reach the last predicate; the turn then
  // closes as it does when no next predicate is left.
  for (int pass = 0; pass < kPassLimit; ++pass) {
    const Flow flow = Pass(e, f);
    if (flow.go == Go::kStage) return flow.stage;
    // Passes go on only after an absorption, and only towards a next predicate.
    if (f->pred >= c.predicateCount) return ClauseStage::kTurnClose;
    // The absorption may have changed which predicate comes next, and the rules read its letters
    // through PC.
    LoadNextCode(e, f);
  }
  return ClauseStage::kTurnClose;
}

}  // namespace en_es
