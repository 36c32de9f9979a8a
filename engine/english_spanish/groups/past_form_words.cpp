// The rules for past-form words ('z'): each answers an outcome, passes on to
// the next rule or sends the word on to a named rule. Every path ends in an
// outcome.
#include <cstring>

#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/groups/finite_verb_rules.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/verbless_clause.h"

namespace en_es {
namespace finite_verb {
namespace {

// Decides whether a past-form word is the clause's past verb, a participle, an adjective or
// something else. The table at the end lists the rules in the order of these labels; a rule passes
// on with Next, answers with Go or moves to a label with Jump. Several rules change word codes and
// still pass on, so later rules see the changed letters. Rules that build the word's group
// themselves answer kDone. The last stage answers on every path, so no word leaves undecided.
enum : int {
  ZB, Z1, ZR, ZP, ZE, Z2, Z3, Z4, Z5, Z6, Z7, Z8, Z9, Z10, Z11, Z12, Z13, Z14, Z15, Z16, Z17, Z18, Z19, Z20,
  Z21, Z22, Z23, Z24, Z25, Z26, Z27, Z28, Z29, Z30, Z31, Z32, Z33, Z34, Z40, ZX,
};

constexpr int16_t kFixedTextParadigm = 32000;
constexpr const char* kNumberLike = "tu\xED";

// Overwrites only as many letters as head has and writes no end mark: "j0000p" replaces six
// letters and the rest of the code stays.
void SetHead(CEngine* e, int16_t w, const char* head) {
  if (!InSentence(e, w)) return;
  std::memcpy(e->words[w].code, head, std::strlen(head));
}

void PushOneWord(CEngine* e, int16_t w) {
  if (InSentence(e, w)) PushGroup(e, e->words[w].code, w, w);
}

// Z1: the connector reading keeps only the fixed translations.
Step ConnectorReading(Words& t) {
  // The code is rewritten before the push because the group is built from the word's code as it
  // stands then.
  const int16_t w = t.f.w;
  SetHead(t.e, w, "j0000p");
  g_laterRules.filterVariantsByParadigmRange(t.e, w, kFixedTextParadigm - 1, kFixedTextParadigm + 1, '1');
  PushOneWord(t.e, w);
  return Go(kDone);
}

Step RuleZ1(Words& t) {
  const int w = t.f.w;
  if (!t.Is(w, 2, 'w')) return Next();
  // A comma after the word, p at the boundary, or 'm' with 'r' at 6 next is enough for the
  // connector reading.
  if (t.Is(w + 1, 1, ',') || t.f.p == t.f.b || (t.Is(w + 1, 1, 'm') && t.Is(w + 1, 6, 'r')))
    return ConnectorReading(t);
  if (((t.Is(w + 1, 1, 'm') && t.In(w + 1, 6, "mr")) || (t.Is(w + 1, 1, 'd') && t.Is(w + 1, 5, 't'))) &&
      t.In(w + 2, 1, "vyxz"))
    return ConnectorReading(t);
  // A three-step search: a nominal start within reach, the end of its group, then the next word. A
  // 0 at any step stops it, and the connector reading needs a verb or "z6" at the end.
  const int16_t a = t.NextW(w, 5, 8);
  const int e5 = a != 0 ? t.Group(5, 3, a, 0, 0x201) : 0;
  const int16_t n = e5 != 0 ? t.NextW(e5, 5) : int16_t(0);
  if (a != 0 && e5 != 0 && n != 0 && (t.Is(n, 1, 'v') || t.Pair(n, "z6"))) return ConnectorReading(t);
  if (t.RIs(1, ',') && t.Find(w, 1, 5, false, 1, "\xAF") != 0) {
    SetHead(t.e, t.f.w, "j0000p");
    g_laterRules.setWordTranslation(t.e, t.f.w, "a condici\xA2n", kFixedTextParadigm, 0);
    PushOneWord(t.e, t.f.w);
    return Go(kDone);
  }
  // The connector reading is ruled out here. Clearing position 2 and filtering the fixed texts
  // with ' ' instead of '1' leaves an ordinary past form for the rules that follow.
  PutLetter(t.e, w, 2, '0');
  g_laterRules.filterVariantsByParadigmRange(t.e, t.f.w, kFixedTextParadigm - 1, kFixedTextParadigm + 1, ' ');
  return Next();
}

// A past form that is also the base form ('5' at 2) before a conjunction
// and a base-form verb is the present ("I read and write letters": leo y
// escribo).
Step RuleBaseBeforeCoordinatedBase(Words& t) {
  const int w = t.f.w;
  if (t.Is(w, 2, '5') && t.Is(w + 1, 1, 'c') && t.Is(w + 2, 1, 'v') && t.Is(w + 2, 4, '\xE9')) return Go(kFinite);
  return Next();
}

// A past form right after "noun, subject pronoun, verb" at the clause's
// start is the clause's own verb, and the pronoun and verb a relative clause
// without "that" ("The man I saw left.": El hombre que vi se fue).
Step RuleAfterContactRelative(Words& t) {
  const int w = t.f.w;
  // Words with one of these four letters at 2 are base forms too and are left to later rules. w <
  // 4 keeps w - 3 at 1 or above.
  if (t.In(w, 2, "q5mi") || w < 4 || !t.Is(w - 1, 1, 'v') || !t.Pair(w - 2, "m0") || !t.Is(w - 2, 6, 'm') ||
      !t.Is(w - 3, 1, 'n') || t.Is(w - 3, 5, 's'))
    return Next();
  for (int i = t.f.first; i < w - 3; ++i)
    if (!t.In(i, 1, "tsa")) return Next();
  return Go(kPast);
}

// A past form right after a pronoun that opens the clause alone is its
// verb ("Nothing remained.": Nada qued\xA2, was Nada quedado); personal
// pronouns go the later rules' way.
Step RuleAfterOpeningPronoun(Words& t) {
  const int w = t.f.w;
  // w - 1 must be the first word, so the pronoun is the whole subject: in "Nothing remained" first
  // is 1 and w is 2.
  if (t.In(w, 2, "q5mi") || w < 2 || w - 1 != t.f.first || !t.Is(w - 1, 1, 'm') ||
      (t.In(w - 1, 6, "rm") && t.In(w - 1, 7, "Ppi")))
    return Next();
  return Go(kPast);
}

// A past form right after a noun group that opens the sentence, with no
// verb yet and the sentence's end after it, is its verb, not a participle
// ("The plan failed.": El plan fall\xA2, was El plan fallado).
Step RuleBeforeSentenceEnd(Words& t) {
  const int w = t.f.w;
  if (t.In(w, 2, "q5mi") || w < 3 || !t.NoVerbYet() || !t.In(w + 1, 1, ".!?") || !t.Is(w - 1, 1, 'n'))
    return Next();
  // Steps back over adjectives but not past first. In "The new plan failed." w is 4, d starts at 2
  // on "new" and stops at 1 on "The", which passes the test below.
  int d = w - 2;
  while (d > t.f.first && t.Is(d, 1, 'a')) --d;
  return t.In(d, 1, "ts") ? Go(kPast) : Next();
}

Step RuleZ2(Words& t) {
  const int w = t.f.w;
  // Only changes the word and passes on in either case: with a verb-like setting, position 2 is
  // cleared and the adjective translations are dropped before the later rules look.
  if (t.Is(w, 13, 'l') && ((t.Is(w - 1, 1, 'n') && !t.Is(w + 1, 1, 'n')) ||
                           (t.Is(w + 1, 1, 'n') && t.Is(w + 1, 7, 'g')) ||
                           (t.Word(w + 1) && g_laterRules.isDeterminerOrQuantifier(t.e, static_cast<int16_t>(w + 1)) != 0))) {
    PutLetter(t.e, w, 2, '0');
    DropAdjectiveTranslations(t.e, t.f.w);
  }
  return Next();
}

Step RuleZ3(Words& t) {
  const int w = t.f.w;
  // w < 2 is tested before w - 1 is read. The adjective reading is dropped only if Group finds
  // nothing starting at the word itself.
  if (t.Is(w, 13, 'l') && (w == t.f.first + 1 || w < 2 || !t.In(w - 1, 1278, " 0")) &&
      t.Group(4, 3, w, 0, 0) == 0)
    DropAdjectiveReadingAt(t.e, t.f.w);
  return Next();
}

// Position 30 takes the output stage's case letter "no sentence capital"
// (0xEB) after a quoted question or exclamation.
Step RuleZ4(Words& t) {
  const int w = t.f.w, b = t.f.b;
  // With b = 6 on a question mark, 7 is the quote and w is 8. b != 0 excludes the start of the
  // sentence, where there is no question before the quote.
  if (w == b + 2 && t.Is(w - 1, 1, '"') && b != 0 && t.In(b, 1, "!?")) {
    PutLetter(t.e, w, 30, '\xEB');
    PutLetter(t.e, w, 9, '0');
    return Go(kPast);
  }
  return Next();
}

Step RuleZ5(Words& t) {
  const int w = t.f.w;
  // This rule is for words that open the clause; with anything between the boundary and the word,
  // the rules below decide.
  if (t.f.p != t.f.b) return Next();
  if (!t.In(w, 2, "q5mi")) {
    if (t.In(w + 1, 1, "nyx0acg") || t.Is(w + 1, 2, '8') || (t.f.first < w && t.Is(w - 1, 1, 'd')) ||
        t.Is(w + 2, 1, 'v'))
      return Go(kPart);
    // Right before a stop the word stands alone and is an adjective. Any other follower not listed
    // above leads to translateConsidering and a one-word group.
    if (t.In(w + 1, 1, ".,!?")) return Go(kAdj);
    g_laterRules.translateConsidering(t.e, t.f.w);
    PushOneWord(t.e, t.f.w);
    return Go(kDone);
  }
  // A colon two words on, or a 'p' with 'h' at 5 next, rules out the imperative, so this stands
  // before that test.
  if (t.Is(w + 2, 1, ':') || (t.Is(w + 1, 1, 'p') && t.Is(w + 1, 5, 'h'))) return Go(kNonVerb);
  // These words are base forms too ("come", "cut"): opening a clause that has
  // no other verb, they are its imperative ("Come with me.").
  if (t.In(w, 3, "ew") || IsImperativeOpening(t.e, t.f.w)) return Go(kFinite);
  // A nominal group after the word can be its object, which makes it finite, but a word with 'i'
  // at 12 takes no object and stays a participle.
  if ((t.In(w + 1, 1, "tseh") || t.Marked(w + 1) || (t.Is(w + 1, 1, 'm') && !t.Is(w + 1, 6, 'r'))) &&
      !t.Is(w + 1, 29, '('))
    return Go(t.Is(w, 12, 'i') ? kPart : kFinite);
  return Go(kPart);
}

Step RuleZ6(Words& t) {
  const int w = t.f.w;
  if (!t.Pair(w, "z0")) return Next();
  const int16_t q = t.PrevW(w, w - t.f.b - 1);
  // q >= 2 keeps the word before the conjunction, at q - 1, inside the sentence.
  if (!(t.Is(q, 1, 'c') && q >= 2)) return Next();
  const int v = q - 1;
  const bool pastVerb = t.Is(v, 1, 'v') && (t.Is(v, 4, 'p') || t.Is(v, 6, 'a'));
  if (!(pastVerb || t.In(v, 1, "ae"))) return Next();
  // Z7 is also the next rule, so the jump only skips the clause-end test below.
  if (t.In(w, 3, "rR")) return Jump(Z7);
  const int16_t n = t.NextW(w, t.f.count - w);
  // At the end of a clause the word follows what it is joined to: a past verb makes it past, while
  // 'e' or 'a' makes it a participle or adjective of the same class.
  if (n != 0 && t.ClauseEnd(n)) {
    if (pastVerb) return Go(kPast);
    MakeParticipleOrAdjectiveAt(t.e, t.f.w, t.Is(v, 1, 'e') ? 'e' : 'a', t.f.lastVerb, 1);
    // Pushes only if the last group is not already headed by this word, so it does not get two
    // groups.
    if (t.e->groups.groupCount == 0 || t.e->groups.groupHead[t.e->groups.groupCount] != w) PushOneWord(t.e, t.f.w);
    return Go(kDone);
  }
  return Next();
}

Step RuleZ7(Words& t) {
  const int w = t.f.w;
  // The pattern is a word with a noun reading, 'f', and 'd' with 'o' at 5, at w - 3, w - 2 and w -
  // 1. A nominal group or finite verb must follow.
  if (t.Is(w - 1, 1, 'd') && t.Is(w - 1, 5, 'o') && t.Is(w - 2, 1, 'f') && t.NounReading(w - 3) &&
      (t.Group(4, 3, w + 1, 0, 0) != 0 || t.Finite(w + 1)))
    return Go(kPast);
  return Next();
}

Step RuleZ8(Words& t) {
  const int w = t.f.w;
  if (t.Is(w - 2, 1, 'v') && t.Is(w - 2, 17, 't') && t.Is(w - 1, 1, '\xAF') && t.Group(2, 3, w, 0, 0) == 0)
    return Go(kPart);
  return Next();
}

Step RuleZ9(Words& t) {
  const int w = t.f.w;
  if (t.Blk(w - 1, 'j', 2) != 'h') return Next();
  const int16_t v = t.Find(w + 1, 1, 10, false, 1, "v");
  // The stretch between the word and the next verb must hold a nominal group; the word is then
  // bound to it as an adjective and that verb keeps its role.
  if (v > 0 && t.Group(0, 3, w + 1, v - 1, 0) != 0) return Go(kBoundAdj);
  return Next();
}

Step RuleZ10(Words& t) {
  const int w = t.f.w;
  if (t.Is(w, 30, 'L') && !t.Is(w, 12, 'i') && !t.Is(w, 4, 'r') && !t.Is(w, 7, 'x') &&
      t.Group(4, 3, w + 1, 0, 0x40) == 0)
    return Go(kBoundAdj);
  return Next();
}

Step RuleZ11(Words& t) {
  const int w = t.f.w;
  if (t.NounReading(w - 1) && t.Is(w, 14, '1') && t.In(w + 1, 1, "xyzvp")) {
    // The next word is marked at 1122 before the participle is answered, so the note stays with
    // the sentence after this rule is done.
    if (t.In(w + 1, 1, "xyz")) PutLetter(t.e, w + 1, 1122, 'v');
    return Go(kPart);
  }
  return Next();
}

bool IsNounLikeOpener(Words& t, int a) {
  return t.In(a, 1, "tsp") || (t.Is(a, 1, 'n') && t.Is(a, 5, 's'));
}

Step RuleZ12(Words& t) {
  const int w = t.f.w;
  if (!(t.Is(w, 12, 'i') && t.Is(w, 2, '0'))) return Next();
  if (t.f.first < w) {
    // A quote right before the word is stepped over, so the opener test sees the word in front of
    // it.
    const int a = t.Is(w - 1, 1, '"') ? w - 2 : w - 1;
    if (IsNounLikeOpener(t, a)) return Next();
  }
  const bool rNounLike = t.RIn(1, "tsp") || (t.RIs(1, 'n') && t.RIs(5, 's'));
  // Past unless the RIn tests show a noun-like opener and Group also finds something after the
  // word; only both together leave it to later rules.
  if (!rNounLike || t.Group(4, 3, w + 1, 0, 0x20) == 0) return Go(kPast);
  return Next();
}

Step RuleZ13(Words& t) {
  const int w = t.f.w;
  if (!t.Is(w, 7, 'b')) return Next();
  int a = t.Skip(w + 1);
  if (a == 0) return Next();
  if (a == w + 1 && t.Blk(a, 'd', 2) == 's') ++a;
  // Holds when Group answers 0 or an end no further than a, so a longer nominal group after the
  // word stops the rule.
  if ((t.In(a, 1, "aezg") || t.Is(a, 2, '9')) && a >= t.Group(4, 3, a, 0, 0)) return Go(kPast);
  return Next();
}

Step RuleZ14(Words& t) {
  const int w = t.f.w, p = t.f.p;
  if (t.Pair(p, "08") && p >= 2 && t.Is(p - 1, 1, 'v') && t.Is(p - 1, 17, '0') && t.Is(w, 2, 'n'))
    return Go(kNonVerb);
  return Next();
}

Step RuleZ15(Words& t) {
  const int w = t.f.w, p = t.f.p, b = t.f.b;
  // Only 'n' goes on to Z16. For the other classes this rule answers itself or jumps to Z25, so
  // Z16 to Z24 see only words with 'n' there.
  if (t.RIs(1, 'n')) return Next();
  if (b < p && t.RIn(1, "age") && t.Is(p - 1, 1, 'm') && t.In(p - 1, 7, "nb")) return Go(kPast);
  if (t.RIs(1, 'a') && t.RIs(6, 'v')) return Go(kPast);
  if (t.Is(w - 1, 1254, 'h') && t.Is(w - 2, 1, ',') && t.Group(4, 3, w + 1, 0, 0) == 0) return Go(kPart);
  if (t.In(w, 3, "rR") && t.Is(w, 2, '0') && t.Group(4, 3, w + 1, 0, 0x20) != 0) {
    if (w == t.f.first) return Go(kPast);
    if (!IsNounLikeOpener(t, w - 1) && !t.In(p, 1, "ivg")) return Go(kPast);
  }
  if (t.RIs(1, 'd') && t.RIs(1216, 'd')) return Go(kAdj);
  // A group that starts at p and reaches w takes the word in, so it is an adjective within that
  // group.
  if (t.RIn(1, "tps") || (t.RIs(1, 'a') && t.Group(4, 3, p, 0, 0) >= w)) return Go(kAdj);
  if (t.RIs(1, 'h') && t.Group(4, 3, p, 0, 1) >= w) return Go(kAdj);
  if (t.RIs(29, '-')) return Go(kAdj);
  if (t.RIs(1, 'g') && t.RIs(1327, 'N')) return Go(kAdj);
  if ((t.RIs(2, '\xA8') && !t.RIs(5, 's')) || t.RIs(2, 'l')) {
    if (t.RIs(2, '\xA8') && t.In(w + 1, 1, ".,") && t.Is(w, 2, 'q')) {
      g_laterRules.filterVariantsByParadigmRange(t.e, t.f.p, 31000, 32001, ' ');
      return Go(kPart);
    }
    if (t.In(w + 1, 1, "nyxa") || t.Is(w + 1, 2, '8')) return Go(kPart);
    GroupAnalysis& g = t.e->groups;
    // Drops one group for each word from p up to w - 1: with w = 7 and p = 5 that is two, so three
    // groups become one. The count stops at 0.
    const int drop = w - p;
    g.groupCount = static_cast<int16_t>(g.groupCount > drop ? g.groupCount - drop : 0);
    // The builder works on a copy of the index and may move it; the result is then stored as the
    // last verb, while f.w is unchanged.
    int16_t at = t.f.w;
    g_laterRules.buildConnectorParticipleGroup(t.e, &at, t.f.p);
    *t.f.lastVerb = at;
    return Go(kDone);
  }
  return Jump(Z25);
}

Step RuleZ16(Words& t) { return t.RIs(5, 's') ? Go(kAdj) : Next(); }

Step RuleZ17(Words& t) {
  const int w = t.f.w;
  if (!(t.In(w, 2, "0e") && t.In(w, 12, "tr") && t.Is(w + 1, 1, 'g') && t.Group(3, 3, w + 1, 0, 0) == 0 &&
        !t.In(w + 1, 2, "gs") && t.LBlk(w + 1, 'v', 92) != 'u'))
    return Next();
  const int s = t.LastPhraseStart();
  // Past if the phrase before the word is not opened by a preposition or "0l" and can therefore be
  // the subject. s < 2 avoids reading in front of the sentence.
  if (s != 0 && (s < 2 || (!t.Is(s - 1, 1, 'p') && !t.Pair(s - 1, "0l")))) return Go(kPast);
  return Next();
}

Step RuleZ18(Words& t) {
  const int w = t.f.w;
  if (t.pc() > 0 && t.Is(w, 12, 't')) {
    // Looks for a nominal group that ends in a word with 't' at 7 and is followed by '+' at 5 and
    // a preposition.
    const int e = t.Group(4, 3, w + 1, 0, 0);
    if (e != 0 && t.Is(e, 7, 't') && t.Is(e + 1, 5, '+') && t.Is(e + 2, 1, 'p')) return Go(kPart);
  }
  return Next();
}

Step RuleZ19(Words& t) {
  // The order decides: 'r' at 3 makes an adjective even if the tests for the past verb below would
  // hold too.
  if (t.RIs(3, 'r')) return Go(kAdj);
  if (t.RIs(6, 'm') && t.RIs(9, 'g')) return Go(kPast);
  if (t.RIs(3, '*')) return Go(kPast);
  if (t.RIs(2, 'g')) return Go(kAdj);
  return Next();
}

Step RuleZ20(Words& t) {
  const int w = t.f.w;
  if (t.Is(w, 7, 'x') && (t.In(w + 1, 30, "LCN") || (t.Is(w + 1, 1, 'n') && t.Is(w + 1, 9, 'g'))))
    return Go(kPart);
  return Next();
}

Step RuleZ21(Words& t) {
  const int w = t.f.w, g0 = t.f.g0, b = t.f.b;
  // With b = 4 the preposition is word 5 and the group starts at 6, so the clause opens with a
  // prepositional phrase. The other way in is a 'j' with '\xA8' right before the preposition.
  if (g0 != 0 && t.Is(g0 - 1, 1, 'p') &&
      (g0 == b + 2 || (g0 > 2 && t.Is(g0 - 2, 1, 'j') && t.Is(g0 - 2, 2, '\xA8'))) &&
      (t.Group(4, 3, w + 1, 0, 0) == 0 || (t.Is(w + 1, 1, 'm') && t.Is(w + 1, 6, 'r'))))
    return Go(kFreePart);
  return Next();
}

Step RuleZ22(Words& t) {
  const int w = t.f.w;
  const int16_t e = t.NextW(w, t.f.count - w - 1);
  if (e != 0 && t.AdjReading(e) && !t.Pair(e, "02") && t.Group(3, 3, e, 0, 0) != 0 && !t.Is(w, 7, 'x'))
    return Go(kPast);
  return Next();
}

Step RuleZ23(Words& t) {
  const int w = t.f.w;
  // Either no verb has been found yet, or the word is neither 'f' nor 'b' at 9 and has no noun
  // code. Later verbs need this stricter proof.
  const bool gate = t.NoVerbYet() || (!t.In(w, 9, "fb") && !t.NounCode(w));
  if (!(gate && (!t.RIs(3, '%') || !t.RIn(1241, kNumberLike)))) return Next();
  int n = t.NextW(w, t.f.count - w);
  if (n == 0) return Next();
  // An opening quote is stepped over, so the tests below see the first quoted word.
  if (!t.Is(w, 13, 'x') && t.Is(n, 1, '"')) ++n;
  if (!t.In(n, 1, "nstah")) {
    // A "y6" word that meets these conditions needs nothing done here: it skips the jump to Z24
    // and goes on to the tests after this block, like a nominal opener.
    if (t.Pair(n, "y6") && !t.Pair(w - 1, "08") && !t.Pair(w - 1, "00") && !t.Is(w - 1, 1126, 'p') &&
        !t.Is(w - 1, 1, ',') && t.Is(w, 2, '0') && t.Blk(w - 1, 'a', 2) != 'a') {
      // step 3
    } else if ((n != w + 1 || (!t.Is(n, 1, 'x') && (!t.Is(n, 1, 'z') || t.Is(n, 2, '6')))) &&
               !(t.Is(n, 1, '0') && t.In(n, 2, "8stqr"))) {
      return Jump(Z24);
    }
  }
  if (t.Is(n, 29, '(')) return Jump(Z24);
  if (t.Is(w + 1, 1, 'd') && t.Is(w + 1, 4, 't') && !t.In(w, 10, "tcb")) return Go(kPart);
  return Go(kPast);
}

Step RuleZ24(Words& t) {
  const int w = t.f.w;
  // With a verb already in the clause the tests below do not apply, and the word goes straight to
  // Z25.
  if (!t.NoVerbYet()) return Jump(Z25);
  if (t.In(w, 12, "ri")) {
    const int16_t e = t.Skip(w + 1);
    if (e != 0 && (t.In(e, 1, ",c.!?:;j") || (t.Is(e, 1, '0') && t.In(e, 2, "l\xA8")))) return Go(kPast);
  }
  if (!t.RIn(7, "pgxSi\xA3")) return Jump(Z25);
  if (t.Is(w, 13, 'z')) return Jump(Z25);
  const int s = t.LastPhraseStart();
  if (s == 0) return Jump(Z25);
  // The phrase before the word belongs to a preposition or a similar opener. A verb after the word
  // can then be the clause's verb, so the past reading is not taken here.
  if ((s >= 2 && t.Is(s - 1, 1, 'p')) || t.Pair(s - 1, "0l") || t.Pair(s - 1, "ng") || t.Pair(s - 1, "gg")) {
    const int16_t e = t.Skip(w + 1);
    if (e != 0 && t.Is(e, 1, 'v')) return Jump(Z25);
  }
  if (t.Is(w, 12, 'i')) return Go(kPast);
  if (t.Is(w, 12, 'r')) return (t.Is(w + 1, 1, 'p') && t.Is(w + 1, 5, 'd')) ? Jump(Z25) : Go(kPast);
  return t.Is(w + 1, 1, 'p') ? Jump(Z25) : Go(kPast);
}

Step RuleZ25(Words& t) {
  const int w = t.f.w, p = t.f.p;
  const int16_t f = t.NextW(w, t.f.count - w);
  // The rule is about a word followed by 'p' with 'd' at 5. It answers participle unless one of
  // the exceptions below holds.
  if (!(t.Is(f, 1, 'p') && t.Is(f, 5, 'd'))) return Next();
  if (t.Is(w - 1, 1, 'c') || (t.Is(w - 1, 1, 'm') && t.Is(w - 1, 6, 'r') && t.In(w - 1, 7, "pP"))) return Next();
  // A comma before a finite form passes the word on, except in the pattern comma, 'd', comma,
  // where the commas only set off the adverb. w >= 4 keeps w - 3 at 1 or above.
  if (t.Is(w - 1, 1, ',') && !(w >= 4 && t.Is(w - 2, 1, 'd') && t.Is(w - 3, 1, ',')) && t.Finite(w)) return Next();
  if (t.Is(w, 7, 'y') || (t.Is(p, 1, 'j') && t.Is(p, 2, 'r'))) return Next();
  // An adverb after the preposition is stepped over, so e is the first word of its phrase.
  const int e = t.Is(w + 2, 1, 'd') ? w + 3 : w + 2;
  if (t.Is(w, 7, 'u') && t.In(e, 1241, kNumberLike)) return Next();
  return Go(kPart);
}

Step RuleZ26(Words& t) {
  const int w = t.f.w;
  // Searches back for the nearest verb in the clause, which must be past and have '0' at 6. A
  // marked comma between that verb and this word, then a conjunction, starts a new past predicate.
  const int16_t v = t.Find(w, 1, w - t.f.b, true, 1, "v");
  if (v == 0 || !(t.Is(v, 4, 'p') || t.Blk(v, 'v', 4) == 'p') || !t.Is(v, 6, '0')) return Next();
  const int16_t h = t.Find(w, 1, w - v, true, 28, ",");
  if (h != 0 && t.Is(h + 1, 1, 'c') && t.In(h + 1, 5, "ced") &&
      FindFreeNominalElement(t.e, t.f.w, h) != 0 && t.Is(w, 12, 'r') && !t.Is(w, 29, '(') && !t.Is(w - 1, 1, '('))
    return Go(kPast);
  return Next();
}

Step RuleZ27(Words& t) {
  const int w = t.f.w;
  // 'r' at 4 gives a verb unless the word follows a conjunction or comma, where the coordination
  // rules must compare it with the word before.
  if (t.Is(w, 4, 'r') && !t.Is(w, 2, 'e') && !t.RIn(1, "c,")) return Go(t.Is(w, 3, 'e') ? kFinite : kPast);
  return Next();
}

Step RuleZ28(Words& t) {
  if (t.In(t.f.w, 30, "L1")) return Go(kPart);
  if (t.Is(t.f.p, 1, 'f')) return Go(kPart);
  return Next();
}

Step RuleZ29(Words& t) {
  const int w = t.f.w, p = t.f.p;
  // An 'm' with 'r' or 'm' at 6 further back makes a participle, but if such a pronoun stands
  // right before the word it can be the subject, so it is left out.
  if (t.Is(p, 1, 'm') && t.In(p, 6, "rm") &&
      !(t.Is(w - 1, 1, 'm') && t.Is(w - 1, 6, 'r') && t.In(w - 1, 7, "pP")) && t.Is(w + 1, 1, 'p') &&
      t.Is(w + 1, 5, 'd'))
    return Go(kPart);
  return Next();
}

Step RuleZ30(Words& t) {
  const int w = t.f.w, p = t.f.p;
  if (t.RIn(6, "rm") && t.RIs(1, 'm') && (t.RIn(7, "Ppi") || t.Is(w, 12, 'i')) && !t.RIs(13, 'q')) return Go(kPast);
  if ((t.RIs(1, 'j') && t.RIs(2, 'r')) ||
      (t.f.first < p && t.RIs(7, 'r') && t.RIs(1, 'm') && !t.In(p - 1, 1, "vi")))
    return Go(kPast);
  return Next();
}

Step RuleZ31(Words& t) {
  const int w = t.f.w, p = t.f.p, lv = t.lv();
  // Only for a word whose p is the clause's last verb, so the question is whether it completes
  // that verb.
  if (p != lv || t.NoVerbYet()) return Next();
  if (t.Hl46(lv) && t.Is(w, 4, 'p')) return Go(kFinite);
  const GroupAnalysis& g = t.e->groups;
  // groupStart is read at index groupCount; with no groups start is 0, and the test below then
  // fails without reading start - 1.
  const int start = g.groupCount > 0 ? g.groupStart[g.groupCount] : 0;
  if (start > 1 && t.Is(start - 1, 1, 'j') && !t.In(start - 1, 2, "z\"") && t.In(p, 6, "0 ") && t.In(p, 19, "rt") &&
      t.Group(4, 3, w + 1, 0, 0x20) != 0)
    return Go(kBoundAdj);
  // The last verb has none of the letters that would tie the word to it, and the word can take an
  // object. If one follows, it is a verb of its own.
  if (!t.Is(lv, 16, 'b') && !t.Is(lv, 1, 'i') && !t.In(lv, 14, "rb") && t.In(w, 12, "tr")) {
    if (t.In(w + 1, 1, "tms") || t.Marked(w + 1) || (t.Is(w + 1, 1, '0') && t.In(w + 1, 2, "tqsr")) ||
        (t.Is(w + 1, 1, 'n') && t.Is(w + 1, 5, 's')))
      return Go(kPast);
    return Go(kPart);
  }
  return Go(kPart);
}

Step RuleZ32(Words& t) {
  const int w = t.f.w;
  if (!(t.RIs(1, 'c') && t.RIs(2, 'c'))) return Next();
  // Remembered for the second half of the pair: when Z33 meets a later word after 'c', it reads
  // this word's class and gives that word the matching form.
  t.e->groups.coordinatedWord = t.f.w;
  if (t.In(w + 1, 1, "tas") || t.In(w + 1, 30, "LC") || t.Marked(w + 1)) return Go(kFinite);
  return Go(kPart);
}

bool OpensObject(Words& t, int i, const char* letters) {
  // '\xA8' at 2 is excluded, and so is an 'm' with 'r' at 6, which is more likely a subject than
  // an object.
  return (t.In(i, 1, letters) && !t.Is(i, 2, '\xA8')) || t.Marked(i) || (t.Is(i, 1, 'm') && !t.Is(i, 6, 'r'));
}

Step RuleZ33(Words& t) {
  const int w = t.f.w, p = t.f.p, lv = t.lv(), pc = t.pc();
  if (t.RIs(1, '-') && t.In(w + 1, 1, "\xAFjts")) return Go(kPast);
  if ((t.RIs(1, ',') || (t.f.first < p && t.RIs(1, '"'))) && t.Is(w, 13, 's') &&
      (t.In(w + 1, 1, ".samth") || t.Marked(w + 1) || (t.Is(w + 1, 1, 'n') && t.Is(w + 1, 7, 'p')) ||
       t.Is(w + 1, 28, 'N')))
    return Go(kPast);
  if (t.RIn(1, "cp") && t.In(w, 2, "q5mi") && t.RIs(5, 'F') && t.RIs(1308, 't')) return Go(kFinite);
  // Words not joined by a conjunction or comma leave here, so what follows deals only with
  // coordination.
  if (!t.RIn(1, "c,")) {
    if (t.nb() != 0 && t.nb() == w + 1) return Go(t.Is(w, 13, 'f') ? kPast : kPart);
    return Jump(Z40);
  }
  // The pattern is adjective, comma, this word, conjunction, adjective: a list of modifiers, so
  // the word is a participle.
  if (p >= 2 && t.In(p - 1, 1, "ae") && t.Is(p, 1, ',') && t.Is(w + 1, 1, 'c')) {
    const int16_t a = t.NextW(w + 1, t.f.count - w - 1);
    if (a != 0 && t.AdjReading(a)) return Go(kPart);
  }
  if (t.In(w, 2, "ni") && !t.Is(w, 10, '0') && t.Group(4, 3, w + 1, 0, 0) != 0) return Go(kPast);
  const int16_t cw = t.e->groups.coordinatedWord;
  // The word remembered by Z32 settles the second part: finite if it was recoded as a verb,
  // participle if not.
  if (t.RIs(1, 'c') && cw != 0) return Go(t.Is(cw, 1, 'v') ? kFinite : kPart);
  if (t.Is(w, 7, 'x') && t.RIs(1, ',')) return Go(kPart);
  if (t.f.first < p && t.In(p - 1, 1, "ea") && t.In(w + 1, 1, "nyx")) {
    // A copy is passed so that the real last verb is not changed by a word that only joins an
    // adjective. Z6 passes the real one.
    int16_t none = *t.f.lastVerb;
    MakeParticipleOrAdjectiveAt(t.e, t.f.w, t.L(p - 1, 1), &none, 1);
    const GroupAnalysis& g = t.e->groups;
    if (g.groupCount == 0 || g.groupHead[g.groupCount] != w) PushOneWord(t.e, t.f.w);
    return Go(kDone);
  }
  if (t.In(w, 3, "ew")) return Go(t.Is(w + 1, 1, 'p') && t.Is(w + 1, 5, 'h') ? kNonVerb : kFinite);
  // From here on the clause has a verb; a clause without one is settled by Z34 or the last stage.
  if (t.NoVerbYet()) return Jump(Z34);
  // Joined to an adjective or 'e' by a conjunction, with no nominal group after it. Mostly a free
  // participle, but a following clause or finite verb shows that the word governs it and is past.
  if (t.Is(p, 1, 'c') && p >= 2 && t.In(p - 1, 1, "ae") && t.Group(4, 3, w + 1, 0, 0) == 0 &&
      !(t.Is(w + 1, 1, 'm') && t.In(w + 1, 6, "om"))) {
    if (t.Pair(w, "ze")) return Go(kAdj);
    if (t.Is(w, 5, 'd')) return Go(t.Is(w + 1, 1, '=') && t.Finite(w + 2) ? kPast : kFreePart);
    if (t.Is(w, 10, '0')) return Go(kFreePart);
    const int16_t n = t.NextW(w, t.f.count - w - 1);
    if (t.Is(n, 1, '\xAF') || (t.Is(n, 1, 'j') && t.Is(n, 4, 'q'))) return Go(kPast);
    if (t.Is(w + 1, 1, 'd') && t.Is(w + 1, 5, 't') && t.Is(w + 2, 1, 'v') && t.Is(w + 2, 7, 'r')) return Go(kPast);
    return Go(kFreePart);
  }
  // A last verb with a letter other than '0' at 6 gives past, unless a plain noun follows, which
  // makes the word its adjective. Word guards the case without a last verb.
  if (t.Word(lv) && !t.Is(lv, 6, '0')) return Go(!t.Is(w + 1, 1, 'n') || t.Marked(w + 1) ? kPast : kAdj);
  if (t.Word(lv) && !t.Is(lv, 7, '0')) return Go(kPast);
  if (t.In(w, 2, "q5mi") && !(t.In(lv, 5, "0 ") && !t.Is(lv, 1, 'i') && !t.Is(lv, 11, '\xE9'))) return Go(kFinite);
  // Predicates count from 1, so pc > 1 makes pc - 1 a valid one: with three predicates the second
  // is examined.
  if (pc > 1 && t.Word(t.PredicateHead(pc - 1)) && !t.Is(t.PredicateHead(pc - 1), 7, '0') && !t.Is(w, 12, 'i')) {
    if (OpensObject(t, w + 1, "teans0")) return Go(kPast);
    return Jump(ZX);
  }
  // The literal is split because "\xE98" would be read as one hex escape; as written the set holds
  // two letters.
  if (pc > 0 && !t.Is(lv, 1, 'i') && t.In(lv, 11, "\xE9"
                                                   "8") &&
      !t.Is(lv, 4, 'p') && (t.RIs(1, 'c') || t.Is(w, 3, 'r') || (t.RIs(1, ',') && t.Is(w - 2, 1, 'a'))))
    return Jump(ZX);
  if (t.Is(w - 1, 1, ',') && t.Is(w - 2, 1, 'n')) {
    const int16_t e = t.NextW(w, t.f.count - w - 1);
    if (e != 0 && t.Pair(e, "0l") && t.Group(4, 3, e + 1, 0, 0) != 0 && t.Find(w - 1, 1, w - t.f.b, true, 1, ",") == 0)
      return Go(kPart);
  }
  // An object after the word speaks for a past verb, and the tests inside pick out the participle
  // cases first.
  if (OpensObject(t, w + 1, "tseha0") && pc > 0 && !t.Is(w + 1, 2, '9')) {
    if (t.Is(w, 12, 'i')) return Go(kPart);
    if (t.Is(w, 9, 'b') && t.Is(w - 1, 1, ',') && t.Is(w - 2, 1, 'n') && t.AdjReading(w + 1) && t.Is(w + 2, 1, 'p') &&
        t.Is(w + 2, 5, 'd'))
      return Go(kPart);
    if (p >= 2 && t.Is(p - 1, 1, 'a') && t.Is(w + 1, 1, 'a') && t.Group(3, 3, w + 2, 0, 0) != 0) return Go(kPart);
    const int e = t.Group(4, 3, w + 1, 0, 0);
    // A group ending in a word with 't' at 7 and then '+' at 5 and a comma is a time phrase set
    // off by the comma rather than an object.
    if (e != 0 && t.Is(e, 7, 't') && t.Is(e + 1, 5, '+') && t.Is(e + 2, 1, ',')) return Go(kPart);
    return Go(kPast);
  }
  if (t.In(w, 3, "ew") && !t.RIs(1, 'c')) return Go(kFinite);
  if (pc > 0 && t.Is(lv, 4, 'p') && t.RIs(1, 'c')) return Go(kPast);
  if (t.Is(w, 4, 'r')) return Go(kPast);
  if (t.Is(w, 2, 'e') && t.Is(w - 1, 1, 'c') && t.Is(w + 1, 1, 'p')) return Go(kPart);
  return Jump(Z40);
}

Step RuleZ34(Words& t) {
  const int w = t.f.w, p = t.f.p, b = t.f.b;
  // The first comma in the clause stands right after a noun, so the word opens an insertion about
  // that noun. An earlier comma in any of the three positions searched would mean a list.
  if (t.Is(w - 1, 1, ',') && t.Is(w - 2, 1, 'n') && t.Find(w - 1, 1, w - b, true, 1, ",") == 0 &&
      t.Find(w - 1, 1, w - b, true, 2, ",") == 0 && t.Find(w - 1, 1, w - b, true, 1308, ",") == 0 &&
      !t.Is(w, 13, 's') && !t.Is(w + 1, 6, 'o'))
    return Go(kPart);
  if (t.RIs(1, ',') && t.Group(4, 3, w + 1, 0, 0x20) != 0) {
    // The earlier comma must lie before the group that ends at p - 1, so that the insertion is
    // complete and the subject stands in front of it.
    const int16_t s = t.Find(p - 1, 1, p - b, true, 1, ",");
    const int16_t gs = t.GroupStart(p - 1);
    if (s != 0 && s < gs && gs < p &&
        (s == b + 2 || FindFreeNominalElement(t.e, static_cast<int16_t>(s - 1), static_cast<int16_t>(b + 1)) != 0))
      return Go(kPast);
  }
  // Only a comma can still show a past verb here. Coordination by a conjunction goes to the last
  // stage.
  if (!t.RIs(1, ',')) return Jump(ZX);
  if (t.In(w + 1, 1, "htsm")) return Go(kPast);
  if (t.Is(w + 1, 1, 'a')) {
    const int16_t f = t.PrevW(w, w - b - 1);
    const int16_t c = f != 0 ? t.Find(f, 1, f - b, true, 1, ",") : int16_t(0);
    if (f != 0 && c != 0 && t.Is(c - 1, 1, 'n')) return Go(kPast);
  }
  if (t.Marked(w + 1) || t.Is(w + 1, 1, '\xAF') || (t.Is(w + 1, 1, '0') && t.In(w + 1, 2, "tsqr"))) return Go(kPast);
  return Jump(ZX);
}

bool OpensNounAfter(Words& t, int w) {
  // Collects the ways a nominal group can start after the word. An 'm' with 'r' at 6 does not
  // count if the word itself has a noun code.
  return t.In(w + 1, 1, "tseha") || t.Marked(w + 1) || t.In(w + 1, 1241, kNumberLike) ||
         (t.Is(w + 1, 2, '9') && !t.In(w + 2, 1, ".,p")) || (t.Is(w + 1, 1, '0') && t.In(w + 1, 2, "stqr0")) ||
         (t.Is(w + 1, 1, 'm') && !(t.NounCode(w) && t.Is(w + 1, 6, 'r')));
}

// Step 10 of Z40 ends in stage K, stage M or step 11.
enum class Tail { kK, kStep11 };

Tail StageM(Words& t) {
  // Needs w above first + 2, so with first = 1 the word is at least 4 and w - 3 is still in the
  // sentence.
  const int w = t.f.w;
  return t.f.first + 2 < w && (t.Is(w - 2, 1, ',') || t.Is(w - 3, 1, ',')) ? Tail::kK : Tail::kStep11;
}

Step RuleZ40(Words& t) {
  const int w = t.f.w, p = t.f.p, lv = t.lv(), pc = t.pc(), cc = t.cc();
  // This block answers on every path, so the steps after it can rely on no nominal group following
  // the word.
  if (OpensNounAfter(t, w)) {
    if (t.Is(w, 12, 'i') && t.In(w, 16, "0 ")) return Go(kPart);
    // Right after the last verb the word completes that verb and is a participle; elsewhere the
    // following group is its object and it is past.
    if (!t.Is(w, 18, 's') || (!t.Is(w, 7, 'x') && !t.In(w + 1, 1, "ea") && !t.Is(w + 1, 2, '9')))
      return Go(lv == w - 1 ? kPart : kPast);
    if (t.Is(w + 1, 1, 'm')) return Go(kPast);
    if (w == t.f.first) return Go(kPart);
    if ((t.Is(w - 1, 1, 'n') && t.Is(w - 1, 7, 'p')) || (t.Is(w - 1, 1, 'm') && t.In(w - 1, 7, "Pp"))) return Go(kPast);
    return Go(kPart);
  }
  if (t.RIs(1, 'j') && t.RIs(2, 'h') && IsVerbGroupEndAfterWord(t, w)) return Go(kPast);
  if (t.RIs(1, '\xAF') || (t.RIs(1, 'j') && t.RIs(2, '\xA1'))) {
    if ((t.Is(w + 1, 1, 'n') || t.Pair(w + 1, "08")) && t.In(w + 2, 1, "zxy") && t.Group(4, 3, w + 3, 0, 0) != 0)
      return Go(kPart);
    if (p <= t.f.first || t.Is(p - 1, 1, 'p')) return Go(kPart);
    return Go(kPast);
  }
  if (pc == 1 && t.Is(t.PredicateHead(1), 25, 'd') && t.In(w, 2, "q5mi")) return Go(kFinite);
  {
    const int f = t.In(w + 1, 1, "fd") ? w + 2 : w + 1;
    // An 'f' or 'd' between the word and '=' was stepped over, so f + 1 is the verb. The word
    // governs it and is past, except after an inanimate noun that meets the other block tests.
    if (t.Is(f, 1, '=') && t.Finite(f + 1) && t.Dymh(w)) {
      if (t.Blk(w, 'v', 4) == 'w' && t.Is(w - 1, 1, 'n') &&
          g_laterRules.isAnimateWord(t.e, static_cast<int16_t>(w - 1), 'n', 0) == 0 && t.Blk(w - 1, 'n', 6) != 'g')
        return Go(kPart);
      return Go(kPast);
    }
  }
  if (t.Is(w + 1, 1, 'g') && t.Gyzm(w)) return Go(kPast);
  {
    const int16_t n = t.NextW(w, 5, 16);
    // The next word opens a clause the past form can govern, and these tests look for signs that
    // it does.
    if (t.In(n, 1, "\xAFj")) {
      if (t.In(w, 10, "tbgvp")) return Go(kPast);
      if ((t.Is(n, 2, 'h') || t.Is(n, 5, 'w') || t.Is(n, 1, '\xAF')) && !t.NounReading(w)) return Go(kPast);
      if (t.Is(n, 5, 'h')) return Go(kPast);
    }
  }
  if (t.f.first < w) {
    if (t.Is(w - 1, 1, 'd') && t.Is(w - 1, 5, '\xE2') && !t.In(w - 2, 1, ",:;")) return Go(kPast);
    if ((t.Is(w - 1, 1, 'n') || t.Is(w - 1, 2, '8')) && t.Is(w, 7, 'u')) return Go(kPast);
  }
  bool toStep10 = true;
  if (cc > 0 && pc > 0) {
    const int h = t.ClauseHead();
    bool stageI = false;
    if (t.In(h, 1, "j\xAF")) {
      const int16_t v = t.Find(w, 1, 15, false, 1, "v");
      if (v == 0 || v == w + 2)
        stageI = true;
      else if (v == w + 1 || (v >= w + 3 && t.In(w + 1, 1, "p=") && t.Group(1, 3, w + 2, v - 1, 0) != 0))
        stageI = false;  // stage H
      else
        stageI = true;
    }
    if (!stageI) {  // stage H
      if (t.Is(h, 1, 'c') && t.Is(t.GroupHead(t.ClauseFirstGroup(cc - 1)), 1, ',')) stageI = true;
    }
    if (stageI) {
      const GroupAnalysis& g = t.e->groups;
      const bool hasPredicate = t.PredicateGroup(pc) >= t.ClauseFirstGroup(cc);
      // The clause has no predicate yet and at most five groups: a first group of 3 with
      // groupCount 7 still qualifies. The form is then past or stays pending until more is known.
      if (!hasPredicate && g.groupCount - t.ClauseFirstGroup(cc) <= 4) {
        if (t.Is(w - 1, 1, 'n') && t.In(w - 1, 7, "pixSg\xA3")) return Go(kPast);
        if (t.Is(w + 1, 1, '.')) return Go(kPast);
        return Go(kPending);
      }
    }
  }
  if (toStep10 && t.f.first < w && t.Is(w - 1, 1, 'n') && t.In(w - 1, 7, "p\xA3") && w < t.f.count) {
    bool k = false, decided = false;
    // A verb right after the word leaves k false, so the steps below treat the word as the
    // participle of the noun before that verb.
    if (t.Is(w + 1, 1, 'v')) {
      decided = true;  // step 11
    } else if (w == t.f.b + 2 || w == t.f.b + 3 || t.Is(w, 13, 's') || (t.Is(w, 12, 'i') && t.In(w, 16, "0 "))) {
      k = decided = true;
    } else {
      const GroupAnalysis& g = t.e->groups;
      const bool stageL = (t.Is(w, 12, 'r') && t.In(w, 16, "0 ")) ||
                          (g.groupCount > 0 && t.Is(g.groupHead[g.groupCount], 1, 'n'));
      if (stageL) {
        // If a conjunction and a word with a verb reading follow, the search for the end of the
        // clause starts after that pair.
        const int a = t.Is(w + 1, 1, 'c') && t.VerbReading(w + 2) ? w + 2 : w;
        const int16_t e = t.NextW(a, t.f.count - a);
        k = (e != 0 && t.ClauseEnd(e)) || StageM(t) == Tail::kK;
      } else {
        k = StageM(t) == Tail::kK;
      }
      decided = true;
    }
    // A last verb inside this clause with 'b' at 16 makes the word its participle; in other cases
    // it is the clause's own past verb.
    if (decided && k) return Go(t.Word(lv) && lv >= t.f.first && t.Is(lv, 16, 'b') ? kPart : kPast);
  }
  if (t.Is(w + 1, 1, 'v') && !t.NounCode(w)) return Go(kPart);
  if (t.Is(w + 1, 1, 'd') && t.In(w + 1, 4, "mr") && t.Is(w + 2, 1, 'z') && t.Group(3, 3, w + 2, 0, 0) != 0)
    return Go(kPast);
  if (t.Word(p) && t.Is(p, 1, 'n') && p == t.f.b + 1 && t.In(p, 30, "1L") && t.Is(p, 28, 'N')) return Go(kPast);
  return Jump(ZX);
}

Step StageX(Words& t) {
  const int w = t.f.w, p = t.f.p, g0 = t.f.g0;
  if (!t.NounCode(w)) {
    // d is the start of the subject-like group, or p itself if that is 'h'. A conjunction before
    // it and a marked verb before that mean this word repeats that verb's construction.
    const int d = g0 != 0 ? g0 : (t.Is(p, 1, 'h') ? p : 0);
    if (d != 0 && t.Is(d - 1, 1, 'c') && d > 2 && t.In(d - 2, 1, "vi") && !t.In(d - 2, 6, " 0")) {
      MakeCoordinatedVerbGroup(t.e, t.f.w);
      if (t.Is(p, 1, 'h')) PutLetter(t.e, p, 1135, 'G');
      return Go(kDone);
    }
  }
  // A preposition after the word and a free group before it do not settle the form, so it is left
  // pending. 'r' at 4 is excluded since it gives the past below.
  if (!t.Is(w, 4, 'r') && t.Is(w + 1, 1, 'p') && !t.NounCode(w) && g0 != 0 && !t.Is(g0 - 1, 1, 'p'))
    return Go(kPending);
  // This is the fallback for the whole table: past with 'r' at 4 and participle without.
  return Go(t.Is(w, 4, 'r') ? kPast : kPart);
}

// Pairs a rule's printed label with its function; the position in the table, not the label,
// corresponds to the enum.
struct Rule {
  const char* label;
  Step (*run)(Words&);
};

// Keep the rows in the order of the enum, since jumps name a rule by its enum value. A new rule
// needs a label there and a row at the same place here.
constexpr Rule kPastFormRules[] = {
    {"ZB", RuleBaseBeforeCoordinatedBase}, {"Z1", RuleZ1},   {"ZR", RuleAfterContactRelative}, {"ZP", RuleAfterOpeningPronoun}, {"ZE", RuleBeforeSentenceEnd}, {"Z2", RuleZ2},   {"Z3", RuleZ3},   {"Z4", RuleZ4},   {"Z5", RuleZ5},   {"Z6", RuleZ6},
    {"Z7", RuleZ7},   {"Z8", RuleZ8},   {"Z9", RuleZ9},   {"Z10", RuleZ10}, {"Z11", RuleZ11}, {"Z12", RuleZ12},
    {"Z13", RuleZ13}, {"Z14", RuleZ14}, {"Z15", RuleZ15}, {"Z16", RuleZ16}, {"Z17", RuleZ17}, {"Z18", RuleZ18},
    {"Z19", RuleZ19}, {"Z20", RuleZ20}, {"Z21", RuleZ21}, {"Z22", RuleZ22}, {"Z23", RuleZ23}, {"Z24", RuleZ24},
    {"Z25", RuleZ25}, {"Z26", RuleZ26}, {"Z27", RuleZ27}, {"Z28", RuleZ28}, {"Z29", RuleZ29}, {"Z30", RuleZ30},
    {"Z31", RuleZ31}, {"Z32", RuleZ32}, {"Z33", RuleZ33}, {"Z34", RuleZ34}, {"Z40", RuleZ40}, {"X", StageX},
};
// Checks the number of rows only: ZX is 39, so 40 are required. Two rows in the wrong order would
// still compile.
static_assert(sizeof kPastFormRules / sizeof kPastFormRules[0] == ZX + 1);

}  // namespace
}  // namespace finite_verb

VerbDecision RunPastFormRules(FiniteVerbFrame& f) {
  // Starts at ZB, which must come before Z5 and the coordination rules so that a base-form pair is
  // recognised as present first.
  return finite_verb::RunRules(f, finite_verb::kPastFormRules, finite_verb::ZB, VerbOutcome::kParticiple);
}

}  // namespace en_es
