// The search for the earlier verb group that a lone verb form continues
// ("was arrested and charged"): the partner on the group stack, the
// separator between the two and what may not stand between them.
#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

bool Cat(const CEngine* e, int i, const char* set) { return HasOneOf(e, i, 1, set); }
bool Blank0(const CEngine* e, int i, int p) { return HasOneOf(e, i, p, "0 "); }
bool NounCodeAt(CEngine* e, int i) { return InSentence(e, i) && IsNounCode(e, e->words[i].code); }
bool VerbCodeAt(CEngine* e, int i) { return InSentence(e, i) && IsVerbCode(e, e->words[i].code); }
bool NameLike(const CEngine* e, int i) { return Has(e, i, 1, '0') && Has(e, i, 2, '0') && Has(e, i, kPosCaseLetter, 'L'); }
int16_t HeadOf(CEngine* e, int g) { return g >= 1 && g < kGroupSlots ? e->groups.groupHead[g] : int16_t(0); }
int16_t PredicateGroup(CEngine* e, int j) {
  return j >= 1 && j <= e->clause.predicateCount ? e->clause.predicates[j - 1] : int16_t(0);
}


// Word w follows a linking verb after H, with only adverbs between.
bool AfterLinkingVerb(const CEngine* e, int H, int w) {
  int q = w - 1;
  while (q > H && Cat(e, q, "fd")) --q;
  return q > H && Cat(e, q, "vi") && Has(e, q, 14, 'r');
}

// The words between H and a refuse the coordination: a connector or a
// reflexive pronoun, a participle before a particle (an adjective there only
// after a linking verb), unbalanced brackets. Words outside the sentence and
// words marked at 1310 set other.
bool WordsBetweenRefuse(CEngine* e, int H, int16_t a, bool* other) {
  int open = 0;
  const bool participle = Cat(e, a, "ez");
  for (int l = H + 1; l <= a - 2; ++l) {
    if (!InSentence(e, l)) {
      *other = true;
      continue;
    }
    if (Has(e, l, 1, 'j') || (Has(e, l, 1, 'm') && Has(e, l, 6, 'r'))) return true;
    if (!Blank0(e, l, 1310)) *other = true;
    if (participle) {
      if (Cat(e, l, "ez") && Cat(e, l + 1, "dp=")) return true;
      if (IsAdjectiveCode(e, e->words[l].code) && Cat(e, l + 1, "dp=") && !AfterLinkingVerb(e, H, l)) return true;
    }
    if (Has(e, l, 1, '(')) ++open;
    if (Has(e, l, 1, ')') && --open < 0) return true;
  }
  return false;
}

// The clause check of both continuations: between the previous predicate
// (or the clause start) and the group starting at start, a connector whose
// clause the coordinated word a cannot continue refuses it. The predicate
// continuation also lets a finite a pass after a passive or 'have' head.
bool ClauseCheckRefuses(CEngine* e, int j, int start, int16_t a, bool C, bool predicate) {
  const GroupAnalysis& g = e->groups;
  const int16_t G = j > 1 ? HeadOf(e, PredicateGroup(e, j - 1)) : int16_t(0);
  const int limit = j > 1 ? G : g.previousClauseEnd;
  for (int q = start - 1; q > limit && InSentence(e, q); --q) {
    if (Cat(e, q, ".:!?")) return false;
    if (!Cat(e, q, "j\xAF")) continue;
    if (j <= 1) return C;
    for (int r = G + 1; r < q; ++r)
      if (Cat(e, r, "j\xAF")) return true;
    if (Blank0(e, G, 6)) {
      if (Has(e, a, 4, '8') || (Has(e, a, 1, 'x') && (Has(e, G, 11, '8') || Has(e, G, 2, '3')))) return true;
      if ((Has(e, a, 1, 'z') || (Cat(e, a, "vy") && Has(e, a, 4, '9'))) && Has(e, G, 4, 'p') && Blank0(e, G, 5))
        return true;
      if (IsFiniteVerbAt(e, a) != 0 && !Has(e, a, 2, '1') && Has(e, G, 4, 'r') && Blank0(e, G, 5) &&
          !(predicate && (Has(e, G, 11, '8') || Has(e, G, 2, '3'))))
        return true;
    }
    return false;
  }
  return false;
}

}  // namespace

// The form match of lone form a against the partner head H: r when the kind
// of form H admits (1326) takes a, else 0.
int16_t MatchCoordinatedForm(CEngine* e, int16_t a, int16_t H, int16_t r, bool other, bool predicate) {
  if (Has(e, H, 1326, 'x') || !InSentence(e, a)) return 0;
  char code[kCodeSize + 1];
  std::memcpy(code, e->words[a].code, kCodeSize);
  code[kCodeSize] = '\0';
  NormaliseChainSlot(e, code);
  const bool formMark = code[3] == 'p' || code[3] == '\xE9';
  switch (code[0]) {
    case 'e': return Has(e, H, 1326, 'p') ? r : 0;
    case 'g':
      if (other) return 0;
      if (Has(e, H, 1326, 'g')) return r;
      if (Blank0(e, H, 6)) return 0;
      return Has(e, H, 8, 'c') ? r : 0;
    case 'i':
    case 'v':
      if (IsFiniteVerbCode(e->words[a].code)) {
        if ((!predicate && r == 1) || Has(e, a, 7, 'p') || HasOneOf(e, a, 5, "123")) return 0;
        if (Has(e, H, 1326, 'i')) return r;
        return predicate && !Blank0(e, H, 5) && !Blank0(e, H, 6) && Blank0(e, H, 7) && Blank0(e, H, 8) ? r : 0;
      }
      if (Has(e, H, 1326, 'i') && formMark) return r;
      if (!predicate) return 0;
      if (Has(e, H, 1326, '3') && code[3] == '8') return r;
      return !Blank0(e, H, 5) && !Blank0(e, H, 6) && Blank0(e, H, 7) && Blank0(e, H, 8) && formMark ? r : 0;
    case 'z':
      if (Has(e, H, 1326, 'i')) {
        if (!formMark || !HasOneOf(e, a, 2, "q5mi")) return 0;
        if (IsFiniteVerbCode(e->words[a].code) && code[6] != 'p') return 0;
      } else if (!Has(e, H, 1326, 'p')) {
        return 0;
      }
      if (Blank0(e, H, 6)) return r;
      if ((Has(e, a, 2, 'i') && !Has(e, a, 3, 'r')) || Has(e, a, 12, 'i')) return 0;
      return r;
    default: return r;
  }
}

int16_t MatchCoordinatedVerbGroup(CEngine* e, int16_t a, int flags) {
  GroupAnalysis& g = e->groups;
  if (g.groupCount == 0) return 0;
  // 2. The last open predicate.
  int j = e->clause.predicateCount;
  while (j > 0 && LetterAt(e, HeadOf(e, PredicateGroup(e, j)), 1304) >= 'a') --j;
  const int B = j > 0 ? PredicateGroup(e, j) : 0;
  // 3. The partner group, never the top one.
  int i = g.groupCount - 1;
  for (; i > B; --i) {
    const int16_t h = HeadOf(e, i);
    if (Has(e, h, 1, 'v') || (Has(e, h, 1, 'i') && ((flags & 0x8) != 0 || !Has(e, h, 1310, 'i')))) break;
  }
  const int16_t H = i > B ? HeadOf(e, i) : int16_t(0);
  if ((flags & 0x8) != 0 && !Has(e, H, 1310, 'i')) return 0;
  if (Has(e, a, 3, 'l') || (Has(e, a, 1, 'g') && Has(e, a, 13, 'i'))) return 0;
  if (i <= B) return 0;
  if (Has(e, a, 1, 'v') && HasOneOf(e, a, 2, "234")) return 0;
  if ((flags & 0x10) != 0 && !HasOneOf(e, HeadOf(e, PredicateGroup(e, j)), 5, "fc")) return 0;
  bool other = false;
  if ((flags & 0x2) == 0) {
    // 7. The separator.
    bool T = false, D = false;
    int h = a - 1;
    for (; h > H && Cat(e, h, "d0f"); --h) {
      if (Has(e, h, 1, 'd') && HasOneOf(e, h, 5, "Tps")) {
        T = true;
      } else if (Has(e, h, 1, '0') && Has(e, h, 2, '8')) {
        return 0;
      } else if (Cat(e, h, "d0")) {
        D = true;
      }
    }
    if (!(h > H && Cat(e, h, ",c"))) return 0;
    bool C = false, L = false;
    if (Has(e, h, 1, ',')) {
      if (j == 0) return 0;
      C = true;
      if (HasOneOf(e, a, 3, "es") || Has(e, a, 1, 'g') || T) return 0;
    } else {
      if (Has(e, h, 1331, 'c') && !Has(e, h - 1, 1, 'c')) return 0;
      L = Has(e, h - 1, 1, ',') || (Has(e, h - 1, 1, 'c') && Has(e, h - 1, 2, ','));
    }
    const int gw = h - 1;
    // 9. Noun test.
    const bool nounA = NounCodeAt(e, a);
    const bool participleA = InSentence(e, a) && HasParticipleClass(e, e->words[a].code);
    if (((flags & 0x1) == 0 && !D && nounA) || (C && participleA)) {
      if ((NounCodeAt(e, gw) && !VerbCodeAt(e, gw)) || NameLike(e, gw)) {
        if (!HasOneOf(e, a, 12, "tr") || IsGroupOfType(e, 4, 3, static_cast<int16_t>(a + 1), e->wordCount, 0) == 0)
          return 0;
      }
    }
    // 10. Comma check.
    if (C && Cat(e, a, "zeg") && !(Has(e, a, 1, 'z') && HasOneOf(e, a, 2, "q5mi")) &&
        (NounCodeAt(e, gw) || NameLike(e, gw)))
      return 0;
    // 11. The words between.
    if (WordsBetweenRefuse(e, H, a, &other)) return 0;
    // 12. Clause check.
    if ((C || L) && ClauseCheckRefuses(e, j, g.groupStart[i], a, C, false)) return 0;
    // 13. Adverbs and connectors.
    for (int q = a - 1; Has(e, q, 1, 'd'); --q)
      if (Has(e, q, 5, 'p')) return 0;
    if (HasOneOf(e, H, 17, "tcgfhp"))
      for (int q = H; q <= a - 2; ++q)
        if (Has(e, q, 1, '\xAF')) return 0;
    if (Cat(e, a, "ze") && HasOneOf(e, a, 12, "rt") && !HasOneOf(e, a, 9, "fb") && !Has(e, a, 3, 'r') &&
        !(Blank0(e, H, 6) || (Has(e, H, 1310, 'i') && Has(e, H, 1286, 'g')))) {
      if (IsGroupOfType(e, 4, 3, static_cast<int16_t>(a + 1), e->wordCount, 0) != 0) return 0;
      if (Has(e, a, 7, '-') && Has(e, a + 1, 1, '\xAF') && Has(e, a + 1, 5, 't')) return 0;
    }
  }
  return MatchCoordinatedForm(e, a, H, static_cast<int16_t>(i), other, false);
}

int16_t FindCoordinatedVerbGroup(CEngine* e, int16_t a, int flags) {
  if ((flags & 0x8) != 0) {
    const int16_t r = MatchCoordinatedVerbGroup(e, a, flags);
    if (r != 0) return r;
    return MatchCoordinatedVerbGroup(e, a, flags & ~0x8);
  }
  return MatchCoordinatedVerbGroup(e, a, flags);
}


int16_t FindCoordinatedPredicate(CEngine* e, int16_t a, int flags) {
  GroupAnalysis& g = e->groups;
  int j = e->clause.predicateCount;
  while (j > 0 && LetterAt(e, HeadOf(e, PredicateGroup(e, j)), 1304) >= 'a') --j;
  const int16_t K = j > 0 ? PredicateGroup(e, j) : int16_t(0);
  const int16_t H = HeadOf(e, K);
  if (Has(e, a, 3, 'l') || (Has(e, a, 1, 'g') && Has(e, a, 13, 'i'))) return 0;
  if (j == 0) return 0;
  if (Has(e, a, 1, 'v') && HasOneOf(e, a, 2, "234")) return 0;
  if ((flags & 0x10) != 0 && !HasOneOf(e, H, 5, "fc")) return 0;
  bool other = false;
  if ((flags & 0x2) == 0) {
    // 4. The separator.
    bool D = false;
    int f = a - 1;
    for (; f > H && (Cat(e, f, "df") || (Has(e, f, 1, '0') && Has(e, f, 2, '9'))); --f)
      if (Cat(e, f, "d0")) D = true;
    if (!(f > H && Cat(e, f, ",c"))) return 0;
    bool C = false, L = false;
    if (Has(e, f, 1, ',')) {
      C = true;
      if (Has(e, a, 1, 'g') || HasOneOf(e, a, 3, "es")) return 0;
    } else {
      if (Has(e, f, 1331, 'c') && !Has(e, f - 1, 1, 'c')) return 0;
      if (Has(e, f - 1, 1, ',') || (Has(e, f - 1, 1, 'c') && Has(e, f - 1, 2, ','))) {
        L = true;
        --f;
      }
    }
    const int gw = f - 1;
    // 5. Noun test.
    if ((flags & 0x1) == 0 && !D && NounCodeAt(e, a) && NounCodeAt(e, gw) && !VerbCodeAt(e, gw)) {
      if (!HasOneOf(e, a, 12, "tr") || IsGroupOfType(e, 4, 3, static_cast<int16_t>(a + 1), e->wordCount, 0) == 0)
        return 0;
    }
    // 6. The word before the separator.
    if (Cat(e, a, "ze") && f > 1) {
      if (Cat(e, gw, "ze") || (Has(e, gw, 1, 'i') && Has(e, gw, 1257, 'a'))) return 0;
      if (InSentence(e, gw) && IsAdjectiveCode(e, e->words[gw].code)) {
        if (!AfterLinkingVerb(e, H, gw)) return 0;
      }
    }
    // 7. Comma check.
    if (C && Cat(e, a, "zeg") && !(Has(e, a, 1, 'z') && HasOneOf(e, a, 2, "q5mi")) &&
        (NounCodeAt(e, gw) || NameLike(e, gw)))
      return 0;
    // 8. The words between.
    if (WordsBetweenRefuse(e, H, a, &other)) return 0;
    // 9. Clause check.
    if ((C || L) && ClauseCheckRefuses(e, j, g.groupStart[K], a, C, true)) return 0;
    // 10. Adverbs directly before a.
    for (int q = a - 1; Has(e, q, 1, 'd'); --q)
      if (Has(e, q, 5, 'p')) return 0;
    // 11. A 'z' form after a prepositional head takes its object and the
    // preposition after it ("depended on and hoped for by ...").
    if (Has(e, a, 1, 'z') && Has(e, a, 12, 'r') && !Blank0(e, H, 6) && Blank0(e, H, 5) && Has(e, H, 4, 'p') &&
        !(Cat(e, a + 1, "c,.;!?") && !Has(e, a, 7, '-'))) {
      int x = a + 1;
      while (InSentence(e, x) && IsAdverbCode(e, e->words[x].code, false)) ++x;
      auto closing = [&](int i) { return Has(e, i, 1, 'p') && HasOneOf(e, i, 5, "d7"); };
      if (!closing(x)) {
        if (!HasOneOf(e, a, 9, "fb")) return 0;
        const int end = IsGroupOfType(e, 4, 3, static_cast<int16_t>(x), e->wordCount, 0);
        if (end == 0 || !closing(end + 1)) return 0;
      }
    }
    // 12. An object group after a 'z' or 'e' form.
    if (Cat(e, a, "ze") && HasOneOf(e, a, 12, "rt") && !HasOneOf(e, a, 9, "fb") && !Has(e, a, 3, 'r') &&
        (!InSentence(e, H) || !Blank0(e, H, 6))) {
      if (IsGroupOfType(e, 4, 3, static_cast<int16_t>(a + 1), e->wordCount, 0) != 0) return 0;
      if (Has(e, a, 7, '-') && Has(e, a + 1, 1, '\xAF') && Has(e, a + 1, 5, 't')) return 0;
    }
    if (Has(e, a, 1, 'g') && InSentence(e, a) && IsAdjectiveCode(e, e->words[a].code) &&
        IsGroupOfType(e, 3, 3, a, e->wordCount, 0) != 0)
      return 0;
  }
  return MatchCoordinatedForm(e, a, H, K, other, true);
}

}  // namespace en_es
