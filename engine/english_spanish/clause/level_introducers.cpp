// The search for where a level's clause begins (its subject, a non-finite
// subject or its connector), with the existential "there", and the setters
// of a level's introducer.
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Passed as the form argument wherever this code sets a literal translation such as "lo que",
// "que" or an empty text. The stem "h" instead goes in with a computed paradigm number.
constexpr int16_t kFixedText = 32000;
constexpr int16_t kThereVerbParadigm = 150;  // above the verb paradigm base: the stem "h"

// Falls back to level 1 when currentLevel is out of range, so the result can index the per-level
// arrays directly.
int16_t Level(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}
// A slot outside the element list yields word number 0, so the rules below can probe neighbours
// such as i - 2 or u + 2 without checking bounds first.
int16_t W(const CEngine* e, int k) { return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : 0; }
bool EHas(const CEngine* e, int k, int p, char c) { return Has(e, W(e, k), p, c); }
bool EHasOneOf(const CEngine* e, int k, int p, const char* set) { return HasOneOf(e, W(e, k), p, set); }
bool IsAdverb00(const CEngine* e, int k) { return EHas(e, k, 1, '0') && EHas(e, k, 2, '0'); }
// Splits the elements coded 'd' in two by position 5: 't' marks the "there" word, and
// PlainDeterminer accepts the rest.
bool IsThereWord(const CEngine* e, int k) { return EHas(e, k, 1, 'd') && EHas(e, k, 5, 't'); }
bool PlainDeterminer(const CEngine* e, int k) { return EHas(e, k, 1, 'd') && !EHas(e, k, 5, 't'); }
// Code positions are counted from 1 while the array starts at 0, hence p - 1. A null code matches
// nothing.
bool CodeHas(const char* code, int p, char c) { return code != nullptr && code[p - 1] == c; }

// Element of the n-th predicate, counted from 1. It gives 0 when n is out of range, as can happen
// when a level's shift is subtracted from the predicate number.
int16_t Pe(const CEngine* e, int n) {
  const ClauseWorkspace& c = e->clause;
  return n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
}

// kNext lets the walk go one element further left. kResult means out was set through Take; kEnd
// stops with whatever out, F1 and F2 hold at that moment, so an ended walk can still yield a
// fallback.
enum class Turn { kNext, kEnd, kResult };

// State of one right-to-left walk from element E down to the floor LB. Walk hands each element to
// Step, which passes nouns to NounSteps and connectors to ConnectorStep. A firm answer goes to out
// and weaker ones to F1 to F3, which FindLevelIntroducer weighs afterwards. The object serves a
// single search, since the flags and candidates are not reset between walks.
struct Search {
  CEngine* e;
  int16_t E, S, LB;
  char mode;
  const char* A;
  int16_t V, n, Pn, PnShifted;
  // The walk's real position. A step that moves its local i must write cur too, or Walk would
  // resume from the old place.
  int16_t cur = 0;
  int16_t out = 0;
  int16_t depth = 0;
  // Fallbacks: F1 counts when out is 0, F2 when F1 is 0 as well. F3, a noun after a verb that
  // passes the strict agreement test, is read only when the tail finds a gerund-like candidate.
  int16_t F1 = 0, F2 = 0, F3 = 0;
  // afterConjunction waives the agreement test, since one member of a coordinated subject need not
  // agree with the verb by itself. conjunctionPending makes a later noun step pass on once instead
  // of deciding. jumped holds for one turn of Walk.
  bool afterConjunction = false, conjunctionPending = false, jumped = false;

  bool Fits(int16_t k) const { return AgreesAsSubject(e, k, A); }
  bool StrictFits(int16_t k) const { return AgreesAsSubjectStrictly(e, k, A); }
  bool MarkedConjunction(int16_t k) const { return EHas(e, k, 1, 'c') && EHas(e, k, 1331, 'c'); }
  bool FittingNoun(int16_t k) const { return EHas(e, k, 1, 'n') && Fits(k); }
  Turn Take(int16_t k) {
    out = k;
    return Turn::kResult;
  }
  // The final test: a result, or in mode '1' the end of the walk.
  Turn FinalTest(int16_t i) {
    if (afterConjunction || MarkedConjunction(i) || FittingNoun(i) || mode == '2') return Take(i);
    return Turn::kEnd;
  }
  // Same conditions as FinalTest, but the walk goes on, so a later match further left overwrites
  // an earlier one.
  void NoteF1(int16_t i) {
    if (afterConjunction || MarkedConjunction(i) || FittingNoun(i) || mode == '2') F1 = i;
  }

  // Steps over an insertion closed by a comma or dash just before the verb, with up to two 'd'
  // elements allowed between. With E = 6 on a comma, the verb at 7 and the opening comma at 3, the
  // walk continues at 2. If no opening separator is found, i stays put and the separator is
  // handled like any other element.
  void JumpInsertion(int16_t& i) {
    const bool sep = EHasOneOf(e, i, 1, ",-");
    if (!sep) return;
    const bool a = i == E && EHas(e, i + 1, 1, 'v');
    const bool b = E == i + 1 && EHas(e, i + 1, 1, 'd') && EHas(e, i + 2, 1, 'v');
    const bool c = E == i + 2 && EHas(e, i + 1, 1, 'd') && EHas(e, i + 2, 1, 'd') && EHas(e, i + 3, 1, 'v');
    if (!(a || b || c) || i - 1 <= LB) return;
    const char s = static_cast<char>(e->words[W(e, i)].code[0]);
    int16_t m = int16_t(i - 1);
    while (m >= LB + 1) {
      if (g_synthesisHooks.skipNestedBackward(e, &m, int16_t(LB + 1)) == 0) break;
      if (m < LB + 1) break;
      // The opening mark must be the same character as the closing one, except that a conjunction
      // with ',' in position 2 can also open a comma insertion.
      if (EHas(e, m, 1, s) || (s == ',' && EHas(e, m, 1, 'c') && EHas(e, m, 2, ','))) {
        i = cur = int16_t(m - 1);
        jumped = true;
        return;
      }
      --m;
    }
  }

  Turn ThereRule(int16_t i) {
    // The "there" word must stand right before the predicate, or be parted from it by one plain
    // determiner.
    if (!(Pn == i + 1 || (Pn == i + 2 && PlainDeterminer(e, i + 1)))) return Turn::kNext;
    if (!IsThereWord(e, i) || !(i == LB || !EHas(e, i - 1, 1, 'e')) || !CodeHas(A, 14, 'r') ||
        EHas(e, i + 1, 1, ','))
      return Turn::kNext;
    // A noun or 'm' element directly to the left normally blocks the rule. The exceptions are a
    // noun with \xEF in position 9 and, below, a clause break after which the next core element to
    // the left is no noun or is itself set off by a break.
    bool applies = i == 1 || !EHasOneOf(e, i - 1, 1, "nm") || (EHas(e, i - 1, 1, 'n') && EHas(e, i - 1, 9, '\xEF'));
    if (!applies && EHasOneOf(e, i - 1, 1, "nm") && IsElementBreak(e, int16_t(i - 1))) {
      const int16_t h = SkipToCoreElement(e, int16_t(i - 1), LB, kSkipBackward | kSkipPrepositionNoun, nullptr);
      applies = h == 0 || !EHas(e, h, 1, 'n') || IsElementBreak(e, h);
    }
    if (!applies) return Turn::kNext;
    // The group state of the verb element is saved before the translation rewrites codes and
    // restored right after it. The subject is picked last, from the element codes as they then
    // stand.
    SaveGroupState(e, V);
    TranslateExistentialThere(e, i, V);
    RestoreGroupState(e, V, 1, 0);
    PickSubjectAfterThere(e, i, &out);
    return Turn::kEnd;
  }

  // Step 9; kNext only for a connector after a preposition of kind 'h'.
  Turn ConnectorStep(int16_t i) {
    ClauseWorkspace& c = e->clause;
    const int16_t L = Level(e);
    // After a preposition the connector's code is stored on the level and the level becomes kind
    // 'p'. out stays 0, so the tail may still return a noun noted earlier, unless the connector
    // has 'h' in position 2 and a verb follows.
    if (i > LB && EHas(e, i - 1, 1, 'p')) {
      if (EHas(e, i - 1, 5, 'h')) return Turn::kNext;
      // The copy takes one byte less than the buffer holds, and the terminator is written
      // separately because memcpy adds none.
      std::memcpy(c.levelCode[L], e->words[W(e, i)].code, kLevelCodeSize - 1);
      c.levelCode[L][kLevelCodeSize - 1] = '\0';
      c.levelKind[L] = 'p';
      if (EHas(e, i, 2, 'h') && EHas(e, i + 1, 1, 'v')) {
        out = i;
        g_synthesisHooks.setWordTranslation(e, W(e, i), "lo que", kFixedText, 0);
      }
      return Turn::kEnd;
    }
    if (c.levelKind[L] == '\xA1') {
      out = 0;
      return Turn::kEnd;
    }
    // A candidate already noted to the right wins over the connector: with F1 = 5 and a connector
    // at 3, the walk ends and the tail returns 5.
    if (IsAdverb00(e, i + 1) || F1 != 0 || F2 != 0 || IsThereWord(e, E)) return Turn::kEnd;
    const int16_t v = SkipToCoreElement(e, int16_t(i + 1), int16_t(E + 1), 26, nullptr);
    // The connector opens the clause if a verb follows directly or as the next core element up to
    // E + 1, or if there are two or more predicates and a noun, 'm', comma or '0' element
    // precedes. A following 'g' element rules it out.
    if ((c.predicateCount >= 2 && EHasOneOf(e, i - 1, 1, "nm,0")) || EHas(e, i + 1, 1, 'v') ||
        (v != 0 && EHas(e, v, 1, 'v'))) {
      if (!EHas(e, i + 1, 1, 'g')) {
        c.levelKind[L] = 'k';
        return Take(i);
      }
    }
    return Turn::kEnd;
  }

  Turn NounSteps(int16_t i) {
    ClauseWorkspace& c = e->clause;
    const int16_t L = Level(e);
    // Moves from the noun onto a marked conjunction before it, so the tests below look at what
    // precedes the pair. The tail adds 1 back: noun 5 with its conjunction at 4 is recorded as 4
    // and returned as 5.
    if (EHas(e, i - 1, 1, 'c') && EHas(e, i - 1, 1331, 'c')) i = cur = int16_t(i - 1);
    if (EHas(e, i, 1, 'n') && EHas(e, i, 4, 'm') && !Fits(i) && !EHas(e, PrecedingElement(e, cur), 1, ',') &&
        mode == '1')
      return Turn::kNext;
    // A noun right after a quotation mark is kept only as the last-choice F2, and only when no
    // break precedes the mark.
    if (i > 1 && EHas(e, i - 1, 1, '"')) {
      if (!IsElementBreak(e, int16_t(i - 1))) F2 = i;
      return Turn::kNext;
    }
    const bool brk = IsElementBreak(e, i) != 0;
    // A break before the noun normally means it cannot open the clause here, so the walk moves on.
    // The exception is a level of kind 'B' whose floor is an opening bracket directly before the
    // noun.
    if (i != LB && brk && !(c.levelKind[L] == 'B' && i == LB + 1 && EHas(e, LB, 1, '('))) {
      if (EHasOneOf(e, i - 1, 1, "vi")) {
        if (F1 == 0 && EHas(e, i, 4, 'm') && StrictFits(i)) F3 = i;
        return Turn::kNext;
      }
      const int16_t pv = PrecedingElement(e, i);
      // These preceding elements tie the noun to something further left, so the candidate and the
      // conjunction flag gathered to its right are dropped.
      if ((i > 1 && EHas(e, pv, 1, 'p') && EHasOneOf(e, pv, 5, "ba")) || EHasOneOf(e, pv, 1216, "den")) {
        afterConjunction = false;
        F1 = 0;
        return Turn::kNext;
      }
      conjunctionPending = false;
      return Turn::kNext;
    }
    if (i != LB && !brk) {
      if (IsAdverb00(e, i - 1)) {
        if (F1 != 0) return Turn::kEnd;
        NoteF1(i);
        return Turn::kNext;
      }
      // The noun is the right-hand member of a coordination, so it is usually not accepted yet and
      // the walk looks for the member before the conjunction. Position 3 of the analysis decides
      // which of the two flags records this.
      if (EHas(e, i - 1, 1, 'c') && i != LB + 1) {
        if (!CodeHas(A, 3, 'e')) {
          afterConjunction = true;
          return Turn::kNext;
        }
        conjunctionPending = true;
        // Element numbers on both sides.
        if (i > 2 && ((EHas(e, i - 2, 1, 'c') && EHas(e, i - 2, 2, ',')) ||
                      (EHas(e, i - 2, 1, ',') && EHas(e, i - 1, 1, 'c'))) &&
            Pe(e, 1) < LB) {
          F1 = i;
          return Turn::kNext;
        }
        // With nothing before the conjunction, or a verb before it, the noun may be the subject
        // alone. It must then agree and have the predicate as its next core element.
        if (i != 2 && !(i >= 3 && EHasOneOf(e, i - 2, 1, "vi"))) return Turn::kNext;
        if (Fits(i) && SkipToCoreElement(e, int16_t(i + 1), Pn, kSkipPrepositionNoun, nullptr) == Pn) return Take(i);
        return Turn::kNext;
      }
      if (EHas(e, i - 1, 1, 'c') && F1 != 0) return Turn::kEnd;
      // While a conjunction is pending, or when the level already has an introducer, a comma on
      // the left makes this noun a list member rather than the start.
      if (EHas(e, i - 1, 1, ',') && (c.levelIntroducer[L] != 0 || conjunctionPending)) return Turn::kNext;
      // Has takes a word number where EHas takes an element, so this looks at the first word of
      // the sentence, whatever the floor is.
      const bool word1Gerund = Has(e, 1, 1, 'g');
      if (EHas(e, i - 1, 1, ',') && (afterConjunction || (LB == 1 && word1Gerund))) {
        if (LB == 1) {
          if (afterConjunction) F1 = i;
          if (word1Gerund) {
            if (MarkedConjunction(i) || FittingNoun(i) || mode == '2') return Take(i);
            return Turn::kEnd;
          }
          return Turn::kNext;
        }
        NoteF1(i);
        return Turn::kNext;
      }
      {
        const int16_t pw = W(e, i - 1);
        const bool plain = InSentence(e, pw) && HasOneOf(e, pw, 1081, "0 ") && HasOneOf(e, pw, 1197, "0 ") &&
                           !Has(e, pw, 1254, 'w');
        // Without an introducer on the level the noun can be decided here. If the level has one,
        // the word before is not plain and F1 is empty, the noun is only noted below.
        if (c.levelIntroducer[L] == 0 || plain || F1 != 0) {
          // A candidate further right already stands and the word before this noun is not plain,
          // so the walk ends and F1 is kept.
          if (F1 != 0 && !plain) return Turn::kEnd;
          if (!plain && cur == LB + 1 && EHas(e, i + 1, 1, ',') && !jumped) return Turn::kEnd;
          if (!plain && conjunctionPending) {
            conjunctionPending = false;
            return Turn::kNext;
          }
          if (!plain && V == Pe(e, c.predicateCount) && EHas(e, i - 2, 1, 'j') && !EHas(e, i - 2, 2, 'z') &&
              EHasOneOf(e, i - 2, 2, "\xA1whrjkqp"))
            return Turn::kNext;
          if (afterConjunction) return Take(i);
          if (FittingNoun(i) || EHas(e, PrecedingElement(e, i), 1, ',') ||
              (EHas(e, LB, 1, 'j') && EHas(e, LB, 5, 'i')) || MarkedConjunction(i))
            return Take(i);
          return mode == '2' ? Take(i) : Turn::kEnd;
        }
        if (F1 == 0) NoteF1(i);
        return Turn::kNext;
      }
    }
    if (i == LB) {
      const int16_t pv = PrecedingElement(e, i);
      if (F1 == 0 && (mode == '1' || (EHasOneOf(e, pv, 1, "vi") && IsElementVerbal(e, pv)))) return FinalTest(i);
      if (brk && i != 1) {
        if (afterConjunction || MarkedConjunction(i) || FittingNoun(i) || mode == '2') out = F1;
        return Turn::kEnd;
      }
      return FinalTest(i);
    }
    // Reached by the element right after the opening bracket of a 'B' level: it has a break before
    // it but is exempt from the break rules above.
    return Turn::kNext;
  }

  Turn Step(int16_t i) {
    ClauseWorkspace& c = e->clause;
    const int16_t L = Level(e);
    JumpInsertion(i);
    if (EHas(e, i, 1129, 'x')) return Turn::kEnd;
    // Going leftwards, ')' is met first and opens the nesting: ')' at 6 gives 1 and '(' at 4
    // returns to 0, so 5 is ignored. An unpaired '(' gives -1, and elements further left are
    // passed over while the count is not 0.
    if (EHas(e, i, 1, ')')) ++depth;
    if (EHas(e, i, 1, '(')) --depth;
    if (depth != 0) return Turn::kNext;
    // An unmarked conjunction with no core element between it and the predicate joins two
    // predicates, so no subject lies in between and the walk stops.
    if (EHas(e, i, 1, 'c') && !EHas(e, i, 1331, 'c') && (i == 1 || !EHas(e, i - 1, 1, 'd')) && Pn == E + 1 &&
        SkipToCoreElement(e, int16_t(i + 1), int16_t(E + 1), 0, nullptr) == Pn)
      return Turn::kEnd;
    // Position 6 decides: 'r' is accepted at once, 'm' if it is at the floor, has no break before
    // it, or follows a bracket or quotation mark. Other values are passed over.
    if (EHas(e, i, 1, 'm')) {
      if (EHas(e, i, 6, 'r')) return Take(i);
      if (!EHas(e, i, 6, 'm')) return Turn::kNext;
      if (i == LB) return Take(i);
      if (IsElementBreak(e, i)) return EHasOneOf(e, i - 1, 1, "(\"") ? Take(i) : Turn::kNext;
      return Take(i);
    }
    if (EHas(e, i, 1, 'n') && !EHas(e, i, kPosQuoteMark, '(')) return NounSteps(i);
    if (EHas(e, i, 1, 'j')) {
      if (EHas(e, i, 5, 'v')) {
        c.levelKind[L] = 'k';
        return Take(i);
      }
      if (EHasOneOf(e, i, 2, "\xA1hrj") || EHasOneOf(e, i, 5, "qp")) return ConnectorStep(i);
    }
    if (EHas(e, i, 1, '\xAF')) return ConnectorStep(i);
    if (ThereRule(i) == Turn::kEnd) return Turn::kEnd;
    if (!IsAdverb00(e, i)) {
      if (EHasOneOf(e, i, 1, "\",") && CodeHas(A, 20, 's') && Pn == i + 1) return Turn::kEnd;
      return Turn::kNext;
    }
    const bool brk = IsElementBreak(e, i) != 0;
    // An adverb can open the clause only right before the shifted predicate or after a jumped
    // insertion, and not when it is tied to a noun or cut off by a break. Otherwise it at most
    // updates the flags or F1.
    if ((PnShifted != i + 1 && !jumped) || (EHas(e, i - 1, 1, 'n') && EHas(e, i - 1, 6, 'c')) ||
        (brk && (i < 2 || !IsAdverb00(e, i - 1)))) {
      if (brk && conjunctionPending) {
        conjunctionPending = false;
      } else if (!brk && afterConjunction) {
        F1 = i;
      }
      return Turn::kNext;
    }
    // Accepted when nothing but skippable elements, or those plus a comma, lies between the floor
    // and the adverb. Failing that it becomes F1 and the walk looks for something better.
    if (i == LB || SkipToCoreElement(e, LB, i, 18, nullptr) == i ||
        (i >= 2 && EHas(e, i - 1, 1, ',') && SkipToCoreElement(e, LB, int16_t(i - 1), 18, nullptr) == i - 1))
      return Take(i);
    F1 = i;
    return Turn::kNext;
  }

  void Walk() {
    cur = E;
    while (cur >= LB) {
      jumped = false;
      // The hook may move cur left past nested material, so the floor is checked again before Step
      // reads the element.
      if (g_synthesisHooks.skipNestedBackward(e, &cur, LB) == 0 || cur < LB) return;
      const Turn t = Step(cur);
      if (t != Turn::kNext) return;
      --cur;
    }
  }
};

}  // namespace

// Writes to *out the element where the clause of the current level begins, or 0 if none is found.
// It narrows the floor, runs the walk, then tries gerund, infinitive and connector fallbacks, and
// finally checks the result against a comma before the predicate. It can also change the level's
// kind and code and some word translations, so calling it is not a mere query.
void FindLevelIntroducer(CEngine* e, int16_t from, int16_t floor, int16_t* out, char mode, const char* analysis,
                         int16_t verbElement, int16_t predicate) {
  static const char kBlankCode[kLevelCodeSize] = {};
  ClauseWorkspace& c = e->clause;
  Search s{e, from, floor, floor, mode, analysis != nullptr ? analysis : kBlankCode, verbElement, predicate,
           Pe(e, predicate), Pe(e, predicate - c.levelPredicateShift)};
  // The order matters: with a determiner at 1 and a comma at 2, the floor goes from 1 to 2 and
  // then to 3.
  if (PlainDeterminer(e, s.S)) ++s.S;
  if (EHas(e, s.S, 1, ',')) ++s.S;
  const int16_t W0 = W(e, s.S);
  s.LB = s.S;
  if (s.E > s.S) {
    // A bracket opened but not closed before E encloses the clause, so the search stays inside it.
    // Otherwise it starts after a closing bracket that has no partner in the range.
    int16_t b = FindEnclosingOpenBracket(e, s.S, s.E);
    if (b == 0) b = FindUnclosedCloseBracket(e, s.S, s.E);
    if (b != 0) s.LB = int16_t(b + 1);
  }
  const int16_t LB = s.LB;
  const int16_t E = s.E;
  if (E >= LB) s.Walk();

  // Tail.
  int16_t r = s.out;
  if (r == 0) r = s.F1;
  if (r == 0) r = s.F2;
  // Undoes the shift onto a marked conjunction made in NounSteps, so the caller gets the noun
  // itself.
  if (r != 0 && EHas(e, r, 1331, 'c')) ++r;
  const int16_t L = Level(e);
  int16_t u = LB;
  int16_t X = W0;
  // Nothing was found and the level has no introducer, so a gerund-like element near the start is
  // tried: first in place, then after a 'j' element, then after a preposition and a 'j' element.
  if (mode == '1' && r == 0 && c.levelIntroducer[L] == 0) {
    if ((LB == 1 || (LB == 2 && EHasOneOf(e, 1, 1, "d,")) || (LB == 3 && EHas(e, 1, 1, 'd'))) &&
        EHasOneOf(e, LB, 1, "dc,\"")) {
      while (u < c.elementCount && EHasOneOf(e, u, 1, "dc,\"")) ++u;
      X = W(e, u);
    }
    int16_t cand = 0;
    if (Has(e, X, 1, 'g') && Has(e, X, 2, 'g')) {
      cand = u;
    } else if (Has(e, X, 1, 'j') && EHas(e, u + 1, 1, 'g') && EHas(e, u + 1, 2, 'g')) {
      cand = int16_t(u + 1);
    } else if (E >= u + 2 && Has(e, X, 1, 'p') && EHas(e, u + 1, 1, 'j') && EHas(e, u + 2, 1, 'g') &&
               EHas(e, u + 2, 2, 'g')) {
      cand = int16_t(u + 2);
    }
    if (cand != 0) {
      const int16_t cw = W(e, cand);
      const int16_t f = InSentence(e, cw) ? e->words[cw].forms[0] : 0;
      // F3 replaces the candidate when it is set. It also does so when the first form ends in 011,
      // such as 2011, and then an unset F3 leaves r at 0 for the fallbacks below.
      r = (f % 1000 == 11 || s.F3 != 0) ? s.F3 : cand;
    }
  }
  if (mode == '1' && r == 0) {
    const int16_t v = SkipToCoreElement(e, u, E, 0, nullptr);
    if (EHas(e, v, 1, 'i') && !EHas(e, v, 2, 'j') && !EHas(e, v, 3, 'i') && !CodeHas(s.A, 3, 'm')) {
      r = v;
    } else if (EHasOneOf(e, u, 1, "jp") && EHas(e, u + 1, 1, 'i') && !EHas(e, u + 1, 2, 'j') &&
               !EHas(e, u + 1, 3, 'i') && !CodeHas(s.A, 3, 'm')) {
      r = int16_t(u + 1);
    }
  }
  if (r == 0 && u < c.elementCount) {
    // A connector directly before a verb or infinitive, with at most one plain determiner between,
    // is the introducer itself. It becomes "que" unless an infinitive follows directly.
    if (Has(e, X, 1, 'j') && Has(e, X, 2, 'j') &&
        (EHasOneOf(e, u + 1, 1, "iv") || (PlainDeterminer(e, u + 1) && EHasOneOf(e, u + 2, 1, "iv")))) {
      r = u;
      if (!EHas(e, u + 1, 1, 'i')) g_synthesisHooks.setWordTranslation(e, W(e, u), "que", kFixedText, 0);
    } else {
      // Last attempt, again from right to left: the first element that meets one of the three
      // narrow patterns is taken.
      int16_t k = E;
      while (k >= u && r == 0) {
        if (g_synthesisHooks.skipNestedBackward(e, &k, u) == 0 || k < u) break;
        if (EHas(e, k, 1, 'm') && EHas(e, k, 6, 'm') && EHasOneOf(e, k - 1, 1, "vi") && EHas(e, k - 1, 19, 'r')) {
          r = k;
        } else if (IsAdverb00(e, k)) {
          if (s.PnShifted == k + 1 && EHas(e, k - 1, 1, ',')) r = k;
        } else if (c.predicateCount == 1 && EHas(e, k - 1, 1, 'c') && EHas(e, k - 1, 2, 'c') && EHas(e, k, 1, 'n')) {
          r = k;
        }
        --k;
      }
    }
  }
  // A comma before the predicate that no separator above the result
  // explains: search again below the result.
  if (r != 0 && s.Pn == E + 1) {
    // Example: result 4, comma at 6, predicate at 7. If element 5 is no separator, the comma cuts
    // 4 off from the predicate. The search then drops to 3, moves left past the next separator,
    // say at 2, and repeats from 1.
    const int16_t v = SkipToCoreElement(e, E, u, kSkipBackward, nullptr);
    if (EHas(e, v, 1, ',')) {
      int16_t balance = 0;
      bool separator = false;
      for (int16_t k = int16_t(v - 1); k > r; --k) {
        if (EHas(e, k, 1, ')')) ++balance;
        if (EHas(e, k, 1, '(')) --balance;
        if (balance == 0 && (EHasOneOf(e, k, 1, ",j") || (EHas(e, k, 1, 'c') && EHas(e, k, 2, ',')))) {
          separator = true;
          break;
        }
      }
      if (!separator) {
        const int16_t old = r;
        r = 0;
        int16_t j = int16_t(old - 1);
        // More closing than opening brackets means the result lies inside a bracket that ends
        // before the comma, so the search resumes before that bracket. In the opposite case an
        // opening bracket cuts the result off, and the answer is 0.
        if (balance > 0) {
          const int16_t b = FindEnclosingOpenBracket(e, u, j);
          if (b != 0) j = int16_t(b - 1);
        } else if (balance < 0) {
          *out = 0;
          return;
        } else {
          while (j >= u && !(EHasOneOf(e, j, 1, ",ge") || (EHas(e, j, 1, 'c') && EHas(e, j, 2, ',')))) --j;
          if (j >= u) --j;
        }
        if (j >= u) {
          // The repeated search writes *out itself, hence the return. If no element is left above
          // the floor, r stays 0.
          FindLevelIntroducer(e, j, u, out, mode, analysis, verbElement, predicate);
          return;
        }
      }
    }
  }
  *out = r;
}

// Recodes the "there" at element k and turns the verb of element v into the Spanish impersonal
// form, as in "hay". Both the codes and the translations change, so it should run once the rule is
// known to apply.
void TranslateExistentialThere(CEngine* e, int16_t k, int16_t v) {
  ClauseWorkspace& c = e->clause;
  const int16_t vw = W(e, v);
  PutLetter(e, vw, 1177, 't');
  int16_t w = 0;
  // w is the word that will carry the Spanish verb: the head itself, or the nearest verbal word to
  // its left within the element. It stays 0 if there is none, and the changes to w below are
  // guarded by InSentence.
  if (HasOneOf(e, vw, kPosVerbChainMark, "0 ")) {
    w = vw;
  } else if (v >= 0 && v < kElementSlots) {
    for (int16_t x = int16_t(vw - 1); x >= c.elementStart[v] && x >= 1; --x)
      if (HasOneOf(e, x, 1, "vie")) {
        w = x;
        break;
      }
  }
  if (k > 1 && EHas(e, k - 1, 2, 'l')) {
    PutLetter(e, W(e, k - 1), 1, 'j');
    if (InSentence(e, W(e, k - 1))) g_synthesisHooks.setVerbTransitivity(e, W(e, k - 1), ' ', 1);
  }
  const int16_t tw = W(e, k);
  static const char kThereCode[] = "m00e3rp       -";
  // Position 3 keeps its old letter. The new code has 'm' first and 'r' in position 6, so the word
  // no longer counts as "there", and a later walk accepts it at once in Step.
  for (int p = 1; p <= 15; ++p)
    if (p != 3) PutLetter(e, tw, p, kThereCode[p - 1]);
  PutLetter(e, tw, kPosAnimacy, '-');
  // When every translation is the place adverb, the word keeps its text, and the impersonal verb
  // set up below is not used.
  if (InSentence(e, tw) && AllTranslationsAre(e, tw, "aqu\xA1")) {
    if (InSentence(e, w)) g_synthesisHooks.selectVariantsByMarker(e, w, '^', 1, nullptr);
    return;
  }
  // An undecided (blank) mark counts as '0': "hay perros".
  if (EHas(e, v + 1, 1, 'n') && EHasOneOf(e, v + 1, 1341, "dN0 ")) PutElementLetter(e, v + 1, 1341, 'X');
  if (InSentence(e, tw)) g_synthesisHooks.setWordTranslation(e, tw, "", kFixedText, 0);
  if (InSentence(e, w)) g_synthesisHooks.setWordTranslation(e, w, "h", int16_t(FlexHeaderValue(18) + kThereVerbParadigm), -1);
  PutLetter(e, vw, 19, 't');
  PutLetter(e, vw, 16, 'Y');
  // The remaining steps concern verb elements with 'p' in position 7, where an extra word in front
  // would otherwise be translated as well.
  if (!Has(e, vw, 7, 'p')) return;
  PutLetter(e, vw, 7, '0');
  if (!InSentence(e, vw) || v < 0 || v >= kElementSlots) return;
  if (Has(e, vw, 5, '0')) {
    if (InSentence(e, c.elementStart[v])) g_synthesisHooks.setWordTranslation(e, c.elementStart[v], "", kFixedText, 0);
    if (InSentence(e, w)) g_synthesisHooks.setWordFormCode(e, w, 25);
  } else if (Has(e, vw, 5, 'f') && InSentence(e, w)) {
    // j is the first word with '6' in position 2. Its form passes to the next translated verbal
    // word before w, or to w itself. With j = 4, w = 6 and word 5 untranslated, word 6 gets it.
    // The form is read before j's translation is emptied.
    int16_t j = 0;
    for (int16_t x = c.elementStart[v]; x >= 1 && x <= w; ++x)
      if (HasOneOf(e, x, 1, "vzg") && Has(e, x, 2, '6')) {
        j = x;
        break;
      }
    if (j == 0) return;
    int16_t m = 0;
    for (int16_t x = int16_t(j + 1); x < w; ++x)
      if (HasOneOf(e, x, 1, "viezg") && !HasNoTranslation(e, x)) {
        m = x;
        break;
      }
    g_synthesisHooks.setWordFormCode(e, m != 0 ? m : w, e->words[j].forms[0]);
    g_synthesisHooks.setWordTranslation(e, j, "", kFixedText, 0);
  }
}

// The words are read through the element list as they stand.
void PickSubjectAfterThere(CEngine* e, int16_t k, int16_t* out) {
  // Expects "there" at k and the verb at k + 1. With k = 1, a determiner at 3 and a noun at 4, the
  // result is 4. When no noun or 'm' element is found, "there" itself stands as the subject.
  if (EHasOneOf(e, k + 2, 1, "nm")) {
    *out = int16_t(k + 2);
  } else if (EHasOneOf(e, k + 2, 1, "df")) {
    *out = EHasOneOf(e, k + 3, 1, "nm") ? int16_t(k + 3) : k;
  } else {
    *out = k;
  }
}

// *out and the level's introducer can differ. With the verb at 3 and a determiner at 4, *out is 4
// and the introducer 5, whatever element 5 is. If neither pattern fits, the introducer is 0 but
// *out is still 4.
void SetIntroducerAfterVerb(CEngine* e, int16_t* out) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  *out = int16_t(c.levelVerbElement[L] + 1);
  if (EHasOneOf(e, *out, 1, "nm")) {
    c.levelIntroducer[L] = *out;
  } else if (EHasOneOf(e, *out, 1, "df")) {
    c.levelIntroducer[L] = int16_t(*out + 1);
  } else {
    c.levelIntroducer[L] = 0;
  }
}

// Stores k + 1 without looking at that element, so the caller must know that the introducer
// directly follows k.
void SetIntroducerAfter(CEngine* e, int16_t k) { e->clause.levelIntroducer[Level(e)] = int16_t(k + 1); }

}  // namespace en_es
