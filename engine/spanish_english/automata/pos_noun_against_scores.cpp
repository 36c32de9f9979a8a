// Evidence against the noun reading of a word: disagreeing determiners and
// modifiers, pronouns, verbs and adverbs around it, adjective readings that
// fit better, and adjective chains.
#include <iterator>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/automata/pos_rule_runner.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

constexpr int16_t kAgainstRow = 3;

struct CNounAgainstContext : CScoreContext {
  // W, B and M are computed once here and shared by the rules. Members are initialised in the
  // order of their declaration, so W must stay declared before B, which is searched from it.
  // Without a group start B is -1 as well.
  CNounAgainstContext(CEngine* e, int16_t p, int16_t direction)
      : CScoreContext(e, p, kAgainstRow, direction),
        w(GroupStart(p)),
        b(w >= 0 ? NounLeft(w) : -1),
        m(NounRight(p + 1)) {}
  const int w;  // the first word of P's noun group
  const int b;  // the noun whose group reaches W from the left
  const int m;  // the noun of the group after P+1

  // Also true when P opens the sentence, since there is no word that could modify it.
  bool NoPreModifier() const { return !Exists(p - 1) || !PreModifies(p - 1, p); }
  // Not the capitalised word of a lower-case name noun (letter 31 'z').
  bool LowerCaseTestFails(int x) const {
    // False only if X has the letter 'z', P has case 'L' and neither neighbour has it; a missing
    // neighbour counts as not having it. If P and P+1 are both 'L', the exception does not apply
    // and the result is true.
    return !(SomeCode(x, 'n', 31, 'z') && Case(p) == 'L' && (!Exists(p - 1) || Case(p - 1) != 'L') &&
             (!Exists(p + 1) || Case(p + 1) != 'L'));
  }
  // When the group of the noun at x follows a preposition, P is no subject of
  // the verb after it (over a clitic of code position 4 in "ed").
  bool NoSubjectAfterPrepositionalGroup(int x) const {
    // With P at 5 the verb is looked for at 6, or at 7 when 6 is such a clitic and 7 exists. A
    // group that follows no preposition gives true at once, so the agreement test matters only
    // after a prepositional group.
    const int s = GroupStart(x);
    if (s < 0 || !Exists(s - 1) || !Is(s - 1, 'p')) return true;
    const int d = Exists(p + 2) && SomeCodeIn(p + 1, 'm', 4, "ed") ? p + 2 : p + 1;
    return !Exists(d) || Agreement(p, d) == 0;
  }
  bool Atuy(int q) const { return SomeCodeIn(q, 'n', 65, "atuy"); }
  // A date after P: "de" and a calendar noun, directly or after an article 'a'.
  bool DateAfter() const {
    // With P at 3 and "de" at 4, the calendar noun is expected at 5, or at 6 when an article
    // stands at 5. P itself must be one of the nouns accepted by Atuy.
    if (!Atuy(p) || !Exists(p + 1) || Prep3(p + 1) != 'd') return false;
    if (Exists(p + 2) && SomeCodeIn(p + 2, 'n', 31, "cbd")) return true;
    return Exists(p + 3) && Code(p + 2, 't', 3) == 'a' && SomeCodeIn(p + 3, 'n', 31, "cbd");
  }
  // A name noun before a name-like noun (for rules 9 and 17).
  bool TitleBeforeName(int q) const { return Sem(p, "pxa") && Sem(q, "nya"); }
  // Same three tests as CModifierContext::FreeModifier; a change to the letters concerns both.
  bool FreeModifier(int q) const {
    return (Is(q, 'a') && !SomeCode(q, 'a', 31, 'q')) || (Is(q, 'd') && !SomeCode(q, 'd', 5, 'q')) ||
           (Is(q, 'e') && !SomeCode(q, 'v', 3, 'q'));
  }
};

using Ctx = CNounAgainstContext;

// Rule 3 is kept for a clitic of a verb whose sentence is a question.
bool QuestionAfter(const Ctx& c) {
  for (int q = c.p + 1; c.Exists(q); ++q) {
    // The question mark is tested before the delimiter, because a mark that counts as both would
    // otherwise end the scan with false.
    if (c.Mark(q) == '?') return true;
    if (c.ClauseDelimiter(q)) return false;
  }
  return false;
}

bool CliticOfQuestionVerb(const Ctx& c) {
  const int p = c.p;
  // The two sets together demand 'a' or 'h' and rule out 'b', 'e', 'i' and 'j': a word with 'i'
  // passes the first test and fails the second. The pronoun stands after a verb it agrees with,
  // the order of an inverted subject in a question.
  return c.SomeCodeIn(p - 1, 'm', 4, "ahij") && !c.SomeCodeIn(p - 1, 'm', 4, "beij") && c.Is(p - 2, 'v') &&
         c.Agreement(p - 1, p - 2) != 0 && c.StarFlag2(p - 2) && c.Exists(p + 1) && QuestionAfter(c);
}

// Rule 7: a verb before the noun that does not govern it.
bool UngovernedAfterVerb(Ctx& c) {
  const int p = c.p;
  if (!c.Is(p - 1, 'v') || !c.NoPreModifier() || c.Is(p - 1, 'i') || c.Is(p - 1, 'g') || c.StarFlag2(p - 1))
    return false;
  if (c.GovernedBy(p - 1, 'n', p)) {
    // Government alone does not spare the noun reading. One of these signs must also show that P
    // builds a noun phrase of its own: a matching frame, a "de" complement, or an adjective after
    // it. Failing them all, P still has to pass the subject test below.
    const bool complemented =
        c.CanMatchFrame(p, 'n') || c.NextPrepGovernmentFinds(p, 'n') ||
        (c.Aux(p - 1, '2') && c.SomeCodeIn(p, 'n', kPosSecondSemantic, "d[hD")) ||
        (c.Exists(p + 2) && c.Prep3(p + 1) == 'd' && c.NounRight(p + 1) >= 0) ||
        (c.Exists(p + 2) && c.SomeCodeIn(p + 1, 'd', 4, "xzwj") && c.Is(p + 2, 'a') && c.PostModifies(p + 2, p)) ||
        c.PostModifies(p + 1, p);
    if (complemented) return false;
  }
  // P may be the subject placed after its verb. For a word that can also be an adjective or
  // participle, agreement is not enough; it needs one of the listed semantic letters too.
  const bool subject = (c.SomeCodeIn(p - 1, 'v', 134, "i") || c.SomeCodeIn(p - 1, 'v', 135, "i")) &&
                       c.Agreement(p, p - 1) != 0 && (c.Sem(p, "apnxy") || (!c.Is(p, 'a') && !c.Is(p, 'e')));
  return !subject;
}

// Rules 16 and 20: an adverb or time-noun reading that stands alone.
bool StandsAlone(const Ctx& c) {
  const int p = c.p;
  return c.NoPreModifier() && !c.Is(p - 1, 'p') && !c.DateAfter();
}

bool AdverbReadingAlone(Ctx& c) {
  const int p = c.p;
  // A noun or pronoun across a separator on either side makes P look like a member of a list. With
  // P at 5 these are the words at 7 and 3, with separators at 6 and 4.
  return c.Is(p, 'd') && StandsAlone(c) && !c.PostModifies(p + 1, p) &&
         !(c.Exists(p + 2) && c.Separator(p + 1) && c.NounOrPronoun(p + 2)) &&
         !(c.Exists(p - 2) && c.Separator(p - 1) && c.NounOrPronoun(p - 2));
}

bool TimeWordAlone(Ctx& c) {
  const int p = c.p;
  // Two ways in: an adverb with d[3] '3' that can be a noun, or an adverb whose noun reading
  // passes Atuy.
  if (!((c.Code(p, 'd', 3) == '3' && c.Is(p, 'n')) || (c.Is(p, 'd') && c.Atuy(p)))) return false;
  // Stricter than rule 16: only another Atuy noun across the separator spares P. The closing "de"
  // test is not redundant, because DateAfter inside StandsAlone answers false for a P that came in
  // by d[3] '3' without passing Atuy.
  return StandsAlone(c) && !(c.Exists(p - 2) && c.Separator(p - 1) && c.Atuy(p - 2)) &&
         !(c.Exists(p + 2) && c.Separator(p + 1) && c.Atuy(p + 2)) &&
         !(c.Exists(p + 2) && c.Prep3(p + 1) == 'd' && c.SomeCodeIn(p + 2, 'n', 31, "cbd"));
}

// Rule 21: the adjective reading of P agrees with the noun before it.
bool AdjectiveAfterNoun(Ctx& c) {
  const int p = c.p;
  if (!c.Exists(p - 1) || !c.Is(p, 'a') || !c.Is(p - 1, 'n') || c.SomeCodeIn(p - 1, 'a', 6, "fe") || c.Is(p - 1, 's'))
    return false;
  // Guards the tests at P-3. With P at 5 they look at an adjective or a noun at 2, a separator at
  // 3 and the noun at 4.
  const bool commaBefore = c.Exists(p - 3) && c.Separator(p - 2);
  if (commaBefore && c.Only(p - 3, 'a') && c.SomeCodeIn(p - 3, 'a', 6, "afe")) return false;
  if (c.Sem(p, "apnxy") && commaBefore && c.Sem(p - 3, "apnxy") && !c.Sem(p - 1, "apnxy")) return false;
  // The word before P can itself be an infinitive with its valency frame filled; its noun reading
  // is then too doubtful to carry an adjective.
  if (c.Exists(p - 2) && c.Is(p - 1, 'i') && c.ValencyFrameFills(p - 1)) return false;
  return c.Agrees(p - 1, 'n', p, 'a');
}

// Rule 36: P in a chain of more than two agreeing adjectives between separators.
bool AdjectiveChain(Ctx& c) {
  if (!c.Is(c.p, 'a')) return false;
  int counted = 0;
  bool single = false;
  for (int step : {2, -2}) {
    // Each word is compared with P, not with its neighbour, and the separator lies one step back
    // towards P. From P at 5 the walk right visits 7 and 9 with separators at 6 and 8, the walk
    // left visits 3 with a separator at 4.
    for (int q = c.p + step; c.Exists(q) && c.Separator(q - step / 2) && c.Is(q, 'a') && c.Agrees(c.p, 'a', q, 'a');
         q += step) {
      ++counted;
      single = single || c.OneClass(q);
    }
  }
  // P is not counted, so the chain has at least four members including P: the words 3, 7 and 9
  // around P at 5 give 3 and pass. At least one counted word must be unambiguous, or the whole
  // chain could be nouns.
  return counted > 2 && single;
}

// Rule 39: the adjective reading belongs to a noun to the left.
bool AdjectiveOfNounLeft(Ctx& c) {
  const int p = c.p;
  if (!c.Is(p, 'a')) return false;
  // A separator, preposition or 's' word directly before P cuts it off from any noun to the left,
  // and so does an adverb that follows a separator.
  if (c.Exists(p - 1) && (c.Separator(p - 1) || c.Is(p - 1, 'p') || c.Is(p - 1, 's'))) return false;
  if (c.Exists(p - 2) && c.Is(p - 1, 'd') && c.Separator(p - 2)) return false;
  // The second, agreement-based search runs only when the first finds no existing word.
  int o = FindNounOfAdjectiveLeft(c.e, I16(p));
  if (!c.Exists(o)) o = FindAgreeingNounLeft(c.e, I16(p), 'a');
  const int r = c.Exists(o) ? c.GroupStart(o) : -1;
  if (r < 0) return false;
  // False only if both O and the first word of its group can premodify P and O can be an 's' or
  // 'h' word or an adjective with a[6] in "fe". Then O may simply belong to P's own noun group.
  const bool apart = !c.PreModifies(o, p) || !c.PreModifies(r, p) ||
                     (!c.Is(o, 's') && !c.Is(o, 'h') && !c.SomeCodeIn(o, 'a', 6, "fe"));
  return apart && !c.Is(r - 1, 'p');
}

using NounRule = PosRule<Ctx>;

// The first argument is the number of the weight, here equal to the place in the table. The rules
// test P from different sides and do not exclude one another.
constexpr NounRule kAgainstNoun[] = {
    Rule<Ctx>(0, [](Ctx& c) { return c.Is(c.p - 1, 't') && !c.Agrees(c.p - 1, 't', c.p, 'n'); }),
    Rule<Ctx>(1,
              [](Ctx& c) {
                return c.Is(c.p - 1, 'a') && c.SomeCodeIn(c.p - 1, 'a', 6, "afe") && !c.Agrees(c.p - 1, 'a', c.p, 'n');
              }),
    Rule<Ctx>(2,
              [](Ctx& c) {
                return c.Is(c.p - 1, 's') && c.SomeCodeIn(c.p - 1, 's', 4, "bcdef") && !c.Agrees(c.p - 1, 's', c.p, 'n');
              }),
    Rule<Ctx>(3, [](Ctx& c) { return c.Only(c.p - 1, 'm') && !CliticOfQuestionVerb(c); }),
    Rule<Ctx>(4,
              [](Ctx& c) {
                // A noun directly before P speaks against P, unless P can be the subject of the
                // following verb after a prepositional group, as tested by the helper.
                return c.Only(c.p - 1, 'n') && c.LowerCaseTestFails(c.p - 1) &&
                       c.NoSubjectAfterPrepositionalGroup(c.p - 1);
              }),
    Rule<Ctx>(5,
              [](Ctx& c) {
                const int q = c.p - 2;
                // After a noun or adjective the comma may just separate the members of a list, so
                // only other words before it count. An adjective right after P also supports the
                // noun.
                return c.Exists(q) && c.Mark(c.p - 1) == ',' && !c.Is(q, 'n') && !c.Is(q, 'a') && !c.IsNullWord(q) &&
                       !c.Is(c.p + 1, 'a');
              }),
    Rule<Ctx>(6,
              [](Ctx& c) {
                return c.Is(c.p + 1, 't') && c.NoPreModifier() && !(c.m >= 0 && c.SomeCode(c.m, 'n', 65, 'm'));
              }),
    Rule<Ctx>(7, UngovernedAfterVerb),
    Rule<Ctx>(8, [](Ctx& c) { return c.Is(c.p - 1, 'h') && !c.Agrees(c.p - 1, 'h', c.p, 'n'); }),
    Rule<Ctx>(9,
              [](Ctx& c) {
                const int p = c.p;
                // The counterpart of rule 4 for the noun on the right. The case exception is the
                // mirror of LowerCaseTestFails: here P carries the 'z' and the word after it is
                // the one with case 'L'.
                return c.Only(p + 1, 'n') && !c.Code1U(p + 1) && !c.TitleBeforeName(p + 1) &&
                       !(c.SomeCode(p, 'n', 31, 'z') && c.Case(p + 1) == 'L' &&
                         (!c.Exists(p - 1) || c.Case(p - 1) != 'L') && c.Case(p) != 'L' &&
                         (c.Is(p + 1, 'n') || c.IsNullWord(p + 1)));
              }),
    Rule<Ctx>(10,
              [](Ctx& c) {
                if (!c.SomeCode(c.p, 'n', kPosSemanticClass, 'm')) return false;
                for (char x : {'t', 's', 'a', 'h', 'p'})
                  if (c.Is(c.p - 1, x)) return false;
                return true;
              }),
    Rule<Ctx>(11,
              [](Ctx& c) {
                const int p = c.p;
                // The first exception looks right, where the adverb belongs to a following
                // adjective. The other three look left for support of the noun: an agreeing 's' or
                // 'h' word, or a coordinated noun of the same semantic class.
                return c.Only(p + 1, 'd') && GetEnclosureMarkAt(c.e, I16(p + 1)) != kQuoteMark &&
                       !(c.Exists(p + 2) && c.SomeCodeIn(p + 1, 'd', 4, "xzwj") && c.Is(p + 2, 'a')) &&
                       !(c.Is(p - 1, 's') && c.Agrees(p - 1, 's', p, 'n')) &&
                       !(c.Exists(p - 2) && c.Is(p - 2, 'n') && c.SameSemClass(p, p - 2) && c.Is(p - 1, 'c')) &&
                       !(c.Is(p, 'n') && c.Is(p - 1, 'h') && c.Agrees(p - 1, 'h', p, 'n'));
              }),
    Rule<Ctx>(12,
              [](Ctx& c) {
                const int w = c.w;
                // A group that starts with a word read only as 't' or 's' is surely a noun group
                // and spares P. If W has a further reading, the pronoun before it still counts.
                return c.Only(w - 1, 'm') && !c.Is(w - 2, 'p') && !c.SomeCode(w - 1, 'm', 3, 'q') &&
                       (!c.OneClass(w) || (!c.Is(w, 't') && !c.Is(w, 's')));
              }),
    Rule<Ctx>(13,
              [](Ctx& c) {
                const int p = c.p;
                if (c.b < 0 || !c.Only(c.b, 'n') || c.Is(c.w, 't') || c.Is(c.w, 's') || c.Is(c.w, 'h')) return false;
                if (!c.LowerCaseTestFails(c.b) || c.Is(p - 1, 'g')) return false;
                const int s = c.GroupStart(c.b);
                // After a preposition the subject test alone decides; the "de" exception below is
                // not reached.
                if (s >= 0 && c.Is(s - 1, 'p')) return c.NoSubjectAfterPrepositionalGroup(c.b);
                return !(c.SomeCode(p, 'n', 65, 'f') && c.Exists(p + 2) && c.Prep3(p + 1) == 'd' &&
                         c.NounRight(p + 1) >= 0);
              }),
    Rule<Ctx>(14,
              [](Ctx& c) {
                const int w = c.w;
                const int letter = c.Code(w - 1, 'd', 3);
                // An adverb before the group counts only if no word governs P as a noun. An
                // adjective at W after a degree adverb is left out, since the adverb then belongs
                // to that adjective.
                return c.Only(w - 1, 'd') && letter != 'r' && letter != '7' && letter != 'I' &&
                       c.GoverningWordPos(c.p, 'n') < 0 && !c.Is(w, 't') && !c.Is(w, 's') && !c.Is(w, 'd') &&
                       (!c.Is(w, 'a') || !c.SomeCodeIn(w - 1, 'd', 4, "xzwj"));
              }),
    Rule<Ctx>(15,
              [](Ctx& c) {
                return c.Only(c.p + 1, 'm') && !c.SomeCodeIn(c.p + 1, 'm', 4, "beij") && !c.SomeCode(c.p + 1, 'm', 3, 'x');
              }),
    Rule<Ctx>(16, AdverbReadingAlone),
    Rule<Ctx>(17,
              [](Ctx& c) {
                const int p = c.p, m = c.m;
                // Extends rule 9 from an adjacent noun to one reached over its modifiers. M must
                // be unambiguous, and P+1 must be able to premodify it, or no second noun group
                // starts there.
                if (m < 0 || !c.OneClass(m) || c.Opener(p + 1) || (c.Code1U(m) && m == p + 1)) return false;
                if (c.SomeCode(m, 'n', kPosSecondSemantic, 'q') || c.SomeCode(m, 'n', 65, 'm') || !c.PreModifies(p + 1, m)) return false;
                if (c.SomeCode(p, 'n', 31, 'I') && c.Is(p + 1, 'h') && c.SomeCodeIn(m, 'n', kPosSecondSemantic, "ys")) return false;
                if (c.Is(c.w - 1, 'p')) return false;
                // The title exception is narrower than in rule 9: beyond TitleBeforeName, P needs
                // a letter of "ao", and M needs one too or must pass Code1U.
                return !(c.TitleBeforeName(m) && c.SomeCodeIn(p, 'n', kPosSecondSemantic, "ao") &&
                         (c.SomeCodeIn(m, 'n', kPosSecondSemantic, "ao") || c.Code1U(m)));
              }),
    Rule<Ctx>(18, [](Ctx& c) { return c.ModalBeforeNounAtP(); }),
    Rule<Ctx>(19, [](Ctx& c) { return c.SomeCode(c.p, 'n', 36, 'b') && c.AnyWordCode406Blank(c.p); }),
    Rule<Ctx>(20, TimeWordAlone),
    Rule<Ctx>(21, AdjectiveAfterNoun),
    Rule<Ctx>(22,
              [](Ctx& c) {
                return c.SomeCode(c.p, 'a', 30, 'x') && !c.SomeCode(c.p, 'n', 31, 'l') && c.Code(c.p - 1, 't', 3) == 'a' &&
                       c.Agrees(c.p - 1, 't', c.p, 'a');
              }),
    Rule<Ctx>(23,
              [](Ctx& c) {
                // P read as a degree adverb would modify the word after it; a premodifier before P
                // supports the noun instead and stops the rule.
                return c.SomeCodeIn(c.p, 'd', 4, "xzwj") && c.FreeModifier(c.p + 1) && c.CanBe(c.p, 'n', 4, 3) &&
                       c.NoPreModifier();
              }),
    Rule<Ctx>(24,
              [](Ctx& c) {
                return c.Is(c.p, 'a') && c.Is(c.p + 1, 'n') && c.SomeCodeIn(c.p, 'a', 6, "fe") &&
                       c.Agrees(c.p + 1, 'n', c.p, 'a');
              }),
    Rule<Ctx>(25,
              [](Ctx& c) {
                // With P at 4: separator at 5, a pure adjective at 6 and a pure noun at 7. P must
                // agree with the noun, of which both adjectives are then modifiers.
                return c.Is(c.p, 'a') && c.Exists(c.p + 3) && c.Separator(c.p + 1) && c.Only(c.p + 2, 'a') &&
                       c.Only(c.p + 3, 'n') && c.Agrees(c.p, 'a', c.p + 3, 'n');
              }),
    Rule<Ctx>(26, [](Ctx& c) { return c.b >= 0 && c.Only(c.b, 'n') && c.Is(c.p, 'd') && !c.OneClass(c.w); }),
    Rule<Ctx>(27,
              [](Ctx& c) {
                return c.Is(c.p, 'a') && c.Exists(c.p + 2) && c.OpeningQuote(c.p + 1) && c.Is(c.p + 2, 'n') &&
                       c.Agrees(c.p, 'a', c.p + 2, 'n');
              }),
    Rule<Ctx>(28,
              [](Ctx& c) {
                // Both readings fill their frames, so the frames cannot decide. The lack of a
                // premodifier or preposition before P then tells against the noun; the start of
                // the sentence counts as such a lack.
                return c.Is(c.p, 'v') && c.CanMatchFrame(c.p, 'n') && c.CanMatchFrame(c.p, 'v') &&
                       (!c.Exists(c.p - 1) || (!c.PreModifies(c.p - 1, c.p) && !c.Is(c.p - 1, 'p')));
              }),
    Rule<Ctx>(29,
              [](Ctx& c) {
                // P can be an adverb standing between the verb and the adjective that the verb
                // governs.
                return c.Is(c.p - 1, 'v') && c.Is(c.p, 'd') && c.Is(c.p + 1, 'a') && c.GovernedBy(c.p - 1, 'a', c.p + 1);
              }),
    Rule<Ctx>(30,
              [](Ctx& c) {
                const int p = c.p;
                // P must be the first word of its group, so that nothing between the pronoun and P
                // marks a noun. An agreeing adjective or participle then fits the pronoun.
                return p == c.w && c.Only(p - 1, 'm') && !c.Opener(p - 1) &&
                       ((c.Is(p, 'a') && c.Agrees(p - 1, 'm', p, 'a')) || (c.Is(p, 'e') && c.Agrees(p - 1, 'm', p, 'e')));
              }),
    Rule<Ctx>(31,
              [](Ctx& c) {
                const int p = c.p;
                const bool free = (c.Is(p + 1, 'e') && !c.SomeCode(p + 1, 'v', 3, 'q')) ||
                                  (c.Is(p + 1, 'a') && !c.SomeCode(p + 1, 'a', 31, 'q'));
                // A premodifier before P spares it only if that word cannot also be a verb. The
                // modifier after P must have a governor of its own as an adjective.
                return c.SomeCodeIn(p, 'd', 4, "xzwj") && free && c.Is(p, 'n') &&
                       (!c.PreModifies(p - 1, p) || c.Is(p - 1, 'v')) && c.SomeCode(p, 'n', kPosSecondSemantic, 'm') &&
                       c.GoverningWordPos(p + 1, 'a') >= 0;
              }),
    Rule<Ctx>(32, [](Ctx& c) { return c.Aux(c.p, '1') && c.Is(c.p + 1, 'e'); }),
    Rule<Ctx>(33,
              [](Ctx& c) {
                // The word between can itself be the noun that the article introduces, so an
                // article that disagrees with P is taken as belonging to that word.
                return c.Exists(c.p - 2) && c.Only(c.p - 2, 't') && c.Is(c.p - 1, 'n') && c.Is(c.p - 1, 'a') &&
                       !c.Agrees(c.p - 2, 't', c.p, 'n');
              }),
    Rule<Ctx>(34,
              [](Ctx& c) {
                // The adjective fits neither P as a noun nor a noun further right, so it is left
                // to the verb reading of P, which must govern an adjective; no particular position
                // is given to that test.
                return c.Is(c.p, 'v') && c.Only(c.p + 1, 'a') && !c.Agrees(c.p, 'n', c.p + 1, 'a') &&
                       c.NounRight(c.p + 1) < 0 && c.GovernedBy(c.p, 'a', -1);
              }),
    Rule<Ctx>(35,
              [](Ctx& c) {
                const int p = c.p;
                // With P at 5: article at 1, noun at 2, adjective at 3, separator at 4. Agreement
                // is checked between the two adjectives, which makes P the second modifier of the
                // noun.
                return c.Is(p, 'a') && c.Exists(p - 4) && c.Separator(p - 1) && c.Only(p - 2, 'a') &&
                       c.Agrees(p - 2, 'a', p, 'a') && c.Only(p - 3, 'n') && c.Is(p - 4, 't');
              }),
    Rule<Ctx>(36, AdjectiveChain),
    Rule<Ctx>(37,
              [](Ctx& c) {
                const int p = c.p;
                const int adverb = c.Code(p - 3, 'd', 3);
                // Positions P-3 to P follow the shape "más alto que ancho": degree adverb,
                // adjective, conjunction, adjective. An adjective at P-2 with a[31] 'q' needs no
                // adverb before it.
                const bool afterThan = p == c.w && c.Exists(p - 2) && c.Code(p - 1, 'j', 3) == 'e' && c.Is(p, 'a') &&
                                       c.Is(p - 2, 'a') && (c.SomeCode(p - 2, 'a', 31, 'q') || adverb == 'm' || adverb == 'h');
                return afterThan || c.ComparativeBeforeThan();
              }),
    Rule<Ctx>(38,
              [](Ctx& c) {
                const int p = c.p;
                // A participle set off by a comma after an agreeing noun, with its own
                // prepositional group, modifies that noun. With P at 5 the noun is at 3 and the
                // preposition at 6.
                return c.Is(p, 'e') && c.Exists(p - 2) && c.Mark(p - 1) == ',' && c.Is(p - 2, 'n') && c.Exists(p + 2) &&
                       c.Is(p + 1, 'p') && c.NounRight(p + 1) >= 0 && c.Agrees(p - 2, 'n', p, 'e');
              }),
    Rule<Ctx>(39, AdjectiveOfNounLeft),
    Rule<Ctx>(40,
              [](Ctx& c) {
                const int16_t p = I16(c.p);
                // The two class tests must come out opposite, zero for the adjective and non-zero
                // for the noun, so that the adjective is the better supported reading of a P that
                // something governs as an adjective.
                return c.Is(p, 'a') && ClassAllHaveShortCodeNAt(c.e, p, 'a') == 0 && c.GoverningWordPos(p, 'a') >= 0 &&
                       ClassAllHaveShortCodeNAt(c.e, p, 'n') != 0 && c.NoPreModifier() && !c.PostModifies(p + 1, p);
              }),
};
// Rules 0 to 40 make 41. Only the count is checked, not the numbering, so a new rule needs its own
// weight number as well as a higher count here.
static_assert(std::size(kAgainstNoun) == 41);

}  // namespace

int ScoreAgainstNoun(CEngine* e, int16_t p) {
  // The direction is asked for class 'n' on the against side, which has to match the fixed row
  // kAgainstRow.
  Ctx c(e, p, PosTrainingDirection(e, p, 'n', false));
  return RunPosRules<Ctx>(c, kAgainstNoun);
}

}  // namespace es_en
