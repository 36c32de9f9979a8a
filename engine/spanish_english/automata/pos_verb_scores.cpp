// Evidence for the verb and participle readings of a word: agreeing
// subjects of a finite verb, governed objects and prepositions, auxiliaries
// before participles and infinitives, clitics and coordinated verbs.
#include <iterator>

#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/automata/government_frame_objects.h"
#include "engine/spanish_english/automata/pos_rule_runner.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// Position arithmetic such as p - 1 is done in int, while the engine services called here take
// int16_t. The cast sits in one place, and it narrows without a range check.
int16_t I16(int v) { return static_cast<int16_t>(v); }

constexpr int16_t kForRow = 10;

// State of one scoring run for one word and one reading. Besides the base score it carries two
// values that rules change, s and held35, so a rule can depend on what an earlier row of the table
// left behind.
struct CVerbForContext : CScoreContext {
  CVerbForContext(CEngine* e, int16_t p, char cls, int16_t direction)
      : CScoreContext(e, p, kForRow, direction), cls(cls) {
    // The search asks for the noun from the 'v' reading even when cls is 'e'. A position that does
    // not exist is stored as -1, so the rules can test s < 0 or s >= 0 without checking the
    // position again.
    const int left = FindGroupNoun(e, p, 0, 'v');
    s = Exists(left) ? left : -1;
  }
  const char cls;      // 'v' the finite verb, 'e' the participle
  int s;               // the noun whose post-modifiers reach P (moved left by rule 11/40)
  bool held35 = false;  // rule 35 held: one of 36, 37, 38, 41 follows, 39 is not tried

  bool V() const { return cls == 'v'; }
  // Unlike V(), which looks at the requested class alone, E() also demands a participle reading at
  // P. V() can thus hold for a word that has participle or gerund readings too, and rules that
  // must keep those out add NoParticipleOrGerund.
  bool E() const { return cls == 'e' && Is(p, 'e'); }
  int F() const { return NounRightOfP(); }
  bool NoParticipleOrGerund(int q) const { return !Is(q, 'e') && !Is(q, 'g'); }
  bool VerbOz(int q) const { return SomeCodeIn(q, 'v', 13, "oz") || SomeCodeIn(q, 'v', 131, "oz"); }
  bool Verb134I(int q) const { return SomeCodeIn(q, 'v', 134, "i") || SomeCodeIn(q, 'v', 135, "i"); }
  bool ArgumentsAfterOpener(int q) const {
    // A position that is no opener passes without a search. An opener passes only when the search
    // for verb arguments starting there returns 0.
    return !Opener(q) || FindVerbArgumentsRight(e, I16(q)) == 0;
  }
  // P may be the subordinator of "tanto como": a preposition after it
  // repeats that of the compared element, no complement of P's verb reading.
  bool ComparedAfterTanto() const { return Exists(p - 1) && Code(p - 1, 'd', 3) == 'T' && Code(p, 'j', 3) == 'c'; }
};

using Ctx = CVerbForContext;

// The first part of rules 4 and 5: P is not the second verb of a plain pair.
bool NotAfterPlainVerb(const Ctx& c) {
  const int p = c.p;
  // Each term is a way out of the "verb directly after verb" case: no word before P, a word before
  // it with other classes, a gerund or participle, P itself an auxiliary of set '2', or an opener
  // left of that verb, which may put the two verbs in different clauses.
  return !c.Exists(p - 1) || !c.Only(p - 1, 'v') || c.Is(p - 1, 'g') || c.Is(p - 1, 'e') || c.Aux(p, '2') ||
         c.OpenerBefore(p - 1) >= 0;
}

// The noun at s is a verb reading that starts its group or follows a noun,
// before a noun reading at P: no subject.
bool SubjectIsVerbBeforeNoun(const Ctx& c, int s, int r) {
  return c.Is(s, 'v') && (s == r || c.Is(s - 1, 'n')) && c.Is(c.p, 'n');
}

// Rules 11 and 40: a subject to the left, directly or over "de" groups.
bool SubjectBefore(Ctx& c) {
  // Returns false on every path because it books its own score: AddGraded is called with 11 or 40
  // and the strength of the agreement. Its row in the table therefore carries -1 instead of a rule
  // number.
  if (!c.V() || c.s < 0 || !c.Is(c.p, 'f') || c.Agreement(c.s, c.p) == 0) return false;
  int r = c.GroupStart(c.s);
  // A group right after a preposition is a complement and cannot be the subject. If no preposition
  // stands there, s is taken as the direct subject and rule 40 is not tried.
  if (r >= 0 && !c.Is(r - 1, 'p') && !SubjectIsVerbBeforeNoun(c, c.s, r)) {
    c.AddGraded(11, c.Agreement(c.s, c.p));
    return false;
  }
  // Climbs from the complement to the noun it depends on. In "la casa de la madre duerme" P is 6,
  // s is 5 and its group starts at 4; position 3 is "de", so s moves to 2 and the group start to
  // 1, where nothing precedes and the loop ends.
  while (r >= 0 && c.Exists(r - 1) && c.Prep3(r - 1) == 'd') {
    const int left = c.NounLeft(r - 1);
    // The move outlives this rule, whether or not 40 is scored: rules 15, 51, 52 and 63 come later
    // in the table and read the new s. If no noun is found, s goes negative and they see no
    // subject.
    c.s = left;
    r = c.GroupStart(left);
    if (left < 0 || r < 0) break;
  }
  // The tests made for the first noun are repeated for the one reached by climbing. Both nouns
  // must agree with P, since a disagreement of the first already ended the rule at the top.
  if (r < 0 || c.Is(r - 1, 'p') || SubjectIsVerbBeforeNoun(c, c.s, r) || c.Agreement(c.s, c.p) == 0) return false;
  if (c.Is(r - 1, 'v') && c.StarFlag2(r - 1)) return false;
  c.AddGraded(40, c.Agreement(c.s, c.p));
  return false;
}

// Rule 15: an adverb after P that speaks for a verb (or participle).
bool AdverbAfter(Ctx& c) {
  const int p = c.p;
  if (!c.Is(p + 1, 'd')) return false;
  const bool noun = c.Is(p, 'n');
  // From here on each test removes a case where the adverb says nothing about a verb, mostly
  // because another reading of P explains the sequence as well.
  if (noun && (GetEnclosureMarkAt(c.e, I16(p + 1)) == kQuoteMark || c.Is(p + 1, 'p') || c.Is(p - 1, 'v')))
    return false;
  if (c.Is(p, 'e') && c.s >= 0) return false;
  // Two nouns of one semantic class joined by a conjunction look like a noun pair, so P is
  // probably the second noun.
  if (noun && c.Exists(p - 2) && c.Is(p - 2, 'n') && c.SameSemClass(p, p - 2) && c.Is(p - 1, 'c')) return false;
  // Here P may be the subject of a later verb. With P at 3 and the adverb at 4, an agreeing verb
  // at 5 speaks for the noun reading of P.
  if (noun && c.Exists(p + 2) && c.Is(p + 2, 'v') && c.Agreement(p, p + 2) != 0) return false;
  if (c.Is(p, 'a') && c.Exists(p + 2) && c.Is(p + 2, 'a') && c.Agrees(p, 'a', p + 2, 'a') &&
      c.SomeCodeIn(p + 1, 'd', 4, "xzwj"))
    return false;
  if (c.Is(p - 1, 'v') && !c.Is(p - 1, 'e') && c.Is(p, 'd')) return false;
  return !(noun && c.Is(p - 1, 'h') && c.Agrees(p - 1, 'h', p, 'n'));
}

// Rule 22: after a separator, a verb of compatible persons further left.
bool CoordinatedWithVerbLeft(Ctx& c) {
  const int p = c.p;
  if (!c.Exists(p - 2) || !c.Separator(p - 1)) return false;
  bool finiteSeen = false;
  for (int d = p - 2; c.Exists(d); --d) {
    // The match is tested before the stop conditions below, so a verb of fitting person counts
    // even at a position that would end the walk.
    if (c.Is(d, 'v') && c.PersonsMatch(d, p)) return true;
    if (c.Is(d, 'v') && !c.NonFinite(d)) finiteSeen = true;
    // An opener ends the walk unless a finite verb was passed on the way, in which case the opener
    // belongs to that verb's clause. With P at 8, a separator at 7, a finite verb of another
    // person at 6 and its opener at 5, the walk goes on and can match a verb at 2. For a
    // non-finite P the walk ends after p - 2.
    if (c.ClauseDelimiter(d) || c.Separator(d) || c.NonFinite(p) || (c.Opener(d) && !finiteSeen)) return false;
    // Two nouns of one semantic class around the separator suggest a list of nouns. The test is
    // skipped when P's second semantic code is '0'.
    if (c.Is(p, 'n') && c.Is(d, 'n') && !c.SomeCode(p, 'n', kPosSecondSemantic, '0') && c.SameSemClass(p, d)) return false;
  }
  return false;
}

// The noun left of P-1 in a comma apposition that agrees with the participle.
bool AfterCommaAgreeing(const Ctx& c) {
  const int p = c.p;
  // Shared by the row that chooses 31 or 43 and by rule 44. A separator after P as well rules the
  // case out.
  if (!c.E() || !c.Exists(p - 2) || c.Mark(p - 1) != ',' || c.Separator(p + 1)) return false;
  const int g = c.NounLeft(p - 1);
  return g >= 0 && c.Agrees(g, 'n', p, 'e');
}

bool Rule32(Ctx& c) {
  const int p = c.p;
  // The shortest pattern needs four words before P: participle 1, preposition 2, noun 3, separator
  // 4, P at 5. The group start h is then 3, so h - 1 is the preposition and h - 2 the participle
  // that must agree with P.
  if (!c.E() || !c.Exists(p - 4) || !c.Separator(p - 1)) return false;
  if (c.Is(p, 'a') && c.Is(p - 2, 'a') && !c.Is(p - 2, 'e') && c.Agrees(p - 2, 'a', p, 'e')) return false;
  const int h = c.GroupStart(c.NounLeft(p - 1));
  return h >= 0 && c.Exists(h - 2) && c.Is(h - 1, 'p') && c.Is(h - 2, 'e') && c.Agrees(h - 2, 'e', p, 'e');
}

bool Rule33(Ctx& c) {
  const int p = c.p;
  // Mirror image of rule 32, with P as the first participle: P at 1, preposition 2, noun 3,
  // separator 4, second participle 5. The group end is 3, so end + 2 is 5; a longer noun group
  // moves both to the right.
  if (!c.E() || !c.Exists(p + 4) || !c.Is(p + 1, 'p')) return false;
  const int end = c.GroupEnd(c.NounRight(p + 1));
  return end >= 0 && c.Exists(end + 2) && c.Separator(end + 1) && c.Is(end + 2, 'e') && c.Agrees(end + 2, 'e', p, 'e');
}

// Rule 35: the participle agrees with a noun or pronoun before it.
bool AgreesWithNominalBefore(Ctx& c) {
  const int p = c.p;
  if (!c.E() || (c.Is(p, 'a') && !c.StarFlag2(p))) return false;
  const bool agrees = (c.s >= 0 && c.Agrees(c.s, 'n', p, 'e')) || c.Exists(FindAgreeingNounLeft(c.e, I16(p), 'e')) ||
                      (c.Is(p - 1, 'm') && !c.SomeCode(p - 1, 'm', 3, 'q') && c.Agrees(p - 1, 'm', p, 'e'));
  // Kept for the two rows that follow: the choice among 36, 37, 38 and 41 needs it true, rule 39
  // needs it false. The early return above leaves it at its initial false.
  c.held35 = agrees;
  return agrees;
}

// After rule 35: the first of 36, 37, 38 and 41 that holds.
int16_t AfterAgreeingParticiple(Ctx& c) {
  // The value returned is the number of the rule to score, and -1 means none. The tests run in
  // order of preference, so at most one of the four counts for a word.
  if (!c.held35) return -1;
  const int p = c.p;
  const bool nextPrep = c.NextPrepGovernmentFinds(p, 'v');
  // An opener after the preposition, or a preposition of type 'd', is weak evidence, since it can
  // belong to something other than P. Either is accepted only if P's verb government finds that
  // preposition.
  if (c.Exists(p + 2) && c.Is(p + 1, 'p') && (!c.Opener(p + 2) || nextPrep) && (c.Prep3(p + 1) != 'd' || nextPrep) &&
      c.ArgumentsAfterOpener(p + 2))
    return 36;
  const bool governs = c.GovernmentFinds(p, 'v', p + 2);
  if (c.Exists(p + 3) && c.Is(p + 1, 'd') && c.Is(p + 2, 'p') && (!c.Opener(p + 3) || governs) &&
      (c.Prep3(p + 2) != 'd' || governs))
    return 37;
  if (c.SomeCodeIn(p + 1, 'd', 2, "bca")) return 38;
  if (c.GovernedBy(p, 'n', -1)) return 41;
  return -1;
}

// Rule 39, tried only when 35 did not hold.
bool AdjectiveParticipleWithoutFrame(Ctx& c) {
  const int p = c.p;
  // Covers a participle that is also an adjective, has no noun reading and has no noun at s.
  // Agreement with a pronoun before P, or a frame or preposition of the adjective reading, is
  // enough to drop it.
  if (c.held35 || !c.E() || c.s >= 0 || !c.Is(p, 'a') || c.Is(p, 'n') || !c.Is(p + 1, 'p')) return false;
  if (c.Is(p - 1, 'm') && c.Agrees(p - 1, 'm', p, 'e')) return false;
  if (c.Exists(p - 1) && (c.Aux(p - 1, '2') || c.Aux(p - 1, '3')) && !c.StarFlag2(p)) return false;
  if (c.CanMatchFrame(p, 'a') || c.NextPrepGovernmentFinds(p, 'a') || !c.StarFlag2(p)) return false;
  return !c.Exists(p - 2) || !c.Aux(p - 2, '1') || !c.Is(p - 1, 'd');
}

// The subject-and-object base of rules 51 and 52.
bool SubjectThenObject(const Ctx& c) {
  const int p = c.p;
  // The next word must exist because both callers look for an object to the right. The subject is
  // s as rules 11 and 40 left it, so it may be the head noun of a chain of "de" groups.
  if (!c.V() || c.s < 0 || c.Agreement(c.s, p) == 0 || !c.Exists(p + 1) || !c.StarFlag2(p)) return false;
  const int r = c.GroupStart(c.s);
  return c.NoParticipleOrGerund(p) && r >= 0 && !c.Is(r - 1, 'p');
}

// The sentence starts with P, a present of the first person singular: that
// verb needs no subject word, so the start opens its clause as an opener
// would ("Trabajo de lunes a viernes.").
bool FirstPersonOpening(const Ctx& c) {
  return !c.Exists(c.p - 1) && ApplyVerbFeatureOp(c.e, GetWordAt(c.e, c.p), '?', kFeaturePerson, 1, kFeatureNumber, 1,
                                                  kFeatureVerbForm, 2, -1, 0) != 0;
}

bool ClearSides(const Ctx& c) { return !c.Separator(c.p - 1) && !c.Separator(c.p + 1); }

using VerbRule = PosRule<Ctx>;

// The order of the rows matters, not their numbers: 60 stands between 22 and 23. The SubjectBefore
// row must precede the rules that use the moved s, 35 must precede the choice after it and 39, and
// 63 must stay last.
constexpr VerbRule kForVerb[] = {
    Rule<Ctx>(0,
              [](Ctx& c) {
                return c.V() && c.Exists(c.p + 1) && c.StarFlag2(c.p) && c.NoParticipleOrGerund(c.p) &&
                       c.SomeCodeIn(c.p + 1, 'm', 4, "beij") && !c.SomeCode(c.p + 1, 'm', 3, 'q');
              }),
    Rule<Ctx>(1,
              [](Ctx& c) {
                return c.V() && c.Exists(c.p + 1) && c.StarFlag2(c.p) && c.NoParticipleOrGerund(c.p) && c.F() >= 0 &&
                       c.Is(c.F(), 'n') && c.Sem(c.F(), "lgxy");
              }),
    Rule<Ctx>(2,
              [](Ctx& c) {
                return c.Exists(c.p + 2) && c.Is(c.p + 1, 'p') && !c.ComparedAfterTanto() &&
                       c.GovernmentFinds(c.p, 'v', c.p + 1) &&
                       c.GroupHead(c.p + 2) >= 0 && c.ArgumentsAfterOpener(c.p + 2);
              }),
    Rule<Ctx>(3,
              [](Ctx& c) {
                return c.Exists(c.p + 3) && c.Is(c.p + 1, 'd') && c.GovernmentFinds(c.p, 'v', c.p + 2) &&
                       c.GroupHead(c.p + 3) >= 0;
              }),
    Rule<Ctx>(4, [](Ctx& c) { return NotAfterPlainVerb(c) && c.GovernedBy(c.p, 'n', -1); }),
    Rule<Ctx>(5, [](Ctx& c) { return NotAfterPlainVerb(c) && c.GovernedBy(c.p, 'a', -1); }),
    Rule<Ctx>(6, [](Ctx& c) { return c.V() && c.Exists(c.p - 1) && c.Is(c.p, 'i') && c.ValencyFrameFills(c.p); }),
    Rule<Ctx>(7, [](Ctx& c) { return c.CanMatchFrame(c.p, 'v'); }),
    Rule<Ctx>(8, [](Ctx& c) { return c.AuxIn(c.p, "123") && c.Is(c.p + 1, 'e'); }),
    Graded<Ctx>(9,
                [](Ctx& c) {
                  // A graded rule returns the agreement value itself as its strength, and 0 when
                  // the pattern does not fit. A preposition before the pronoun makes it a
                  // complement, so it cannot be the subject.
                  const bool fits = c.V() && c.SomeCodeIn(c.p - 1, 'm', 4, "ahij") && !c.Is(c.p - 2, 'p') && c.Is(c.p, 'f');
                  return fits ? c.Agreement(c.p - 1, c.p) : 0;
                }),
    Rule<Ctx>(10,
              [](Ctx& c) {
                // A finite verb does not directly follow a preposition in Spanish, so that
                // combination is left out even if the government search succeeds.
                return c.V() && RunGetPrepGovernmentResult(c.e, I16(c.p), 'v', -1, -1) != 0 &&
                       (!c.Exists(c.p - 1) || !c.Is(c.p - 1, 'p') || !c.Is(c.p, 'f'));
              }),
    Rule<Ctx>(-1, SubjectBefore),
    Rule<Ctx>(12,
              [](Ctx& c) {
                return c.Exists(c.p + 2) && c.StarFlag2(c.p) && c.Prep3(c.p + 1) == 'a' && !c.ComparedAfterTanto() &&
                       c.SomeCodeIn(c.p + 2, 'm', 4, "fhij") && !c.SomeCode(c.p + 2, 'm', kPosAnimacy, 'i') &&
                       c.ArgumentsAfterOpener(c.p + 2);
              }),
    Rule<Ctx>(13,
              [](Ctx& c) {
                // The group head is looked up only after the cheaper tests pass; otherwise h is -1
                // and the rule fails below.
                const int h = c.Exists(c.p + 2) && c.StarFlag2(c.p) && c.Prep3(c.p + 1) == 'a' && !c.ComparedAfterTanto()
                                  ? c.GroupHead(c.p + 2)
                                  : -1;
                return h >= 0 && c.Is(h, 'n') && c.Sem(h, "apnxy");
              }),
    Rule<Ctx>(14,
              [](Ctx& c) {
                // The verb's preposition has moved in front together with the pronoun, so the
                // government is checked against p - 2, to the left of P, and not against the word
                // after it.
                return c.Exists(c.p - 2) && c.SomeCode(c.p - 1, 'm', 3, 'q') && c.Is(c.p - 2, 'p') &&
                       c.NoParticipleOrGerund(c.p) && c.GovernmentFinds(c.p, 'v', c.p - 2);
              }),
    Rule<Ctx>(15, AdverbAfter),
    // The object is the clitic before P: the object-frame search only takes a
    // clitic one or two places before the verb, so P+1 could never be found.
    Rule<Ctx>(16,
              [](Ctx& c) {
                return c.Exists(c.p - 1) && c.SomeCodeIn(c.p - 1, 'm', 4, "ed") &&
                       HasObjectFrameAt(c.e, I16(c.p), I16(c.p - 1), -1) != 0;
              }),
    Graded<Ctx>(17,
                [](Ctx& c) {
                  // Subject, pronoun, verb, as in "Juan lo ve": P is 3, the pronoun 2 and the noun
                  // 1. The noun is searched from the pronoun leftwards, and its agreement with P
                  // gives the strength.
                  const int p = c.p;
                  if (!c.V() || !c.Exists(p - 2) || !c.Is(p - 1, 'm') || c.SomeCode(p - 1, 'm', 4, 'a') || c.Is(p, 'e'))
                    return 0;
                  const int n = c.NounLeft(p - 1);
                  const int r = c.GroupStart(n);
                  return n >= 0 && r >= 0 && !c.Is(r - 1, 'p') ? c.Agreement(n, p) : 0;
                }),
    Rule<Ctx>(18,
              [](Ctx& c) {
                // P has to be the only verb candidate ahead: another verb or opener to its right
                // would leave open which word is the verb of the clause.
                return c.V() && (c.Opener(c.p - 1) || FirstPersonOpening(c)) && c.Is(c.p, 'f') &&
                       c.NextVerbOrOpener(c.p, 1) < 0;
              }),
    Rule<Ctx>(19,
              [](Ctx& c) { return c.Is(c.p, 'i') && c.Exists(c.p - 2) && c.Prep3(c.p - 1) == 'd' && c.Aux(c.p - 2, '1'); }),
    Rule<Ctx>(20, [](Ctx& c) { return c.E() && c.Exists(c.p + 1) && c.Prep3(c.p + 1) == 'o'; }),
    Rule<Ctx>(21, [](Ctx& c) { return c.Is(c.p, 'g') && c.AuxIn(c.p - 1, kAuxSet2); }),
    Rule<Ctx>(22, CoordinatedWithVerbLeft),
    Rule<Ctx>(60,
              [](Ctx& c) {
                // Counterpart of rule 22 to the right, but it checks the single position p + 2 and
                // does not walk on.
                return c.Exists(c.p + 2) && c.Separator(c.p + 1) && !c.NonFinite(c.p) && c.Is(c.p + 2, 'v') &&
                       c.PersonsMatch(c.p + 2, c.p) && !c.Is(c.p - 1, 'v');
              }),
    Rule<Ctx>(23, [](Ctx& c) { return (c.Aux(c.p, 'd') || c.Aux(c.p, 'p')) && c.Is(c.p + 1, 'i'); }),
    Rule<Ctx>(24, [](Ctx& c) { return c.V() && c.SomeCode(c.p - 1, 'm', 3, 'x') && c.Is(c.p, 'f'); }),
    Rule<Ctx>(25,
              [](Ctx& c) {
                return c.V() && c.StarFlag2(c.p) && c.NoParticipleOrGerund(c.p) && c.SomeCodeIn(c.p - 1, 'm', 4, "bei") &&
                       !c.SomeCode(c.p - 1, 'm', 3, 'q') && !c.Is(c.p - 2, 'p');
              }),
    Graded<Ctx>(26,
                [](Ctx& c) {
                  // A subject that follows its verb: the noun to the right must have one of the
                  // listed semantic codes and agree with P.
                  const int f = c.F();
                  const bool fits = c.V() && f >= 0 && c.Sem(f, "apnxy") && c.Is(c.p, 'f') && c.VerbOz(c.p);
                  return fits ? c.Agreement(f, c.p) : 0;
                }),
    Rule<Ctx>(27,
              [](Ctx& c) {
                // After an auxiliary of set '1' the participle counts as it is; after sets '2' and
                // '3' it also needs StarFlag2.
                return c.E() && c.AuxIn(c.p - 1, "123") && (c.Aux(c.p - 1, '1') || c.StarFlag2(c.p));
              }),
    Rule<Ctx>(28,
              [](Ctx& c) {
                return c.E() && c.Exists(c.p - 2) && c.Aux(c.p - 2, '1') && c.Is(c.p - 1, 'd') && !c.Is(c.p, 'a');
              }),
    Rule<Ctx>(29,
              [](Ctx& c) {
                return c.E() && c.Is(c.p - 1, 'n') && c.Agrees(c.p - 1, 'n', c.p, 'e') && !c.Is(c.p, 'a') &&
                       (!c.Is(c.p, 'n') || !c.Is(c.p - 1, 's'));
              }),
    Rule<Ctx>(30,
              [](Ctx& c) {
                const int p = c.p;
                return c.E() && c.Is(p - 1, 'n') && c.Agrees(p - 1, 'n', p, 'e') && c.Is(p + 1, 'p') &&
                       (c.Prep3(p + 1) != 'd' || c.GovernmentFinds(p, 'v', p + 1)) && c.NounRight(p + 1) >= 0;
              }),
    Chosen<Ctx>([](Ctx& c) -> int16_t {
      // The same pattern gets a different number, and so its own weight, when P can also be a
      // noun, because a comma then may just separate list items. Rule 44 can score in addition.
      if (!AfterCommaAgreeing(c)) return -1;
      return c.Is(c.p, 'n') ? 43 : 31;
    }),
    Rule<Ctx>(44,
              [](Ctx& c) {
                return AfterCommaAgreeing(c) && c.Exists(c.p + 2) && c.Is(c.p + 1, 'p') &&
                       (c.NounRight(c.p + 1) >= 0 || c.Only(c.p + 2, 'm'));
              }),
    Rule<Ctx>(32, Rule32),
    Rule<Ctx>(33, Rule33),
    Rule<Ctx>(34,
              [](Ctx& c) {
                const int q = c.p - 1;
                // The two halves are alternatives: with StarFlag2 at P any preceding word will do,
                // without it that word must be an auxiliary of set 1 outside '2' and '3'.
                return c.E() && c.Exists(q) &&
                       ((c.AuxIn(q, kAuxSet1) && !c.Aux(q, '2') && !c.Aux(q, '3')) || c.StarFlag2(c.p));
              }),
    Rule<Ctx>(35, AgreesWithNominalBefore),
    Chosen<Ctx>(AfterAgreeingParticiple),
    Rule<Ctx>(39, AdjectiveParticipleWithoutFrame),
    Graded<Ctx>(42,
                [](Ctx& c) {
                  const int p = c.p;
                  // The adjective stands for a noun, as in "los ricos comen": article 1, adjective
                  // 2, P at 3. If the adjective agrees with a noun reading of P, the three words
                  // may be one noun group and the rule fails.
                  const bool fits = c.V() && c.Exists(p - 2) && c.Is(p - 2, 't') && c.Only(p - 1, 'a') &&
                                    (!c.Is(p, 'n') || !c.Agrees(p - 1, 'a', p, 'n')) && c.Is(p, 'f');
                  return fits ? c.Agreement(p - 1, p) : 0;
                }),
    Rule<Ctx>(45,
              [](Ctx& c) {
                const int j = c.OpenerBefore(c.p);
                return j >= 0 && c.Is(j, 'p') && c.GovernmentFinds(c.p, 'v', j);
              }),
    Rule<Ctx>(46, [](Ctx& c) { return c.Is(c.p, 'i') && c.AuxIn(c.p - 1, "psdhtq"); }),
    Graded<Ctx>(47,
                [](Ctx& c) {
                  const int f = c.F();
                  return c.V() && f >= 0 && c.Is(c.p, 'f') && c.Verb134I(c.p) ? c.Agreement(f, c.p) : 0;
                }),
    Rule<Ctx>(48, [](Ctx& c) { return c.E() && c.AuxIn(c.p - 1, "123") && c.CanMatchFrame(c.p, 'v'); }),
    Rule<Ctx>(49, [](Ctx& c) { return c.E() && c.AuxIn(c.p - 1, "123") && c.GovernmentFinds(c.p, 'v', c.p + 1); }),
    Rule<Ctx>(50, [](Ctx& c) { return (c.Aux(c.p - 1, 'd') || c.Aux(c.p - 1, 'p')) && c.Is(c.p, 'i'); }),
    Rule<Ctx>(51,
              [](Ctx& c) {
                return SubjectThenObject(c) && c.SomeCodeIn(c.p + 1, 'm', 4, "beij") && !c.SomeCode(c.p + 1, 'm', 3, 'q');
              }),
    Rule<Ctx>(52,
              [](Ctx& c) {
                const int o = c.F();
                // The codes x and y are in both lists, so a noun with either is dropped by the
                // second test and l and g remain. Rule 1 is wider, as it accepts x and y.
                return SubjectThenObject(c) && o >= 0 && c.Is(o, 'n') && c.Sem(o, "lgxy") && !c.Sem(o, "apnxy");
              }),
    Rule<Ctx>(53, [](Ctx& c) { return c.E() && c.Code(c.p - 1, 't', 4) == 'o'; }),
    Rule<Ctx>(54,
              [](Ctx& c) { return c.E() && c.Exists(c.p - 2) && c.Is(c.p - 1, 'k') && c.Code(c.p - 2, 't', 4) == 'o'; }),
    Rule<Ctx>(55,
              [](Ctx& c) {
                // The pattern of "al llegar" with "a" and the article as separate words:
                // preposition 1, article 2, infinitive 3.
                return c.V() && c.Is(c.p, 'i') && c.Exists(c.p - 2) && c.Code(c.p - 1, 't', 3) == 'a' &&
                       c.CanBeMasculineSingular(c.p - 1, 't') && c.Prep3(c.p - 2) == 'a';
              }),
    Rule<Ctx>(56, [](Ctx& c) { return c.ModalBeforeNounAtP(); }),
    Rule<Ctx>(57,
              [](Ctx& c) {
                const int p = c.p;
                return c.E() && c.Exists(p - 3) && c.Separator(p - 2) && c.Code(p - 1, 'k', 3) == 'x' &&
                       c.Is(p - 3, 'e') && c.Agrees(p - 3, 'e', p, 'e');
              }),
    Rule<Ctx>(58, [](Ctx& c) { return c.Exists(c.p) && RunHasFrameComplementAfter(c.e, I16(c.p), 'v') != 0; }),
    Rule<Ctx>(59, [](Ctx& c) { return c.AuxIn(c.p, kAuxSet2) && c.Is(c.p + 1, 'g'); }),
    Rule<Ctx>(61,
              [](Ctx& c) {
                return c.Aux(c.p, 't') && c.Exists(c.p + 2) && c.SomeCode(c.p + 1, 'm', 3, 'q') && c.Is(c.p + 2, 'i');
              }),
    Rule<Ctx>(62,
              [](Ctx& c) {
                return c.cls == 'e' && c.Only(c.p + 1, 'n') && !c.Is(c.p, 'a') && c.Agrees(c.p, 'e', c.p + 1, 'n') &&
                       !c.SomeCode(c.p + 1, 'n', 65, 'd');
              }),
    // Last: it reads the score of all the rules before it.
    Rule<Ctx>(63,
              [](Ctx& c) {
                // Strengthens a verb reading that already has a positive score and never starts
                // one. It also wants P to be the sole verb of its stretch: none before it, and no
                // verb or opener after it.
                return c.V() && c.Is(c.p, 'f') && c.sum >= 1 && c.s >= 0 && c.Agreement(c.s, c.p) != 0 &&
                       c.Sem(c.p, "apnxy") && ClearSides(c) && c.NextVerbOrOpener(c.p, 1) < 0 &&
                       !c.Exists(FindVerbBefore(c.e, I16(c.p)));
              }),
};
// The rule numbers run from 0 to 63, which is 64, but 11 and 40, 31 and 43, and 36, 37, 38 and 41
// share one row each: 64 - 8 + 3 = 59. Adding or removing a row means changing this count.
static_assert(std::size(kForVerb) == 59);

}  // namespace

int ScoreForVerb(CEngine* e, int16_t p, char cls) {
  Ctx c(e, p, cls, PosTrainingDirection(e, p, 'v', true));
  // A word that can only be a preposition directly before P excludes a finite verb, so the score
  // is 0 without running any rule. Participle scoring and words without a finite reading are not
  // affected.
  if (cls == 'v' && c.Exists(p - 1) && c.Is(p, 'f') && c.Only(p - 1, 'p')) return 0;
  return RunPosRules<Ctx>(c, kForVerb);
}

}  // namespace es_en
