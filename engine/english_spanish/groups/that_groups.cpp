// Groups of the word "that" (category 0xAF): the determiner "aquel", the
// demonstrative pronouns "aquel" and "est", the degree word "tan", the
// relative "que" or a connector that opens a clause.
#include "engine/english_spanish/groups/that_groups.h"

#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

constexpr int16_t kFixedTextParadigm = 32000;
constexpr char kThat = '\xAF';

bool Is(CEngine* e, int i, int k, char c) { return Has(e, i, k, c); }
bool In(CEngine* e, int i, int k, const char* set) { return HasOneOf(e, i, k, set); }
bool Logical10In(CEngine* e, int i, const char* set) {
  if (!InSentence(e, i)) return false;
  const char c = g_laterRules.getCodeLetter(e, 10, e->words[i].code);
  return c != '\0' && FindChar(c, set) != 0;
}
bool PreModifier(CEngine* e, int i) { return InSentence(e, i) && g_laterRules.isPreModifier(e, static_cast<int16_t>(i)) != 0; }

// Overwrites only as many letters as head has and writes no terminator, so marks further on, such
// as letter 1327, survive.
void SetHead(CEngine* e, int16_t i, const char* head) {
  if (InSentence(e, i)) std::memcpy(e->words[i].code, head, std::strlen(head));
}
// The word's own code is passed as the code of a one-word group, so callers write the head letters
// first.
void PushOne(CEngine* e, int16_t i) {
  if (InSentence(e, i)) PushGroup(e, e->words[i].code, i, i);
}

// First position past the current segment. Without a usable segment start it is wordCount + 1, so
// with 9 words it is 10 and W = 9 still lies before it.
int16_t Boundary(const CEngine* e) {
  const GroupAnalysis& g = e->groups;
  return g.segmentCursor >= 1 && g.segmentCursor <= kSegmentSlots && g.segmentStarts[g.segmentCursor] != 0
             ? g.segmentStarts[g.segmentCursor]
             : static_cast<int16_t>(e->wordCount + 1);
}

// The state of one decision on W. BuildThatGroup fills it with B, the previous clause end, and Z,
// the word before W that the rules test, and may move Z back before any rule reads it. The short
// methods are the possible outcomes, and each pushes a group for W. The two pointers belong to the
// caller and are only passed on to OpenClause.
struct That {
  CEngine* e;
  int16_t W, B, L, Z;
  char* pendingMark;
  int16_t* pendingValue;
  int first() const { return e->firstWord; }
  bool ZCounts() const { return Z >= first(); }
  // Word before Z, or 0 when Z has none: with the first word at 1, Z = 5 gives 4 and Z = 1 gives
  // 0.
  int PZ() const { return Z > first() ? Z - 1 : 0; }

  void Open() {
    OpenClause(e, &e->groups.clauseCount, pendingMark, pendingValue);
    PushOne(e, W);
  }
  void Pronoun() { MakeThatPronoun(e, W); }
  void Aquel() { MakeAquelQuantifier(e, W); }
  void Est() { MakeDemonstrativePronoun(e, 712, 5, "est", W, nullptr); }
  void Connect() {
    MakeThatConnector(e, W);
    Open();
  }
  void Que() {
    PutLetter(e, W, 1, 'j');
    PutLetter(e, W, 2, '\xA1');
    g_laterRules.setWordTranslation(e, W, "que", kFixedTextParadigm, 0);
    Open();
  }
  bool N1StartsVerb() const {
    return In(e, W + 1, 1, "vz") || (Is(e, W + 1, 1, 'd') && !Is(e, W + 1, 5, 't') && In(e, W + 2, 1, "vz"));
  }
  // When a verb follows, W keeps its letters and only the clause is opened. Otherwise x is tested
  // as a question gerund first, and y gets its complement variants only if x was no such gerund.
  void Complement(int16_t x, int16_t y) {
    if (!N1StartsVerb()) {
      if (!MarkQuestionGerund(e, x)) g_laterRules.selectComplementVariants(e, y, 1);
      MakeThatConnector(e, W);
    }
    Open();
  }
  bool OpensClause() const {  // rule 1: only commas, adverbs and marks since B
    for (int i = B + 1; i < W; ++i)
      if (!In(e, i, 1, ",d\xE9\"'")) return false;
    return true;
  }
};

bool ComplementContext(That& t) {
  CEngine* e = t.e;
  const int Z = t.Z, W = t.W;
  if (!t.ZCounts()) return false;
  if (In(e, Z, 1, "vgi") && Logical10In(e, Z, "tgjhzia")) return true;
  if (Is(e, Z, 1, 'a') && In(e, Z, 6, "ngh")) return true;
  // A noun is the doubtful case, since W may also open a relative clause, so the words after W
  // must bear it out. A gerund or a word with no verb reading at W + 1 is enough; otherwise a
  // group starting there has to run past one word, or its single word needs further support.
  if (Is(e, Z, 1, 'n') && In(e, Z, 6, "\xAFgh")) {
    if (!InSentence(e, W + 1) || HasVerbReading(e, static_cast<int16_t>(W + 1)) == 0) return true;
    if (Is(e, W + 1, 1, 'g')) return true;
    const int end = IsGroupOfType(e, 4, 3, static_cast<int16_t>(W + 1), 0, 0);
    if (end > W + 1) return true;
    if (end == W + 1) {
      const int16_t after = FindNeighbourSkippingAdverbs(e, static_cast<int16_t>(W + 1), 5, 2);
      if (InSentence(e, W + 2) && InSentence(e, after) && HasVerbReading(e, after) != 0) return true;
      if (In(e, W + 2, 1, ",c") && InSentence(e, W + 3) && HasVerbReading(e, static_cast<int16_t>(W + 3)) == 0 &&
          IsGroupOfType(e, 4, 3, static_cast<int16_t>(W + 3), 0, 0) != 0)
        return true;
      if (Is(e, W + 2, 1, 'p') && Is(e, W + 1, 12, 't')) return true;
    }
    return false;
  }
  if (Is(e, Z, 1, 'g') && In(e, Z, 10, "tgjhzia")) return true;
  return Is(e, Z, 1, 's') && Is(e, Z, 5, 's');
}

// Reached when Z is a v or i word and no earlier rule matched. Each test relies on the ones before
// it having failed: a v word after W, for one, is settled as "est" before the distance test can
// make W a pronoun.
void RuleEleven(That& t) {
  CEngine* e = t.e;
  const int Z = t.Z, W = t.W, B = t.B;
  if (Is(e, Z, 17, '0') && In(e, Z, 19, "tr") && !Is(e, Z, 14, 'r')) {
    if (!In(e, W + 1, 1, "vzx")) return t.Pronoun();
    return t.Open();
  }
  if (Is(e, Z, 14, 'r') && Is(e, t.PZ(), 1, 'j') && Is(e, W + 1, 1, 'n') && !IsThatFollowedByGroupStart(e, t.W))
    return t.Pronoun();
  if (Is(e, Z, 19, 'i')) return Is(e, Z, 6, '0') ? t.Open() : t.Connect();
  if (Is(e, W + 1, 1, 'v') || (Is(e, W + 1, 1, 'z') && In(e, W + 2, 1, "sta0"))) return t.Est();
  // One word stands between B and W, or two with a quote or m word first: B = 3 gives W = 5 or 6.
  if (W == B + 2 || (W == B + 3 && In(e, B + 1, 1, "\"m"))) return t.Pronoun();
  if (!IsThatFollowedByGroupStart(e, t.W) && !Is(e, Z, 14, 'r')) return t.Aquel();
  if (Is(e, Z, 14, 'r') && Is(e, W + 1, 1, 'p') && Is(e, W + 1, 5, 'h')) return t.Pronoun();
  t.Connect();
}

// Takes the cases no earlier rule matched, and the first test that holds decides. A z word after a
// noun gives the relative "que" at once, before the wider verb tests further down can choose
// "est". Every path pushes a group for W.
void RuleTwelve(That& t) {
  CEngine* e = t.e;
  const int Z = t.Z, W = t.W, B = t.B;
  if (Is(e, Z, 1, 'n') && Is(e, W + 1, 1, 'z')) return t.Que();
  if (Is(e, Z, 1, 'e') && Is(e, Z, 19, 't')) return t.Connect();
  if (((Is(e, W + 1, 1, 'n') && !Is(e, W + 1, 4, 'm')) || Is(e, W + 1, 2, '8')) &&
      (Is(e, W + 1, 6, '\xE4') || (Is(e, W + 1, 7, 't') && InSentence(e, W + 1) && !Is(e, W + 1, 1210, '0'))))
    return t.Aquel();
  if (Is(e, W + 1, 1, 'j') && !Is(e, Z, 1, 'v')) {
    if (Is(e, W + 1, 2, '\xA1')) return MakeDemonstrativePronoun(e, 718, 1, "", t.W, nullptr);
    return t.Connect();
  }
  if (Is(e, W + 1, 1, 'm') && In(e, W + 1, 5, "mr") && !Is(e, Z, 1, 'p')) return t.Connect();
  if (Is(e, W + 1, 1, 'c')) return t.Est();
  if (Is(e, Z, 1, 'p') || In(e, Z, 2, "l\xA8")) {
    // W < B + 4 leaves at most two words between B and W: with B = 2 it holds up to W = 5.
    if (In(e, W + 1, 1, "vzx") || W < B + 4) return t.Pronoun();
    if (!IsThatFollowedByGroupStart(e, t.W)) return t.Aquel();
    if (In(e, W + 2, 1, "vzx") || (In(e, W + 3, 1, "vzx") && !Is(e, W + 2, 1, 'c'))) return t.Que();
    return t.Pronoun();
  }
  if (Is(e, Z, 1, 'j')) return t.Pronoun();
  if (Is(e, Z, 1, 'm') && Is(e, Z, 7, 'f')) {
    g_laterRules.setWordTranslation(e, t.W, "que", kFixedTextParadigm, 0);
    PutLetter(e, W, 1, 'j');
    PutLetter(e, W, 2, 'r');
    return t.Open();
  }
  if (Is(e, Z, 1, 'm') && In(e, Z, 7, "mb")) {
    PutLetter(e, W, 1, 'j');
    PutLetter(e, W, 2, 'j');
    return t.Open();
  }
  if (PreModifier(e, W + 1)) return Is(e, Z, 1, 'c') ? t.Connect() : t.Open();
  if (Is(e, Z, 1, 'c') && (W == B + 2 || In(e, W + 1, 1, "ny"))) return t.Pronoun();
  if (W < e->wordCount &&
      (In(e, W + 1, 1, "vzx") || (Is(e, W + 1, 1, 'y') && !Is(e, W + 2, 1, 'p') && InSentence(e, W + 2) &&
                                  g_laterRules.isPreModifierOrPreposition(e, static_cast<int16_t>(W + 2)) != 0))) {
    if ((Is(e, Z, 1, 'c') && !Is(e, W + 1, 4, 'm')) ||
        (Is(e, W + 1, 1, 'z') && !Is(e, W + 1, 2, 'i') && Is(e, W + 2, 1, 'p')))
      return t.Est();
    if (W > 1 && Is(e, Z, 1, ',') && Is(e, t.PZ(), 1, 'v') && In(e, t.PZ(), 17, "tbgc")) return t.Est();
    if (Is(e, W + 1, 2, '1') && Is(e, W + 2, 1, 'j')) return MakeDemonstrativePronoun(e, 721, 1, "aquel", t.W, nullptr);
    return t.Que();
  }
  if (Is(e, Z, 1, 'g') || Is(e, Z, 2, 'g')) return t.Pronoun();
  if (W > t.first() + 3 && Is(e, Z, 1, ',') && Is(e, t.PZ(), 1, 'd') && Is(e, W - 3, 1, ',') && In(e, W - 4, 1, "an") &&
      In(e, W - 4, 6, "g\xAF"))
    return t.Open();
  if ((Is(e, Z, 1, ',') || (W > t.first() && Is(e, Z, 1, 'd') && Is(e, Z - 1, 1, ','))) &&
      !IsThatFollowedByGroupStart(e, t.W))
    return t.Pronoun();
  if (Is(e, W + 1, 1, '=') || (Is(e, W + 1, 1, 'd') && Is(e, W + 2, 1, '='))) return t.Connect();
  // What is left depends on Z alone. After a word outside the set W becomes a connector, unless
  // that word has 8 as its second letter; in the other cases the clause opens with W's letters
  // unchanged.
  if (!In(e, Z, 1, "nxyea\",")) return Is(e, Z, 2, '8') ? t.Open() : t.Connect();
  t.Open();
}

}  // namespace

// A noPush that is null or points to 0 pushes the group; any other value only writes the letters
// and the translation. The two heads differ only in letter 7, chosen by the b mark at 1327.
void MakeDemonstrativePronoun(CEngine* e, int16_t paradigm, int16_t form, const char* text, int16_t i,
                              int16_t* noPush) {
  if (!InSentence(e, i)) return;
  SetHead(e, i, Has(e, i, 1327, 'b') ? "m00e3m0s000" : "m00e3mps000");
  g_laterRules.setWordTranslation(e, i, text, paradigm, form);
  if (form == 1) PutLetter(e, i, 2, '0');
  if (i > 1 && Has(e, i - 1, 1, 'p')) PutLetter(e, i, 6, '0');
  if (noPush == nullptr || *noPush == 0) PushOne(e, i);
}

// Has two outcomes: if a group of the tested type starts at i inside the segment and no x word
// follows, the word becomes the determiner "aquel"; otherwise it becomes "est".
void MakeThatPronoun(CEngine* e, int16_t i) {
  if (i < Boundary(e) && !Has(e, i + 1, 1, 'x') && IsGroupOfType(e, 4, 3, i, 0, 0x3) != 0) {
    SetHead(e, i, "s00e00");
    g_laterRules.setWordTranslation(e, i, "aquel", 721, 1);
    PushOne(e, i);
    return;
  }
  MakeDemonstrativePronoun(e, 712, 5, "est", i, nullptr);
}

void MakeAquelQuantifier(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  SetHead(e, i, "s00e00000");
  g_laterRules.setWordTranslation(e, i, "aquel", 721, 1);
  PushOne(e, i);
}

void MakeThatConnector(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  PutLetter(e, i, 1, 'j');
  PutLetter(e, i, 2, 'j');
  const char set[] = {kThat, '\0'};
  const int16_t c = g_laterRules.findWordWithLetter(e, i, 3, 20, 0, 1, set);
  // A further "that" behind a conjunction or comma gets the same connector mark, as in two linked
  // clauses, unless a v word follows it.
  if (c > 0 && HasOneOf(e, c - 1, 1, "c,") && !Has(e, c + 1, 1, 'v')) {
    PutLetter(e, c, 1, 'j');
    PutLetter(e, c, 2, 'j');
  }
}

// On false, callers pick "aquel" or a pronoun and open no clause. A noun n00e after W gives false
// when it has no case, list or pre-modifier mark, while n00m gives true.
bool IsThatFollowedByGroupStart(CEngine* e, int16_t W) {
  if (W >= Boundary(e)) return false;
  const int n1 = W + 1, n2 = W + 2;
  if ((Is(e, n1, 1, 'a') || Is(e, n1, 2, '9') || Is(e, n1, 1, 'd')) &&
      ((Is(e, n2, 1, 'n') && Is(e, n2, 4, 'm')) || In(e, n2, 1, "p=")))
    return true;
  if (Is(e, n1, 1, 'n') && (Is(e, n1, 4, 'm') || In(e, n1, kPosCaseLetter, "LC"))) return true;
  if (Is(e, n1, kPosListMark, 'N') || (Is(e, n1, 1, 'd') && (Is(e, n1, 5, 't') || (InSentence(e, n1) && !Is(e, n1, 2, '0')))) ||
      PreModifier(e, n1) || In(e, n1, 1, "xtsmjpv.,:;c="))
    return true;
  return false;
}

// Looks at the next four words for signs of a clause. True means the walk ended early, at an end
// mark, a boundary or a comma, without meeting such a sign. With W = 3 and a full stop at 6, i
// stops at 6 and 6 <= 7 holds; with no end by word 7, i reaches 8 and the answer is false.
bool NoClauseAfterThat(CEngine* e, int16_t W) {
  const int n1 = W + 1, n2 = W + 2;
  if (In(e, n1, 1, ":x")) return false;
  if (Is(e, n1, 1, 'z') && (Is(e, W - 1, 1, 'n') || (In(e, n1, 12, "tr") && (In(e, n2, 1, "nx") || Is(e, n2, 2, '8')) &&
                                                     Is(e, n2, 4, 'm'))))
    return false;
  if (PreModifier(e, n1)) return false;
  const int boundary = Boundary(e);
  int i = W + 1;
  for (; i <= boundary && InSentence(e, i) && !In(e, i, 1, ".!;?"); ++i) {
    if (Is(e, i, 1, ',') && In(e, i + 1, 2, "gz")) break;
    if (i > W + 4) break;
    const bool afterTo = Is(e, i - 1, 1, '=');
    if (Is(e, i, 1, 'v') && !afterTo) return false;
    if (Is(e, i, 1, 'z') && (Is(e, i, 4, 'r') || Is(e, i, 2, '6'))) return false;
    if (Is(e, i, 1, 'm')) return false;
    if ((Is(e, i, 1, 'x') || (Is(e, i, 1, 'y') && !afterTo) || Is(e, i, 1, 'z')) && In(e, i, 12, "tr") &&
        PreModifier(e, i + 1))
      return false;
  }
  return i <= W + 4;
}

// True reports that i is such a gerund, even when the selection returns 0 and letter 2 stays as it
// was, so callers then leave out their own selection.
bool MarkQuestionGerund(CEngine* e, int16_t i) {
  if (!Has(e, i, 1, 'g') || !Has(e, i, 1245, '?')) return false;
  if (g_laterRules.selectComplementVariants(e, i, 1) != 0) PutLetter(e, i, 2, 'p');
  return true;
}

// Decides the reading of W by a chain of rules in which the first match ends the work. Z is
// settled first because nearly all rules read it, and RuleTwelve takes what remains. Moving a rule
// changes which cases the later ones see.
void BuildThatGroup(CEngine* e, int16_t W, int16_t previousClauseEnd, int16_t lastVerb, char* pendingMark,
                    int16_t* pendingValue) {
  if (!InSentence(e, W)) return;
  That t{e, W, previousClauseEnd, lastVerb, static_cast<int16_t>(W - 1), pendingMark, pendingValue};
  const int first = e->firstWord;
  int16_t& Z = t.Z;
  // Steps over an adverb between commas: with W = 7 and commas at 4 and 6, Z becomes 3.
  if (W - 1 > first + 1 && Is(e, W - 3, 1, ',') && Is(e, W - 2, 1, 'd') && Is(e, W - 1, 1, ',')) Z = static_cast<int16_t>(W - 4);
  // An adverb hides the word that governs the clause. Z moves back one word only if that word
  // shows a letter from the sets ComplementContext looks for.
  if (Z > first && Is(e, Z, 1, 'd')) {
    if (In(e, Z - 1, 1, "vgi") && Logical10In(e, Z - 1, "tgjhzia")) {
      --Z;
    } else if (InSentence(e, Z - 1) && (FindChar(GetClassBlockAt(e, static_cast<int16_t>(Z - 1), 'a')[2], "ngh") != 0 ||
                                        FindChar(GetClassBlockAt(e, static_cast<int16_t>(Z - 1), 'n')[2], "\xAFgh") != 0)) {
      --Z;
    }
  }
  // The same step for words with p, on the same terms for the word after W as the later p rule, so
  // that rule finds the governing word in Z.
  if (Z > first && Is(e, Z, 1, 'd') && In(e, Z - 1, 1, "vgi") && Logical10In(e, Z - 1, "p") &&
      (!InSentence(e, W + 1) || (!In(e, W + 1, 1, "nay") && !Is(e, W + 1, 2, '8')) || Is(e, W + 1, 2, 'g')))
    --Z;
  // G: the first gerund after L and before W.
  int16_t G = 0;
  for (int i = (lastVerb > first - 1 ? lastVerb : first - 1) + 1; i < W; ++i)
    if (Is(e, i, 1, 'g')) {
      G = static_cast<int16_t>(i);
      break;
    }

  if (t.OpensClause()) {
    if (In(e, W + 1, 1, "mt") || (Is(e, W + 1, 1, 'd') && Is(e, W + 1, 4, 'l'))) {
      PutLetter(e, W, 1, 'j');
      PutLetter(e, W, 6, 'p');
      return t.Open();
    }
    if (In(e, W + 1, 1, "na") || Is(e, W + 1, 2, '8')) return t.Aquel();
    return t.Pronoun();
  }
  if (Is(e, W + 1, 1, 'p') && Is(e, W + 1, 5, 'h')) {
    const int end = IsGroupOfType(e, 4, 3, static_cast<int16_t>(W + 2), 0, 0);
    bool numeral = false;
    int firstG = 0;
    for (int i = W + 1; end != 0 && i < end; ++i) {
      if (Is(e, i, 1, 'h')) numeral = true;
      if (firstG == 0 && Is(e, i, 2, 'g')) firstG = i;
    }
    if (end != 0 && (numeral || (firstG != 0 && Is(e, firstG, 1, 'n') && Is(e, firstG, 7, '&')))) {
      MakeThatConnector(e, W);
      return;
    }
    t.Aquel();
    PutLetter(e, W, 1327, 'Z');
    return;
  }
  if (W > first && Is(e, Z, 1, 'n') && Is(e, Z, 6, '\xE4')) {
    PutLetter(e, W, 1, 'j');
    PutLetter(e, W, 2, '\xA1');
    return t.Open();
  }
  if (t.ZCounts() && Is(e, Z, 1210, '\xEF') && Is(e, Z, 4, 'e') &&
      !(InSentence(e, W + 1) && g_laterRules.isPrepositionClassH(e->words[W + 1].code)) && !In(e, W + 1, 1, "vzx")) {
    g_laterRules.setWordTranslation(e, W, "que", kFixedTextParadigm, 0);
    PutLetter(e, W, 1, 'j');
    PutLetter(e, W, 2, '0');
    return t.Open();
  }
  if (Is(e, W + 1, 2, 'q') && Is(e, W + 1, 5, '\xA8')) {
    SetHead(e, W, "d0000000");
    g_laterRules.setWordTranslation(e, W, "tan", kFixedTextParadigm, 0);
    return t.Open();
  }
  // Stands before the verb rules so that a verb followed by no clause gets a pronoun as its
  // object, not a connector.
  if (NoClauseAfterThat(e, W)) return t.Pronoun();
  const int PZ = t.PZ();
  if ((In(e, Z, 1, "vi") && Is(e, Z, 17, 'b')) ||
      (In(e, PZ, 1, "vi") && (Is(e, PZ, 17, 'b') || (Is(e, PZ, 17, 'c') && Is(e, Z, 1, 'm')))) ||
      (Is(e, Z, 1, 'g') && Is(e, Z, 10, 'b'))) {
    if (Is(e, W + 1, 1, 'v')) return t.Est();
    MakeThatConnector(e, W);
    // The variants go to the word right before W, or else to the one before that, which covers an
    // m word standing between the verb and W.
    if (In(e, W - 1, 1, "vi"))
      g_laterRules.selectComplementVariants(e, static_cast<int16_t>(W - 1), 1);
    else if (In(e, W - 2, 1, "vi"))
      g_laterRules.selectComplementVariants(e, static_cast<int16_t>(W - 2), 1);
    return t.Open();
  }
  if (W > first + 1 && Is(e, Z, 1, 'p') && Is(e, PZ, 1, 'a')) return t.Pronoun();
  if (ComplementContext(t)) return t.Complement(Z, Z);
  // False means that the last verb, with c or b at letter 17, governs the clause and gets the
  // variants. A preposition right before W overrules this if the group from W runs past W, since W
  // then belongs to that group.
  const bool infinitiveTest = lastVerb < first || !In(e, lastVerb, 17, "cb") ||
                              (Is(e, W - 1, 1, 'p') && IsGroupOfType(e, 4, 3, W, 0, 0) > W);
  if (!infinitiveTest) {
    if (!t.N1StartsVerb()) {
      g_laterRules.selectComplementVariants(e, lastVerb, 1);
      MakeThatConnector(e, W);
    }
    return t.Open();
  }
  if (G != 0 && Is(e, G, 10, 'c')) return t.Complement(Z, G);
  if (t.ZCounts() && In(e, Z, 1, "vgi") && Logical10In(e, Z, "p") &&
      (!InSentence(e, W + 1) || (!In(e, W + 1, 1, "nay") && !Is(e, W + 1, 2, '8')) || Is(e, W + 1, 2, 'g'))) {
    if (!MarkQuestionGerund(e, Z)) g_laterRules.selectComplementVariants(e, Z, 1);
    MakeThatConnector(e, W);
    // The position depends on the class of Z: gerunds carry this letter at 10, the v and i words
    // at 17, as in the b test above.
    PutLetter(e, Z, Is(e, Z, 1, 'g') ? 10 : 17, 't');
    return t.Open();
  }
  if (In(e, Z, 1, "vi")) return RuleEleven(t);
  // The search marks a subject when it succeeds, so it must not run for cases that an earlier rule
  // settles.
  if (FindWhPronounClause(e, W, previousClauseEnd) || (Is(e, W + 1, 1, 'n') && Is(e, W + 1, 9, 'g'))) return t.Open();
  RuleTwelve(t);
}

// Goes back from W, from one m word to the next, until one opens a clause with a verb right after
// it and a fitting word behind that verb.
bool FindWhPronounClause(CEngine* e, int16_t W, int16_t base) {
  int16_t d = g_laterRules.findWordWithLetter(e, W, 3, 15, 1, 1, "m");
  for (int guard = 0; guard < 16 && d > 0; ++guard) {
    // The reach is 13 words: with W = 20, d = 7 gives 14 and goes on, while d = 6 gives 15 and
    // ends the search.
    if (W - d + 1 > 14) return false;
    int g = d + 2;
    if (Has(e, g, 1, 'd')) ++g;
    const int pc = e->clause.predicateCount;
    const bool opener = d == base + 1 || HasOneOf(e, d - 1, 1, ",c\"") || Has(e, d - 1, 2, 'j');
    const bool pronounAfter = Has(e, W, 2, 'r') && InSentence(e, g) && g_laterRules.isPronounRMOrNounP(e, static_cast<int16_t>(g)) != 0;
    const bool object = (HasOneOf(e, g, 1, "ps") && !Has(e, g, 2, '3')) ||
                        (Has(e, g, 1, 'f') && HasOneOf(e, g + 1, 1, "pst")) || pronounAfter;
    if (Has(e, d, 2, '3') && Has(e, d + 1, 1, 'v') && HasOneOf(e, d + 1, 14, "ri") && !Has(e, d + 1, 1130, 'h') &&
        opener && !Has(e, W - 1, 1, 'p') && ((pc >= 1 && object) || (pc == 2 && Has(e, g, 1, 'j')))) {
      g_laterRules.markEmbeddedSubject(e, d);
      return true;
    }
    // The next search covers only the words between base and d: base = 2 and d = 7 leave 4, words
    // 3 to 6.
    d = g_laterRules.findWordWithLetter(e, d, 1, static_cast<int16_t>(d - base - 1), 1, 1, "m");
  }
  return false;
}

}  // namespace en_es
