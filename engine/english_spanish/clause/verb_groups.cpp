// Verb groups of the main pass: the chain entry and the one-word steps.
#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/clause/verb_groups.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// With this bit set the one-word builders skip BuildVerbGroupAt, and Finish writes into the word's
// own code, leaving the group stack and the predicate count alone.
constexpr int16_t kNoChainTry = 1;  // flag bit 0
constexpr int kFlexVerbBase = 18;   // inflection header entries of the verb range
constexpr int kFlexVerbCount = 6;

// A zero letter is rejected first, so a missing letter never counts as a member of the set.
bool AnyOf(char c, const char* set) { return c != '\0' && FindChar(c, set) != 0; }

bool IsWh(const CEngine* e, int16_t w) { return HasOneOf(e, w, 5, "wh26"); }

// A one-word group code: blankCode.
struct Code {
  char c[kGroupCodeSize];
  explicit Code(const CEngine* e) {
    std::memcpy(c, e->blankCode, kGroupCodeSize - 1);
    c[kGroupCodeSize - 1] = '\0';
  }
  // Positions count from 1, as in the Has and LetterAt tests, so C[11] is c[10]; position 0 would
  // fall before the array.
  char& operator[](int p) { return c[p - 1]; }
};

// Counts a predicate while the list has room; the entry is filled by Finish.
bool CountPredicate(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  if (c.predicateCount >= kPredicateMax) return false;
  ++c.predicateCount;
  return true;
}

// F9: the one-word group of a is pushed (or written into a with flag bit 0).
int16_t Finish(CEngine* e, int16_t* p, int16_t a, Code& C, int16_t flags) {
  *p = a;
  C[1303] = '1';
  if (flags & kNoChainTry) {
    // Only the first kCodeSize - 1 bytes fit the word's record. For a word outside the sentence
    // nothing is written, yet the result is still 1.
    if (InSentence(e, a)) std::memcpy(e->words[a].code, C.c, kCodeSize - 1);
    return 1;
  }
  // The predicate is counted before the push and taken back if groupCount did not grow, so no
  // entry is left without a group. With a full list the group is still pushed, just not recorded
  // as a predicate.
  const bool counted = CountPredicate(e);
  const int16_t before = e->groups.groupCount;
  PushGroup(e, C.c, a, a);
  if (counted) {
    if (e->groups.groupCount > before)
      e->clause.predicates[e->clause.predicateCount - 1] = e->groups.groupCount;
    else
      --e->clause.predicateCount;
  }
  return 1;
}

// The "cuando" search after a 'G' adverb: from word `from` forward, the
// nearest 'p' word with '8' at 5; 0 when none.
int16_t FindCuandoPreposition(CEngine* e, int16_t from) {
  int16_t at = from;
  // Each search goes on from the last hit; the guard ends the loop even if the hits stop
  // advancing.
  for (int guard = 0; guard < kWordRecordCount; ++guard) {
    const int16_t hit = g_synthesisHooks.findWordWithLetter(e, at, 1, 250, 0, 1, "p");
    if (hit <= 0) return 0;
    if (Has(e, hit, 5, '8')) return hit;
    at = hit;
  }
  return 0;
}

// The Spanish form of a one-word past: the preterite, or the imperfect after
// an adverb of habit ('n' in its long adverb block) or with '^' at 14.
int16_t PastFormCode(CEngine* e, int16_t a) {
  const bool nAdverb = Has(e, a - 1, 1, 'd') && GetClassExtBlockAt(e, int16_t(a - 1), 'd')[1] == 'n';
  // The condition is the whole "or": either sign of habit gives 16, the imperfect, and otherwise
  // 22, the preterite.
  return nAdverb || Has(e, a, 14, '^') ? 16 : 22;
}

}  // namespace

int16_t BuildVerbGroupAt(CEngine* e, int16_t w, int16_t* p, int16_t) {
  GroupAnalysis& g = e->groups;
  int16_t S = w;
  const int16_t savedCount = g.groupCount;
  // Popping only lowers the count. If the top group starts at word 5 with an 'f' head and w is 6,
  // the chain is read from 5; on failure savedCount brings the popped groups back.
  while (g.groupCount > 0 && InSentence(e, g.groupHead[g.groupCount]) && Has(e, g.groupHead[g.groupCount], 1, 'f')) {
    S = g.groupStart[g.groupCount];
    --g.groupCount;
  }
  char* code = g.chainCode;
  const int16_t first = S;
  bool built = false;
  // Each attempt starts again from the same first word, and *p and the stack change only on
  // success, so a failed mode leaves the caller's *p for the next one.
  const auto attempt = [&](int mode) {
    int16_t s = first, a = first, h = first;
    if (BuildAuxiliaryGroup(e, &s, &a, &h, code, mode) == 0) return false;
    *p = h;
    PushGroup(e, code, a, h);
    if (code[0] == 'v') AddPredicate(e, g.groupCount);
    return true;
  };
  // Mode '0' is tried first for the openings that call for it: 'w' at 7, a finite verb after an
  // '=' word, or a finite verb directly after S. Mode '!' is the last resort, also when a '0'
  // attempt has failed.
  if (Has(e, S, 7, 'w')) built = attempt('0');
  if (!built && (IsSubtypeDymh(e, S) || IsSubtypeHl46(e, S)) && HasOneOf(e, S, 6, "vwVW") && Has(e, S + 1, 1, '=') &&
      IsFiniteVerbAt(e, int16_t(S + 2)))
    built = attempt('0');
  if (!built && (IsSubtypeHl46(e, S) || IsWh(e, S)) && HasOneOf(e, S, 6, "vwVW") && IsFiniteVerbAt(e, int16_t(S + 1)))
    built = attempt('0');
  if (!built) built = attempt('!');
  if (!built) {
    g.groupCount = savedCount;
    return 0;
  }
  return 1;
}

// On entry *p is an earlier word, which the pair test below needs; a failed chain attempt leaves
// it untouched.
int16_t BuildFiniteVerbGroupAt(CEngine* e, int16_t* p, int16_t a, int16_t flags) {
  if (!(flags & kNoChainTry)) {
    const int16_t r = BuildVerbGroupAt(e, a, p, 0);
    if (r != 0) return r;
  }
  KeepVerbTranslations(e, a);
  Code C(e);
  const WordRecord& A = WordOrDummy(e, a);
  // Positions 31 onward come from the word's own code; the first 30 stay blank until they are set
  // below.
  std::memcpy(C.c + 30, A.code + 30, kCodeSize - 1 - 30);
  g_synthesisHooks.copyVerbFeaturesToGroup(e, C.c, a);
  C[11] = LetterAt(e, a, 4);
  if (C[27] != '2') C[27] = '0';
  C[1326] = Has(e, a, 1, 'x') ? '3' : 'i';
  // Finish sets this too, but the linked-pair branch below returns without calling Finish.
  C[1303] = '1';
  if (a > 1 && Has(e, a - 1, 1, 'd') && Has(e, a - 1, 5, 'G')) {
    const int16_t k = FindCuandoPreposition(e, e->clause.scanHead);
    if (k > 0) {
      g_synthesisHooks.setCuandoConnector(e, k);
      PutLetter(e, k, 1144, 's');
      C[1144] = '6';
      if (InSentence(e, e->clause.scanFirst - 1)) PutLetter(e, int16_t(e->clause.scanFirst - 1), 1144, '6');
    }
  }
  if (Has(e, a, 1, 'x')) {
    C[1] = 'v';
    C[2] = '3';
    C[3] = 'e';
    C[4] = 'r';
  } else {
    const GroupAnalysis& g = e->groups;
    const int16_t cl = g.clauseCount;
    // A clause count outside the table gives group 0 and head 0, so the arrays are not read out of
    // range.
    const int16_t firstGroup = cl > 0 && cl <= kClauseOpeningMax ? g.clauseFirstGroup[cl] : 0;
    const int16_t firstHead = firstGroup >= 1 && firstGroup < kGroupSlots ? g.groupHead[firstGroup] : 0;
    if (*p >= e->firstWord && cl > 0 && firstHead < *p && g_synthesisHooks.testVerbPairLink(e, *p, a)) {
      *p = a;
      // A verb linked to the word at *p is coded "iii"; its group is pushed but not counted as a
      // predicate.
      C[1] = C[2] = C[3] = 'i';
      C[11] = '\xE9';
      if (flags & kNoChainTry)
        std::memcpy(e->words[a].code, C.c, kCodeSize - 1);
      else
        PushGroup(e, C.c, a, a);
      return 1;
    }
    // C[11] holds letter 4 of word a, so '9' or 'z' there selects the past form; other verbs get
    // form 13.
    if (C[11] == '9' || C[11] == 'z') {
      // A simple past takes the preterite, as the one-word past group does.
      C[1] = 'v';
      C[4] = 'p';
      C[3] = '0';
      g_synthesisHooks.setWordFormCode(e, a, PastFormCode(e, a));
    } else {
      C[1] = 'v';
      C[11] = '\xE9';
      C[4] = 'r';
      C[3] = 'm';
      g_synthesisHooks.setWordFormCode(e, a, 13);
    }
  }
  // The bound keeps a - 1 inside the current clause. The word becomes a 'd' only now, after the
  // adverb tests above have seen its old class.
  if (a > e->groups.previousClauseEnd + 1 && Has(e, a - 1, 2, '\xA8') && Has(e, a - 1, 5, 's')) {
    g_synthesisHooks.filterVariantsByParadigmRange(e, int16_t(a - 1), 31000, 32001, ' ');
    PutLetter(e, int16_t(a - 1), 1, 'd');
    PutLetter(e, int16_t(a - 1), 2, '0');
  }
  return Finish(e, p, a, C, flags);
}

// Takes no flags, so without a chain it pushes a group; unlike the other two builders it sets no
// word form code.
int16_t BuildSimpleVerbGroup(CEngine* e, int16_t* p, int16_t a) {
  const int16_t r = BuildVerbGroupAt(e, a, p, 0);
  if (r != 0) return r;
  *p = a;
  Code C(e);
  g_synthesisHooks.copyVerbFeaturesToGroup(e, C.c, a);
  C[11] = LetterAt(e, a, 4);
  KeepVerbTranslations(e, a);
  C[1] = 'v';
  C[2] = '3';
  C[3] = 'e';
  C[4] = 'r';
  return Finish(e, p, a, C, 0);
}

int16_t BuildReclassifiedVerbGroup(CEngine* e, int16_t* p, int16_t a, const char* q, int16_t flags) {
  if (!(flags & kNoChainTry)) {
    const int16_t r = BuildVerbGroupAt(e, a, p, 0);
    if (r != 0) return r;
  }
  Code C(e);
  // Read before SelectVerbClass is handed the word's code: the branches below depend on the
  // earlier letter, while the later 'n' test at 2 looks at the current one.
  const char s = LetterAt(e, a, 2);
  if (InSentence(e, a)) SelectVerbClass(e, e->words[a].code);
  C[1] = 'v';
  C[11] = LetterAt(e, a, 4);
  g_synthesisHooks.copyVerbFeaturesToGroup(e, C.c, a);
  if (C[27] != '6') C[27] = ' ';
  KeepVerbTranslations(e, a);
  if (a >= e->firstWord && Has(e, a - 1, 1, 'd') && Has(e, a - 1, 5, 'G')) {
    // Here the search starts at a itself, not at the scan head, and the adverb just before a is
    // marked as well.
    const int16_t k = FindCuandoPreposition(e, a);
    if (k > 0) {
      g_synthesisHooks.setCuandoConnector(e, k);
      PutLetter(e, k, 1144, 's');
      C[1144] = '6';
      PutLetter(e, int16_t(a - 1), 1144, '6');
      g_synthesisHooks.selectVariantsByMarkerSet(e, int16_t(a - 1), "\x0F", 0);
    }
  }
  const char q1 = q != nullptr ? q[0] : '\0';
  // A null or empty q gives zero for both letters, so q[3] is not read past an empty code and the
  // choice below falls through to form 13.
  const char q4 = q != nullptr && q1 != '\0' ? q[3] : '\0';
  if (AnyOf(s, "q5mi")) {
    if (Has(e, a, 2, 'n')) {
      const int base = FlexHeaderValue(kFlexVerbBase);
      // The upper bound is base plus count plus 1: header values of 100 and 20 would give the
      // range 100 to 121.
      g_synthesisHooks.filterVariantsByParadigmRange(e, a, int16_t(base), int16_t(base + FlexHeaderValue(kFlexVerbCount) + 1), '1');
    }
    C[3] = 'm';
    C[4] = 'r';
    if (*p >= e->firstWord && g_synthesisHooks.testVerbPairLink(e, *p, a)) {
      *p = a;
      g_synthesisHooks.setWordFormCode(e, a, 1);
      C[11] = '\xE9';
      C[1] = C[2] = C[3] = 'i';
      // In flag mode a linked pair is reported by the result 'i' instead of 1; the form code is
      // set, but C is not written into the word.
      if (flags & kNoChainTry) return 'i';
      PushGroup(e, C.c, a, a);
      return 1;
    }
    const int16_t w = *p;
    // Before a ',' or 'c' word, the verb takes form 25 to match an earlier word with 'p' at 7, and
    // copies that word's letters 3 and 4.
    if (*p >= e->firstWord && (q1 == ',' || q1 == 'c') && Has(e, w, 7, 'p')) {
      g_synthesisHooks.setWordFormCode(e, a, 25);
      C[7] = 'p';
      C[3] = LetterAt(e, w, 3);
      C[4] = LetterAt(e, w, 4);
    } else if (*p >= e->firstWord && (q1 == ',' || q1 == 'c') && Has(e, w, 4, 'p')) {
      g_synthesisHooks.setWordFormCode(e, a, 25);
      C[11] = 'r';
      C[4] = 'p';
      C[3] = '0';
    } else if (q1 == 'm' && q4 == 'e' && s != 'm' && s != 'i') {
      g_synthesisHooks.setWordFormCode(e, a, 25);
      C[4] = 'p';
      C[3] = '0';
    } else {
      g_synthesisHooks.setWordFormCode(e, a, 13);
    }
  } else {
    if (s == 'n') KeepVerbTranslations(e, a);
    C[4] = 'p';
    g_synthesisHooks.setWordFormCode(e, a, PastFormCode(e, a));
  }
  // SynthesizeVerbGroup returns early for a head word with '+' at this position; '-' does not
  // trigger that.
  C[1277] = '-';
  return Finish(e, p, a, C, flags);
}

}  // namespace en_es
