// Evidence for the noun reading of a word: determiners and agreeing
// modifiers around it, prepositional government, subject-verb agreement,
// coordination, appositions, names and capitals.
#include <iterator>

#include "engine/core/char_tests.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/pos_rule_runner.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// Rules do their position arithmetic in int, while the engine calls take int16_t, so each position
// handed to them directly is narrowed here.
int16_t I16(int v) { return static_cast<int16_t>(v); }

constexpr int16_t kForRow = 2;

// One context is built per scored word and passed to every rule, so a rule needs no state of its
// own.
struct CNounForContext : CScoreContext {
  CNounForContext(CEngine* e, int16_t p, int16_t direction)
      : CScoreContext(e, p, kForRow, direction), w(GroupStart(p)) {}
  // Found once in the constructor and const afterwards, so rules 17 to 20 and 35 look at the same
  // two words, w-1 and w-2. With a group starting at 5, the preposition is sought at 4 and its
  // governor at 3.
  const int w;  // the first word of P's noun group
};

using Ctx = CNounForContext;

// --- The determiner rules, tried at P-1 and again at P-2 before an opening quote ---

bool NumeralBefore(const Ctx& c, int d) { return c.Is(d, 'h') && c.Agrees(d, 'h', c.p, 'n'); }
bool ArticleBefore(const Ctx& c, int d) { return c.Is(d, 't') && c.Agrees(d, 't', c.p, 'n'); }

// A determiner of code position 4 in "bcdef" agreeing with the noun; one of
// letter 5 'b' also needs the noun's number letter 35 to fit.
bool DeterminerBefore(const Ctx& c, int d) {
  // The determiner must pass all three tests before its letter 5 is looked at.
  if (!c.Is(d, 's') || !c.SomeCodeIn(d, 's', 4, "bcdef") || !c.Agrees(d, 's', c.p, 'n')) return false;
  const int p = c.p;
  // Letter 35 'b' needs CanBe(p, 'n', 7, 1), '0' needs CanBe(p, 'n', 7, 2), and 'd' passes with
  // either. This branch returns at once, so the check on a following noun below does not apply to
  // it.
  if (c.SomeCode(d, 's', 5, 'b'))
    return (c.SomeCodeIn(p, 'n', 35, "bd") && c.CanBe(p, 'n', 7, 1)) ||
           (c.SomeCodeIn(p, 'n', 35, "0d") && c.CanBe(p, 'n', 7, 2));
  // When P can also be an adjective and the next word is only a noun that agrees with the
  // determiner, the determiner may belong to that noun instead, so it is no evidence for P.
  return !c.Is(p, 'a') ||
         !(c.Only(p + 1, 'n') && c.Agrees(d, 's', p + 1, 'n') && c.SomeCodeIn(p, 'a', 6, "afe"));
}

// The determiner rules are repeated at P-2 only under this test, which keeps them from skipping
// over an ordinary word at P-1.
bool QuoteAfterDeterminer(const Ctx& c) { return c.Exists(c.p - 2) && c.OpeningQuote(c.p - 1); }

// --- Shared shapes -------------------------------------------------------------------

// A noun or pronoun at q, no clause opener, beyond a separator at `between`.
bool NominalBeyondSeparator(const Ctx& c, int q, int between) {
  // The caller chooses the side: rule 21 passes P-2 and P-1, rule 24 passes P+2 and P+1.
  return c.Exists(q) && c.Separator(between) && c.NounOrPronoun(q) && !c.Opener(q);
}

// The preposition before P's noun group and the word before it.
bool PrepositionBeforeGroup(const Ctx& c) { return c.Exists(c.w - 2) && c.Is(c.w - 1, 'p'); }

// Rules 17, 18 and 35 share this shape and differ in what they then ask of the verb at w-2.
bool VerbGovernsGroup(const Ctx& c) { return PrepositionBeforeGroup(c) && c.Is(c.w - 2, 'v'); }

// A relative pronoun after P (code position 3 'q', letter 19 neither 'T' nor 'L').
bool RelativeAfter(Ctx& c) {
  const int l = c.Code(c.p + 1, 'm', 19);
  return c.SomeCode(c.p + 1, 'm', 3, 'q') && l != 'T' && l != 'L';
}

// A missing neighbour counts as not capitalised, so rules 49 and 50 can still hold at the edge of
// the sentence.
bool NotCapitalised(const Ctx& c, int q) { return !c.Exists(q) || c.Case(q) != 'L'; }

// Rule 53: a word left of P-1 governs P as its valency slot.
bool GovernedFromAfar(Ctx& c) {
  ComplementSlot slot{};
  // Starts at -1 so that a search that sets no governor does not leave a usable position behind.
  int16_t governor = -1;
  RunFindGoverningWord(c.e, &slot, I16(c.p), 'n', &governor);
  // The slot must be filled and must be P itself, and the governor must stand left of P-1. For P =
  // 6 it may be at 4 at most; a verb at 5 is the case of rule 10.
  if (slot.kindLetter == 0 || slot.position != c.p || !c.Exists(governor) || governor >= c.p - 1) return false;
  // A possible adjective just before P, or P itself as an adjective agreeing with a noun after it,
  // makes the slot doubtful, so the rule does not hold.
  return !c.Is(c.p - 1, 'a') && !(c.Is(c.p, 'a') && c.Is(c.p + 1, 'n') && c.Agrees(c.p, 'a', c.p + 1, 'n'));
}

// Rules 29 and 30: an apposition between commas or brackets, over "de" groups.
int16_t Apposition(Ctx& c) {
  // Returns the number of the rule that holds, or -1 for none, as a Chosen entry of the table
  // expects. The mark before P fixes which closing mark is accepted.
  const int p = c.p;
  const char open = c.Mark(p - 1);
  if (!c.Exists(p - 2) || (open != ',' && open != '(') || !c.Sem(p, "apnxy")) return -1;
  const int h = c.NounLeft(p - 1);
  if (h < 0 || !c.Sem(h, "apnxy")) return -1;
  // Each round goes to the end of the group of x and looks at the word after it. With P = 4 and
  // its group ending at 5, a "de" at 6 leads to the noun at 7; if that group ends at 7 and a comma
  // stands at 8, the result is 29.
  for (int x = p; x >= 0;) {
    const int end = c.GroupEnd(x);
    const int i = end < 0 ? -1 : end + 1;
    if (!c.Exists(i)) return -1;
    if (open == ',' && c.Mark(i) == ',') return 29;
    if (open == '(' && c.Mark(i) == ')') return 30;
    const int next = c.Prep3(i) == 'd' ? c.NounRight(i) : -1;
    // Covers both a word other than "de" and a search that finds no noun further right. Because x
    // must grow in every round, the loop ends.
    if (next <= x) return -1;
    x = next;
  }
  return -1;
}

// Rule 54: coordinated with the noun before a "de" group further left.
bool CoordinatedBeforeDeGroup(Ctx& c) {
  // For P = 8 with a separator at 7 and a noun group starting at 5, "de" must stand at 4 and the
  // noun to be coordinated with P at 3. Another "de" must follow P at 9.
  const int p = c.p;
  if (!c.Exists(p + 1) || c.Prep3(p + 1) != 'd' || !c.Exists(p - 3) || !c.Separator(p - 1)) return false;
  // Three possible adjectives with separators between them, such as 4, 6 and 8 for P = 8, look
  // like a list of adjectives, which says nothing for the noun.
  if (c.Exists(p - 4) && c.Is(p, 'a') && c.Is(p - 2, 'a') && c.Separator(p - 3) && c.Is(p - 4, 'a')) return false;
  const int k = c.GroupStart(c.NounLeft(p - 1));
  return k >= 0 && c.Exists(k - 2) && c.Prep3(k - 1) == 'd' && c.Is(k - 2, 'n') && c.Coordinated(k - 2, p);
}

// Rule 55: an adjective after a noun that is no adjective itself.
bool NounBeforeAdjective(Ctx& c) {
  const int p = c.p;
  // P must have a noun reading, and neither a determiner reading nor an adjective reading with
  // letter 6 'f' or 'e', so that the adjective after it has a noun to modify.
  if (!c.Is(p + 1, 'a') || !c.Is(p, 'n') || c.SomeCodeIn(p, 'a', 6, "fe") || c.Is(p, 's')) return false;
  const bool commaBefore = c.Exists(p - 2) && c.Separator(p - 1);
  // A word before the separator that is only an adjective suggests that P continues a list of
  // adjectives.
  if (commaBefore && c.Only(p - 2, 'a') && c.SomeCodeIn(p - 2, 'a', 6, "afe")) return false;
  if (c.Sem(p + 1, "apnxy") && commaBefore && c.Sem(p - 2, "apnxy") && !c.Sem(p, "apnxy")) return false;
  // An 'i' reading of P whose valency frame is filled competes with the noun reading, so the rule
  // gives way to it.
  if (c.Exists(p - 1) && c.Is(p, 'i') && c.ValencyFrameFills(p)) return false;
  return c.Agrees(p, 'n', p, 'a') && !(c.Only(p - 1, 'n') && c.Agrees(p - 1, 'n', p, 'a'));
}

// Rule 58: the clause government of the adjective reading leaves an entry zero.
bool AdjectiveGovernsNoClause(const Ctx& c) {
  // Without an adjective reading there is nothing to rule out, so the test passes.
  if (!c.Is(c.p, 'a')) return true;
  // Zeroed first, so an entry that the search leaves alone reads as not found.
  PrepositionalFrame record{};
  FindClauseGovernment(c.e, &record, I16(c.p), 'a', -1);
  return record.argumentMask == 0 || record.searchResult == 0;
}

// Returns the grade from Agreement rather than yes or no; 0 means that the next word gives no
// evidence.
int SubjectOfNextVerb(Ctx& c) {
  const int p = c.p;
  if (!c.Is(p + 1, 'v') || c.Is(p + 1, 'g') || c.Is(p + 1, 'e') || c.Is(p + 1, 'i')) return 0;
  // A noun after a preposition is normally its object and not the subject of the verb, so the
  // preposition blocks the rule unless its letter 2 is 'e' or '1'.
  if (c.Exists(p - 1) && c.Is(p - 1, 'p') && !c.SomeCodeIn(p - 1, 'p', 2, "e1")) return 0;
  return c.Agreement(p, p + 1);
}

int SubjectOfLaterVerb(Ctx& c) {
  const int v = c.NextVerbOrOpener(c.p, 0);
  // A verb directly after P is left to rule 14, so the two rules do not count the same verb twice.
  // The comparison also drops a negative search result.
  if (v <= c.p + 1 || c.Is(v, 'g') || c.Is(v, 'e')) return 0;
  return c.Agreement(c.p, v);
}

using NounRule = PosRule<Ctx>;

// The first argument is the rule's number, not its place in the table: 53 stands after 10, and 0,
// 1 and 3 occur twice. Rule entries answer yes or no, Graded entries return a grade, and Chosen
// entries return the number of the rule that holds or -1.
constexpr NounRule kForNoun[] = {
    Rule<Ctx>(0, [](Ctx& c) { return NumeralBefore(c, c.p - 1); }),
    Rule<Ctx>(1, [](Ctx& c) { return ArticleBefore(c, c.p - 1); }),
    Rule<Ctx>(2,
              [](Ctx& c) {
                return c.Is(c.p - 1, 'a') && c.SomeCodeIn(c.p - 1, 'a', 6, "afe") && c.Agrees(c.p - 1, 'a', c.p, 'n');
              }),
    Rule<Ctx>(3, [](Ctx& c) { return DeterminerBefore(c, c.p - 1); }),
    Chosen<Ctx>([](Ctx& c) -> int16_t {
      const int q = c.p + 1;
      if (!c.Is(q, 'a') || !c.SomeCodeIn(q, 'a', 6, "abde") || !c.Agrees(q, 'a', c.p, 'n')) return -1;
      // The same agreeing adjective counts under 4 when the word has one class and under 5 when it
      // is still ambiguous, so the two cases can be weighed apart.
      return c.OneClass(q) ? 4 : 5;
    }),
    Rule<Ctx>(6, [](Ctx& c) { return c.Is(c.p + 1, 'e') && c.Agrees(c.p + 1, 'e', c.p, 'n'); }),
    Rule<Ctx>(7, [](Ctx& c) { return c.Is(c.p + 1, 'p') && c.GovernmentFinds(c.p, 'n', c.p + 1); }),
    Rule<Ctx>(8, [](Ctx& c) { return c.Exists(c.p + 1) && c.Prep3(c.p + 1) == 'd' && c.GroupHead(c.p + 2) >= 0; }),
    Rule<Ctx>(9, [](Ctx& c) { return c.Exists(c.p - 2) && c.Prep3(c.p - 1) == 'd' && c.NounLeft(c.p - 1) >= 0; }),
    Rule<Ctx>(10, [](Ctx& c) { return c.Is(c.p - 1, 'v') && c.GovernedBy(c.p - 1, 'n', c.p); }),
    Rule<Ctx>(53, GovernedFromAfar),
    Rule<Ctx>(11,
              [](Ctx& c) {
                // Accepts any quote or bracket character, while the repeated rule 1 at the end of
                // the table asks for an opening quote. After an article and an opening quote both
                // tests can hold.
                const char m = c.Mark(c.p - 1);
                return c.Exists(c.p - 2) && c.Is(c.p - 2, 't') && (IsQuoteChar(c.e, m) || IsBracketChar(c.e, m)) &&
                       c.Agrees(c.p - 2, 't', c.p, 'n');
              }),
    Rule<Ctx>(12,
              [](Ctx& c) {
                return c.Is(c.p - 1, 'v') && HasVerbGovernment(c.e, GetWordAt(c.e, I16(c.p - 1)), '*', 2, -1) != 0 &&
                       !c.SomeCode(c.p - 2, 'm', 4, 'b');
              }),
    Rule<Ctx>(13, [](Ctx& c) { return c.CanMatchFrame(c.p, 'n'); }),
    Graded<Ctx>(14, SubjectOfNextVerb),
    Rule<Ctx>(15, RelativeAfter),
    Graded<Ctx>(16, SubjectOfLaterVerb),
    Rule<Ctx>(17, [](Ctx& c) { return VerbGovernsGroup(c) && c.GovernmentFinds(c.w - 2, 'v', c.w - 1); }),
    Rule<Ctx>(18, [](Ctx& c) { return VerbGovernsGroup(c) && c.GovernedBy(c.w - 2, 'n', c.p); }),
    Rule<Ctx>(35,
              [](Ctx& c) {
                return VerbGovernsGroup(c) && c.Prep3(c.w - 1) == 'a' && c.StarFlag2(c.w - 2) && c.Sem(c.p, "apnxy");
              }),
    Rule<Ctx>(19,
              [](Ctx& c) {
                // The noun search runs only when a preposition stands before the group; otherwise
                // b stays -1 and the rule fails.
                const int b = PrepositionBeforeGroup(c) ? c.NounLeft(c.w - 1) : -1;
                return b >= 0 && c.GovernmentFinds(b, 'n', c.w - 1);
              }),
    Rule<Ctx>(20,
              [](Ctx& c) {
                return PrepositionBeforeGroup(c) && c.Is(c.w - 2, 'a') && c.GovernmentFinds(c.w - 2, 'a', c.w - 1);
              }),
    Rule<Ctx>(21, [](Ctx& c) { return NominalBeyondSeparator(c, c.p - 2, c.p - 1) && c.Coordinated(c.p - 2, c.p); }),
    Rule<Ctx>(59,
              [](Ctx& c) {
                // The first two tests are those of rule 21, so this rule adds evidence to it when
                // both words also have a semantic letter from the set.
                return NominalBeyondSeparator(c, c.p - 2, c.p - 1) && c.Coordinated(c.p - 2, c.p) &&
                       c.Sem(c.p - 2, "ngby") && c.Sem(c.p, "ngby");
              }),
    Rule<Ctx>(57,
              [](Ctx& c) {
                // Holds only where rule 21 fails: the nearest nominal does not match P, but the
                // noun before its "de" does. For P = 8 the nominal is at 6, "de" at 5 and the
                // coordinated noun at 4.
                return NominalBeyondSeparator(c, c.p - 2, c.p - 1) && !c.Coordinated(c.p - 2, c.p) &&
                       c.Exists(c.p - 4) && c.Prep3(c.p - 3) == 'd' && c.Is(c.p - 4, 'n') && c.Coordinated(c.p - 4, c.p);
              }),
    Rule<Ctx>(61,
              [](Ctx& c) {
                // The fixed pattern for P = 5 is a nominal at 1, a comma at 2, a 'y' conjunction
                // at 3 and a 'd' word at 4.
                return c.Exists(c.p - 4) && c.Code(c.p - 2, 'c', 3) == 'y' && c.Mark(c.p - 3) == ',' &&
                       c.NounOrPronoun(c.p - 4) && c.Code(c.p - 1, 'd', 3) == 'I' && !c.Opener(c.p - 4) &&
                       c.Coordinated(c.p - 4, c.p);
              }),
    Rule<Ctx>(22, [](Ctx& c) { return c.Code1U(c.p + 1) && (c.Case(c.p + 1) == 'L' || c.Case(c.p + 1) == 'C'); }),
    Rule<Ctx>(23,
              [](Ctx& c) {
                return c.Exists(c.p + 2) && c.SomeCodeIn(c.p + 1, 'd', 4, "xzwj") && c.Is(c.p + 2, 'a') &&
                       c.Agrees(c.p, 'n', c.p + 2, 'a');
              }),
    Rule<Ctx>(24, [](Ctx& c) { return NominalBeyondSeparator(c, c.p + 2, c.p + 1); }),
    Rule<Ctx>(25,
              [](Ctx& c) {
                const int p = c.p;
                // P could itself be an adjective here, so an agreeing modifier is required on both
                // sides before the noun reading gains.
                return c.Exists(p + 1) && c.Is(p - 1, 'a') && c.SomeCodeIn(p, 'a', 6, "afe") &&
                       c.Agrees(p - 1, 'a', p, 'n') &&
                       ((c.Is(p + 1, 'a') && c.Agrees(p + 1, 'a', p, 'n')) ||
                        (c.Is(p + 1, 'e') && c.Agrees(p + 1, 'e', p, 'n')));
              }),
    Rule<Ctx>(26,
              [](Ctx& c) { return c.Sem(c.p, "pxa") && c.SomeCodeIn(c.p, 'n', kPosSecondSemantic, "ao") && c.Code1U(c.p + 1); }),
    Rule<Ctx>(27,
              [](Ctx& c) {
                // Rules 27 and 28 are the same test seen from the left and from the right member
                // of the pair, so each of the two words gets its evidence when it is scored.
                return c.SomeCodeIn(c.p, 'n', 65, "atuy") && c.Exists(c.p + 2) && c.Separator(c.p + 1) &&
                       c.SomeCodeIn(c.p + 2, 'n', 65, "atuy");
              }),
    Rule<Ctx>(28,
              [](Ctx& c) {
                return c.SomeCodeIn(c.p, 'n', 65, "atuy") && c.Exists(c.p - 2) && c.Separator(c.p - 1) &&
                       c.SomeCodeIn(c.p - 2, 'n', 65, "atuy");
              }),
    Chosen<Ctx>(Apposition),
    Rule<Ctx>(31,
              [](Ctx& c) {
                return c.Exists(c.p + 2) && c.Prep3(c.p + 1) == 'd' && c.Prep3(c.p + 2) == 'y' &&
                       c.NounRight(c.p + 2) >= 0;
              }),
    Rule<Ctx>(32,
              [](Ctx& c) {
                return c.Exists(c.p - 2) && c.Separator(c.p - 1) && c.Sem(c.p - 2, "nya") && c.Sem(c.p, "apnxy");
              }),
    Rule<Ctx>(33,
              [](Ctx& c) {
                // P is the middle member of a list. The mark to its left must be a comma, while
                // the right one may be any separator.
                return NominalBeyondSeparator(c, c.p + 2, c.p + 1) && c.Mark(c.p - 1) == ',' &&
                       NominalBeyondSeparator(c, c.p - 2, c.p - 1);
              }),
    Rule<Ctx>(34,
              [](Ctx& c) {
                // Repeats rule 33 and also wants both outer members settled to one class, so
                // wherever this holds rule 33 holds too.
                return NominalBeyondSeparator(c, c.p + 2, c.p + 1) && c.Mark(c.p - 1) == ',' &&
                       NominalBeyondSeparator(c, c.p - 2, c.p - 1) && c.OneClass(c.p - 2) && c.OneClass(c.p + 2);
              }),
    Rule<Ctx>(36,
              [](Ctx& c) {
                const int p = c.p;
                return c.PreModifies(p - 1, p) && c.Is(p + 1, 'a') && !c.SomeCode(p, 'a', 30, 'x') &&
                       c.SomeCodeIn(p + 1, 'a', 6, "abd") && (!c.SomeCodeIn(p, 'a', 6, "fe") || !c.Is(p + 1, 'n')) &&
                       c.Agrees(p, 'n', p + 1, 'a');
              }),
    Rule<Ctx>(37, [](Ctx& c) { return c.SomeCode(c.p - 1, 'a', 30, 'x') && c.Agrees(c.p - 1, 'a', c.p, 'n'); }),
    Rule<Ctx>(38, [](Ctx& c) { return c.Exists(c.p + 1) && c.Sem(c.p, "pxa") && c.Sem(c.p + 1, "nya"); }),
    Rule<Ctx>(39, [](Ctx& c) { return c.Exists(c.p - 2) && c.Is(c.p - 2, 'n') && c.Code(c.p - 1, 'k', 3) == 'i'; }),
    Rule<Ctx>(40,
              [](Ctx& c) {
                return c.Exists(c.p - 3) && c.Mark(c.p - 2) == ',' && c.Only(c.p - 1, 'c') && c.Is(c.p - 3, 'n') &&
                       (!c.SomeCode(c.p - 3, 'n', kPosSecondSemantic, 'q') || c.SomeCode(c.p, 'n', kPosSecondSemantic, 'q'));
              }),
    Rule<Ctx>(41,
              [](Ctx& c) {
                // P must open a segment that ends with it or with the next word, segments being
                // bounded by '|' or the sentence edge. In a sentence of two words P = 1 passes, as
                // there is no word 3; with three words, word 2 must be '|'.
                return (!c.Exists(c.p - 1) || c.Mark(c.p - 1) == '|') && (!c.Exists(c.p + 2) || c.Mark(c.p + 1) == '|');
              }),
    Rule<Ctx>(42,
              [](Ctx& c) {
                return c.PreModifies(c.p - 1, c.p) && c.Is(c.p + 1, 'e') && c.Agrees(c.p, 'n', c.p + 1, 'e');
              }),
    Rule<Ctx>(43, [](Ctx& c) { return c.SomeCodeIn(c.p, 'n', 31, "6") && c.Is(c.p + 1, 'h'); }),
    Rule<Ctx>(44,
              [](Ctx& c) {
                const int p = c.p;
                // The verb stands before P and "a" after it, so P can be the direct object beside
                // a second complement.
                if (!c.Is(p - 1, 'v') || !c.StarFlag2(p - 1) || !c.Exists(p + 2) || c.Prep3(p + 1) != 'a') return false;
                if (HasVerbGovernment(c.e, GetWordAt(c.e, I16(p - 1)), 'A', 2, I16(p + 2)) == 0) return false;
                const int j = c.NounRight(p + 1);
                // The second complement is accepted either as a noun with a fitting semantic
                // letter or as an 'm' word directly after "a".
                return (j >= 0 && c.Sem(j, "apnxy")) || c.SomeCodeIn(p + 2, 'm', 4, "fhij");
              }),
    Rule<Ctx>(45, [](Ctx& c) { return c.Sem(c.p, "ngby") && c.Is(c.p - 1, 'p'); }),
    Rule<Ctx>(46,
              [](Ctx& c) {
                return c.Sem(c.p, "gy") && c.Exists(c.p + 2) && c.Prep3(c.p + 1) == 'd' && c.Sem(c.p + 2, "gy");
              }),
    Rule<Ctx>(47,
              [](Ctx& c) {
                return c.Exists(c.p - 2) && c.Is(c.p - 1, 'i') && c.ValencyFrameFills(c.p - 1) && c.StarFlag2(c.p - 1);
              }),
    Rule<Ctx>(48,
              [](Ctx& c) {
                // Unlike rule 30, this looks only at the word right before the bracket and does
                // not need the closing bracket.
                return c.Exists(c.p - 2) && c.Mark(c.p - 1) == '(' && c.Is(c.p - 2, 'n') && c.Sem(c.p - 2, "apnxy") &&
                       c.Sem(c.p, "apnxy");
              }),
    Rule<Ctx>(49,
              [](Ctx& c) {
                const int i = c.NounLeft(c.p);
                // P's capital counts only when both neighbours lack one, which keeps runs of
                // capitalised words out.
                return i >= 0 && c.SomeCode(i, 'n', 31, 'z') && c.Case(c.p) == 'L' && NotCapitalised(c, c.p - 1) &&
                       NotCapitalised(c, c.p + 1);
              }),
    Rule<Ctx>(50,
              [](Ctx& c) {
                const int p = c.p;
                // The mirror of rule 49: here P carries the 'z' and the capitalised word follows
                // it, so P itself must not be capitalised.
                return c.Exists(p + 1) && c.SomeCode(p, 'n', 31, 'z') && c.Case(p + 1) == 'L' &&
                       NotCapitalised(c, p - 1) && c.Case(p) != 'L' && (c.Is(p + 1, 'n') || c.IsNullWord(p + 1));
              }),
    Rule<Ctx>(51,
              [](Ctx& c) {
                const int p = c.p;
                if (!c.Exists(p - 2) || !c.Is(p - 2, 'v') || !c.Is(p - 1, 'd') || c.Is(p - 1, 'n')) return false;
                // If P can be an adjective, a 'd' word with one of these letters may modify it, or
                // a noun to its right may be what it describes. Either way the noun reading is not
                // supported.
                if (c.Is(p, 'a') && (c.SomeCodeIn(p - 1, 'd', 4, "xzwj") || c.NounRightOfP() >= 0)) return false;
                return c.GovernedBy(p - 2, 'n', p);
              }),
    Rule<Ctx>(52,
              [](Ctx& c) {
                const int j = c.SomeCode(c.p, 'n', 31, 'I') && c.Is(c.p + 1, 'h') ? c.NounRight(c.p + 1) : -1;
                return j >= 0 && c.SomeCodeIn(j, 'n', kPosSecondSemantic, "ys");
              }),
    Rule<Ctx>(54, CoordinatedBeforeDeGroup),
    Rule<Ctx>(55, NounBeforeAdjective),
    Rule<Ctx>(56,
              [](Ctx& c) {
                // A capital at the start of a sentence or clause tells nothing, so position 1 and
                // words after a delimiter are left out. Elsewhere a capitalised noun lemma stands
                // out against a lower-case adjective or verb lemma.
                return c.LemmaCapitalised(c.p, 'n') && c.p != 1 && c.Exists(c.p - 1) && !c.ClauseDelimiter(c.p - 1) &&
                       (c.LemmaLowerCase(c.p, 'a') || c.LemmaLowerCase(c.p, 'v'));
              }),
    Rule<Ctx>(58,
              [](Ctx& c) {
                return RelativeAfter(c) && c.Exists(c.p - 2) && c.Mark(c.p - 1) == ',' && c.Is(c.p - 2, 'n') &&
                       AdjectiveGovernsNoClause(c);
              }),
    Rule<Ctx>(60,
              [](Ctx& c) {
                return c.SomeCode(c.p, 'n', 65, 'f') && c.Exists(c.p + 2) && c.Prep3(c.p + 1) == 'd' &&
                       c.NounRight(c.p + 1) >= 0 && c.Exists(c.p - 1) && c.NounLeft(c.p) >= 0;
              }),
    // A determiner before an opening quote: the determiner rules once more at P-2.
    Rule<Ctx>(0, [](Ctx& c) { return QuoteAfterDeterminer(c) && NumeralBefore(c, c.p - 2); }),
    Rule<Ctx>(1, [](Ctx& c) { return QuoteAfterDeterminer(c) && ArticleBefore(c, c.p - 2); }),
    Rule<Ctx>(3, [](Ctx& c) { return QuoteAfterDeterminer(c) && DeterminerBefore(c, c.p - 2); }),
};
// Numbers 0 to 61 make 62 rules; 4 with 5 and 29 with 30 share an entry, which leaves 60, and the
// three repeats at P-2 bring it to 63. Update the count whenever an entry is added or removed.
static_assert(std::size(kForNoun) == 63);

}  // namespace

// The training direction for the 'n' reading is looked up first because the context carries it
// into the run over the table.
int ScoreForNoun(CEngine* e, int16_t p) {
  Ctx c(e, p, PosTrainingDirection(e, p, 'n', true));
  return RunPosRules<Ctx>(c, kForNoun);
}

}  // namespace es_en
