// Shared tests and rule steps of the clause rules: the coordination tests
// between two predicates, the mark of a clause opened without a connector
// and the merge of a predicate into an infinitive (the connector-and-
// infinitive split: connector_infinitive_split.cpp).
#include <cstdint>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::IsElement;
using element_words::Level;
using element_words::Predicate;

bool IsConnectorCat(char c) { return c == 'j' || c == '\xAF'; }

// A mark other than '0' or a blank.
bool Marked(const CEngine* e, int16_t w, int p) {
  const char c = LetterAt(e, w, p);
  return InSentence(e, w) && c != '\0' && c != '0' && c != ' ';
}

// The elements a..last alternate a noun or pronoun and ',', 'c' or 'p',
// starting with a noun; an empty range does not.
bool AlternatesNounList(const CEngine* e, int16_t a, int16_t last) {
  if (last < a) return false;
  for (int k = a; k <= last; ++k)
    if (!ElIn(e, k, 1, (k - a) % 2 == 0 ? "mn" : "c,p")) return false;
  return true;
}

// The chain ordinal at 1304 turns from a digit into the letter of an
// infinitive chain member ('1' -> 'a'); any other letter stays.
void RaiseChainOrdinal(CEngine* e, int16_t w) {
  const char c = LetterAt(e, w, 1304);
  if (InSentence(e, w) && c >= '1' && c <= '9') PutLetter(e, w, 1304, char(c + 48));
}

int16_t Core(CEngine* e, int16_t from, int16_t limit, int32_t flags) {
  return SkipToCoreElement(e, from, limit, flags, nullptr);
}

}  // namespace

bool IsPlainCoordinationStretch(CEngine* e, int16_t m) {
  const ClauseWorkspace& c = e->clause;
  if (m < 1 || m >= c.predicateCount) return false;
  const int16_t i = Predicate(e, m);
  const int16_t n = Predicate(e, m + 1);
  if (!IsElement(e, i) || !IsElement(e, n)) return false;
  if (FindUnclosedCloseBracket(e, i, n) != 0 || FindEnclosingOpenBracket(e, i, n) != 0) return false;
  if (n > 2 && El(e, n - 1, 1327) == 'V' && ElIn(e, n - 2, 1, ",c")) return true;
  bool verbSeen = false;
  int16_t lastComma = 0;
  for (int16_t j = i; j < n; ++j) {
    const char cat = Cat(e, j);
    if (IsConnectorCat(cat)) return false;
    if (cat == ',') {
      if (j + 1 == n && lastComma != 0 && !verbSeen && Cat(e, lastComma - 1) == 'n' &&
          (El(e, lastComma - 1, 7) == 'p' || El(e, lastComma - 1, 6) == '\x1C'))
        return false;
      lastComma = j;
      verbSeen = false;
    } else if (cat == 'v' || cat == 'i' || cat == 'g') {
      verbSeen = true;
    }
  }
  return true;
}

bool IsConjoinedWithNextPredicate(CEngine* e, int16_t pred) {
  for (int16_t a = pred; a >= 1 && a < e->clause.predicateCount; ++a) {
    const int16_t pa = Predicate(e, a);
    const int16_t n = Predicate(e, a + 1);
    if (n < 2) return false;
    if (El(e, n - 1, 1327) == 'V') return true;
    const int16_t b = Core(e, int16_t(n - 1), pa, kSkipBackward | kSkipCommaDeterminer);
    if (b == 0 || Cat(e, b) != ',' || !IsPlainCoordinationStretch(e, a)) return b != 0 && Cat(e, b) == 'c';
    const int16_t k = Core(e, int16_t(b - 1), pa, kSkipBackward | kSkipPrepositionNoun);
    int16_t i = k;
    if (Cat(e, k) == ',')
      i = int16_t(k - 1);
    else if (k > 1 && ElIn(e, k, 1, "eg") && Cat(e, k - 1) == ',')
      i = int16_t(k - 2);
    else if (k > 2 && Cat(e, k) == 'n' && ElIn(e, k - 1, 1, "eg") && Cat(e, k - 2) == ',')
      i = int16_t(k - 3);
    if (i != 0 && Cat(e, i) == 'c') return true;
  }
  return false;
}

void MarkIntroducedClause(CEngine* e, int16_t k, int16_t pred, const char*) {
  ClauseWorkspace& c = e->clause;
  const int16_t w = Head(e, k);
  if (!InSentence(e, w)) return;
  const int16_t r = Predicate(e, pred);
  int16_t governor = 0;
  if (IsConnectorCat(Cat(e, k)) || !AlternatesNounList(e, int16_t(r + 1), int16_t(k - 1)) || El(e, r, 17) != 'c') {
    if (PrecededByPlainNoun(e, k)) {
      const int16_t L = Level(e);
      if (L + 1 < kLevelSlots) c.levelKind[L + 1] = 'w';
      return;
    }
    governor = Head(e, k - 1);
  } else {
    governor = Head(e, r);
  }
  PutLetter(e, w, 3, '\xAF');
  if (InSentence(e, governor)) g_synthesisHooks.selectComplementVariants(e, governor, 1);
}

int16_t MergePredicateAsInfinitive(CEngine* e, int16_t k, int16_t p, int16_t* out, int16_t* holder) {
  ClauseWorkspace& c = e->clause;
  const int16_t h = Head(e, k);
  if (!InSentence(e, h)) return 0;
  // 1. The first translated verbal word takes the infinitive form.
  int16_t i = h;
  for (int16_t w = c.elementStart[k]; w >= 1 && w < h; ++w)
    if (HasOneOf(e, w, 1, "viegz") && HasNoTranslation(e, w) == 0) {
      i = w;
      break;
    }
  g_synthesisHooks.setWordFormCode(e, i, 1);
  // 2.
  PutLetter(e, h, 1, 'i');
  PutLetter(e, h, 3, 'i');
  PutLetter(e, h, 1064, 'i');
  // 3. The predicate leaves the list.
  const int16_t count = holder != nullptr ? *holder : c.predicateCount;
  if (p >= 1 && p <= count && count <= kPredicateMax) {
    for (int j = p; j < count; ++j) c.predicates[j - 1] = c.predicates[j];
    if (holder != nullptr) --*holder;
    if (out != nullptr) *out = int16_t(k + 1);
    const int16_t L = Level(e);
    c.levelAnalysis[L][25 - 1] = 'i';
    if (p == c.levelPredicate[L]) g_synthesisHooks.analyseLevelPredicate(e, p, c.predicates, out);
  }
  // 4. The verbs coordinated with it become infinitives too; a member that
  // now holds entry p leaves the list with it.
  if (LetterAt(e, h, 1323) == 'b') {
    PutLetter(e, h, 1323, ' ');
    RaiseChainOrdinal(e, h);
    for (int16_t d = int16_t(k + 1); d <= c.elementCount && d < kElementSlots; ++d) {
      const int16_t w = c.elementHead[d];
      if (!Marked(e, w, 1323)) continue;
      const bool end = LetterAt(e, w, 1323) == 'e';
      PutLetter(e, w, 1323, ' ');
      RaiseChainOrdinal(e, w);
      for (int q = 1; q <= 10; ++q) PutLetter(e, w, q, LetterAt(e, h, q));
      MergePredicateAsInfinitive(e, d, Predicate(e, p) == d ? p : int16_t(0), out, holder);
      if (end) break;
    }
  }
  return 0;
}

}  // namespace en_es
