// The rules for -ing words: the frame (preparation, the facts computed once,
// the end step that pushes the group), the early rules, the subclass rules,
// the rules for "being" and "having", and the cascades for an -ing word at
// the start of a clause and inside one. Each rule is a function; the first
// that decides wins, and its name is kept for LastNonFiniteRule.
#include "engine/english_spanish/groups/nonfinite_rules.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/core_stand_ins.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_forms.h"
#include "engine/english_spanish/groups/clause_element_agreement.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/groups_stand_ins.h"
#include "engine/english_spanish/groups/ing_readings.h"
#include "engine/english_spanish/groups/ing_word_tests.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/verbless_clause.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {
namespace {

constexpr int16_t kFixed = 32000;
constexpr char kThat = '\xAF';
constexpr char kDegree = '\xA8';

enum class Out {
  kNo,      // the rule does not apply; the next one is asked
  kEnd,     // end step with the group i..i of word i's own code
  kPushed,  // the rule pushed its group; end step from the resume word
  kExit,    // return without the end step
};

struct Ing {
  CEngine* e;
  int16_t i;
  int16_t k;
  int16_t b;
  int16_t sb;
  int16_t* X;
  char* r;
  int16_t G1 = 0, G2 = 0, E1 = 0, E2 = 0;
  int16_t objEnd = 0, objExt = 0;
  int16_t A1 = 0, A2 = 0;  // the words after the objects, 0 none
  int16_t nx = 0;          // the after-quote word
  bool F = false;
  bool connector = false;
  int16_t resume = 0;

  char L(int n, int p) const { return LetterAt(e, n, p); }
  char C(int n) const { return LetterAt(e, n, 1); }
  bool Is(int n, int p, char c) const { return Has(e, n, p, c); }
  bool In(int n, int p, const char* set) const { return HasOneOf(e, n, p, set); }
  int16_t Left() const { return k > b ? int16_t(k - 1) : int16_t(-1); }
  int16_t Prev() const { return e->groups.prevWordCursor; }
  int16_t Next() const { return e->groups.nextWordCursor; }
  char* Code(int n) const { return WordOrDummy(e, n).code; }
  int NG(int first, int flags) const { return IsGroupOfType(e, 4, 3, int16_t(first), 0, flags); }
  int16_t Second() const {
    const int16_t s = e->groups.segmentStarts[2];
    return s > 0 ? s : int16_t(e->wordCount + 1);
  }
  int16_t NextBoundary() const {
    const GroupAnalysis& g = e->groups;
    return g.segmentCursor >= 1 && g.segmentCursor <= kSegmentSlots ? g.segmentStarts[g.segmentCursor] : int16_t(0);
  }
};

// Records the rule that decided (read by LastNonFiniteRule).
Out Decide(Ing& s, const char* name, Out o) {
  s.e->groups.ingRule = name;
  return o;
}

void SetFixed(CEngine* e, int16_t i, const char* text) {
  if (InSentence(e, i)) g_laterRules.setWordTranslation(e, i, text, kFixed, 0);
}

// The translation text itself (its items' paradigms stay).
void SetText(CEngine* e, int16_t i, const char* text) {
  if (InSentence(e, i)) std::snprintf(e->words[i].translation, kWordTranslationSize, "%s", text);
}

void RemoveLastGroup(CEngine* e) {
  if (e->groups.groupCount > 0) --e->groups.groupCount;
}

void PushWordCode(CEngine* e, int16_t s, int16_t h, int16_t codeWord) {
  if (!InSentence(e, h)) return;
  PushGroup(e, e->words[codeWord].code, s, h);
}

// The blank code overwritten by word w's code up to its first byte 0.
void CodeUpToNul(CEngine* e, char* out, int16_t w) {
  std::memcpy(out, e->blankCode, kCodeSize);
  const char* c = WordOrDummy(e, w).code;
  const void* nul = std::memchr(c, '\0', kCodeSize);
  const size_t n = nul != nullptr ? size_t(static_cast<const char*>(nul) - c) : size_t(kCodeSize);
  std::memcpy(out, c, n);
}

bool Animate(CEngine* e, int16_t w) { return InSentence(e, w) && g_laterRules.isAnimateWord(e, w, 'n', 0) != 0; }

bool Has114(const Ing& s) { return CodeHasAAt114(s.e, s.Code(s.i)); }

bool NounBlockBegins(CEngine* e, int16_t w, char c) {
  const char* block = GetClassBlock(e, WordOrDummy(e, w).code, 'n');
  return block != nullptr && block[0] == c;
}

// ---- Short names of the cascade ---------------------------------------------------

Out Adjective(Ing& s, const char* n) {
  TranslateIngAsAdjective(s.e, s.i);
  return Decide(s, n, Out::kEnd);
}
Out NounOrAdjective(Ing& s, const char* n) {
  ResolveIngNounOrAdjective(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
Out VerbalNoun(Ing& s, int16_t kind, const char* n) {
  ResolveIngVerbalNoun(s.e, s.i, s.r, kind);
  return Decide(s, n, Out::kEnd);
}
Out Gerund(Ing& s, const char* n) {
  TranslateIngAsGerund(s.e, s.i, s.r, s.sb);
  return Decide(s, n, Out::kEnd);
}
Out InfinitiveAfter(Ing& s, int16_t w, const char* n) {
  TranslateIngAsInfinitive(s.e, s.i, s.r, w);
  return Decide(s, n, Out::kEnd);
}
Out Adverbial(Ing& s, const char* n) {
  TranslateIngAsAdverbial(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
Out Transitive(Ing& s, const char* n) {
  TranslateIngAsTransitiveVerb(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
Out Intransitive(Ing& s, const char* n) {
  TranslateIngAsIntransitiveVerb(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
Out VerbalNounLookUp(Ing& s, const char* n) {
  TranslateIngAsVerbalNoun(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
// Adjective when word i has 'a' at 114 and G1 is animate or it lacks the
// letter; else verbal noun 0 with subclass '0'.
Out AnimateChoice(Ing& s, const char* n) {
  if (!Has114(s) || Animate(s.e, s.G1)) return Adjective(s, n);
  ResolveIngVerbalNoun(s.e, s.i, s.r, 0);
  PutLetter(s.e, s.i, 2, '0');
  return Decide(s, n, Out::kEnd);
}
bool MHeaded(const Ing& s) { return NounBlockBegins(s.e, s.G1 >= 1 ? s.G1 : s.G2, 'm'); }
bool PatternA(const Ing& s, int16_t w) { return w > 0 && MatchesVerbPatternA(s.e, s.Code(w)); }
bool PatternB(const Ing& s, int16_t w) { return w > 0 && MatchesVerbPatternB(s.e, s.Code(w)); }

bool Governed(Ing& s, int16_t p, const char* pcode) {
  CEngine* e = s.e;
  const int16_t vg = e->groups.verbGroup;
  if (vg > 0 && vg < kGroupSlots && InSentence(e, e->groups.groupHead[vg]) &&
      g_laterRules.governsPreposition(e, pcode, s.Code(e->groups.groupHead[vg]), "") != 0)
    return true;
  const int16_t pw = g_laterRules.previousWordSkippingModifier(e, p);
  if (InSentence(e, pw) && s.Is(pw, 1209, 'r')) return true;
  return p > 1 && g_laterRules.governsPreposition(e, pcode, s.Code(p - 1), "nadf") != 0;
}

// Removes groups while prev lies before the head of the top group, then
// pushes prev+1..i with word i's code.
Out PushBackToPrev(Ing& s, const char* n) {
  GroupAnalysis& g = s.e->groups;
  const int16_t prev = s.Prev();
  while (g.groupCount > 0 && prev < g.groupHead[g.groupCount]) --g.groupCount;
  PushWordCode(s.e, int16_t(prev + 1), s.i, s.i);
  s.resume = s.i;
  return Decide(s, n, Out::kPushed);
}

// The "nx 'x' of subclass '6' with 't' at 12, and 'm' with 'o' at 6 after" case.
bool XSixCase(const Ing& s) {
  return s.Is(s.nx, 1, 'x') && s.Is(s.nx, 2, '6') && s.Is(s.nx, 12, 't') && s.Is(s.k + 2, 1, 'm') &&
         s.Is(s.k + 2, 6, 'o');
}

// ---- Clause-start steps -------------------------------------------------------------

Out VerbObjectSteps(Ing& s);
Out ClauseStartFromStep2(Ing& s);
// Sets the connector flag (and the previous-word cursor to the verb) when
// the -ing word follows a connector verb's group; answers the flag.
bool ConnectorFlag(Ing& s);

Out AdverbialStep(Ing& s) {
  const int16_t prev = s.Prev();
  if (s.k == s.sb || (s.k > s.sb && s.Is(prev, 1, 'j') && !s.Is(prev, 5, '2')) || !s.In(prev, 1, "vji"))
    return Adverbial(s, "start.adverbial");
  if (s.Is(prev, 1, 'j') && s.Is(prev, 5, '2')) return Gerund(s, "start.adverbial.connector-gerund");
  if (s.In(prev, 1, "vi")) return VerbObjectSteps(s);
  return Decide(s, "start.adverbial.none", Out::kEnd);
}

Out ObjectKindTest(Ing& s) {
  const int16_t prev = s.Prev();
  if (s.In(s.i, 2, "f3") || s.Is(s.i, 7, 'u')) return Adjective(s, "object-kind.adjective");
  const bool pastTense = s.In(prev, 1, "as") && s.Is(s.i, 12, 'r') && !s.Is(s.i, 9, 's');
  if (!s.Is(s.i, 12, 't') && !pastTense && !s.Is(s.nx, 1, 'z') && NounFeatureScore(s.e, int16_t(s.i + 1)) == 0) {
    if (s.G1 == 0 || !Has114(s) || g_laterRules.isAnimateCode(s.e, s.Code(s.G1), 'n', 0))
      return Adjective(s, "object-kind.plain-adjective");
  }
  return NounOrAdjective(s, "object-kind.noun-or-adjective");
}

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
  if (s.G1 != 0 || !s.Is(nx, 1, 'a') || !s.Is(i, 7, 'b')) {
    const char* block = GetClassExtBlock(e, s.Code(k), 'n');
    if (s.G2 == 0 || s.Is(i, 12, 'i') || (block != nullptr && block[42] == 'n') || s.Is(nx, 1, kThat))
      return NounOrAdjective(s, "verb-object.noun-or-adjective");
    return VerbalNoun(s, 0, "verb-object.verbal-noun");
  }
  return VerbalNoun(s, 0, "verb-object.verbal-noun-after-adjective");
}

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
    // A reading of the object rules ends the cascade even when the word
    // kept its category (the noun readings leave the category to
    // MakeGerundNoun): one word never gets two readings.
    o = StartObjectRules(s);
    if (o != Out::kNo) return o;
  }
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
  for (int n = i + 2; n <= k + 15 && n <= e->wordCount; ++n) {
    if (s.In(n, 1, ".?!:;")) break;
    if (s.Is(n, 1, ',') &&
        (s.In(n + 1, 1, "mnts") || s.In(n + 1, 2, "8ts") || (s.Is(n + 1, 1, '0') && s.Is(n + 1, 2, '0')))) {
      PutLetter(e, k, 1245, '?');
      if (s.G1 == 0) return Decide(s, "start.comma-scan", Out::kEnd);
      break;
    }
  }
  return ClauseStartFromStep2(s);
}

// ---- Inside a clause: backward scan and closing rules -------------------------------

Out NegationRule(Ing& s, const char* n) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, prev = s.Prev();
  if (!s.Is(i, 27, '6')) {
    TranslateIngAsAdverbial(e, i, s.r);
    PutLetter(e, prev, 1, 'p');
    PutLetter(e, prev, 1078, 'p');
    return Decide(s, n, Out::kEnd);
  }
  PutLetter(e, i, 27, '0');
  PutLetter(e, prev, 1, 'd');
  PutLetter(e, prev, 2, '0');
  int16_t w = int16_t(k - 1);
  while (InSentence(e, w) && s.Is(w, 1, 'd') && e->words[w].translation[0] != '#') --w;
  PutLetter(e, w, 1, 'p');
  PutLetter(e, w, 2, '0');
  SetFixed(e, prev, "");
  SetFixed(e, w, "sin");
  DropNounReadingAt(e, i);
  DropAdjectiveReadingAt(e, i);
  PutLetter(e, i, 2, 'p');
  if (s.objEnd != 0)
    ResolveIngVerbalNoun(e, i, s.r, 0);
  else
    ResolveIngNounOrAdjective(e, i, s.r);
  const int16_t p = g_laterRules.previousWordSkippingModifier(e, i);
  GroupAnalysis& g = e->groups;
  for (int c = i - 1 - p; c > 0 && g.groupCount > 0; --c) --g.groupCount;
  PushWordCode(e, int16_t(p + 1), i, i);
  s.resume = i;
  return Decide(s, n, Out::kPushed);
}

// The "en" step after a verbal-complement preposition.
void EnStep(Ing& s) {
  CEngine* e = s.e;
  const int16_t prev = s.Prev();
  if (s.Is(prev, 1, 'p') && s.Is(prev, 5, 'l') && !Governed(s, prev, s.Code(prev))) {
    PutLetter(e, prev, 4, '0');
    SetText(e, prev, "en#");
  }
  if (s.Is(prev, 2, 'l')) {
    KeepPrepositionTranslations(e, prev);
    KeepAdverbTranslations(e, prev);
    PutLetter(e, prev, 1, 'p');
    PutLetter(e, prev, 2, '0');
    PutLetter(e, prev, 3, '0');
  }
}

void NounReadingDrop(Ing& s) {
  const int16_t prev = s.Prev();
  if (HasNounReading(s.e, s.i) && s.Is(prev, 2, 'l') && s.In(prev, 1197, "\x02\x04")) {
    DropNounReadingAt(s.e, s.i);
    DropAdjectiveReadingAt(s.e, s.i);
    PutLetter(s.e, s.i, 2, 'p');
  }
}

Out VerbalComplements(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx, prev = s.Prev();
  if (s.In(prev, 1, "vig") && IsSubtypeGyzmCode(e, s.Code(prev))) return InfinitiveAfter(s, prev, "complement.after-verb");
  if (s.Is(k - 1, 1, 'd') && s.Is(prev, 1, 'p') && HasNounReading(e, i)) {
    DropNounReadingAt(e, i);
    PutLetter(e, i, 2, 'p');
  }
  if (s.In(i, 3, "Rr")) {
    NounReadingDrop(s);
    ResolveIngVerbalNoun(e, i, s.r, 1);
    EnStep(s);
    return Decide(s, "complement.verbal-noun-en", Out::kEnd);
  }
  const bool fBlock = (s.F && !s.Is(i, 12, 'i')) || (!s.F && s.Is(nx, 1, 'y') && s.In(nx, 2, "av"));
  if (s.In(nx, 1, "ny") && !fBlock && !s.Is(nx, 3, 'b') && !s.Is(nx, 5, 's') && s.In(i, 12, "ir") &&
      !s.Is(i, 2, 'r')) {
    if (!Has114(s) || Animate(e, s.G1)) return Adjective(s, "complement.modifier");
    if (s.Is(i, 12, 'i')) return NounOrAdjective(s, "complement.noun");
    NounReadingDrop(s);
    return VerbalNoun(s, 0, "complement.verbal-noun");
  }
  if ((s.Is(i, 12, 'i') || s.Is(i, 2, 'f')) && s.G1 != 0) {
    if (!Has114(s) || Animate(e, s.G1)) return Adjective(s, "complement.object-adjective");
    return NounOrAdjective(s, "complement.object-noun");
  }
  if (s.Is(prev, 5, 'l') && (prev == s.b + 1 || (prev >= 2 && s.Is(prev - 1, 1, ',')))) {
    TranslateIngAsGerund(e, i, s.r, s.sb);
    SetFixed(e, prev, "");
    return Decide(s, "complement.opening-gerund", Out::kEnd);
  }
  if (s.Is(prev, 5, 'h') && !(prev > 1 && s.Is(prev - 1, 1327, 'Z'))) return InfinitiveAfter(s, prev, "complement.by");
  if (s.In(i, 2, "pf")) return VerbalNoun(s, 1, "complement.verbal-noun-1");
  if (s.Is(prev, 1, 'p') && s.Is(prev, 5, 't')) {
    TranslateIngAsInfinitive(e, i, s.r, prev);
    return PushBackToPrev(s, "complement.to-infinitive");
  }
  NounReadingDrop(s);
  ResolveIngVerbalNoun(e, i, s.r, 1);
  EnStep(s);
  return Decide(s, "complement.en", Out::kEnd);
}

// The -ing word continues the caller's last verb X: a chain from it, or a
// second predicate with X's code and form.
Out CoordinatedVerbExit(Ing& s) {
  CEngine* e = s.e;
  GroupAnalysis& g = e->groups;
  const int16_t i = s.i;
  g.chainStart = g.chainHead = g.chainCursor = i;
  g.savedVerbGroupEnd = *s.X;
  if (BuildAuxiliaryGroup(e, &g.chainCursor, &g.chainStart, &g.chainHead, g.chainCode, 0x41) != 0) {
    PushGroup(e, g.chainCode, g.chainStart, g.chainHead);
    if (g.chainCode[0] == 'v') AddPredicate(e, 0);
    *s.X = g.savedVerbGroupEnd;
    s.resume = i;
    return Decide(s, "closing.continuing.chain", Out::kExit);
  }
  const int16_t oldX = *s.X;
  KeepVerbTranslations(e, i);
  char* code = g.ingGroupCode;
  std::memcpy(code, WordOrDummy(e, oldX).code, kCodeSize);
  g_laterRules.copyVerbFeaturesToGroup(e, code, i);
  if (code[26] != '\0' && !(code[26] >= '1' && code[26] <= '6')) code[26] = ' ';
  code[1276] = '-';
  std::memcpy(e->words[i].code, code, kCodeSize);
  *s.X = i;
  ++g.groupCount;
  AddPredicate(e, 0);
  --g.groupCount;
  if (InSentence(e, oldX)) g_laterRules.setWordFormCode(e, i, e->words[oldX].forms[0]);
  return Decide(s, "closing.continuing.second-predicate", Out::kEnd);
}

Out ClosingRules(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx, prev = s.Prev();
  const int16_t left = s.Left();
  // 1. After a participle of a noun, or a 'd' preposition.
  if (((s.Is(prev, 1, 'e') && s.Is(prev - 1, 1, 'n')) || (s.Is(prev, 1, 'p') && s.Is(prev, 5, 'd'))) &&
      !s.Is(nx, 1, 'v')) {
    PutLetter(e, i, 2, 'g');
    *s.r = 'd';
    if (!s.Is(i, 12, 'i') || !s.Is(nx, 1, 'n') || s.In(i, 3, "rdR")) return Gerund(s, "closing.participle-gerund");
    if (Has114(s) && s.G1 != 0 && !Animate(e, s.G1)) {
      ResolveIngVerbalNoun(e, i, s.r, 0);
      PutLetter(e, i, 2, '0');
      return Decide(s, "closing.participle-verbal-noun", Out::kEnd);
    }
    return Adjective(s, "closing.participle-adjective");
  }
  // 2. After a possessive.
  if (s.Is(prev, 1, 's') && s.Is(prev, 5, 'p') && !s.Is(i, 2, 'r')) {
    const bool kept = (s.E1 != 0 && s.Is(i, 12, 'i') && Has114(s)) ||
                      (s.Is(i, 12, 't') && (Has114(s) || CodeHasIAt115(e, s.Code(i))) && Animate(e, s.G1));
    const bool toStep3 = (s.G1 != 0 && s.G2 == 0 && !s.Is(s.G1, 9, 'p') && !kept) || s.In(nx, 1, "mc");
    if (!toStep3) {
      if ((s.G1 == 0 && s.G2 == 0) || (s.Is(nx, 1, '0') && s.Is(nx, 2, 'p')))
        return NounOrAdjective(s, "closing.possessive.noun");
      if (prev + 1 < k && s.G1 != 0) return Adjective(s, "closing.possessive.adjective");
      if (!s.Is(s.G1, 9, 'p') && !kept) return VerbalNoun(s, 0, "closing.possessive.verbal-noun");
      return Adjective(s, "closing.possessive.adjective");
    }
  }
  // 3 and 4. After an adjective or quantifier within the current verb group.
  const int16_t vg = e->groups.verbGroup;
  const int16_t vh = vg > 0 && vg < kGroupSlots && vg <= e->groups.groupCount ? e->groups.groupHead[vg] : int16_t(0);
  const bool verbAfter = InSentence(e, vh) && vh > prev - 3 && s.Is(vh, 14, 'r');
  if (s.Is(prev, 1, 'a') && s.Is(prev, 35, 'b') && verbAfter) {
    if (s.G1 != 0 && s.Is(i, 12, 'i')) return Adjective(s, "closing.predicative.adjective");
    TranslateIngAsGerund(e, i, s.r, s.sb);
    PutLetter(e, prev, 1291, 'a');
    return Decide(s, "closing.predicative.gerund", Out::kEnd);
  }
  if (s.In(prev, 1, "sha") && (s.Is(i, 1136, 'Z') || s.Is(i, 4, 'M'))) {
    if (s.Is(prev, 1, 'a') && verbAfter) {
      ResolveIngNounOrAdjective(e, i, s.r);
      *s.r = 'i';
      PutLetter(e, prev, 1291, 'a');
      return Decide(s, "closing.passive.noun", Out::kEnd);
    }
    return Intransitive(s, "closing.passive.verb");
  }
  // 5. After a determiner, adjective, quantifier or pronoun.
  if (s.In(prev, 1, "tash") || (s.Is(prev, 1, 'e') && s.Is(prev, 18, '0'))) {
    if (s.Is(nx, 1, 'v') || IsVerbAfterIngNoun(e, i, nx)) return NounOrAdjective(s, "closing.modifier-before-verb");
    if (s.Is(prev, 1, 't') && s.Is(nx, 1, 's') && s.Is(nx, 2, '3')) return Adjective(s, "closing.modifier-quantifier");
    if (s.Is(nx, 1, 'z') && s.Is(nx, 2, 'n') && CodeHasAAt114(e, s.Code(nx))) {
      g_laterRules.setVerbTransitivity(e, i, ' ', 1);
      return Adjective(s, "closing.modifier-participle");
    }
    if (prev + 1 < k && s.G1 != 0 && s.Is(k - 1, 1, 'd')) return Adjective(s, "closing.modifier-adverb");
    s.e->groups.ingRule = "closing.modifier";
    return VerbObjectSteps(s);
  }
  // 6. Before a stop or a verb.
  if (s.In(nx, 1, ".:;,v!")) {
    if (s.In(prev, 1, "c,")) {
      if (s.Is(prev - 1, 1, 'g') && s.Is(prev - 1, 2, 'g')) {
        if (s.Is(prev - 1, 22, '?') || *s.r == 'd') return Adverbial(s, "closing.stop.after-adverbial");
        return Gerund(s, "closing.stop.after-gerund");
      }
      if (s.Is(prev - 1, 1, 'g') && *s.r == 'g') return Intransitive(s, "closing.stop.after-verb");
      if (*s.r == 'i' && s.Is(k - 2, 1, 'i')) return InfinitiveAfter(s, prev, "closing.stop.after-infinitive");
      if (s.Is(prev, 1, ',') && k + 2 == s.Second() && std::strchr("UunN", *s.r) == nullptr)
        return Gerund(s, "closing.stop.comma-gerund");
      if (s.Is(prev, 1, 'c') && k + 2 == s.Second() && s.Is(prev - 1, 1, 'a'))
        return Adjective(s, "closing.stop.coordinated-adjective");
      return NounOrAdjective(s, "closing.stop.noun-or-adjective");
    }
    if (s.Is(prev, 1, 'v') && s.Is(prev, 24, 'r') && IsSubtypeGyzmCode(e, s.Code(prev)))
      return InfinitiveAfter(s, prev, "closing.stop.infinitive");
    return NounOrAdjective(s, "closing.stop.noun-or-adjective");
  }
  // 7. "en lugar de".
  if (s.Is(left, 1, 'p') && s.Is(left, 5, '\xEB')) {
    SetText(e, left, "en lugar de#");
    SetPrevWordCursor(e, int16_t(i - 1));
    return InfinitiveAfter(s, int16_t(i - 1), "closing.instead-of");
  }
  // 8. Infinitive of purpose.
  if ((s.Is(prev, 1, '=') || (s.Is(prev, 1, 'p') && s.Is(prev, 5, 't'))) && !s.Is(i, 4, 'M')) {
    const char* nb = GetClassBlock(e, s.Code(k + 1), 'n');
    const bool noun = IsNounCode(e, s.Code(k + 1)) && nb != nullptr && (nb[3] == 'i' || nb[3] == '\xA3');
    if (s.Is(k + 1, 1, 't') || noun) {
      TranslateIngAsInfinitive(e, i, s.r, prev);
      return PushBackToPrev(s, "closing.purpose");
    }
  }
  // 9. Preposition before.
  if (s.Is(prev, 1, 'p')) {
    const bool without = s.Is(prev, 5, '\xE6');
    const bool nounGroup = IsGroupOfType(e, 3, 3, i, 0, 0) != 0 && !s.Is(i, 7, 'b');
    if (without && !(s.Is(i, 12, 'i') && nounGroup)) SetFixed(e, prev, "sin");
    if (!without && !s.Is(prev, 9, 'g') && !s.Is(prev, 5, 'm')) return VerbalComplements(s);
    if (!without && !s.Is(prev, 5, '?') && s.Is(k + 1, 1, 'c') && !s.Is(k + 2, 1, 'g')) {
      ResolveIngNounOrAdjective(e, i, s.r);
      return PushBackToPrev(s, "closing.preposition.coordinated");
    }
    const char* name = "closing.preposition.infinitive";
    if (without && s.Is(k, 12, 'i') && nounGroup) {
      TranslateIngAsAdjective(e, i);
      name = "closing.preposition.adjective";
    } else if (s.Is(k, 12, 'i') && nounGroup) {
      ResolveIngNounOrAdjective(e, i, s.r);
      name = "closing.preposition.noun";
    } else if (s.Is(i, 4, 'M') && Governed(s, prev, s.Code(prev))) {
      ResolveIngVerbalNoun(e, i, s.r, 0);
      name = "closing.preposition.verbal-noun";
    } else {
      TranslateIngAsInfinitive(e, i, s.r, prev);
      g_laterRules.selectVariantByText(e, prev, "\x0F", 0);
    }
    return PushBackToPrev(s, name);
  }
  // 10. Verbal complements of other words.
  if ((s.Is(prev, 1, 'g') && s.Is(prev, 3, 'r')) || (s.In(prev, 1, "vi") && s.Is(prev, 24, 'r')) ||
      s.Is(prev, 2, 'l') || (s.Is(prev, 1, 'n') && s.Is(prev, 3, 'r')) ||
      (s.Is(prev, 1, 'e') && !s.Is(prev, 18, '0')))
    return VerbalComplements(s);
  // 11. Conjunction or comma before (the main cases).
  if (s.In(prev, 1, "c,")) {
    if (s.Is(k + 1, 1, kThat) && s.In(k, 10, "tgvp")) return Gerund(s, "closing.conjunction.that");
    if (s.G1 != 0 && s.Is(i, 12, 'i')) {
      if (XSixCase(s)) return VerbalNoun(s, 0, "closing.conjunction.x6");
      return AnimateChoice(s, "closing.conjunction.animate-choice");
    }
    if (*s.r == 'd') return Adverbial(s, "closing.conjunction.adverbial");
    if (*s.r == 'e') return Gerund(s, "closing.conjunction.gerund");
    if (*s.r == 'g' && s.Is(prev, 1, 'c') && !s.Is(prev, 2, 'c') && !(s.G1 != 0 && s.Is(prev - 1, 1, 'a'))) {
      if (s.objEnd != 0) return Transitive(s, "closing.conjunction.verb");
      return Intransitive(s, "closing.conjunction.verb");
    }
    if (*s.r == 'i') {
      if (s.Is(prev, 1, ',')) return Gerund(s, "closing.conjunction.comma-gerund");
      SetPrevWordCursor(e, 0);
      return InfinitiveAfter(s, 0, "closing.conjunction.infinitive");
    }
    if (s.Is(i, 2, 'f') && (s.G1 != 0 || s.In(nx, 1, "c,") || (s.Is(nx, 2, kDegree) && s.Is(prev, 1081, 'a'))))
      return Adjective(s, "closing.conjunction.f-adjective");
    const int16_t X = *s.X;
    if (s.b < X && X < i && s.Is(X, 8, 'c')) {
      const int16_t j = g_laterRules.findWordWithLetter(e, i, 1, int16_t(k - X), 1, 1, "j");
      if (j == 0 || s.Is(j, 2, kDegree)) {
        if (s.Is(prev, 1, ',')) return Gerund(s, "closing.continuing.gerund");
        return CoordinatedVerbExit(s);
      }
    }
    if (!s.Is(prev, 1, ',')) {
      if (s.Is(prev - 1, 1, 'a')) return Adjective(s, "closing.conjunction.adjective");
    } else {
      if (s.In(nx, 1, ".") || (s.Is(nx, 1, 'z') && s.Is(nx, 12, 'i'))) return NounOrAdjective(s, "closing.comma.noun");
      if (s.Is(nx, 1, 'p') && s.Is(i, 2, 'r')) return Gerund(s, "closing.comma.gerund");
      if (s.Is(nx, 1, 'p') && (s.Is(prev - 1, 1, 'n') || s.Is(i, 2, '3'))) return Intransitive(s, "closing.comma.verb");
      return Gerund(s, "closing.comma.gerund");
    }
  }
  // 12. Remaining cases.
  if (k >= 2 && s.Is(k - 1, 1, 'd') && s.Is(k - 1, 3, 'f')) return Gerund(s, "closing.rest.negated");
  if (s.Is(i, 2, 'r')) {
    if (s.Is(prev, 1, 'm')) return Gerund(s, "closing.rest.after-pronoun");
    return VerbalNounLookUp(s, "closing.rest.verbal-noun");
  }
  if ((s.Is(nx, 1, 'n') && !s.Is(nx, 3, 'b')) || (s.Is(nx, 2, '8') && s.In(k + 2, 1, ",.pvt;:0"))) {
    if (s.Is(i, 12, 't')) {
      if ((CodeHasIAt115(e, s.Code(i)) && s.In(nx, 7, "p\xA3xS")) || s.Is(i, 2, 'f'))
        return Adjective(s, "closing.rest.object-adjective");
      if (s.Is(left, 1, 'c') || s.Is(nx, 7, '\xAB')) return NounOrAdjective(s, "closing.rest.object-noun");
      return VerbalNoun(s, 0, "closing.rest.object-verbal-noun");
    }
    if (s.Is(i, 12, 'r') && Has114(s) && !s.In(nx, 7, "p\xA3xS")) return VerbalNoun(s, 0, "closing.rest.r-verbal-noun");
    return Adjective(s, "closing.rest.object-adjective");
  }
  if (s.Is(nx, 1, 'p') && s.In(nx, 5, "hd")) return NounOrAdjective(s, "closing.rest.before-by");
  if (s.In(nx, 1, "tashmez") || s.In(nx, 2, "89")) {
    if (s.Is(i, 2, 'f')) return Gerund(s, "closing.rest.gerund");
    if (s.Is(i, 2, 'p')) {
      const bool wasI = s.Is(i, 12, 'i');
      MakeVerbalNoun(e, i, s.r, 1);
      PutLetter(e, i, 2, wasI ? 'n' : 'g');
      *s.r = wasI ? 'N' : 'U';
      return Decide(s, "closing.rest.nominal-infinitive", Out::kEnd);
    }
    return VerbalNoun(s, 0, "closing.rest.verbal-noun");
  }
  if (s.Is(nx, 1, '0') && s.Is(nx, 2, 'c')) return Transitive(s, "closing.rest.verb");
  if (s.Is(nx, 1, 'c')) {
    if (!s.Is(k + 2, 1, 'g')) return NounOrAdjective(s, "closing.rest.coordinated-noun");
    if (s.Is(k + 3, 1, 'n') && !s.Is(k + 3, 28, '.') && s.Is(k + 3, 30, 'L'))
      return Adjective(s, "closing.rest.coordinated-adjective");
    return VerbalNoun(s, 0, "closing.rest.coordinated-verbal-noun");
  }
  if (s.In(nx, 1, "\xAFjm")) {
    if (s.Is(i, 10, '0')) return NounOrAdjective(s, "closing.rest.connector-noun");
    return Transitive(s, "closing.rest.connector-verb");
  }
  if (s.Is(nx, 1, 'x')) return Adjective(s, "closing.rest.before-be");
  return Transitive(s, "closing.rest.verb");
}

Out BackwardScan(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, b = s.b;
  int16_t scan = s.Is(k - 1, 1, '"') ? int16_t(i - 2) : int16_t(i - 1);
  for (int guard = 0; guard < kWordRecordCount; ++guard) {
    SetPrevWordCursor(e, scan);
    const int16_t prev = scan;
    // 2. Degree word.
    const bool degree = s.Is(prev, 2, kDegree) && s.Is(prev, 1081, 's');
    if (((s.Is(prev, 1, 'd') && !s.Is(prev, 3, 'f') && s.In(prev, 5, "jc")) || degree) && s.Is(prev + 1, 1, 'g')) {
      const bool adjectiveLike = g_laterRules.selectVariantByText(e, i, "\x1D", 1) != 0 || s.G1 != 0 || HasAdjectiveReading(e, i);
      if (s.Is(prev, 1, '0') && degree) {
        if (prev < 3 || !s.In(prev - 1, 1, "c,")) {
          if (prev == s.sb + 1) {
            MakeAdverbAt(e, prev);
            return ClauseStartFromStep2(s);
          }
          if (adjectiveLike)
            TranslateIngAsAdjective(e, i);
          else
            TranslateIngAsIntransitiveVerb(e, i, s.r);
          MakeAdverbAt(e, prev);
          SetFixed(e, prev, "tan");
          return Decide(s, "scan.degree.tan", Out::kEnd);
        }
        if (!s.Is(prev - 2, 1, 'a')) {
          if (s.objExt != 0 && s.In(s.objExt + 1, 1, "vz")) {
            MakeAdverbAt(e, prev);
            PutLetter(e, prev, 6, 'g');
            return ClauseStartFromStep2(s);
          }
          if (*s.r == 'u') return VerbalNoun(s, 0, "scan.degree.verbal-noun");
          if (*s.r == 'i') return InfinitiveAfter(s, prev, "scan.degree.infinitive");
          MakeAdverbAt(e, prev);
          PutLetter(e, prev, 6, 'g');
          SetFixed(e, prev, "as\xA1");
          if (s.Is(k + 1, 1, ',')) g_laterRules.setVerbTransitivity(e, i, '1', 1);
          return Gerund(s, "scan.degree.asi");
        }
        TranslateIngAsAdjective(e, i);
        MakeAdverbAt(e, prev);
        SetFixed(e, prev, "tan");
        return Decide(s, "scan.degree.tan", Out::kEnd);
      }
      if (adjectiveLike) return Adjective(s, "scan.degree.adjective");
      return Intransitive(s, "scan.degree.verb");
    }
    // 3. Verb before.
    if (s.In(prev, 1, "vi") && !s.Is(prev, 24, 'r')) {
      if (IsSubtypeGyzmCode(e, s.Code(prev))) return InfinitiveAfter(s, prev, "scan.verb.infinitive");
      if (s.Is(prev, 1165, '2') && !s.Is(prev, 12, '0') && !s.Is(prev, 6, '0') && !s.Is(prev, 1, 'i')) {
        MakeVerbAt(e, i);
        return Adjective(s, "scan.verb.adjective");
      }
      if (s.Is(prev, 1175, 'q') || (!s.Is(prev, 6, '0') && s.Is(prev, 15, 'i'))) {
        s.e->groups.ingRule = "scan.verb.clause-start";
        return ClauseStartFromStep2(s);
      }
      if (s.Is(prev, 14, 'b') && s.Is(prev, 19, 'i')) {
        if ((!s.Is(i, 12, 'r') && s.G1 != 0) || (s.Is(i, 7, 'b') && s.Is(s.nx, 1, 'a') && s.G1 == 0))
          return Gerund(s, "scan.verb.gerund");
        return Adjective(s, "scan.verb.adjective");
      }
      if (!s.Is(prev, 6, '0') || s.Is(prev, 19, 'i')) {
        if (s.G1 < 1 || !s.In(s.E1 + 1, 1, "vxyz") || (!s.Is(prev, 14, 't') && !s.Is(prev, 12, 'd')))
          return Gerund(s, "scan.verb.continuing-gerund");
        return ClauseStartFromStep2(s);
      }
      if (s.Is(prev, 17, 'b')) {
        if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "scan.verb.verbal-noun");
        if (s.G1 != 0) return ClauseStartFromStep2(s);
        if (s.G2 == 0) return NounOrAdjective(s, "scan.verb.noun");
        return VerbalNoun(s, 0, "scan.verb.verbal-noun");
      }
      if (s.In(prev, 19, "tr")) {
        if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "scan.verb.object-verbal-noun");
        if (s.In(s.nx, 1, "st") || (s.Is(s.nx, 1, '0') && s.In(s.nx, 2, "stqr"))) {
          if (s.Is(i, 12, '0')) return NounOrAdjective(s, "scan.verb.object-noun");
          return VerbalNoun(s, 0, "scan.verb.object-verbal-noun");
        }
        SetPrevWordCursor(e, int16_t(i - 1));
        s.e->groups.ingRule = "scan.verb.object";
        return VerbObjectSteps(s);
      }
      return Adverbial(s, "scan.verb.adverbial");
    }
    // 4. Adverb or negation before.
    if (s.In(prev, 1, "df")) {
      if (b + 1 < k && ((s.Is(k - 2, 1, 'n') && !s.Is(k - 2, 5, 's')) || s.Is(k - 2, 28, 'N'))) {
        if (Has114(s) && !Animate(e, int16_t(i - 2))) return Gerund(s, "scan.adverb.gerund");
        if (!s.In(s.nx, 1, ".p")) return Transitive(s, "scan.adverb.verb");
        return Intransitive(s, "scan.adverb.verb");
      }
      if (s.Is(prev, 1, 'f')) {
        PutLetter(e, prev, 1, 'd');
        PutLetter(e, k, 27, '6');
        SetFixed(e, prev, "");
      }
      if (s.In(prev - 1, 1197, "0 ") || !s.Is(prev + 1, 1, 'g') || s.NG(i + 1, 64) == 0) {
        if (b + 1 < prev) {
          scan = int16_t(prev - 1);
          continue;
        }
        return Decide(s, "scan.adverb.end", Out::kEnd);
      }
      if (s.Is(prev - 1, 7, 'b')) {
        TranslateIngAsInfinitive(e, i, s.r, int16_t(prev - 1));
        PutLetter(e, prev - 1, 6, '0');
        g_laterRules.selectVariantByText(e, int16_t(i - 2), "\xFE", 0);
        WordRecord& w = WordOrDummy(e, k - 2);
        size_t n = std::strlen(w.translation);
        if (s.Is(k - 2, 4, '+') && n > 0) w.translation[--n] = '\0';
        if (n + 4 < sizeof w.translation) std::strcat(w.translation, " de#");
        std::memcpy(w.code, "p00000", 6);
        w.code[6] = '\0';
        g_laterRules.swapWords(e, int16_t(i - 1), i);
        PutLetter(e, i, 3, 'i');
      }
      if (s.Is(prev - 1, 7, 'k')) {
        TranslateIngAsInfinitive(e, i, s.r, prev);
        g_laterRules.selectVariantByText(e, int16_t(i - 2), "\xFE", 0);
        PutLetter(e, i, 3, 'i');
      }
      return Decide(s, "scan.adverb.infinitive", Out::kEnd);
    }
    // 5. Other words before.
    if (s.In(i, 30, "L1") && s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "scan.other.verbal-noun");
    if (s.Is(prev, 1, 'p') && s.Is(prev, 5, 'd') && s.In(prev - 1, 1, "vi") && s.Is(prev - 1, 6, '0')) {
      if (IsVerbOrPointAt(e, int16_t(i + 1))) return NounOrAdjective(s, "scan.other.noun");
      return Gerund(s, "scan.other.gerund");
    }
    if (s.Is(prev, 1, '(') && !s.In(s.nx, 1, ",c") && s.In(prev - 1, 1, "nd")) {
      if (IsVerbOrPointAt(e, int16_t(i + 1))) return NounOrAdjective(s, "scan.bracket.noun");
      if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "scan.bracket.verbal-noun");
      if (s.Is(i, 10, 'b')) return Gerund(s, "scan.bracket.gerund");
      return Intransitive(s, "scan.bracket.verb");
    }
    // 6. Connectors.
    if (s.Is(prev, 1, 'j') && s.In(prev, 5, "\xE7" "bkWUGC")) return ClauseStartFromStep2(s);
    if (s.Is(prev, 1, 'j')) {
      if (s.Is(prev, 2, 'r')) return Gerund(s, "scan.connector.gerund");
      if (s.Is(prev, 2, 'k')) {
        if (s.G1 != 0) return AnimateChoice(s, "scan.connector.animate-choice");
        ResolveIngVerbalNoun(e, i, s.r, 0);
        PutLetter(e, i, 2, '0');
        return Decide(s, "scan.connector.verbal-noun", Out::kEnd);
      }
    }
    const bool connectorGroup = s.Is(prev, 1, kThat) || (s.Is(prev, 1, 'j') && s.Is(prev, 2, kDegree));
    if (!connectorGroup) {
      if (s.Is(prev, 1, 'j') && s.Is(prev, 5, 'w') &&
          ((s.Is(s.nx, 1, 'm') && s.Is(k + 2, 1, 'c') && s.Is(k + 2, 5, 'e')) ||
           (s.Is(s.nx, 1, 'c') && s.Is(s.nx, 5, 'e'))))
        return InfinitiveAfter(s, prev, "scan.connector.infinitive");
      if (s.Is(prev, 1, 'j') && !s.In(prev, 2, "z\xA8uq")) return ClauseStartFromStep2(s);
      if (s.Is(prev, 1, 'j') && s.Is(prev, 2, 'z') && prev - 1 > b) {
        scan = int16_t(prev - 1);
        continue;
      }
      return ClosingRules(s);
    }
    // 7. After "that" or a degree connector.
    if (s.Is(s.nx, 1, 'z') && (s.Is(s.nx, 12, 'i') || s.Is(k + 2, 1, 'm') || s.NG(i + 2, 64) != 0 ||
                               ExtendPrepositionalGroup(e, int16_t(i + 2)) != 0 ||
                               ProbeVerbChain(e, 1, 0, int16_t(i + 2), int16_t(i + 3)) != 0))
      return NounOrAdjective(s, "scan.that.noun");
    if (s.Is(prev, 1, kThat)) return ClauseStartFromStep2(s);
    return NegationRule(s, "scan.that.negation");
  }
  return Decide(s, "scan.end", Out::kEnd);
}

// ---- Inside a clause: entry and nominal neighbours -----------------------------------

Out InClause(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx, prev = s.Prev();
  const int16_t left = s.Left();
  if (s.NextBoundary() == k + 1 && k + 1 > 1) return NounOrAdjective(s, "inside.before-boundary");
  if (s.Is(left, 1, 'n') && s.Is(left, 7, '\xE4') && !s.Is(i, 9, 'i')) return Adverbial(s, "inside.after-noun-adverbial");
  const bool passive = s.Is(i, 1136, 'Z');
  if (passive && prev > 0) {
    if ((s.Is(left, 1, 'j') && s.Is(left, 2, kDegree)) ||
        (s.Is(left, 1, 'p') && s.Is(left, 5, 'l') && !Governed(s, prev, s.Code(left))) ||
        (s.Is(prev, 1, 'p') && s.Is(prev, 5, 'z') && !Governed(s, prev, s.Code(prev))) ||
        (s.Is(left, 2, 'l') && s.Is(left, 1197, '\x02'))) {
      SetFixed(e, prev, "");
      if (!s.Is(prev, 1, 'p')) PutLetter(e, prev, 1, 'd');
      return Gerund(s, "inside.passive-after-place");
    }
    if (s.Is(left, 2, kDegree) && s.Is(left, 1081, 'a')) {
      MakeAdverbAt(e, prev);
      return Transitive(s, "inside.passive-after-degree");
    }
    if ((s.Is(prev, 1, 'm') && s.Is(prev, 5, 's')) || (s.Is(prev, 1, 's') && s.Is(prev, 5, 'p'))) {
      ResolveIngNounOrAdjective(e, i, s.r);
      PutLetter(e, i, 1138, 'i');
      if (s.Is(left, 1, 'd')) {
        RemoveLastGroup(e);
        PushWordCode(e, int16_t(prev + 1), i, i);
        s.resume = i;
        return Decide(s, "inside.passive-after-possessive", Out::kPushed);
      }
      return Decide(s, "inside.passive-after-possessive", Out::kEnd);
    }
    if (s.Is(left, 2, 'l') && s.Is(left, 1197, '\x04')) {
      g_laterRules.selectVariantByText(e, prev, "\xFE", 0);
      return NounOrAdjective(s, "inside.passive-after-particle");
    }
  }
  const int16_t pm = g_laterRules.previousWordSkippingModifier(e, i);
  const bool pronounCase = s.Is(pm, 1, 'm') && s.Is(pm, 1170, 'b');
  const bool nominalLeft = ((s.In(left, 1, "nm") && !s.Is(left, 9, 'r') && !s.In(left, 28, ".\"N")) ||
                            (s.In(left, 1, "xy") && !s.Is(left, 5, 'y'))) &&
                           !s.Is(left, 3, 'r');
  if (nominalLeft || pronounCase) {
    if (!passive || pronounCase) {
      if (s.Is(left, 5, 's') && !pronounCase) {
        if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "inside.after-possessive.verbal-noun");
        if (s.In(i, 2, "f3")) return Adjective(s, "inside.after-possessive.adjective");
        if (s.E1 != 0 && s.Is(i, 12, 'i')) {
          if (!Has114(s) || Animate(e, s.G1)) return Adjective(s, "inside.after-possessive.adjective");
          return NounOrAdjective(s, "inside.after-possessive.noun");
        }
        if (s.G1 != 0 && ((CodeHasIAt115(e, s.Code(i)) && Animate(e, s.G1)) || (s.In(s.A1, 1, "vz") && s.Is(i, 2, 'f'))))
          return Adjective(s, "inside.after-possessive.adjective");
        return NounOrAdjective(s, "inside.after-possessive.noun");
      }
      if (pronounCase) {
        DropAdjectiveReadingAt(e, i);
        DropNounReadingAt(e, i);
        g_laterRules.setVerbTransitivity(e, i, (s.G1 != 0 || s.G2 != 0) ? ' ' : '1', 1);
        PutLetter(e, i, 2, '0');
        return Decide(s, "inside.after-pronoun", Out::kEnd);
      }
      // Nominal object rules (the main cases).
      if (s.In(left, 6, "\xE4+") || s.Is(left, 7, '\'')) {
        SetPrevWordCursor(e, int16_t(i - 1));
        return InfinitiveAfter(s, int16_t(i - 1), "inside.noun.infinitive");
      }
      if (s.Is(left, 2, 'g')) {
        if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "inside.noun.verbal-noun");
        SetPrevWordCursor(e, int16_t(i - 1));
        s.e->groups.ingRule = "inside.noun.verb-object";
        return VerbObjectSteps(s);
      }
      if (s.Is(nx, 1, '.') || s.Is(nx, 1, ',')) return NounOrAdjective(s, "inside.noun.before-stop");
      if (s.Is(left, 1, 'n') && s.Is(left, 4, 'm')) {
        if (s.objEnd == 0 && (!s.Is(i, 3, 'r') || s.NG(i + 1, 0) == 0)) return Intransitive(s, "inside.noun.verb");
        return Transitive(s, "inside.noun.verb");
      }
      if (s.In(nx, 1, "tasnmzehxy0\xAF")) {
        if (NounFeatureScore(e, int16_t(i + 1)) == 0 && !(s.Is(left, 1, 'n') && s.Is(nx, 1, 'z'))) {
          if (!Has114(s) || CodeHasAAt115(e, s.Code(i)) || (s.Is(left, 1, 'n') && s.In(left, 7, "p\xA3xS")) ||
              (s.Is(left, 1, 'm') && s.In(left, 7, "Pp")))
            return Transitive(s, "inside.noun.object-verb");
          return Gerund(s, "inside.noun.object-gerund");
        }
        return NounOrAdjective(s, "inside.noun.noun-or-adjective");
      }
      if (s.Is(nx, 1, 'd')) {
        if (!s.In(k + 2, 1, ".:;,v!p")) return Transitive(s, "inside.noun.before-adverb");
        return Intransitive(s, "inside.noun.before-adverb");
      }
      if (s.Is(nx, 1, 'p') && s.Is(i, 4, 'M')) return Intransitive(s, "inside.noun.before-preposition");
      if (s.Is(nx, 1, 'p') && (!s.Is(nx, 5, 'h') || s.In(i, 9, "fb"))) return Intransitive(s, "inside.noun.before-preposition");
      if (s.Is(i, 2, 'r')) return Transitive(s, "inside.noun.verb");
      return NounOrAdjective(s, "inside.noun.noun-or-adjective");
    }
    if (s.Is(prev, 5, 's')) {
      ResolveIngNounOrAdjective(e, i, s.r);
      PutLetter(e, k, 1138, 'i');
      return Decide(s, "inside.passive-noun", Out::kEnd);
    }
    if (prev > 1 && s.Is(prev, 1, 'm') && s.Is(prev, 5, '3') && s.Is(prev - 1, 1, 'v'))
      return NounOrAdjective(s, "inside.passive-noun");
    if (!(s.Is(left, 1, 'n') && s.Is(left, 2, 'g'))) return Intransitive(s, "inside.passive-verb");
    return InfinitiveAfter(s, int16_t(i - 1), "inside.passive-infinitive");
  }
  if (s.Is(i, 13, 'i')) {
    if (s.In(left, 1, "ta")) return NounOrAdjective(s, "inside.13i.noun");
    if (!s.Is(left, 1, 'p') && !s.Is(left, 2, 'l')) return Gerund(s, "inside.13i.gerund");
    return VerbalNounLookUp(s, "inside.13i.verbal-noun");
  }
  return BackwardScan(s);
}

Out Cascade(Ing& s) {
  CEngine* e = s.e;
  const int16_t k = s.k;
  SetPrevWordCursor(e, g_laterRules.previousWordSkippingModifier(e, s.i));
  g_laterRules.selectVariantsByMarker(e, s.i, 'K', 0, nullptr);
  const bool opens = s.sb == k - 1 || (k == s.sb + 2 && k >= 2 && s.Is(k - 1, 1, 'f')) ||
                     (k > 2 && k == s.sb + 3 && s.In(k - 1, 1, "df") && s.In(k - 2, 1, "df"));
  return opens ? ClauseStart(s) : InClause(s);
}

// ---- Early rules ---------------------------------------------------------------------

Out RuleN0(Ing& s) {
  CEngine* e = s.e;
  const int16_t k = s.k;
  if (!s.Is(s.i, 2, '1')) return Out::kNo;
  if (InSentence(e, k) && s.Is(k, 1104, 'H')) return Out::kNo;
  const bool holds = (k == s.b + 1 && s.Is(k + 1, 1, 'v')) ||
                     (k >= 2 && s.In(k - 1, 1, "as") && !s.Is(k - 1, 7, 'q') && s.In(k + 1, 1, "\xAFv.,:!?")) ||
                     (k > 1 && s.Is(k - 1, 1, 't') && s.G1 == 0) ||
                     (k > 2 && s.Is(k - 2, 1, 't') && s.Is(k - 1, 1, 'a') && s.G1 == 0 && !s.Is(k - 1, 7, 'q'));
  if (!holds) return Out::kNo;
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(&holder);
  if (list != nullptr) {
    LoadWordAlternatives(list, &e->words[k]);
    ResetAlternativesList(list);
    list->plain = 0;
    g_laterRules.setWordTranslation(e, k, "ser", int16_t(FlexHeaderValue(16) + 2), 1);
  }
  std::memcpy(e->words[k].code, "n00ec0p0p", 9);
  e->words[k].code[9] = '\0';
  PutLetter(e, k, 1327, '0');
  return Decide(s, "N0.being-as-noun", Out::kEnd);
}

Out RuleN1(Ing& s) {
  CEngine* e = s.e;
  const int16_t k = s.k, b = s.b;
  bool armed = false;
  if (b + 2 < k && s.Is(k - 1, 1, 'p') && s.Is(k - 1, 5, 'h') && s.Is(k - 2, 1, 'n') && s.Is(k - 2, 6, '\xE4')) {
    g_laterRules.selectVariantsByMarker(e, int16_t(k - 2), '\x0F', 1, nullptr);
    armed = true;
  }
  static const char kSix[] = "YVJK54\x96\x98\x99\x9B";
  if (!(b + 2 < k && (armed || (s.Is(k - 1, 1, 'p') && s.Is(k - 2, 1, 'n') && s.In(k - 2, 6, kSix))) &&
        !s.Is(k, 2, '6')))
    return Out::kNo;
  // The noun's government pair for the preposition's letter.
  const char letter = s.L(k - 1, 5);
  const bool paired = letter != '0' && g_laterRules.governsPreposition(e, s.Code(k - 1), s.Code(k - 2), "") != 0;
  if (!(paired || letter == 'h' || armed)) return Out::kNo;
  const bool being = s.Is(k, 2, '1');
  SetFixed(e, int16_t(k - 1), "");
  SetPrevWordCursor(e, int16_t(k - 1));
  TranslateIngAsInfinitive(e, k, s.r, int16_t(k - 1));
  if (being) {
    PutLetter(e, k, 14, 'r');
    PutLetter(e, k, 19, 't');
  }
  if (!armed) {
    static const char kIn[] = "YVJK54\x96\x98\x99\x9B";
    static const char kOut[] = "\xA4$Q\xA4$Q\x9D\x9D\x9E\x9E";
    const char* hit = std::strchr(kIn, s.L(k - 2, 6));
    if (hit != nullptr && *hit != '\0') PutLetter(e, k - 2, 6, kOut[hit - kIn]);
  }
  RemoveLastGroup(e);
  PushWordCode(e, int16_t(k - 1), k, s.i);
  s.resume = k;
  return Decide(s, "N1.noun-preposition-ing", Out::kPushed);
}

// ---- Subclass rules --------------------------------------------------------------------

Out InfinitiveStep(Ing& s, const char* name) {
  CEngine* e = s.e;
  TranslateIngAsInfinitive(e, s.i, s.r, s.Prev());
  char* g = e->groups.ingGroupCode;
  CodeUpToNul(e, g, s.i);
  g[1] = 'i';
  g[2] = 'i';
  PushGroup(e, g, s.i, s.i);
  s.resume = s.i;
  return Decide(s, name, Out::kPushed);
}

Out SubclassRules(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx;
  const int16_t left = s.Left();
  const char sub = s.L(i, 2);
  if (sub != 's' || (s.Is(left, 1, 'p') && s.Is(left, 5, 'F'))) {
    switch (sub) {
      case '3':
        if ((s.Is(nx, 1, 'n') && !s.In(nx, 30, "LC") && !s.Is(nx, 3, 'b')) || s.Is(nx, 2, '8') ||
            (s.b + 1 < k && s.Is(left, 1, 'd') && s.Is(left, 4, 'd')))
          return Adjective(s, "subclass-3.adjective");
        return Out::kNo;
      case 'c':
        if (s.In(nx, 1, "m\xAF") || (s.Is(nx, 1, 'd') && s.Is(nx, 5, 't'))) {
          std::memcpy(e->words[i].code, "j0000000", 8);
          SetFixed(e, i, "a condici\xA2n de que");
          return Decide(s, "subclass-c.provided-that", Out::kEnd);
        }
        if (s.Is(left, 1, 'p') && s.Is(left, 5, 'd')) return Gerund(s, "subclass-c.gerund");
        PutLetter(e, i, 2, 'r');
        return Out::kNo;
      case 'd': {
        const int16_t prev = s.In(i - 1, 1, "df") ? int16_t(i - 2) : int16_t(i - 1);
        SetPrevWordCursor(e, prev);
        if ((s.In(k - 1, 1, "vi") && IsSubtypeGyzm(e, int16_t(k - 1))) || s.Is(prev, 1, 'p') || s.Is(prev, 2, 'l')) {
          if (s.Is(prev, 1, 'p') && s.Is(prev, 9, 'g'))
            g_laterRules.selectVariantByText(e, prev, "\x0F", 0);
          else
            g_laterRules.selectVariantsByMarker(e, prev, '\xFE', 1, nullptr);
          if (s.Is(prev, 2, 'l')) {
            std::memcpy(e->words[prev].code, "p00", 3);
            PutLetter(e, prev, 7, '0');
            KeepVerbTranslations(e, prev);
            g_laterRules.setWordFormCode(e, i, 1);
            if (InSentence(e, i - 1) && AllTranslationsAre(e, int16_t(i - 1), "antes")) SetFixed(e, int16_t(i - 1), "antes de");
            return Decide(s, "subclass-d.preposition", Out::kEnd);
          }
          return InfinitiveAfter(s, prev, "subclass-d.infinitive");
        }
        if (s.Is(prev, 1, ',') || prev == s.sb) return Gerund(s, "subclass-d.gerund");
        if (s.NG(i + 1, 0) != 0) return Transitive(s, "subclass-d.verb");
        return Intransitive(s, "subclass-d.verb");
      }
      case 'g':
        if ((k > 1 && s.In(k - 1, 1, "pt")) || (s.Is(k - 1, 1, 's') && s.Is(k - 1, 5, 'p') && !s.Is(k - 1, 2, 'm'))) {
          DropAdverbReadingAt(e, i);
          ResolveIngVerbalNoun(e, i, s.r, 0);
          g_laterRules.setWordFormCode(e, i, 700);
          PutLetter(e, k, 1077, '+');
          return Decide(s, "subclass-g.verbal-noun", Out::kEnd);
        }
        PutLetter(e, i, 1, 'p');
        PutLetter(e, i, 4, s.L(i, 22));
        g_laterRules.filterVariantsByParadigmRange(e, i, 31999, 32001, '1');
        return Decide(s, "subclass-g.preposition", Out::kEnd);
      case 'z':
        return NounOrAdjective(s, "subclass-z.noun-or-adjective");
      default:
        return Out::kNo;
    }
  }
  // Subclass 's' ("following").
  const bool leftVerb = s.In(left, 1, "vi") && !s.Is(left, 19, 'i');
  if (s.In(left, 1, "tap") || ((leftVerb || s.sb == k - 1) && !s.In(nx, 1, "tas0"))) {
    g_laterRules.filterVariantsByParadigmRange(e, i, 31999, 32001, ' ');
    if (s.In(nx, 1, ":vp")) {
      std::memcpy(e->words[i].code, "n00ec000000", 11);
      SetFixed(e, i, "lo siguiente");
      PutLetter(e, i, 1341, 'X');
      return Decide(s, "subclass-s.the-following", Out::kEnd);
    }
    return Adjective(s, "subclass-s.adjective");
  }
  if (s.In(nx, 1, ":vi")) {
    std::memcpy(e->words[i].code, "n00ec000000", 11);
    e->words[i].code[10] = '\0';
    SetFixed(e, i, "lo siguiente");
    e->words[i].paradigms[1] = kFixed;
    e->words[i].forms[1] = 0;
    return Decide(s, "subclass-s.following", Out::kEnd);
  }
  PutLetter(e, i, 1, 'p');
  PutLetter(e, i, 4, '+');
  SetFixed(e, i, "despu\x82s");
  return Decide(s, "subclass-s.after", Out::kEnd);
}

// ---- "being" and "having" --------------------------------------------------------------

constexpr char kAt[] = "enseguida#";

// Adverbs after "being" or "having" become adverbs; "at once" ones get
// "enseguida".
void AdverbAfter(Ing& s, int16_t next) {
  CEngine* e = s.e;
  if (!s.Is(next, 2, '9')) {
    KeepAdverbTranslations(e, next);
    PutLetter(e, next, 1, 'd');
    if (s.Is(next, 5, '1')) std::strcpy(WordOrDummy(e, next).translation, kAt);
  }
}

Out BeingParticiple(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, b = s.b, next = s.Next();
  GroupAnalysis& g = e->groups;
  if (s.In(next, 1, "ez")) {
    SetPrevWordCursor(e, int16_t(i - 1));
    auto participleReadings = [&](bool alsoI) {
      if (s.Is(next, 16, 'x')) {
        KeepAdjectiveTranslations(e, next);
      } else {
        if (alsoI) KeepVerbTranslations(e, i);
        KeepVerbTranslations(e, next);
        if (!g_laterRules.selectComplementVariants(e, next, 5)) g_laterRules.setVerbTransitivity(e, next, ' ', 1);
        g_laterRules.filterVariantsByMarker(e, 0, '=', next);
      }
    };
    if (i - 1 <= b) {
      PutLetter(e, i, 9, 'Y');
      PutLetter(e, i, 2, 'g');
      PutLetter(e, i, 12, 't');
      PutLetter(e, i, 14, 'r');
      participleReadings(true);
      PushWordCode(e, i, i, i);
      s.resume = i;
      return Decide(s, "being.participle-at-start", Out::kPushed);
    }
    int16_t prev = int16_t(i - 1);
    if (s.Is(prev, 1, 'd')) prev = int16_t(prev - 1);
    if (b < prev && s.Is(prev, 1, 'f')) prev = int16_t(prev - 1);
    SetPrevWordCursor(e, prev);
    if (b >= prev || !(s.Is(prev, 2, 'l') || s.Is(prev, 1, 'p') || s.Is(prev, 3, 'r') || s.Is(prev, 1, 'v'))) {
      participleReadings(true);
      PutLetter(e, i, 2, '1');
      PutLetter(e, next, 1, 'e');
      for (int c = i - 1 - prev; c > 0 && g.groupCount > 0; --c) --g.groupCount;
      PushWordCode(e, int16_t(prev + 1), next, next);
      s.resume = next;
      return Decide(s, "being.participle-group", Out::kPushed);
    }
    g_laterRules.setWordFormCode(e, i, 1);
    if (s.Is(prev, 9, 'g'))
      g_laterRules.selectVariantByText(e, prev, "\x0F", 0);
    else
      g_laterRules.selectVariantsByMarker(e, prev, '\xFE', 1, nullptr);
    if (s.Is(next, 16, 'x')) {
      KeepAdjectiveTranslations(e, next);
    } else {
      KeepVerbTranslations(e, next);
      g_laterRules.setWordFormCode(e, next, 61);
      if (!g_laterRules.selectComplementVariants(e, next, 5)) g_laterRules.setVerbTransitivity(e, next, ' ', 1);
      g_laterRules.filterVariantsByMarker(e, 0, '=', next);
    }
    if (!s.Is(prev, 1, 'v') && s.Is(prev, 2, 'l')) PutLetter(e, prev, 1, 'd');
    const int16_t prevIndex = s.Is(prev, 1, 'd') ? int16_t(prev - 1) : prev;
    for (int c = i - 1 - prevIndex; c > 0 && g.groupCount > 0; --c) --g.groupCount;
    KeepVerbTranslations(e, i);
    PushWordCode(e, int16_t(prevIndex + 1), i, i);
    if (k < next) {
      char* code = g.ingGroupCode;
      MakeNonFiniteGroupCode(e, next, code);
      code[1256] = 'a';
      code[1248] = 'p';
      RemoveLastGroup(e);
      PushGroup(e, code, i, next);
    }
    s.resume = next;
    return Decide(s, "being.after-preposition-participle", Out::kPushed);
  }
  if (!s.Is(k, 1321, 'i')) {
    g_laterRules.setWordFormCode(e, i, 62);
    if (s.Is(next, 1, 'a')) SetNextWordCursor(e, int16_t(next + 1));
    s.G1 = s.E1 = s.objEnd = s.objExt = 0;
    PutLetter(e, i, 3, 'R');
    PutLetter(e, i, 4, 'M');
    const int16_t c = g_laterRules.previousWordSkippingModifier(e, i) != 0 ? CountOpenBracketsBefore(e, i) : int16_t(0);
    if (k - c == s.sb + 1) s.sb = int16_t(i - 1);
    PutLetter(e, i, 2, '0');
    PutLetter(e, i, 9, 'Y');
    PutLetter(e, i, 12, 't');
    return Cascade(s);
  }
  TranslateIngAsInfinitive(e, i, s.r, s.Prev());
  char* code = g.ingGroupCode;
  std::memcpy(code, e->blankCode, kCodeSize);
  std::memcpy(code, e->words[k].code, kCodeSize);
  code[1] = 'i';
  code[2] = 'i';
  code[15] = 'Y';
  PushGroup(e, code, i, i);
  s.resume = i;
  return Decide(s, "being.infinitive", Out::kPushed);
}

Out Being(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k;
  DropNounReadingAt(e, i);
  const bool estar = g_laterRules.selectVariantByText(e, int16_t(i + 1), "\xB8", 0) != 0;
  const bool perfect = s.Is(k, 1104, 'H');
  if (estar && perfect) {
    SetFixed(e, i, "estando");
    g_laterRules.prependWordToTranslation(e, i, "h", 901, 62);
  } else if (estar) {
    g_laterRules.setWordTranslation(e, i, "est", 907, 62);
  } else if (perfect) {
    SetFixed(e, i, "sido");
    g_laterRules.prependWordToTranslation(e, i, "h", 901, 62);
  } else {
    g_laterRules.filterVariantsByMarker(e, 0, '^', i);
  }
  PutLetter(e, i, 4, 'M');
  SetNextWordCursor(e, s.Is(i + 1, 1, 'f') ? int16_t(i + 2) : int16_t(i + 1));
  int16_t next = s.Next();
  if (s.Is(next, 1, 'd') || s.In(next, 2, "9l")) {
    AdverbAfter(s, next);
    SetNextWordCursor(e, ++next);
  }
  if (s.connector || s.Is(k, 1321, 'i')) {
    g_laterRules.setWordTranslation(e, i, "", 902, 13);
    TranslateIngAsInfinitive(e, i, s.r, s.Prev());
    char* code = e->groups.ingGroupCode;
    CodeUpToNul(e, code, k);
    code[1] = 'i';
    code[2] = 'i';
    code[15] = 'Y';
    code[18] = 't';
    code[13] = 'r';
    PushGroup(e, code, i, i);
    s.resume = i;
    return Decide(s, "being.connector-infinitive", Out::kPushed);
  }
  if (s.Is(next, 1, 'g')) TranslateIngAsAdjective(e, next);
  const int16_t prev = g_laterRules.previousWordSkippingModifier(e, i);
  SetPrevWordCursor(e, prev);
  if (prev < 1) return BeingParticiple(s);
  // The governed-preposition gate and rule F.
  const bool placeP = s.Is(prev, 1, 'p') && s.In(prev, 5, "lz") && !Governed(s, prev, s.Code(prev));
  if ((s.Is(prev, 1, 'j') && s.Is(prev, 2, kDegree)) || placeP ||
      (s.Is(prev, 1, '0') && s.Is(prev, 2, 'l') && s.Is(prev, 5, 's') && s.Is(prev, 7, 'k'))) {
    SetFixed(e, prev, "");
    if (!(InSentence(e, prev) && s.Is(prev, 1, 'p'))) PutLetter(e, prev, 1, 'd');
    g_laterRules.setWordFormCode(e, i, 62);
    PutLetter(e, i, 2, 'g');
    PutLetter(e, i, 9, 'Y');
    PutLetter(e, i, 12, 't');
    s.resume = i;
    if (s.In(next, 1, "ez")) {
      MakeParticipleWord(e, next, i);
      PushWordCode(e, i, i, i);
      return Decide(s, "being.rule-F", Out::kPushed);
    }
    return Decide(s, "being.rule-F", Out::kEnd);
  }
  if (s.Is(prev, 1, '0') && s.Is(prev, 2, 'l') && s.Is(prev, 1197, '\x02')) {
    g_laterRules.selectVariantByText(e, prev, "\xFE", 0);
    ResolveIngNounOrAdjective(e, i, s.r);
    PutLetter(e, i, 36, 'X');
    return Decide(s, "being.after-particle", Out::kEnd);
  }
  if (s.Is(prev, 2, kDegree) && s.Is(prev, 1081, 'a')) {
    MakeAdverbAt(e, prev);
    if (s.In(next, 1, "ez")) {
      g_laterRules.setWordFormCode(e, next, 61);
      PutLetter(e, next, 1, 'e');
      PutLetter(e, next, 2, '\xE8');
    }
    if (s.Is(next, 1, 'a'))
      SetFixed(e, i, "");
    else
      g_laterRules.setWordFormCode(e, i, 62);
    PutLetter(e, i, 9, 'Y');
    PutLetter(e, i, 2, '0');
    PutLetter(e, i, 12, 't');
    return Decide(s, "being.after-degree", Out::kEnd);
  }
  if ((s.Is(prev, 1, 'm') && s.Is(prev, 5, 's')) || (s.Is(prev, 1, 's') && s.Is(prev, 5, 'p')) ||
      (s.Is(prev, 1, 'n') && s.Is(prev, 5, 's'))) {
    PutLetter(e, k, 1138, 'i');
    char* c = e->words[i].code;
    std::memcpy(c, "n00ec000o                     ", 30);
    c[30] = '\0';
    MakeVerbAt(e, i);
    g_laterRules.setWordFormCode(e, i, 700);
    PutLetter(e, k, 1077, '+');
    PutLetter(e, i, 2, 'g');
    PutLetter(e, i, 8, 'Y');
    PutLetter(e, i, 9, 'p');
    if (s.Is(s.Left(), 1, 'd')) {
      RemoveLastGroup(e);
      PushWordCode(e, int16_t(prev + 1), i, i);
      s.resume = i;
      return Decide(s, "being.after-possessive", Out::kPushed);
    }
    return Decide(s, "being.after-possessive", Out::kEnd);
  }
  if (s.Is(prev, 1, 'p') && prev > 1 && s.In(prev - 1, 1, "ae") && s.In(next, 1, "ze")) {
    // The fixed text this rule once wrote with a participle marked 'a' at 114
    // was no Spanish; the -ing word keeps its translation and its place.
    PutLetter(e, next, 1, 'g');
    PutLetter(e, next, 2, 'p');
    MakeVerbalNoun(e, next, s.r, 1);
    PutLetter(e, next, 2, '0');
    PutLetter(e, i, 1, 't');
    return Decide(s, "being.participle-after-preposition", Out::kEnd);
  }
  return BeingParticiple(s);
}

Out Having(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, b = s.b;
  GroupAnalysis& g = e->groups;
  SetNextWordCursor(e, s.Is(i + 1, 1, 'f') ? int16_t(i + 2) : int16_t(i + 1));
  int16_t next = s.Next();
  g_laterRules.filterVariantsByMarker(e, 0, 'K', next);
  g_laterRules.selectVariantsByMarker(e, next, 'J', 0, nullptr);
  while (next < k + 3 && (s.Is(next, 1, 'd') || s.In(next, 2, "9l"))) {
    KeepAdverbTranslations(e, next);
    PutLetter(e, next, 1, 'd');
    if (s.Is(next, 5, '1')) std::strcpy(WordOrDummy(e, next).translation, kAt);
    SetNextWordCursor(e, ++next);
  }
  const int16_t left = s.Left();
  const bool possessive = (s.Is(left, 1, 's') && s.Is(left, 5, 'p')) || (s.Is(left, 1, 'n') && s.Is(left, 5, 's'));
  if (s.In(next, 1, "ez")) {
    g_laterRules.selectVariantsByMarker(e, i, ']', 1, nullptr);
    if (s.In(next, 2, "61")) PutLetter(e, next, 12, 't');
    const int16_t prev = int16_t(i - CountOpenBracketsBefore(e, i) - 1);
    SetPrevWordCursor(e, prev);
    if (b < prev && possessive) {
      const char L = (s.NG(next + 1, 0) != 0 && !s.Is(next, 12, 'i')) ? 'g' : 'n';
      DropNounReadingAt(e, next);
      if (s.Is(next, 1, 'z') && s.Is(next, 2, 'i')) g_laterRules.setWordFormCode(e, next, 61);
      PutLetter(e, next, 1, 'g');
      PutLetter(e, next, 2, 'p');
      const char remembered = s.L(next, 9);
      g_laterRules.makeGerundNoun(e, next, 1);
      if (next >= 0 && next < kElementSlots) e->clause.elementHead[next] = next;
      if (remembered != 'E') FixVerbFormFlags(e, next, 1);
      KeepVerbTranslations(e, next);
      PutLetter(e, next, 2, L);
      g_laterRules.prependWordToTranslation(e, next, "h", 901, 700);
      PutLetter(e, k, 1077, '+');
      PutLetter(e, next, 1136, 'H');
      SetFixed(e, i, "");
      PutLetter(e, i, 1, 'a');
      PutLetter(e, i, 2, '0');
      PutLetter(e, i, 1105, 'a');
      PutLetter(e, next, 1140, 'g');
      PutLetter(e, next, 1138, 'i');
      PushWordCode(e, i, next, next);
      s.resume = i;
      return Decide(s, "having.nominal-perfect", Out::kPushed);
    }
    int16_t p = prev;
    if (b < p && (s.Is(p, 1, 'd') || s.Is(p, 2, '9'))) {
      g_laterRules.setVerbTransitivity(e, next, ' ', 1);
      PutLetter(e, next, 1, 'd');
      SetPrevWordCursor(e, p = int16_t(p - 1));
    }
    if (s.Is(p, 1, 'f')) SetPrevWordCursor(e, p = int16_t(p - 1));
    if (b < p && (s.Is(p, 2, 'l') || s.Is(p, 1, 'p') || s.Is(p, 3, 'r'))) {
      g_laterRules.filterVariantsByParadigmRange(e, p, 31999, 32001, '1');
      g_laterRules.setWordFormCode(e, i, 1);
      if (InSentence(e, next) && e->words[next].forms[0] == 1) g_laterRules.setWordFormCode(e, next, 61);
      g_laterRules.selectVariantsByMarker(e, i, ']', 1, nullptr);
      if (s.Is(k - 1, 1, 'f')) g_laterRules.prependWordToTranslation(e, int16_t(i - 1), "no", kFixed, 0);
      for (int c = i - 1 - p; c > 0 && g.groupCount > 0; --c) --g.groupCount;
      PushWordCode(e, int16_t(p + 1), i, i);
      char* code = g.ingGroupCode;
      MakeNonFiniteGroupCode(e, next, code);
      PushGroup(e, code, i, next);
      s.resume = next;
      return Decide(s, "having.after-preposition", Out::kPushed);
    }
    KeepVerbTranslations(e, next);
    g_laterRules.setVerbTransitivity(e, next, ' ', 1);
    if (b < p) {
      if (s.Is(p, 1, ',')) PutLetter(e, next, 2, 'g');
      PutLetter(e, next, 1, 'g');
      PutLetter(e, next, 1136, 'H');
    } else {
      PutLetter(e, next, 1, 'g');
      PutLetter(e, next, 2, 'g');
    }
    if (!s.In(next, 27, "123456")) PutLetter(e, next, 27, ' ');
    PutLetter(e, next, 1310, 'i');
    int16_t start = i;
    if (s.Is(k - 1, 1, 'f') || (s.Is(k - 1, 1, 'd') && s.Is(k - 1, 3, 'f'))) {
      RemoveLastGroup(e);
      start = int16_t(k - 1);
    }
    PushWordCode(e, start, next, next);
    s.resume = next;
    return Decide(s, "having.perfect", Out::kPushed);
  }
  SetPrevWordCursor(e, int16_t(i - 1));
  // "having the car repaired": the causative rewrite, then the infinitive
  // after a connector or the cascade.
  char templateCode[kCodeSize];
  std::memcpy(templateCode, e->blankCode, kCodeSize);
  std::memcpy(templateCode, "g00000000000000000000000000000", 30);
  if (s.objEnd != 0 && ConvertCoordinatedIngForms(e, i, templateCode)) {
    if (ConnectorFlag(s)) return InfinitiveStep(s, "having.causative-infinitive");
    return Cascade(s);
  }
  if (s.connector || s.Is(k, 1321, 'i')) return InfinitiveStep(s, "having.infinitive");
  if (s.Is(k + 1, 1, '=')) {
    PutLetter(e, i, 5, 'd');
    g_laterRules.setWordTranslation(e, i, "necesidad", int16_t(FlexHeaderValue(16) + 152), 1);
    PutLetter(e, i, 18, '\xA4');
  }
  if (possessive) {
    DropNounReadingAt(e, i);
    PutLetter(e, i, 2, 'p');
    ResolveIngVerbalNoun(e, i, s.r, 0);
    PutLetter(e, k, 1341, ' ');
    PutLetter(e, i, 8, 't');
    g_laterRules.setWordFormCode(e, i, 700);
    PutLetter(e, k, 1077, '+');
    PutLetter(e, k, 1138, 'i');
    return Decide(s, "having.verbal-noun", Out::kEnd);
  }
  PutLetter(e, i, 2, 'p');
  return Cascade(s);
}

// ---- Frame ------------------------------------------------------------------------------

void MeasureObject(Ing& s, int16_t G, int16_t* ext, int16_t* after) {
  *ext = 0;
  *after = 0;
  const int16_t second = s.Second();
  if (G <= 0 || G >= second) return;
  const int16_t x = ExtendPrepositionalGroup(s.e, int16_t(G + 1));
  *ext = x > 0 ? x : G;
  int16_t n = int16_t(*ext + 1);
  while (n < second && s.Is(n, 1, 'd')) ++n;
  *after = n < second ? n : int16_t(second - 1);
}

void Prepare(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i;
  SetPrevWordCursor(e, 0);
  SetNextWordCursor(e, 0);
  if (HasVerbReading(e, i)) {
    const char* block = GetClassBlockAt(e, i, 'v');
    if (block != nullptr) std::memcpy(e->words[i].code + 1108, block, 12);
  }
  std::memcpy(WordOrDummy(e, 0).code, e->blankCode, kCodeSize);
  if (!s.In(i, 2, "16") && i > 1 && i != s.b + 1 && s.In(i - 1, 1, "tspha")) {
    const bool a = s.Is(i + 1, 1, '0') && ((s.Is(i + 1, 2, 'q') && s.Is(i + 1, 5, 'l')) || s.Is(i + 1, 2, '9')) &&
                   (s.In(i + 2, 1, "nyx") || s.Is(i + 2, 2, '8'));
    const bool bb = s.Is(i + 1, 1, 'y') && s.In(i + 1, 2, "va") && s.In(i + 2, 1, "n0");
    s.F = a || bb;
  }
  int16_t k = (s.Is(i + 1, 1, 'd') && s.NG(i + 2, 32) == 0) ? int16_t(i + 1) : i;
  s.k = k;
  if (s.NG(k + 1, 0) != 0 && !s.In(k, 3, "Rrd")) {
    int16_t G1 = int16_t(s.NG(k + 1, 32));
    if (G1 == k + 1 || (G1 > k + 1 && s.Is(k + 2, 1, ',') && !s.Is(k + 1, 2, '9'))) {
      if (s.Is(k + 1, 1, '0') && s.In(k + 1, 2, "\xA1" "29") &&
          ((k > 1 && !s.In(k - 1, 1, "tash")) || k == s.b + 1))
        G1 = 0;
    }
    if (s.Is(k + 1, 1, 'n') && s.Is(k + 1, 29, '(')) G1 = 0;
    int16_t G2 = int16_t(s.NG(k + 1, 64));
    if (G2 == k + 1 && s.Is(k + 1, 1, kThat)) G2 = 0;
    s.G1 = G1;
    s.G2 = G2;
    MeasureObject(s, G1, &s.E1, &s.A1);
    MeasureObject(s, G2, &s.E2, &s.A2);
  }
  s.objEnd = s.G1 > 0 ? s.G1 : s.G2;
  s.objExt = s.E1 != 0 ? s.E1 : s.E2;
  s.k = i;
  s.nx = s.Is(i + 1, 1, '"') ? int16_t(i + 2) : int16_t(i + 1);
}

void SetSkipBoundary(Ing& s) {
  s.sb = s.b;
  if (s.b + 1 < s.k)
    for (int n = s.b + 1; n < s.k && s.In(n, 1, "dc,\""); ++n) s.sb = int16_t(n);
}

bool ConnectorFlag(Ing& s) {
  CEngine* e = s.e;
  const int16_t vg = e->groups.verbGroup;
  if (vg < 1 || vg >= kGroupSlots || vg > e->groups.groupCount) return false;
  const int16_t head = e->groups.groupHead[vg];
  if (InSentence(e, head) && IsSubtypeJ23(e, head) &&
      IsGroupOfType(e, 0, 0, int16_t(head + 1), int16_t(s.k - 1), 0) != 0) {
    SetPrevWordCursor(e, head);
    s.connector = true;
  }
  return s.connector;
}

Out Run(Ing& s) {
  Out o = RuleN0(s);
  if (o != Out::kNo) return o;
  o = RuleN1(s);
  if (o != Out::kNo) return o;
  SetSkipBoundary(s);
  ConnectorFlag(s);
  const char sub = s.L(s.i, 2);
  if (sub == '1') return Being(s);
  if (sub == '6') return Having(s);
  if (s.connector || s.Is(s.k, 1321, 'i')) return InfinitiveStep(s, "infinitive-step");
  o = SubclassRules(s);
  if (o != Out::kNo) return o;
  return Cascade(s);
}

}  // namespace

void ApplyNonFiniteRules(CEngine* e, int16_t* w, char* result, int16_t b, int16_t* lastVerb) {
  const int16_t i = *w;
  if (!InSentence(e, i)) return;
  Ing s{e, i, i, b, b, lastVerb, result};
  s.resume = i;
  e->groups.ingRule = "";
  Prepare(s);
  const Out o = Run(s);
  if (o == Out::kExit) return;
  if (o == Out::kEnd) {
    char* code = e->groups.ingGroupCode;
    std::memcpy(code, e->words[i].code, kCodeSize);
    code[1139] = 'g';
    PushGroup(e, code, i, i);
    s.resume = i;
  }
  PutLetter(e, i, 1140, 'g');
  for (int n = s.resume + 1; n <= e->wordCount && Has(e, n, 1217, 'v'); ++n)
    if (HasAdverbReading(e, int16_t(n), 0)) MakeAdverbAt(e, int16_t(n));
  *w = s.resume;
}

const char* LastNonFiniteRule(const CEngine* e) { return e->groups.ingRule != nullptr ? e->groups.ingRule : ""; }

}  // namespace en_es
