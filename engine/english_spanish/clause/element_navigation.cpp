// SkipToCoreElement.
#include "engine/english_spanish/clause/element_navigation.h"

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Walks from one clause element towards a limit and returns the first element that no enabled rule
// passes over. The sign of the flags fixes the direction, and a small helper object holds it with
// the limit and answers letter tests on an element's head word. The loop tries its rules in a
// fixed order and starts again after most successful skips, so mixed sequences are consumed piece
// by piece. Apart from the optional result flags, its only side effect is the 'l' and 'r' marks on
// a pair of enclosing commas.
constexpr char kOpeners[] = "(<[{";
constexpr char kClosers[] = ")>]}";
constexpr int kCommaMark = 1128;

class CWalk {
 public:
  CWalk(CEngine* e, int16_t limit, int32_t flags)
      : e_(e), limit_(limit), flags_(flags), d_(flags < 0 ? -1 : 1) {}

  bool Within(int i) const { return d_ > 0 ? i <= limit_ : i >= limit_; }
  bool Flag(int32_t bit) const { return (flags_ & bit) != 0; }
  int d() const { return d_; }

  // Element k's word: its head, or group k's head while the element list is empty.
  int Word(int k) const {
    const ClauseWorkspace& c = e_->clause;
    if (c.elementCount > 0) return k >= 1 && k <= c.elementCount ? c.elementHead[k] : 0;
    const GroupAnalysis& g = e_->groups;
    // Numbers outside the list give word 0, so tests may look at neighbours beyond either end.
    return k >= 1 && k <= g.groupCount ? g.groupHead[k] : 0;
  }
  bool Has(int k, int p, char c) const { return en_es::Has(e_, Word(k), p, c); }
  bool HasOneOf(int k, int p, const char* set) const { return en_es::HasOneOf(e_, Word(k), p, set); }
  // Under kPronounIsNoNoun a preposition followed by 'm' forms no pair, so a forward walk stops on
  // the preposition.
  bool IsNoun(int k) const { return Has(k, 1, 'n') || (!Flag(kPronounIsNoNoun) && Has(k, 1, 'm')); }
  bool IsParticipleG(int k) const { return Has(k, 1, 'g') && Has(k, 2, '0'); }

  // The lower of the two elements gets 'l', the higher 'r'.
  void MarkCommaPair(int a, int b) const {
    PutLetter(e_, Word(a < b ? a : b), kCommaMark, 'l');
    PutLetter(e_, Word(a < b ? b : a), kCommaMark, 'r');
  }

  // Rule 3: an element passed over on its own.
  bool IsSkippedSingle(int c) const {
    if (Flag(kSkipMarkedDeterminer) && Has(c, 1, 'd') && (Has(c, 1278, 'e') || Has(c, 5, 'w'))) return true;
    if (Has(c, 1, 'f')) return true;
    if (Has(c, 1, 'd') && !(Flag(kKeepDeterminerT) && Has(c, 5, 't'))) return true;
    return (Flag(kSkipQuote) && Has(c, 1, '"')) || (Flag(kSkipConjunction) && Has(c, 1, 'c')) ||
           (Flag(kSkipComma) && Has(c, 1, ','));
  }

  // Rule 1. Walking backward a bracket starts at its closing element, so the
  // counting runs the other way. false when the limit is passed.
  bool SkipBracket(int& c) const {
    // Depth counts nested brackets of any kind alike. On success c stands one step beyond the
    // matching bracket, which may already be past the limit.
    const char* open = d_ > 0 ? kOpeners : kClosers;
    const char* close = d_ > 0 ? kClosers : kOpeners;
    if (!Within(c) || !HasOneOf(c, 1, open)) return true;
    int depth = 1;
    c += d_;
    while (depth > 0) {
      if (!Within(c)) return false;
      if (HasOneOf(c, 1, open))
        ++depth;
      else if (HasOneOf(c, 1, close))
        --depth;
      c += d_;
    }
    return true;
  }

  // Rule 4 forward: the pair and its extensions; c is on the preposition.
  int PassPairForward(int c) const {
    // With the preposition at 3 the plain pair leads to 5. A participle and noun after it lead to
    // 7; a participle, 'a' or 'e' followed by a preposition and noun leads to 8.
    const int x = c + 2;
    if (Within(x + 1) && IsParticipleG(x) && Has(x, 12, 't') && IsNoun(x + 1)) return x + 2;
    if (Within(x + 2) && (IsParticipleG(x) || HasOneOf(x, 1, "ae")) && Has(x + 1, 1, 'p') && IsNoun(x + 2))
      return x + 3;
    return x;
  }

 private:
  CEngine* e_;
  int16_t limit_;
  int32_t flags_;
  int d_;
};

}  // namespace

int16_t SkipToCoreElement(CEngine* e, int16_t from, int16_t limit, int32_t flags, int32_t* out) {
  if (out != nullptr) *out = 0;
  const CWalk walk(e, limit, flags);
  const int d = walk.d();
  int c = from;
  bool afterPair = false;
  for (;;) {
    if (walk.Flag(kSkipBrackets) && !walk.SkipBracket(c)) return 0;
    // This has to come before the single skips: under kSkipComma the opening comma would be passed
    // on its own and the pair left unmarked. Commas at 4 and 6 continue the walk at 7.
    if (walk.Flag(kSkipCommaDeterminer) && walk.Within(c + 2 * d) && walk.Has(c, 1, ',') && walk.Has(c + d, 1, 'd') &&
        walk.Has(c + 2 * d, 1, ',')) {
      walk.MarkCommaPair(c, c + 2 * d);
      c += 3 * d;
      afterPair = false;
      continue;
    }
    if (walk.Within(c) && walk.IsSkippedSingle(c)) {
      c += d;
      afterPair = false;
      continue;
    }
    if (walk.Flag(kSkipPrepositionNoun)) {
      if (walk.Within(c + d)) {
        const bool pair = d > 0 ? walk.Has(c, 1, 'p') && walk.IsNoun(c + 1) : walk.Has(c - 1, 1, 'p') && walk.IsNoun(c);
        if (pair) {
          c = d > 0 ? walk.PassPairForward(c) : c - 2;
          afterPair = true;
          if (out != nullptr) *out |= kPassedPrepositionPair;
          continue;
        }
      }
      const bool pronounOnly = walk.Flag(kPronounIsNoNoun) && walk.Has(c, 1, 'm');
      if (d < 0 && walk.Within(c - 4) && walk.IsNoun(c) && !pronounOnly) {
        if (walk.Within(c - 5) && walk.Has(c - 1, 1, 'p') &&
            (walk.HasOneOf(c - 2, 1, "ae") || walk.IsParticipleG(c - 2)) && walk.IsNoun(c - 3) &&
            walk.Has(c - 4, 1, 'p')) {
          c -= 5;
          afterPair = false;
          continue;
        }
        // Mirrors the first extension of PassPairForward: from a noun at 9, a participle at 8, a
        // noun at 7 and a preposition at 6 are passed, leading to 5.
        if (walk.IsParticipleG(c - 1) && walk.Has(c - 1, 12, 't') && walk.IsNoun(c - 2) && walk.Has(c - 3, 1, 'p')) {
          c -= 4;
          afterPair = false;
          continue;
        }
        return static_cast<int16_t>(c);
      }
      // Further nouns joined to a passed pair belong to it. afterPair stays set, so "p n c n c n"
      // from 2 goes to 4, 6 and then 8. Here 'm' counts whatever kPronounIsNoNoun says.
      if (afterPair && walk.Within(c + d)) {
        const int conj = d > 0 ? c : c - 1;
        const int noun = d > 0 ? c + 1 : c;
        if (walk.Has(conj, 1, 'c') && !walk.Has(conj, 1331, 'c') && walk.HasOneOf(noun, 1, "mn")) {
          c += 2 * d;
          continue;
        }
      }
    }
    if (walk.Flag(kSkipCommaDeterminers) && walk.Within(c + 2 * d) && walk.Has(c, 1, ',') && walk.Has(c + d, 1, 'd')) {
      int i = c + 2 * d;
      while (walk.Within(i) && walk.Has(i, 1, 'd')) i += d;
      // Without a closing comma nothing is enclosed, so the opening comma itself is the result and
      // stays unmarked.
      if (!walk.Within(i) || !walk.Has(i, 1, ',')) return static_cast<int16_t>(c);
      walk.MarkCommaPair(c, i);
      c = i + d;
      afterPair = false;
      continue;
    }
    return walk.Within(c) ? static_cast<int16_t>(c) : int16_t(0);
  }
}

}  // namespace en_es
