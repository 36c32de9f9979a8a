// Evidence for and against the subordinator, numeral and preposition
// readings of a word: the clause walk to the next finite verb, the
// correlative partners to the left, the noun group after a numeral, and what
// follows a preposition.
#include <iterator>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/pos_minor_context.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

using namespace pos_minor;

// "tanto como": the phrase rules join the adverb of code 3 'T' and the
// subordinator into "as much as", before a clause or a noun alike.
bool AfterTanto(const Ctx& c) { return c.Exists(c.p - 1) && c.Code(c.p - 1, 'd', 3) == 'T'; }

constexpr MinorRule kForSubordinator[] = {
    Rule<Ctx>(0, [](Ctx& c) { return c.Exists(c.ClauseEnd()) && c.FiniteOnly(c.ClauseEnd()); }),
    Rule<Ctx>(1,
              [](Ctx& c) {
                if (c.Sub3() == 'c' && AfterTanto(c)) return true;
                return c.Sub3() == 'c' && c.Is(c.ClauseEnd(), 'v') && !c.VerbOz(c.ClauseEnd()) &&
                       !c.JBeforeModifier() && !(c.Exists(c.p - 1) && c.ModifierMarkedJ()) && !c.SidesAgree();
              }),
};
static_assert(std::size(kForSubordinator) == 2);

constexpr MinorRule kAgainstSubordinator[] = {
    Rule<Ctx>(0, [](Ctx& c) { return c.Only(c.p - 1, 't') && !c.CanBeMasculineSingular(c.p - 1, 't'); }),
    Rule<Ctx>(1, [](Ctx& c) { return c.Sub3() == 'c' && c.Is(c.ClauseEnd(), 'v') && c.VerbOz(c.ClauseEnd()); }),
    Rule<Ctx>(-1, [](Ctx& c) { return AddCorrelatives(c, {2, 3, 4, 6, false, true}); }),
    Rule<Ctx>(5,
              [](Ctx& c) {
                return c.Sub3() == 'c' && OpenLeft(c) && !AfterTanto(c) && c.Is(c.p, 'p') && c.NounRightOfP() >= 0;
              }),
    Rule<Ctx>(5,
              [](Ctx& c) {
                const int end = c.ClauseEnd();
                return c.Sub3() == 'c' && OpenLeft(c) && !AfterTanto(c) &&
                       (!c.Is(end, 'v') || c.VerbOz(end) || c.JBeforeModifier() || c.ModifierMarkedJ());
              }),
};
static_assert(std::size(kAgainstSubordinator) == 5);


// Weight 2 of the numeral: a numeral right before a measure noun.
bool NumeralBeforeMeasureNoun(Ctx& c) {
  const int n = c.NounRightOfP();
  if (c.Exists(c.p - 1) && c.SomeCodeIn(c.p - 1, 's', 4, "ad") && c.Is(c.p, 't')) return false;
  if (n != c.p + 1) return false;
  if (c.Is(n + 1, 'a') && c.Agrees(n, 'n', n + 1, 'a')) return false;
  if (!c.SomeCodeIn(n, 'n', 65, "jegi%\xED" "atuy")) return false;
  const int l = c.Exists(c.p + 3) && c.Prep3(c.p + 2) == 'd' ? c.NounRight(c.p + 2) : -1;
  return l < 0 || c.SomeCode(l, 'n', kPosSecondSemantic, 'q');
}

constexpr MinorRule kForNumeral[] = {
    Rule<Ctx>(0, [](Ctx&) { return true; }),
    Rule<Ctx>(1,
              [](Ctx& c) { return c.Exists(c.p - 2) && c.Prep3(c.p - 1) == 'd' && c.SomeCode(c.p - 2, 'd', 2, 'e'); }),
    Rule<Ctx>(2, NumeralBeforeMeasureNoun),
};
static_assert(std::size(kForNumeral) == 3);

constexpr MinorRule kAgainstNumeral[] = {
    Rule<Ctx>(0, [](Ctx& c) { return c.NounRightOfP() >= 0 && !c.Agrees(c.p, 'h', c.NounRightOfP(), 'n'); }),
    Rule<Ctx>(1, [](Ctx& c) { return c.NounRightOfP() < 0 && c.Is(c.p, 'm'); }),
};

// --- Preposition steps ------------------------------------------------------------------

bool TakesInfinitive(const Ctx& c) { return c.Prep3P() == 'h' || c.Code(c.p, 'p', 4) != '0'; }

bool InfinitiveAhead(const Ctx& c) {
  return c.Is(c.p + 1, 'i') || (c.Exists(c.p + 2) && c.Is(c.p + 2, 'i') && c.DOrM(c.p + 1));
}

// The preposition repeats one before an infinitive further left (after a
// separator, over adverbs): the infinitive rules do not apply to it.
bool RepeatsEarlierInfinitivePreposition(const Ctx& c) {
  if (!c.Is(c.p, 'd') || !c.Exists(c.p - 2) || !c.Separator(c.p - 1) || !InfinitiveAhead(c)) return false;
  int f = c.p - 2;
  while (c.Exists(f - 1) && c.Is(f, 'd')) --f;
  return c.Is(f, 'i') && c.OneClass(f) && (!c.Exists(f - 1) || c.Prep3(f - 1) != c.Prep3P());
}

// The noun the preposition introduces (step 2); -1 none.
int IntroducedNoun(Ctx& c) {
  const int f = c.NounRightOfP();
  if (f >= 0) return f;
  if (c.Is(c.p + 1, 'h')) return c.p + 1;
  if (c.Exists(c.p + 2) && c.Code(c.p + 1, 't', 4) == 'o' && c.Is(c.p + 2, 'a') && c.Agrees(c.p + 1, 't', c.p + 2, 'a'))
    return c.p + 2;
  return -1;
}

// Step 3 without an introduced noun: the first construction that fits.
void ScoreNoIntroducedNoun(Ctx& c) {
  const int q = c.Exists(c.p) ? FindPartitiveQuantifier(c.e, I16(c.p), 1) : -1;
  if (c.Exists(q)) {
    c.Add(4);
    if (c.Prep3P() == 'y' && CanBePluralAt(c.e, q, 0) != 0) c.Add(5);
  } else if (c.Exists(c.p + 2) && c.Is(c.p + 1, 'd')) {
    if (c.NounRight(c.p + 1) >= 0) c.Add(6);
  } else if (c.Exists(c.p + 4) && c.Mark(c.p + 1) == ',' && c.Is(c.p + 2, 'd') && c.Mark(c.p + 3) == ',') {
    const int m = c.NounRight(c.p + 3);
    if (m >= 0) {
      c.Add(7);
      if (c.OneClass(m) && c.SomeCode(m, 'n', kPosSecondSemantic, 'q')) c.Add(8);
    }
  } else if (c.SomeCodeIn(c.p + 1, 'm', 4, "fhij")) {
    c.Add(9);
  } else if (c.Exists(c.p + 2) && c.Is(c.p + 1, 't') && c.SomeCodeIn(c.p + 2, 'm', 4, "fhij")) {
    c.Add(11);
  }
}

// The noun at f cannot be the subject of the next finite verb (weight 2 of
// step 3).
bool NotSubjectOfNextVerb(const Ctx& c, int f) {
  const int v = c.NextVerbOrOpener(f, 0);
  return v < 0 || c.SomeCode(f, 'n', kPosSecondSemantic, 'q') || c.Agreement(f, v) == 0 || c.NonFinite(v);
}

// Weight 14: the preposition of a role of the object, before a noun or an
// adjective ("marca los mensajes como spam", "como nuevos", "considera a
// Juan como amigo"): the verb right before the noun group that ends at P-1
// (over a personal "a") governs P's class in its use with an object. A
// "como" between agreeing nouns is otherwise as much a comparing
// conjunction.
bool GovernedRoleOfObject(const Ctx& c, int f) {
  const int l = c.NounLeft(c.p);
  if (l < 0 || (l != c.p - 1 && c.GroupEnd(l) != c.p - 1)) return false;
  const int s = c.GroupStart(l);
  int v = (s < 0 ? l : s) - 1;
  if (c.Exists(v) && c.Is(v, 'p') && c.Prep3(v) == 'a') --v;
  return c.Exists(v) && c.Is(v, 'v') &&
         HasVerbGovernmentAt(c.e, I16(v), static_cast<char>(c.Prep3P()), 4, I16(f)) != 0;
}

// Step 3 with an introduced noun.
void ScoreIntroducedNoun(Ctx& c, int f) {
  if (!c.Is(c.p, 'd') || NotSubjectOfNextVerb(c, f)) c.Add(2);
  if (c.Prep3P() == 'y' && CanBePluralAt(c.e, f, 'n') != 0) c.Add(3);
  ComplementSlot slot{};
  int16_t governor = -1;
  RunFindGoverningWord(c.e, &slot, I16(f), 'n', &governor);
  if (slot.kindLetter != 0 && static_cast<unsigned char>(slot.kindLetter) == c.Prep3P()) c.Add(13);
  if (GovernedRoleOfObject(c, f)) c.Add(14);
}

// Step 5: an adjective (over adverbs and an opening quote) that the verb
// before the preposition governs with it.
void ScoreGovernedAdjective(Ctx& c) {
  if (!c.Exists(c.p + 1) || !c.Exists(c.p - 1) || !c.Is(c.p - 1, 'v')) return;
  int j = c.p + 1;
  auto quoteOpens = [&c](int q) {
    const char* code = GetCodeFrom2At(c.e, I16(q));
    return c.Mark(q) == kQuoteMark && code != nullptr && code[0] == '(';
  };
  while (c.Exists(j) && !c.Is(j, 'a') && (c.Is(j, 'd') || quoteOpens(j))) ++j;
  if (!c.Is(j, 'a')) return;
  ComplementSlot slot{};
  RunFindGovernment(c.e, &slot, I16(c.p - 1), 'a', I16(j), -1);
  if (slot.kindLetter != 0 && static_cast<unsigned char>(slot.kindLetter) == c.Prep3P()) c.Add(12);
}

constexpr MinorRule kAgainstPreposition[] = {
    Rule<Ctx>(0, [](Ctx& c) { return c.Is(c.p + 1, 'v') && !c.Is(c.p + 1, 'i') && !c.Is(c.p + 1, 'g') && !c.Is(c.p + 1, 'e'); }),
    Rule<Ctx>(-1, [](Ctx& c) { return AddCorrelatives(c, {1, 2, 3, -1, true, false}); }),
    Rule<Ctx>(4, [](Ctx& c) { return c.Only(c.p - 1, 'p') && c.Prep3P() != 'h'; }),
    Rule<Ctx>(5, [](Ctx& c) { return TakesInfinitive(c) && RepeatsEarlierInfinitivePreposition(c); }),
    Rule<Ctx>(6, [](Ctx& c) { return c.Only(c.p + 1, 'p'); }),
    Rule<Ctx>(7,
              [](Ctx& c) {
                const int n = c.NounRightOfP();
                const int v = c.NextVerbOrOpener(n, 0);
                return n >= 0 && v >= 0 && c.Is(c.p, 'd') && !c.SomeCode(n, 'n', kPosSecondSemantic, 'q') && c.OneClass(v) &&
                       c.Agreement(n, v) != 0 && !c.NonFinite(v);
              }),
};
static_assert(std::size(kAgainstPreposition) == 6);

}  // namespace

int ScoreForSubordinator(CEngine* e, int16_t p) {
  if (GetCodeOfClassAt(e, p, 'j', 3) == 'e') return 0;
  return Run(e, p, 'j', true, kForSubordinator);
}

int ScoreAgainstSubordinator(CEngine* e, int16_t p) {
  if (GetCodeOfClassAt(e, p, 'j', 3) == 'e') return 0;
  return Run(e, p, 'j', false, kAgainstSubordinator);
}


int ScoreForNumeral(CEngine* e, int16_t p) {
  Ctx c = Context(e, p, 'h', true);
  const int n = c.NounRightOfP();
  if (n < 0 || !c.Agrees(p, 'h', n, 'n')) return 0;
  return RunPosRules<Ctx>(c, kForNumeral);
}

int ScoreAgainstNumeral(CEngine* e, int16_t p) { return Run(e, p, 'h', false, kAgainstNumeral); }

int ScoreForPreposition(CEngine* e, int16_t p) {
  Ctx c = Context(e, p, 'p', true);
  if (TakesInfinitive(c) && !RepeatsEarlierInfinitivePreposition(c)) {
    if (c.Is(p + 1, 'i')) c.Add(0);
    else if (c.Exists(p + 2) && c.Is(p + 2, 'i') && c.DOrM(p + 1)) c.Add(1);
  }
  const int f = IntroducedNoun(c);
  if (f < 0 || (c.PreModifies(p, f) && c.Exists(p - 1) && c.PreModifies(p - 1, f))) ScoreNoIntroducedNoun(c);
  else ScoreIntroducedNoun(c, f);
  if (f < 0 && c.AdjOrParticiple(p + 1) && GovernedRoleOfObject(c, p + 1)) c.Add(14);
  if (c.Exists(p + 1) && c.Code(p + 1, 'd', 3) == '3') c.Add(10);
  ScoreGovernedAdjective(c);
  return c.sum;
}

int ScoreAgainstPreposition(CEngine* e, int16_t p) { return Run(e, p, 'p', false, kAgainstPreposition); }

}  // namespace es_en
