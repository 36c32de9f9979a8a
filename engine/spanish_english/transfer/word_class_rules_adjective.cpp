// The word-class rule of adjectives: the noun the adjective belongs to, its
// position class, "such as" / "as" / "like", "per year", and the adjective
// used as a noun ("one", or "thing" after the neuter article).
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/article_choice.h"
#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_adjective.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

using namespace word_class;

namespace {

// Settles an adjective in a pipeline driven by TranslateSuchAsLike: first the candidate nouns on
// both sides, then the fixed comparison and yearly patterns, then the position class, and last the
// conversion into a noun. The steps share three positions: p for the adjective, a for the noun to
// the right and b for the noun to the left, with -1 meaning none. V refuses -1, so each test made
// on a missing noun simply fails. Deleting a word moves the later ones down, so the steps that
// delete must correct the positions still in use. Questions about class 'a' have to come before
// MakeClass turns the word into 'n'.
void Restrict(CEngine* e, int i, int j) { RestrictFeaturesAt(e, I16(i), I16(j), 0); }
bool Code6In(CEngine* e, int p, const char* set) { return HasCodeIn(e, p, 'a', 6, set); }
bool Mixed(CEngine* e, int p) { return V(e, p) && HasMixedClassesAt(e, I16(p)) != 0; }
int Governor(CEngine* e, int p) { return FindGoverningWordPos(e, I16(p), 'a'); }
const char kNominalMarks[] = "~\xB5";

// A separator, bracket or quote strictly between i and j.
bool BreakBetween(CEngine* e, int i, int j) {
  // Neighbours never have a break between them: with i = 4 and j = 5 the loop body does not run.
  for (int q = i + 1; q < j; ++q)
    if (Separator(e, q) || IsMark(e, q, ')') || IsMark(e, q, '(') || IsMark(e, q, '"')) return true;
  return false;
}

// Step 1: the noun to the right (a) and to the left (b); false when the rule ends.
bool CandidateNouns(CEngine* e, int p, int& a, int& b) {
  // Both searches may return a position that V refuses; those are turned into -1 here, because the
  // comparisons with -1 below rely on that one value for "no noun".
  const int right = FindModifiedNounRight(e, I16(p));
  a = V(e, right) ? right : -1;
  b = FindNounOfAdjectiveLeft(e, I16(p));
  // The agreement search is only a fallback, used when the attachment search finds nothing on the
  // left.
  if (!V(e, b)) b = FindAgreeingNounLeft(e, I16(p), 'a');
  if (!V(e, b)) b = -1;
  // The right noun must agree and accept the adjective in front of it. It is also given up when
  // the left noun shares the adjective's enclosure and the right one does not, so a bracket or
  // quote outweighs mere agreement.
  if (V(e, a) && (!Agrees(e, a, 'n', p, 'a') || !PreModifier(e, p, a) ||
                  (V(e, b) && SameEnclosureAt(e, I16(p), I16(b)) != 0 && SameEnclosureAt(e, I16(p), I16(a)) == 0)))
    a = -1;
  if (a == -1 && NullWord(e, p + 1) && W(e, p + 1)->tokenClass == 'W') return false;
  if (a == -1 || b == -1) return true;
  // With a noun left on both sides, the punctuation decides first: a side cut off by a break loses
  // if the other side is unbroken and its noun is unambiguous, or is backed by an unambiguous
  // modifier next to it.
  const bool leftBreak = BreakBetween(e, b, p), rightBreak = BreakBetween(e, p, a);
  if (rightBreak && !leftBreak &&
      (Single(e, b) || (Single(e, b - 1) && PreModifier(e, b - 1, b)))) {
    a = -1;
  } else if (leftBreak && !rightBreak &&
             (Single(e, a) || (Single(e, a + 1) && PostModifier(e, a + 1, a)))) {
    b = -1;
  } else if (Single(e, b) && Single(e, a)) {
    // Letter 6 settles a tie between two unambiguous nouns. The "fe" test comes first, so an
    // adjective with both an 'f' and a 'b' reading keeps the right noun.
    if (Code6In(e, p, "fe"))
      b = -1;
    else if (Code6In(e, p, "abd"))
      a = -1;
  } else if (Single(e, b) && !leftBreak && Code6In(e, p, "abd")) {
    a = -1;
  } else if (Single(e, a) && ((!rightBreak && Code6In(e, p, "fe")) ||
                              (CodeIs(e, b, 's', 8, 'e') && Code6In(e, p, "afe")))) {
    b = -1;
  }
  return true;
}

// Step 2: "such as", "as", "like"; false when the adjective is gone. The
// noun to the right (a) follows the words deleted before it.
bool SuchAsLike(CEngine* e, int16_t& p, int& a) {
  // The conjunction marked 'y' is removed so that the one marked '2' stands directly after the
  // adjective, where the next test looks. A right noun further on moves with it: for p = 3 and a =
  // 6, a becomes 5.
  if (V(e, p + 2) && CodeIs(e, p + 1, 'c', 3, 'y') && CodeIs(e, p + 2, 'c', 3, '2')) {
    Drop(e, p + 1);
    if (a > p + 1) --a;
  }
  if (CodeIs(e, p + 1, 'c', 3, '2')) {
    int as = -1;
    // Looks for the second half of the comparison inside the same clause. It counts only straight
    // after a separator, and the first hit wins.
    for (int q = p + 2; V(e, q) && !Delimiter(e, q); ++q)
      if ((CodeIs(e, q, 'c', 3, '2') || CodeIs(e, q, 'j', 3, 'c')) && Separator(e, q - 1)) {
        as = q;
        break;
      }
    // A noun group on the left that the adjective can match keeps both words as they are, and the
    // later steps still run.
    if (HasGroupNoun(e, p, 0) && CanBe(e, 7, 2, p, 'a')) return true;
    // With a governing word the adjective itself carries "like", and the conjunction after it is
    // given "@" as its text.
    if (V(e, Governor(e, p))) {
      KeepConjunctionReadingAt(e, I16(p + 1));
      SetTranslationAt(e, p, "like");
      SetTranslationAt(e, I16(p + 1), "@");
      return true;
    }
    for (int q : {p + 1, as}) {
      if (!V(e, q)) continue;
      DropAdverbReadingAt(e, I16(q));
      DropPrepositionReadingAt(e, I16(q));
    }
    // The adjective is deleted and the conjunction slides into its place, so p now names the
    // conjunction and the second half moves down too: with p = 3 and as = 8, the conjunction is at
    // 3 and the second half at 7.
    Fold(e, p + 1, p);
    if (as > 0) --as;
    SetCodeOfClassAt(e, p, 'c', 3, '3');
    SetCodeOfClassAt(e, p, 'j', 3, '3');
    // The word now at p + 1 is the one that followed the conjunction. A colon or an infinitive
    // there calls for "such as", anything else for "as".
    const char* text = V(e, p + 1) && (IsMark(e, p + 1, ':') || IsInfinitiveAt(e, I16(p + 1)) != 0) ? "such as" : "as";
    SetClassTranslationAt(e, p, 'c', text);
    SetClassTranslationAt(e, p, 'j', text);
    if (V(e, as)) {
      SetClassTranslationAt(e, I16(as), 'c', "as");
      SetClassTranslationAt(e, I16(as), 'j', "as");
    }
    // No adjective is left at p, so the caller has to stop here.
    return false;
  }
  // The adverb on the left is joined into the adjective and deleted, so the adjective moves one
  // place left. The caller's p is changed through the reference: p = 5 and a = 7 become 4 and 6.
  if (CodeIs(e, p - 1, 'd', 3, '\xE1')) {
    KeepConjunctionReadingAt(e, I16(p - 1));
    // This mark also makes PerYear return at once for the joined word.
    SetCodeOfClassAt(e, p, 'a', 410, 'X');
    JoinFold(e, p - 1, p, p);
    --p;
    if (a > p) --a;
  }
  return true;
}

// Needs a noun directly to the left with one of the listed letters. The 'X' written at 410 keeps a
// second run from translating the same word again.
void PerYear(CEngine* e, int p) {
  if (HasCode(e, p, 'a', 410, 'X') || !Has(e, p - 1, 'n')) return;
  if (!HasCode(e, p - 1, 'n', 65, '%') && !HasCode(e, p - 1, 'n', kPosSecondSemantic, '\xE2') && !HasCodeIn(e, p - 1, 'n', kPosSecondSemantic, "ys"))
    return;
  SetTranslationAt(e, I16(p), "per year");
  SetCodeOfClassAt(e, I16(p), 'a', 410, 'X');
  RestrictFeaturesAt(e, I16(p), 7, 3);
}

// kNone leaves the word alone. kPlus drops the readings with '+' in the short code and writes 'b'
// at position 6; kKeepF keeps the '+' readings and writes 'f'; kF writes 'f' without filtering.
enum class Place { kNone, kPlus, kKeepF, kF };

// Covers an adjective directly after a preposition whose governing word is unambiguous. Every
// early return leaves decided false, so kNone from here means "try the next case", not "leave the
// word alone". A right noun stops it when the governor governs that noun, when another group noun
// follows, or when a further nominal fits the governor's letter 44.
Place GovernedPlace(CEngine* e, int p, int a, bool& decided) {
  decided = false;
  if (!Has(e, p - 1, 'p') || CodeIs(e, p - 1, 'p', 3, 'x')) return Place::kNone;
  const int gov = Governor(e, p);
  if (!V(e, gov) || !Single(e, gov)) return Place::kNone;
  if (V(e, a) && IsGovernedBy(e, I16(gov), 'n', I16(a)) != 0) return Place::kNone;
  if (V(e, a)) {
    if (HasGroupNoun(e, a, 1)) return Place::kNone;
    const int x = V(e, a + 2) && CodeIs(e, a + 1, 'p', 3, 'a') ? GroupNoun(e, a + 2, 1) : -1;
    if (V(e, x) && IsNominalAtEx(e, I16(x), -1) != 0 && HasCodeIn(e, gov, 'v', 44, "abcd")) return Place::kNone;
  }
  decided = true;
  return Place::kPlus;
}

// For an adjective on the right, the letters 'a' and 'e' occur in both sets, so the pair of tests
// passes just those with an 'f' reading and none of 'a', 'b', 'd' or 'e'.
bool AdjectiveAfterFits(CEngine* e, int p) {
  const int q = p + 1;
  return Single(e, q) && ((Has(e, q, 'n') && Agrees(e, q, 'n', p, 'a')) ||
                          (Has(e, q, 'a') && Code6In(e, q, "afe") && !Code6In(e, q, "abde") && Agrees(e, q, 'a', p, 'a')));
}

// Reached when no agreement case has matched. The order matters: a right noun without a left one
// gives kKeepF before the broader test that answers kNone for any right noun.
Place LastPlace(CEngine* e, int p, int a, int b) {
  if (V(e, p - 2) && CodeIs(e, p - 1, 'j', 3, 'e') && Has(e, p - 2, 'a')) return Place::kPlus;
  if (Single(e, p - 1) && Has(e, p - 1, 'v') && !HasGroupNoun(e, p, 1)) return Place::kPlus;
  if (!V(e, b) && V(e, a)) return Place::kKeepF;
  if (V(e, a) || Has(e, p - 1, 's') || Has(e, p - 1, 't') || (HasCodeIn(e, p - 1, 'd', 4, "xzwj") && Has(e, p - 2, 't')) ||
      NullWord(e, p + 1))
    return Place::kNone;
  return Place::kPlus;
}

// Step 4: the first case that holds decides the position class.
Place ChoosePlace(CEngine* e, int p, int a, int b) {
  bool decided = false;
  const Place governed = GovernedPlace(e, p, a, decided);
  if (decided) return governed;
  // Taken before any case narrows the readings, so the cases below judge the word as it arrived.
  // Each case that matches returns, and many first restrict the features of the two words to each
  // other.
  const bool afe = Code6In(e, p, "afe");
  const int l = p - 1;
  if (afe && Single(e, l) && Has(e, l, 't') && Singular(e, l, 't')) return Restrict(e, l, p), Place::kKeepF;
  if (HasCode(e, l, 'n', kPosSecondSemantic, 'q') && Agrees(e, p, 'a', l, 'n') && HasCodeIn(e, p, 'a', 30, "fS34"))
    return Restrict(e, l, p), Place::kPlus;
  // An unambiguous left neighbour that already claims the adjective blocks the look to the right
  // just below.
  const bool leftHolds = Single(e, l) && ((Has(e, l, 'n') && Agrees(e, l, 'n', p, 'a')) ||
                                          (Has(e, l, 'a') && Code6In(e, l, "abde")));
  if (afe && !leftHolds && AdjectiveAfterFits(e, p) && SameEnclosureAt(e, I16(p), I16(p + 1)) != 0) {
    RestrictFeaturesAt(e, I16(p), I16(p + 1), 0);
    // Asked again rather than taken from afe, because the restriction above may have removed the
    // readings that made afe true.
    return Code6In(e, p, "afe") ? Place::kKeepF : Place::kF;
  }
  if (!V(e, a) && Single(e, b) && Agrees(e, b, 'n', p, 'a')) return Restrict(e, b, p), afe ? Place::kPlus : Place::kNone;
  if (!V(e, a) && Single(e, l) && Code6In(e, l, "abde") && Agrees(e, l, 'a', p, 'a'))
    return Restrict(e, l, p), afe ? Place::kPlus : Place::kNone;
  if (afe && Single(e, l) && ((Has(e, l, 't') && Agrees(e, l, 't', p, 'a')) || (Has(e, l, 's') && Agrees(e, l, 's', p, 'a'))))
    return Restrict(e, l, p), Place::kKeepF;
  if (V(e, a) && !V(e, b) && Single(e, a)) return RestrictFeaturesAt(e, I16(p), I16(a), 0), Place::kF;
  // Two adjectives joined by a separator: the second is matched to the first and takes over its
  // 'q' at 31, but only where its own letter there is still '0'.
  if (!V(e, a) && Single(e, l) && Separator(e, l) && Single(e, p - 2) && Has(e, p - 2, 'a')) {
    Restrict(e, p - 2, p);
    if (HasCode(e, p - 2, 'a', 31, 'q') && CodeIs(e, p, 'a', 31, '0')) SetCodeOfClassAt(e, I16(p), 'a', 31, 'q');
    return Place::kNone;
  }
  if (Code6In(e, p, "abde") && !V(e, a) && Single(e, l) && Has(e, l, 'n') && Agrees(e, l, 'n', p, 'a'))
    return Place::kPlus;
  if (V(e, a) && V(e, b) && HasCodeIn(e, a, 'n', kPosSemanticClass, "ngby")) return Place::kPlus;
  if (afe && AdjectiveAfterFits(e, p)) return RestrictFeaturesAt(e, I16(p), I16(p + 1), 0), Place::kKeepF;
  if (afe && !V(e, a) && (V(e, b) || (Single(e, l) && Has(e, l, 'm') && Agrees(e, p, 'a', l, 'm')))) return Place::kPlus;
  return LastPlace(e, p, a, b);
}

void ApplyPlace(CEngine* e, int16_t p, Place place) {
  if (place == Place::kPlus) {
    // Filtering comes before the letter is written, so that position 6 is set on the readings that
    // remain.
    DropByShortCodeAt(e, p, "+", 0);
    SetCodeOfClassAt(e, p, 'a', 6, 'b');
  } else if (place == Place::kKeepF || place == Place::kF) {
    if (place == Place::kKeepF) KeepByShortCodeAt(e, p, "+");
    SetCodeOfClassAt(e, p, 'a', 6, 'f');
  }
}

// Letter 34 of a noun made from an adjective: the old letter 32, or 'z' with
// '1' in front of the short code when that was '0'.
void SetCode34FromOld32(CEngine* e, int p, int i, char old32) {
  CHomonym* h = W(e, p)->homonyms.GetAt(i);
  h->grammarCode[34] = old32 == '0' ? 'z' : old32;
  if (old32 == '0') PrependShortCodeCharsToHomonymAt(e, I16(p), I16(i), "1");
}

// Tells whether the following word takes away the noun use: a noun, an agreeing numeral, certain
// adjectives, or a separator with another adjective behind it. At the end of the sentence nothing
// blocks.
bool NextBlocksNoun(CEngine* e, int p) {
  const int q = p + 1;
  if (!V(e, q)) return false;
  if (Has(e, q, 'n') || (Has(e, q, 'h') && Agrees(e, p, 'a', q, 'h'))) return true;
  if (Has(e, q, 'a') && Code6In(e, q, "abd") && !HasCode(e, q, 'a', 31, 'q') && Code6In(e, p, "fe")) return true;
  if (Has(e, q, 'a') && HasCode(e, p, 'a', 31, 's')) return true;
  if (V(e, p + 2) && HasCodeIn(e, q, 'd', 4, "xzwj") &&
      (Has(e, p + 2, 'a') || Has(e, p + 2, 'e') || IsGerundAt(e, I16(p + 2)) != 0))
    return true;
  return Separator(e, q) && Has(e, p + 2, 'a');
}

// A quantifying pronoun that stands for things or persons only ("algo",
// "alguien") takes the adjective as it is: "something new", not "new one".
bool QuantifyingPronounWantsOne(CEngine* e, int l) {
  return HasCode(e, l, 'm', 3, 't') && !HasCodeIn(e, l, 'm', kPosAnimacy, "ai");
}

// Walks left over unambiguous adjectives that agree, until a determiner confirms the noun use;
// article, adjective, adjective, p is confirmed at the third step. Articles with 'o' at 4 do not
// count, since AdjectiveAsThing handles them. The verb test holds only for the direct neighbour.
bool ScanConfirms(CEngine* e, int p) {
  for (int l = p - 1; V(e, l) && Single(e, l); --l) {
    if ((Has(e, l, 't') && Agrees(e, l, 't', p, 'a') && !CodeIs(e, l, 't', 4, 'o')) ||
        (Has(e, l, 's') && Agrees(e, l, 's', p, 'a')) || (Has(e, l, 'h') && Agrees(e, l, 'h', p, 'a')) ||
        QuantifyingPronounWantsOne(e, l) || (l == p - 1 && HasCode(e, l, 'v', kPosVerbFamily, '1')))
      return true;
    if (!(Has(e, l, 'a') && Agrees(e, l, 'a', p, 'a'))) return false;
  }
  return false;
}

// An 's' at 31 can confirm the use by itself, either before a 'd' preposition whose group noun
// does not agree or through letter 28. Otherwise the words on the left have to confirm it.
bool NominalUseConfirmed(CEngine* e, int p) {
  const bool s31 = HasCode(e, p, 'a', 31, 's');
  if (s31 && CodeIs(e, p + 1, 'p', 3, 'd')) {
    const int n = GroupNoun(e, p + 1, 1);
    if (V(e, n) && !Agrees(e, n, 'n', p, 'a')) return true;
  } else if (s31 && !Code6In(e, p, "afe") && Code(e, p, 'a', 28) != ' ' && Code(e, p, 'a', 28) != 'o' &&
             (!V(e, p - 1) || !CodeIs(e, p - 1, 't', 4, 'o'))) {
    return true;
  }
  return ScanConfirms(e, p);
}

// The pronoun "uno" before the adjective that now says "one" is its article:
// "uno nuevo" is "a new one", not "one new one".
void IndefiniteBeforeOne(CEngine* e, int l) {
  if (!Single(e, l) || !Has(e, l, 'm')) return;
  const TranslationVariant* t = GetTranslationAt(e, I16(l), 0, 0);
  if (t == nullptr || std::strcmp(t->text, "one") != 0) return;
  // The article has to suit the word spoken after it, which is the adjective and not "one".
  // Without a translation there, "a" is used.
  const TranslationVariant* adjective = GetTranslationAt(e, I16(l + 1), 0, 0);
  SetTranslationAt(e, I16(l), adjective != nullptr && ChooseAOrAn(adjective->text) != 0 ? "an" : "a");
}

// Step 5: an adjective standing for a noun gets "one".
void AdjectiveAsOne(CEngine* e, int16_t p, int a, int b) {
  // The cheap tests first: the group and governor searches cost the most.
  if (V(e, a) || V(e, b) || Has(e, p - 1, 'n') || HasCode(e, p, 'a', 31, 'q') || V(e, FindNounGroupHead(e, p))) return;
  if (NextBlocksNoun(e, p) || !NominalUseConfirmed(e, p)) return;
  const int gov = Governor(e, p);
  // A governed adjective is left alone unless an unambiguous article stands directly before it.
  if (V(e, gov) && !(Single(e, p - 1) && Has(e, p - 1, 't'))) return;
  DropByShortCodeAt(e, p, kNominalMarks, 0);
  bool flagS = HasCode(e, p, 'a', 31, 's');
  if (HasCode(e, p, 'a', 31, 'q')) {
    KeepByShortCodeAt(e, p, "\xAC");
    flagS = true;
  }
  // Readings marked 's' or 'A' become nouns without "one", and so does '2' when there is a
  // governing word.
  if (!HasCode(e, p, 'a', 31, 's') && !HasCode(e, p, 'a', kPosSecondSemantic, 'A') &&
      !(HasCode(e, p, 'a', kPosSecondSemantic, '2') && V(e, gov))) {
    AddCodedTranslationAt(e, p, I16(transfer::NounStart() + 2), 1, "one", 1);
    IndefiniteBeforeOne(e, p - 1);
  }
  CWord* w = W(e, p);
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    CHomonym* h = w->homonyms.GetAt(i);
    // Saved first because the table below overwrites position 32, while letter 34 still depends on
    // the old value.
    const char old32 = h->grammarCode[32];
    const struct { int k; char ch; } kCodes[] = {{4, '0'}, {5, '0'}, {8, 'x'}, {31, '0'}, {32, '0'}, {35, '0'}, {14, 'S'}};
    for (const auto& c : kCodes) h->grammarCode[c.k] = c.ch;
    if (flagS) h->grammarCode[16] = 's';
    SetCode34FromOld32(e, p, i, old32);
  }
  // From here no reading answers to class 'a', so flagS and the translation had to be settled
  // above.
  MakeClass(w, 'n');
  ApplyFeatureOp(e, w, 'n', '&', 0, 4, -1, 0, -1, 0, -1, 0);
  ApplyFeatureOp(e, w, 'n', '-', 2, 4, -1, 0, -1, 0, -1, 0);
}

void ThingReading(CEngine* e, int p, int i, bool tMark) {
  CHomonym* h = W(e, p)->homonyms.GetAt(i);
  char* g = h->grammarCode;
  // Several letters change places: 4 goes to 6, 5 to 7 and 7 to 30, while 4, 5 and 7 are
  // themselves rewritten. Reading them inside the loop would pick up new values, for instance '0'
  // instead of the old letter 4.
  const char old4 = g[4], old5 = g[5], old7 = g[7], old31 = g[31], old32 = g[32], old33 = g[33], old34 = g[34];
  const struct { int k; char ch; } kCodes[] = {{4, '0'}, {5, '0'}, {6, old4}, {7, old5}, {8, 'l'}, {14, 'S'},
                                               {16, old31}, {30, old7}, {31, '0'}, {32, 'm'}, {35, 'b'},
                                               {37, old33}, {38, old34}, {54, '0'}, {55, '0'}, {56, '0'}, {57, '0'}};
  for (const auto& c : kCodes) g[c.k] = c.ch;
  SetCode34FromOld32(e, p, i, old32);
  // Overrides the letter 34 just set. If the old letter 32 was '0', a "1" is already in front, so
  // the short code then starts with "21".
  if (tMark) {
    g[34] = 't';
    PrependShortCodeCharsToHomonymAt(e, I16(p), I16(i), "2");
  }
}

// Step 6: after the neuter article, a row of adjectives becomes one noun "thing".
void AdjectiveAsThing(CEngine* e, int16_t p) {
  // The code letters first: the group search costs the most.
  if (!CodeIs(e, p - 1, 't', 4, 'o') && !(CodeIs(e, p, 'a', 28, 'o') && HasCode(e, p, 'a', 31, 's'))) return;
  if (!(CanBe(e, 1, 1, p, 'a') || CanBe(e, 4, 1, p, 'a')) || HasGroupNoun(e, p, 1)) return;
  DropByShortCodeAt(e, p, kNominalMarks, 0);
  // Takes in one separator and one adjective per round. A separator without a conjunction reading
  // is accepted only before an unambiguous adjective.
  while (V(e, p + 2) && Separator(e, p + 1) && Has(e, p + 2, 'a') && (Has(e, p + 1, 'c') || Single(e, p + 2))) {
    KeepAdjectiveReadingAt(e, I16(p + 2));
    DropByShortCodeAt(e, I16(p + 2), kNominalMarks, 0);
    // The same call twice is intended: with p = 4, the first removes the separator at 5, the
    // adjective from 6 moves to 5, and the second takes that in.
    JoinFold(e, p, p + 1, p);
    JoinFold(e, p, p + 1, p);
  }
  // The next member of the row still has readings of several classes, so the conversion is not
  // made in this run.
  if (V(e, p + 2) && Separator(e, p + 1) && Has(e, p + 2, 'a') && Mixed(e, p + 2)) return;
  if (HasCode(e, p, 'a', 31, 'q')) KeepByShortCodeAt(e, p, "\xAC");
  if (Has(e, p - 1, 't')) KeepArticleReadingAt(e, I16(p - 1));
  CWord* w = W(e, p);
  CHomonym* first = FirstHomonym(w);
  // Must be worked out before MakeClass, because HasCode asks for an 'a' reading.
  const bool tMark = HasCode(e, p, 'a', kPosSecondSemantic, 'A') || (first != nullptr && first->grammarCode[27] == 'n');
  for (int i = 0; i < w->homonyms.Count(); ++i) ThingReading(e, p, i, tMark);
  MakeClass(w, 'n');
  ApplyFeatureOp(e, w, 'n', '&', 0, 4, -1, 0, -1, 0, -1, 0);
  // With a 'd' preposition and its noun group behind it, the new noun gets no "thing".
  if (V(e, p + 2) && CodeIs(e, p + 1, 'p', 3, 'd') && HasGroupNoun(e, p + 1, 1)) return;
  // A word converted with tMark has 't' at 34 and stops here as well.
  if (CodeIs(e, p - 2, 's', 8, 't') || CodeIs(e, p, 'n', 34, 't') || FindHomonymWithShortCodeCharAt(e, p, "2") != 0)
    return;
  AddTranslationAt(e, p, "thing", 1);
}

}  // namespace

// The position is a reference because joining an adverb moves the adjective one place left; a
// caller has to go on with the updated value.
void TranslateSuchAsLike(CEngine* e, int16_t& p) {
  if (e == nullptr || !V(e, p)) return;
  int a = -1, b = -1;
  if (!CandidateNouns(e, p, a, b)) return;
  if (HasCode(e, p, 'a', kPosSecondSemantic, '8') && !SuchAsLike(e, p, a)) return;
  if (HasCode(e, p, 'a', kPosSecondSemantic, 'D')) PerYear(e, p);
  // No position class is chosen while both nouns are candidates and one of them is still
  // ambiguous, nor for a word with 'g' at 6.
  if (!HasCode(e, p, 'a', 6, 'g') && !(V(e, a) && V(e, b) && (Mixed(e, a) || Mixed(e, b))))
    ApplyPlace(e, p, ChoosePlace(e, p, a, b));
  AdjectiveAsOne(e, p, a, b);
  AdjectiveAsThing(e, p);
}

}  // namespace es_en
