// The rules for -ing words: the frame (preparation, the facts computed once,
// the end step that pushes the group) and the cascade that runs the rules of
// nonfinite_*.cpp. Each rule is a function; the first that decides wins, and
// its name is kept for LastNonFiniteRule.
#include "engine/english_spanish/groups/nonfinite_rules.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/groups/nonfinite_internal.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace ing_rules {

// ---- Frame ------------------------------------------------------------------------------

void MeasureObject(Ing& s, int16_t G, int16_t* ext, int16_t* after) {
  *ext = 0;
  *after = 0;
  const int16_t second = s.Second();
  if (G <= 0 || G >= second) return;
  const int16_t x = ExtendPrepositionalGroup(s.e, int16_t(G + 1));
  *ext = x > 0 ? x : G;
  // The word after the object is kept inside the first segment: with second = 10 and *ext = 6, a
  // 'd' at 7 gives 8, but 'd' at 7, 8 and 9 gives 9.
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
  // The measures use 0 for "no word" and Code(0) goes through WordOrDummy, so word 0 has to be
  // blank before a rule reads it.
  std::memcpy(WordOrDummy(e, 0).code, e->blankCode, kCodeSize);
  if (!s.In(i, 2, "16") && i > 1 && i != s.b + 1 && s.In(i - 1, 1, "tspha")) {
    const bool a = s.Is(i + 1, 1, '0') && ((s.Is(i + 1, 2, 'q') && s.Is(i + 1, 5, 'l')) || s.Is(i + 1, 2, '9')) &&
                   (s.In(i + 2, 1, "nyx") || s.Is(i + 2, 2, '8'));
    const bool bb = s.Is(i + 1, 1, 'y') && s.In(i + 1, 2, "va") && s.In(i + 2, 1, "n0");
    s.F = a || bb;
  }
  // k steps over one 'd' word only while the object is measured, so that the object may start at i
  // + 2. It is set back to i below, because the later steps count from the -ing word.
  int16_t k = (s.Is(i + 1, 1, 'd') && s.NG(i + 2, 32) == 0) ? int16_t(i + 1) : i;
  s.k = k;
  if (s.NG(k + 1, 0) != 0 && !s.In(k, 3, "Rrd")) {
    int16_t G1 = int16_t(s.NG(k + 1, 32));
    if (G1 == k + 1 || (G1 > k + 1 && s.Is(k + 2, 1, ',') && !s.Is(k + 1, 2, '9'))) {
      if (s.Is(k + 1, 1, '0') && s.In(k + 1, 2, "\xA1" "29") &&
          ((k > 1 && !s.In(k - 1, 1, "tash")) || k == s.b + 1))
        G1 = 0;
    }
    if (s.Is(k + 1, 1, 'n') && s.Is(k + 1, kPosQuoteMark, '(')) G1 = 0;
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

// Moves sb past leading words that cannot open the clause proper, stopping before k: with b = 3, k
// = 6, a 'd' at 4 and a comma at 5, sb becomes 5. Gerund passes it on as the boundary.
void SetSkipBoundary(Ing& s) {
  s.sb = s.b;
  if (s.b + 1 < s.k)
    for (int n = s.b + 1; n < s.k && s.In(n, 1, "dc,\""); ++n) s.sb = int16_t(n);
}

// Besides returning the flag, a match points the previous-word cursor at the verb head, so this
// must run after Prepare, which zeroes the cursor.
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

// RuleN0 and RuleN1 still see sb equal to b. Subclasses '1' and '6' never reach the cascade,
// whatever Being or Having returns.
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

}  // namespace ing_rules

using namespace ing_rules;

void ApplyNonFiniteRules(CEngine* e, int16_t* w, char* result, int16_t b, int16_t* lastVerb) {
  const int16_t i = *w;
  if (!InSentence(e, i)) return;
  Ing s{e, i, i, b, b, lastVerb, result};
  s.resume = i;
  e->groups.ingRule = "";
  Prepare(s);
  const Out o = Run(s);
  if (o == Out::kExit) return;
  // Only kEnd pushes a group here. With kPushed the rule has already done so and set resume; kNo
  // pushes nothing and leaves resume at i.
  if (o == Out::kEnd) {
    char* code = e->groups.ingGroupCode;
    std::memcpy(code, e->words[i].code, kCodeSize);
    code[1139] = 'g';
    PushGroup(e, code, i, i);
    s.resume = i;
  }
  PutLetter(e, i, 1140, 'g');
  // Stops at the first word without 'v' at 1217. The words turned into adverbs stay outside the
  // group, as *w is still set to resume.
  for (int n = s.resume + 1; n <= e->wordCount && Has(e, n, 1217, 'v'); ++n)
    if (HasAdverbReading(e, int16_t(n), 0)) MakeAdverbAt(e, int16_t(n));
  *w = s.resume;
}

// The name is empty if no rule recorded one. A call with a word outside the sentence returns
// before the reset, so the earlier name remains.
const char* LastNonFiniteRule(const CEngine* e) { return e->groups.ingRule != nullptr ? e->groups.ingRule : ""; }

}  // namespace en_es
