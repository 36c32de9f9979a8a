// Evidence for and against the coordinating-conjunction reading of a word:
// comparisons of adjectives, noun groups and prepositional groups, and the
// correlative partner of a paired conjunction.
#include <iterator>

#include "engine/spanish_english/automata/pos_minor_context.h"

namespace es_en {

namespace {

using namespace pos_minor;

// Weight 6 or 7 of the conjunction: a comparison of noun groups.
int16_t ComparedNounGroups(Ctx& c) {
  if (c.Conj3() != '2' || c.NounRightOfP() < 0) return -1;
  const int s = c.GroupStart(c.NounLeft(c.p));
  if (s >= 0 && c.Exists(s - 1) && c.Code(s - 1, 'd', 3) == 'T') return 6;
  if (c.p != 1 && !c.ClauseDelimiter(c.p - 1)) return -1;
  const int end = c.GroupEnd(c.NounRightOfP());
  const int m = end < 0 ? -1 : end + 1;
  return c.Exists(m) && c.Mark(m) == ',' && c.NounRight(m) >= 0 ? 7 : -1;
}

// Weight 8: a preposition after the conjunction and, over "de" groups to the
// left, a preposition after an adverb of code position 3 'T'.
bool ComparedPrepositionalGroups(Ctx& c) {
  if (c.Conj3() != '2' || !c.Exists(c.p + 2) || !c.Is(c.p + 1, 'p')) return false;
  if (c.NounRight(c.p + 1) < 0 && !c.Is(c.p + 2, 'i')) return false;
  int l = c.NounLeft(c.p);
  if (l < 0 && c.Mark(c.p - 1) == ',') l = c.NounLeft(c.p - 1);
  for (int guard = 0; guard < 0x7FFF; ++guard) {
    if (l >= 0) {
      const int start = c.GroupStart(l);
      if (start >= 0) l = start;
    }
    if (l < 0 || !c.Exists(l - 2)) return false;
    if (c.Is(l - 1, 'p') && c.Code(l - 2, 'd', 3) == 'T') return true;
    if (c.Prep3(l - 1) != 'd') return false;
    const int next = c.NounLeft(l - 1);
    if (next >= l) return false;  // a search that does not move left ends the walk
    l = next;
  }
  return false;
}

// Weight 9: the compared group ends at a comma.
bool ComparedGroupEndsAtComma(Ctx& c) {
  if (c.Conj3() != '2' || !c.Exists(c.p + 1) || !c.Exists(c.p - 2) || c.Mark(c.p - 1) != ',') return false;
  if (!c.Is(c.p - 2, 'm') && c.NounLeft(c.p - 1) < 0) return false;
  const int n = c.SomeCode(c.p + 1, 'm', 5, 'p') ? c.p + 1 : c.GroupEnd(c.NounRightOfP());
  return n >= 0 && c.Exists(n + 1) && c.Mark(n + 1) == ',';
}

constexpr MinorRule kForConjunction[] = {
    Rule<Ctx>(0, [](Ctx& c) { return c.Conj3() == '2' && c.Is(c.ClauseEnd(), 'v') && c.VerbOz(c.ClauseEnd()); }),
    Rule<Ctx>(1,
              [](Ctx& c) {
                return c.Conj3() == '2' && c.Exists(c.p - 2) && c.AdjOrParticiple(c.p + 1) &&
                       c.AdjOrParticiple(c.p - 1) && c.Code(c.p - 2, 'd', 3) == 'T';
              }),
    Rule<Ctx>(2,
              [](Ctx& c) {
                return c.Conj3() == '2' && c.Exists(c.p - 2) && c.Exists(c.p + 2) && c.Code(c.p + 1, 'k', 3) == 'x' &&
                       c.AdjOrParticiple(c.p + 2) && c.AdjOrParticiple(c.p - 1) && c.Code(c.p - 2, 'd', 3) == 'T';
              }),
    Rule<Ctx>(-1, [](Ctx& c) { return AddCorrelatives(c, {3, 4, 5, 11, true, true}); }),
    Chosen<Ctx>(ComparedNounGroups),
    Rule<Ctx>(8, ComparedPrepositionalGroups),
    Rule<Ctx>(9, ComparedGroupEndsAtComma),
    Rule<Ctx>(10, [](Ctx& c) { return c.SidesAgree(); }),
    Rule<Ctx>(12,
              [](Ctx& c) {
                return c.Conj3() != '2' && c.Only(c.p - 1, 'a') && c.Only(c.p + 1, 'a') &&
                       c.Agrees(c.p - 1, 'a', c.p + 1, 'a');
              }),
    Rule<Ctx>(13,
              [](Ctx& c) {
                return c.Conj3() != '2' && c.NounLeft(c.p) >= 0 && c.NounRightOfP() >= 0 &&
                       c.Coordinated(c.NounLeft(c.p), c.NounRightOfP());
              }),
};
static_assert(std::size(kForConjunction) == 10);

// A correlative partner: a conjunction reading with the same letter 3 as P's,
// searched from P-2 leftwards and from P+2 rightwards; each walk looks at a
// separator or clause delimiter before it stops there.
bool HasCorrelativePartner(const Ctx& c) {
  const int letter = c.Conj3();
  for (int step : {-1, 1}) {
    for (int q = c.p + 2 * step; c.Exists(q); q += step) {
      if (c.Is(q, 'c') && c.Code(q, 'c', 3) == letter) return true;
      if (c.Separator(q) || c.ClauseDelimiter(q)) break;
    }
  }
  return false;
}

constexpr MinorRule kAgainstConjunction[] = {
    Rule<Ctx>(0, [](Ctx& c) { return !HasCorrelativePartner(c); }),
};

}  // namespace

int ScoreForConjunction(CEngine* e, int16_t p) { return Run(e, p, 'c', true, kForConjunction); }

int ScoreAgainstConjunction(CEngine* e, int16_t p) {
  if (GetCodeOfClassAt(e, p, 'c', 4) != 'c') return 0;
  return Run(e, p, 'c', false, kAgainstConjunction);
}

}  // namespace es_en
