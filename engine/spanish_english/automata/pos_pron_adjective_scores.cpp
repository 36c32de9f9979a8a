// Evidence for and against the determiner (pronominal adjective) reading of
// a word: the agreeing noun group, adjective, participle, numeral or pronoun
// after it, articles beside it, "de" complements, quoted words, and the
// signs of a pronoun or adverb reading instead.
#include <iterator>

#include "engine/spanish_english/automata/pos_modifier_context.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

using pos_modifier::CModifierContext;
using pos_modifier::Run;

int16_t I16(int v) { return static_cast<int16_t>(v); }

struct CDeterminerContext : CModifierContext {
  CDeterminerContext(CEngine* e, int16_t p, bool forRules) : CModifierContext(e, p, 's', forRules) {}

  bool S4(const char* set) const { return SomeCodeIn(p, 's', 4, set); }
  bool S5b() const { return SomeCode(p, 's', 5, 'b'); }
  int S8() const { return Code(p, 's', 8); }
  bool AgreesS(int q, char x) const { return Is(q, x) && Agrees(p, 's', q, x); }
  // A determiner of s[4] in "bcdef" that is not a "b" determiner (unless s[8] 't').
  bool Kind() const { return S4("bcdef") && (!S5b() || S8() == 't'); }
  bool G() const { return Exists(p + 1) && Kind(); }
  // The quote mark at q opening a quotation.
  bool OpeningQuoteAt(int q) const {
    return Mark(q) == kQuoteMark && (FirstCode(q, 2) == '(' || (FirstCode(q, 2) == '0' && FirstCode(q, 1) == '('));
  }
  // Weight 9 for / K against: "de" and a head noun of an abstract kind.
  bool DeHeadOfKind() const {
    if (!SomeCode(p, 's', 6, 'd') || !Exists(p + 2) || Code(p + 1, 'p', 3) != 'd') return false;
    const int h = GroupHead(p + 2);
    return h >= 0 && (SomeCodeIn(h, 'n', kPosSecondSemantic, "e\xE8\xEB") || SomeCodeIn(h, 'n', 35, "bd"));
  }
  // Weight 19 for / F against: a plural determiner before two coordinated
  // singular noun groups.
  bool BeforeCoordinatedSingulars() const {
    if (!Exists(p + 1) || !S4("bcdef") || !SomeCode(p, 's', 5, 'd') || CanBeSingular(p, 's')) return false;
    const int a = NounRightOfP();
    if (a < 0 || CanBePlural(a, 'n')) return false;
    const int end = GroupEnd(a);
    if (end < 0 || !Exists(end + 2) || !Separator(end + 1)) return false;
    const int b = NounRight(end + 1);
    return b >= 0 && !CanBePlural(b, 'n');
  }
  // "b" determiner before a pronoun of m[3] 'p' it agrees with.
  bool BeforeAgreeingPronounP() const { return S5b() && SomeCode(p + 1, 'm', 3, 'p') && AgreesS(p + 1, 'm'); }
  // P+1 separator, P+2 an agreeing determiner, P+3 a noun.
  bool CoordinatedDeterminerThenNoun() const {
    return Exists(p + 3) && Separator(p + 1) && AgreesS(p + 2, 's') && Is(p + 3, 'n');
  }
  // d[3] of P+1 '1' and an agreeing noun at P+2.
  bool AdverbOneThenNoun() const { return Code(p + 1, 'd', 3) == '1' && AgreesS(p + 2, 'n'); }
  // s[8] of P 'p' (or s[8] of P+1 'M') before "de" and a word.
  bool BeforeDe() const {
    return (S8() == 'p' || Code(p + 1, 's', 8) == 'M') && Exists(p + 2) && Code(p + 1, 'p', 3) == 'd';
  }
};

using Ctx = CDeterminerContext;
constexpr auto R = &Rule<Ctx>;
constexpr auto C = &Chosen<Ctx>;

// Weights 5, 6 and 7: a numeral after P and what follows it.
bool BeforeNumeral(Ctx& c) {
  const int p = c.p;
  if (!c.G() || !c.Is(p + 1, 'h') || c.Is(p + 1, 't') || !c.Exists(p + 2)) return false;
  if (c.AgreesS(p + 2, 'n') && !c.Is(p - 1, 't')) c.Add(5);
  if (c.AgreesS(p + 2, 'a')) c.Add(6);
  if (c.AgreesS(p + 2, 'e')) c.Add(7);
  return false;  // the weights are added above
}

// Weights 10 and 11: a "b" determiner before a noun of its number.
int16_t BDeterminerNoun(Ctx& c) {
  const int p = c.p;
  const int a = c.NounRightOfP();
  if (!c.S5b() || a < 0 || !c.Is(a, 'n') || !c.Agrees(p, 's', a, 'n')) return -1;
  if (c.Exists(p + 1) && c.Is(p + 1, 't') && !c.S4("ad")) return -1;
  if (c.Sem(a, "ngby")) return -1;
  if (c.SomeCodeIn(a, 'n', 35, "bd") && c.CanBe(a, 'n', 7, 1)) return 10;
  if (c.SomeCodeIn(a, 'n', 35, "0d") && c.CanBe(a, 'n', 7, 2)) return 11;
  return -1;
}

// Weights 16 and 17: an opening quote between P and the word it determines.
bool BeforeQuote(Ctx& c) {
  const int p = c.p;
  if (!c.Exists(p + 2) || !c.Kind() || !c.OpeningQuoteAt(p + 1)) return false;
  if (c.AgreesS(p + 2, 'n')) c.Add(16);
  if (c.SomeCodeIn(p + 2, 'a', 6, "afe") && c.Agrees(p, 's', p + 2, 'a')) c.Add(17);
  return false;
}

bool ArticleAfter(Ctx& c) { return c.Is(c.p + 1, 't') && c.S4("ad") && c.Agrees(c.p, 's', c.p + 1, 't'); }

const PosRule<Ctx> kForPronAdjective[] = {
    R(0, [](Ctx& c) { return c.G() && c.AgreesS(c.p + 1, 'n'); }),
    R(1, [](Ctx& c) { return c.G() && c.SomeCodeIn(c.p + 1, 'a', 6, "afe") && c.Agrees(c.p, 's', c.p + 1, 'a'); }),
    R(2, [](Ctx& c) { return c.G() && c.AgreesS(c.p + 1, 'e'); }),
    R(3, [](Ctx& c) { return c.G() && c.SomeCodeIn(c.p + 1, 's', 4, "bcdef") && c.AgreesS(c.p + 1, 's'); }),
    R(4, [](Ctx& c) {
      return c.G() && c.AgreesS(c.p + 1, 'h') && !c.Is(c.p + 1, 't') && !c.Is(c.p - 1, 't');
    }),
    R(5, BeforeNumeral),
    R(20, [](Ctx& c) {
      const int q = c.p + 1;
      return c.G() && c.Is(q, 'm') && !c.SomeCode(q, 'm', 5, 'o') && !c.Opener(q) && c.AgreesS(q, 'm') &&
             (!c.Is(q, 's') || c.NounRight(q) < 0);
    }),
    R(21, [](Ctx& c) { return c.G() && c.Exists(c.p + 2) && c.AdverbOneThenNoun(); }),
    R(8, ArticleAfter),
    R(9, [](Ctx& c) { return c.DeHeadOfKind(); }),
    C(BDeterminerNoun),
    R(12, [](Ctx& c) {
      if ((c.S8() != 'p' && c.S8() != 'M') || !c.Exists(c.p + 2) || c.Code(c.p + 1, 'p', 3) != 'd') return false;
      const int n = c.NounRight(c.p + 1);
      return n >= 0 && c.SomeCodeIn(n, 'n', 35, "bd");
    }),
    R(13, [](Ctx& c) { return c.S8() == 'U' && c.Is(c.p + 1, 'h'); }),
    R(14, ArticleAfter),  // weight 8's condition again: both are added
    R(15, [](Ctx& c) { return c.S4("ad") && c.Code(c.p + 1, 't', 4) == 'o' && c.CanBeMasculineSingular(c.p, 's'); }),
    R(16, BeforeQuote),
    R(18, [](Ctx& c) {
      return c.Exists(c.p + 2) && c.Kind() && c.SomeCodeIn(c.p + 1, 'a', 6, "afe") &&
             c.Agrees(c.p, 's', c.p + 1, 'a') && c.AgreesS(c.p + 2, 'n');
    }),
    R(19, [](Ctx& c) { return c.BeforeCoordinatedSingulars(); }),
    R(22, [](Ctx& c) {
      const int p = c.p;
      return c.BeforeAgreeingPronounP() &&
             (!c.Is(p + 1, 'd') || !c.Exists(p + 2) || !(c.Is(p + 2, 'e') || c.Is(p + 2, 'a')));
    }),
    R(23, [](Ctx& c) { return c.CoordinatedDeterminerThenNoun(); }),
};
static_assert(std::size(kForPronAdjective) == 20);

struct CDeterminerAgainstContext : CDeterminerContext {
  CDeterminerAgainstContext(CEngine* e, int16_t p) : CDeterminerContext(e, p, false) {
    gate = !DeHeadOfKind() && !BeforeCoordinatedSingulars() && Exists(p + 2) && S4("bcdef");
    // With "de" after a 'p' determiner the noun rules 20 and 31 look at is
    // the one after "de".
    o = BeforeDe() ? NounRight(p + 1) : NounRightOfP();
  }
  bool gate = false;  // rules 3 to 14 are tried
  int o = -1;
  // The first two conditions of rules 12 to 14.
  bool NotDeOrNumeral() const {
    return (!S5b() || Code(p + 1, 'p', 3) != 'd') && (S8() != 'U' || !Is(p + 1, 'h'));
  }
  bool DisagreesS(int q, char x) const { return Is(q, x) && !Agrees(p, 's', q, x); }
  bool GroupWord(int q) const {
    for (char x : {'n', 'h', 'a', 's', 'e', 't'})
      if (Is(q, x)) return true;
    return false;
  }
};

using ACtx = CDeterminerAgainstContext;
constexpr auto AR = &Rule<ACtx>;
constexpr auto AC = &Chosen<ACtx>;

bool AfterNumeralDisagrees(ACtx& c) {
  const int p = c.p;
  if (!c.gate || !c.Is(p + 1, 'h')) return false;
  if (c.DisagreesS(p + 2, 'n')) c.Add(9);
  if (c.DisagreesS(p + 2, 'a')) c.Add(10);
  if (c.DisagreesS(p + 2, 'e')) c.Add(11);
  if (c.Is(p + 1, 't')) c.Add(30);
  return false;
}

bool NothingToDetermine(ACtx& c) {
  const int p = c.p;
  if (!c.gate || !c.NotDeOrNumeral()) return false;
  if (c.OpeningQuoteAt(p + 1) && c.GroupWord(p + 2)) return false;
  if (c.CoordinatedDeterminerThenNoun() || c.AdverbOneThenNoun() || c.BeforeAgreeingPronounP()) return false;
  if (c.GroupWord(p + 1)) return false;
  return !c.Only(p + 1, 'm') || c.SomeCode(p + 1, 'm', 5, 'o') || c.Opener(p + 1);
}

int16_t NoAgreeingNounRight(ACtx& c) {
  const int p = c.p;
  if (!c.gate || !c.NotDeOrNumeral() || (c.Is(p + 1, 'h') && c.Agrees(p, 's', p + 1, 'h'))) return -1;
  if (c.S4("ad") && c.Code(p + 1, 't', 4) == 'o' && c.Is(p + 2, 'a') && c.Agrees(p + 2, 'a', p, 's')) return -1;
  const bool pronounOk = !c.Is(p + 1, 'm') || c.SomeCode(p + 1, 'm', 5, 'o') || c.Opener(p + 1) ||
                         !c.Agrees(p, 's', p + 1, 'm') || (c.Is(p + 1, 's') && c.NounRight(p + 1) >= 0);
  if (!pronounOk) return -1;
  const int n = c.NounRightOfP();
  if (n < 0) return 13;
  return c.Agrees(p, 's', n, 'n') ? -1 : 14;
}

int16_t PronounSubjectOfNounVerb(ACtx& c) {
  const int p = c.p;
  if (!c.Is(p, 'm') || !c.Exists(p + 2) || !c.Is(p + 1, 'v') || !c.Is(p + 1, 'n') || !c.SomeCodeIn(p, 'm', 4, "ahij") ||
      c.Is(p + 1, 'i') || !c.SubjectOf(p, p + 1) || c.Is(p - 1, 'p') ||
      (c.Exists(p - 2) && c.Is(p - 1, 't') && c.Is(p - 2, 'p')))
    return -1;
  const int right = c.NounRightOfP();
  if (c.NounRight(p + 1) >= 0 && (right < 0 || right <= p + 1) &&
      (!c.Is(p + 1, 'n') || !c.Exists(p - 1) || !c.Is(p - 1, 's')))
    return 24;
  if (c.Is(p + 2, 'i') && RunCanMatchValencyFrame(c.e, I16(p + 1), 'v', I16(p + 2)) != 0 &&
      RunCanMatchValencyFrame(c.e, I16(p + 1), 'n', I16(p + 2)) == 0)
    return 25;
  return -1;
}

const PosRule<ACtx> kAgainstPronAdjective[] = {
    AR(0, [](ACtx& c) { return c.Only(c.p + 1, 'v'); }),
    AR(1, [](ACtx& c) { return c.SomeCode(c.p, 's', 4, 'a') && !(c.Is(c.p + 1, 't') && c.Agrees(c.p, 's', c.p + 1, 't')); }),
    AR(2, [](ACtx& c) { return c.SomeCode(c.p, 's', 4, 'b') && !(c.Is(c.p - 1, 't') && c.Agrees(c.p, 's', c.p - 1, 't')); }),
    AR(3, [](ACtx& c) { return c.gate && c.DisagreesS(c.p + 1, 'n'); }),
    AR(4, [](ACtx& c) { return c.gate && c.DisagreesS(c.p + 1, 'a'); }),
    AR(5, [](ACtx& c) { return c.gate && c.SomeCodeIn(c.p + 1, 's', 4, "bcdef") && c.DisagreesS(c.p + 1, 's'); }),
    AR(6, [](ACtx& c) { return c.gate && c.Is(c.p + 1, 's') && !c.SomeCodeIn(c.p + 1, 's', 4, "bcdef"); }),
    AR(7, [](ACtx& c) { return c.gate && c.DisagreesS(c.p + 1, 'e'); }),
    AR(8, [](ACtx& c) { return c.gate && c.DisagreesS(c.p + 1, 'h'); }),
    AR(9, AfterNumeralDisagrees),
    AR(12, NothingToDetermine),
    AC(NoAgreeingNounRight),
    AR(15, [](ACtx& c) { return !c.Exists(c.p + 2); }),
    // d[4] as in every other test of this degree set (d[2] never holds these letters).
    AR(16, [](ACtx& c) { return c.Degree(c.p - 1, "xzwj"); }),
    AR(17, [](ACtx& c) { return c.Only(c.p - 1, 't') && c.S8() != 'p' && c.S4("cdf"); }),
    AR(18, [](ACtx& c) {
      const int o = c.NounRightOfP();
      return c.S5b() && c.S8() != 't' && o >= 0 && !c.CanBe(o, 'n', 7, 2) && !c.SomeCodeIn(o, 'n', 35, "bd");
    }),
    AR(19, [](ACtx& c) {
      if (!c.BeforeDe()) return false;
      const int n = c.NounRight(c.p + 1);
      return !(n >= 0 && c.SomeCodeIn(n, 'n', 35, "bd") && c.CanBe(n, 'n', 7, 1));
    }),
    AR(20, [](ACtx& c) {
      return c.S4("cdf") && !c.SomeCodeIn(c.p - 1, 's', 4, "ad") && c.o >= 0 && c.PreModifies(c.p - 1, c.o);
    }),
    AR(21, [](ACtx& c) { return c.NounLeft(c.p) >= 0; }),
    AR(22, [](ACtx& c) { return !c.S4("ad") && c.Only(c.p + 1, 't'); }),
    AR(23, [](ACtx& c) {
      const int p = c.p;
      return c.NounLeft(p) >= 0 && c.Is(p, 'd') && c.Degree(p, "xzwj") &&
             (c.Is(p + 1, 'd') || c.Is(p + 1, 'a') || c.Is(p + 1, 'e')) && !c.BeforeAgreeingPronounP();
    }),
    AC(PronounSubjectOfNounVerb),
    AR(26, [](ACtx& c) { return c.Code(c.p, 'd', 3) == 'm' && c.Is(c.p - 1, 'v') && c.Code(c.p - 1, 'v', 24) == 'n'; }),
    AR(27, [](ACtx& c) {
      return c.Degree(c.p, "xzwj") && c.Is(c.p + 1, 'a') && c.Is(c.p - 1, 'm') && !c.SomeCode(c.p - 1, 'm', 5, 'o') &&
             c.Agrees(c.p - 1, 'm', c.p + 1, 'a');
    }),
    AR(28, [](ACtx& c) { return c.DegreeMH(c.p) && c.SomeCode(c.p - 1, 's', 5, 'e') && c.FreeAdjective(c.p + 1); }),
    AR(31, [](ACtx& c) { return c.S5b() && c.o >= 0 && c.Sem(c.o, "nya"); }),
    AR(32, [](ACtx& c) {
      return c.S8() == 'Q' && c.Is(c.p, 'm') && c.Code(c.p - 1, 'p', 3) == 'p' && c.NounRightOfP() < 0;
    }),
};
static_assert(std::size(kAgainstPronAdjective) == 27);

}  // namespace

int ScoreForPronAdjective(CEngine* e, int16_t p) {
  Ctx c(e, p, true);
  return Run(c, kForPronAdjective);
}

int ScoreAgainstPronAdjective(CEngine* e, int16_t p) {
  ACtx c(e, p);
  return Run(c, kAgainstPronAdjective);
}

}  // namespace es_en
