// The frame check of a multi-word expression: do the words that the window's
// marked slots stand for have the parts of speech the expression's kind asks
// for, and are the words between its members allowed there? The kind rules
// and the gap letters are tables; each row is one rule.
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/multiword_internal.h"

namespace es_en {

using multiword::Alternatives;
using multiword::CodeOf;
using multiword::Valid;

namespace {

// Each of these tests checks the position first, so a rule may pass a member that was not found
// (-1) or a neighbour past the end and simply get false.
bool Adverb(CEngine* e, int p) { return Valid(e, p) && IsAdverbAt(e, static_cast<int16_t>(p)) != 0; }
bool Noun(CEngine* e, int p) { return Valid(e, p) && IsNounAt(e, static_cast<int16_t>(p)) != 0; }
bool Pronoun(CEngine* e, int p) { return Valid(e, p) && IsPronounAt(e, static_cast<int16_t>(p)) != 0; }
bool Preposition(CEngine* e, int p) { return Valid(e, p) && IsPrepositionAt(e, static_cast<int16_t>(p)) != 0; }
bool Adjective(CEngine* e, int p) { return Valid(e, p) && IsAdjectiveAt(e, static_cast<int16_t>(p)) != 0; }
bool Participle(CEngine* e, int p) { return Valid(e, p) && IsParticipleAt(e, static_cast<int16_t>(p)) != 0; }
bool Verb(CEngine* e, int p) { return Valid(e, p) && IsVerbAt(e, static_cast<int16_t>(p)) != 0; }
bool NounOrPronoun(CEngine* e, int p) { return Noun(e, p) || Pronoun(e, p); }
// A word of the word list counts as one alternative, so in the lexical stage this holds for every
// valid position.
bool Single(CEngine* e, int p) { return Valid(e, p) && Alternatives(e, p) == 1; }

// The personal preposition: letter 3 'a'.
bool PersonalPreposition(CEngine* e, int p) {
  return Preposition(e, p) && GetCodeOfClassAt(e, static_cast<int16_t>(p), 'p', 3) == 'a';
}
bool AnimateNoun(CEngine* e, int p) {
  const int16_t c = Valid(e, p) ? GetCodeOfClassAt(e, static_cast<int16_t>(p), 'n', kPosSemanticClass) : 0;
  // strchr also finds the terminating zero of its set, so without the c != 0 test a word with no
  // code would count as a match.
  return c != 0 && std::strchr("apnxy", c) != nullptr;
}
bool PronounCodeIn(CEngine* e, int p, const char* set) {
  const int16_t c = Pronoun(e, p) ? GetCodeOfClassAt(e, static_cast<int16_t>(p), 'm', 4) : 0;
  return c != 0 && std::strchr(set, c) != nullptr;
}

// Null for an index outside the slot, and for every index in the lexical stage, where SlotOf gives
// no slot.
CWord* AltOf(CEngine* e, int p, int j) {
  CWordSlot* s = multiword::SlotOf(e, p);
  return s != nullptr && j >= 0 && j < s->Count() ? s->GetAt(j) : nullptr;
}

// Every alternative of y that is not an article has a reading marked 0xF7.
bool GapWordsMarked(CEngine* e, int y) {
  // y is the member that closes the gap, not a word inside it. One unmarked alternative that is
  // not an article is enough to fail.
  for (int j = 0; j < Alternatives(e, y); ++j) {
    CWord* w = AltOf(e, y, j);
    if (w != nullptr && WordIsArticle(e, w) == 0 && !multiword::HasGapWordReading(w)) return false;
  }
  return true;
}

// x and y are the members on either side of the gap; the words tested lie strictly between them,
// though some rules also look at y itself.
struct GapContext {
  CEngine* e;
  int x, y;
  char kind, subKind;
};

// The members are adjacent or have one adverb between them, as with x = 4, y = 6 and an adverb at
// 5. After such an adverb, sub-kind '1' also wants y to have a single alternative.
bool GapRule1(const GapContext& c) {
  if (c.y != c.x + 1) {
    if (c.y != c.x + 2 || !Adverb(c.e, c.x + 1)) return false;
    if (c.subKind == '1' && Alternatives(c.e, c.y) > 1) return false;
  }
  return !(c.kind == '3' && c.subKind == '4') || GapWordsMarked(c.e, c.y);
}
// Allows up to three words in the gap. With x = 2 and y = 6, word 3 must be an adverb, 4 the
// personal preposition and 5 an animate noun; any longer gap, or a y that does not follow x, is
// refused.
bool GapRule2(const GapContext& c) {
  CEngine* e = c.e;
  const int x = c.x;
  switch (c.y - x) {
    case 1: return true;
    case 2: return Adverb(e, x + 1) || NounOrPronoun(e, x + 1);
    case 3:
      return (Adverb(e, x + 1) && NounOrPronoun(e, x + 2)) || (Adverb(e, x + 2) && NounOrPronoun(e, x + 1)) ||
             (PersonalPreposition(e, x + 1) && AnimateNoun(e, x + 2));
    case 4: return Adverb(e, x + 1) && PersonalPreposition(e, x + 2) && AnimateNoun(e, x + 3);
    default: return false;
  }
}
// Narrower than rule 2: at most two words, no adverb beside another word, and a lone pronoun
// passes only with code 'e' or 'd'.
bool GapRule3(const GapContext& c) {
  CEngine* e = c.e;
  const int x = c.x;
  switch (c.y - x) {
    case 1: return true;
    case 2: return Adverb(e, x + 1) || PronounCodeIn(e, x + 1, "ed");
    case 3: return PersonalPreposition(e, x + 1) && (Noun(e, x + 2) || PronounCodeIn(e, x + 2, "fhij"));
    default: return false;
  }
}
// No gap is allowed; the rule tests y instead, which may have a second alternative only when its
// first is an article.
bool GapRule4(const GapContext& c) {
  if (c.y != c.x + 1) return false;
  const int n = Alternatives(c.e, c.y);
  return n == 1 || (n == 2 && AltOf(c.e, c.y, 0) != nullptr && WordIsArticle(c.e, AltOf(c.e, c.y, 0)) != 0);
}
bool GapRule5(const GapContext& c) {
  return c.y == c.x + 1 && (Noun(c.e, c.y) || (Single(c.e, c.y) && c.subKind == '1'));
}

struct GapRuleRow {
  char letter;
  bool (*allows)(const GapContext&);
};
constexpr GapRuleRow kGapRules[] = {
    {'1', GapRule1}, {'2', GapRule2}, {'3', GapRule3}, {'4', GapRule4}, {'5', GapRule5},
};
static_assert(std::size(kGapRules) == 5);

}  // namespace

// A listed letter also refuses a y that does not come after x. An expression without a reading
// gives letter 0, which matches no row and so accepts.
int16_t CheckPhraseGapWords(CEngine* e, int16_t x, int16_t y, int16_t expression, int16_t rulePos) {
  const char letter = CodeOf(e, expression, rulePos);
  const GapContext c{e, x, y, CodeOf(e, expression, kPhraseKindPos), CodeOf(e, expression, kPhraseSubKindPos)};
  for (const GapRuleRow& row : kGapRules)
    if (row.letter == letter) return row.allows(c) ? 1 : 0;
  return 1;  // any other letter accepts any words
}

// --- Lexical stage ---------------------------------------------------------------

namespace {

// Window slot i stands for word p + i here, because a list word has one alternative. With p = 5
// and n = 3, a marked adverb at 6 is passed over and a marked adjective at 7 becomes gap1.
int16_t CheckWordListFrame(CEngine* e, int16_t P, int16_t n, int16_t p, int16_t* gap1) {
  if (CodeOf(e, P, kPhraseKindPos) != '4') return 0;
  for (int i = 1; i < n; ++i) {
    const int w = p + i;
    if (e->phraseWords[i].mark != 0) {
      // An adverb may stand before the closing member but cannot be that member, hence the test
      // that another slot follows.
      if (Adverb(e, w) && i + 1 < n) continue;
      if (i != n - 1 || !(Adjective(e, w) || Participle(e, w))) return 0;
      *gap1 = static_cast<int16_t>(w);
      return 1;
    }
    if (!(CodeOf(e, P, kPhraseGapRulePos) == '1' && Adverb(e, w))) return 0;
  }
  // Reached when the last slot is unmarked. gap1 is still -1, and the insertion then refuses the
  // expression, since the word list has no member to merge into.
  return 1;
}

// --- Sentence stage --------------------------------------------------------------

struct FrameContext {
  CEngine* e;
  int16_t P, n, p, a;
  // These point at the caller's variables; g1() and g2() read them afresh, so the kind rules see
  // what NextMember stored.
  int16_t* gap1;
  int16_t* gap2;
  char kind() const { return CodeOf(e, P, kPhraseKindPos); }
  char subKind() const { return CodeOf(e, P, kPhraseSubKindPos); }
  int g1() const { return *gap1; }
  int g2() const { return *gap2; }
};

// kAccept skips the gap letters altogether, while kGapTest leaves the decision to them.
enum class Verdict { kRefuse, kAccept, kGapTest };

// The window slot that holds the current alternative of position q > p.
int SlotOfCurrent(const FrameContext& c, int q) {
  // The window holds the start's alternatives from a on, then all alternatives of each later
  // position. If p has 3 alternatives and a = 1, p takes slots 0 and 1; if p + 1 has 2, they are
  // slots 2 and 3, so alternative 1 of p + 2 is slot 5.
  int s = Alternatives(c.e, c.p) - c.a;
  for (int k = c.p + 1; k < q; ++k) s += Alternatives(c.e, k);
  CWordSlot* slot = multiword::SlotOf(c.e, q);
  return s + (slot != nullptr ? slot->current : 0);
}

int16_t NextMember(const FrameContext& c, int after) {
  // Without a first member there is no second one, so gap2 stays -1 whenever gap1 does.
  if (after < 0) return -1;
  for (int q = after + 1; q <= c.p + c.n && multiword::SlotOf(c.e, q) != nullptr; ++q) {
    const int s = SlotOfCurrent(c, q);
    // Slots from n on were not part of the match, and later positions only lie further along, so
    // the search can stop.
    if (s >= c.n) break;
    if (c.e->phraseWords[s].mark != 0) return static_cast<int16_t>(q);
  }
  return -1;
}

// The kind-'3' noun re-reading: gap1 replaced by a noun-only reading of its text.
Verdict RereadAsNoun(const FrameContext& c) {
  return multiword::RereadAsNoun(c.e, static_cast<int16_t>(c.g1())) ? Verdict::kGapTest : Verdict::kRefuse;
}

// A verb with an adverb, with a preposition and a single-alternative second member, or, for
// sub-kinds '1' and '2', with any single-alternative word.
Verdict Kind2(const FrameContext& c) {
  CEngine* e = c.e;
  if (!Verb(e, c.p)) return Verdict::kRefuse;
  if (Adverb(e, c.g1())) return Verdict::kGapTest;
  if (Preposition(e, c.g1()) && Single(e, c.g2())) return Verdict::kGapTest;
  if (Single(e, c.g1()) && (c.subKind() == '1' || c.subKind() == '2')) return Verdict::kGapTest;
  return Verdict::kRefuse;
}

Verdict Kind3(const FrameContext& c) {
  CEngine* e = c.e;
  if (!Verb(e, c.p)) return Verdict::kRefuse;
  // For these sub-kinds the member may have at most two alternatives, and with two the first must
  // be an article or a pronominal adjective.
  if (c.subKind() == '4' || c.subKind() == '1') {
    if (!Valid(e, c.g1())) return Verdict::kRefuse;
    const int alts = Alternatives(e, c.g1());
    CWord* first = AltOf(e, c.g1(), 0);
    if (alts == 2 && !(WordIsArticle(e, first) != 0 || WordIsPronAdjective(e, first) != 0)) return Verdict::kRefuse;
    if (alts != 1 && alts != 2) return Verdict::kRefuse;
  }
  if (NounOrPronoun(e, c.g1()) && !Preposition(e, c.g1() - 1)) return Verdict::kGapTest;
  // Tried only after the noun test has failed, because it replaces the word at gap1 with a new
  // reading.
  if (!Valid(e, c.g2()) && c.subKind() == '3' && Single(e, c.g1())) return RereadAsNoun(c);
  if (c.g1() == c.p + 1 && Single(e, c.g1()) && c.subKind() == '1') return Verdict::kGapTest;
  return Verdict::kRefuse;
}

Verdict Kind4(const FrameContext& c) {
  CEngine* e = c.e;
  const int p = c.p, g = c.g1();
  if (!Verb(e, p)) return Verdict::kRefuse;
  if (Adjective(e, g)) {
    if (g == p + 1) return Verdict::kAccept;
    // Admits two adjectives joined by a separator: with p = 3, adjective 4, separator 5 and member
    // 6 are accepted without asking the gap letter.
    if (c.subKind() == '4' && g == p + 3 && Adjective(e, p + 1) && IsSeparatorAt(e, static_cast<int16_t>(p + 2)) != 0)
      return Verdict::kAccept;
    return Verdict::kGapTest;
  }
  if ((Participle(e, g) || Noun(e, g)) && Single(e, g)) return g == p + 1 ? Verdict::kAccept : Verdict::kGapTest;
  // Needs no fitting member: a start that is a participle and has other alternatives is accepted
  // even when gap1 is -1.
  return Participle(e, p) && Alternatives(e, p) > 1 ? Verdict::kAccept : Verdict::kRefuse;
}

Verdict Kind5(const FrameContext& c) {
  CEngine* e = c.e;
  if (!Verb(e, c.p)) return Verdict::kRefuse;
  if (Preposition(e, c.g1()) && Noun(e, c.g2()))
    return std::strchr("51432", c.subKind()) != nullptr && c.subKind() != 0 ? Verdict::kGapTest : Verdict::kRefuse;
  // Sub-kind '2' may also do with an adverb as its only member.
  if (!Valid(e, c.g2()) && Adverb(e, c.g1()) && c.subKind() == '2') return Verdict::kGapTest;
  return Verdict::kRefuse;
}

// Both members are required, since the tests on a missing gap2 fail.
Verdict Kind7(const FrameContext& c) {
  CEngine* e = c.e;
  if (!Noun(e, c.p) || !Preposition(e, c.g1())) return Verdict::kRefuse;
  const bool member = Noun(e, c.g2()) || (Valid(e, c.g2()) && IsNullWordAt(e, static_cast<int16_t>(c.g2())) != 0);
  return member ? Verdict::kGapTest : Verdict::kRefuse;
}

struct KindRow {
  char kind;
  Verdict (*rule)(const FrameContext&);
};
constexpr KindRow kKindRules[] = {{'2', Kind2}, {'3', Kind3}, {'4', Kind4}, {'5', Kind5}, {'7', Kind7}};
static_assert(std::size(kKindRules) == 5);

int16_t CheckSentenceFrame(const FrameContext& c) {
  CEngine* e = c.e;
  CWordSlot* start = multiword::SlotOf(e, c.p);
  if (start == nullptr) return 0;
  // An alternative before the current one may start an expression only for kind '4' on a
  // participle.
  if (c.a < start->current && !(c.kind() == '4' && Participle(e, c.p))) return 0;
  *c.gap1 = NextMember(c, c.p);
  *c.gap2 = NextMember(c, *c.gap1);
  // With no member in later positions, the start slot must itself hold at least n alternatives: n
  // = 3 with 2 alternatives is refused.
  if (!Valid(e, c.g1()) && start->Count() < c.n) return 0;
  // A kind without a row in the table keeps this value and is refused, unlike an unknown gap
  // letter, which accepts.
  Verdict v = Verdict::kRefuse;
  for (const KindRow& row : kKindRules)
    if (row.kind == c.kind()) v = row.rule(c);
  if (v == Verdict::kRefuse) return 0;
  if (v == Verdict::kAccept) return 1;
  // Each gap is tested only if its closing member was found, so an expression with one member
  // never consults the second letter.
  if (Valid(e, c.g1()) && CheckPhraseGapWords(e, c.p, static_cast<int16_t>(c.g1()), c.P, kPhraseGapRulePos) == 0)
    return 0;
  if (Valid(e, c.g2()) &&
      CheckPhraseGapWords(e, static_cast<int16_t>(c.g1()), static_cast<int16_t>(c.g2()), c.P,
                          kPhraseSecondGapRulePos) == 0)
    return 0;
  return 1;
}

}  // namespace

int16_t CheckPhraseFrame(CEngine* e, int16_t P, int16_t n, int16_t p, int16_t a, int16_t* gap1, int16_t* gap2) {
  if (e == nullptr || gap1 == nullptr || gap2 == nullptr) return 0;
  *gap1 = *gap2 = -1;
  // A live word list marks the lexical stage. Only gap1 can be set there, and the merge later
  // picks its form by which of the two positions are still -1.
  if (e->wordList != nullptr) return CheckWordListFrame(e, P, n, p, gap1);
  return CheckSentenceFrame(FrameContext{e, P, n, p, a, gap1, gap2});
}

}  // namespace es_en
