// The state of the -ing rules and the short steps their source files share
// (nonfinite_rules.cpp and nonfinite_*.cpp); nothing outside them includes it.
#pragma once

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/clause_element_agreement.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/ing_readings.h"
#include "engine/english_spanish/groups/ing_word_tests.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/verbless_clause.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/groups/group_extent.h"
#include "engine/english_spanish/groups/nonfinite_rules.h"

namespace en_es {
namespace ing_rules {

inline constexpr int16_t kFixed = 32000;
inline constexpr char kThat = '\xAF';
inline constexpr char kDegree = '\xA8';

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
inline Out Decide(Ing& s, const char* name, Out o) {
  s.e->groups.ingRule = name;
  return o;
}

inline void SetFixed(CEngine* e, int16_t i, const char* text) {
  if (InSentence(e, i)) g_laterRules.setWordTranslation(e, i, text, kFixed, 0);
}

// The translation text itself (its items' paradigms stay).
inline void SetText(CEngine* e, int16_t i, const char* text) {
  if (InSentence(e, i)) std::snprintf(e->words[i].translation, kWordTranslationSize, "%s", text);
}

inline void RemoveLastGroup(CEngine* e) {
  if (e->groups.groupCount > 0) --e->groups.groupCount;
}

inline void PushWordCode(CEngine* e, int16_t s, int16_t h, int16_t codeWord) {
  if (!InSentence(e, h)) return;
  PushGroup(e, e->words[codeWord].code, s, h);
}

// The blank code overwritten by word w's code up to its first byte 0.
inline void CodeUpToNul(CEngine* e, char* out, int16_t w) {
  std::memcpy(out, e->blankCode, kCodeSize);
  const char* c = WordOrDummy(e, w).code;
  const void* nul = std::memchr(c, '\0', kCodeSize);
  const size_t n = nul != nullptr ? size_t(static_cast<const char*>(nul) - c) : size_t(kCodeSize);
  std::memcpy(out, c, n);
}

inline bool Animate(CEngine* e, int16_t w) { return InSentence(e, w) && g_laterRules.isAnimateWord(e, w, 'n', 0) != 0; }

inline bool Has114(const Ing& s) { return CodeHasAAt114(s.e, s.Code(s.i)); }

inline bool NounBlockBegins(CEngine* e, int16_t w, char c) {
  const char* block = GetClassBlock(e, WordOrDummy(e, w).code, 'n');
  return block != nullptr && block[0] == c;
}

// ---- Short names of the cascade ---------------------------------------------------

inline Out Adjective(Ing& s, const char* n) {
  TranslateIngAsAdjective(s.e, s.i);
  return Decide(s, n, Out::kEnd);
}
inline Out NounOrAdjective(Ing& s, const char* n) {
  ResolveIngNounOrAdjective(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
inline Out VerbalNoun(Ing& s, int16_t kind, const char* n) {
  ResolveIngVerbalNoun(s.e, s.i, s.r, kind);
  return Decide(s, n, Out::kEnd);
}
inline Out Gerund(Ing& s, const char* n) {
  TranslateIngAsGerund(s.e, s.i, s.r, s.sb);
  return Decide(s, n, Out::kEnd);
}
// A preposition of means ('g' at 6: "by") before the -ing form: the Spanish
// gerund says it alone ("by using it": utiliz\xA0ndolo).
inline bool IsGerundPreposition(Ing& s, int16_t w) { return s.Is(w, 1, 'p') && s.Is(w, 6, 'g'); }
inline Out GerundFor(Ing& s, int16_t w, const char* n) {
  SetFixed(s.e, w, "");
  return Gerund(s, n);
}
inline Out InfinitiveAfter(Ing& s, int16_t w, const char* n) {
  TranslateIngAsInfinitive(s.e, s.i, s.r, w);
  return Decide(s, n, Out::kEnd);
}
inline Out Adverbial(Ing& s, const char* n) {
  TranslateIngAsAdverbial(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
inline Out Transitive(Ing& s, const char* n) {
  TranslateIngAsTransitiveVerb(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
inline Out Intransitive(Ing& s, const char* n) {
  TranslateIngAsIntransitiveVerb(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
inline Out VerbalNounLookUp(Ing& s, const char* n) {
  TranslateIngAsVerbalNoun(s.e, s.i, s.r);
  return Decide(s, n, Out::kEnd);
}
// Adjective when word i has 'a' at 114 and G1 is animate or it lacks the
// letter; else verbal noun 0 with subclass '0'.
inline Out AnimateChoice(Ing& s, const char* n) {
  if (!Has114(s) || Animate(s.e, s.G1)) return Adjective(s, n);
  ResolveIngVerbalNoun(s.e, s.i, s.r, 0);
  PutLetter(s.e, s.i, 2, '0');
  return Decide(s, n, Out::kEnd);
}
// The word before is a time connector ("when", "while": 'C' at 5).
inline bool AfterTimeConnector(Ing& s) { return s.Is(s.Prev(), 1, 'j') && s.Is(s.Prev(), 5, 'C'); }
inline bool MHeaded(const Ing& s) { return NounBlockBegins(s.e, s.G1 >= 1 ? s.G1 : s.G2, 'm'); }
inline bool PatternA(const Ing& s, int16_t w) { return w > 0 && MatchesVerbPatternA(s.e, s.Code(w)); }
inline bool PatternB(const Ing& s, int16_t w) { return w > 0 && MatchesVerbPatternB(s.e, s.Code(w)); }

// A 'v' code of a verb that takes the object before it: pattern B, subclass
// '0' with '9' at 4, '2', '3', '4', or '5' with '0' at 6 and 'p' at 7.
inline bool StrongVerb(const Ing& s, int w) {
  const char* c = s.Code(w);
  if (c[0] != 'v') return false;
  return MatchesVerbPatternB(s.e, c) || (c[1] == '0' && c[3] == '9') || c[1] == '2' || c[1] == '3' || c[1] == '4' ||
         (c[1] == '5' && c[5] == '0' && c[6] == 'p');
}

// The head of the current verb group, 0 without one.
inline int16_t CurrentVerbHead(const CEngine* e) {
  const int16_t vg = e->groups.verbGroup;
  return vg > 0 && vg < kGroupSlots && vg <= e->groups.groupCount ? e->groups.groupHead[vg] : int16_t(0);
}

// Preposition p is governed by the head of the current verb group.
inline bool GovernedByVerbHead(Ing& s, int16_t p) {
  const int16_t vh = CurrentVerbHead(s.e);
  return InSentence(s.e, vh) && g_laterRules.governsPreposition(s.e, s.Code(p), s.Code(vh), "") != 0;
}

inline bool Governed(Ing& s, int16_t p, const char* pcode) {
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
inline Out PushBackToPrev(Ing& s, const char* n) {
  GroupAnalysis& g = s.e->groups;
  const int16_t prev = s.Prev();
  while (g.groupCount > 0 && prev < g.groupHead[g.groupCount]) --g.groupCount;
  PushWordCode(s.e, int16_t(prev + 1), s.i, s.i);
  s.resume = s.i;
  return Decide(s, n, Out::kPushed);
}

// The "nx 'x' of subclass '6' with 't' at 12, and 'm' with 'o' at 6 after" case.
inline bool XSixCase(const Ing& s) {
  return s.Is(s.nx, 1, 'x') && s.Is(s.nx, 2, '6') && s.Is(s.nx, 12, 't') && s.Is(s.k + 2, 1, 'm') &&
         s.Is(s.k + 2, 6, 'o');
}

Out VerbObjectSteps(Ing& s);
Out ClauseStartFromStep2(Ing& s);
Out ClauseStart(Ing& s);
Out BackwardScan(Ing& s);
Out Cascade(Ing& s);
Out RuleN0(Ing& s);
Out RuleN1(Ing& s);
Out InfinitiveStep(Ing& s, const char* name);
Out SubclassRules(Ing& s);
Out Being(Ing& s);
Out Having(Ing& s);
bool ConnectorFlag(Ing& s);

}  // namespace ing_rules
}  // namespace en_es
