// The families of '0' words of subclass 0xA1 (an adjective or an adverb by
// their place; '9' words join at the second step) and 0xA8 (degree words
// that open multi-word adverbials and correlatives: "no menos de", "en
// cuanto a", "y tanto", "tan ... como", "así", "también").
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/degree_words.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

constexpr int16_t kFixed = 32000;
constexpr int16_t kAdjectiveOther = 711;  // "tant", "tan poc"
constexpr int16_t kAdjectiveOA = 601;     // "un"
constexpr int16_t kVerbD = 914;           // "d" (decir: "as you put it", "como dice")
constexpr char kSemantic1241[] = "tu\xED";
// The literal is split because a hex escape takes in every hex digit after it: joined up, \x18 and
// the following b would be read as one escape. Keep the split there when editing the set.
constexpr char kTimeLetters1210[] = "\xABy" "B#\x18" "b\xE8" "GFsH";
constexpr char kAsi[] = "as\xA1";
constexpr char kTambien[] = "tambi\x82n";

// Letter k of the block counts from 1. A word outside the sentence yields '0', a letter no caller
// compares with, so tests for equality simply fail at the sentence edges.
char Block(CEngine* e, int16_t i, char c, int k) { return InSentence(e, i) ? GetClassBlockAt(e, i, c)[k - 1] : '0'; }
char* CodeOf(CEngine* e, int16_t i) { return WordOrDummy(e, i).code; }
// False outside the sentence, so the negated test in Tail also holds when the word it found is the
// last one.
bool IsVerb(CEngine* e, int16_t i) { return InSentence(e, i) && IsVerbCode(e, e->words[i].code); }
bool NumberLike(CEngine* e, int16_t i) { return HasOneOf(e, i, 1241, kSemantic1241); }

// The three outcomes below share one shape: rewrite the current word's reading and return kClose,
// so that a rule can end the family with a single return.
AdverbialEnd Adjective(AdverbialCall& c) {
  MakeAdjectiveBeforeTo(c.e, c.W(), ' ');
  return AdverbialEnd::kClose;
}
AdverbialEnd AdjectiveA0(AdverbialCall& c) {
  MakeAdjectiveBeforeTo(c.e, c.W(), 'v');
  return AdverbialEnd::kClose;
}
AdverbialEnd Adverb(AdverbialCall& c) {
  MakeAdverbBeforeTo(c.e, c.W());
  return AdverbialEnd::kClose;
}

// Word i, made an adjective on a copy of its code, governs the preposition
// that word i+1 is.
bool AdjectiveGovernsNextWord(CEngine* e, int16_t i) {
  if (!InSentence(e, i) || !InSentence(e, i + 1)) return false;
  // The trial runs on a copy because the answer may be no; FinalTest then still needs the word's
  // undecided code to make it an adverb. The code array must hold at least kCodeSize + 1
  // characters, as that many are read.
  char copy[kCodeSize + 1];
  std::memcpy(copy, e->words[i].code, sizeof copy);
  SelectAdjectiveClass(e, copy);
  return g_laterRules.governsPreposition(e, e->words[i + 1].code, copy, nullptr) != 0;
}

// The last rules for a word that no earlier step settled. The first match wins, so their order is
// part of the result, and with no match the word becomes an adverb.
AdverbialEnd FinalTest(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const bool afterStart = w > c.ClauseStart();
  if (InSentence(e, w + 2) &&
      (Has(e, w + 1, 1, 'n') || (Has(e, w + 1, 1, 'x') && g_laterRules.isPreModifier(e, c.At(2)) != 0)))
    return Adjective(c);
  if (Has(e, w + 1, 2, '8')) return Adjective(c);
  // The word is coordinated with an 'a' word after a comma or conjunction. The separator is set to
  // 'c' in both cases, so from here on a comma reads as a conjunction.
  if (HasOneOf(e, w + 1, 1, ",c") && Has(e, w + 2, 1, 'a')) {
    MakeAdjectiveBeforeTo(e, w, ' ');
    PutLetter(e, w + 1, 1, 'c');
    return AdverbialEnd::kClose;
  }
  // One 'd' word with 'D' at 6 is stepped over, so with w = 6 the conjunction is looked for at 4
  // instead of 5, and the first coordinated member just before it.
  const int16_t d = Has(e, w - 1, 1, 'd') && Has(e, w - 1, 6, 'D') ? c.At(-2) : c.At(-1);
  if (Has(e, d, 1, 'c') && HasOneOf(e, d - 1, 1, "ae")) return Adjective(c);
  if (Has(e, w - 1, 1, '0') && Has(e, w - 1, 2, 'l') && Has(e, w + 1, 1, 'y') && Has(e, w + 1, 2, '6'))
    return Adjective(c);
  if (afterStart && Has(e, w - 1, 1, 'd') && HasOneOf(e, w + 1, 1, "anyx")) return Adjective(c);
  // The bound keeps word w - 2 past the previous clause end: with that end at 4, w is at least 7
  // and the word examined is 5 or later.
  if (w > c.previousClauseEnd + 2 && ((Has(e, w - 1, 1, 'd') && Has(e, w - 1, 4, 'd')) || Has(e, w - 1, 1, 'f')) &&
      (IsLinkingWord(e, c.At(-2)) != 0 || g_laterRules.isDeterminerOrQuantifier(e, c.At(-2)) != 0))
    return AdjectiveA0(c);
  if (HasOneOf(e, w, 32, "0 ")) return Adverb(c);
  if (AdjectiveGovernsNextWord(e, w)) {
    // Before '=' the word only receives the mark at 1234 and closes; neither the adjective nor the
    // adverb reading is chosen here.
    if (Has(e, w + 1, 1, '=')) {
      PutLetter(e, w, 1234, '=');
      return AdverbialEnd::kClose;
    }
    return Adjective(c);
  }
  return Adverb(c);
}

}  // namespace

AdverbialEnd RunPositionFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // Step 1 is the only place that picks the noun reading for the word itself. Once it fails, that
  // reading is dropped, and the steps from 2 on decide between adjective and adverb.
  if (HasOneOf(e, w - 1, 1, "stp") && IsGroupOfType(e, 2, 3, w, 0, 0) != 0) {
    MakeNounAt(e, w);
    return AdverbialEnd::kClose;
  }
  DropNounReadingAt(e, w);
  return RunPositionFamilyFromStep2(c);
}

// Steps run in order and the first one that returns decides. Steps 2 and 6 only adjust codes and
// go on, so later tests see the following word as step 2 left it.
AdverbialEnd RunPositionFamilyFromStep2(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const bool afterStart = w > c.ClauseStart();
  // 2
  if (HasNounReading(e, c.At(1)) != 0 && Has(e, w + 2, 1, 'v') && !(Has(e, w - 1, 1, 'j') && Has(e, w - 1, 5, 'h')))
    MakeNounAt(e, c.At(1));
  // 3
  if (afterStart && Block(e, c.At(-1), 'x', 2) == '8' && g_laterRules.isPreModifier(e, c.At(1)) != 0) return Adverb(c);
  // 4
  if (Has(e, w + 1, 1, 'g') && HasOneOf(e, w + 1, 2, "16p"))
    return HasOneOf(e, w - 1, 1, "ts") ? Adjective(c) : Adverb(c);
  // 5
  if (Has(e, w - 1, 1, 'd') && HasOneOf(e, w - 1, 1081, "sa") && g_laterRules.isSingularDeterminerAt(e, c.At(1)) != 0 &&
      !Has(e, w, 11, 'o'))
    return Adjective(c);
  // 6
  if (HasOneOf(e, w, 11, "b8")) g_laterRules.setVerbTransitivity(e, w, ' ', 1);
  // 7
  if (HasOneOf(e, w - 1, 1210, kTimeLetters1210)) return Adverb(c);
  // 8
  if (!HasOneOf(e, w, 11, "ho") && Has(e, w - 1, 1, 'n') && Has(e, w - 1, 2, 'g') &&
      IsGroupOfType(e, 4, 3, w, 0, 0) != 0)
    return Adjective(c);
  // 9; before an article the word is no predicate adjective but the adverb
  // of the noun group after it ("This is just an example": Esto es s\xA2lo
  // un ejemplo).
  const int16_t back = FindNeighbourSkippingAdverbs(e, w, static_cast<int16_t>(w - c.ClauseStart()), 0);
  // A linking word behind favours the adjective, but an adjective directly after the word blocks
  // this unless the word's own 'a' block has '5' at 4.
  if (InSentence(e, back) && IsLinkingWord(e, back) != 0 && !Has(e, w + 1, 1, 't') &&
      (!(InSentence(e, w + 1) && IsAdjectiveCode(e, e->words[w + 1].code)) || Block(e, w, 'a', 4) == '5') &&
      Block(e, w, 'a', 3) != 'a' && !(FindChar(Block(e, w, 'd', 3), "cb") != 0 && Block(e, c.At(1), 'r', 2) == 'c'))
    return Adjective(c);
  // 10
  if (Has(e, w - 1, 1, 't') && (Has(e, w - 1, 4, 'e') || !Has(e, w, 9, 'c'))) return Adjective(c);
  // 11
  if (Has(e, w, 9, 'c')) {
    // Every path of this step returns, so a word with 'c' at 9 never reaches step 12 or beyond.
    if (HasOneOf(e, w + 1, 1, "nx") || Has(e, w + 1, 2, '8')) return Adjective(c);
    // Both neighbours must fit: a listed class on the right alone is not enough without a listed
    // one on the left.
    if ((HasOneOf(e, w + 1, 1, "gnaxyh") || Has(e, w + 1, 2, '9') || (Has(e, w + 1, 1, 's') && Has(e, w + 1, 2, '3'))) &&
        (HasOneOf(e, w - 1, 1, "ctsphdv") || (Has(e, w - 1, 1, 'n') && (Has(e, w - 1, 2, 'g') || Has(e, w - 1, 5, 's')))))
      return Adjective(c);
    if (Block(e, c.At(1), 'v', 10) == 'l') return Adjective(c);
    const int16_t k = FindNeighbourSkippingAdverbs(e, w, 3, 0);
    if (InSentence(e, k) && Has(e, k, 1, 'c') && HasAdjectiveReading(e, static_cast<int16_t>(k - 1)) != 0)
      return Adjective(c);
    // This rewrite has to stay after the adjective tests, since one of them looks for 's' on this
    // same preceding word.
    if (Has(e, w - 1, 1, 's') && Has(e, w - 1, 3, 'f')) {
      PutLetter(e, w - 1, 1, 'd');
      PutLetter(e, w - 1, 3, '0');
      SetFixedTranslation(e, c.At(-1), "no");
    }
    return Adverb(c);
  }
  // 12
  if (Has(e, w + 1, 1, 'c') && Has(e, w + 2, 1, '0') && Has(e, w + 2, 2, '9') && InSentence(e, w + 3) &&
      IsGroupOfType(e, 4, 3, c.At(3), 0, 0) != 0)
    return Adjective(c);
  // 13
  if (afterStart && g_laterRules.isPreModifierOrPreposition(e, c.At(-1)) != 0) {
    // After a modifier or preposition the adjective is the norm. The adverb needs two things: the
    // preceding word is no determiner or quantifier, and what follows is a listed class or the
    // clause end.
    if (g_laterRules.isDeterminerOrQuantifier(e, c.At(-1)) == 0 &&
        (HasOneOf(e, w + 1, 1, "=pts") || IsClauseEnd(e, c.At(1)) ||
         (Has(e, w + 1, 1, '0') && HasOneOf(e, w + 1, 2, "qrl\xA8"))))
      return Adverb(c);
    return Adjective(c);
  }
  // 14
  if (Has(e, w, 7, 't') && Has(e, w + 1, 7, 't')) return Adjective(c);
  if (afterStart && Has(e, w - 1, 1, 'm')) {
    // The letter at 4 of the 'm' word must pair with the class that follows: 'e' with 'y', 'm'
    // with 'x'. So 'e' before an 'x' word gives the adverb, as does '1' at 5.
    const bool adjective = !Has(e, w - 1, 5, '1') && ((Has(e, w - 1, 4, 'e') && Has(e, w + 1, 1, 'y')) ||
                                                      (Has(e, w - 1, 4, 'm') && Has(e, w + 1, 1, 'x')));
    return adjective ? Adjective(c) : Adverb(c);
  }
  if (afterStart && Has(e, w - 1, 1, 'j') && Has(e, w - 1, 5, 'h') && !HasOneOf(e, w + 1, 1, "an")) return Adverb(c);
  return FinalTest(c);
}

namespace {

// Shared ending of the degree family for steps that may leave work in the rest of the clause. It
// makes up to two independent rewrites and always closes.
AdverbialEnd Tail(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // Handles "as you put it": with w = 1, the scan starts at 3, finds "put" followed by the 'm'
  // word at 4, and gives the verb the stem of decir. The scan reaches w + 8 at most and stops at
  // the first hit.
  for (int16_t k = c.At(2); k <= w + 8 && InSentence(e, k); ++k) {
    if (Has(e, w, 5, 'a') && HasOneOf(e, k, 1, "vz") && Has(e, k, 13, 'u') && Has(e, k + 1, 1, 'm') &&
        Has(e, k + 1, 2, '3')) {
      SetCodeTemplate(e, k, "v0090000000i000");
      g_laterRules.setWordTranslation(e, k, "d", kVerbD, 1);
      KeepAdverbTranslations(e, w);
      SetCodeTemplate(e, static_cast<int16_t>(k + 1), "d0000000");
      SetFixedTranslation(e, static_cast<int16_t>(k + 1), "");
      break;
    }
  }
  if (Has(e, w, 5, 's')) {
    // Completes the pair "tan ... que": the partner found ahead becomes a 'jj' word. It is left
    // alone after a preposition, after certain 'm' words, or directly before a verb.
    const int16_t r = g_laterRules.findWordWithLetter(e, w, 2, 10, 0, 1, "\xAF");
    if (InSentence(e, r) && !Has(e, r - 1, 1, 'p') && !(Has(e, r - 1, 1, 'm') && HasOneOf(e, r - 1, 7, "bn")) &&
        !IsVerb(e, static_cast<int16_t>(r + 1))) {
      SetCodeTemplate(e, r, "jj");
      SetFixedTranslation(e, r, "que");
    }
  }
  return AdverbialEnd::kClose;
}

// Step 7: true when the degree word found its partner and the family ends.
bool DegreeBeforePredicate(AdverbialCall& c, int16_t a) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // These changes stay even when the function returns false; the caller then goes on to Tail with
  // the word already turned into "tan" or its alternative.
  if (Has(e, w, 5, 's')) {
    if (Has(e, w + 1, 5, 't') && Has(e, w + 1, 1, 'd')) {
      SetFixedTranslation(e, w, kAsi);
      SetCodeTemplate(e, w, "j0");
    } else {
      SetFixedTranslation(e, w, "tan");
      SetCodeTemplate(e, w, "d0");
    }
  }
  int16_t h = g_laterRules.findWordWithLetter(e, w, 2, 10, 0, 2, "\xA8");
  // A candidate with 'a' at 5 right after a conjunction is passed over and the search resumes from
  // it. The equality check prevents an endless loop if the search returns the same word.
  while (InSentence(e, h) && Has(e, h, 5, 'a') && Has(e, h - 1, 1, 'c')) {
    const int16_t again = g_laterRules.findWordWithLetter(e, h, 2, 10, 0, 2, "\xA8");
    if (again == h) break;
    h = again;
  }
  (void)a;
  if (!(InSentence(e, h) && (Has(e, h, 5, 'a') || Has(e, h, 1, 'd')))) return false;
  // The letter at 5 must be read before the template is written, because the template puts '0'
  // there. For the same reason the letter at 9 is put in afterwards.
  if (Has(e, w, 5, 'a')) SetFixedTranslation(e, w, "tan");
  SetCodeTemplate(e, w, "d00d00000");
  PutLetter(e, w, 9, '\xA8');
  // The first and last marks at 1331 are set only if no further candidate follows h; otherwise the
  // pair is accepted without them.
  if (g_laterRules.findWordWithLetter(e, h, 2, 10, 0, 2, "\xA8") == 0) {
    PutLetter(e, w, 1331, 'f');
    PutLetter(e, h, 1331, 'l');
    KeepAdverbTranslations(e, h);
  }
  if (Has(e, w + 1, 1, 'y') && Has(e, w + 1, 2, 'v')) DropVerbReadingAt(e, c.At(1));
  return true;
}

}  // namespace

AdverbialEnd RunOpeningDegreeFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // Saved before any step can overwrite the code. Step 5 of the position family reads this copy on
  // a preceding 'd' word, so a degree word that has become 'd' is still recognised by its former
  // letter.
  PutLetter(e, w, 1081, LetterAt(e, w, 5));
  // The word the degree applies to, past one 'd' word: with w = 4 and a 'd' at 5, a is 6.
  const int16_t a = Has(e, w + 1, 1, 'd') ? c.At(2) : c.At(1);
  // 1 and 2
  if (Has(e, w, 5, 'M') &&
      (HasOneOf(e, a, 1, "ze") || (HasOneOf(e, a, 1, "ta") && Has(e, w - 1, 1, ',') && w >= c.ClauseStart() + 2 &&
                                   Has(e, w - 2, 1, 'n')))) {
    MakeAdverbAt(e, w);
    return AdverbialEnd::kClose;
  }
  // 3
  if (Has(e, w, 4, 'z') && (Has(e, w + 1, 1, 'h') || NumberLike(e, c.At(1)) ||
                            (Has(e, w + 1, 1, 't') && Has(e, w + 2, 1, 'n') && Has(e, w + 2, 7, '&')))) {
    // No return here: the later steps still run, but on the new code, whose fifth letter is '0'.
    SetCodeTemplate(e, w, "d00k00000");
    SetFixedTranslation(e, w, "no menos de");
  }
  // 4
  if ((Has(e, w, 5, 'a') && Has(e, w + 1, 1, '=')) || (Has(e, w + 1, 1, 'f') && Has(e, w + 2, 1, '='))) {
    // k is the '=' word, either directly after the degree word or one further on behind an 'f'
    // word. What follows k decides: a verb class leaves k's code alone, anything else makes k a
    // preposition carrying the whole phrase.
    const int16_t k = Has(e, w + 1, 1, '=') ? c.At(1) : c.At(2);
    SetCodeTemplate(e, w, "d0");
    if (HasOneOf(e, k + 1, 1, "vyi")) {
      PutLetter(e, w + 1, 1313, 'i');
      SetFixedTranslation(e, w, " ");
    } else {
      PutLetter(e, w, 1306, 'd');
      SetFixedTranslation(e, w, " ");
      SetCodeTemplate(e, k, "p000000");
      PutLetter(e, k, 4, '0');
      SetFixedTranslation(e, k, "en cuanto a");
    }
  }
  // 5
  if ((HasOneOf(e, w + 1, 1, "ad") || HasOneOf(e, w + 1, 2, "9\xA1")) &&
      (Has(e, w + 2, 1, '\xAF') || (Has(e, w + 2, 1, 'd') && Has(e, w + 2, 2, '\xA8')))) {
    SetCodeTemplate(e, w, "d0");
    SetFixedTranslation(e, w, "tan");
    if (Has(e, w + 2, 1, '\xAF')) {
      PutLetter(e, w + 2, 1, 'j');
      PutLetter(e, w + 2, 2, 'j');
    }
    return Tail(c);
  }
  // 6
  if (Has(e, w, 5, 's') && Block(e, c.At(-1), 'c', 2) == 'e' && w >= 3) {
    // The bound w >= 3 ensures that the group search starts at word 1 or later.
    const int16_t g = FindGroupStart(e, c.At(-2), 0, nullptr);
    const bool singular = InSentence(e, g) && g_laterRules.isSingularDeterminerAt(e, g) != 0;
    if (InSentence(e, g) && (Has(e, g, 1, 'h') || singular)) {
      if (singular) {
        // Eight letters are copied without a terminator, so the code from the ninth position on is
        // kept. The determiner becomes an 'h' word, translated "un", like the number that the
        // other branch expects.
        std::memcpy(CodeOf(e, g), "h00e1000", 8);
        g_laterRules.setWordTranslation(e, g, "un", kAdjectiveOA, 1);
      }
      std::memcpy(CodeOf(e, c.At(-1)), "d0000000", 8);
      std::memcpy(CodeOf(e, w), "d0000000", 8);
      SetFixedTranslation(e, c.At(-1), "");
      SetFixedTranslation(e, w, "y tanto");
      return Tail(c);
    }
  }
  // 7
  const bool predicateAhead = (HasOneOf(e, a, 1, "aze") || HasOneOf(e, a, 2, "89v") || c.fragment != 0) &&
                              !Has(e, a, 12, 'a') &&
                              (IsGroupBreakAfter(e, a) != 0 || g_laterRules.isSingularDeterminerAt(e, static_cast<int16_t>(a + 1)) != 0);
  if ((InSentence(e, a) && predicateAhead) || (Has(e, w + 1, 1, 'd') && IsGroupBreakAfter(e, c.At(1)) != 0)) {
    if (DegreeBeforePredicate(c, a)) return AdverbialEnd::kClose;
    return Tail(c);
  }
  // 8
  if (Has(e, w + 1, 1, '0') && Has(e, w + 1, 2, 'q') && HasOneOf(e, w + 1, 5, "ql\xA8")) {
    SetCodeTemplate(e, w, "d00ds00000");
    PutLetter(e, w, 1291, 'b');
    // Provisional: it stands if no partner turns up. With a partner, the next word takes a stem
    // that already contains "tan", and this translation is replaced.
    SetFixedTranslation(e, w, "tan");
    for (int16_t k = c.At(2); k <= w + 7 && InSentence(e, k); ++k) {
      // The partner may still be undecided ('0') or already settled as 'd'. An undecided one
      // before '=' is refused, since step 4 treats that sequence as a phrase of its own. With w =
      // 2, words 4 to 9 are searched.
      const bool partner = (Has(e, k, 1, '0') && Has(e, k, 2, '\xA8') && Has(e, k, 5, 'a') && !Has(e, k + 1, 1, '=')) ||
                           (Has(e, k, 1, 'd') && Has(e, k, 2, '\xA8'));
      if (!partner) continue;
      PutLetter(e, w, 1331, 'f');
      PutLetter(e, k, 1331, 'l');
      if (Has(e, k, 1, '0')) SetFixedTranslation(e, k, "como");
      g_laterRules.setWordTranslation(e, c.At(1), Has(e, w + 1, 5, 'l') ? "tan poc" : "tant", kAdjectiveOther, 1);
      SetFixedTranslation(e, w, "");
      break;
    }
    return Tail(c);
  }
  // 9
  if (Has(e, w, 5, 's') && ((HasOneOf(e, w - 1, 1, "vi") && Has(e, w - 1, 17, '0')) || Has(e, w - 1, 1, 'm'))) {
    SetCodeTemplate(e, w, "d0");
    SetFixedTranslation(e, w, kAsi);
    return Tail(c);
  }
  // 10
  if (g_laterRules.isPronounOfClassRM(e, c.At(1)) != 0 &&
      (Has(e, w + 2, 1, 'v') || (Has(e, w + 2, 1, 'y') && Has(e, w + 1, 4, 'm')))) {
    // Before a pronoun and its verb the word acts as a conjunction, so its adverb translations go
    // and a clause is opened with the caller's pending state.
    PutLetter(e, w, 1, 'j');
    DropAdverbTranslations(e, w);
    // "como" is fixed only for a clause of just pronoun and verb: with w = 1, these are words 2
    // and 3, and word 4 must be a stop, comma or conjunction.
    if (Has(e, w, 5, 'a') && HasOneOf(e, w + 1, 4, "me") && HasOneOf(e, w + 1, 5, "23") &&
        HasOneOf(e, w + 3, 1, ".,c") && !Has(e, w, 10, 'p'))
      SetFixedTranslation(e, w, "como");
    OpenClause(e, &e->groups.clauseCount, c.pendingMark, c.pendingValue);
    return Tail(c);
  }
  // 11
  if (w >= c.ClauseStart() + 2 && Has(e, w - 2, 1, 's') && Has(e, w - 2, 5, 's')) {
    PutLetter(e, w, 1, 'p');
    PutLetter(e, w, 5, '0');
    SetFixedTranslation(e, w, "como");
  } else if (Has(e, w - 1, 1, 'p') && Has(e, w, 5, 's')) {
    MakeAdverbAt(e, w);
  } else if (Has(e, w, 5, 's') && HasOneOf(e, w - 1, 1, ",c") && Has(e, w + 1, 1, 'v') && !Has(e, w + 1, 2, '0') &&
             (Has(e, w + 3, 1, '.') || Has(e, w + 4, 1, '.'))) {
    // Pattern of ", so do I.": with w = 5, the verb is 6, the pronoun 7 and the stop 8.
    PutLetter(e, w, 1, 'd');
    PutLetter(e, w + 1, 2, '0');
    SetFixedTranslation(e, w, "@");
    SetFixedTranslation(e, c.At(1), "@");
    // The workspace's own clause-opening state, whatever the caller passed.
    OpenClause(e, &e->groups.clauseCount, &e->groups.pendingMark, &e->groups.pendingValue);
    // The word is put in front of the stop's translation, which places it after the pronoun, as in
    // "yo también."
    g_laterRules.prependWordToTranslation(e, Has(e, w + 3, 1, '.') ? c.At(3) : c.At(4), kTambien, kFixed, 0);
    if (Has(e, w + 2, 1, 'm')) e->words[w + 2].forms[0] = kPronounMemberForm;
  } else if (Has(e, w + 1, 1, 'v') && (Has(e, w + 1, 2, '5') || HasOneOf(e, w + 1, 3, "es")) &&
             (w == c.ClauseStart() || Has(e, w - 1, 1, ','))) {
    g_laterRules.setVerbTransitivity(e, w, ' ', 1);
    SetCodeTemplate(e, w, "d0");
    // Put after the template, which rewrites the code from its start.
    PutLetter(e, w, 5, 'p');
  }
  return Tail(c);
}

}  // namespace en_es
