// The -ing rules for a word at the start of a clause.
#include "engine/english_spanish/groups/nonfinite_internal.h"

#include <cstdio>
#include <cstring>

namespace en_es {
namespace ing_rules {

// ---- Clause-start steps -------------------------------------------------------------

// Sets the connector flag (and the previous-word cursor to the verb) when
// the -ing word follows a connector verb's group; answers the flag.

Out AdverbialStep(Ing& s) {
  const int16_t prev = s.Prev();
  // Three cases give the adverbial reading: the word stands at s.sb itself, it lies beyond s.sb
  // behind a 'j' word without '2' at position 5, or the word before is none of 'v', 'j' and 'i'.
  // The tests below therefore deal with a 'v', 'j' or 'i' word before.
  if (s.k == s.sb || (s.k > s.sb && s.Is(prev, 1, 'j') && !s.Is(prev, 5, '2')) || !s.In(prev, 1, "vji"))
    return Adverbial(s, "start.adverbial");
  if (s.Is(prev, 1, 'j') && s.Is(prev, 5, '2')) return Gerund(s, "start.adverbial.connector-gerund");
  if (s.In(prev, 1, "vi")) return VerbObjectSteps(s);
  // What is left is a 'j' word without '2' at position 5 while k is still below s.sb. The step
  // then ends under its own rule name without calling a reading.
  return Decide(s, "start.adverbial.none", Out::kEnd);
}

// Works by elimination: marks on the word itself give an adjective, then the absence of the noun
// signs does, and whatever is left stays open as noun or adjective.
Out ObjectKindTest(Ing& s) {
  const int16_t prev = s.Prev();
  if (s.In(s.i, 2, "f3") || s.Is(s.i, 7, 'u')) return Adjective(s, "object-kind.adjective");
  const bool pastTense = s.In(prev, 1, "as") && s.Is(s.i, 12, 'r') && !s.Is(s.i, 9, 's');
  if (!s.Is(s.i, 12, 't') && !pastTense && !s.Is(s.nx, 1, 'z') && NounFeatureScore(s.e, int16_t(s.i + 1)) == 0) {
    // G1 is tested first, so the animate test is not asked about a group that was not found.
    if (s.G1 == 0 || !Has114(s) || g_laterRules.isAnimateCode(s.e, s.Code(s.G1), 'n', 0))
      return Adjective(s, "object-kind.plain-adjective");
  }
  return NounOrAdjective(s, "object-kind.noun-or-adjective");
}

// Depends on the previous-word cursor, which it reads through s.Prev(), so a caller that has
// scanned further left must set the cursor first, as VerbBeforeRules does.
Out VerbObjectSteps(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx, prev = s.Prev();
  if (s.In(nx, 1, "nxy") || (s.Is(nx, 2, '8') && !s.Is(k + 2, 1, 'n'))) return ObjectKindTest(s);
  if (s.Is(nx, 2, '8') && s.Is(k + 2, 1, 'n')) {
    MakeNounAt(e, int16_t(i + 1));
    if (s.In(nx, 6, "8c") || s.In(nx, 7, "i\xA3\xAB")) return NounOrAdjective(s, "verb-object.noun-pair");
    return Adjective(s, "verb-object.noun-pair-adjective");
  }
  if (((s.In(nx, 1, "ae") && s.G1 != 0) || s.F) && !s.In(k + 2, 1, "pt.,"))
    return Adjective(s, "verb-object.modifier");
  // Two coordinated -ing words sharing one object, as in "reading and writing books": with i and k
  // on "reading", nx is "and", k + 2 is "writing" and the group sought at i + 3 is "books".
  if (!s.In(prev, 1, "tash") && s.Is(nx, 1, 'c') && s.Is(k + 2, 1, 'g') && s.NG(i + 3, 0) != 0) {
    if (s.NG(i + 3, 32) != 0 || s.Is(i, 12, 'i')) {
      if ((s.Is(i, 12, 'i') && !s.Is(k + 2, 12, 't')) || s.Is(k + 2, 12, 'i') || s.Is(i, 2, 'f') ||
          s.Is(k + 2, 2, 'f'))
        return Adjective(s, "verb-object.coordinated-adjective");
      if (s.Is(i, 12, 'i')) return NounOrAdjective(s, "verb-object.coordinated-noun");
      return VerbalNoun(s, 0, "verb-object.coordinated-verbal-noun");
    }
    return VerbalNoun(s, 0, "verb-object.coordinated-verbal-noun");
  }
  // The last return is reached when no first group was found, an 'a' word follows and the word has
  // 'b' at position 7. A missing class block counts as having no 'n' at index 42.
  if (s.G1 != 0 || !s.Is(nx, 1, 'a') || !s.Is(i, 7, 'b')) {
    const char* block = GetClassExtBlock(e, s.Code(k), 'n');
    if (s.G2 == 0 || s.Is(i, 12, 'i') || (block != nullptr && block[42] == 'n') || s.Is(nx, 1, kThat))
      return NounOrAdjective(s, "verb-object.noun-or-adjective");
    return VerbalNoun(s, 0, "verb-object.verbal-noun");
  }
  return VerbalNoun(s, 0, "verb-object.verbal-noun-after-adjective");
}

// The '?' at position 1245 is the mark that ClauseStart leaves when its comma scan succeeds.
// Without it the answer is kNo, and the caller goes on to its later steps.
Out QuestionMarkTest(Ing& s) {
  if (s.Is(s.k, 1245, '?')) return Decide(s, "start.object.question-mark", Out::kEnd);
  return Out::kNo;
}

// Step 4 of the clause-start steps; kNo when it decided nothing.
Out StartObjectRules(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, nx = s.nx;
  if (s.In(nx, 1, ".:;!")) return VerbalNoun(s, 0, "start.object.before-stop");
  if (s.NG(i + 1, 0) == 0) return Out::kNo;
  if (s.Is(nx, 1, 'p') && s.Is(nx, 5, 'h') && !s.Is(i, 4, 'M')) return VerbalNoun(s, 0, "start.object.before-by");
  // Shared by the x6 and pattern A branches: a word with Has114 whose object is not animate
  // becomes a verbal noun with subclass '0', and everything else becomes an adjective.
  auto animateTest = [&]() {
    if (!Has114(s)) return Adjective(s, "start.object.animate-test");
    if (Animate(e, s.G1)) return Adjective(s, "start.object.animate-test");
    ResolveIngVerbalNoun(e, i, s.r, 0);
    PutLetter(e, i, 2, '0');
    return Decide(s, "start.object.animate-test", Out::kEnd);
  };
  if (s.E1 != 0 && s.Is(i, 12, 'i')) {
    if (XSixCase(s)) return VerbalNoun(s, 0, "start.object.x6");
    if (s.Is(nx, 1, 'x') && s.Is(nx, 2, '6') && s.NG(i + 2, 64) != 0) return NounOrAdjective(s, "start.object.x6-group");
    return animateTest();
  }
  if (s.E1 != 0 && PatternA(s, s.A1) && MHeaded(s)) {
    if (Has114(s)) return animateTest();
    return Adjective(s, "start.object.pattern-a");
  }
  if (((s.E1 != 0 && PatternB(s, s.A1)) || (s.G2 != 0 && PatternB(s, s.A2))) && MHeaded(s))
    return VerbalNoun(s, 1, "start.object.pattern-b");
  if (s.G1 != 0 && CodeHasIAt115(e, s.Code(i)) && Animate(e, s.G1)) return Adjective(s, "start.object.animate-object");
  // Leaving here when there is no first group lets the verb tests below pass s.G1 to Animate
  // without checking it again.
  if (s.G1 == 0) return QuestionMarkTest(s);
  if (s.In(s.A1, 1, "vz") && s.Is(i, 2, 'f')) return Adjective(s, "start.object.f-before-verb");
  if (s.In(s.A1, 1, "vz")) {
    const char* vb = GetClassBlock(e, s.Code(s.A1), 'v');
    if ((vb != nullptr && (vb[3] == 's' || vb[3] == '-')) || CodeHasAAt114(e, s.Code(s.A1))) {
      if (Animate(e, s.G1)) return Adjective(s, "start.object.verb-after-object");
      return VerbalNoun(s, 1, "start.object.verb-after-object");
    }
  }
  return QuestionMarkTest(s);
}

Out ClauseStartFromStep2(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx;
  // Set when step 2 or 3 has already resolved the word. The object rules are then skipped, because
  // running them would give the word a second reading.
  bool toStep5 = false;
  Out o = Out::kNo;
  if (s.Is(nx, 1, 'z') && (s.NG(i + 2, 64) != 0 || k + 2 == s.Second() || s.Is(nx, 12, 'i'))) {
    ResolveIngNounOrAdjective(e, i, s.r);
    s.e->groups.ingRule = "start.participle-after";
    toStep5 = true;
  }
  if (!toStep5 && k >= 2 && s.Is(k - 1, 1, 'd') && s.Is(k - 1, 4, 'm')) {
    const bool nounE = s.G1 != 0 && NounBlockBegins(e, s.G1, 'e');
    if (s.G1 != 0 && ((nounE && PatternB(s, s.A1)) || (!PatternB(s, s.A1) && !PatternA(s, s.A1)))) {
      TranslateIngAsAdjective(e, i);
      s.e->groups.ingRule = "start.after-degree-adverb";
      toStep5 = true;
    }
  }
  if (!toStep5) {
    // After a time connector ("when", "while") the word heads an adverbial
    // clause, with an object or without, never a verbal noun.
    if (AfterTimeConnector(s) && !s.Is(nx, 1, 'v')) return Adverbial(s, "start.adverbial.time-connector");
    // A reading of the object rules ends the cascade even when the word
    // kept its category (the noun readings leave the category to
    // MakeGerundNoun): one word never gets two readings.
    o = StartObjectRules(s);
    if (o != Out::kNo) return o;
  }
  // A word that has lost its 'g' category is finished, and the rule name stored earlier is passed
  // on unchanged. A word still marked 'g' goes through the last tests.
  if (s.C(i) != 'g') return Decide(s, s.e->groups.ingRule, Out::kEnd);
  if (!s.In(nx, 1, "v.:;!") && !(s.Is(nx, 1, 'p') && s.Is(nx, 5, 'h')) && s.NextBoundary() != k + 1) {
    const char sbCat = s.C(s.sb);
    const int16_t nb = s.NextBoundary();
    if (!(sbCat != '\0' && std::strchr(":\xE9*#", sbCat) != nullptr) && nb != k + 2 && nb != k + 3 &&
        !IsVerbOrStopAt(e, int16_t(i + 2)) && !IsVerbOrStopAt(e, int16_t(i + 3))) {
      if (!s.Is(i, 12, 'i') || (s.objEnd == 0 && s.NG(i + 1, 0) == 0)) return AdverbialStep(s);
    }
    if (s.objEnd != 0 || s.NG(i + 1, 0) != 0) {
      if (s.Is(i, 12, 'i')) return Gerund(s, "start.object-gerund");
      return VerbalNoun(s, 0, "start.object-verbal-noun");
    }
  }
  return NounOrAdjective(s, "start.noun-or-adjective");
}

Out ClauseStart(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k;
  // Looks ahead for a comma that opens a new subject, at most up to k + 15 and never past the
  // sentence. With i = k = 3 it reads words 5 to 18, and a stop mark ends it sooner.
  for (int n = i + 2; n <= k + 15 && n <= e->wordCount; ++n) {
    if (s.In(n, 1, ".?!:;")) break;
    if (s.Is(n, 1, ',') &&
        (s.In(n + 1, 1, "mnts") || s.In(n + 1, 2, "8ts") || (s.Is(n + 1, 1, '0') && s.Is(n + 1, 2, '0')))) {
      // The mark is written in both cases. Without a first group the rule ends at once; with one,
      // step 2 still runs and StartObjectRules may meet the mark in QuestionMarkTest.
      PutLetter(e, k, 1245, '?');
      if (s.G1 == 0) return Decide(s, "start.comma-scan", Out::kEnd);
      break;
    }
  }
  return ClauseStartFromStep2(s);
}

}  // namespace ing_rules

}  // namespace en_es
