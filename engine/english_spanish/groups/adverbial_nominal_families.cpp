// The families of '0' words that may be nouns, adjectives, prepositions or
// adverbs: subclass '0' (no class), '2' (adverb, adjective or preposition)
// and '8' (adjective or noun).
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

// Chooses between noun, adjective, preposition and adverb for '0' words of subclass '0', '2' and
// '8', and writes the choice into the word's code. BuildAdverbialGroup calls the three Run
// functions through its family table. They test the neighbouring words in a fixed order and the
// first match decides, so moving a test changes results. Subclass '2' splits into two helpers by
// what stands before the word, and '8' falls through to NoBreakRules8 when no phrase break
// follows. They all answer kClose, so the closing rule and the group push still come afterwards.
constexpr char kSemantic1241[] = "tu\xED";

char Block(CEngine* e, int16_t i, char c, int k) { return GetClassBlockAt(e, i, c)[k - 1]; }

// The first '#' of word i's text lies after its second character.
bool HasRealTranslation(const CEngine* e, int16_t i) {
  // The '#' must be at index 2 or later: "ab#" passes, "a#" fails, and so does a text without '#'.
  if (!InSentence(e, i)) return false;
  const char* hash = std::strchr(e->words[i].translation, '#');
  return hash != nullptr && hash - e->words[i].translation >= 2;
}

// "d0000000" and blanks over positions 1 to 27, the tail cleared.
void PlainAdverbCode(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  // Blanks go in first and the eight letters over them, which leaves positions 9 to 27 blank; the
  // other order would erase the letters.
  std::memset(e->words[i].code, ' ', 27);
  std::memcpy(e->words[i].code, "d0000000", 8);
  ClearCodeTail(e, i);
}

// The range test must come first, since callers pass w + 1, which can lie past the last word.
bool IsNounAtCode(CEngine* e, int16_t i) { return InSentence(e, i) && IsNounCode(e, e->words[i].code); }
bool IsAdjectiveAtCode(CEngine* e, int16_t i) { return InSentence(e, i) && IsAdjectiveCode(e, e->words[i].code); }

// Subclass '2', step 6 on: preposition or adverb.
AdverbialEnd PrepositionOrAdverb(AdverbialCall& c) {
  // Reached when the words before did not already point to a noun or adjective. The narrow cases
  // come first and the last test defaults to a preposition.
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (GetNounSubclassAt(e, c.At(1)) == 'g' && IsGroupOfType(e, 3, 3, c.At(1), 0, 0) == 0) {
    MakePrepositionAt(e, w);
    return AdverbialEnd::kClose;
  }
  if (HasOneOf(e, w, 17, "4C") && IsNounAtCode(e, c.At(1)) && Block(e, c.At(1), 'n', 6) == 'p') {
    MakeAdjectiveAt(e, w);
    return AdverbialEnd::kClose;
  }
  const int16_t h = FindNeighbourSkippingAdverbs(e, w, 3, 0);
  // An adjective after a linking word is accepted only if no group follows that a preposition
  // could govern.
  if (InSentence(e, h) && IsLinkingWord(e, h) != 0 && Block(e, w, 'a', 4) == 'f' &&
      IsGroupOfType(e, 4, 3, c.At(1), 0, 0) == 0) {
    MakeAdjectiveAt(e, w);
    return AdverbialEnd::kClose;
  }
  const ClauseWorkspace& clause = e->clause;
  const GroupAnalysis& g = e->groups;
  // 0 means that no head was found. The count and the group number are both range-checked before
  // they index the arrays, so a clause without predicates leaves 0 here.
  int16_t head = 0;
  if (clause.predicateCount > 0 && clause.predicateCount <= kPredicateMax) {
    const int16_t group = clause.predicates[clause.predicateCount - 1];
    if (group >= 0 && group < kGroupSlots) head = g.groupHead[group];
  }
  const int16_t first = e->firstWord;
  // Directly after the verb, or with one 'd' word between: with the head at 4, word 5 qualifies,
  // and word 6 only if word 5 is 'd'. An 'i' word before counts in the same way without being the
  // head.
  const bool followsVerb = (head != 0 && (w == head + 1 || (w == head + 2 && Has(e, w - 1, 1, 'd')))) ||
                           (w > first && Has(e, w - 1, 1, 'i')) ||
                           (w > first + 1 && Has(e, w - 2, 1, 'i') && Has(e, w - 1, 1, 'd'));
  if (followsVerb && IsGroupOfType(e, 3, 3, w, 0, 0) != 0) {
    // Steps over the 'd' word so that the test at position 19 is made on the verb itself.
    const int16_t m = Has(e, w - 1, 1, 'd') ? c.At(-2) : c.At(-1);
    if (Has(e, m, 19, 'i')) {
      // With 'i' at 19 the adjective is ruled out: a following group makes the word a preposition,
      // otherwise it is an adverb.
      if (IsGroupOfType(e, 4, 3, c.At(1), 0, 0) != 0) {
        MakePrepositionAt(e, w);
      } else {
        KeepAdverbTranslations(e, w);
        PlainAdverbCode(e, w);
      }
    } else {
      MakeAdjectiveAt(e, w);
    }
    return AdverbialEnd::kClose;
  }
  if ((IsGroupOfType(e, 4, 3, c.At(1), 0, 0) == 0 || (Has(e, w + 1, 1, 'm') && Has(e, w + 1, 6, 'r'))) &&
      !HasOneOf(e, w + 1, 1, "st")) {
    // Here the word stays a preposition although no group follows; it changes places with the 'p'
    // word after it.
    if (HasOneOf(e, w, 17, "4C") && Has(e, w + 1, 1, 'p') && Has(e, w + 1, 5, 'h')) {
      MakePrepositionAt(e, w);
      PlainAdverbCode(e, c.At(1));
      SetFixedTranslation(e, c.At(1), "@");
      // The swap comes last because the steps above address both words by their old numbers.
      g_laterRules.swapWords(e, w, c.At(1));
    } else {
      KeepAdverbTranslations(e, w);
      PlainAdverbCode(e, w);
    }
    return AdverbialEnd::kClose;
  }
  // An adjective needs both a 't' or 'f' at 13 and an adjective or noun next; if either is missing
  // the word is a preposition.
  if (!HasOneOf(e, w, 13, "tf") || (!IsAdjectiveAtCode(e, c.At(1)) && !IsNounAtCode(e, c.At(1))))
    MakePrepositionAt(e, w);
  else
    MakeAdjectiveAt(e, w);
  return AdverbialEnd::kClose;
}

// Subclass '2', step 7: noun, preposition or adjective.
AdverbialEnd NounPrepositionOrAdjective(AdverbialCall& c) {
  // Used when the word before suggests a noun phrase. The noun is tried first, and a comma or a
  // 'v' word with 'm' at 9 only removes the preposition reading, which leaves the rest open.
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (IsGroupOfType(e, 3, 3, w, 0, 0) == 0 || (Has(e, w + 1, 1, 'z') && Has(e, w + 1, 13, '4')))
    MakeNounAt(e, w);
  else if (GetNounSubclassAt(e, c.At(1)) == 'g')
    MakePrepositionAt(e, w);
  else if (Has(e, w + 1, 1, ',') || (Has(e, w + 1, 1, 'v') && Has(e, w + 1, 9, 'm')))
    DropPrepositionReadingAt(e, w);
  else
    MakeAdjectiveAt(e, w);
  return AdverbialEnd::kClose;
}

// Subclass '8': the two outcomes.
AdverbialEnd Adjective8(AdverbialCall& c) {
  MakeAdjectiveOnly(c.e, c.W());
  return AdverbialEnd::kClose;
}
AdverbialEnd Noun8(AdverbialCall& c) {
  MakeNounAndBuildGroup(c.e, c.W());
  return AdverbialEnd::kClose;
}

// Rule 6.8 of subclass '8' (no break after w).
AdverbialEnd NoBreakRules8(AdverbialCall& c) {
  // Weighs the next word when the phrase runs on. A bare kClose here means undecided: the word
  // keeps its code and no reading is removed.
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (HasOneOf(e, w + 1, 1, "ez") && !IsNounAtCode(e, c.At(1)) && !Has(e, w + 1, kPosCaseLetter, 'L')) return Noun8(c);
  if (Has(e, w + 1, 1, 'a') && Has(e, w, 7, 'n')) return Adjective8(c);
  if (Has(e, w + 1, 1, 'g') && (Has(e, w + 1, 1136, 'Z') || HasOneOf(e, w + 1, 2, "16"))) return Noun8(c);
  if (Has(e, w - 1, 1, 'n')) return AdverbialEnd::kClose;
  // From here on the next word is known to have 'g' at position 1; the rules below depend on that.
  if (!Has(e, w + 1, 1, 'g')) {
    if ((Has(e, w, 7, 'p') || Has(e, w, 6, 't')) && Has(e, w + 1, 1, '0') && Has(e, w + 1, 2, '0')) return Adjective8(c);
    return AdverbialEnd::kClose;
  }
  // Nothing follows the 'g' word in its clause.
  if (IsClauseEnd(e, c.At(2))) return Adjective8(c);
  // 8.5.1 picks 8.5.2 (true) or 8.5.3 (false).
  bool step2;
  if (IsGroupOfType(e, 4, 3, c.At(2), 0, 32) != 0)
    step2 = true;
  else if (Has(e, w + 2, 1, 'z') && IsGroupOfType(e, 4, 3, c.At(3), 0, 0) == 0)
    step2 = true;
  else
    step2 = Has(e, w + 2, 12, 'i');
  // A true step2 only adds this one test. If it fails, the word goes through the same rules as
  // when step2 is false.
  if (step2 && Has(e, w, 7, 'p') && Has(e, w, 13, 'n')) return Adjective8(c);
  if (HasOneOf(e, w + 1, 2, "0p3") && IsGroupOfType(e, 3, 3, c.At(1), 0, 0) == 0 && HasOneOf(e, w, 1241, "0 ")) {
    // Skips adverbs after the 'g' word to find what really follows; k must be positive before it
    // is used as a word number.
    const int16_t k = SkipAdverbRun(e, c.At(2));
    if (k > 0 && (HasOneOf(e, k, 1, "c,v") || (Has(e, k, 1, 'p') && Has(e, k, 5, 'h')))) return Adjective8(c);
  }
  // Written as the exceptions: one true part is enough for a noun. The adjective needs an 'a' in
  // its block, a 'p' word two places on with no group starting there, and the other parts false
  // too.
  if (Block(e, w, 'a', 2) != 'a' || !HasOneOf(e, w + 1, 2, "0p3") || Has(e, w + 1, 12, 'i') ||
      IsGroupOfType(e, 3, 3, c.At(2), 0, 0) != 0 || !Has(e, w + 2, 1, 'p') ||
      (Has(e, w, 9, 'p') && Has(e, w + 1, 2, '0') && Has(e, w + 1, 114, 'a')))
    return Noun8(c);
  return Adjective8(c);
}

}  // namespace

AdverbialEnd RunNoClassFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // Walks back over 'd', 'c' and '"' words to see whether the word opens its clause. With
  // previousClauseEnd 4 and w = 7, words 5 and 6 being 'd' and '"', g stops at 4 if word 4 is none
  // of these, and the word counts as the opening one.
  int16_t g = c.At(-1);
  while (InSentence(e, g) && HasOneOf(e, g, 1, "dc\"")) --g;
  bool toStep5 = false;
  if (g == c.previousClauseEnd && HasRealTranslation(e, w)) {
    PutLetter(e, w, 1, 'n');
    // The 'p' at 1126 is read again when a following word of this subclass is handled: the
    // case-letter branch below refuses a word whose predecessor carries it.
    PutLetter(e, w, 1126, 'p');
    toStep5 = true;
  }
  if (!toStep5) {
    if (g_laterRules.isPreModifierOrPreposition(e, c.At(-1)) != 0 || HasOneOf(e, w - 1, 1, "ljvicm")) {
      if (HasOneOf(e, w + 1, 1, "na") || Has(e, w + 1, 2, '8')) {
        // Before a noun, adjective or '8' word this one is an adjective, unless the next word has
        // '(' in its quote position, which makes it a noun.
        PutLetter(e, w, 1, Has(e, w + 1, kPosQuoteMark, '(') ? 'n' : 'a');
        PutLetter(e, w, 1126, 'p');
      } else if (!Has(e, w, kPosCaseLetter, '0') || HasOneOf(e, w + 1, 1, "xy")) {
        PutLetter(e, w, 1, 'n');
        PutLetter(e, w, 4, 'e');
        PutLetter(e, w, 1126, 'p');
        // Skipped after a 't' word.
        if (!Has(e, w - 1, 1, 't')) g_laterRules.setWordBlockClassLetter(e, w, 'X', 1);
      }
    } else if (HasOneOf(e, w, kPosCaseLetter, "LC") && IsCodePairAt(e, c.At(1), "00") == 0 &&
               (w == e->firstWord || IsCodePairAt(e, c.At(-1), "00") == 0) && !Has(e, w - 1, 1126, 'p') &&
               HasRealTranslation(e, w)) {
      // Reached only when neither neighbour is a "00" word, so a run of unclassed words is not
      // turned into nouns here. The first word of the sentence is spared the test on its left.
      PutLetter(e, w, 1, 'n');
      PutLetter(e, w, 9, 'g');
      PutLetter(e, w, 1126, 'p');
    }
  }
  if (!Has(e, w, 1, 'a')) PutLetter(e, w, 4, 'r');
  return AdverbialEnd::kClose;
}

AdverbialEnd RunAdverbOrPrepositionFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const int16_t first = e->firstWord;
  if (Has(e, w, 13, 't') && (Has(e, w + 1, 1, 'h') || Has(e, w + 1, 2, 'q'))) {
    MakeAdjectiveBeforeTo(e, w, ' ');
    return AdverbialEnd::kClose;
  }
  // The bound on w keeps the test of the previous word inside the sentence.
  if (w > first && HasOneOf(e, w - 1, 1, "hstp") && Block(e, c.At(-1), 'x', 2) != '8')
    return NounPrepositionOrAdjective(c);
  const bool adjectiveBefore = Has(e, w - 1, 1, 'a') || (Has(e, w - 1, 2, '8') && Has(e, w - 1, 11, 'a'));
  if (adjectiveBefore || Has(e, w - 1, 1, 'e') || (Has(e, w - 1, 1, 'n') && Has(e, w - 1, 5, 's'))) {
    // If neither condition holds the word is not yet decided: after an adjective the next rule may
    // still make it one too, otherwise PrepositionOrAdverb takes over.
    if (HasOneOf(e, w, 13, "tf") || (w > first + 1 && Has(e, w - 2, 1, 't'))) return NounPrepositionOrAdjective(c);
  }
  if (w > first && adjectiveBefore && IsGroupOfType(e, 3, 3, w, 0, 0) != 0) {
    MakeAdjectiveAt(e, w);
    return AdverbialEnd::kClose;
  }
  return PrepositionOrAdverb(c);
}

// The rules run from close neighbours to the wider clause. Noun8 and Adjective8 settle the word; a
// bare kClose leaves it with both readings.
AdverbialEnd RunAdjectiveOrNounFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const bool last = w == e->wordCount;
  if (Has(e, w - 1, 1, 't') && Has(e, w + 1, 1, 's') && Has(e, w + 1, 2, '3')) return Adjective8(c);
  if (Has(e, w - 1, 1, 'd') && Has(e, w - 1, 4, 'd') && !Has(e, w, 12, 'a')) return Adjective8(c);
  // The counterpart of the 'z' rule in RunPreRules: the group has to extend beyond the next word,
  // not merely exist.
  if (Has(e, w, 11, 'a') && (HasOneOf(e, w, 13, "n\xA4") || Has(e, w, 12, 'f')) && Has(e, w + 1, 1, 'z') &&
      !Has(e, w + 1, 7, 'x') && !HasOneOf(e, w + 2, 1241, kSemantic1241) && !Has(e, w + 2, 1, 'h') &&
      IsGroupOfType(e, 4, 3, w, 0, 4) > w + 1)
    return Adjective8(c);
  if (Has(e, w + 1, 1, 'n') && !last) {
    if (Has(e, w + 1, kPosQuoteMark, '(')) return Noun8(c);
    bool toRule3 = true;
    if (Has(e, w + 1, 9, 'g')) {
      // The block letter can be '\0', which is tested below before the search so that it never
      // counts as a member of the set.
      const char n4 = Block(e, w, 'n', 4);
      if (Has(e, w, kPosCaseLetter, 'L') || (n4 != '\0' && FindChar(n4, "&li5\xA3") != 0) ||
          (Has(e, w + 1, 5, 'c') && Has(e, w + 1, 7, 'p'))) {
        toRule3 = false;
        return HasOneOf(e, w, 13, "nls") || Has(e, w, 6, 'A') ? Adjective8(c) : Noun8(c);
      }
    }
    if (toRule3) {
      // Before an ordinary noun the adjective is the usual result. The noun wins when the next
      // word carries one of the three marks, or when a noun without 'g', 's' or 'r' in the tested
      // positions stands before.
      if (!Has(e, w + 1, 6, 'm') && !Has(e, w + 1, 1210, 'Y') && !Has(e, w + 1, 1210, '"') &&
          (!Has(e, w - 1, 1, 'n') || Has(e, w - 1, 2, 'g') || Has(e, w - 1, 5, 's') || Has(e, w - 1, 3, 'r')))
        return Adjective8(c);
      return Noun8(c);
    }
  }
  if (Block(e, c.At(1), 'x', 2) == '8' && Has(e, w + 1, 15, 'g')) return Adjective8(c);
  // Rule 6.
  if ((Has(e, w + 1, 1, 'y') || (Has(e, w + 1, 1, 'x') && Has(e, w - 1, 1, 'p'))) && !last &&
      !Has(e, w + 1, kPosQuoteMark, '(') && (HasOneOf(e, w - 1, 1, "tpas") || w == c.ClauseStart()) &&
      !HasOneOf(e, w + 2, 1241, kSemantic1241) && HasOneOf(e, w + 1, 2, "6b") &&
      g_laterRules.isDeterminerOrQuantifier(e, c.At(2)) == 0) {
    MakeAdjectiveOnly(e, w);
    // The adjective needs a noun to lean on, so the next word loses its verb reading in the same
    // step.
    DropVerbReadingAt(e, c.At(1));
    return AdverbialEnd::kClose;
  }
  if (!last && ((Has(e, w + 1, 1, 'y') && Has(e, w + 1, 2, 'v') && Has(e, w + 1, 19, 't')) ||
                ((Has(e, w + 1, 1, 'a') || Has(e, w + 1, 2, '9')) && Has(e, w + 1, 7, 't'))))
    return Noun8(c);
  // The distance back to the clause start, which keeps the search inside the clause: with
  // previousClauseEnd 4 and w = 8 it is 3, for words 7, 6 and 5. At w = 5 it is 0, no search is
  // made and h stays 0.
  const int16_t reach = static_cast<int16_t>(w - c.ClauseStart());
  // An 'f' word before is stepped over, so the linking word is looked for in front of it.
  const int16_t d = Has(e, w - 1, 1, 'f') ? c.At(-1) : w;
  const int16_t dReach = static_cast<int16_t>(d - c.ClauseStart());
  const int16_t h3 = dReach > 0 ? FindNeighbourSkippingAdverbs(e, d, dReach, 0) : int16_t(0);
  if (InSentence(e, h3) && h3 >= c.ClauseStart() && IsLinkingWord(e, h3) != 0 && !HasOneOf(e, w + 1, 1, "p\xAFj") &&
      !HasOneOf(e, w, 1241, kSemantic1241) && !Has(e, w, 12, 'a'))
    return Adjective8(c);
  const int16_t h = reach > 0 ? FindNeighbourSkippingAdverbs(e, w, reach, 0) : int16_t(0);
  // Both tests are needed: h is 0 when nothing was searched, and a word of an earlier clause must
  // not count.
  const bool hWord = InSentence(e, h) && h >= c.ClauseStart();
  if (hWord && HasOneOf(e, h, 1, "vi") && Has(e, h, 14, 'b') && Block(e, w, 'a', 3) != 'a') return Adjective8(c);
  // Joined by a comma or 'c' to an adjective before it, the word is an adjective too.
  if (w > e->firstWord + 1 && HasOneOf(e, w - 1, 1, ",c") && Has(e, w - 2, 1, 'a')) return Adjective8(c);
  if (HasOneOf(e, w + 1, 1, ",c")) {
    if (Has(e, w + 1, 1, ',') && Has(e, w, 7, 'g')) return Noun8(c);
    const int16_t from = hWord ? h : w;
    // Counts the words from the clause start up to and including from: with from = 8 and
    // previousClauseEnd 4 it is 4, words 5 to 8.
    const int16_t span = static_cast<int16_t>(from - c.previousClauseEnd);
    const int16_t v = span >= 1 ? g_laterRules.findWordWithLetter(e, from, 1, span, 1, 1, "v") : int16_t(0);
    if (InSentence(e, v) && (Has(e, v, 4, 'p') || Block(e, v, 'v', 4) == 'p') && Has(e, w + 2, 1, 'z') &&
        Has(e, w + 2, 2, '0'))
      return Noun8(c);
    if (Has(e, w - 1, 1, 'n') && Has(e, w + 1, 1, 'c') && Has(e, w + 2, 1, 'z')) return Noun8(c);
    // Another modifier and then a noun follow the comma or 'c', so this word is the first of two
    // modifiers of that noun.
    if ((HasOneOf(e, w + 2, 1, "aze") || HasOneOf(e, w + 2, 2, "9b")) &&
        (HasOneOf(e, w + 3, 1, "ny") || Has(e, w + 3, 2, '8')))
      return Adjective8(c);
    // The word after the comma or 'c' is just as ambiguous, so nothing is decided here.
    if (Has(e, w + 2, 2, '8')) return AdverbialEnd::kClose;
    return Noun8(c);
  }
  if (IsNounPhraseBreakAfter(e, w) != 0) {
    // At the end of a phrase the noun is the default; the adjective needs a linking word before it
    // in the same clause and no 'a' at position 12.
    if (!hWord || IsLinkingWord(e, h) == 0 || Has(e, w, 12, 'a')) return Noun8(c);
    return Adjective8(c);
  }
  return NoBreakRules8(c);
}

}  // namespace en_es
