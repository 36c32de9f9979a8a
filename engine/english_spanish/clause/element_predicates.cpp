// Element tests and level steps shared by the clause rules.
#include "engine/english_spanish/clause/element_predicates.h"

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// An out-of-range currentLevel falls back to 1, so the result can index the per-level arrays
// without a further check.
int16_t Level(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}

// The head word of element k; 0 outside the slots.
int16_t W(const CEngine* e, int k) { return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : 0; }

// An element outside the slots reads as head word 0, which fails every letter test. Callers can
// therefore pass k - 2 or k + 1 unchecked.
bool EHas(const CEngine* e, int k, int p, char c) { return Has(e, W(e, k), p, c); }
bool EHasOneOf(const CEngine* e, int k, int p, const char* set) { return HasOneOf(e, W(e, k), p, set); }

// Guarded "word has c at p" on a word index.
bool WordHas(const CEngine* e, int w, int p, char c) { return Has(e, w, p, c); }

// The sentence check has to come first because words[w] is indexed directly.
bool IsWhWordAt(CEngine* e, int16_t w) {
  if (!InSentence(e, w)) return false;
  const char c = g_synthesisHooks.getCodeLetter(e, 5, e->words[w].code);
  return c != '\0' && FindChar(c, "wh26") != 0;
}

}  // namespace

// A verb code is a zero-based string while word letters count from 1, so code[10] is position 11.
bool IsVerbFormPz9(CEngine*, const char* code) {
  return code != nullptr && code[0] == 'v' && code[10] != '\0' && FindChar(code[10], "\xE8pz9") != 0;
}

// 'r' or '0' at 4 agrees with every code. 'e' or 's' fails only on a code with 'm' third that
// IsVerbFormPz9 rejects, and 'm' fails only on one with 'e' third.
bool AgreesAsSubject(CEngine* e, int16_t k, const char* code) {
  if (code == nullptr) return false;
  if (EHasOneOf(e, k, 4, "esr0") && (code[2] != 'm' || IsVerbFormPz9(e, code))) return true;
  return EHasOneOf(e, k, 4, "mr0") && code[2] != 'e';
}

// Here the code must itself carry 'e' or 'm' third. A code with another letter there passes
// AgreesAsSubject for '0' at 4 but fails here.
bool AgreesAsSubjectStrictly(CEngine* e, int16_t k, const char* code) {
  if (code == nullptr) return false;
  return (EHasOneOf(e, k, 4, "esr0") && code[2] == 'e') || (EHasOneOf(e, k, 4, "mr0") && code[2] == 'm');
}

// For a = 5 this gives 4, or 3 when element 4 has 'd' at 1. It also gives 0 for a = 2 when element
// 1 is such a determiner, so callers must handle 0 there too.
int16_t PrecedingElement(CEngine* e, int16_t a) {
  if (a <= 1) return 0;
  return int16_t(EHas(e, a - 1, 1, 'd') ? a - 2 : a - 1);
}

bool IsLinkedToNextPredicate(CEngine* e, int16_t k, int16_t p) {
  const ClauseWorkspace& c = e->clause;
  if (!EHas(e, k, 9, '\xEF')) return false;
  const int16_t q = int16_t(FindNestedEnd(e, p) + 1);
  // Predicate numbers count from 1, so both p and q must be in range before predicates[] is read
  // at p - 1 and q - 1.
  if (q < 1 || q > c.predicateCount || q > kPredicateMax || p < 1 || p > c.predicateCount) return false;
  const int16_t pp = c.predicates[p - 1];
  const int16_t pq = c.predicates[q - 1];
  if (!EHas(e, pq, 14, 'r')) return false;
  // Reaching pq means that only skippable elements stand between the two predicates. Otherwise a
  // single noun-like element is accepted, directly before pq, and only if p's element has 't' at
  // 19.
  const int16_t x = SkipToCoreElement(e, int16_t(pp + 1), pq, kSkipPrepositionNoun, nullptr);
  if (x == pq) return true;
  const bool nominal = EHas(e, x, 1, 'n') || (EHas(e, x, 1, 'm') && !EHas(e, x, 6, 'r'));
  return nominal && x == pq - 1 && EHas(e, pp, 19, 't');
}

bool IsWhConnectorElement(CEngine* e, int16_t k) {
  return EHasOneOf(e, k, 1, "j\xAF") && (EHasOneOf(e, k, 2, "\xA1whrk") || EHasOneOf(e, k, 5, "qp"));
}

void ChooseQueConnector(CEngine* e, int16_t flag, int16_t k, char letter, int32_t* found, int32_t mode) {
  const int16_t w = W(e, k);
  // Mode 1 ignores the letter passed in and reads the stored one. A mode 0 call with 'h' stores
  // 'h', and a later mode 1 call turns it into "de que".
  if (mode == 1) letter = LetterAt(e, w, 1125);
  if (found != nullptr) *found = 0;
  const char* text = nullptr;
  if (letter == 'a') {
    text = "a que";
  } else if (letter == 'g' || letter == 'i') {
    text = "que";
  } else if (letter == 'h' || letter == 'z') {
    text = "de que";
  } else {
    return;
  }
  // This reports only that the letter names a connector; it is set even if the word lies outside
  // the sentence and no text is written.
  if (found != nullptr) *found = 1;
  if (flag != 0) {
    if (InSentence(e, w)) g_synthesisHooks.setWordTranslation(e, w, text, 32000, 0);
  } else if (mode == 0) {
    PutLetter(e, w, 1125, letter);
  } else if (mode == 1) {
    // The text goes before the element's first word, which need not be its head word.
    const int16_t first = GetElementStart(e, k);
    if (InSentence(e, first)) g_synthesisHooks.prependWordToTranslation(e, first, text, 32000, 0);
  }
}

void AdvanceElement(CEngine* e, int16_t* k, char* letter) {
  ++*k;
  if (letter != nullptr) *letter = ElementLetter(e, *k, 1);
}

// The rules run in order and the first match decides, so rule 2, which answers 0, overrides all
// the breaks below it.
int16_t IsElementBreak(CEngine* e, int16_t k) {
  if (k <= 1) return 0;
  const ClauseWorkspace& c = e->clause;
  const int16_t P = W(e, k - 1);
  const int16_t C = W(e, k);
  // B looks past one determiner: for k = 6 with 'd' at 1 on element 5, it is the head of element
  // 4, unless element 5 has 'j' at 2.
  const int16_t B = WordHas(e, P, 1, 'd') && !WordHas(e, P, 2, 'j') ? W(e, k - 2) : P;
  const int16_t L = Level(e);
  // 2
  if (L > 1 && EHas(e, c.levelFirst[L], 1, 'j') && EHas(e, c.levelFirst[L], 2, '\xA1') && HasOneOf(e, B, 1, "vi"))
    return 0;
  // 3
  if (WordHas(e, P, 1, 'n') && WordHas(e, C, 1216, 'd')) return 1;
  // 4
  if (k > 2 && HasOneOf(e, C, 1, "mn") && WordHas(e, P, 1, 'f') && EHas(e, k - 2, 1, 'c') && !EHas(e, k - 2, 5, 'e'))
    return 1;
  // 5 to 9
  if (HasOneOf(e, P, 1, ".;:?!(p\"")) return 1;
  if (WordHas(e, P, 1, 'g') && !WordHas(e, P, 12, 'i')) return 1;
  if (WordHas(e, P, 1, 'e') && !WordHas(e, P, 18, '0')) return 1;
  if (WordHas(e, P, 1, 'a') && !HasOneOf(e, P, 6, "hg") &&
      ((InSentence(e, P) && !HasOneOf(e, P, 32, "0 ")) || WordHas(e, P, 2, 'g') || WordHas(e, P, 1236, 'p')))
    return 1;
  if (WordHas(e, P, 1, 'd') &&
      ((WordHas(e, P, 2, 'j') && InSentence(e, P) && !WordHas(e, P, 18, '0')) || WordHas(e, P, 2, '1')))
    return 1;
  // 10
  if (HasOneOf(e, B, 1, "vi") && HasOneOf(e, B, 19, "tr") && InSentence(e, B) && !WordHas(e, B, 8, 'x')) return 1;
  // 11
  if (WordHas(e, P, 1, 'n')) {
    // P + 1 is the next word of the sentence, while C is the head of element k; the two differ
    // when element k has words before its head.
    const bool nextNoun = WordHas(e, P + 1, 1, 'n');
    if ((WordHas(e, P, 6, 'c') && nextNoun) ||
        (nextNoun && (WordHas(e, C, 28, '.') || WordHas(e, C, 29, '"'))) ||
        (WordHas(e, P, 2, 'g') && !WordHas(e, P, 9, 'z')))
      return 1;
  }
  // 12, 13
  if (WordHas(e, P, 1, '0') && WordHas(e, P, 2, '0')) return 1;
  if (WordHas(e, P, 1, 'j') && WordHas(e, P, 2, 'h') && EHas(e, k + 1, 1, 'i')) return 1;
  return 0;
}

void AdvanceLevelPredicate(CEngine* e, int16_t* n, int16_t* predicateCount, int16_t* out) {
  ClauseWorkspace& c = e->clause;
  // The shift grows with the predicate number, so levelPredicate minus levelPredicateShift still
  // gives the level's first predicate: 3 and 0 become 4 and 1, and the difference stays 3.
  ++c.levelPredicateShift;
  ++*n;
  c.levelPredicate[Level(e)] = *n;
  g_synthesisHooks.analyseLevelPredicate(e, *n, predicateCount, out);
}

void FindIntroducerAtLevel(CEngine* e, int16_t from, int16_t floor, int16_t* out, char mode, const char* analysis,
                           int16_t verbElement, int16_t predicate, int16_t level) {
  ClauseWorkspace& c = e->clause;
  const int16_t kept = c.currentLevel;
  // FindLevelIntroducer takes its level from currentLevel, so the field is switched for the call
  // and must be put back before returning.
  c.currentLevel = level;
  FindLevelIntroducer(e, from, floor, out, mode, analysis, verbElement, predicate);
  c.currentLevel = kept;
}

int16_t HasCommaOrConjunctionIn(CEngine* e, int16_t first, int16_t last) {
  // An empty range, with last below first, answers 0.
  for (int k = last; k >= first; --k)
    if (EHasOneOf(e, k, 1, ",c")) return 1;
  return 0;
}

int16_t IsElementVerbal(CEngine* e, int16_t k) {
  const int16_t w = W(e, k);
  const int16_t P = W(e, k - 1);
  if (HasOneOf(e, w, 1, "vig")) {
    const char l = g_synthesisHooks.getCodeLetter(e, 10, e->words[w].code);
    if (l != '\0' && FindChar(l, "bgtcv") != 0) return 1;
  }
  if (WordHas(e, w, 1, 'a') && HasOneOf(e, w, 6, "\xAF\xA6")) return 1;
  if (WordHas(e, w, 1, 'n') && HasOneOf(e, w, 6, "\xA7\xA6")) return 1;
  if (WordHas(e, w, 1, 'm') && WordHas(e, w, 7, 'b')) return 1;
  // A comma or quote element takes its answer from the element before it, so the first element
  // can't pass this way.
  if (k <= 1 || !HasOneOf(e, w, 1, ",\"")) return 0;
  if (WordHas(e, P, 6, '0') && ((HasOneOf(e, P, 1, "vi") && HasOneOf(e, P, 17, "bgtcv")) ||
                                (WordHas(e, P, 1, 'g') && HasOneOf(e, P, 10, "bgtcv"))))
    return 1;
  return 0;
}

int16_t ContinuesLevelPredicate(CEngine* e, int16_t k) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  if (c.levelAnalysis[L][17 - 1] != 'c') return 0;
  const int16_t n = c.levelPredicate[L];
  // With no valid predicate number pe is 0, and the test below then looks at element 1.
  const int16_t pe = n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
  if (EHasOneOf(e, pe + 1, 1, ",c")) return 0;
  return IsElementBreak(e, k) == 0 ? 1 : 0;
}

char TryInfinitiveComplement(CEngine* e, int16_t k, int16_t j, int16_t last, int16_t* out, int16_t* holder) {
  if (k < 2) return 'f';
  // The search runs backwards from k - 1 to find the core element; d, the element before it, is
  // the word that must accept the infinitive.
  int16_t c = SkipToCoreElement(e, int16_t(k - 1), 1, kSkipBackward | kSkipPrepositionNoun, nullptr);
  if (c == 0) c = int16_t(k - 1);
  const int16_t d = int16_t(c - 1);
  if (d <= 0) return 'f';
  const int16_t Wd = W(e, d);
  const int16_t N = W(e, d + 1);
  const int16_t T = W(e, j);
  const bool wh = IsSubtypeHl46(e, Wd) || IsWhWordAt(e, Wd);
  const bool fits = (wh && HasOneOf(e, Wd, 1, "iv")) ||
                    (WordHas(e, Wd, 1, 'n') && g_synthesisHooks.testElementPair(e, d, j, -1, -1)) ||
                    (WordHas(e, Wd, 1, 'g') && wh);
  if (!fits) return 'f';
  // All the tests come before the first write, so an answer of 'f' leaves the element letters
  // unchanged.
  if (!WordHas(e, T, 5, '0') || !WordHas(e, T, 11, '\xE9')) return 'f';
  if (!(HasOneOf(e, N, 1, "n0") || (WordHas(e, N, 1, 'm') && !WordHas(e, N, 6, 'r')))) return 'f';
  for (int p = 1; p <= 3; ++p) PutLetter(e, T, p, 'i');
  *out = int16_t(j + 1);
  MergePredicateAsInfinitive(e, j, int16_t(last + 1), out, holder);
  // The comparison must follow the merge, which is given holder to work on: 'g' when it equals
  // last, 'r' otherwise.
  return last == *holder ? 'g' : 'r';
}

// At level 3 the next level is the scratch slot: only it is written.
void OpenConnectorLevel(CEngine* e, int16_t k, int16_t* out) {
  ClauseWorkspace& c = e->clause;
  const int16_t w = W(e, k);
  PutLetter(e, w, 1, 'j');
  if (WordHas(e, w, 1254, 'w')) PutLetter(e, w, 5, '0');
  *out = k;
  // currentLevel is not raised here, so entering the new level is left to the caller.
  const int16_t next = int16_t(Level(e) + 1);
  c.levelKind[next] = 'j';
  if (InSentence(e, w)) g_synthesisHooks.setVerbTransitivity(e, w, ' ', 1);
  // Once that level is current, IsElementBreak tests this element for 'j' at 1, the letter written
  // above.
  c.levelFirst[next] = k;
}

}  // namespace en_es
