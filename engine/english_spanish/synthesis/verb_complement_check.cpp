// The verb complement check on clause elements and groups.
#include "engine/english_spanish/clause/transfer_services.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/verb_complement_check.h"

#include <cstring>

#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::AtIn;
using record_access::Cat;
using record_access::In;
using record_access::Put;
using record_access::Sub;
using record_access::Valid;

// Falls back to level 1 when the stored level lies outside 1 to kLevelMax, so the result can index
// the per-level arrays without a further check.
int16_t Level(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}
// An element number outside 1 to kElementSlots - 1 gives word 0, so callers may ask for neighbours
// such as a + 1 or complement - 2 without checking the ends.
int16_t Head(CEngine* e, int k) { return k >= 1 && k < kElementSlots ? GetElementWord(e, int16_t(k)) : 0; }
bool Set(unsigned char c) { return c != '0' && c != ' ' && c != 0; }

// The noun's infinitive letter at 6 after the mapping of related letters;
// 0 for none.
unsigned char MapNounLetter(unsigned char c) {
  // CheckVerbComplement looks the result up in its own letter list. '0' is not in that list, so
  // these four letters end in refusal, while 0xA4 is in it: 'K' becomes 0xA4 and passes.
  if (In(c, "YVJ\x96")) return '0';
  if (In(c, "K54\x98\x99")) return 0xA4;
  if (c == 0x9B) return 0;
  return c;
}

// The object scan between the verb and the complement: false when an
// object refuses the complement.
struct ObjectScan {
  // An object has been met; from then on a dash pair is skipped.
  bool seen = false;
  // Something other than a prepositional phrase, conjunction, comma or dash stands in between.
  bool other = false;
  // Opening minus closing parentheses; the caller refuses an odd balance.
  int parentheses = 0;
};

bool ScanObjects(CEngine* e, int16_t S, int16_t complement, int16_t b, ObjectScan* scan) {
  int16_t last = 0;
  for (int16_t i = S; i < complement && i < kElementSlots; ++i) {
    // After an object, the stretch from this dash to the next one is jumped over, and the element
    // behind the second dash is examined in this same pass. With dashes at 4 and 6, i becomes 7.
    // Without a second dash i stays where it is.
    if (scan->seen && Cat(e, Head(e, i)) == '-') {
      for (int16_t j = int16_t(i + 1); j <= complement - 1; ++j)
        if (Cat(e, Head(e, j)) == '-') {
          i = int16_t(j + 1);
          break;
        }
      if (i >= complement) break;
    }
    const int16_t h = Head(e, i);
    const int16_t before = Head(e, i - 1);
    const unsigned char hc = Cat(e, h);
    const unsigned char bc = Cat(e, before);
    if (hc == '(') ++scan->parentheses;
    if (hc == ')') --scan->parentheses;
    // A word right after a preposition belongs to that preposition and is not counted as an
    // object.
    const bool object = bc != 'p' && (In(hc, "hmnts") || (hc == 'a' && At(e, h, 5) == 'g'));
    if (object) {
      // Two objects in a row, with no element break, conjunction or comma between them, refuse the
      // complement unless the second is excused. The rule applies only when b is -1 and the
      // element list is filled, so it is off for groups checked while that list is empty.
      if (e->clause.elementCount != 0 && b == -1 && last != 0 && IsElementBreak(e, i) == 0 && !In(bc, "c,")) {
        const bool excused = (bc == 'g' && AtIn(e, before, 12, "rt")) || At(e, h, kPosQuoteMark) == '(';
        if (!excused && (!Valid(e, h) || At(e, h, 1121) != 'T')) return false;
      }
      if (In(hc, "mn")) last = i;
      if ((hc == 'm' && At(e, h, 7) == 'k') || (bc == 'c' && At(e, before, 5) == 'c')) return false;
      scan->seen = true;
    }
    // A preposition and the noun after it leave both flags untouched, so a verb followed only by a
    // prepositional phrase still counts as having nothing in between.
    if ((bc != 'p' && !In(hc, "pc,-")) || object) scan->other = true;
  }
  return true;
}

}  // namespace

int16_t CheckVerbComplement(CEngine* e, int16_t a, int16_t complement, int16_t b, int16_t d) {
  const int16_t v = Head(e, a);
  const int16_t w = Head(e, complement);
  const int16_t count = GetElementCount(e);
  // 1, 2, 3.
  if (Cat(e, v) == 'd' && Sub(e, v) != 'j') return 0;
  if (At(e, w, 1313) == 'i') return 0;
  const bool wLink = Valid(e, w) && Set(At(e, w, 1252));
  const bool vLink = Valid(e, v) && Set(At(e, v, 1253));
  // The two marks must agree: both set, or both unset. Either one alone returns 0. The two tests
  // together also reject an invalid v or w, so both words are valid below and their records can be
  // read directly.
  if ((wLink || !Valid(e, w)) && !vLink) return 0;
  if (!wLink && (vLink || !Valid(e, v))) return 0;
  // 4, 5.
  const bool bare = (Valid(e, w) && w == GetElementStart(e, complement)) || At(e, w, 3) == 'i';
  const bool ing = At(e, w, 1310) == 'i';
  const int16_t S = SkipToCoreElement(e, int16_t(a + 1), count, 31, nullptr);
  if (S == 0 || Cat(e, Head(e, S)) == 'd') return 0;
  // 6, 7.
  ObjectScan scan;
  if (!ScanObjects(e, S, complement, b, &scan)) return 0;
  if (scan.parentheses % 2 != 0) return 0;
  const int16_t beforeComplement = Head(e, complement - 1);
  if (scan.seen && Cat(e, beforeComplement) == 'd' && AtIn(e, beforeComplement, 5, "1g")) return 0;
  // 8.
  if (a < complement && S == a + 1) {
    const int16_t next = Head(e, a + 1);
    if (Cat(e, next) == ',' || (Cat(e, next) == 'c' && At(e, next, 1331) != 'c')) return 0;
  }
  // A conjunction or comma right before the complement refuses it, except for a single conjunction
  // marked 'c' at 1331, or when the complement has 'v' at 1313.
  if (In(Cat(e, beforeComplement), "c,") &&
      (At(e, beforeComplement, 1331) != 'c' || Cat(e, Head(e, complement - 2)) == 'c') && At(e, w, 1313) != 'v')
    return 0;
  // 9.
  if (At(e, w, 2) == 'j') return 0;
  // 10. A predicative adjective.
  if (Cat(e, v) == 'a') {
    if (bare && !ing) return 0;
    int16_t end = complement;
    if (Cat(e, beforeComplement) == 'c' && At(e, beforeComplement, 1331) == 'c') end = int16_t(complement - 1);
    // The marked conjunction may stand between the two, but no core element may.
    if (S < end) return 0;
    return AtIn(e, v, 6, "hdige+cbs") ? 1 : 0;
  }
  // 11. A noun.
  if (Cat(e, v) == 'n' && AtIn(e, v, 1269, "0 ")) {
    if (bare && !ing) return 0;
    const int16_t next = Head(e, a + 1);
    bool near = complement == a + 1 ||
                (complement == a + 2 && Cat(e, next) == 'c' && At(e, next, 1331) == 'c');
    // With a = 2 and the complement at 5, element 3 is the preposition and 4 its object. The
    // preposition's letter at 5 is set to 'h' just for the GovernsPreposition call and must be put
    // back, since the record is shared. A result of 0 lets the complement count as near.
    if (complement == a + 3 && Cat(e, next) == 'p' && (At(e, next, 5) == 'h' || At(e, next, 25) == 'h')) {
      WordRecord& p = e->words[next];
      const unsigned char kept = CodeLetter(p.code, 5);
      SetCodeLetter(p.code, 5, 'h');
      const int16_t governs = GovernsPreposition(e, p.code, e->words[v].code, nullptr);
      SetCodeLetter(p.code, 5, kept);
      if (governs == 0) near = true;
    }
    const unsigned char letter = MapNounLetter(At(e, v, 6));
    if (letter == 0 || !In(letter, "h\x99\x9BK54$Q\x9D\x9E\xA4\xE4x+")) return 0;
    return At(e, w, 6) == '0' && near ? 1 : 0;
  }
  // 12. A verb: its usage letter or its subtype.
  bool hasUsage = false;
  unsigned char usage = 0;
  if (At(e, v, 1279) == 'm' && Set(At(e, v, 6))) {
    hasUsage = true;
    usage = At(e, v, 12);
  } else if (Cat(e, v) == 'e') {
    hasUsage = true;
    usage = At(e, v, 17);
  }
  // Needs both no governing element and nothing in between; with b above 0 only the rules that
  // allow an object can still accept.
  const bool free = b < 1 && !scan.other;
  if (hasUsage) {
    if (!Set(usage)) return 0;
    if (!free || bare) return 0;
    if (usage != 'w') return 1;
    // Usage 'w' is accepted only when the current level has a subject and its head is animate.
    const int16_t subject = e->clause.levelSubject[Level(e)];
    return subject != 0 && IsAnimateWord(e, Head(e, subject), 0, 0) != 0 ? 1 : 0;
  }
  const unsigned char subtype =
      static_cast<unsigned char>(GetCodeLetter(e, 5, record_access::Rec(e, v).code));
  // The sets overlap, and each pairs a complement form with an object condition. Subtype 'm' is in
  // DY, VZ and GY: a non-bare complement passes with or without an object, an -ing form only with
  // nothing in between. Subtype 'h' takes bare and non-bare forms, both with and without an
  // object.
  const bool DY = In(subtype, "dymh45D");
  const bool HL = In(subtype, "hl46");
  const bool VZ = In(subtype, "vzmh35");
  const bool WH = In(subtype, "wh26");
  const bool GY = In(subtype, "gyzm");
  const bool J2 = In(subtype, "j23");
  bool plain = !scan.other;
  // A governing element different from d cancels the effect of the words in between.
  if (b >= 0 && b > 0 && d != 0 && d != b) plain = true;
  if ((VZ || WH) && !plain && b > 0 && At(e, v, 6) != 'a') {
    const int16_t hb = Head(e, b);
    if (Cat(e, hb) == 'm' && At(e, hb, 1278) == 'e') return 0;
  }
  if ((DY && !bare && free && !ing) || (HL && bare && free && !ing) || (VZ && !bare && !plain && !ing) ||
      (WH && bare && !plain && !ing) || (GY && ing && free))
    return 1;
  // The reverse of GY: here the -ing form needs something between it and the verb.
  if (J2 && ing) return plain ? 0 : 1;
  return 0;
}

int16_t AcceptsVerbComplement(CEngine* e, int16_t a, int16_t complement, int16_t b, int16_t d) {
  return CheckVerbComplement(e, a, complement, b, d);
}

int16_t CheckGroupComplement(CEngine* e, int16_t a, int16_t b) {
  GroupAnalysis& g = e->groups;
  const int16_t top = g.groupCount >= 1 && g.groupCount < kGroupSlots ? g.groupHead[g.groupCount] : 0;
  int16_t B = 0;
  bool pushed = false;
  // Word b lies beyond the last group head, so it is pushed as a temporary group for the check.
  // The distance may be at most 3: a = 4 and b = 7 pass, b = 8 returns 0.
  if (top < b) {
    if (b - a > 3 || !Valid(e, b)) return 0;
    const int16_t before = g.groupCount;
    PushGroup(e, e->words[b].code, b, b);
    // The pop at the end removes exactly one group, so go on only if exactly one was added.
    if (g.groupCount != before + 1) return 0;
    pushed = true;
    B = g.groupCount;
  } else {
    // The group whose head word is b stands for it.
    for (int16_t n = g.groupCount; n >= 1; --n)
      if (g.groupHead[n] == b) {
        B = n;
        break;
      }
  }
  int16_t result = 0;
  if (B != 0) {
    int16_t n = int16_t(B - 1);
    while (n >= 1 && g.groupHead[n] > a) --n;
    // Group numbers, not word indexes, are passed on here, and only if a is itself a group head.
    if (n >= 1 && g.groupHead[n] == a) result = AcceptsVerbComplement(e, n, B, -1, -1);
  }
  if (pushed) --g.groupCount;
  return result;
}

void ScanPredicateComplement(CEngine* e, int32_t, int16_t* predicates, int16_t* out) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t mark = c.levelPredicate[L];
  const int16_t* list = predicates != nullptr ? predicates : c.predicates;
  const int16_t P = mark >= 1 && mark <= kPredicateMax ? list[mark - 1] : 0;
  const int16_t v = Head(e, P);
  // This rewrite stays in the record and must precede the copy below, so that the level's code
  // holds the new letter.
  if (At(e, v, 17) == 'j') Put(e, v, 17, Set(At(e, v, 27)) ? 'g' : 't');
  std::memcpy(c.levelCode[L], record_access::Rec(e, v).code, kLevelCodeSize - 1);
  c.levelCode[L][kLevelCodeSize - 1] = '\0';
  const int16_t before = Head(e, P - 1);
  c.prePredicateCategory = static_cast<char>(At(e, before, 1));
  c.prePredicateSubclass = static_cast<char>(At(e, before, 2));
  c.prePredicatePos5 = static_cast<char>(At(e, before, 5));
  // The predicate itself is the default complement, and *out is P + 1 already, because the
  // function may return before the scan. With P = 3 the results are 3 and 4; an accepted
  // infinitive at element 4 makes them 4 and 5.
  c.levelComplement[L] = P;
  if (out != nullptr) *out = int16_t(P + 1);
  const bool noConstruction = Valid(e, v) && At(e, v, 6) == '0';
  const int16_t count = GetElementCount(e);
  const int16_t F = SkipToCoreElement(e, int16_t(P + 1), count, 0, nullptr);
  if (F == 0) return;
  const unsigned char kept12 = At(e, v, 12);
  const bool usageW = At(e, v, 14) == 'w';
  // CheckVerbComplement can read position 12 as the usage letter, so '4' stands there during the
  // scan. The old letter is restored after the loop, which therefore must not be left by a return.
  if (usageW) Put(e, v, 12, '4');
  const int16_t hf = Head(e, F);
  if (noConstruction && Cat(e, hf) == 'v' && At(e, hf, 5) == '0' && At(e, hf, 11) == 0xE9 &&
      IsSubtypeHl46(e, v)) {
    // The 'i' at 3 makes the complement check treat this word as bare, the form the subtypes h, l,
    // 4 and 6 take.
    Put(e, hf, 3, 'i');
    int16_t unused = 0;
    MakeElementInfinitive(e, F, int16_t(mark + 1), &unused, predicates);
  }
  // At most five elements are looked at, F to F + 4, and a finite verb ends the scan earlier.
  const int16_t end = count < F + 4 ? count : int16_t(F + 4);
  for (int16_t i = F; i <= end; ++i) {
    const int16_t h = Head(e, i);
    if (Cat(e, h) == 'v') break;
    if (Cat(e, h) != 'i') continue;
    const bool accepted = noConstruction && CheckVerbComplement(e, P, i, -1, -1) != 0;
    // Only an infinitive in the first core element becomes the level's complement; one accepted
    // further on just ends the scan.
    if (accepted && i == F) {
      c.levelComplement[L] = i;
      for (int p = 14; p <= 31; ++p) c.levelCode[L][p - 1] = static_cast<char>(At(e, h, p));
      SelectComplementVariants(e, v, 0);
      Put(e, h, 1296, 'i');
      if (AtIn(e, v, 1, "iv") && At(e, v, 1251) == 'v') Put(e, h, 1251, 'v');
    }
    // Written after the copy of positions 14 to 31, which would overwrite it, and also for an
    // infinitive that was not accepted.
    c.levelCode[L][25 - 1] = 'i';
    if (accepted) break;
  }
  if (usageW) Put(e, v, 12, kept12);
  if (out != nullptr) *out = int16_t(c.levelComplement[L] + 1);
}

}  // namespace en_es
