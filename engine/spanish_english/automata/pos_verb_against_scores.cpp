// Evidence against the verb and participle readings of a word: prepositions,
// determiners and pronouns before it, a second finite verb in the same
// clause part, adjective readings that a noun or a governor explains, and
// the noun, adjective and adverb evidence of the same word.
#include <iterator>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/automata/pos_rule_runner.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

constexpr int16_t kAgainstRow = 11;

// The 16-bit sum of the noun, adjective and adverb for-scores of P, each
// when P has a reading of the class.
int16_t NounAdjAdverbSum(const CRuleContext& c, CForScores& scores) {
  int16_t sum = 0;
  for (const char cls : {'n', 'a', 'd'})
    if (c.Is(c.p, cls)) sum = static_cast<int16_t>(sum + static_cast<int16_t>(scores.Get(cls)));
  return sum;
}

struct CVerbAgainstContext : CScoreContext {
  CVerbAgainstContext(CEngine* e, int16_t p, char cls, int16_t direction, CForScores* forScores)
      : CScoreContext(e, p, kAgainstRow, direction),
        cls(cls),
        forScores(forScores),
        k(SubordinatorBefore()),
        o(NextVerbOrOpener(p, 1)),
        u(NounLeft(p)) {
    const int a0 = Exists(p) ? FindNounOfAdjectiveLeft(e, p) : -1;
    a = Exists(a0) ? a0 : -1;
    if (Is(p, 'a')) g = GoverningWordPos(p, 'a');
    if (g >= 0) b = NounLeft(g);
    if (b >= 0 && Agreement(b, g) == 0) b = -1;
  }
  const char cls;
  CForScores* const forScores;  // the score table's for-scores of P, or null
  const int k;  // a subordinator of code position 3 'e' before P in its clause part
  const int o;  // the next verb or opener
  const int u;  // the noun whose post-modifiers reach P
  int a = -1;   // the noun to the left the adjective reading agrees with
  int g = -1;   // the word that governs P's adjective reading
  int b = -1;   // the subject noun of g

  bool V() const { return cls == 'v'; }
  bool E() const { return cls == 'e' && Is(p, 'e'); }
  int Vn() const { return NounRightOfP(); }
  bool NoParticipleOrGerund(int q) const { return !Is(q, 'e') && !Is(q, 'g'); }
  bool FiniteOnly(int q) const { return Only(q, 'v') && Is(q, 'f'); }
  bool Verb134I(int q) const { return SomeCodeIn(q, 'v', 134, "i") || SomeCodeIn(q, 'v', 135, "i"); }
  bool ParticipleListBefore() const {
    return Exists(p - 2) && Separator(p - 1) && !Is(p - 2, 'a') && Is(p - 2, 'e');
  }

 private:
  int SubordinatorBefore() const {
    for (int q = p - 1; Exists(q); --q) {
      if (Code(q, 'j', 3) == 'e') return q;
      if (ClauseDelimiter(q) || Opener(q) || Mark(q) == ',') return -1;
    }
    return -1;
  }
};

using Ctx = CVerbAgainstContext;

// What ends the look to the left of a plain verb.
bool EndsClausePart(const Ctx& c, int q) {
  return c.Separator(q) || c.ClauseDelimiter(q) || c.Mark(q) == kQuoteMark || c.Mark(q) == '(';
}

// Rule 10, 28 or 33: a plain verb earlier in the clause part.
int16_t PlainVerbBefore(Ctx& c) {
  if (!c.V() || !c.Exists(c.p - 1) || !c.Is(c.p, 'f')) return -1;
  for (int d = c.p - 1; c.Exists(d); --d) {
    if (c.Only(d, 'v') && !c.Is(d, 'g') && !c.Is(d, 'e') && !c.Is(d, 'i')) {
      for (int q = d - 1; c.Exists(q); --q) {
        if (c.Opener(q) || c.Is(q, 'j')) {
          if (c.Only(c.p - 1, 'm')) return -1;
          return c.Aux(c.p, '2') ? 33 : 28;
        }
        if (EndsClausePart(c, q)) return 10;
      }
      return 10;
    }
    if (EndsClausePart(c, d) || c.Opener(d) || c.Is(d, 'j')) return -1;
  }
  return -1;
}

// Right after a relative pronoun ("que", "quien") stands the verb of the
// clause it opens, also before the verb of the clause around it.
bool AfterRelativePronoun(Ctx& c) { return c.SomeCodeIn(c.p - 1, 'm', 3, "q9"); }

// Rule 11: a plain finite verb later in the clause part. Right after a
// relative pronoun a noun reading is no subject of the verb after it: "El
// que vino es alto." has no "wine".
bool PlainVerbAfter(Ctx& c) {
  if (!c.V() || !c.Is(c.p, 'f')) return false;
  const bool subjectNoun = c.Is(c.p, 'n') && !AfterRelativePronoun(c);
  for (int i = c.p + 1; c.Exists(i); ++i) {
    if (c.FiniteOnly(i)) return c.OpenerBefore(c.p) < 0 || (subjectNoun && i == c.p + 1);
    if (c.Separator(i) || c.ClauseDelimiter(i) || c.Opener(i)) return false;
  }
  return false;
}

// Rule 3 after an article.
bool AfterArticle(Ctx& c) {
  const int p = c.p;
  if (!c.Only(p - 1, 't')) return false;
  if (c.Is(p, 'i') && c.Exists(p - 2) && c.Prep3(p - 2) == 'a') return false;
  if (c.E() && c.Code(p - 1, 't', 4) == 'o') return false;
  if (c.Is(p, 'i') && c.Code(p - 1, 't', 3) == 'a' && c.CanBeMasculineSingular(p - 1, 't') && c.StarFlag2(p) &&
      c.NounRightOfP() >= 0 && !(c.Exists(p - 2) && c.Is(p - 2, 'p') && c.Is(p, 'n')))
    return false;
  return !(c.cls == 'e' && c.Only(p + 1, 'n') && !c.Is(p, 'a') && c.Agrees(p, 'e', p + 1, 'n') &&
           !c.SomeCode(p + 1, 'n', 65, 'd'));
}

// Rule 15: only personal or non-personal forms that the word's other classes
// explain better; a preposition reading counts among them ("entre la casa
// y el r\xA1o hay ...": between, not the subjunctive of "entrar").
bool HasFormRow(const Ctx& c, std::initializer_list<int16_t> forms) {
  for (int16_t form : forms)
    if (HasVerbFeatureRowAt(c.e, I16(c.p), 3, form, -1, 0, -1, 0) != 0) return true;
  return false;
}

bool OtherClassesExplain(Ctx& c) {
  if ((c.k >= 0 && c.o < 0) || !c.V() || !c.Exists(c.p)) return false;
  if (!HasFormRow(c, {16, 32, 64}) || HasFormRow(c, {1, 2, 4, 8, 128})) return false;
  CForScores own(c.e, I16(c.p));
  CForScores& scores = c.forScores != nullptr ? *c.forScores : own;
  // Both score calls train their own weights (a second time in this pass).
  int other = NounAdjAdverbSum(c, scores);
  if (c.Is(c.p, 'p')) other += scores.Get('p');
  if (other == 0 && scores.Get('v') != 0) return false;
  return !(c.Exists(c.p + 1) && c.AuxIn(c.p, "123") && c.Is(c.p + 1, 'e'));
}

bool Rule23(Ctx& c) {
  const int p = c.p, g = c.g;
  if (!c.E() || !c.Is(p, 'a') || g < 0 || c.SomeCode(p, 'a', 6, 'd')) return false;
  if (c.Exists(p - 1) && c.AuxIn(p - 1, kAuxSet1) && !c.Aux(p - 1, '2') && !c.Aux(p - 1, '3')) return false;
  if ((c.Aux(g, '2') && c.Is(g, 'e')) || !c.ClauseDelimiter(p + 1)) return false;
  if (c.b >= 0 && c.Sem(c.b, "apnxy") && c.SomeCodeIn(p, 'v', 44, "abcd")) return false;
  const int o = c.OpenerBefore(p);
  return o < 0 || !c.Is(o, 'p') || !c.GovernmentFinds(p, 'v', o) || c.GovernmentFinds(p, 'a', o);
}

// Rules 16 and 27: a participle-noun after a pre-modifier of one class.
bool ParticipleNounAfterModifier(const Ctx& c, const char* letters) {
  const int p = c.p;
  return c.E() && c.Is(p, 'n') && c.PreModifies(p - 1, p) && c.OneClass(p - 1) &&
         !c.SomeCodeIn(p - 1, 'a', 6, letters) && !(c.Only(p + 1, 'n') && c.Agrees(p, 'e', p + 1, 'n'));
}

// Rule 46: a verb-or-preposition word between a nominal and the verb the
// nominal is subject of ("Los paquetes, como apache, se instalan."): after
// the word only a noun group (names and coordination included) and clitics
// come before that verb, which is no second verb of the word's own person.
// A conjunction before a determiner may start a clause of its own ("Los
// domingos como pan y mis hijos beben leche."): no.
int VerbAfterNounGroups(const Ctx& c, int from) {
  for (int q = from; c.Exists(q); ++q) {
    if (c.Is(q, 'v')) return c.FiniteOnly(q) ? q : -1;
    if (c.ClauseDelimiter(q) || c.Opener(q)) return -1;
    if (c.Is(q, 'c') && (c.Is(q + 1, 't') || c.Is(q + 1, 's'))) return -1;
    const bool groupWord = c.Is(q, 'n') || c.Is(q, 't') || c.Is(q, 's') || c.Is(q, 'a') || c.Is(q, 'h');
    if (!groupWord && !c.Only(q, 'c') && !c.Only(q, 'm') && c.Mark(q) != ',') return -1;
  }
  return -1;
}

// The word scored is a finite verb that is also a preposition ("como").
bool FiniteVerbOrPreposition(Ctx& c) { return c.V() && c.Is(c.p, 'f') && c.Is(c.p, 'p'); }

bool VerbBetweenNominalAndItsVerb(Ctx& c) {
  const int p = c.p;
  if (!FiniteVerbOrPreposition(c) || c.NounRightOfP() < 0) return false;
  const int before = c.Mark(p - 1) == ',' ? p - 1 : p;
  const int s = c.Is(before - 1, 'n') ? before - 1 : c.NounLeft(before);
  const int r = c.GroupStart(s);
  if (r < 0 || c.Is(r - 1, 'p')) return false;
  const int v = VerbAfterNounGroups(c, p + 1);
  return v >= 0 && c.Agreement(s, v) != 0 && !c.PersonsMatch(p, v);
}

// Rule 49: a noun-or-verb word before "como" and the noun group after it, the
// verb that follows agreeing with the noun reading and not of the word's own
// person ("Programas como Apache y Samba se instalan.").
bool NounBeforeComoAndItsVerb(Ctx& c) {
  const int p = c.p;
  if (!c.V() || !c.Is(p, 'f') || !c.Is(p, 'n') || c.Prep3(p + 1) != 'x' || c.NounRight(p + 1) < 0) return false;
  const int v = VerbAfterNounGroups(c, p + 2);
  return v >= 0 && c.Agreement(p, v) != 0 && !c.PersonsMatch(p, v);
}

// Rule 47: a verb-or-preposition word right after a participle or an
// infinitive that has no finite reading ("conocido como Debian QA", "usar
// como sistema de archivos") or after an opening bracket.
bool VerbAfterParticipleOrBracket(Ctx& c) {
  const int p = c.p;
  if (!FiniteVerbOrPreposition(c) || !c.Exists(p - 1)) return false;
  return c.Mark(p - 1) == '(' || ((c.Is(p - 1, 'e') || c.Is(p - 1, 'i')) && !c.Is(p - 1, 'f'));
}

// Rule 48: a verb-or-preposition word right after a finite verb (or the
// verb's clitic) and before a clause of its own: clitics, then a finite verb
// not of the word's person ("Lo hice como me dijiste.", "como dice Juan").
bool VerbBetweenVerbAndClause(Ctx& c) {
  const int p = c.p;
  if (!FiniteVerbOrPreposition(c) || !c.Exists(p - 1)) return false;
  const auto clitic = [&c](int q) { return c.Is(q, 'm') && c.SomeCodeIn(q, 'm', 4, "bdeij"); };
  const int l = clitic(p - 1) ? p - 2 : p - 1;
  if (!c.FiniteOnly(l)) return false;
  int q = p + 1;
  while (c.Exists(q) && clitic(q) && !c.Is(q, 'v')) ++q;
  return c.FiniteOnly(q) && !c.PersonsMatch(p, q);
}

// Rule 50: a verb-or-preposition word after a noun group (and a comma) of a
// clause part whose plain finite verb has come before it, with no opener or
// subordinator, and is not of the word's person ("Usa herramientas, como Gtk+
// y Qt.", "Incluyen dispositivos como disipadores."). "Cuando tengo hambre,
// como pan." and "Tengo hambre, como pan." keep the verb.
bool VerbAfterMainClauseNounGroup(Ctx& c) {
  const int p = c.p;
  if (!FiniteVerbOrPreposition(c)) return false;
  const int b = c.Mark(p - 1) == ',' ? p - 2 : p - 1;
  if (!c.Exists(b) || !(c.Is(b, 'n') || c.Is(b, 'a') || c.Code1U(b))) return false;
  for (int d = b; c.Exists(d); --d) {
    if (c.FiniteOnly(d) && !c.Is(d, 'g') && !c.Is(d, 'e') && !c.Is(d, 'i')) {
      for (int q = d - 1; c.Exists(q) && !EndsClausePart(c, q); --q)
        if (c.Opener(q) || c.Is(q, 'j')) return false;
      return !c.PersonsMatch(p, d);
    }
    if (EndsClausePart(c, d) || c.Opener(d) || c.Is(d, 'j')) return false;
  }
  return false;
}

// Rule 51: a verb-or-preposition word opening the sentence before a noun
// group (its prepositional modifiers included) and a comma, the clause after
// the comma having a finite verb not of the word's person ("Como ejemplo de
// esto, veamos el archivo."; "Como pan, bebo agua." keeps the verb).
bool VerbOpeningGroupBeforeClause(Ctx& c) {
  const int p = c.p;
  if (!FiniteVerbOrPreposition(c) || (c.Exists(p - 1) && !c.ClauseDelimiter(p - 1))) return false;
  int q = p + 1;
  bool noun = false;
  for (; c.Exists(q) && c.Mark(q) != ','; ++q) {
    if (c.Is(q, 'v') && !c.Is(q, 'n')) return false;
    const bool afterPreposition = c.Is(q, 'p') || (c.Is(q, 'm') && c.Is(q - 1, 'p'));
    if (!(afterPreposition || c.Is(q, 'n') || c.Is(q, 't') || c.Is(q, 's') || c.Is(q, 'a') || c.Code1U(q)))
      return false;
    noun = noun || c.Is(q, 'n') || c.Code1U(q);
  }
  if (!noun || !c.Exists(q)) return false;
  for (++q; c.Exists(q) && !c.ClauseDelimiter(q); ++q)
    if (c.Is(q, 'v') && c.Is(q, 'f')) return !c.PersonsMatch(p, q);
  return false;
}

// Rule 52: a verb-or-preposition word after "tanto" in its clause part with
// no finite verb between ("tanto en los sistemas domU como en el dom0").
bool VerbAfterTanto(Ctx& c) {
  const int p = c.p;
  if (!FiniteVerbOrPreposition(c)) return false;
  for (int q = p - 1; c.Exists(q); --q) {
    if (c.SomeCode(q, 'd', 3, 'T') || c.SomeCode(q, 's', 7, 'j')) return true;
    if (EndsClausePart(c, q) || c.Opener(q) || c.Is(q, 'j') || (c.Is(q, 'v') && c.Is(q, 'f'))) return false;
  }
  return false;
}

using VerbRule = PosRule<Ctx>;

constexpr VerbRule kAgainstVerb[] = {
    Rule<Ctx>(0, [](Ctx& c) { return c.V() && c.Is(c.p, 'f') && c.Is(c.p - 1, 'p'); }),
    Rule<Ctx>(1,
              [](Ctx& c) {
                const int p = c.p;
                if (!c.V() || !c.Is(p, 'f') || !c.FiniteOnly(p - 1) || c.Aux(p, '2') || c.OpenerBefore(p - 1) >= 0)
                  return false;
                if (!c.Is(p - 1, 'i')) return true;
                const int x = c.ValencyFramePosition(p - 1);
                return x < 0 || !c.Is(x, 'v') || c.OpenerBefore(x) < 0;
              }),
    Chosen<Ctx>(PlainVerbBefore),
    Rule<Ctx>(2, [](Ctx& c) { return c.Only(c.p - 1, 's'); }),
    Rule<Ctx>(3, AfterArticle),
    Rule<Ctx>(4,
              [](Ctx& c) {
                return c.V() && c.Is(c.p, 'f') && c.OneClass(c.p + 1) && c.SomeCodeIn(c.p + 1, 'm', 4, "a");
              }),
    Rule<Ctx>(11, PlainVerbAfter),
    Rule<Ctx>(6, [](Ctx& c) { return c.Exists(c.p - 1) && !c.StarFlag2(c.p) && c.SomeCodeIn(c.p - 1, 'm', 4, "b"); }),
    Rule<Ctx>(7,
              [](Ctx& c) {
                const int p = c.p;
                return c.V() && c.Exists(p - 2) && (c.Is(p - 1, 'm') || c.Is(p - 1, 'd')) && !c.Opener(p - 1) &&
                       c.Is(p, 'f') && c.Only(p - 2, 'p') && !c.SomeCode(p - 1, 'm', 3, 'q');
              }),
    Rule<Ctx>(8,
              [](Ctx& c) {
                const int p = c.p;
                return c.V() && c.Exists(p - 2) && (c.Is(p - 1, 'm') || c.Is(p - 1, 'd')) && !c.Opener(p - 1) &&
                       c.Is(p, 'f') && c.Only(p - 2, 'v') && c.NoParticipleOrGerund(p - 2);
              }),
    Rule<Ctx>(9,
              [](Ctx& c) {
                return c.Exists(c.p + 1) && c.Code(c.p + 1, 'j', 3) == 'e' && !c.Aux(c.p, '2') && !c.StarFlag2(c.p) &&
                       RunGetPrepGovernmentResult(c.e, I16(c.p), 'v', -1, -1) == 0;
              }),
    Rule<Ctx>(12,
              [](Ctx& c) {
                return c.V() && c.NoParticipleOrGerund(c.p) && c.OneClass(c.p + 1) && c.Is(c.p + 1, 'e') &&
                       !c.AuxIn(c.p, kAuxSet1);
              }),
    Rule<Ctx>(13,
              [](Ctx& c) {
                return c.V() && c.NoParticipleOrGerund(c.p) && c.OneClass(c.p + 1) && c.Is(c.p + 1, 'g') &&
                       !c.AuxIn(c.p, kAuxSet2);
              }),
    Rule<Ctx>(14,
              [](Ctx& c) {
                return c.V() && c.NoParticipleOrGerund(c.p) && c.Exists(c.p + 2) && c.SomeCodeIn(c.p + 1, 'm', 4, "beij") &&
                       !c.Opener(c.p + 1) && c.StarFlag2(c.p + 2) && c.OneClass(c.p + 2);
              }),
    Rule<Ctx>(15, OtherClassesExplain),
    Rule<Ctx>(44,
              [](Ctx& c) {
                const int p = c.p;
                return c.Is(p, 'n') && c.PreModifies(p - 1, p) && c.Is(p - 1, 's') && c.o >= 0 &&
                       c.Agreement(p, c.o) != 0 && !c.Is(c.GroupStart(p) - 1, 'p');
              }),
    Rule<Ctx>(16,
              [](Ctx& c) { return !c.SomeCodeIn(c.p, 'a', 6, "abde") && ParticipleNounAfterModifier(c, "abd"); }),
    Rule<Ctx>(17,
              [](Ctx& c) {
                const int p = c.p;
                return c.Exists(p + 1) && c.Is(p - 1, 'a') && c.Agrees(p - 1, 'a', p, 'n') && c.PreModifies(p - 2, p) &&
                       ((c.Is(p + 1, 'a') && c.Agrees(p + 1, 'a', p, 'n')) ||
                        (c.Is(p + 1, 'e') && c.Agrees(p + 1, 'e', p, 'n')));
              }),
    Rule<Ctx>(18,
              [](Ctx& c) {
                return c.E() && c.Is(c.p, 'a') && c.a >= 0 && c.Agrees(c.a, 'n', c.p, 'a') &&
                       c.SomeCode(c.a, 'n', kPosSecondSemantic, 'q') && c.SomeCode(c.p, 'a', kPosSecondSemantic, '3');
              }),
    Rule<Ctx>(19, [](Ctx& c) { return c.Only(c.p - 1, 'p') && !c.Is(c.p, 'i'); }),
    Rule<Ctx>(20,
              [](Ctx& c) {
                return c.E() && c.Is(c.p, 'a') && c.a >= 0 && c.Agrees(c.a, 'n', c.p, 'a') && c.Is(c.p + 1, 'p') &&
                       (c.NextPrepGovernmentFinds(c.p, 'a') || c.CanMatchFrame(c.p, 'a')) && !c.ParticipleListBefore();
              }),
    Rule<Ctx>(21,
              [](Ctx& c) {
                return c.E() && c.Is(c.p, 'a') && c.Exists(c.p + 2) && !c.NextPrepGovernmentFinds(c.p, 'v') &&
                       !c.CanMatchFrame(c.p, 'v') && (c.NextPrepGovernmentFinds(c.p, 'a') || c.CanMatchFrame(c.p, 'a')) &&
                       !c.ParticipleListBefore();
              }),
    Rule<Ctx>(22,
              [](Ctx& c) {
                const int v = c.Vn();
                if (!c.V() || !c.NoParticipleOrGerund(c.p) || c.u < 0 || c.Agreement(c.u, c.p) == 0 || v < 0) return false;
                if (!c.Sem(v, "apnxy") || c.Sem(v, "lgxy")) return false;
                return !c.Is(v, 'i') || (!c.AuxIn(c.p, "psdhtq") && !c.CanMatchFrame(c.p, 'v'));
              }),
    Rule<Ctx>(23, Rule23),
    Rule<Ctx>(24, [](Ctx& c) { return c.Code(c.p, 'v', 406) == 'D' && c.AnyWordCode406Blank(c.p); }),
    Rule<Ctx>(25,
              [](Ctx& c) {
                const int p = c.p;
                return c.SomeCode(p - 1, 'm', 5, 'o') && c.SomeCodeIn(p - 1, 'm', 4, "bei") && c.Only(p + 1, 'n') &&
                       !c.SomeCodeIn(p - 1, 'm', 4, "ed") && (!c.Verb134I(p) || c.Agreement(p + 1, p) == 0);
              }),
    Rule<Ctx>(26,
              [](Ctx& c) {
                const int p = c.p;
                const int x = c.Exists(p - 1) && c.Is(p, 'i') && c.Is(p, 'n') ? c.ValencyFramePosition(p) : -1;
                return x >= 0 && c.Is(x, 'a') && c.PreModifies(x, p) && c.GoverningWordPos(x, 'a') < 0;
              }),
    Rule<Ctx>(27, [](Ctx& c) { return ParticipleNounAfterModifier(c, "abde"); }),
    Rule<Ctx>(28, [](Ctx& c) { return c.Exists(c.p + 1) && c.Is(c.p, 'p') && c.Code(c.p + 1, 'd', 3) == '3'; }),
    Rule<Ctx>(29,
              [](Ctx& c) {
                return c.Exists(c.p - 2) && c.Only(c.p - 2, 't') && c.Only(c.p - 1, 'k') &&
                       (!c.Is(c.p, 'e') || c.Code(c.p - 2, 't', 4) != 'o');
              }),
    Rule<Ctx>(30, [](Ctx& c) { return c.E() && c.Aux(c.p - 1, '3') && !c.StarFlag2(c.p); }),
    Rule<Ctx>(31,
              [](Ctx& c) {
                const int p = c.p;
                return c.Is(p, 'n') && c.Only(p + 1, 'a') && c.Is(p - 1, 'v') && !c.GovernedBy(p, 'a', -1) &&
                       c.GovernedBy(p - 1, 'n', -1) && c.Agrees(p, 'n', p + 1, 'a') && c.NounRight(p + 1) < 0 &&
                       !(c.Aux(p - 1, '1') && c.Is(p, 'e'));
              }),
    Rule<Ctx>(32,
              [](Ctx& c) {
                const int p = c.p;
                return c.E() && c.Is(p, 'n') && c.Exists(p + 1) && c.u < 0 && c.Is(p + 1, 'a') &&
                       c.Agrees(p, 'n', p + 1, 'a') && (!c.Exists(p - 1) || !c.AuxIn(p - 1, kAuxSet1));
              }),
    Rule<Ctx>(34, [](Ctx& c) { return c.E() && c.Aux(c.p - 1, '2') && !c.StarFlag2(c.p); }),
    Rule<Ctx>(35,
              [](Ctx& c) {
                return c.V() && c.Only(c.p + 1, 'v') && c.Is(c.p, 'd') && c.NoParticipleOrGerund(c.p + 1) &&
                       c.NoParticipleOrGerund(c.p);
              }),
    // Not after a relative pronoun: "con quien vivo come" ends its clause at "vivo".
    Rule<Ctx>(42,
              [](Ctx& c) {
                return c.V() && c.Is(c.p, 'f') && c.FiniteOnly(c.p + 1) && !c.Aux(c.p + 1, '2') &&
                       !AfterRelativePronoun(c);
              }),
    Rule<Ctx>(36,
              [](Ctx& c) {
                const int p = c.p;
                return c.V() && c.Is(p, 'a') && c.NoParticipleOrGerund(p) && c.Only(p - 1, 'n') && c.Is(p + 1, 'a') &&
                       !c.GovernedBy(p, 'a', -1) && c.Agrees(p, 'a', p + 1, 'a') && c.Agrees(p, 'a', p - 1, 'n');
              }),
    Rule<Ctx>(37,
              [](Ctx& c) {
                return c.E() && c.Is(c.p, 'a') && c.Code(c.p - 1, 't', 4) == 'o' && c.Vn() < 0 && !c.Is(c.p + 1, 'p');
              }),
    Rule<Ctx>(38,
              [](Ctx& c) {
                const int p = c.p;
                if (!c.Is(p, 'n') || !c.Exists(p + 2) || c.Prep3(p + 1) != 'd' || c.NounRight(p + 1) < 0) return false;
                if (!c.Exists(p - 2) || !c.Is(p - 1, 'n') || c.GovernmentFinds(p, 'v', p + 1)) return false;
                const int t = c.Agreement(p - 1, p);
                return t == 0 || (t == 2 && c.e->accentsPresent != 0);
              }),
    Rule<Ctx>(39,
              [](Ctx& c) {
                return c.Is(c.p, 'n') && c.LemmaCapitalised(c.p, 'n') && c.p != 1 && c.Exists(c.p - 1) &&
                       !c.ClauseDelimiter(c.p - 1) && !c.LemmaCapitalised(c.p, 'v');
              }),
    Rule<Ctx>(40,
              [](Ctx& c) {
                return c.E() && c.Is(c.p, 'a') && c.CanMatchFrame(c.p, 'a') && c.GoverningWordPos(c.p, 'a') >= 0;
              }),
    Rule<Ctx>(41,
              [](Ctx& c) {
                const int p = c.p;
                if (!c.Is(p, 'n') || !c.Only(p - 1, 'a') || !c.SomeCodeIn(p - 1, 'a', 6, "afe") || c.NonFinite(p) ||
                    !c.Agrees(p - 1, 'a', p, 'n'))
                  return false;
                return (!c.Aux(p, 'd') && !c.Aux(p, 'p')) || !c.Is(p + 1, 'i') || !c.Is(p - 2, 't');
              }),
    Rule<Ctx>(43,
              [](Ctx& c) {
                const int p = c.p;
                return c.Is(p, 'n') && c.Is(p + 1, 'p') && c.GovernmentFinds(p, 'n', p + 1) && c.Exists(p - 2) &&
                       c.Separator(p - 1) && c.Is(p - 2, 'n') && c.SameSemClass(p, p - 2);
              }),
    Rule<Ctx>(45,
              [](Ctx& c) {
                return c.SomeCode(c.p, 'n', 65, 'f') && c.Exists(c.p + 2) && c.Prep3(c.p + 1) == 'd' &&
                       c.NounRight(c.p + 1) >= 0 && c.Exists(c.p - 1) && c.NounLeft(c.p) >= 0;
              }),
    Rule<Ctx>(46, VerbBetweenNominalAndItsVerb),
    Rule<Ctx>(47, VerbAfterParticipleOrBracket),
    Rule<Ctx>(48, VerbBetweenVerbAndClause),
    Rule<Ctx>(49, NounBeforeComoAndItsVerb),
    Rule<Ctx>(50, VerbAfterMainClauseNounGroup),
    Rule<Ctx>(51, VerbOpeningGroupBeforeClause),
    Rule<Ctx>(52, VerbAfterTanto),
};
static_assert(std::size(kAgainstVerb) == 51);

int RunAgainstVerb(CEngine* e, int16_t p, char cls, CForScores* forScores) {
  Ctx c(e, p, cls, PosTrainingDirection(e, p, 'v', false), forScores);
  return RunPosRules<Ctx>(c, kAgainstVerb);
}

}  // namespace

int ScoreAgainstVerb(CEngine* e, int16_t p, char cls) { return RunAgainstVerb(e, p, cls, nullptr); }

int ScoreAgainstVerb(CEngine* e, int16_t p, char cls, CForScores& forScores) {
  return RunAgainstVerb(e, p, cls, &forScores);
}

int16_t ScoreForNounAdjAdverb(CEngine* e, int16_t p) {
  CForScores scores(e, p);
  return NounAdjAdverbSum(CRuleContext(e, p), scores);
}

}  // namespace es_en
