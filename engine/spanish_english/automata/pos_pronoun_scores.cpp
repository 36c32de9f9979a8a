// Evidence for and against the personal-pronoun reading of a word: a verb it
// can be subject or object of (clitics before and after verbs), prepositions
// and articles before it, coordinated pronouns, and the signs of a
// determiner, article or noun reading instead. A relative or interrogative
// pronoun reading (m[3] 'q') is left to the clause rules: both functions
// answer 0 for it without trying a rule.
#include <iterator>

#include "engine/spanish_english/automata/government_frame_objects.h"
#include "engine/spanish_english/automata/pos_modifier_context.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

using pos_modifier::CModifierContext;
using pos_modifier::Run;

int16_t I16(int v) { return static_cast<int16_t>(v); }

struct CPronounContext : CModifierContext {
  CPronounContext(CEngine* e, int16_t p, bool forRules) : CModifierContext(e, p, 'm', forRules) {
    b = NextVerbOrOpener(p, 0);
    const int before = FindVerbBefore(e, p);
    v = Exists(before) ? before : -1;
    l = NounLeft(p);
    r = NounRightOfP();
  }
  int b = -1, v = -1, l = -1, r = -1;

  bool M4(const char* set) const { return SomeCodeIn(p, 'm', 4, set); }
  bool M5o() const { return SomeCode(p, 'm', 5, 'o'); }
  // B is a verb that is neither a participle nor a gerund.
  bool VerbAt(int q) const { return q >= 0 && !Is(q, 'e') && !Is(q, 'g'); }
  // A subject pronoun of m[4] in "ahij" that can be subject of the verb at q;
  // right after a preposition the word is its complement, never a subject
  // ("en esta casa").
  bool SubjectPronounOf(int q) const { return VerbAt(q) && M4("ahij") && !Only(p - 1, 'p') && SubjectOf(p, q); }
  // P is a determiner agreeing with a noun at P+1.
  bool DeterminesNextNoun() const { return Is(p + 1, 'n') && Is(p, 's') && Agrees(p, 's', p + 1, 'n'); }
  // P a determiner and P+1 only a pronoun.
  bool DeterminerBeforePronoun() const { return Is(p, 's') && Only(p + 1, 'm'); }
  // The word at q (before the verb at verb) is a pronoun of a subject kind
  // that can be its subject.
  bool SubjectPronounBefore(int q, int verb) const {
    return Exists(q) && SomeCodeIn(q, 'm', 3, "mxdcb") && CanBeSubjectOfVerb(q, verb);
  }
  // X: a pronoun of m[3] 'A' that is also a determiner before "de" and a
  // noun of n[35] in "bd".
  bool X() const {
    return SomeCode(p, 'm', 3, 'A') && Is(p, 's') && Exists(p + 2) && Code(p + 1, 'p', 3) == 'd' && Is(p + 2, 'n') &&
           SomeCodeIn(p + 2, 'n', 35, "bd");
  }
  bool Clitic() const { return !M5o() && M4("beij"); }
};

using Ctx = CPronounContext;
constexpr auto R = &Rule<Ctx>;
constexpr auto C = &Chosen<Ctx>;

bool Relative(CEngine* e, int16_t p) {
  CRuleContext c(e, p);
  return c.SomeCode(p, 'm', 3, 'q');
}

// A counting pronoun (3 'a') that is also a determiner agreeing with a noun
// reading at P+1 ("muchos j\xA2venes"): an adjective reading there is no
// evidence for the pronoun.
bool CountsNextNoun(const Ctx& c) { return c.SomeCode(c.p, 'm', 3, 'a') && c.DeterminesNextNoun(); }

bool AfterArticleA(Ctx& c) {
  return c.SomeCodeIn(c.p, 'm', 6, "be") && c.Code(c.p - 1, 't', 3) == 'a' && c.Agrees(c.p - 1, 't', c.p, 'm');
}

// Weight 14: an agreeing adjective after P that modifies no noun; the next
// verb after it then stands in for B (rules 18 and 19).
bool AdjectiveThenVerb(Ctx& c) {
  const int p = c.p;
  if (!c.Is(p + 1, 'a') || !c.Agrees(p, 'm', p + 1, 'a') || c.ModifiedNounRight(p + 1) >= 0) return false;
  if (CountsNextNoun(c)) return false;
  c.b = c.NextVerbOrOpener(p + 1, 0);
  return c.SubjectPronounOf(c.b);
}

// Weights 18 and 19: B governs a noun or an adjective complement.
bool SubjectOfGoverningVerb(Ctx& c) {
  if (!c.SubjectPronounOf(c.b)) return false;
  if (c.GovernedBy(c.b, 'n', -1)) c.Add(18);
  if (c.GovernedBy(c.b, 'a', -1)) c.Add(19);
  return false;  // the weights are added above
}

bool CoordinatedAfterNoun(Ctx& c) {
  const int p = c.p;
  if (!c.Exists(p - 2) || !c.Separator(p - 1) || c.Is(p, 't')) return false;
  const int d = c.NounLeft(p - 1);
  if (d < 0 || !c.OneClass(d) || !c.SomeCodeIn(p, 'm', 5, "ab")) return false;
  if ((c.Is(p, 's') || c.Is(p, 't')) && c.r >= 0) return false;
  const bool animacy = (c.Sem(d, "apnxy") && c.SomeCodeIn(p, 'm', kPosAnimacy, "ax")) ||
                       (c.Sem(d, "lgxy") && c.SomeCodeIn(p, 'm', kPosAnimacy, "ix"));
  if (!animacy) return false;
  if (c.SomeCode(p, 's', 5, 'b') && c.Exists(p + 2) && c.Code(p + 1, 'p', 3) == 'd' && CanBePluralAt(c.e, p + 2, 0) != 0)
    return false;
  if (c.Exists(p + 1) && c.Is(p - 2, 'a') && c.Is(p, 'd') && c.Is(p + 1, 'a')) return false;
  return !c.Is(p, 's') || c.r < 0 || !c.Agrees(p, 's', c.r, 'n');
}

// Weight 58: a pronoun standing alone before an agreeing modifier.
bool BeforeLoneModifier(Ctx& c) {
  const int p = c.p, q = p + 1;
  const auto agreeing = [&c, q](int w) {
    return (c.Is(q, 'a') && c.Agrees(w, 'm', q, 'a')) || (c.Is(q, 'e') && c.Agrees(w, 'm', q, 'e'));
  };
  if (!c.SomeCodeIn(p, 'm', 3, "NA") || !c.Is(p, 'd') || !c.OneClass(q) || !agreeing(p)) return false;
  if (c.l >= 0 || c.r >= 0 || c.GoverningWordPos(q, 'a') >= 0) return false;
  if (c.Exists(p - 1) && c.Is(p - 1, 'm') && !c.Is(p - 1, 't') && agreeing(p - 1)) return false;
  if (c.Mark(p - 1) == ',' && c.Mark(p + 2) == ',') return false;
  if (c.Mark(p - 2) == ',' && c.Is(p - 1, 'c') && c.Mark(p + 2) == ',') return false;
  return !(c.Mark(p - 1) == ',' && c.Is(p - 2, 'a') && c.Agrees(p - 2, 'a', q, 'a'));
}

const PosRule<Ctx> kForPronoun[] = {
    R(0, [](Ctx& c) { return c.SubjectPronounOf(c.b) && !c.Is(c.b, 'i'); }),
    R(1, [](Ctx& c) {
      return c.VerbAt(c.b) && c.b == c.p + 1 && c.StarFlag2(c.b) && c.M4("bei") && !c.DeterminesNextNoun();
    }),
    R(2, [](Ctx& c) { return c.VerbAt(c.b) && HasObjectFrameAt(c.e, I16(c.b), c.p, -1) != 0; }),
    R(3, [](Ctx& c) { return c.Only(c.p - 1, 'p') && c.M4("fhij") && c.r < 0 && !c.DeterminerBeforePronoun(); }),
    R(4, AfterArticleA),
    R(5, [](Ctx& c) {
      const int p = c.p;
      return c.Only(p - 1, 'v') && c.StarFlag2(p - 1) && c.Clitic() && c.r < 0 &&
             (!c.SubjectPronounBefore(p - 2, p - 1) || c.SomeCodeIn(p - 1, 'v', 14, "p0")) && !c.X();
    }),
    R(6, [](Ctx& c) {
      return c.Only(c.p - 2, 'v') && c.StarFlag2(c.p - 2) && c.Is(c.p - 1, 'd') && c.Clitic() && !c.DeterminesNextNoun();
    }),
    C([](Ctx& c) { return c.SubjectOfModalWeight(7, 8, 9, false); }),
    R(10, [](Ctx& c) {
      const int p = c.p;
      const int s8 = c.Code(p, 's', 8);
      return c.SomeCodeIn(p, 'm', 6, "de") && c.Exists(p + 2) && c.Code(p + 1, 'p', 3) == 'd' &&
             c.GroupHead(p + 2) >= 0 && ((s8 != 'p' && s8 != 'M') || !c.SomeCodeIn(p + 2, 'n', 35, "bd")) &&
             (!c.Is(p, 'a') || c.NounOfAdjectiveLeft(p) < 0 || c.Separator(p - 1)) && !c.X();
    }),
    R(11, [](Ctx& c) {
      const int p = c.p;
      return c.M4("ahij") && c.SomeCode(p + 1, 'm', 3, 'q') && c.NextVerbOrOpener(p + 1, 0) >= 0 && !c.Is(p + 2, 'm') &&
             !c.SomeCodeIn(p + 2, 'm', 4, "bei");
    }),
    R(12, [](Ctx& c) {
      return !c.SomeCode(c.p, 'm', 3, 'A') && c.Is(c.p + 1, 'a') && c.Agrees(c.p, 'm', c.p + 1, 'a') &&
             c.ModifiedNounRight(c.p + 1) < 0 && !CountsNextNoun(c);
    }),
    R(13, AfterArticleA),  // weight 4's condition again: both are added
    R(14, AdjectiveThenVerb),
    R(15, [](Ctx& c) {
      const int p = c.p, q = p - 1;
      return c.Is(q, 'v') && !c.Is(q, 'i') && !c.Is(q, 'g') && !c.Is(q, 'e') && c.M4("ahij") && c.SubjectOf(p, q) &&
             c.Verb134(q, 'i') && !(c.Is(p, 'd') && c.Only(p + 1, 'i'));
    }),
    R(16, [](Ctx& c) {
      const int p = c.p;
      return c.v >= 0 && c.OneClass(c.v) && c.StarFlag2(c.v) && c.Clitic() &&
             (!c.Is(p, 'a') || c.l < 0 || !c.Agrees(p, 'a', c.l, 'n')) &&
             (!c.SomeCodeIn(p, 's', 4, "bcdef") || !c.DeterminesNextNoun()) &&
             !c.SubjectPronounBefore(c.v - 1, c.v) && !c.X();
    }),
    R(17, [](Ctx& c) {
      return c.M4("fhij") && c.Is(c.p - 1, 'p') && (!c.Is(c.p, 's') || c.r < 0) && !c.DeterminerBeforePronoun();
    }),
    R(53, [](Ctx& c) {
      return c.M4("fhij") && c.Is(c.p - 2, 'p') && c.SomeCodeIn(c.p - 1, 's', 4, "bcdef") &&
             c.Agrees(c.p - 1, 's', c.p, 'm');
    }),
    R(18, SubjectOfGoverningVerb),
    R(41, [](Ctx& c) {
      const int p = c.p;
      return c.Only(p - 4, 'v') && c.Mark(p - 3) == ',' && c.Is(p - 2, 'd') && c.Mark(p - 1) == ',' &&
             c.StarFlag2(p - 4) && c.Clitic();
    }),
    R(42, [](Ctx& c) {
      return c.Exists(c.p + 3) && c.DegreeMH(c.p + 1) && c.Code(c.p + 2, 'j', 3) == 'e' && c.NounRight(c.p + 2) >= 0;
    }),
    R(43, CoordinatedAfterNoun),
    R(44, [](Ctx& c) {
      const int p = c.p;
      return c.SomeCode(p, 'm', 3, 'A') && c.Exists(p + 3) && c.Code(p + 1, 'd', 3) == 'm' &&
             c.Code(p + 2, 'p', 3) == 'd' && (c.NounRight(p + 2) >= 0 || c.Is(p + 3, 'm'));
    }),
    R(45, [](Ctx& c) { return c.GovernedAfterVerb(); }),
    R(46, [](Ctx& c) { return c.Code(c.p - 1, 'k', 3) == 'i' && c.Only(c.p - 2, 'n') && (!c.Is(c.p, 's') || c.r < 0); }),
    R(47, [](Ctx& c) {
      return c.Is(c.p, 'm') && c.Separator(c.p - 1) && c.Is(c.p - 2, 'm') && (!c.Is(c.p, 's') || c.r < 0);
    }),
    R(48, [](Ctx& c) {
      return c.Is(c.p - 1, 'd') && c.Is(c.p - 2, 'c') && (c.Is(c.p - 3, 'n') || c.Is(c.p - 3, 'm'));
    }),
    R(49, [](Ctx& c) {
      const int p = c.p;
      return c.Is(p - 1, 'c') && !c.Is(p, 't') && (c.Is(p - 2, 'n') || c.Is(p - 2, 'm')) && c.r < 0 &&
             !(c.Exists(p + 1) && c.Is(p - 2, 'a') && c.Is(p, 'd') && c.Is(p + 1, 'a')) &&
             (!c.Is(p - 2, 'n') || c.SomeCodeIn(p, 'm', 5, "ab"));
    }),
    R(50, [](Ctx& c) { return c.SomeCode(c.p, 'm', 3, 'x') && c.Is(c.p + 1, 'v') && c.CanBeSubjectOfVerb(c.p, c.p + 1); }),
    R(51, [](Ctx& c) { return c.Code(c.p + 1, 'p', 3) == 'p' && c.NounLeft(c.p + 1) < 0 && c.v < 0; }),
    R(52, [](Ctx& c) {
      return c.SomeCode(c.p, 'm', 3, 't') && c.Is(c.p + 1, 'e') && c.Agrees(c.p, 'm', c.p + 1, 'e') &&
             c.ModifiedNounRight(c.p + 1) < 0 && c.Aux(c.p - 1, '3');
    }),
    R(54, [](Ctx& c) {
      const int p = c.p;
      return c.SomeCode(p, 'm', 3, 'e') && c.Only(p + 1, 'a') && c.NounRight(p + 1) < 0 && c.Is(p - 1, 'v') &&
             c.GovernedBy(p - 1, 'a', p + 1) && c.SubjectOf(p, p - 1);
    }),
    R(55, [](Ctx& c) {
      const int p = c.p;
      return c.OneClass(p - 1) && c.SomeCode(p - 1, 's', 5, 'b') && c.SomeCode(p, 'm', 3, 'p') &&
             c.Agrees(p - 1, 's', p, 'm') && !c.DeterminesNextNoun();
    }),
    R(56, [](Ctx& c) {
      const int p = c.p;
      return c.SomeCode(p, 'm', 3, 'e') && c.Exists(p - 2) && c.Code(p - 1, 'c', 3) == '2' && c.Only(p - 1, 'c') &&
             !c.Is(p, 's') && c.NounLeft(p - 1) >= 0;
    }),
    R(57, [](Ctx& c) { return c.AnimateSubjectOfVerbBefore(); }),
    R(58, BeforeLoneModifier),
    R(59, [](Ctx& c) { return c.SomeCode(c.p, 'm', 3, 'Q') && c.Code(c.p - 1, 'p', 3) == 'p' && c.r < 0; }),
};
static_assert(std::size(kForPronoun) == 36);

const PosRule<Ctx> kAgainstPronoun[] = {
    R(0, [](Ctx& c) { return c.OneClass(c.p - 1) && c.Code(c.p - 1, 't', 3) == 'a' && !c.SomeCodeIn(c.p, 'm', 6, "be"); }),
    R(1, [](Ctx& c) {
      const int p = c.p;
      return c.OneClass(p - 1) && c.Is(p - 1, 's') &&
             (!c.SomeCode(p - 1, 's', 5, 'b') || !c.SomeCode(p, 'm', 3, 'p') || !c.Agrees(p - 1, 's', p, 'm') ||
              c.DeterminesNextNoun());
    }),
    R(2, [](Ctx& c) { return c.OneClass(c.p - 1) && c.Is(c.p - 1, 'p') && c.SomeCode(c.p, 'm', 4, 'a'); }),
    R(3, [](Ctx& c) {
      const int q = c.p + 1;
      return c.OneClass(q) && c.r >= 0 && (c.Is(q, 'n') || c.Is(q, 'a') || c.Is(q, 'h') || c.Is(q, 's'));
    }),
    R(4, [](Ctx& c) {
      const int p = c.p, q = p - 1;
      return c.Is(q, 'v') && !c.Is(q, 'i') && !c.Is(q, 'g') && !c.StarFlag2(q) && !c.Aux(q, '2') && c.M4("beij") &&
             (!c.M4("ahij") || !c.SubjectOf(p, q) || !c.Verb134(q, 'i'));
    }),
    R(5, [](Ctx& c) {
      return c.Only(c.p - 1, 'v') && c.Is(c.p + 1, 'v') && !c.Is(c.p + 1, 'e') && c.Is(c.p + 1, 'n');
    }),
    R(17, [](Ctx& c) {
      return c.Only(c.p - 2, 'v') && c.Only(c.p - 1, 'd') && c.Is(c.p + 1, 'v') && !c.Is(c.p + 1, 'e') &&
             c.Is(c.p + 1, 'n');
    }),
    R(6, [](Ctx& c) { return c.Only(c.p + 1, 'm') && c.M5o(); }),
    R(7, [](Ctx& c) {
      return c.Is(c.p + 1, 'm') && c.Is(c.p - 1, 'm') && !c.SomeCode(c.p + 1, 'm', 3, 'x') && !c.Is(c.p - 2, 'p');
    }),
    R(8, [](Ctx& c) {
      return c.Is(c.p - 1, 'm') && c.r >= 0 && (!c.SomeCode(c.p, 'm', 3, 'x') || !c.Is(c.r, 'v')) &&
             !c.Is(c.p - 2, 'p');
    }),
    R(9, [](Ctx& c) {
      return c.l >= 0 && c.r >= 0 &&
             (!c.SomeCode(c.p, 'm', 3, 'x') || !c.Is(c.p + 1, 'v') || !c.CanBeSubjectOfVerb(c.p, c.p + 1));
    }),
    R(10, [](Ctx& c) { return c.l >= 0 && c.Is(c.p + 1, 'm'); }),
    R(11, [](Ctx& c) { return c.Only(c.p + 1, 'h'); }),
    R(12, [](Ctx& c) {
      // A counting pronoun's determiner reading may pre-modify a noun that
      // can also be an adjective.
      if (c.r < 0 || (!c.OneClass(c.r) && !(c.r == c.p + 1 && CountsNextNoun(c) && c.PreModifies(c.p, c.r))))
        return false;
      if (c.Is(c.p, 's') && c.PreModifies(c.p, c.r)) return true;
      return !(c.M4("fhij") && c.Is(c.p - 1, 'p'));
    }),
    R(13, [](Ctx& c) { return c.Is(c.p - 1, 't') && c.Is(c.p + 1, 'n') && c.PreModifies(c.p, c.p + 1); }),
    R(14, [](Ctx& c) {
      const int p = c.p;
      return c.Is(p, 'd') && c.Is(p + 1, 'i') && c.Is(p - 1, 'v') &&
             RunCanMatchValencyFrame(c.e, I16(p - 1), 'v', I16(p + 1)) != 0 && !c.StarFlag2(p - 1) && !c.StarFlag2(p + 1);
    }),
    R(15, [](Ctx& c) {
      return c.Is(c.p, 'a') && c.GoverningWord(c.p, 'a').found && RunHasFrameComplementAfter(c.e, c.p, 'a') != 0;
    }),
    R(16, [](Ctx& c) {
      const int p = c.p;
      if (!c.Is(p, 'a') || !c.SomeCode(p, 'a', 6, 'g') || !c.Exists(p + 2) || !c.GovernedBy(p + 1, 'a', p)) return false;
      const int n = c.NounRight(p + 1);
      return n >= 0 && c.Agrees(p, 'a', n, 'n');
    }),
    R(18, [](Ctx& c) {
      const int p = c.p;
      const int n = c.NounRight(p + 1);
      return c.Is(p, 's') && n >= 0 && c.Agrees(p, 's', n, 'n') && c.Is(p + 1, 's') && c.Agrees(p, 's', p + 1, 's') &&
             !(c.SomeCode(p, 's', 5, 'q') && c.SomeCode(p + 1, 's', 5, 'c'));
    }),
    R(19, [](Ctx& c) {
      const int q = c.p - 1;
      return c.Only(q, 'm') && !c.M4("beij") && !c.Opener(q) && !c.SomeCodeIn(q, 'm', 4, "beij") && !c.Is(q - 1, 'p');
    }),
    R(20, [](Ctx& c) { return c.X(); }),
    R(41, [](Ctx& c) {
      const int p = c.p;
      return c.SomeCode(p, 'd', 2, 'a') && c.Is(p + 1, 'v') && c.SomeCode(p + 1, 'v', 131, 'a') &&
             (!c.StarFlag2(p + 1) || !c.M4("bei") ||
              (!c.SomeCodeIn(p, 'm', kPosAnimacy, "ix") && !c.SomeCodeIn(p + 1, 'v', 44, "abcd")));
    }),
};
static_assert(std::size(kAgainstPronoun) == 22);

}  // namespace

int ScoreForPronoun(CEngine* e, int16_t p) {
  if (Relative(e, p)) return 0;
  Ctx c(e, p, true);
  return Run(c, kForPronoun);
}

int ScoreAgainstPronoun(CEngine* e, int16_t p) {
  if (Relative(e, p)) return 0;
  Ctx c(e, p, false);
  return Run(c, kAgainstPronoun);
}

}  // namespace es_en
