// Evidence against the adjective reading of a word: neighbours it cannot
// agree with, the signs of a noun, participle, adverb or determiner reading,
// and the long rule 5 for an adjective that modifies and is governed by
// nothing around it.
#include <iterator>

#include "engine/core/char_class.h"
#include "engine/spanish_english/automata/pos_modifier_context.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

using pos_modifier::CModifierContext;

// Looks up the nouns around the word once, in the constructor, so that the many rules below can
// share the answers. A position of -1 means that the search found nothing. The flags ac, closed
// and held12 start false and are filled in while the rules run, which makes the order of the rules
// part of the result.
struct CAdjAgainstContext : CModifierContext {
  CAdjAgainstContext(CEngine* e, int16_t p) : CModifierContext(e, p, 'a', false) {
    l0 = NounOfAdjectiveLeft(p);
    r = ModifiedNounRight(p);
    // The looser search runs only when l0 found nothing, so a negative l1 does not by itself mean
    // that there is no noun on the left; l0 has to be read with it.
    l1 = l0 < 0 ? AgreeingNounLeft(p, 'a') : -1;
    cs = CoordinatedSingulars();
  }
  int l0 = -1, r = -1, l1 = -1;
  bool cs = false;
  bool ac = false, closed = false;  // the adjective chain, found after rule 4
  bool held12 = false;

  bool AgreesA(int q, char x) const { return Agrees(q, x, p, 'a'); }
  bool Code6(const char* set) const { return SomeCodeIn(p, 'a', 6, set); }
  // An adjective at q agreeing with P, or a participle at q agreeing with P
  // while P has no participle reading.
  bool ChainMember(int q) const {
    return (Is(q, 'a') && AgreesA(q, 'a')) || (!Is(p, 'e') && Is(q, 'e') && AgreesA(q, 'e'));
  }
  // A plural-only adjective after two coordinated singular nouns of its gender.
  bool CoordinatedSingulars() const {
    // With P at 5, a noun at 4 whose group starts at 4 and a separator at 3, the second noun is
    // searched for from 3. Both nouns must lack a plural form, but gender is compared with the
    // nearer noun alone.
    if (!CanBePlural(p, 'a') || CanBeSingular(p, 'a')) return false;
    const int n = NounLeft(p);
    const int start = GroupStart(n);
    if (n < 0 || start < 0 || !Separator(start - 1)) return false;
    const int g = NounLeft(start - 1);
    return g >= 0 && !CanBePlural(n, 'n') && !CanBePlural(g, 'n') && AgreesInGender(n, 'n', p, 'a');
  }
  void FindChain();
};

// Sets ac when an agreeing adjective is chained to P through separators, and closed when such a
// member passes OneClass. The left side is walked first, and a OneClass member there ends the
// whole search, so the right side and its corrections are then not looked at.
void CAdjAgainstContext::FindChain() {
  // Steps over word and separator together: with P at 7 it tests the separator at 6 and the word
  // at 5, then 4 and 3. A OneClass member may stand in another enclosure; other members must share
  // that of P.
  for (int q = p; Exists(q - 2) && Separator(q - 1) && ChainMember(q - 2) && (OneClass(q - 2) || SameEnclosure(q - 2, p));
       q -= 2) {
    ac = true;
    if (OneClass(q - 2)) {
      closed = true;
      return;
    }
  }
  // The right side is stricter than the left: the member must have an adjective reading, so a
  // participle does not count, and it must share P's enclosure even when it passes OneClass.
  for (int s = p; Exists(s + 2) && Is(s + 2, 'a') && Separator(s + 1) && AgreesA(s + 2, 'a') && SameEnclosure(s + 2, p);
       s += 2) {
    if (OneClass(s + 2)) closed = true;
    // P may be a noun here, with an article before it and no noun after the chain. If the article
    // agrees with P as a noun, both flags are cleared, including an ac that the left walk had set,
    // and the walk goes on. If it does not agree, the chain counts as adjectives.
    if (Is(p, 'n') && NounRight(s + 2) < 0 && Is(p - 1, 't')) {
      ac = !Agrees(p - 1, 't', p, 'n');
      if (!ac) closed = false;
    } else {
      ac = true;
    }
    if (closed) return;
  }
}

using Ctx = CAdjAgainstContext;
using pos_modifier::Run;
constexpr auto R = &Rule<Ctx>;

// "N , N" of singular-only nouns before a plural-only adjective (rule 2, item 13).
bool CoordinatedNounsBefore(const Ctx& c) {
  return c.l0 < 0 && c.r < 0 && c.AfterCoordinatedSingulars();
}
// A comma before and a question mark after a word without noun reading.
bool CommaThenQuestion(const Ctx& c) {
  // Serves as a veto in both Rule4 and rule 5, so a change here moves two rules.
  return c.Mark(c.p - 1) == ',' && c.Mark(c.p + 1) == '?' && !c.Is(c.p, 'n');
}
// An article of t[3] 'a' agreeing with an adjective of a[30] 'x' (rule 22 for).
bool ArticleBeforeX(const Ctx& c) {
  return c.SomeCode(c.p, 'a', 30, 'x') && !c.SomeCode(c.p, 'n', 31, 'l') && c.Code(c.p - 1, 't', 3) == 'a' &&
         c.AgreesA(c.p - 1, 't');
}
// An adjective of a[32] '8' before a comparing conjunction or an 'x' preposition.
bool ComparativeBeforeComparison(const Ctx& c) {
  return c.SomeCode(c.p, 'a', kPosSecondSemantic, '8') && c.Exists(c.p + 1) &&
         (c.Code(c.p + 1, 'c', 3) == '2' || c.Code(c.p + 1, 'p', 3) == 'x');
}
// After "adjective que" with a marked adjective or a degree adverb before it.
bool AfterComparedAdjective(const Ctx& c) {
  return c.Code(c.p - 1, 'j', 3) == 'e' && c.Is(c.p - 2, 'a') &&
         (c.SomeCode(c.p - 2, 'a', 31, 'q') || c.DegreeMH(c.p - 3));
}
// A participle in brackets after a noun it agrees with.
bool BracketedParticiple(const Ctx& c) {
  return !c.Is(c.p, 'n') && c.Is(c.p, 'e') && !c.StarFlag2(c.p) && c.Mark(c.p - 1) == '(' && c.Is(c.p - 2, 'n') &&
         c.Agrees(c.p, 'a', c.p - 2, 'n');
}
// An agreeing adjective at q beyond a separator at s, in P's enclosure.
bool CoordinatedAdjective(const Ctx& c, int q, int s) {
  return c.Is(q, 'a') && c.Separator(s) && c.AgreesA(q, 'a') && c.SameEnclosure(c.p, q);
}
// An agreeing adjective at q after a comma at q-... and a conjunction ("A, y B").
bool AfterCommaConjunction(const Ctx& c, int q, int comma, int conjunction) {
  // The caller passes the positions, so one test serves both directions. For P at 8 the left call
  // looks at the adjective 5, comma 6 and conjunction 7; the right call looks at the comma 9,
  // conjunction 10 and adjective 11.
  return c.Is(q, 'a') && c.Mark(comma) == ',' && c.Is(conjunction, 'c') && c.AgreesA(q, 'a') &&
         c.SameEnclosure(c.p, q);
}
// A pronoun at q agreeing with P (class x of P).
bool PronounAgrees(const Ctx& c, int q, char x) { return c.Is(q, 'm') && c.Agrees(q, 'm', c.p, x); }

// The items of rule 5, all of which must hold.
bool (*const kRule5Items[])(Ctx&) = {
    [](Ctx& c) {
      // Government blocks the rule only when both entries are found; a first entry alone lets the
      // item pass.
      const CModifierContext::Entries g = c.PrepGovernment(c.p, 'a');
      return !(g.first && g.second) && !c.cs;
    },
    [](Ctx& c) { return !(c.Exists(c.p - 2) && c.Mark(c.p - 1) == '(' && c.NextPrepGovernmentFinds(c.p, 'a')); },
    [](Ctx& c) { return !CommaThenQuestion(c); },
    [](Ctx& c) {
      const CModifierContext::Entries g = c.ClauseGovernment(c.p, 'a');
      // ArticleBeforeX has the same condition as rule 22 of the evidence for the adjective, so a
      // word that earns that rule cannot also earn rule 5 here.
      return c.l1 < 0 && !(g.first && g.second) && !ArticleBeforeX(c);
    },
    [](Ctx& c) {
      // A degree adverb before P blocks the rule, except when P carries a[31] 'q' or could itself
      // be an adverb.
      const bool degree = c.Degree(c.p - 1, "xzwj") && !c.SomeCode(c.p, 'a', 31, 'q') && !c.Is(c.p, 'd');
      // Reads the flags that FindChain sets, so this item means nothing until that walk has run.
      return !degree && !c.ac && !c.closed;
    },
    [](Ctx& c) {
      const int p = c.p;
      // A preposition that P governs as an adjective blocks the rule. Two cases are excused, both
      // for a P with a noun reading: a preposition stands before it, or the previous word modifies
      // it.
      return !(c.Is(p + 1, 'p') && c.GovernmentFinds(p, 'a', p + 1) && !(c.Is(p, 'n') && c.Is(p - 1, 'p')) &&
               !(c.Is(p, 'n') && c.PreModifies(p - 1, p)));
    },
    [](Ctx& c) { return !(c.SomeCode(c.p, 'a', kPosSecondSemantic, '8') && c.Code(c.p - 1, 'd', 3) == 0xE1); },
    [](Ctx& c) { return !(c.Exists(c.p - 2) && AfterComparedAdjective(c)); },
    [](Ctx& c) {
      const int p = c.p;
      // Two agreeing adjectives in a row block the rule if either passes OneClass. For P at 9
      // these are the words at 7 and 5, with separators at 8 and 6. A single one at 7 is judged by
      // a later item, which makes an exception for nouns.
      return !(c.Exists(p - 4) && CoordinatedAdjective(c, p - 2, p - 1) && CoordinatedAdjective(c, p - 4, p - 3) &&
               (c.OneClass(p - 2) || c.OneClass(p - 4)));
    },
    [](Ctx& c) {
      const int p = c.p;
      // Blocks a P that can be the subject of the next word while no noun stands on either side.
      // The further readings ruled out keep the veto from words that have another explanation,
      // such as a noun P or a participle after it.
      return !(c.Is(p + 1, 'v') && c.SubjectOf(p, p + 1) && !c.Is(p, 'd') && !c.Is(p, 'n') && !c.Is(p + 1, 'g') &&
               !c.Is(p + 1, 'e') && !c.Is(p + 1, 'i') && c.r < 0 && c.l0 < 0);
    },
    [](Ctx& c) { return !ComparativeBeforeComparison(c); },
    [](Ctx& c) { return !BracketedParticiple(c); },
    [](Ctx& c) { return !CoordinatedNounsBefore(c); },
    [](Ctx& c) {
      return !(c.SomeCode(c.p - 1, 'm', 3, 'q') && c.Is(c.p - 2, 'a') && c.r < 0 &&
               c.SomeCode(c.p - 2, 'a', 31, 'q') && !c.SomeCode(c.p, 'a', 31, 'q'));
    },
    [](Ctx& c) {
      // Needs a word that nothing governs. The t[4] 'o' article before P also blocks the rule, but
      // only if no noun follows and P can be masculine singular, the same conditions that excuse
      // the article in rule 1.
      return c.GoverningWordPos(c.p, 'a') < 0 && !c.PartitiveBefore(c.p) &&
             !(c.Code(c.p - 1, 't', 4) == 'o' && c.r < 0 && c.CanBeMasculineSingular(c.p, 'a'));
    },
    [](Ctx& c) {
      // A coordinated adjective on the left is ignored when both words also have a noun reading,
      // since the pair may then be two nouns.
      return !(CoordinatedAdjective(c, c.p - 2, c.p - 1) && !(c.Is(c.p - 2, 'n') && c.Is(c.p, 'n')));
    },
    [](Ctx& c) { return !AfterCommaConjunction(c, c.p - 3, c.p - 2, c.p - 1); },
    [](Ctx& c) {
      // On the right the excuse differs: a noun reading of P and no noun for it to modify are
      // enough, whatever the other word can be.
      return !(CoordinatedAdjective(c, c.p + 2, c.p + 1) && !(c.Is(c.p, 'n') && c.r < 0));
    },
    [](Ctx& c) {
      const int p = c.p;
      return !(c.Is(p + 3, 'a') && c.Separator(p + 1) && c.Code(p + 2, 'k', 3) == 'x' && c.AgreesA(p + 3, 'a') &&
               c.SameEnclosure(p, p + 3) && !(c.Is(p, 'n') && c.r < 0));
    },
    [](Ctx& c) { return !AfterCommaConjunction(c, c.p + 3, c.p + 1, c.p + 2); },
    [](Ctx& c) {
      const int p = c.p;
      // Two separate vetoes: an agreeing article, then an adverb, then P; or a P with one of the
      // a[6] codes "afe" that has a noun to its right.
      return !(c.Code(p - 2, 't', 3) == 'a' && c.AgreesA(p - 2, 't') && c.Is(p - 1, 'd')) &&
             !(c.Code6("afe") && c.r >= 0);
    },
    [](Ctx& c) {
      const int p = c.p;
      // The remaining tests concern words with an a[6] code among "abde"; other words pass at
      // once.
      if (!c.Code6("abde")) return true;
      if (c.l0 >= 0 || c.AgreeingNounLeft(p, 'a') >= 0) return false;
      const bool pronounBefore = PronounAgrees(c, p - 1, 'a') && !c.SomeCode(p - 1, 'm', 3, 'q');
      // An agreeing pronoun directly before P blocks the rule unless P can be an adverb and the
      // pronoun has m[3] '4'. Pronouns with m[3] 'q' were already left out.
      if (pronounBefore && !(c.Is(p, 'd') && c.SomeCode(p - 1, 'm', 3, '4'))) return false;
      // The same pronoun may also stand one word further off, with a degree adverb between: P at
      // 6, adverb at 5, pronoun at 4.
      return !(PronounAgrees(c, p - 2, 'a') && c.Is(p - 1, 'd') && c.Degree(p - 1, "xzwj"));
    },
};
// Guards against an item being dropped or added unnoticed; the count has to be changed together
// with the list.
static_assert(std::size(kRule5Items) == 22);

bool NoModifierAround(Ctx& c) {
  // Must come before the loop, because one of the items reads ac and closed. This is the one place
  // that calls the walk.
  c.FindChain();
  for (auto item : kRule5Items)
    if (!item(c)) return false;
  return true;
}

// Finds a P behind a separator whose other side offers nothing to coordinate it with. An agreeing
// adjective or participle, a noun or a null word at p - 2 each defeat the rule, as does a
// separator that could be a preposition.
bool Rule4(const Ctx& c) {
  const int p = c.p;
  if (!c.Exists(p - 2) || !c.Separator(p - 1) || c.Is(p - 1, 'p')) return false;
  if ((c.Is(p - 2, 'a') && c.AgreesA(p - 2, 'a')) || c.Is(p - 2, 'n') || c.IsNullWord(p - 2)) return false;
  if (!c.Is(p, 'e') && c.Is(p - 2, 'e') && c.AgreesA(p - 2, 'e')) return false;
  // After a comma, an agreeing adjective beyond the next separator suggests that P opens or
  // continues a list, so the rule gives way.
  if (c.Mark(p - 1) == ',' && c.Is(p + 2, 'a') && c.Separator(p + 1) && c.Agrees(p, 'a', p + 2, 'a')) return false;
  if (CommaThenQuestion(c)) return false;
  // Covers a comma followed by a second separator. For P at 8 the comma is at 6, the separator at
  // 7, and an adjective or noun at 5 defeats the rule.
  if (c.Exists(p - 3) && c.Mark(p - 2) == ',' && (c.Is(p - 3, 'a') || c.Is(p - 3, 'n'))) return false;
  // Fails only when nouns are found on both sides, one for P to modify and one before the
  // separator.
  return c.r < 0 || c.NounLeft(p - 1) < 0;
}

// Rule 12; when it holds rule 13 is not tried.
bool Rule12(Ctx& c) {
  // Finds a participle followed by a preposition that belongs to its verb reading rather than to
  // its adjective reading. It needs something to refer to, either the agreeing noun l0 or an
  // agreeing pronoun directly before it.
  const int p = c.p;
  if (!c.Is(p, 'e')) return false;
  if (!(c.l0 >= 0 && c.Agrees(c.l0, 'n', p, 'e')) && !PronounAgrees(c, p - 1, 'e')) return false;
  if (!c.Exists(p + 2) || !c.Is(p + 1, 'p') || !c.StarFlag2(p)) return false;
  // Verb government is worked out once because it rescues two cases below: a group opening after
  // the preposition without the code 'L', and a preposition with p[3] 'd'.
  const bool verbGoverns = c.NextPrepGovernmentFinds(p, 'v');
  if (c.Opener(p + 2) && !verbGoverns && c.FirstCode(p + 2, 19) != 'L') return false;
  if (c.Code(p + 1, 'p', 3) == 'd' && !verbGoverns) return false;
  if (c.NextPrepGovernmentFinds(p, 'a') || c.CanMatchFrame(p, 'a')) return false;
  // The pair n 'q' and a '3' is the one that AfterTimeNoun counts in favour of the adjective, so
  // it must not count against it here.
  if (c.l0 >= 0 && c.SomeCode(c.l0, 'n', kPosSecondSemantic, 'q') && c.SomeCode(p, 'a', kPosSecondSemantic, '3')) return false;
  // An opener after the preposition that has verb arguments to its right also defeats the rule.
  if (c.Opener(p + 2) && FindVerbArgumentsRight(c.e, static_cast<int16_t>(p + 2)) != 0) return false;
  // Assigns and returns in one step; Rule13 reads the flag, so rule 12 has to stay before it in
  // the table.
  return c.held12 = true;
}

bool Rule13(const Ctx& c) {
  const int p = c.p;
  // Takes the participle that Rule12 cannot: no noun on the left and no agreeing pronoun directly
  // before. The last test leaves out an auxiliary with code '1' two words back with an adverb
  // between.
  return !c.held12 && c.Is(p, 'e') && c.l0 < 0 && c.StarFlag2(p) && !PronounAgrees(c, p - 1, 'e') &&
         c.Is(p + 1, 'p') && !c.NextPrepGovernmentFinds(p, 'a') && !c.CanMatchFrame(p, 'a') &&
         (!c.Exists(p - 2) || !c.Aux(p - 2, '1') || !c.Is(p - 1, 'd'));
}

// The case of Rule12 with an adverb in between, so everything after P shifts by one: for P at 4
// the adverb is at 5, the preposition at 6 and the group opener at 7. A pronoun does not replace
// the noun here; l0 is required.
bool Rule14(const Ctx& c) {
  const int p = c.p;
  if (!c.Is(p, 'e') || c.l0 < 0 || !c.Agrees(c.l0, 'n', p, 'e') || !c.Exists(p + 3) || !c.Is(p + 1, 'd') ||
      !c.Is(p + 2, 'p'))
    return false;
  const bool verbGoverns = c.GovernmentFinds(p, 'v', p + 2);
  // The frame test is given the preposition's position, since it is not the word next to P.
  return (!c.Opener(p + 3) || verbGoverns) && (c.Code(p + 2, 'p', 3) != 'd' || verbGoverns) &&
         !c.GovernmentFinds(p, 'a', p + 2) &&
         RunCanMatchValencyFrame(c.e, static_cast<int16_t>(p), 'a', static_cast<int16_t>(p + 2)) == 0 &&
         !(c.SomeCode(c.l0, 'n', kPosSecondSemantic, 'q') && c.SomeCode(p, 'a', kPosSecondSemantic, '3'));
}

bool Rule21(const Ctx& c) {
  const int p = c.p;
  // P must have a noun reading and no noun to modify. A separator before it with a pure adjective
  // beyond means a row of adjectives, and that defeats the rule.
  if (c.l0 >= 0 || c.r >= 0 || !c.Is(p, 'n') || (c.Separator(p - 1) && c.Only(p - 2, 'a'))) return false;
  if (c.GoverningWordPos(p, 'a') >= 0 || !c.Exists(p + 2) || !c.Separator(p + 1) || !c.Is(p + 2, 'n')) return false;
  // If the following noun could be an adjective too, both words must share a semantic class before
  // they count as two coordinated nouns.
  if (c.Is(p + 2, 'a') && !c.SameSemClass(p, p + 2)) return false;
  return !(c.Exists(p + 4) && c.Separator(p + 3) && c.Only(p + 4, 'a'));
}

bool Rule33(const Ctx& c) {
  // Recognises two parallel pairs of noun and adjective. For P at 5 the first pair is at 2 and 3,
  // the separator at 4, and P opens the second pair with its adjective at 6. The neighbours must
  // all pass OneClass; P alone is in doubt.
  const int p = c.p;
  return c.Is(p, 'n') && c.Is(p + 1, 'a') && c.SomeCodeIn(p + 1, 'a', 6, "abde") && c.Agrees(p, 'n', p + 1, 'a') &&
         c.Exists(p - 3) && c.Separator(p - 1) && c.Is(p - 2, 'a') && c.SomeCodeIn(p - 2, 'a', 6, "abde") &&
         c.Is(p - 3, 'n') && c.Agrees(p - 3, 'n', p - 2, 'a') && c.SameSemClass(p - 3, p) && c.OneClass(p - 3) &&
         c.OneClass(p - 2) && c.OneClass(p + 1);
}

// Rules 6 and 7 name words no governor reaches.
bool Ungoverned(const Ctx& c) { return c.GoverningWordPos(c.p, 'a') < 0; }

// The number given to R names the rule and is not its place in the table: 18 appears twice, with
// two independent conditions, so 36 entries cover the numbers 0 to 34.
const PosRule<Ctx> kAgainstAdjective[] = {
    R(0, [](Ctx& c) { return c.Is(c.p + 1, 'n') && !c.Agrees(c.p, 'a', c.p + 1, 'n') && c.l0 < 0; }),
    R(1, [](Ctx& c) {
      // An article that disagrees is evidence, except for the t[4] 'o' article before a possible
      // masculine singular with no noun to the right, where P can stand on its own.
      return c.OneClass(c.p - 1) && c.Is(c.p - 1, 't') && !c.AgreesA(c.p - 1, 't') &&
             (c.Code(c.p - 1, 't', 4) != 'o' || c.r >= 0 || !c.CanBeMasculineSingular(c.p, 'a'));
    }),
    R(2, [](Ctx& c) {
      // Disagreement with the noun next to P is excused when another agreeing noun was found
      // further left, or when two singular nouns together account for a plural P.
      return c.OneClass(c.p - 1) && c.Is(c.p - 1, 'n') && !c.AgreesA(c.p - 1, 'n') && c.l1 < 0 && !c.cs &&
             !CoordinatedNounsBefore(c);
    }),
    R(3, [](Ctx& c) { return c.OneClass(c.p - 1) && c.Is(c.p - 1, 'a') && !c.AgreesA(c.p - 1, 'a'); }),
    R(4, [](Ctx& c) { return Rule4(c); }),
    R(5, NoModifierAround),
    R(6, [](Ctx& c) { return c.Only(c.p + 1, 't') && Ungoverned(c); }),
    R(7, [](Ctx& c) { return c.SomeCode(c.p, 'a', 30, 'e') && Ungoverned(c); }),
    R(8, [](Ctx& c) {
      const int p = c.p;
      if (!c.Is(p, 's') || !c.Code6("abde")) return false;
      // An agreeing article before P together with another article after it defeats the rule.
      if (c.Is(p - 1, 't') && c.AgreesA(p - 1, 't') && c.Is(p + 1, 't')) return false;
      const int n = c.NounRightOfP();
      return n >= 0 && c.Agrees(p, 's', n, 'n');
    }),
    R(9, [](Ctx& c) { return c.Code6("abde") && c.Is(c.p, 's') && c.Is(c.p + 1, 'n') && c.Agrees(c.p, 's', c.p + 1, 'n'); }),
    R(10, [](Ctx& c) {
      const int p = c.p;
      // P is the noun here: the adjective before it and the adjective or participle after it both
      // agree with it.
      return c.Exists(p - 1) && c.Is(p, 'n') && c.l0 < 0 && c.Is(p - 1, 'a') && c.Agrees(p - 1, 'a', p, 'n') &&
             ((c.Is(p + 1, 'a') && c.Agrees(p + 1, 'a', p, 'n')) || (c.Is(p + 1, 'e') && c.Agrees(p + 1, 'e', p, 'n')));
    }),
    R(11, [](Ctx& c) { return c.Sem(c.p, "pxa") && c.SomeCodeIn(c.p, 'n', kPosSecondSemantic, "ao") && c.Code1U(c.p + 1); }),
    R(12, Rule12),
    R(13, [](Ctx& c) { return Rule13(c); }),
    R(14, [](Ctx& c) { return Rule14(c); }),
    R(15, [](Ctx& c) { return c.SomeCode(c.p, 'a', 35, 'b') && c.AnyWordCode406Blank(c.p); }),
    R(16, [](Ctx& c) {
      return c.Is(c.p, 'e') && c.l0 >= 0 && c.Agrees(c.l0, 'n', c.p, 'e') && c.SomeCodeIn(c.p + 1, 'd', 2, "bca");
    }),
    R(17, [](Ctx& c) {
      if (!c.Sem(c.p, "apnxy")) return false;
      const int w = c.GroupStart(c.p);
      // With a group starting at 6, the preposition must be at 5 and the verb at 4.
      return w >= 0 && c.Exists(w - 2) && c.Code(w - 1, 'p', 3) == 'a' && c.Is(w - 2, 'v') && c.StarFlag2(w - 2);
    }),
    R(18, [](Ctx& c) {
      return c.SomeCodeIn(c.p, 'm', 6, "de") && c.Exists(c.p + 2) && c.Code(c.p + 1, 'p', 3) == 'd' &&
             c.GroupHead(c.p + 2) >= 0 && (!c.Is(c.p, 'a') || c.l0 < 0 || c.Separator(c.p - 1));
    }),
    R(18, [](Ctx& c) {
      return c.Is(c.p, 'e') && c.l0 >= 0 && c.Agrees(c.l0, 'n', c.p, 'e') && c.GovernedBy(c.p, 'n', -1);
    }),
    R(19, [](Ctx& c) {
      return c.Exists(c.p + 1) && c.Sem(c.p, "pxa") && c.Sem(c.p + 1, "nya") && c.PreModifies(c.p - 1, c.p);
    }),
    R(20, [](Ctx& c) {
      return c.Is(c.p, 'n') && c.Only(c.p - 1, 's') && c.Agrees(c.p - 1, 's', c.p, 'n') && c.r < 0;
    }),
    R(21, [](Ctx& c) { return Rule21(c); }),
    R(22, [](Ctx& c) {
      const int q = c.p - 1;
      // AuxIn accepts a wide set of auxiliary codes; the tests that follow then refuse a neighbour
      // having '2' or '3'.
      return c.Is(c.p, 'e') && c.AuxIn(q, "aISPCvHe123F") && !c.Is(q, 'e') && Ungoverned(c) && !c.Aux(q, '2') &&
             !c.Aux(q, '3');
    }),
    R(23, [](Ctx& c) { return c.Is(c.p, 'd') && c.Code(c.p - 1, 'k', 3) == 'x' && c.Is(c.p + 1, 'v'); }),
    R(24, [](Ctx& c) {
      const int p = c.p;
      return c.Exists(p - 3) && c.Sem(p, "apnxy") && c.SomeCodeIn(p - 1, 'a', 6, "afe") &&
             c.Agrees(p - 1, 'a', p, 'n') && !c.Sem(p - 1, "apnxy") && c.Separator(p - 2) && c.Sem(p - 3, "apnxy");
    }),
    R(25, [](Ctx& c) {
      if (!c.Is(c.p, 'n') || c.Code(c.p - 1, 'p', 3) != 'x' || !Ungoverned(c) || c.r >= 0) return false;
      // Being governed as a noun is not enough; the slot that is filled must be at P itself.
      const CModifierContext::Governor g = c.GoverningWord(c.p, 'n');
      return g.slotPosition == c.p;
    }),
    R(26, [](Ctx& c) {
      return c.Is(c.p, 'd') && c.Exists(c.p - 1) && c.Separator(c.p - 1) && c.Only(c.p + 1, 'v');
    }),
    R(27, [](Ctx& c) {
      // A capitalised noun lemma counts only in mid-clause, so the first word and a word right
      // after a clause delimiter are passed over.
      return c.Is(c.p, 'n') && c.LemmaCapitalised(c.p, 'n') && c.p != 1 && !c.ClauseDelimiter(c.p - 1) &&
             !c.LemmaCapitalised(c.p, 'a');
    }),
    R(28, [](Ctx& c) {
      return c.Separator(c.p - 1) && c.OneClass(c.p - 2) && c.Sem(c.p - 2, "ngby") && c.Sem(c.p, "ngby");
    }),
    R(29, [](Ctx& c) { return c.SomeCode(c.p, 'm', 3, 'e') && c.Only(c.p + 1, 'a'); }),
    R(30, [](Ctx& c) { return c.Code(c.p, 'd', 3) == 'G' && c.Only(c.p - 1, 'e') && c.r < 0; }),
    R(31, [](Ctx& c) { return c.Code(c.p, 'd', 3) == 'G' && c.r < 0 && c.l0 < 0; }),
    R(32, [](Ctx& c) { return c.Is(c.p, 'e') && c.Code(c.p + 1, 'd', 3) == 'G' && c.l0 >= 0; }),
    R(33, [](Ctx& c) { return Rule33(c); }),
    R(34, [](Ctx& c) { return c.Is(c.p, 'v') && c.OneClass(c.p - 1) && c.SomeCode(c.p - 1, 'm', 5, 'o'); }),
};
// The count includes both entries numbered 18.
static_assert(std::size(kAgainstAdjective) == 36);

}  // namespace

// A new context is built for each call, so the chain flags and held12 do not carry over from one
// word to the next.
int ScoreAgainstAdjective(CEngine* e, int16_t p) {
  Ctx c(e, p);
  return Run(c, kAgainstAdjective);
}

}  // namespace es_en
