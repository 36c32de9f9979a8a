// Evidence for and against the adverb reading of a word: degree adverbs
// before the modifiers they grade, coordinated adverbs, adverbs at the start
// of a clause, governed prepositions, and the signs of a noun, pronoun,
// determiner or conjunction reading instead.
#include <iterator>

#include "engine/spanish_english/automata/pos_modifier_context.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

using pos_modifier::CModifierContext;
using pos_modifier::Run;
using Ctx = CModifierContext;
constexpr auto R = &Rule<Ctx>;
// Takes no rule number: its one row below passes 3, 4 and 5 to SubjectOfModalWeight, and the
// function's result makes the choice among them.
constexpr auto C = &Chosen<Ctx>;

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Position 1 is tested first, so ClauseDelimiter is not asked about position 0.
bool ClauseStart(const Ctx& c) { return c.p == 1 || c.ClauseDelimiter(c.p - 1); }
// P-1 neither pre-modifies P nor is a preposition (or does not exist).
bool FreeOnTheLeft(const Ctx& c) { return !c.Exists(c.p - 1) || (!c.PreModifies(c.p - 1, c.p) && !c.Is(c.p - 1, 'p')); }

// Rule 14: a noun reading standing alone.
bool LoneNoun(Ctx& c) {
  const int p = c.p;
  // A noun across a separator on either side means coordination, which rules this out: with P at
  // 4, a separator at 3 and a noun reading at 2 make the test fail.
  return c.Is(p, 'n') && !c.Is(p, 'a') && FreeOnTheLeft(c) && (!c.Exists(p + 1) || !c.PostModifies(p + 1, p)) &&
         !(c.Separator(p + 1) && c.Is(p + 2, 'n')) && !(c.Separator(p - 1) && c.Is(p - 2, 'n')) && !c.D1() &&
         !(c.Measure(p) && c.D2());
}

// Rule 15: an adverb of measure, not coordinated with another.
bool MeasureAdverb(Ctx& c) {
  const int p = c.p;
  // The last condition is the exact opposite of rule 14 in the table against the adverb, so a word
  // never meets both.
  return ((c.Code(p, 'd', 3) == '3' && c.Is(p, 'n')) || (c.Is(p, 'd') && c.Measure(p))) && FreeOnTheLeft(c) &&
         !(c.Separator(p - 1) && c.Measure(p - 2)) && !(c.Separator(p + 1) && c.Measure(p + 2)) &&
         !(c.Measure(p) && (c.D1() || c.D2()));
}

// Rules 16 and 17: a degree adverb before an adjective that agrees with a
// noun to the left, over coordinated noun groups.
bool GradesAdjectiveOfNounLeft(Ctx& c) {
  const int p = c.p;
  if (!c.Degree(p, "xzwj") || !c.FreeAdjective(p + 1)) return false;
  int q = p;
  // Each round compares the same adjective at P+1 with the next noun group to the left. With P at
  // 7 and the nearest group at 5 to 6, a disagreeing noun moves q to 4; if a separator stands
  // there, the search goes on from it. Without a group start q becomes -1, which ends the walk.
  do {
    const int a = c.NounLeft(q);
    if (a < 0) break;
    if (c.Agrees(a, 'n', p + 1, 'a')) {
      c.Add(16);
      // Comes on top of 16, not instead of it; rule 17 has no row of its own in the table.
      if (c.DegreeMH(p)) c.Add(17);
      break;
    }
    const int start = c.GroupStart(a);
    q = start < 0 ? -1 : start - 1;
  } while (c.Exists(q) && c.Separator(q));
  return false;  // the weights are added above
}

// Rules 25 and 26: a degree adverb before a governed modifier.
bool GradesGovernedModifier(Ctx& c) {
  const int p = c.p;
  if (!c.Degree(p, "xzwj") || !(c.FreeParticiple(p + 1) || c.FreeAdjective(p + 1))) return false;
  const CModifierContext::Governor g = c.GoverningWord(p + 1, 'a');
  // A governor of kind 'x' does not count when P itself has a preposition reading with code 'x',
  // as P could then be that governor.
  if (!g.found || (g.kindLetter == 'x' && c.Code(p, 'p', 3) == 'x')) return false;
  c.Add(25);
  if (c.Is(p, 'n') && (!c.Exists(p - 1) || !c.PreModifies(p - 1, p)) && c.SomeCode(p, 'n', kPosSecondSemantic, 'm')) c.Add(26);
  return false;
}

// The verb and the infinitive are matched as if P did not stand between them: with P at 3, the
// verb at 2 is tried against the infinitive at 4. A star flag on either one cancels the evidence.
bool InfinitiveAfterVerb(Ctx& c) {
  const int p = c.p;
  return c.Is(p + 1, 'i') && c.Is(p - 1, 'v') && RunCanMatchValencyFrame(c.e, I16(p - 1), 'v', I16(p + 1)) != 0 &&
         !c.StarFlag2(p - 1) && !c.StarFlag2(p + 1);
}

// Rows do not follow the rule numbers strictly (34 stands before 27), so look a rule up by its
// number, not its index. Numbers 17 and 26 are added inside the functions of rows 16 and 25.
const PosRule<Ctx> kForAdverb[] = {
    R(0, [](Ctx& c) { return ClauseStart(c) && c.SomeCode(c.p, 'd', 2, 'b'); }),
    R(1, [](Ctx& c) { return ClauseStart(c) && c.Mark(c.p + 1) == ','; }),
    R(2, [](Ctx& c) {
      const int p = c.p;
      // Commas at both P-1 and P-3 may merely set off the adverb between them, so a list then
      // needs another adverb at P-4. With P at 5 and commas at 2 and 4, the words at 3 and 1 must
      // both have adverb readings.
      return c.Is(p - 2, 'd') && c.Separator(p - 1) &&
             (!c.Exists(p - 3) || c.Mark(p - 1) != ',' || c.Mark(p - 3) != ',' || c.Is(p - 4, 'd'));
    }),
    R(3, [](Ctx& c) { return c.Is(c.p + 2, 'd') && c.Separator(c.p + 1); }),
    R(4, [](Ctx& c) { return c.Is(c.p + 1, 'p') && c.GovernmentFinds(c.p, 'd', c.p + 1); }),
    R(6, [](Ctx& c) { return c.Degree(c.p, "xzwj") && c.FreeModifier(c.p + 1); }),
    R(7, [](Ctx& c) { return c.Is(c.p - 1, 'd'); }),
    R(8, [](Ctx& c) { return c.Is(c.p - 1, 'v'); }),
    R(9, [](Ctx& c) { return c.Degree(c.p, "yzwj") && c.MarkedModifier(c.p + 1); }),
    R(10, [](Ctx& c) { return c.Degree(c.p - 1, "yzwj") && c.SomeCode(c.p, 'd', 5, 'q'); }),
    R(11, [](Ctx& c) {
      return c.Exists(c.p + 3) && c.SomeCode(c.p + 1, 'd', 2, 'e') && c.Code(c.p + 2, 'p', 3) == 'd' &&
             c.NounRight(c.p + 2) >= 0;
    }),
    R(12, [](Ctx& c) {
      // Rule 11 one word to the left: here P itself is the adverb with code 'e'. A word must also
      // follow the numeral at P+2, since P+3 has to exist.
      return c.Exists(c.p + 3) && c.SomeCode(c.p, 'd', 2, 'e') && c.Code(c.p + 1, 'p', 3) == 'd' &&
             c.NounRight(c.p + 1) >= 0 && c.Is(c.p + 2, 'h');
    }),
    R(13, [](Ctx& c) {
      // Whatever meets this also meets rule 6, so an adjective reading at P and a single class at
      // P+1 strengthen that evidence.
      return c.Degree(c.p, "xzwj") && c.Is(c.p, 'a') && c.OneClass(c.p + 1) && c.FreeModifier(c.p + 1);
    }),
    R(14, LoneNoun),
    R(15, MeasureAdverb),
    R(16, GradesAdjectiveOfNounLeft),
    R(18, [](Ctx& c) {
      return c.Code(c.p, 'd', 3) == 'i' && (c.SomeCode(c.p + 1, 'd', 5, 'q') || c.SomeCode(c.p + 1, 'a', 31, 'q'));
    }),
    R(19, [](Ctx& c) { return c.DegreeMH(c.p) && c.Code(c.p - 1, 't', 3) == 'a' && c.FreeAdjective(c.p + 1); }),
    R(20, InfinitiveAfterVerb),
    R(21, [](Ctx& c) { return c.Code(c.p - 1, 'k', 3) == 'x' && c.Is(c.p + 1, 'v'); }),
    R(22, [](Ctx& c) { return c.Code(c.p, 'd', 3) == 'p' && c.Code(c.p + 1, 'j', 3) == 'e'; }),
    R(23, [](Ctx& c) {
      return c.Degree(c.p, "xzwj") && c.FreeParticiple(c.p + 1) && c.AuxIn(c.p - 1, "aISPCvHe123F");
    }),
    R(25, GradesGovernedModifier),
    R(34, [](Ctx& c) {
      return c.SomeCodeIn(c.p, 'd', 4, "ezw") && c.Is(c.p + 1, 'e') && c.SomeCode(c.p, 'd', 5, 'q');
    }),
    R(27, [](Ctx& c) { return c.Is(c.p, 'a') && !c.Is(c.p, 'n') && c.Separator(c.p - 1) && c.Only(c.p + 1, 'v'); }),
    R(28, [](Ctx& c) { return c.Code(c.p, 'd', 3) == 'm' && c.Is(c.p - 1, 'v') && c.Code(c.p - 1, 'v', 24) == 'n'; }),
    R(29, [](Ctx& c) { return c.SomeCode(c.p - 1, 'm', 3, 'q') && c.SomeCode(c.p, 'd', 5, 'q'); }),
    R(30, [](Ctx& c) { return c.DegreeMH(c.p) && c.SomeCode(c.p - 1, 's', 5, 'e') && c.FreeAdjective(c.p + 1); }),
    R(31, [](Ctx& c) { return c.Mark(c.p + 1) == ',' && c.Separator(c.p - 1) && c.Code(c.p, 'd', 3) == 'p'; }),
    R(32, [](Ctx& c) {
      return c.Code(c.p, 'd', 3) == 'p' && (!c.Exists(c.p - 1) || c.ClauseDelimiter(c.p - 1) || c.Mark(c.p - 1) == '-') &&
             c.NounRightOfP() < 0;
    }),
    R(33, [](Ctx& c) {
      // The adjective reading is discounted only when neither side offers a noun for it to modify;
      // both searches give a negative value when they find none.
      return c.Code(c.p, 'd', 3) == 'G' && c.Is(c.p, 'a') && c.NounOfAdjectiveLeft(c.p) < 0 &&
             c.ModifiedNounRight(c.p) < 0;
    }),
    R(35, [](Ctx& c) {
      return c.SomeCode(c.p, 'd', 2, 'a') && c.Is(c.p + 1, 'v') &&
             (c.SomeCode(c.p + 1, 'v', 13, 'a') || c.SomeCode(c.p + 1, 'v', 131, 'a'));
    }),
};
static_assert(std::size(kForAdverb) == 32);

bool AdjOrParticiple(const Ctx& c, int q) { return c.Is(q, 'a') || c.Is(q, 'e'); }

// Rules 9, 11 and 12: a comparing conjunction after a graded word, and its
// correlative partner further left.
bool ComparingConjunction(Ctx& c) {
  const int p = c.p;
  if (c.Code(p, 'c', 3) != '2') return false;
  // Rules 9 and 11 exclude each other: either a separate adverb with code 'j' grades the word
  // before P, or that word carries 'j' itself. Rule 12 is looked for whether or not one of them
  // held.
  if (c.Exists(p - 2) && (c.Is(p - 1, 'a') || c.Is(p - 1, 'd')) && c.Code(p - 2, 'd', 3) == 'j') c.Add(9);
  else if (c.SomeCode(p - 1, 'a', 31, 'j') || c.SomeCode(p - 1, 'd', 5, 'j')) c.Add(11);
  for (int q = p - 2; c.Exists(q); --q) {
    // Tested before the delimiter check, so a partner that is itself a clause delimiter still
    // counts. The break keeps rule 12 from being added twice.
    if (c.Code(q, 'c', 3) == '3') {
      c.Add(12);
      break;
    }
    if (c.ClauseDelimiter(q)) break;
  }
  return false;  // the weights are added above
}

// Rule 19: a clitic after a verb with the star flag.
bool CliticAfterStarVerb(Ctx& c) {
  const int p = c.p;
  if (!c.Is(p, 'm') || !c.SomeCodeIn(p, 'm', 4, "beij") || !c.Is(p - 1, 'v') || !c.StarFlag2(p - 1) ||
      c.GovernmentFlag4(p - 1))
    return false;
  // A pronoun already standing before the verb, or a noun group to the right of P, speaks against
  // P being the clitic.
  if (c.SomeCodeIn(p - 2, 'm', 4, "bei") || c.NounRightOfP() >= 0) return false;
  // The same word pattern as rule 11 for the adverb, used here as a veto.
  if (c.Exists(p + 3) && c.SomeCode(p + 1, 'd', 2, 'e') && c.Code(p + 2, 'p', 3) == 'd' && c.NounRight(p + 2) >= 0)
    return false;
  // A pronoun at P-2 with one of these codes blocks the rule only if it can be the subject of the
  // verb.
  return !c.SomeCodeIn(p - 2, 'm', 3, "mxdcb") || !c.CanBeSubjectOfVerb(p - 2, p - 1);
}

// The row without a number covers rules 3 to 5, and ComparingConjunction adds 11 and 12 besides
// its own 9.
const PosRule<Ctx> kAgainstAdverb[] = {
    R(0, [](Ctx& c) {
      return c.Code(c.p, 'd', 3) == 'j' &&
             (!c.Exists(c.p + 1) || !(c.Is(c.p + 1, 'd') || AdjOrParticiple(c, c.p + 1)));
    }),
    R(1, [](Ctx& c) {
      return c.Is(c.p - 1, 't') &&
             (!c.Degree(c.p, "xzwj") || !c.Exists(c.p + 1) || !(c.Is(c.p + 1, 'a') || c.Is(c.p + 1, 'd')));
    }),
    R(2, [](Ctx& c) { return c.SomeCodeIn(c.p - 1, 'm', 4, "beij") && c.Is(c.p - 1, 't') && c.Is(c.p + 1, 'v'); }),
    C([](Ctx& c) { return c.SubjectOfModalWeight(3, 4, 5, true); }),
    R(6, [](Ctx& c) { return c.Only(c.p - 1, 's') && c.Is(c.p, 'n') && c.Agrees(c.p - 1, 's', c.p, 'n'); }),
    R(7, [](Ctx& c) {
      const int p = c.p;
      const int a = c.NounRightOfP();
      // A noun further off than P+1 must have a single class; right after P, other readings are
      // allowed. The sign of a is checked first, so a failed search never reaches OneClass or
      // Agrees.
      if (!c.Is(p, 's') || a < 0 || !(c.OneClass(a) || a == p + 1) || !c.Agrees(p, 's', a, 'n')) return false;
      // Repeats the test of rule 28 for the adverb, so the same word is not also counted as a
      // determiner here.
      if (c.Code(p, 'd', 3) == 'm' && c.Is(p - 1, 'v') && c.Code(p - 1, 'v', 24) == 'n') return false;
      return !c.Sem(a, "ngby") || !c.SomeCode(p, 's', 5, 'b');
    }),
    R(8, [](Ctx& c) {
      // 0xE1 is 225 as an int, so the match relies on Code giving the byte unsigned; a signed char
      // would give -31.
      return c.Code(c.p, 'd', 3) == 0xE1 && c.Exists(c.p - 2) && AdjOrParticiple(c, c.p + 1) &&
             AdjOrParticiple(c, c.p - 1) && c.Code(c.p - 2, 'd', 3) == 'T';
    }),
    R(9, ComparingConjunction),
    R(13, [](Ctx& c) {
      // The two lists differ only in 'x' and 'y', which leaves the adverbs that qualify through
      // 'x'.
      return c.Degree(c.p, "xzwj") && !c.Degree(c.p, "yzwj") && c.OneClass(c.p + 1) && c.SomeCode(c.p + 1, 'd', 5, 'q');
    }),
    R(14, [](Ctx& c) { return c.Measure(c.p) && (c.D1() || c.D2()); }),
    R(15, [](Ctx& c) { return c.SomeCode(c.p, 'n', kPosSecondSemantic, 'q') && c.Only(c.p - 1, 'p'); }),
    R(16, [](Ctx& c) {
      return c.Is(c.p, 'm') && c.Only(c.p - 1, 'v') && c.StarFlag2(c.p - 1) && c.Mark(c.p + 1) == ',' &&
             !c.SomeCode(c.p, 'm', 5, 'o') && c.SomeCodeIn(c.p, 'm', 4, "beij");
    }),
    R(17, [](Ctx& c) { return c.Is(c.p, 'p') && c.SomeCodeIn(c.p + 1, 'm', 4, "fhij"); }),
    R(18, [](Ctx& c) { return c.GovernedAfterVerb(); }),
    R(19, CliticAfterStarVerb),
    R(20, [](Ctx& c) {
      const int a = c.NounRightOfP();
      return c.Only(c.p - 1, 'v') && c.StarFlag2(c.p - 1) && c.Is(c.p, 's') && a >= 0 && c.Agrees(c.p, 's', a, 'n') &&
             c.OneClass(a);
    }),
    R(21, [](Ctx& c) {
      return c.Is(c.p, 'j') && c.NextVerbOrOpener(c.p, 0) >= 0 && c.Exists(FindVerbBefore(c.e, c.p));
    }),
    R(22, [](Ctx& c) {
      // Auxiliary letter '1' is enough alone; '2' and '3' also need the star flag on the
      // participle.
      return c.Is(c.p, 'e') && c.AuxIn(c.p - 1, "123") && (c.Aux(c.p - 1, '1') || c.StarFlag2(c.p));
    }),
    R(23, [](Ctx& c) { return c.SomeCode(c.p, 'm', 3, 'A') && c.AnimateSubjectOfVerbBefore(); }),
};
static_assert(std::size(kAgainstAdverb) == 19);

}  // namespace

int ScoreForAdverb(CEngine* e, int16_t p) {
  // The flag and the table must be switched together: both tables use numbers such as 0 and 1, but
  // for different tests.
  Ctx c(e, p, 'd', true);
  return Run(c, kForAdverb);
}

int ScoreAgainstAdverb(CEngine* e, int16_t p) {
  Ctx c(e, p, 'd', false);
  return Run(c, kAgainstAdverb);
}

}  // namespace es_en
