// The rules for base-form ('y') and -s form ('x') words: the early rules,
// stage R, the reference-word rules, stage Q and stage T. A path that ends
// without an outcome keeps the word's non-verb reading.
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/groups/finite_verb_rules.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/verbless_clause.h"

namespace en_es {
namespace finite_verb {
namespace {

// Decides whether a 'y' or 'x' word is the finite verb of its clause by running a table of small
// rules over one shared frame. In that frame w is the word, p the reference word before it, R that
// word's code and b the position just before the clause. A rule passes on with Next, ends with an
// outcome through Go or skips ahead with Jump, so later rules can rely on what earlier ones have
// excluded. Y1, Y12, Y40 and Y42 also change readings, translations, the reference or the stored
// coordinated word, so their place in the order matters.
enum : int {
  Y1, Y2, Y3, Y4, Y5, Y6, Y7, Y8, Y9, Y10, Y11, Y12, Y13, YR, Y15, Y16, Y17, Y18, Y19,
  Y40, Y41, Y42, Y43, Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q10, YT,
};

// RuleY12 gives both halves of its fixed rendering this paradigm, which lies inside the range
// 31999 to 32001 that KeepInvariableVariants keeps.
constexpr int16_t kFixedTextParadigm = 32000;

// The word test comes first, so callers may pass an index off the sentence, such as w - 2 at the
// first word.
bool Wh(const Words& t, int i) { return t.Word(i) && IsWhWord(t.e, static_cast<int16_t>(i)); }
bool Vzmh35(const Words& t, int i) { return t.Word(i) && IsSubtypeVzmh35(t.e, static_cast<int16_t>(i)); }
// Word i is a verb form that an infinitive particle continues.
bool ChainVerb(const Words& t, int i) { return (t.In(i, 1, "vixy") || t.Pair(i, "gg")) && Vzmh35(t, i); }
// pendingGroup is read at the count itself, so its entries start at 1. A count of 0, or one above
// kPendingMax, gives 0 for no word, and the array is not touched.
int16_t PendingHead(const Words& t) {
  const GroupAnalysis& g = t.e->groups;
  const int k = g.pendingSegments;
  return k >= 1 && k <= kPendingMax ? t.GroupHead(g.pendingGroup[k]) : int16_t(0);
}
// The clause has a predicate of its own already.
bool ClauseHasPredicate(const Words& t) { return t.PredicateGroup(t.pc()) >= t.ClauseFirstGroup(t.cc()); }
// A 'y' word that is a past form: its verb letter (position 4) is that of a
// past singular, a past plural, or both.
bool PastForm(const Words& t, int i) { return t.In(i, 4, "q9s"); }
// Word w is the verb of the reference noun's clause, which has no other.
bool VerblessClauseVerb(const Words& t) {
  return IsVerbOfVerblessClause(t.e, static_cast<int16_t>(t.f.p), static_cast<int16_t>(t.f.w));
}

// This rule never decides. It removes the noun reading when the particle follows and the adjective
// block, but not the noun block, has '=' at 2; later rules then judge the word.
Step RuleY1(Words& t) {
  const int w = t.f.w;
  if (t.Pair(w, "yb") && !t.In(w - 1, 1, "psta") && t.Is(w + 1, 1, '=') && t.LBlk(w, 'a', 2) == '=' &&
      t.LBlk(w, 'n', 2) != '=')
    DropNounReadingAt(t.e, t.f.w);
  return Next();
}

Step RuleY2(Words& t) {
  const int w = t.f.w;
  if (t.Is(w, 1, 'y') && t.Is(w, 7, 'w') && (w == 1 || !t.Is(w - 1, 1, 't')) && t.Is(w + 1, 1, 'f'))
    return Go(kFinite);
  return Next();
}

Step RuleY3(Words& t) {
  // The mark settles the word both ways: a 'v' or 'i' reference makes it finite, any other a
  // non-verb, so a word with this mark goes no further.
  if (t.Is(t.f.w, kPosQuoteMark, '(')) return Go(t.RIn(1, "iv") ? kFinite : kNonVerb);
  return Next();
}

Step RuleY4(Words& t) {
  const int w = t.f.w;
  // The search back covers at most the words of the clause before w: with b = 3 and w = 8 that is
  // four words, 7 to 4.
  const int16_t q = t.PrevW(w, w - t.f.b - 1);
  if (!(t.Is(q, 1, 'c') && q > 1 && t.In(q - 1, 1, "vn"))) return Next();
  if (t.In(w, 3, "rR")) return Next();
  const int16_t n = t.NextW(w, t.f.count - w);
  if (n != 0 && t.ClauseEnd(n)) {
    // A 'v' word with 'p' at 4 fails this test. It is no noun either, so the next test ends it as
    // a non-verb.
    if (t.Is(q - 1, 1, 'v') && !t.Is(q - 1, 4, 'p')) return Go(kFinite);
    // Right after the conjunction, w is a noun of the noun before it only
    // when the clause ends at once; an adverb after w goes with a verb, which
    // the later rules judge ("works in the city and sleeps there").
    if (!t.Is(q - 1, 1, 'n') || (q >= w - 1 && n == w + 1)) return Go(kNonVerb);
  }
  return Next();
}

// A noun with 'm' at 4 agrees with a base form, so noun, word, noun reads as subject, verb,
// object.
Step RuleY5(Words& t) {
  const int w = t.f.w;
  if (!(t.Pair(w, "y6") && !t.Is(w, 3, 'r'))) return Next();
  const int16_t a = t.PrevW(w, 5);
  if (t.Is(a, 1, 'n') && t.Is(a, 4, 'm') && !t.Is(a, kPosCaseLetter, 'L') && !t.Is(w, kPosCaseLetter, 'L') && !t.Is(a, 3, 'r') &&
      !t.Is(a, 5, 's') && !t.Is(a, 1210, '"') && t.Is(t.Skip(w + 1), 1, 'n'))
    return Go(kFinite);
  return Next();
}

Step RuleY6(Words& t) {
  const int w = t.f.w;
  const int16_t e = t.GroupStart(w - 1);
  // A group must end at w - 1 and stand right after a 'j' word of the same clause: the connector
  // has its subject and waits for a verb.
  if (!(e != 0 && t.f.b < e - 1 && t.Is(e - 1, 1, 'j') && !t.Is(w, 2, 'b'))) return Next();
  // free stays true while the words after w could still supply the verb or continue the phrase.
  // Closing punctuation, or a 'p' word with 'b' at 7, makes it false.
  const bool free = !t.In(w + 1, 1, "()-.;:!") && (!t.Is(w + 1, 1, ',') || t.In(w + 2, 1, "zea")) &&
                    !(t.Is(w + 1, 1, 'p') && t.Is(w + 1, 7, 'b')) &&
                    (!t.Is(w + 1, 1, 'j') || t.Is(w + 1, 2, '\xA1')) &&
                    (!t.Is(w + 1, 1, 'd') || t.In(w + 2, 1, "vzyx")) &&
                    (!t.Is(w + 1, 1, 'c') || (t.In(w + 1, 5, "de") && t.Group(4, 3, w + 2, 0, 0) != 0)) &&
                    !t.Is(w + 1, kPosQuoteMark, '(');
  // Agreement is checked by class: an 'x' word needs 'e', 's' or 'r' at 4 on the word before, a
  // 'y' word 'm' or 'r'. So a connector, an 'e' noun, an 'x' word and a period give kFinite.
  if (!free && ((t.Is(w, 1, 'x') && t.In(w - 1, 4, "esr")) || (t.Is(w, 1, 'y') && t.In(w - 1, 4, "mr"))))
    return Go(kFinite);
  return Next();
}

Step RuleY7(Words& t) {
  const int w = t.f.w;
  const int16_t e = t.GroupStart(t.f.p);
  // e - 1 is the word before the reference's group, and b < e - 1 keeps it inside the clause.
  if (e != 0 && t.f.b < e - 1 && t.Is(e - 1, 1, '0') && t.Is(e - 1, 2, 'l') && t.Is(w, 12, 't') &&
      t.Is(w + 1, 1, 'm') && t.Is(w + 1, 6, 'r'))
    return Go(kNonVerb);
  return Next();
}

Step RuleY8(Words& t) {
  const int w = t.f.w;
  // The last word of the sentence is let through, so RuleY18 meets an 'l' reference just for that
  // word.
  if (w < t.f.count && t.Pair(t.f.p, "0l")) return Go(kNonVerb);
  if ((t.f.first < w && t.Is(w - 1, 1, 'd') && t.Is(w - 1, 5, 'p')) || (t.Is(w + 1, 1, 'm') && t.Is(w + 1, 6, 'o')))
    return Go(kFinite);
  return Next();
}

// After a comma the word counts as a verb only if something it can take as object follows: an 'm'
// word without 'r' at 6, or one of two kinds of group.
Step RuleY9(Words& t) {
  const int w = t.f.w;
  if (!(t.f.b < w && t.Is(w, 12, 't') && t.Is(w - 1, 1, ',') && t.Is(w, 2, '6'))) return Next();
  if (t.Is(w + 1, 1, 'm') && !t.Is(w + 1, 6, 'r')) return Go(kFinite);
  if (t.Group(4, 1, w + 1, 0, 0x42) != 0) return Go(kFinite);
  if (t.Is(w + 1, 1, 'a') && t.Group(3, 3, w + 1, 0, 0) != 0) return Go(kFinite);
  return Next();
}

Step RuleY10(Words& t) {
  const int w = t.f.w;
  // A word right before the boundary closes its clause and is a non-verb, unless the reference is
  // a comma. nb is 0 when there is no boundary, so that is tested first.
  const int16_t nb = t.nb();
  if ((nb != 0 && w + 1 == nb && !t.RIs(1, ',')) ||
      (w + 1 < t.f.count && ((t.Is(w + 1, 1, 'p') && t.Is(w + 1, 6, 'y')) ||
                             (t.Is(w + 1, 1, ',') && t.Is(w + 2, 1, 'p') && t.Is(w + 2, 6, 'y')))))
    return Go(kNonVerb);
  return Next();
}

Step RuleY11(Words& t) {
  const int w = t.f.w, p = t.f.p;
  // p == b means that no reference word stands in the clause, so w opens it. A comma, colon,
  // semicolon or quote mark as reference counts as a fresh start too.
  if ((p == t.f.b || t.In(p, 1, ",:;\"")) && t.Is(w, 1, 'y') && t.Is(w, 2, 'd') && t.Blk(w, 'd', 2) == 'p')
    return Go(kNonVerb);
  return Next();
}

bool IsBoundary(const Words& t, int i) { return t.nb() != 0 && i == t.nb(); }

Step RuleY12(Words& t) {
  const int w = t.f.w;
  // From here w opens its clause, and each path below ends or jumps to Q1. Rules Y13 to Y43
  // therefore start with a reference word, until RuleY40 may step it back.
  if (t.f.p != t.f.b) return Next();
  // The "gracias a" word before its particle passes the first test, which
  // would otherwise leave the rendering below unreachable.
  const bool graciasA = t.Is(w, 1, 'x') && t.Is(w, 19, '\xEA') && t.Is(w + 1, 1, '=');
  if (!graciasA && t.Is(w, 1, 'x') && (!t.In(w + 1, 1, "tsa") || t.Is(w, 3, 'r'))) return Go(kNonVerb);
  if (t.Is(w + 1, 1, 'p') && t.In(w + 1, 5, "hdo")) return Go(kNonVerb);
  if (t.Is(w, 1, 'y') && t.Is(w, 4, '\xE9') && IsImperativeOpening(t.e, t.f.w)) return Go(kFinite);
  if (t.In(w, 3, "ew") && t.Is(w, 1, 'y')) {
    // Each path in this block returns, so the tests after it see no 'y' word with 'e' or 'w' at 3.
    if (t.Is(w + 1, 1, ':')) return Go(kFinite);
    if (t.Is(w + 1, 1, ',') && t.Is(w + 2, 1, 'n')) return Go(kNonVerb);
    if (t.Is(w + 1, 1, 'd') && t.Is(w + 1, 5, 't')) return Go(kFinite);
    // The next two words may not be punctuation, a boundary or a verb, though a verb at w + 2 is
    // allowed after a conjunction. Then w is the verb, unless an 'x' or 'y' word followed by a 't'
    // or 's' word comes next: that word is the likelier verb, with its object behind it.
    if (!t.In(w + 2, 1, ".:;-!?") && (!t.Is(w + 2, 1, 'v') || t.Is(w + 1, 1, 'c')) && !t.In(w + 1, 1, ".:;-v!?") &&
        !IsBoundary(t, w + 1) && !IsBoundary(t, w + 2))
      return Go(t.In(w + 1, 1, "xy") && t.In(w + 2, 1, "ts") ? kNonVerb : kFinite);
    if (t.Is(w + 1, 1, 't') || (t.Is(w + 1, 1, 'n') && t.Is(w + 1, 3, 'b'))) return Go(kFinite);
    return Go(kNonVerb);
  }
  if (!t.In(w + 1, 1, "v.:;-!?") && !IsBoundary(t, w + 1) && !IsBoundary(t, w + 2)) {
    if (t.Is(w, 1, 'x') && t.Is(w, 19, '\xEA') && t.Is(w + 1, 1, '=')) {
      // The two words are rendered as one phrase: w gets empty text and the particle carries all
      // of it. Both codes are rewritten here, so the outcome is kDone and not a verb or non-verb
      // reading.
      g_laterRules.setWordTranslation(t.e, t.f.w, "", kFixedTextParadigm, 0);
      PutLetter(t.e, w, 1, 'd');
      g_laterRules.setWordTranslation(t.e, static_cast<int16_t>(w + 1), "gracias a", kFixedTextParadigm, 0);
      PutLetter(t.e, w + 1, 1, 'p');
      return Go(kDone);
    }
    if (t.Is(w, 1, 'x') &&
        (t.Is(w + 1, 1, 'x') || (t.Is(w + 1, 1, 'c') && t.Is(w + 2, 1, 'v')) ||
         (t.Is(w + 1, 1, 'c') && t.Is(w + 2, 1, 'x') && !t.Is(w + 2, 12, 'i') && t.In(w + 3, 1, "tsan"))))
      return Go(kFinite);
    if (t.In(w + 2, 1, ".:;-v!?")) return Go(kNonVerb);
    return Jump(Q1);
  }
  return Go(kNonVerb);
}

Step RuleY13(Words& t) {
  const int w = t.f.w;
  if (!(t.In(w, 1, "xy") && t.Is(w, 2, '6') && !t.Is(w, 7, 'w'))) return Next();
  const int16_t g = t.GroupStart(w - 1);
  if (g == 0) return Next();
  // g starts the group that ends at w - 1, and v is the word before it, found at most five back.
  // If v is a verb, w may be the last noun of its object.
  const int16_t v = t.PrevW(g, 5);
  if (!(t.Is(v, 1, 'v') && !(t.Is(v, 2, '3') && t.Is(v, 11, '2')) && !Wh(t, v) && t.Is(v, 17, '0') &&
        !t.Is(v, 19, 'i')))
    return Next();
  const int16_t s = t.Skip(w + 1);
  // The particle with a verb form after it is credited to w as a noun. A word that passes Dymh and
  // whose noun block letter is outside the set stays open for stage R.
  if (t.Is(s, 1, '=') && t.Finite(s + 1)) {
    if (t.Dymh(w) && !InSet(t.Blk(w, 'n', 3), "h\x99\x9BK54$Q\x9D\x9E\xA4\xE4x+")) return Next();
    return Go(kNonVerb);
  }
  // A word that takes an object but has no group after it is not read as a verb here.
  if (!t.Is(v, 2, '5') && t.In(w, 12, "tr") && t.Group(4, 3, w + 1, 0, 0) == 0) return Go(kNonVerb);
  return Next();
}

Step StageR(Words& t) {
  const int w = t.f.w;
  // RuleY11 makes the same 'd' test at a clause opening; here a finite form after w decides
  // instead.
  if (t.Is(w, 1, 'y') && t.Is(w, 2, 'd') && t.Blk(w, 'd', 2) == 'p' && t.Finite(w + 1)) return Go(kNonVerb);
  if (t.Is(w, 1, 'y') && t.Is(w - 1, 1, 'm') && t.In(w - 1, 6, "mo") && t.In(w - 2, 1, "vg") && Wh(t, w - 2))
    return Go(kFinite);
  // A reference pronoun with 'r' or 'm' at 6 can be a subject, so the word is taken as its verb.
  if ((t.RIs(1, 'm') && t.RIn(6, "rm")) || (t.RIs(1, 'j') && t.RIs(2, 'r'))) return Go(kFinite);
  if (!t.Is(w, 7, 'u') && t.Is(w + 1, 1, 'p') && t.Is(w + 1, 5, 'h')) return Go(kNonVerb);
  const int16_t e = t.GroupStart(w - 1);
  // The shape sought is a comma, a 'gg' word, its group and then w, with no group after w that
  // could be an object.
  if (e > 1 && t.Is(e - 1, 1, 'g') && t.Is(e - 1, 2, 'g') && InSet(t.Blk(e - 1, 'v', 9), "tr") &&
      t.Blk(e - 1, 'v', 7) == '0' && !Wh(t, e - 1) && t.Is(e - 2, 1, ',') && t.Group(4, 3, w + 1, 0, 0) == 0)
    return Go(kNonVerb);
  return Next();
}

Step RuleY15(Words& t) {
  const int w = t.f.w, p = t.f.p;
  // This list is the gate of the rule. Other references go on to Y16; once past it, each path ends
  // or jumps to Q1.
  if (!(t.RIn(1, "tpaseg") || (t.RIs(1, 'h') && t.RIs(2, 'q')) || (t.RIs(1, 'j') && t.RIs(2, 'k')) || t.RIs(29, '-')))
    return Next();
  if (t.RIs(1, 'p') && t.RIs(7, 'b')) return Jump(Q1);
  if (t.Is(w, 7, '5') && t.RIs(1, 'a')) return p >= 2 && t.Is(p - 1, 1, 't') ? Go(kNonVerb) : Jump(Q1);
  if (t.Is(p, 1, 'a') && t.LBlk(p, 'a', 4) == 'P') return Go(kFinite);
  if (t.Pair(w, "y6")) {
    const int16_t e = t.PrevW(w, 2);
    if (t.Is(e, 1, 'e') && e >= 2 &&
        ((t.Is(e - 1, 1, 's') && t.Is(e - 1, 4, 'm') && t.Is(e - 1, 5, 'c')) || t.Is(e - 1, 5, 'b')))
      return Go(kFinite);
  }
  if (t.Is(p, 1, 's') && t.Is(p, 6, 'd') && p >= 2 && t.Is(p - 1, 1, 'm') && t.Is(p - 1, 7, 'P')) {
    const int16_t s = t.Skip(w + 1);
    if (s != 0 && s < t.f.count && t.Group(4, 3, s, 0, 0) == 0) return Go(kFinite);
  }
  // Distance from the reference decides. With p = 4, w = 5 falls through to kNonVerb, because the
  // word right after p belongs to its phrase; a quote mark at w - 1 counts the same. With w = 7
  // the word is finite, or pending in the two cases tested first.
  if (w != p + 1 && !t.Is(w - 1, 1, '"')) {
    // RunCorrelativeFamily writes this 'c' on its word. A marked word alone between p and w does
    // not count as distance, so w remains a non-verb unless the test below finds an 'e'
    // conjunction and a group after w.
    if (w != p + 2 || !t.Is(w - 1, 1331, 'c')) {
      if (t.f.first < w && t.Is(w - 1, 1, 'd') && t.RIn(1, "pts")) return Go(kPending);
      if (t.Is(w, 2, 'v')) return Go(kPending);
      return Go(kFinite);
    }
    if (t.Is(w - 1, 1, 'c') && t.Is(w - 1, 5, 'e') && !(w >= 3 && t.Is(w - 2, 1, 'p')) &&
        t.Group(4, 3, w + 1, 0, 0) != 0)
      return Go(kFinite);
  }
  return Go(kNonVerb);
}

Step RuleY16(Words& t) {
  const int w = t.f.w;
  if (!t.RIs(1, '(')) return Next();
  // With a bracket as reference there is no subject before w, so the words after it must show that
  // a 'y' word is a verb.
  if (t.Is(w, 1, 'y') && t.Is(w, 3, 'e') && (t.In(w + 1, 1, "tsa\xAF") || t.Is(w + 1, kPosCaseLetter, 'c'))) return Go(kFinite);
  if (!t.Is(w, 1, 'x') || !t.In(w, kPosCaseLetter, "L1")) return Jump(Q1);
  return Go(kNonVerb);
}

Step RuleY17(Words& t) {
  const int w = t.f.w;
  if (!t.RIs(1, 'h')) return Next();
  // An 'x' word after an 'h' reference is always a non-verb. A 'y' word needs an 's', 't' or 'a'
  // word after it, and not an 'e' one that leads a noun with 't' at 7.
  if (!t.Is(w, 1, 'x') &&
      !(t.Is(w + 1, 1, 't') && t.Is(w + 1, 4, 'e') && t.Is(w + 2, 1, 'n') && t.Is(w + 2, 7, 't')) &&
      t.In(w + 1, 1, "sta") && !t.Is(w + 1, kPosQuoteMark, '('))
    return Go(kFinite);
  return Go(kNonVerb);
}

Step RuleY18(Words& t) {
  const int w = t.f.w;
  if (!(t.RIs(1, '0') && t.RIn(2, "l\xA8"))) return Next();
  // w == b + 2 leaves just one word between the clause start and w: with b = 0 that is w = 2.
  if (w == t.f.b + 2 || (t.f.first + 1 < w && t.Is(w - 2, 1, ','))) return Jump(Q1);
  return Go(kNonVerb);
}

Step RuleY19(Words&) { return Jump(Y40); }

Step RuleY40(Words& t) {
  const int w = t.f.w;
  if (t.RIs(1, 'f') && t.Is(w, 1, 'y')) {
    if (!t.In(w, 2, "bv") || (t.Group(4, 3, w + 1, 0, 0x40) != 0 && !t.Is(w + 1, 1, '\xAF'))) return Go(kFinite);
    if (t.Is(w + 1, 1, 'm') && t.In(w + 1, 6, "om")) return Go(kFinite);
    // The reference moves from the 'f' word to the one before it, and TakeReference must follow so
    // that R matches the new p. The change stays in the frame, so Y41 and later rules judge w by
    // that word.
    --t.f.p;
    t.f.TakeReference();
    return Jump(Y41);
  }
  if (w == t.f.first || t.Is(w - 1, 1308, '8') || !t.Is(w - 1, 1, 'd') || t.RIn(1, "vi")) {
    if ((t.Is(w - 1, 1, 'n') || t.Pair(w - 1, "08")) && t.Pair(w, "x6")) {
      int m = 0;
      // The nearest 't' word with 'e' at 4 is sought, no further back than the clause start. Its
      // group must end exactly at w - 1, so that the singular phrase is complete and the 'x6' word
      // can agree with it.
      for (int k = w - 1; k >= t.f.b + 1 && k >= 1; --k)
        if (t.Is(k, 1, 't') && t.Is(k, 4, 'e')) {
          m = k;
          break;
        }
      if (m != 0 && t.Group(4, 2, m, w, 1) == w - 1 && !(t.Is(t.f.p, 2, 'g') || t.Is(t.f.p, 3, 'r')))
        return Go(kFinite);
    }
    return Jump(Y41);
  }
  // Here w - 1 is a 'd' word, which goes with a verb, so kFinite is the normal result. The
  // exception needs another verb right after w.
  const int16_t pp = t.f.p;
  if (t.Is(w + 1, 1, 'v') && t.In(w - 1, 4, "gt") && !t.Is(pp, 1, '\xAF') &&
      !(t.Is(pp, 1, 'j') && t.RIn(2, "jh\xA1")))
    return Go(kNonVerb);
  return Go(kFinite);
}

Step RuleY41(Words& t) {
  const int w = t.f.w, p = t.f.p, b = t.f.b;
  if (!t.RIs(1, 'n')) return Jump(Y42);
  if (!t.RIs(5, 's')) {
    const int16_t e = t.GroupStart(w - 1);
    const int g = e - 1;
    if (e != 0 && b < g && g > 0 && !t.Is(g, 1, 'p') && !t.In(g, 1, "cgi") && !t.Pair(g, "ng") &&
        t.Is(w + 1, 1, 'v') && t.Is(w + 1, 2, '1')) {
      // Noun, w and the verb after w must fit together: a 'y' word needs 'm' on both the others,
      // an 'x' word a noun without 'm' and a verb with 'e'.
      if (t.Is(w, 1, 'y') && t.Is(w - 1, 4, 'm') && t.Is(w + 1, 6, 'm')) return Go(kFinite);
      if (t.Is(w, 1, 'x') && !t.Is(w - 1, 4, 'm') && t.Is(w + 1, 6, 'e')) return Go(kFinite);
    }
  }
  // A singular noun before a "y6" word: no base form agrees with it. A past
  // form does ("I think the cat saw the dog"), and the later rules decide it.
  if (t.Pair(w, "y6") && !PastForm(t, w) && !t.Is(w, 7, 'w') && t.Is(p, 1, 'n') && t.In(p, 4, "es") &&
      !t.Pair(p, "00")) {
    // s starts the last free noun phrase and a is the word before it, searched for inside the
    // clause.
    const int16_t s = LastFreeNominalStart(t.e);
    const int16_t a = s != 0 ? t.PrevW(s, s - b - 1) : int16_t(0);
    if (!t.Is(p, 1126, 'p') && s != 0 && a != 0 && !t.Is(a, 1, 'c')) {
      // A 'jj' pair is stepped over, so a = 5 gives a2 = 4. If a2 can take an object, shown at 19
      // for 'v' and 'i' words and at 12 for 'g' words, the noun may be that object and w stays
      // open.
      const int a2 = t.Pair(a, "jj") ? a - 1 : a;
      if (!((t.In(a2, 1, "vi") && t.In(a2, 19, "tr")) || (t.Is(a2, 1, 'g') && t.In(a2, 12, "tr"))))
        return Go(kNonVerb);
    }
  }
  if ((t.RIs(2, 'g') && !t.RIs(6, '\xE4')) || t.RIs(3, 'r')) return Go(kNonVerb);
  {
    const int16_t h = t.Word(w - 1) ? FindNominalChainHead(t.e, static_cast<int16_t>(w - 1), static_cast<int16_t>(b + 1))
                                    : int16_t(0);
    // h heads the noun chain before w, v is the word before that chain and j heads the chain
    // before v. If no free noun precedes j, the clause already reads subject, verb, object, so w
    // is a noun. h > 2 leaves room for the verb and its subject.
    const int16_t v = h > 2 ? t.PhraseEnd(h - 1) : int16_t(0);
    if (h > 2 && t.Is(v, 1, 'v') && !(t.Is(w, 1, 'y') && Wh(t, v))) {
      if (!t.In(v, 17, "tgjhzia") && !t.Is(v, 17, 'b')) {
        const int16_t j = FindNominalChainHead(t.e, t.PhraseEnd(h - 2), static_cast<int16_t>(b + 1));
        if (j != 0 && (j <= 1 || FindFreeNominalElement(t.e, t.PhraseEnd(j - 1), static_cast<int16_t>(b + 1)) == 0))
          return Go(kNonVerb);
      }
    }
  }
  // A singular subject at the clause start and a 'y' form: no base form
  // agrees with it, but a past form does when the clause has no other verb
  // ("The cat saw the dog.").
  if (p == b + 2 && t.Is(w, 1, 'y') && t.In(p - 1, 1, "tsa") &&
      (t.RIs(4, 'e') || (t.Word(p) && GetClassBlock(t.e, t.f.R, 'n')[0] == 's')))
    return Go(VerblessClauseVerb(t) ? kFinite : kNonVerb);
  if (t.Is(w, 1, 'y') && t.Is(w, 7, 'w') && t.Hl46(w)) {
    const int16_t s = t.Skip(t.Is(w + 1, 1, 'f') ? w + 2 : w + 1);
    if (t.Is(s, 1, 'i')) return Go(kFinite);
    if (t.In(w + 1, 1, "fd") && t.Finite(t.Skip(w + 2))) return Go(kFinite);
  }
  // The reference is the clause's first word here; the test before took one with a 't', 's' or 'a'
  // word ahead of it. Both let a 'y' word be finite only when the clause has no other verb.
  if (p == b + 1 && t.Is(w, 1, 'y') && t.RIs(4, 'e')) return Go(VerblessClauseVerb(t) ? kFinite : kNonVerb);
  // The allowed places for b = 0 are w = 2 or 3, w = 4 if word 1 is 'j' or 'd', and w = 5 if word
  // 1 is a quote mark and word 2 is 'j' or 'd'.
  if (t.RIs(7, 'p') && !t.Is(b + 1, 1308, '8') &&
      (w == b + 2 || w == b + 3 || (w == b + 4 && t.In(b + 1, 1, "jd")) ||
       (w == b + 5 && t.Is(b + 1, 1, '"') && t.In(b + 2, 1, "jd"))) &&
      !t.Is(w + 1, 1, 'v'))
    return Go(kFinite);
  if ((t.Is(w + 1, 1, 'n') || (t.Is(w + 1, 1, 'g') && (t.Is(w + 1, 2, 'r') || t.In(w + 2, 1, ".,!?")))) &&
      t.Is(w, 12, 't') && t.Is(w, 1, 'x'))
    return Go(kFinite);
  if (t.Is(w + 1, 1, ',') && t.RIn(30, "CL") && !t.In(w, kPosCaseLetter, "CL1") && t.Is(w, 1, 'x') && t.RIs(4, 'e'))
    return Go(kFinite);
  if (t.f.first < w && t.Is(w - 1, 7, 'p') && t.Is(w, 1, 'x') && t.In(w - 1, kPosCaseLetter, "L1") && !t.In(w, kPosCaseLetter, "LC1"))
    return Go(kFinite);
  // A reference and a 'y' word that both carry a case mark are read as one name. The test above
  // takes the opposite case, an unmarked 'x' word after a marked one, as a verb.
  if (t.RIn(30, "1LC") && t.Is(w, 1, 'y') && t.In(w, kPosCaseLetter, "LC1")) return Go(kNonVerb);
  if (t.Is(w, 7, 'b') && ((t.Is(w + 1, 1, 'z') && t.Is(w + 1, 2, 'e')) || t.Is(w + 1, 1, 'a'))) return Go(kFinite);
  return Jump(Q1);
}

Step RuleY42(Words& t) {
  const int w = t.f.w, p = t.f.p;
  if (t.RIs(1, 'j') && t.RIn(2, "0qwhj\xA8")) {
    if (t.Is(p, 5, 'H') && t.Is(w, 1, 'x')) {
      // Without a group after w there is no group end to look on from: this
      // case does not apply and the next one is tried.
      const int e = t.Group(4, 3, w + 1, 0, 0x40);
      if (e != 0) {
        const int16_t s = t.Skip(e + 1);
        if ((s == 0 || !t.VerbReading(s)) && !(t.Is(w + 1, 1, 'm') && t.Is(w + 1, 6, 'r'))) return Go(kFinite);
      }
    }
    // The word must take an object, and a group must begin at the next word found, at most five
    // on.
    if (t.In(w, 9, "rt") && t.RIn(2, "qhj")) {
      const int16_t n = t.NextW(w, 5);
      if (n != 0 && t.Group(4, 3, n, 0, 0) != 0 && t.Group(3, 3, w, 0, 0) == 0 && !(p >= 2 && t.Is(p - 1, 1, 'p')))
        return Go(kFinite);
    }
    if (t.Is(p, 5, 'p') && p >= 2 && t.Is(p - 1, 1, 'p') && t.Is(p - 1, 5, 'h')) return Go(kFinite);
    return Go(kNonVerb);
  }
  if (t.RIs(1, 'j') && t.RIs(2, 'r')) return Go(kFinite);
  if (t.RIs(1, 'j') && t.RIs(2, '\xA1')) {
    if ((t.f.first < w && t.Is(w - 2, 1, 'p') && !t.Is(w - 2, 5, 'h')) || t.Is(w + 1, 1, 'v')) return Go(kNonVerb);
    return Go(kFinite);
  }
  if ((t.In(w, 3, "ew") || (t.Is(w, 5, 'a') && t.Is(w + 1, 1, '='))) && t.Is(w, 1, 'y') && t.RIs(1, ',')) {
    if (t.Is(w + 1, 1, 'v') || (t.Is(w + 1, 1, 'd') && t.Is(w + 2, 1, 'v'))) return Go(kNonVerb);
    return Go(kFinite);
  }
  if (t.RIs(1, '\xAF')) {
    // When a word other than a 'p' word stands before it, the reference may open a clause. Then
    // its letter 2 decides for an 'x' word, and a verb after w decides for a 'y' word.
    if (t.f.first < p && !t.Is(p - 1, 1, 'p')) {
      if (t.Is(w, 1, 'x')) return Go(t.RIs(2, 'j') ? kNonVerb : kFinite);
      return Go(t.Is(w + 1, 1, 'v') ? kNonVerb : kFinite);
    }
    return Go(kNonVerb);
  }
  if (t.RIn(6, "rm") && t.RIs(1, 'm')) return Go(kFinite);
  if (t.RIs(1, 'c') && t.RIs(2, 'c')) {
    // The word is stored before any return, because RuleY43 reads it when the second member of the
    // pair comes up after a 'c' word and gives that one the same reading.
    t.e->groups.coordinatedWord = t.f.w;
    if (t.In(w + 1, 1, "tas") || t.In(w + 1, kPosCaseLetter, "LC")) return Go(kFinite);
    return Jump(Q1);
  }
  if (t.RIs(1, '(')) return Jump(Q1);
  if (t.RIn(1, ",c")) return Jump(Y43);
  if (!t.RIn(1, "vi")) return Jump(Q1);
  // The reference is a verb already, so w can be a second one only as a base form after a verb
  // that passes Hl46Code.
  if (t.Hl46Code(t.f.R) && t.Is(w, 1, 'y')) return Go(t.Is(w + 1, 1, 'p') ? kNonVerb : kFinite);
  return Go(kNonVerb);
}

Step RuleY43X(Words& t) {
  const int w = t.f.w, lv = t.lv(), pc = t.pc();
  if (pc < 1) {
    if (!t.RIs(1, 'c')) return Jump(Q1);
    // Without a predicate so far, the head of the last pending segment serves as the first member
    // of the pair. It must be an 'x' word like w.
    const int16_t ph = PendingHead(t);
    if (t.e->groups.pendingSegments < 1 || !t.Is(ph, 1, 'x') ||
        ((!t.Is(w, 12, 't') || !t.In(w + 1, 1, "tsa")) && (w <= t.f.first + 1 || !t.Is(w - 2, 1, 'p'))))
      return Go(kNonVerb);
    return Go(kThird);
  }
  // 'e' and 'r' at 3 and 4 mark a third-person present, the form an 'x' word can be coordinated
  // with.
  const bool er = t.Is(lv, 3, 'e') && t.Is(lv, 4, 'r');
  if (!er) {
    // Comma, w, conjunction, noun is a list, so w is a noun in it, unless an earlier predicate was
    // a third-person present.
    const int16_t h = t.PredicateHead(pc - 1);
    if ((pc > 1 && t.Is(h, 3, 'e') && t.Is(h, 4, 'r')) || !t.Is(w + 1, 1, 'c') || w <= t.f.first ||
        !t.Is(w - 1, 1, ',') || !t.Is(w + 2, 1, 'n'))
      return Jump(Q1);
    return Go(kNonVerb);
  }
  if (t.Is(w, 12, 't')) {
    if (t.In(w + 1, 1, "teanzyxh")) return Go(kThird);
    // A verb after the pronoun may have it as subject, so the pronoun no longer proves an object
    // of w and stage Q decides.
    if (t.Is(w + 1, 1, 'm') && !t.Is(w + 1, 6, 'r')) return t.Is(w + 2, 1, 'v') ? Jump(Q1) : Go(kThird);
    if (t.Is(w + 1, 1, '0') && t.In(w + 1, 2, "0sqr9t")) return Go(kThird);
    return Jump(Q1);
  }
  if ((t.Is(w + 1, 1, '=') && t.Is(w, 7, 'd')) || t.Is(w + 1, 1, 'y') || (t.Is(w + 1, 1, '0') && t.Is(w + 1, 2, '\xA8')))
    return Go(kThird);
  return Jump(Q1);
}

// RuleY43X accepts the same words after a transitive 'x' word, so the two lists need to change
// together.
bool ObjectOpenerAt(const Words& t, int i) {
  return t.In(i, 1, "teanzyxh") || (t.Is(i, 1, 'm') && !t.Is(i, 6, 'r')) || (t.Is(i, 1, '0') && t.In(i, 2, "0sqr9t"));
}

Step RuleY43Y(Words& t) {
  const int w = t.f.w, lv = t.lv(), pc = t.pc(), b = t.f.b, first = t.f.first;
  // In adjective, conjunction, w, noun the word is the second adjective of that noun.
  if (first + 1 < w && t.Is(w - 1, 1, 'c') && t.Is(w - 2, 1, 'a') && t.In(w, 2, "va") && t.Is(w + 1, 1, 'n'))
    return Go(kNonVerb);
  if ((t.Is(w + 1, 1, 'a') || t.Is(w + 1, 2, '9')) && !IsVerbGroupEndOrArticleAfterWord(t, w + 1) && !t.Is(w, 2, 'v'))
    return Go(kFinite);
  if (t.RIn(1, "cp") && t.RIs(5, 'F') && t.RIs(1308, 't')) return Go(kFinite);
  if (t.NoVerbYet() || !t.Word(lv)) {
    // With no verb so far, the place in the clause decides. For b = 0, w = 4 is a non-verb at
    // once. Leaving aside the '0' word tested next, w = 5 or more after a comma goes to Q1, and a
    // nearer one needs a pre-modifier, a preposition or an 'm' word after it to be finite.
    if (w == b + 4 || (w == b + 3 && t.Is(w - 2, 1, 'p') && t.Pair(w - 1, "08"))) return Go(kNonVerb);
    if (!(t.Is(w + 1, 1, '0') && t.Is(w + 1, 2, '9') && t.Is(w + 1, 13, 'c'))) {
      if (!t.RIs(1, 'c')) {
        if (w >= b + 5 || !t.RIs(1, ',')) return Jump(Q1);
        if (!(t.Word(w + 1) && g_laterRules.isPreModifierOrPreposition(t.e, static_cast<int16_t>(w + 1)) != 0) &&
            !t.Is(w + 1, 1, 'm'))
          return Go(kNonVerb);
      } else {
        const int16_t ph = PendingHead(t);
        if (!t.Is(w, 12, 't') || !t.Is(w + 1, 1, 't') || t.e->groups.pendingSegments < 1 || !t.Is(ph, 1, 'y'))
          return Go(kNonVerb);
      }
    }
    return Go(kFinite);
  }
  if (((!t.Is(lv, 5, '0') || t.Is(lv, 1233, 'a')) && t.Is(lv, 6, '0') && t.Is(lv, 7, '0')) || t.Is(lv, 25, 'd') ||
      t.Is(lv, 1, 'i')) {
    if (t.Is(w, 12, 't') && !t.In(w + 1, 1, ",c")) return Jump(Q1);
    // A verb joined to w by a comma, a conjunction or both makes w the earlier member of a verb
    // list.
    const bool verbAfter = (t.In(w + 1, 1, ",c") && t.Is(w + 2, 1, 'v')) ||
                           (t.Is(w + 1, 1, ',') && t.Is(w + 2, 1, 'c') && t.Is(w + 3, 1, 'v'));
    if (!verbAfter) {
      // Noun, comma, w, conjunction, noun is read as a list of nouns.
      if (first + 1 < w && t.Is(w - 1, 1, ',') && t.Is(w - 2, 1, 'n') && t.Is(w + 1, 1, 'c') &&
          (t.Is(w + 2, 1, 'n') || (t.Is(w + 2, 1, 'y') && t.Is(w + 3, 1, 'p') && t.In(w + 3, 5, "hd"))))
        return Go(kNonVerb);
      if (w <= first + 1 || !t.Is(w - 1, 1, 'c') || !t.Is(w - 2, 1, 'v') ||
          (t.Is(w - 2, 19, 'i') && !t.In(w + 1, 1, ".d")))
        return Jump(Q1);
    }
    return Go(kFinite);
  }
  if (t.Is(lv, 3, 'm') && t.Is(lv, 4, 'r')) {
    if ((t.Is(w, 12, 't') && ObjectOpenerAt(t, w + 1)) || t.Is(w + 1, 1, 'd')) return Go(kFinite);
    if (t.In(w, 3, "ew") && t.Is(w + 1, 1, 'p') && !t.In(w + 1, 5, "hd")) return Go(kFinite);
    // w - lv > 2 demands that verb, conjunction and w be neighbours: a verb at 3 and the 'c' word
    // at 4 allow w = 5.
    if (!t.Is(w, 12, 'i') || w <= first || !t.Is(w - 1, 1, 'c') || !t.Is(lv, 19, 'i') || w - lv > 2) return Jump(Q1);
    return Go(kFinite);
  }
  // A third-person present before the comma: a base form that takes the
  // object after it is a verb of its own ("If it rains, close the window").
  if (t.Is(lv, 3, 'e') && t.Is(lv, 4, 'r') && t.Is(w, 12, 't') && ObjectOpenerAt(t, w + 1)) return Go(kFinite);
  const int16_t h = t.PredicateHead(pc - 1);
  // What remains needs an earlier predicate to pair with, so a clause with a single one ends here
  // as a non-verb.
  if (pc < 2 || !t.In(w, 3, "ew") || (!t.Is(h, 3, 'm') && t.Is(h, 5, '0'))) return Go(kNonVerb);
  if (t.Is(w + 1, 1, 'p')) return Go(kNonVerb);
  return Go(kFinite);
}

Step RuleY43(Words& t) {
  const int w = t.f.w;
  // A verb after w, with or without a 'd' word between, is taken as the clause's verb, which
  // leaves w a noun.
  if (t.Is(w + 1, 1, 'v') || (t.Is(w + 1, 1, 'd') && t.Is(w + 2, 1, 'v'))) return Go(kNonVerb);
  const int16_t cw = t.e->groups.coordinatedWord;
  // cw is the first member stored by RuleY42, or 0 for none. It has been settled by now, so its
  // letter 1 gives the reading to copy.
  if (t.RIs(1, 'c') && cw != 0) return Go(t.Is(cw, 1, 'v') ? kFinite : kNonVerb);
  return t.Is(w, 1, 'x') ? RuleY43X(t) : RuleY43Y(t);
}

// ---- Stage Q ----------------------------------------------------------------------

Step RuleQ1(Words& t) { return t.Is(t.f.w + 1, 1, '0') && t.Is(t.f.w + 1, 2, 'q') ? Go(kFinite) : Next(); }

Step RuleQ2(Words& t) {
  const int w = t.f.w;
  if ((t.Is(w, kPosCaseLetter, '1') || t.Is(w - 1, 1, 'c')) && InSet(t.Blk(w + 1, 'd', 2), "ud\xA1")) return Go(kFinite);
  return Next();
}

Step RuleQ3(Words& t) {
  const int w = t.f.w;
  if (t.Is(w, 1, 'y') && !t.Is(w, 10, '0')) {
    if (t.Is(w, 12, 'i') && t.Group(4, 3, w + 1, 0, 0x2041) != 0) return Go(kFinite);
    if (t.Is(w + 1, 1, 'm') && t.Is(w + 1, 6, 'r')) return Go(kFinite);
  }
  return Next();
}

Step RuleQ4(Words& t) {
  const int w = t.f.w;
  if (!IsBoundary(t, w + 1)) return Next();
  // Nothing follows w in its clause. A word with 'i' at 12 needs no object and could still be the
  // verb, so it is left pending unless it carries a case mark.
  return Go(t.Is(w, 12, 'i') && !t.In(w, kPosCaseLetter, "1CL") ? kPending : kNonVerb);
}

Step RuleQ5(Words& t) { return t.Is(t.f.w + 1, kPosQuoteMark, '(') ? Go(kNonVerb) : Next(); }

Step RuleQ6(Words& t) {
  const int w = t.f.w;
  if (!(t.Is(w + 1, 1, 'm') && t.Is(w + 1, 6, 'm') && !t.Is(w, 12, 'i'))) return Next();
  // This pronoun can be subject or object. With a verb after it, it may be that verb's subject,
  // and then w is a non-verb unless letter 5 or 10 speaks against it.
  return Go(t.Is(w + 2, 1, 'v') && !t.Is(w, 5, 'h') && t.Is(w, 10, '0') ? kNonVerb : kFinite);
}

// w is passed as well because case marks are compared: a marked noun at d opens a phrase if w is
// unmarked, while two marked words could form one name.
bool OpensNounPhrase(const Words& t, int w, int d) {
  if (t.In(d, 1, "tsaeh")) return true;
  if (t.Is(d, 1, 'n') && (t.Is(d, 5, 's') || t.In(d, 9, "pg") || t.Is(d, kPosQuoteMark, '"') ||
                          (t.In(d, kPosCaseLetter, "1CL") && !t.In(w, kPosCaseLetter, "1CL"))))
    return true;
  if (t.Is(d, 1, 'm') && !t.Is(d, 6, 'r')) return true;
  if (t.Is(d, 1, '0') && t.In(d, 2, "tqsr809c")) return true;
  return t.Is(d, 1, '0') && t.Is(d, kPosCaseLetter, 'C') && !t.Is(w, kPosCaseLetter, 'C');
}

bool HasInfinitiveGovernment(const Words& t, int w) {
  // A pair with the particle under one of the four letters is enough.
  for (const char english : {'t', 'i', 's', 'p'})
    if (g_laterRules.wordHasGovernmentPair(t.e, static_cast<int16_t>(w), english, '=') != 0) return true;
  return false;
}

Step RuleQ7(Words& t) {
  const int w = t.f.w, b = t.f.b;
  // A modifier followed at once by a preposition, an adverb or punctuation leads no noun, so it is
  // no sign of an object after w.
  if (!t.Is(w, 7, 'b') && t.In(w + 1, 1, "eza") && (t.In(w + 2, 1, "pd.,:;!?") || t.Is(w + 2, 2, '\xA8')))
    return Go(kNonVerb);
  if (t.Is(w + 1, 1, 'z') && !t.In(w + 1, 2, "qmn") && !t.In(w + 2, 1, "na")) return Go(kNonVerb);
  // d steps over an 'f' word: with w = 6 and 'f' at 7, d is 8. Tests on d look for the object,
  // tests on w + 1 for the direct neighbour.
  const int d = t.Is(w + 1, 1, 'f') ? w + 2 : w + 1;
  if (OpensNounPhrase(t, w, d) && !t.Is(w + 1, kPosQuoteMark, '(') && !t.Is(w, 3, 'r')) {
    // A word that takes no object is not proved a verb by the phrase after it, so stage T decides.
    if (t.Is(w, 12, 'i')) return Jump(YT);
    if (t.Is(d, 1, 'm') && t.Is(d, 7, 'r') && t.Is(d, 5, '3')) return Go(kNonVerb);
    return Go(kFinite);
  }
  if (t.Is(d, 1, 'n') && t.Is(d, 4, 'm') && t.Is(w, 1, 'x') && t.Is(w, 12, 't')) return Go(kFinite);
  if (t.Is(w + 1, 1, 'n') && (t.Is(w, 12, 'i') || w == b + 1)) return Go(kNonVerb);
  if (t.Is(w + 1, 1, 'h')) return Go(t.In(w + 2, 1, ",.") || IsBoundary(t, w + 2) ? kNonVerb : kFinite);
  if (t.In(w, 2, "bv") || !t.Is(d, 1, '=')) return Next();
  if (!t.Dymh(w) && !t.Hl46(w) && !t.In(w, 5, "ax") && !HasInfinitiveGovernment(t, w)) return Next();
  // From here the particle stands at d and w can govern it. If the word before w, or the one
  // before its noun chain, is a verb that a particle continues, the particle is credited to that
  // verb and w is a noun.
  if (!ChainVerb(t, w - 1)) {
    const int16_t h = t.Word(w - 1) ? FindNominalChainHead(t.e, static_cast<int16_t>(w - 1), static_cast<int16_t>(b + 1))
                                    : int16_t(0);
    const int16_t e = h != 0 ? t.PhraseEnd(h - 1) : int16_t(0);
    if (h == 0 || !ChainVerb(t, e)) {
      // The probe starts after the particle. If a chain is found there, a transitive w that fails
      // Dymh is read as a noun with an infinitive behind it.
      const bool chainAfter =
          t.Word(d + 1) && ProbeVerbChain(t.e, 0, 0, static_cast<int16_t>(d + 1), static_cast<int16_t>(d + 1)) != 0;
      if (t.Is(w, 12, 't') && !t.Dymh(w) && chainAfter) return Go(kNonVerb);
      return Go(kFinite);
    }
  }
  return Go(kNonVerb);
}

Step RuleQ8(Words& t) { return t.Is(t.f.w + 1, 2, 'l') ? Go(kNonVerb) : Next(); }

Step RuleQ9(Words& t) {
  const int w = t.f.w, p = t.f.p, b = t.f.b, pc = t.pc(), cc = t.cc();
  // When the reference is the last verb itself, this rule is skipped and RuleQ10 decides by that
  // verb's code.
  if (!(p < t.f.first || p != t.lv())) return Next();
  if (t.Is(w + 1, 1, 'g') && t.Gyzm(w)) return Go(kFinite);
  if (t.In(w + 1, 1, "vfg")) {
    if ((!t.Is(w, 7, 'w') && !t.Hl46(w)) || !t.In(w + 2, 1, "vi")) {
      if (t.Is(w, 7, 'w') && t.Finite(t.Skip(w + 2))) return Go(kFinite);
      if (t.Is(w, 1, 'y') && t.Is(w - 1, 1, 'n') && t.Is(w - 1, 4, 'm') && w == b + 2 && t.Is(w + 1, 1, 'g') &&
          t.Is(w + 2, 1, 'n'))
        return Go(t.Group(4, 3, w + 1, 0, 0x20) != 0 ? kFinite : kNonVerb);
      return Go(kNonVerb);
    }
    return Go(kFinite);
  }
  if (t.Is(w + 1, 1, 'j') && t.Is(w + 1, 2, '\xA1')) return Go(kNonVerb);
  if (t.Is(w + 1, 1, '\xAF')) {
    if (t.Is(w + 2, 1, 'v') && !t.Is(w, 10, 'b')) return Go(kNonVerb);
    if (!t.In(w, 10, "btcg") && !t.Is(w, 7, '5') && !(t.Is(w, 12, 't') && t.Is(w + 1, 1, 'n')) &&
        !t.Is(w - 1, 1, 'j'))
      return Go(kNonVerb);
    return Go(kFinite);
  }
  if (t.In(w + 1, 1, "()-")) return Go(kNonVerb);
  const int16_t head = t.ClauseHead();
  // A connector has opened the clause and no predicate has followed, so w is wanted as its verb.
  const bool connectorClause = cc >= 1 && pc >= 1 && (t.In(head, 2, "\xA1h") || t.Is(head, 1, '\xAF')) &&
                               !ClauseHasPredicate(t);
  if (t.Is(w + 1, 1, 'p') || t.In(w, 3, "rR")) {
    const int16_t s = t.Skip(w + 1);
    if (t.Is(s, 1, 'v') || t.In(s, 1, ".:;?!")) return Go(kFinite);
    if (t.Is(w + 1, 5, '8')) return Go(kNonVerb);
    if (t.RIn(30, "LC") && t.Is(w, 1, 'y') && t.In(w, kPosCaseLetter, "LC")) return Go(kNonVerb);
    if (!t.RIs(1, '-') && !connectorClause) {
      // p == b leaves nothing before w that could be its subject.
      if (p == b || (p == b + 1 && t.RIs(2, '8'))) return Go(kNonVerb);
      if (!(t.Is(w + 1, 5, '7') && t.Is(w, 5, 'y'))) {
        if (t.f.first < w && t.Is(w - 1, 2, '8') && t.Is(w, 1, 'y')) return Go(kNonVerb);
        return Jump(YT);
      }
    }
    return Go(kFinite);
  }
  if (t.In(w + 1, 1, ".:;?!")) {
    if (w + 1 < t.f.count && t.Is(w + 2, 1, '.')) return Go(kNonVerb);
    if (t.RIn(30, "LC") && t.Is(w, 1, 'y') && t.In(w, kPosCaseLetter, "LC")) return Go(kNonVerb);
    if (VerblessClauseVerb(t)) return Go(kFinite);
    // Before closing punctuation w is a non-verb unless its clause lacks a verb. A connector at
    // the head without a predicate leaves that open for stage T.
    const bool connectorHead = cc >= 1 && pc >= 1 && t.In(head, 1, "\xAFj") && !ClauseHasPredicate(t);
    if (!connectorHead) return Go(kNonVerb);
    return Jump(YT);
  }
  if (t.Is(w + 1, 1, 'c')) {
    if (t.Is(w + 2, 1, 'v') || (t.Is(w + 2, 1, 'd') && t.Is(w + 3, 1, 'v')))
      return Go(t.Is(w, 13, 'f') || (t.Is(w, 1, 'x') && !t.Is(w + 2, 4, '8')) ? kNonVerb : kFinite);
    // Two words of the same class around the conjunction, with an object after the second, can
    // share that object, so w is a verb as well.
    if (t.In(w, 1, "xy") && t.Is(w + 2, 1, t.L(w, 1)) && t.In(w + 2, 12, "rt") &&
        (t.In(w + 3, 1, "ast") || t.In(w + 3, 2, "st")))
      return Go(kFinite);
    return Jump(YT);
  }
  // lv + 2 leaves one separator between the verbs: last verb at 4, comma at 5, w at 6 and another
  // separator at 7 make a list of verbs.
  if (t.In(w + 1, 1, ":,;")) return Go(w == t.lv() + 2 && t.In(w - 1, 1, ",c") ? kFinite : kNonVerb);
  if (t.Is(w + 1, 2, '\xA8') && t.Is(w, 12, 'i') && t.RIs(1, ',')) return Go(kFinite);
  return Jump(YT);
}

// This rule always decides, so stage T is entered just through Jump(YT).
Step RuleQ10(Words& t) { return Go(t.Hl46Code(t.f.R) ? kFinite : kNonVerb); }

Step StageT(Words& t) {
  const int w = t.f.w, p = t.f.p, lv = t.lv(), pc = t.pc(), first = t.f.first;
  if (t.RIs(1, 'c')) {
    if (t.Is(w + 1, 1, 'n') && t.Is(w + 1, 3, 'b')) return Go(kFinite);
    if (pc > 0 && t.Is(lv, 3, 'e') && t.Is(lv, 4, 'r') && t.Is(w, 1, 'x') && first < p && !t.Is(p - 1, 4, 'm'))
      return Go(kFinite);
    if (first + 1 < p && ((t.Is(p - 1, 1, 'v') && t.Is(p - 2, 1, '\xAF')) ||
                          (t.Is(p - 1, 1, 'c') && ((t.Is(p - 2, 1, 'v') && !t.Is(p - 2, 5, '0')) || t.Is(p - 2, 1, 'i')))))
      return Go(kFinite);
    // After a conjunction a base form still needs a predicate before it whose letters at 25 or 5
    // allow a base form as partner.
    if (!t.Is(w, 1, 'y') || pc < 1) return Go(kNonVerb);
    if (t.Is(lv, 25, 'd') || t.In(lv, 5, "fm")) return Go(kFinite);
    return Go(kNonVerb);
  }
  if (t.Is(p, 1, ',') && t.Is(w + 2, 1, 'v')) {
    if (t.Is(w, 10, '0')) return Go(kNonVerb);
    if (t.Is(w + 1, 1, 'm') && t.In(w + 1, 6, "rm")) return Go(kFinite);
    return Go(kNonVerb);
  }
  // 'x' at 8 is a question's "do" that still waits for its main verb, and a base form can fill
  // that place.
  if (t.Is(w, 1, 'y') && pc == 1 && t.Is(t.PredicateHead(1), 8, 'x')) return Go(kFinite);
  if (t.Is(w, 1, 'x') && !t.Is(w, 12, 'i') && t.In(w, kPosCaseLetter, "1LC") && t.Is(w + 1, 1, 'n')) return Go(kFinite);
  if (t.Is(w, 1, 'x') && t.In(w + 1, kPosCaseLetter, "LC") && p == t.f.b + 1 && t.Is(w + 1, 1, 'n') && t.Is(w, 12, 't'))
    return Go(kFinite);
  if (t.In(w, kPosCaseLetter, "LC") && !t.Is(w, 12, 'i') &&
      (t.Is(w, kPosListMark, 'N') || (t.Is(w + 1, 1, 'n') && t.RIn(30, "LC"))))
    return Go(kFinite);
  if (t.In(w, kPosCaseLetter, "L1")) return Go(kNonVerb);
  // No test spoke for or against the verb, so the word is put off and not forced into a reading.
  return Go(kPending);
}

struct Rule {
  const char* label;
  Step (*run)(Words&);
};

// Rows stand in the order of the enum, whose values number them: Y1 is row 0 and T, under YT, row
// 33. A new rule needs its name and its row at the same place, or jumps land on another rule.
constexpr Rule kBaseFormRules[] = {
    {"Y1", RuleY1},   {"Y2", RuleY2},   {"Y3", RuleY3},   {"Y4", RuleY4},   {"Y5", RuleY5},   {"Y6", RuleY6},
    {"Y7", RuleY7},   {"Y8", RuleY8},   {"Y9", RuleY9},   {"Y10", RuleY10}, {"Y11", RuleY11}, {"Y12", RuleY12},
    {"Y13", RuleY13}, {"R", StageR},    {"Y15", RuleY15}, {"Y16", RuleY16}, {"Y17", RuleY17}, {"Y18", RuleY18},
    {"Y19", RuleY19}, {"Y40", RuleY40}, {"Y41", RuleY41}, {"Y42", RuleY42}, {"Y43", RuleY43}, {"Q1", RuleQ1},
    {"Q2", RuleQ2},   {"Q3", RuleQ3},   {"Q4", RuleQ4},   {"Q5", RuleQ5},   {"Q6", RuleQ6},   {"Q7", RuleQ7},
    {"Q8", RuleQ8},   {"Q9", RuleQ9},   {"Q10", RuleQ10}, {"T", StageT},
};
// This checks the count of 34 alone; two swapped rows would still compile.
static_assert(sizeof kBaseFormRules / sizeof kBaseFormRules[0] == YT + 1);

}  // namespace
}  // namespace finite_verb

VerbDecision RunBaseFormRules(FiniteVerbFrame& f) {
  // Stage T ends with an outcome on each of its paths, so the kNonVerb fallback matters only if a
  // changed table can run past its end.
  return finite_verb::RunRules(f, finite_verb::kBaseFormRules, finite_verb::Y1, VerbOutcome::kNonVerb);
}

}  // namespace en_es
