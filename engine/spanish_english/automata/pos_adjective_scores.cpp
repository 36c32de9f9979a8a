// Evidence for the adjective reading of a word: the nouns it can modify on
// either side (within its quotes or brackets), articles, determiners and
// degree adverbs before it, coordinated adjectives, and the prepositions and
// clauses it governs.
#include <iterator>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/pos_modifier_context.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

using pos_modifier::CModifierContext;

// Collects the nouns that P could modify, once per word, for the rules that argue for the
// adjective. Two left positions are kept: l0 comes from the direct search, while l falls back on a
// looser agreeing noun. A test on l can therefore hold where one on l0 fails.
struct CAdjForContext : CModifierContext {
  CAdjForContext(CEngine* e, int16_t p) : CModifierContext(e, p, 'a', true) {
    l0 = NounOfAdjectiveLeft(p);
    r = ModifiedNounRight(p);
    // A noun to the right inside other quotes or brackets is not the one the
    // adjective modifies, unless the noun to its left is outside P's too.
    if (r >= 0 && !SameEnclosure(r, p) && ((l0 >= 0 && SameEnclosure(l0, p)) || Is(p, 'n'))) r = -1;
    // Uses l0 when there is one; the looser search is a fallback and not a second opinion.
    l = l0 >= 0 ? l0 : AgreeingNounLeft(p, 'a');
  }
  int l0 = -1, r = -1, l = -1;

  bool AgreesA(int q, char x) const { return Agrees(q, x, p, 'a'); }
  bool Code6(const char* set) const { return SomeCodeIn(p, 'a', 6, set); }
  // Matters only for a P that could be a noun: the word at q must then not pass Code1U. Without a
  // noun reading the test holds at once.
  bool NoNounOrNotName(int q) const { return !Is(p, 'n') || !Code1U(q); }
  // X1 and X2: P is no degree adverb before an adjective (after a degree word).
  bool X1() const { return !(Is(p, 'd') && Degree(p, "xzwj") && Is(p + 1, 'a')); }
  // The same exclusion as X1 with one degree word in between: for P at 4, a degree word at 5 and
  // an adjective at 6.
  bool X2() const { return !(Is(p, 'd') && Degree(p, "yzwj") && Is(p + 2, 'a') && DegreeMH(p + 1)); }
  // L is a time-measure noun followed by an adverb only.
  bool TimeNounThenAdverb() const { return l + 1 < p && SomeCode(l, 'n', kPosSecondSemantic, 'q') && Only(l + 1, 'd'); }
  bool NoNounGroupRight() const { return NounRightOfP() < 0; }
};

using Ctx = CAdjForContext;
using pos_modifier::Run;

// Rule 4 and the first half of rule 30.
bool AgreesWithLeftNoun(const Ctx& c) {
  // A change here moves rules 4 and 30 together, and with rule 30 the extra weight 59.
  return c.l >= 0 && c.Agrees(c.l, 'n', c.p, 'a') && !c.SomeCode(c.p, 'a', 30, 'e') && c.X1() && c.X2() &&
         !c.TimeNounThenAdverb();
}

// An adjective (or participle) at q that agrees with P.
bool AgreeingModifierAt(const Ctx& c, int q) {
  return (c.Is(q, 'a') && c.AgreesA(q, 'a')) || (c.Is(q, 'e') && c.AgreesA(q, 'e'));
}

// The government block between rules 7 and 9.
bool GovernmentBlock(Ctx& c) {
  // Adds its weights itself and returns false on every path, so that Run does not add weight 8 on
  // top. The same convention holds for the other helpers that call Add and return false.
  const int p = c.p;
  const CModifierContext::Governor s = c.GoverningWord(p, 'a');
  if (!s.found || c.Code6("d") || (c.Is(p, 'd') && s.final) || !c.X1() || !c.X2()) return false;
  // A governor further left than the word before P is refused when that word is an adjective,
  // unless it is also a noun agreeing with P. With P at 6 and an adjective at 5, a governor at 3
  // fails while one at 5 passes.
  const bool leftOk = s.position >= p - 1 || !c.Exists(p - 1) || !c.Is(p - 1, 'a') ||
                      (c.Is(p - 1, 'n') && c.Agrees(p - 1, 'n', p, 'a'));
  if (!leftOk) return false;
  bool toStep6 = false;
  if (s.value != 0) {
    // Weights 46 and 49 are special cases that replace the general choice between 53 and 8;
    // toStep6 skips that choice so that the government is not counted twice.
    if (p == s.position + 1 && c.SomeCode(p - 2, 'm', 3, 'q')) {
      c.Add(46);
      toStep6 = true;
    } else if (c.Is(p + 1, 'n') && c.r == p + 1) {
      c.Add(49);
      toStep6 = true;
    }
  }
  if (!toStep6) {
    // A P that could be an adverb before an adjective or participle gets 53 in place of 8. Neither
    // is added when the word before has an 'h' reading that agrees with P as a noun.
    if (c.Is(p, 'd') && (c.Is(p + 1, 'a') || c.Is(p + 1, 'e'))) c.Add(53);
    else if (!(c.Is(p - 1, 'h') && c.Is(p, 'n') && c.Agrees(p - 1, 'h', p, 'n'))) c.Add(8);
  }
  // Runs whichever weight was chosen above. Weights 51 and 52 exclude each other, with a
  // complement actually found taking precedence over a frame that could match.
  if (RunHasFrameComplementAfter(c.e, p, 'a') != 0) c.Add(51);
  else if (c.CanMatchFrame(p, 'a')) c.Add(52);
  // Weight 59 goes to a P whose noun reading passes the short-code test while its adjective
  // reading does not, provided neither neighbour modifies P. FreeAgreesLeft can add the same
  // number for another reason.
  if (ClassAllHaveShortCodeNAt(c.e, p, 'a') == 0 && c.Is(p, 'n') && ClassAllHaveShortCodeNAt(c.e, p, 'n') != 0 &&
      !c.PreModifies(p - 1, p) && !c.PostModifies(p + 1, p))
    c.Add(59);
  return false;  // the weights are added above
}

// Rule 10, then 21 or else 44.
bool AfterDegreeAdverb(Ctx& c) {
  const int p = c.p;
  if (!c.Exists(p - 1) || c.SomeCode(p, 'a', 31, 'q') || !(c.DegreeMH(p - 1) || c.Degree(p - 1, "xzwj")))
    return false;
  // Weight 10 is added before the word in front of the adverb is looked at. An agreeing article
  // there adds 21; failing that, an agreeing pronoun that opens no group adds 44, so one word gets
  // at most one of the two.
  c.Add(10);
  if (c.Is(p - 2, 't') && c.AgreesA(p - 2, 't')) c.Add(21);
  else if (c.Is(p - 2, 'm') && !c.Opener(p - 2) && c.AgreesA(p - 2, 'm')) c.Add(44);
  return false;
}

// Rule 11, and 12 with a preposition before L's group.
bool AfterTimeNoun(Ctx& c) {
  if (c.l < 0 || !c.Agrees(c.l, 'n', c.p, 'a') || c.Code(c.l, 'n', kPosSecondSemantic) != 'q' || !c.SomeCode(c.p, 'a', kPosSecondSemantic, '3'))
    return false;
  c.Add(11);
  const int start = c.GroupStart(c.l);
  // For a noun at 5 whose group starts at 4, a preposition at 3 adds 12 on top of 11.
  if (start >= 0 && c.Is(start - 1, 'p')) c.Add(12);
  return false;
}

// Rules 15 and 25, 39 and 40: the two result entries of a government record.
bool Entries(Ctx& c, CModifierContext::Entries entries, int first, int second) {
  // The second weight depends on the first: a record whose first entry is empty adds nothing, even
  // if the second is filled.
  if (!entries.first) return false;
  c.Add(first);
  if (entries.second) c.Add(second);
  return false;
}

// The neuter article before an adjective that heads no noun group (rules 14, 35).
bool AfterNeuterArticle(const Ctx& c, int article) {
  // Rule 14 passes the word directly before P; rule 35 passes the one before that, with a 'k' word
  // in between.
  return c.Code(article, 't', 4) == 'o' && c.CanBeMasculineSingular(c.p, 'a') && c.NoNounGroupRight() &&
         !c.CanBe(c.p, 'n', 4, 1);
}

// Rule 30, and 59 with a name-like noun on the left.
bool FreeAgreesLeft(Ctx& c) {
  const int p = c.p;
  if (c.l < 0 || !c.Code6("abd") || !AgreesWithLeftNoun(c)) return false;
  // When P can also be a verb and agrees with the noun on its left, the two may be subject and
  // verb, so the agreement proves nothing about an adjective.
  if (c.Is(p, 'v')) {
    const int d = c.NounLeft(p);
    if (d >= 0 && c.Agreement(d, p) != 0) return false;
  }
  if (c.Code(p, 'd', 3) == 'G' && c.Only(p - 1, 'e') && c.r < 0) return false;
  // Leaves out a P followed by a OneClass word when both have an s[4] code from "bcdef", since P
  // may then belong to a row of such words.
  if (c.SomeCodeIn(p, 's', 4, "bcdef") && c.OneClass(p + 1) && c.SomeCodeIn(p + 1, 's', 4, "bcdef")) return false;
  c.Add(30);
  if (c.SomeCodeIn(p, 'a', 49, "a") && c.Sem(c.l, "apnxy")) c.Add(59);
  return false;
}

// Rules 41 and 42: "tan ... como ..." around the adjective.
bool AsAsBefore(Ctx& c) {
  // For P at 3 the pattern is 'T' at 2, the conjunction at 4, the 'x' word at 5 and the second
  // adjective at 6.
  const int p = c.p;
  return c.Code(p - 1, 'd', 3) == 'T' && c.Exists(p + 3) && c.Code(p + 1, 'c', 3) == '2' &&
         c.Code(p + 2, 'k', 3) == 'x' && c.Is(p + 3, 'a') && c.Agrees(p, 'a', p + 3, 'a');
}
bool AsAsAfter(Ctx& c) {
  // The same pattern seen from its second adjective: for P at 6, 'T' is at 2, the first adjective
  // at 3, the conjunction at 4 and the 'x' word at 5.
  const int p = c.p;
  return c.Code(p - 4, 'd', 3) == 'T' && c.Code(p - 2, 'c', 3) == '2' && c.Code(p - 1, 'k', 3) == 'x' &&
         c.Is(p - 3, 'a') && c.Agrees(p, 'a', p - 3, 'a');
}

constexpr auto R = &Rule<Ctx>;

// Entries that return true have their own numbered weight added by Run. The numbers absent from
// the table, such as 12, 21, 25, 27 and 40, are added inside the helpers or lambdas of other
// rules, so a gap does not mean a free number.
const PosRule<Ctx> kForAdjective[] = {
    R(0, [](Ctx& c) { return c.Is(c.p - 1, 't') && (!c.Is(c.p, 'n') || c.r >= 0) && c.AgreesA(c.p - 1, 't'); }),
    R(1, [](Ctx& c) { return c.Is(c.p - 1, 's') && c.Code6("afe") && c.AgreesA(c.p - 1, 's'); }),
    R(2, [](Ctx& c) {
      return c.Is(c.p - 1, 'a') && !c.Is(c.p - 1, 'n') && c.AgreesA(c.p - 1, 'a') && !c.SomeCode(c.p, 'a', 30, 'e');
    }),
    R(3, [](Ctx& c) {
      return c.r >= 0 && !c.Code6("bd") && c.NoNounOrNotName(c.r) && c.Agrees(c.p, 'a', c.r, 'n');
    }),
    R(4, [](Ctx& c) { return AgreesWithLeftNoun(c); }),
    R(5, [](Ctx& c) {
      const int q = c.p - 2;
      // Different enclosures are tolerated here unless both words could be nouns, in which case
      // they may be two separate names or phrases.
      return c.Separator(c.p - 1) && AgreeingModifierAt(c, q) &&
             (c.SameEnclosure(c.p, q) || !c.Is(c.p, 'n') || !c.Is(q, 'n'));
    }),
    R(6, [](Ctx& c) {
      return c.Is(c.p + 2, 'a') && c.Separator(c.p + 1) && c.AgreesA(c.p + 2, 'a') && c.SameEnclosure(c.p + 2, c.p);
    }),
    R(7, [](Ctx& c) {
      return c.Is(c.p - 3, 'a') && c.Separator(c.p - 2) && c.Degree(c.p - 1, "xzwj") &&
             !c.SomeCode(c.p, 'a', 31, 'q') && c.AgreesA(c.p - 3, 'a') && c.SameEnclosure(c.p, c.p - 3);
    }),
    R(8, GovernmentBlock),
    R(9, [](Ctx& c) { return c.Is(c.p + 1, 'p') && c.GovernmentFinds(c.p, 'a', c.p + 1); }),
    R(10, AfterDegreeAdverb),
    R(11, AfterTimeNoun),
    R(13, [](Ctx& c) { return c.CanMatchFrame(c.p, 'a'); }),
    R(14, [](Ctx& c) { return c.Exists(c.p - 1) && AfterNeuterArticle(c, c.p - 1); }),
    R(15, [](Ctx& c) { return Entries(c, c.PrepGovernment(c.p, 'a'), 15, 25); }),
    // No relative is said of by an adjective after it, "quien" ('9') no more
    // than "que" ('q'): "con quien vivo" is no "ellos solos".
    R(16, [](Ctx& c) {
      const int q = c.p - 1;
      return c.Is(q, 'm') && !c.SomeCodeIn(q, 'm', 3, "xq9K") && !c.SomeCodeIn(q, 'm', 5, "op") &&
             c.AgreesA(q, 'm');
    }),
    R(17, [](Ctx& c) {
      return c.Is(c.p - 2, 'a') && c.AgreesA(c.p - 2, 'a') && c.Is(c.p - 1, 'n') && c.AgreesA(c.p - 1, 'n');
    }),
    R(18, [](Ctx& c) {
      return c.Exists(c.p - 1) && c.Exists(c.p + 1) && !c.Code1U(c.p + 1) && c.Code6("f") && c.Is(c.p - 1, 't') &&
             c.AgreesA(c.p - 1, 't') && c.Is(c.p + 1, 'n') && c.AgreesA(c.p + 1, 'n');
    }),
    R(19, [](Ctx& c) {
      const int m19 = c.Code(c.p + 1, 'm', 19);
      return c.l >= 0 && c.SomeCode(c.p + 1, 'm', 3, 'q') && m19 != 'T' && m19 != 'L';
    }),
    R(20, [](Ctx& c) { return c.SomeCode(c.p, 'a', 30, 'x') && c.r >= 0 && c.Agrees(c.p, 'a', c.r, 'n'); }),
    R(22, [](Ctx& c) {
      // The same condition as ArticleBeforeX, which blocks rule 5 of the evidence against; the two
      // should change together.
      return c.SomeCode(c.p, 'a', 30, 'x') && !c.SomeCode(c.p, 'n', 31, 'l') && c.Code(c.p - 1, 't', 3) == 'a' &&
             c.AgreesA(c.p - 1, 't');
    }),
    R(23, [](Ctx& c) {
      return c.Is(c.p - 3, 'a') && c.Mark(c.p - 2) == ',' && c.Is(c.p - 1, 'c') && c.AgreesA(c.p - 3, 'a') &&
             c.SameEnclosure(c.p, c.p - 3);
    }),
    R(24, [](Ctx& c) {
      const bool asBeforeComo = c.SomeCode(c.p, 'a', kPosSecondSemantic, '8') && c.Exists(c.p + 1) &&
                                (c.Code(c.p + 1, 'c', 3) == '2' || c.Code(c.p + 1, 'p', 3) == 'x');
      return asBeforeComo || c.ComparativeBeforeThan();
    }),
    R(26, [](Ctx& c) {
      // Rules 26 and 27 share their condition: both weights are added.
      if (c.GoverningWordPos(c.p, 'a') < 0 || !c.Is(c.p + 1, 'p') || c.NounRight(c.p + 1) < 0 ||
          !c.NextPrepGovernmentFinds(c.p, 'a'))
        return false;
      c.Add(27);
      return true;
    }),
    R(28, [](Ctx& c) {
      // Whenever this holds rule 1 holds as well, so its weight comes on top of that one when a
      // noun to the right confirms the determiner.
      return c.r >= 0 && c.Code6("afe") && c.Is(c.p - 1, 's') && c.AgreesA(c.p - 1, 's') && !c.Is(c.r, 'a') &&
             c.NoNounOrNotName(c.r) && c.Agrees(c.p, 'a', c.r, 'n');
    }),
    R(29, [](Ctx& c) { return c.r >= 0 && c.Exists(c.p + 1) && !c.Code1U(c.p + 1) && c.Code6("fe"); }),
    R(30, FreeAgreesLeft),
    R(31, [](Ctx& c) {
      const int q = c.p - 2;
      // A narrower form of rule 5, which also holds in this case: it asks in addition for a noun
      // on the right and for a[6] codes from "afe" on both adjectives.
      return c.Is(q, 'a') && c.Separator(c.p - 1) && c.AgreesA(q, 'a') && c.SameEnclosure(c.p, q) && c.r >= 0 &&
             c.SomeCodeIn(q, 'a', 6, "afe") && c.Code6("afe");
    }),
    R(32, [](Ctx& c) {
      return c.r >= 0 && c.OneClass(c.r) && !c.Sem(c.r, "ngby") && c.Code(c.r, 'n', 9) != 'D' &&
             (!c.Is(c.p, 'n') || c.Mark(c.r - 1) != kQuoteMark);
    }),
    R(33, [](Ctx& c) {
      return c.Only(c.p - 1, 'n') && c.SomeCode(c.p, 'a', 31, 'q') && !c.CanBePlural(c.p, 'a');
    }),
    R(34, [](Ctx& c) {
      if (c.r < 0 || !c.Is(c.p - 1, 't') || !c.AgreesA(c.p - 1, 't')) return false;
      // Steps from the noun back to the start of its group: with a start at 5, the preposition is
      // at 4 and the verb that governs it at 3.
      const int start = c.GroupStart(c.r);
      return start >= 0 && c.Exists(start - 2) && c.Is(start - 1, 'p') && c.Is(start - 2, 'v') &&
             c.GovernmentFinds(start - 2, 'v', start - 1);
    }),
    R(35, [](Ctx& c) { return c.Exists(c.p - 2) && c.Only(c.p - 1, 'k') && AfterNeuterArticle(c, c.p - 2); }),
    R(36, [](Ctx& c) {
      return c.Is(c.p - 1, 'v') && c.GovernedBy(c.p - 1, 'n', c.p) && !c.Is(c.p, 'n') && !c.Is(c.p, 'm') &&
             c.r < 0 && c.l < 0 && !c.Is(c.p + 1, 'm');
    }),
    R(37, [](Ctx& c) { return c.Aux(c.p - 1, '1') && !c.Is(c.p, 'n') && c.r < 0 && c.l < 0; }),
    R(38, [](Ctx& c) {
      const int p = c.p;
      // Close to the subject test in rule 5 of the evidence against, but it also excludes a
      // pronoun reading of P and uses the wider l in place of l0.
      return c.Is(p + 1, 'v') && c.SubjectOf(p, p + 1) && !c.Is(p, 'd') && !c.Is(p, 'm') && !c.Is(p, 'n') &&
             !c.Is(p + 1, 'g') && !c.Is(p + 1, 'e') && !c.Is(p + 1, 'i') && c.r < 0 && c.l < 0;
    }),
    R(39, [](Ctx& c) { return Entries(c, c.ClauseGovernment(c.p, 'a'), 39, 40); }),
    R(41, AsAsBefore),
    R(42, AsAsAfter),
    R(43, [](Ctx& c) {
      return c.r >= 0 && c.Sem(c.r, "apnxy") && c.Code6("afe") && c.Separator(c.p - 1) && c.Exists(c.p - 2) &&
             c.Sem(c.p - 2, "apnxy");
    }),
    R(45, [](Ctx& c) {
      const int p = c.p;
      return c.Exists(p - 1) && c.Exists(p + 2) && c.DegreeMH(p - 1) && c.Code(p + 1, 'p', 3) == 'd' &&
             c.SomeCode(p + 2, 'm', 3, 'q') && c.FirstCode(p + 2, 19) == 'L';
    }),
    R(47, [](Ctx& c) {
      const int p = c.p;
      return c.r >= 0 && c.Code6("afe") && c.Is(p - 1, 'h') && c.AgreesA(p - 1, 'h') &&
             !(c.Is(c.r, 'a') && c.Is(p, 'n') && c.Agrees(p, 'n', c.r, 'a')) && c.NoNounOrNotName(c.r) &&
             c.Agrees(p, 'a', c.r, 'n');
    }),
    R(48, [](Ctx& c) { return c.l < 0 && c.r < 0 && c.AfterCoordinatedSingulars(); }),
    R(50, [](Ctx& c) {
      return c.SomeCode(c.p - 1, 'm', 3, 'q') && c.Is(c.p - 2, 'a') && c.r < 0 && c.SomeCode(c.p - 2, 'a', 31, 'q') &&
             !c.SomeCode(c.p, 'a', 31, 'q');
    }),
    R(54, [](Ctx& c) { return c.Mark(c.p - 1) == ',' && c.Mark(c.p + 1) == '?' && !c.Is(c.p, 'n'); }),
    R(55, [](Ctx& c) {
      if (!c.Code6("g") || !c.Exists(c.p + 2) || !c.GovernedBy(c.p + 1, 'a', c.p)) return false;
      // The noun is searched for beyond the word that governs P, so P agrees across its governor.
      const int g = c.NounRight(c.p + 1);
      return g >= 0 && c.Agrees(c.p, 'a', g, 'n');
    }),
    R(56, [](Ctx& c) {
      // Mirrors BracketedParticiple, which blocks rule 5 on the other side, so one bracketed word
      // is not argued both ways there.
      return !c.Is(c.p, 'n') && c.Is(c.p, 'e') && !c.StarFlag2(c.p) && c.Mark(c.p - 1) == '(' && c.Is(c.p - 2, 'n') &&
             c.Agrees(c.p, 'a', c.p - 2, 'n');
    }),
    R(57, [](Ctx& c) { return c.Is(c.p + 1, 'd') && c.Is(c.p + 2, 'p') && c.GovernmentFinds(c.p, 'a', c.p + 2); }),
    R(58, [](Ctx& c) {
      return c.Code(c.p - 1, 'j', 3) == 'e' && c.Is(c.p - 2, 'a') &&
             (c.SomeCode(c.p - 2, 'a', 31, 'q') || c.DegreeMH(c.p - 3));
    }),
};
// The table has fewer entries than there are weights, because several weights are added from
// within other entries.
static_assert(std::size(kForAdjective) == 48);

}  // namespace

// The nouns are found and the enclosure correction made in the constructor, before Run tries the
// first rule.
int ScoreForAdjective(CEngine* e, int16_t p) {
  Ctx c(e, p);
  return Run(c, kForAdjective);
}

}  // namespace es_en
