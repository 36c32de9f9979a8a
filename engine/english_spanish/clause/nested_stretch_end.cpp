// FindNestedStretchEnd: a backward scan from before the next predicate over
// pronouns, nouns, conjunctions and brackets, then the end step.
#include "engine/english_spanish/clause/nested_stretch_end.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/level_rule_words.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_form_limits.h"

namespace en_es {
namespace {

using namespace level_rules;

constexpr char kRelativeMark = '\xAF';

// State of one backward walk, shared by the pronoun, noun and end steps. Candidate is the
// preferred first element of the next clause, and reserve replaces it if the walk ends without
// one. Pending remembers a joined noun that does not agree with the next predicate.
struct Search {
  int16_t e = 0;  // the next predicate's element
  int16_t O = 0;  // the element after the current level's predicate element
  int16_t n = 0;  // the current predicate number
  char code[kLevelCodeSize] = {};
  int16_t candidate = 0;
  int16_t reserve = 0;
  int16_t pending = 0;
  // True until a noun after a conjunction or comma has been weighed; while it holds, a noun right
  // behind a verbal element can open the clause at once.
  bool fresh = true;
};

int16_t PE(CEngine* e, int16_t x) { return PrecedingElement(e, x); }

bool Animate(CEngine* e, int16_t k) {
  // The sentence check comes first, so an element without a word in the sentence counts as not
  // animate and the hook is not called.
  const int16_t w = Word(e, k);
  return InSentence(e, w) && g_synthesisHooks.isAnimateWord(e, w, 0, 0) != 0;
}

void SelectVariants(CEngine* e, int16_t k) {
  const int16_t w = Word(e, k);
  if (InSentence(e, w)) g_synthesisHooks.selectComplementVariants(e, w, 1);
}

// ChooseQueConnector on element k with the letter; true when it chose one.
bool ChooseQue(CEngine* e, int16_t k, char letter) {
  int32_t found = 0;
  ChooseQueConnector(e, 0, k, letter, &found, 0);
  return found != 0;
}

// The letter at 2 of the word after element k's head word is '4'.
bool NextWordSubclass4(CEngine* e, int16_t k) {
  const int16_t w = Word(e, k);
  return w != 0 && Has(e, w + 1, 2, '4');
}

// Pronoun step 7 (the element before is no conjunction): an optional
// result, or 0 to pass on with *passOn set.
int16_t PronounClause(CEngine* e, Search& s, int16_t& k, bool* passOn) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  int16_t g = s.candidate;
  if (Ltr(e, k, 6) == 'm') {
    int16_t t = 0;
    // The search runs one level deeper, and the level is restored at once, since later calls read
    // the current level. An introducer to the right of k replaces it and discards the earlier
    // candidate.
    ++c.currentLevel;
    FindLevelIntroducer(e, int16_t(s.e - 1), s.O, &t, '1', s.code, s.e, 1);
    --c.currentLevel;
    if (k < t) {
      k = t;
      g = 0;
    }
  }
  c.levelKind[L + 1] = ' ';
  const int16_t o = k;
  int16_t cc = int16_t(o - 1);
  // Steps back over at most two determiners without 'i' at 5. For a pronoun at 8 with such
  // determiners at 7 and 6, cc is 5 and r is 6; some results return the pronoun, others r, which
  // includes the determiners.
  if (Cat(e, cc) == 'd' && !EHas(e, cc, 5, 'i')) --cc;
  if (Cat(e, cc) == 'd' && !EHas(e, cc, 5, 'i')) --cc;
  s.candidate = cc;
  const int16_t r = int16_t(cc + 1);
  if (IsElementVerbal(e, cc) != 0 || ContinuesLevelPredicate(e, o) != 0) {
    // When a quote stands before the pronoun, k moves onto it so that the marks land there, while
    // o still names the pronoun as the result.
    if (IsElementVerbal(e, cc) != 0 && Cat(e, o - 1) == '"') k = int16_t(o - 1);
    if (Cat(e, k) == ',') return o;
    if (EIn(e, k - 1, 17, "aghiv")) {
      // Letters at 20 and 4, together with the word before the next predicate, choose between the
      // lamentar treatment with a relative mark and a connector chosen by the letter at 17. The
      // second way sets kind \xA3 even if no connector was chosen.
      if (EHas(e, k - 1, 20, 'w') && !NextWordSubclass4(e, s.e - 1) && s.code[4 - 1] == 'p') {
        TranslateAsLamentar(e, int16_t(k - 1), s.n, 2);
        PutE(e, k, 3, kRelativeMark);
      } else {
        if (ChooseQue(e, k, Ltr(e, k - 1, 17))) SelectVariants(e, int16_t(k - 1));
        c.levelKind[L + 1] = '\xA3';
      }
      return o;
    }
    MarkIntroducedClause(e, k, s.n, s.code);
    return o;
  }
  if (Cat(e, cc) == 'a' && EHas(e, cc, 6, 'h')) {
    PutE(e, o, 3, kRelativeMark);
    return o;
  }
  if (Cat(e, cc) == 'n' && EHas(e, cc, 6, '\xE4')) {
    c.levelKind[L + 1] = 'w';
    return o;
  }
  if (PrecededByPlainNoun(e, o)) {
    c.levelKind[L + 1] = 'w';
    return r;
  }
  // The candidate was overwritten with cc above, so the earlier one is put back before the walk
  // continues.
  if (g != 0 && o >= 2 && Cat(e, o - 1) != ',') {
    s.candidate = g;
    *passOn = true;
    return 0;
  }
  return r;
}

// Noun step 10: the scan is left at a zero relative.
int16_t ZeroRelative(CEngine* e, Search& s, int16_t k, int16_t k0) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  // A quote before the noun takes the mark in its place. The result is k0 in every case, so this
  // step back does not shift the stretch end.
  if (Cat(e, PE(e, k)) == '"') --k;
  c.levelKind[L + 1] = ' ';
  const int16_t x = PE(e, k);
  if (Cat(e, x) == ',') return k0;
  const int16_t w = Word(e, x);
  const char* xc = InSentence(e, w) ? e->words[w].code : nullptr;
  const char l10 = xc != nullptr ? g_synthesisHooks.getCodeLetter(e, 10, xc) : '\0';
  const int16_t beforeNext = Word(e, s.e - 1);
  const bool verbCase = l10 == 'v' && ((s.code[3 - 1] == 'm' && s.code[7 - 1] != 'p' && s.code[11 - 1] == '\xE9') ||
                                       s.code[5 - 1] == 'h' || (beforeNext != 0 && Has(e, beforeNext + 1, 8, 'i')));
  // The '\0' test must precede strchr, which would otherwise match the string's terminator and
  // accept a missing letter.
  if ((l10 != '\0' && std::strchr("aghid", l10) != nullptr) || verbCase) {
    const char l13 = xc != nullptr ? g_synthesisHooks.getCodeLetter(e, 13, xc) : '\0';
    if (l13 != 'w' || NextWordSubclass4(e, s.e - 1) || s.code[4 - 1] != 'p') {
      if (ChooseQue(e, k, l10)) SelectVariants(e, x);
      c.levelKind[L + 1] = '\xA3';
    } else {
      TranslateAsLamentar(e, x, s.n, 2);
      PutE(e, k, 3, kRelativeMark);
    }
  } else {
    // The mark overwrites position 3, so an 'f' there is first saved at 1131.
    if (EHas(e, k, 3, 'f')) PutE(e, k, 1131, 'f');
    PutE(e, k, 3, kRelativeMark);
    SelectVariants(e, x);
  }
  return k0;
}

int16_t EndStep(CEngine* e, Search& s) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  // Runs when the walk reached its lower limit without a decision. The reserve steps in for a
  // missing candidate, and 0 tells the caller that no end was found.
  if (s.reserve != 0 && s.candidate == 0) s.candidate = s.reserve;
  const int16_t C = s.candidate;
  if (C == 0) return 0;
  // A leading conjunction with 'c' at 1331 stays part of the result, but the element after it is
  // examined: C = 6 gives a = 7.
  const int16_t a = Cat(e, C) == 'c' && EHas(e, C, 1331, 'c') ? int16_t(C + 1) : C;
  if (Cat(e, a) == '0') {
    // A "0" element that opens the clause is turned into a 'j' connector, and its code is handed
    // to the next level. The rewrite comes before CopyCode, so the copied code already has the new
    // letter.
    PutE(e, a, 1, 'j');
    if (EHas(e, a, 1254, 'w')) PutE(e, a, 5, '0');
    if (InSentence(e, Word(e, a))) g_synthesisHooks.filterVariantsByParadigmRange(e, Word(e, a), 31999, 32001, '1');
    c.levelKind[L + 1] = 'j';
    CopyCode(e, c.levelCode[L + 1], a);
    return C;
  }
  if (EIn(e, a, 1, "nm") && !EHas(e, a, 9, '\xEF')) {
    c.levelKind[L + 1] = ' ';
    int16_t V = Cat(e, C - 1) == 'd' ? int16_t(C - 2) : int16_t(C - 1);
    if (Cat(e, V) == 'd') --V;
    if (IsElementVerbal(e, V) != 0) {
      if (Cat(e, V - 1) == '"') --V;
      if (!(Cat(e, C - 1) == 'd' && EHas(e, C - 1, 5, 'i'))) {
        if (EHas(e, V - 1, 17, 'g')) {
          PutE(e, V, 3, '\xA1');
          c.levelKind[L + 1] = '\xA3';
        } else {
          PutE(e, C, 3, kRelativeMark);
        }
      }
      SelectVariants(e, int16_t(V - 1));
    }
    return V;
  }
  return C;
}

// What one element of the backward walk did: go on to the element before,
// or the end was found.
enum class WalkStep { kGoOn, kDone };

// The walk at pronoun element k (may move k back); kDone with *result the
// stretch end.
WalkStep PronounElementStep(CEngine* e, Search& s, int16_t& k, int16_t* result) {
  ClauseWorkspace& c = e->clause;
  const char l6 = Ltr(e, k, 6);
  // A pronoun governed by a preposition cannot open the clause, so the walk passes over it.
  if (k - 1 >= s.O && l6 == 'm' && Cat(e, k - 1) == 'p' && !EHas(e, k - 1, 5, '8') && !EHas(e, k, 1327, 'H'))
    return WalkStep::kGoOn;
  if (l6 != 'm' && l6 != 'r') return WalkStep::kGoOn;
  // k is a reference to the loop's own counter, so stepping onto the conjunction here also moves
  // the walk.
  if (Cat(e, k - 1) == 'c' && EHas(e, k - 1, 1331, 'c')) --k;
  if (EIn(e, k - 1, 2, "\xA8l") || (Cat(e, k - 1) == 'p' && EHas(e, k - 1, 5, '8'))) {
    OpenConnectorLevel(e, int16_t(k - 1), &s.candidate);
    *result = int16_t(k - 1);
    return WalkStep::kDone;
  }
  if (IsElementBreak(e, k) != 0 && l6 == 'm' && (s.candidate != 0 || s.reserve != 0)) return WalkStep::kGoOn;
  if (Cat(e, k - 1) == 'c') {
    // Two animate elements joined by a conjunction can form one subject. Strict agreement makes
    // this one the candidate, weaker agreement or a pending noun makes it the reserve, and the
    // walk goes on to find the left member.
    if (s.candidate == 0 && EHas(e, k, 7, 'p') && Animate(e, k) && k > 1 && Animate(e, k - 2) &&
        ((Cat(e, k - 2) == 'm' && EHas(e, k - 2, 7, 'p') && EIn(e, k - 2, 6, "mr")) || Cat(e, k - 2) == 'n')) {
      if (EHas(e, k, 4, 'e') && AgreesAsSubjectStrictly(e, k, s.code)) {
        s.candidate = k;
      } else if (s.reserve == 0 && (AgreesAsSubject(e, k, s.code) || s.pending != 0)) {
        s.reserve = k;
      }
      return WalkStep::kGoOn;
    }
    // The two halves of a paired conjunction carry 'e' and 'c' at 1331. Once the 'c' half is met,
    // the candidate moves left so that the pair stays whole.
    if (s.candidate != 0 && EHas(e, s.candidate - 1, 1331, 'e') && EHas(e, k - 1, 1331, 'c')) {
      s.candidate = k;
      return WalkStep::kGoOn;
    }
    c.levelFirst[Level(e) + 1] = int16_t(k - 1);
    c.levelKind[Level(e) + 1] = ' ';
    *result = int16_t(k - 1);
    return WalkStep::kDone;
  }
  bool passOn = false;
  const int16_t end = PronounClause(e, s, k, &passOn);
  if (passOn) return WalkStep::kGoOn;
  *result = end;
  return WalkStep::kDone;
}

// The walk at noun element k (may move k); kDone with *result the stretch end.
WalkStep NounElementStep(CEngine* e, Search& s, int16_t& k, int16_t* result) {
  ClauseWorkspace& c = e->clause;
  const int16_t k0 = k;
  const bool f = k > 1 && Cat(e, PE(e, k)) == '0' && EIn(e, PE(e, k), 2, "\xA8l");
  if (Cat(e, k - 1) == 'c' && EHas(e, k - 1, 1331, 'c')) {
    // The loop's own decrement follows, so the conjunction is skipped as well: a noun at 8 leads
    // on to element 6.
    --k;
    return WalkStep::kGoOn;
  }
  if (f && s.reserve != 0) {
    s.candidate = s.reserve;
    return WalkStep::kGoOn;
  }
  if (EIn(e, k - 1, 2, "\xA8l") || (Cat(e, k - 1) == 'p' && EHas(e, k - 1, 5, '8'))) {
    if (s.candidate != 0) return WalkStep::kGoOn;
    OpenConnectorLevel(e, int16_t(k - 1), &s.candidate);
    *result = int16_t(k - 1);
    return WalkStep::kDone;
  }
  const int16_t pk = PE(e, k);
  if (k > 2 && Cat(e, pk) == 'c' && Cat(e, pk - 1) == 'c' && EHas(e, pk - 1, 2, ',') && s.candidate == 0) {
    c.levelKind[Level(e) + 1] = ' ';
    *result = k;
    return WalkStep::kDone;
  }
  if (IsElementVerbal(e, pk) != 0) {
    // The noun directly follows a verbal element and nothing better is known, so the clause starts
    // here without a written connector.
    if (s.candidate == 0 && (s.pending != 0 || s.fresh)) {
      *result = ZeroRelative(e, s, k, k0);
      return WalkStep::kDone;
    }
    if (EHas(e, pk, 14, '-')) {
      if (s.candidate == 0) {
        *result = ZeroRelative(e, s, k, k0);
        return WalkStep::kDone;
      }
      const bool goOn = (EHas(e, k, 4, 'm') && !AgreesAsSubject(e, k, s.code)) ||
                        (EIn(e, k, 4, "es") && AgreesAsSubjectStrictly(e, k, s.code));
      if (!goOn) {
        *result = ZeroRelative(e, s, k, k0);
        return WalkStep::kDone;
      }
    }
  }
  if (IsElementBreak(e, k) != 0) {
    // After these prepositions or letters the elements gathered so far do not count as the
    // subject. Candidate and pending are cleared, and the walk behaves as at its start, though
    // reserve is kept.
    if (k > 1 && ((Cat(e, pk) == 'p' && EIn(e, pk, 5, "ba")) || EIn(e, pk, 1216, "den"))) {
      s.candidate = s.pending = 0;
      s.fresh = true;
    }
    return WalkStep::kGoOn;
  }
  const char before = Cat(e, k - 1);
  // A noun that is not joined to anything on its left ends the walk. The introducer search may
  // still move the start to the right, and the kind set for the next level depends on what stands
  // before that start.
  if (before != 'c' && before != ',') {
    int16_t t = 0;
    FindLevelIntroducer(e, int16_t(s.e - 1), s.O, &t, '1', s.code, s.e, 1);
    if (k < t) k = t;
    const int16_t L = Level(e);
    c.levelKind[L + 1] = ' ';
    const int16_t o = k;
    if (Cat(e, o - 1) == 'a' && EHas(e, o - 1, 6, 'h')) {
      PutE(e, o, 3, kRelativeMark);
    } else if (Cat(e, o - 1) == 'n' && EHas(e, o - 1, 6, '\xE4')) {
      c.levelKind[L + 1] = 'w';
    } else if (PrecededByPlainNoun(e, o)) {
      c.levelKind[L + 1] = 'w';
    }
    *result = o;
    return WalkStep::kDone;
  }
  s.fresh = false;
  if (s.candidate != 0) {
    if (EHas(e, k - 1, 5, 'c')) {
      if (AgreesAsSubject(e, k, s.code)) {
        s.candidate = k;
      } else {
        s.pending = k;
      }
    } else if (EHas(e, s.candidate - 1, 1331, 'e') && EHas(e, k - 1, 1331, 'c')) {
      s.candidate = k;
    }
    return WalkStep::kGoOn;
  }
  // The first agreeing noun after a conjunction is held as reserve, since its left partner may be
  // the real start. A later one becomes the candidate itself after a comma, or else promotes the
  // reserve.
  if (before == 'c') {
    if (AgreesAsSubject(e, k, s.code)) {
      if (s.reserve == 0) {
        s.reserve = k;
      } else if (k > 2 && ((Cat(e, k - 2) == 'c' && EHas(e, k - 2, 2, ',')) ||
                           (EHas(e, k - 1, 5, 'c') && Cat(e, k - 2) == ','))) {
        s.candidate = k;
      } else {
        s.candidate = s.reserve;
      }
    } else if (s.pending == 0) {
      if (s.reserve == 0) {
        s.pending = k;
      } else {
        s.candidate = s.reserve;
      }
    } else if (s.reserve != 0) {
      s.candidate = s.reserve;
    } else if (!EHas(e, k - 1, 5, 'c')) {
      s.candidate = k;
    }
    return WalkStep::kGoOn;
  }
  if (AgreesAsSubject(e, k, s.code)) {
    // In a list the reserve follows the nouns leftward: with agreeing nouns at 8 and 6, a
    // conjunction at 7 and a comma at 5, reserve is first 8 and then 6. Without earlier finds the
    // noun becomes the candidate directly.
    if (s.reserve != 0 || s.pending != 0) {
      s.reserve = k;
    } else {
      s.candidate = k;
    }
  } else if (s.code[3 - 1] == '0') {
    s.candidate = k;
  } else if (s.pending != 0 || s.reserve != 0) {
    s.reserve = k;
  }
  return WalkStep::kGoOn;
}

}  // namespace

int16_t FindNestedStretchEnd(CEngine* e, int16_t pred, int16_t next) {
  // The result is the element where the next clause begins, one past the stretch, and 0 if none
  // was found; EndRules subtracts the one. The walk also rewrites marks and next-level kinds, so a
  // call is not a mere query.
  ClauseWorkspace& c = e->clause;
  Search s;
  s.n = pred;
  s.e = Pe(e, next);
  CopyCode(e, s.code, s.e);
  int16_t after = 0;
  g_synthesisHooks.analyseLevelPredicate(e, c.levelPredicate[Level(e)], c.predicates, &after);
  s.O = after;
  int16_t k = int16_t(s.e - 1);
  // A comma right before the predicate closes an aside, which is skipped. With the predicate at 12
  // and commas at 11 and 8, the walk starts at 7; without an earlier comma it starts at 11.
  if (k > s.O + 2 && Cat(e, k) == ',') {
    for (int16_t j = int16_t(s.e - 2); j >= s.O && j >= 1; --j) {
      if (Cat(e, j) == ',') {
        k = int16_t(j - 1);
        break;
      }
    }
  }
  int depth = 0;
  for (; k >= s.O && k >= 1; --k) {
    const char cat = Cat(e, k);
    // Walking backward, a ')' is met first and opens the group, so it raises the depth. Elements
    // are weighed at depth 0 only.
    if (cat == ')') ++depth;
    if (cat == '(') --depth;
    if (depth != 0 || cat == ')' || cat == '(') continue;
    if (cat == 'm') {
      int16_t end = 0;
      if (PronounElementStep(e, s, k, &end) == WalkStep::kDone) return end;
      continue;
    }
    if (cat == 'n' && !EHas(e, k, kPosQuoteMark, '(')) {
      int16_t end = 0;
      if (NounElementStep(e, s, k, &end) == WalkStep::kDone) return end;
      continue;
    }
  }
  return EndStep(e, s);
}

}  // namespace en_es
