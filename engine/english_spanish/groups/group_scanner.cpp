/*
 * Finds the extent of one nominal group by walking word codes from left to right, with the result
 * kept in a GroupIterator that the recognisers share. ScanGroup passes the openers, lets the
 * modifier recognisers call one another in chains, then tries a noun run. A recogniser may already
 * name a provisional head, which a noun run replaces. Flags left by one step change what later
 * steps accept, so openers come before modifiers and modifiers before nouns. ScanGroup calls
 * itself for nested, shortened and coordinated groups, and only a call with finalise set goes on
 * to FinaliseGroup.
 */
#include "engine/english_spanish/groups/group_scanner.h"

#include <cstring>
#include <initializer_list>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_extent.h"
#include "engine/english_spanish/groups/group_words.h"

namespace en_es {

using namespace group_words;

namespace {

// Tested at position 6: such an adverb lets ScanAdverbModifier take a second adverb with it, or
// another adverb after an adjective.
constexpr char kDegreeLetters[] = "gcbdmwktD";
// Semantic letters of the units that take numerals.
constexpr char kUnitLetters[] = "\xABy" "B#\x18" "b\xE8GFsH";

using Recogniser = bool (*)(CEngine*, GroupIterator*, int16_t);

// The first recogniser of the list that succeeds.
bool TryNext(CEngine* e, GroupIterator* it, int16_t end, std::initializer_list<Recogniser> next) {
  // The list order is the priority. A recogniser that fails may still have moved current past a
  // quote mark, and the next one starts from there.
  for (Recogniser r : next)
    if (r(e, it, end)) return true;
  return false;
}

// Steps over a quote mark at current; false when current is past end.
bool Begin(CEngine* e, GroupIterator* it, int16_t end) {
  // A quote is passed only while another word within end follows it; a quote at end itself is
  // tested like a word.
  if (it->current < end && IsQuote(e, it->current)) ++it->current;
  return it->current <= end;
}

// The head part runs from beforeHead + 1 to groupEnd, so c = 5 stores 4 and 5. This is
// provisional: a later recogniser or the noun run may overwrite it.
void EndHeadPart(GroupIterator* it, int16_t c) {
  it->found = 1;
  it->groupEnd = c;
  it->beforeHead = int16_t(c - 1);
}

bool IsNounOrEight(CEngine* e, int16_t i) { return Cat(e, i) == 'n' || Sub(e, i) == '8'; }

bool AfterVerbWithRb(CEngine* e, int16_t i) { return In(Cat(e, i), "vi") && AtIn(e, i, 14, "rb"); }

bool IsPrepositionH(CEngine* e, int16_t i) { return g_laterRules.isPrepositionClassH(GetWordCode(e, i)); }

// The unit b matters only to a numeral of subclass 'q', which passes the first test just when b
// has 'e' at 4; the other tests read c alone.
bool QuantityTest(CEngine* e, int16_t c, int16_t b) {
  if (Cat(e, c) == 'h' && (Sub(e, c) != 'q' || At(e, b, 4) == 'e')) return true;
  if (In(Block(e, c, 'a', 4), "tq\xA4")) return true;
  if (At(e, c, 1327) == 'I') return true;
  return Cat(e, c) == 's' && AtIn(e, c, 5, "he");
}

}  // namespace

GroupIterator* InitGroupIterator(GroupIterator* it, int16_t position, char* headCode) {
  ResetGroupIterator(it, position);
  it->headCode = headCode;
  return it;
}

// Flags are cleared too, so a caller that wants one set must set it after this call.
GroupIterator* ResetGroupIterator(GroupIterator* it, int16_t position) {
  it->start = it->current = position;
  it->beforeHead = it->groupEnd = 0;
  it->found = 0;
  it->flags = 0;
  return it;
}

// The answer is 1 even when no group is found. Then *position is unchanged and both bounds equal
// it, while a found group has beforeHead below groupEnd; a looping caller must move on by itself.
int16_t ScanGroupFrom(CEngine* e, int16_t* position, int16_t* beforeHead, int16_t* groupEnd, char* headCode,
                      int16_t end) {
  GroupIterator it;
  InitGroupIterator(&it, *position, headCode);
  ScanGroup(e, &it, end, 1);
  *position = it.current;
  *beforeHead = it.beforeHead;
  *groupEnd = it.groupEnd;
  return 1;
}

// With an article at 3, an adjective at 4 that names no head and a plain noun at 5, the opener
// moves current to 4, the modifiers to 5 and the noun run to 6, giving beforeHead 4 and groupEnd
// 5.
int16_t ScanGroup(CEngine* e, GroupIterator* it, int16_t end, int finalise) {
  const int16_t start = it->start;
  SkipGroupOpeners(e, it, end);
  ScanModifiers(e, it, end);
  // The modifiers take an adverb before knowing what follows it; one that does not belong to the
  // group is given back here, ahead of the noun run.
  if (it->current > start && Cat(e, int16_t(it->current - 1)) == 'd' &&
      !KeepsTrailingAdverb(e, start, int16_t(it->current - 1), it->flags))
    --it->current;
  // Modifiers read beyond a provisional head are dropped when no noun can follow them.
  if (it->found && !HasNounReading(e, it->current)) it->current = int16_t(it->groupEnd + 1);
  if (it->current < end && IsQuote(e, it->current)) ++it->current;

  const int16_t runStart = it->current;
  bool withRun = false;
  if (ScanNounRun(e, it, end)) {
    it->beforeHead = int16_t(runStart - 1);
    it->found = 1;
    it->groupEnd = int16_t(it->current - 1);
    withRun = true;
  } else if (it->found && (it->groupEnd <= start || Cat(e, int16_t(it->groupEnd - 1)) != 'd' ||
                           KeepsTrailingAdverb(e, start, int16_t(it->groupEnd - 1), it->flags))) {
    // No noun run came, so the provisional head stands and the scan resumes right after it.
    it->current = int16_t(it->groupEnd + 1);
  } else if (Cat(e, start) == 't' && Cat(e, int16_t(start + 1)) == 'm' && !AtIn(e, int16_t(start + 1), 7, "Pp") &&
             start < end) {
    // An article directly before an 'm' word makes a two-word group with the second word as its
    // head.
    it->beforeHead = start;
    it->groupEnd = int16_t(start + 1);
    it->current = int16_t(start + 2);
    it->found = 1;
  } else if (At(e, start, 1135) == 'G') {
    EndHeadPart(it, start);
    it->current = int16_t(start + 1);
  }

  if (withRun) {
    // A number-like or bracketed last noun is no head.
    const int16_t g = it->groupEnd;
    if (IsNumberLike(e, g) || AtIn(e, g, kPosQuoteMark, "\"(") || At(e, g, kPosListMark) == 'h') {
      const int16_t b = it->beforeHead;
      // With two or more nouns in the run the last is cut off. With one, the head part moves back
      // a word, provided the word before can be a noun: bounds 4 and 5 become 3 and 4.
      if (b < g - 1) {
        --it->groupEnd;
      } else if (b >= start && HasNounReading(e, b) && Cat(e, b) != 'n' && Block(e, b, 'a', 2) != 'a') {
        --it->beforeHead;
        --it->groupEnd;
      }
    }
    // After a lone preposition as the clause's first element.
    const ClauseWorkspace& clause = e->clause;
    // In this position only the first word of the head part is kept, and the words after it are
    // left for the next group.
    const int16_t first = int16_t(it->beforeHead + 1);
    if (clause.elementCount == 1 && Cat(e, clause.elementHead[1]) == 'p' &&
        (At(e, int16_t(it->groupEnd + 1), 1308) == '1' || (AtIn(e, first, 1210, "\xA1\x04") && first == start)) &&
        first < it->groupEnd) {
      it->groupEnd = first;
      it->current = int16_t(first + 1);
    }
    // A numeral before a unit noun.
    const int16_t b = it->beforeHead;
    const int16_t unit = int16_t(b + 1);
    // The unit joins the words before the head part: a numeral at 4, its unit at 5 and the head at
    // 7 move beforeHead from 4 to 5.
    if (Cat(e, b) == 'h' && unit < it->groupEnd && Cat(e, unit) == 'n' && At(e, unit, 7) == 't' &&
        (AtIn(e, unit, 1210, kUnitLetters) || At(e, unit, 1210) == '\xEF'))
      it->beforeHead = unit;
  }

  // A quantifier can be the head when nothing else was found. Under kScanQuantifierBeforeOf this
  // needs a class H preposition right after it.
  if (!it->found && (!(it->flags & kScanQuantifierBeforeOf) || IsPrepositionH(e, it->current))) {
    const int16_t q = int16_t(it->current - 1);
    if (it->current > start && Cat(e, q) == 's' && Sub(e, q) != 'm') {
      it->groupEnd = q;
      it->beforeHead = int16_t(q - 1);
      it->found = 1;
    }
  }
  // The cancelling flags come from ScanAdjectiveModifier and can be judged only now that the
  // group's end is known.
  if (it->found && Cat(e, int16_t(it->groupEnd + 1)) == 'v') {
    if (it->flags & kScanVerbCancels) it->found = 0;
    else if ((it->flags & kScanVerbCancelsOne) && it->beforeHead + 1 == it->groupEnd && At(e, it->groupEnd, 9) == 'g')
      it->found = 0;
  }
  if (it->found) {
    const int16_t g = it->groupEnd;
    // A group ending in a noun with 's' at 5 is carried on by a nested scan from the next word.
    // Its bounds replace these, but start stays, so the result covers both stretches.
    if (g < end && Cat(e, g) == 'n' && At(e, g, 5) == 's' && In(Cat(e, int16_t(g + 1)), "aedg0")) {
      GroupIterator second;
      InitGroupIterator(&second, int16_t(g + 1), nullptr);
      ScanGroup(e, &second, end, 0);
      if (second.found) {
        it->groupEnd = second.groupEnd;
        it->beforeHead = second.beforeHead;
        it->current = second.current;
        it->flags |= second.flags;
      }
    }
  } else {
    // Every index returns to start, so a failed scan consumes no words.
    it->current = it->beforeHead = it->groupEnd = start;
  }

  // A word with 'b' at 1205, or one after a measured unit, cannot stay inside the group. The whole
  // scan is repeated with end just before it; each repeat has a smaller end, so the recursion
  // stops.
  for (int16_t i = int16_t(start + 1); i <= it->groupEnd; ++i) {
    const int16_t u = int16_t(i - 1);
    if (At(e, i, 1205) == 'b' || (i > start + 1 && Cat(e, u) == 'n' && At(e, u, 4) == 'e' && At(e, u, 1210) == '\xEF' &&
                                  HasQuantityBeforeUnit(e, int16_t(i - 2), u))) {
      ResetGroupIterator(it, start);
      ScanGroup(e, it, u, 0);
      break;
    }
  }

  if (it->found && it->groupEnd < end - 3 &&
      (it->beforeHead >= start || Cat(e, int16_t(start - 1)) == 'p' ||
       (In(Cat(e, int16_t(start - 1)), "vi") && AtIn(e, int16_t(start - 1), 16, "tr"))) &&
      Cat(e, int16_t(it->groupEnd + 1)) == 'c') {
    GroupIterator second;
    InitGroupIterator(&second, int16_t(it->groupEnd + 2), nullptr);
    ScanGroup(e, &second, end, 0);
    // The second group must have its head part at its very first word and at least two words in
    // it. With groupEnd 4, a conjunction at 5 and nouns at 6 and 7, words 4 and 6 are compared and
    // groupEnd becomes 7.
    if (second.found && second.beforeHead < second.start && second.start < second.groupEnd &&
        AreLikeCoordinateHeads(GetWordCode(e, it->groupEnd), GetWordCode(e, second.start)))
      it->groupEnd = second.groupEnd;
  }

  // FinaliseGroup runs for a failed scan as well, with found 0 and both bounds at start. The
  // nested scans pass 0, so they settle nothing in the sentence.
  if (finalise) {
    FinaliseGroup(e, start, it->beforeHead, it->groupEnd, it->found, it->flags, it->headCode);
  } else if (it->headCode != nullptr) {
    std::memcpy(it->headCode, GetWordCode(e, it->groupEnd), kCodePositions);
  }
  if (!it->found) it->beforeHead = start;
  return 1;
}

bool SkipGroupOpeners(CEngine* e, GroupIterator* it, int16_t end) {
  int16_t i = it->current;
  while (IsWordIndex(e, i) && Cat(e, i) == 'd' && At(e, i, 6) == 'w') ++i;
  // The letter is read at current, not after the 'w' adverbs; those adverbs and one further word
  // are then passed together. The flag bars numerals, quantifiers and possessive nouns until
  // ScanAdjectiveModifier clears it.
  if (AtIn(e, it->current, 1081, "sa")) {
    it->current = int16_t(i + 1);
    it->flags |= kScanDegreeStart;
    return true;
  }
  // The adverbs are passed here only together with a determiner right after them; otherwise they
  // stay for ScanAdverbModifier.
  if (i > it->current && i < end && g_laterRules.isSingularDeterminerAt(e, i)) {
    it->current = int16_t(i + 1);
    return true;
  }
  if (it->current > end || Cat(e, it->current) != 't') return false;
  ++it->current;
  if (IsQuote(e, it->current) && it->current < end) ++it->current;
  return true;
}

bool ScanModifiers(CEngine* e, GroupIterator* it, int16_t end) {
  return TryNext(e, it, end,
                 {ScanNumeralModifier, ScanAdverbModifier, ScanQuantifierModifier, ScanAdjectiveModifier,
                  ScanPossessiveModifier});
}

bool ScanNumeralModifier(CEngine* e, GroupIterator* it, int16_t end) {
  if (!Begin(e, it, end)) return false;
  const int16_t c = it->current;
  if (Cat(e, c) != 'h' || !AtIn(e, c, kPosQuoteMark, " 0") || (c != it->start && At(e, c, 1307) == '5') ||
      (it->flags & kScanDegreeStart))
    return false;
  const int16_t next = int16_t(c + 1);
  it->current = next;
  // Before a class H preposition the numeral is itself the head. The next branch names it head in
  // other positions too, and a noun run found later overrides either choice.
  if (IsPrepositionH(e, next)) {
    EndHeadPart(it, c);
  } else if ((it->start < c && Cat(e, int16_t(c - 1)) != 'c' && !AtIn(e, c, kPosQuoteMark, "\"(") &&
              (At(e, c, kPosListMark) != 'N' || Cat(e, it->start) == 't') && Cat(e, next) != 'h') ||
             (c == it->start && AtIn(e, c, 1307, "567C"))) {
    EndHeadPart(it, c);
  }
  // Joined numerals are passed in pairs: from a numeral at 4, a conjunction at 5 and a numeral at
  // 6 bring current to 7.
  while (it->current < end && Cat(e, it->current) == 'c' && Cat(e, int16_t(it->current + 1)) == 'h')
    it->current = int16_t(it->current + 2);
  TryNext(e, it, end, {ScanAdverbModifier, ScanQuantifierModifier, ScanAdjectiveModifier, ScanPossessiveModifier});
  return true;
}

bool ScanAdjectiveModifier(CEngine* e, GroupIterator* it, int16_t end) {
  if (!Begin(e, it, end)) return false;
  int16_t c = it->current;
  const char cat = Cat(e, c);
  if (!(cat == 'a' || cat == 'e' || Sub(e, c) == '8' || (cat == 'h' && Sub(e, c) == 'q' && At(e, c, 5) == 'l')))
    return false;
  if (At(e, c, 1291) == 'a') return false;
  if (cat == 'e' && At(e, c, 13) == 'x' && (IsQuote(e, int16_t(c + 1)) || At(e, int16_t(c + 1), kPosQuoteMark) == '"'))
    return false;
  const int16_t start = it->start;
  // The flag only records the doubt; ScanGroup acts on it if a verb turns out to follow the group.
  if (c == start && start > e->firstWord && AfterVerbWithRb(e, int16_t(start - 1)))
    it->flags |= In(Cat(e, int16_t(c + 1)), ",c") ? kScanVerbCancels : kScanVerbCancelsOne;
  // Succeeds without taking the word, so no other recogniser is tried on it and it is left for the
  // noun run.
  if (Block(e, c, 'a', 3) == 'v' || At(e, c, 3) == 'r') return true;

  bool headPartTest = true;
  if (it->flags & kScanDegreeStart) {
    if (!g_laterRules.isSingularDeterminerAt(e, int16_t(c + 1))) {
      // A conjunction keeps the flag alive for the next adjective; any other word ends its effect.
      if (Cat(e, int16_t(c + 1)) != 'c') it->flags &= ~kScanDegreeStart;
      headPartTest = false;
    } else {
      // The determiner takes over as the current word: with the adjective at 4 and the determiner
      // at 5, c becomes 5 below and the scan goes on at 6.
      it->current = int16_t(c + 1);
      it->flags = (it->flags & ~kScanDegreeStart) | kScanArticleAfterDegree;
    }
  }
  if (headPartTest) {
    c = it->current;
    const bool properAdjective =
        HasClass(e, c, 'N') &&
        ((c > start && !(c == start + 1 && Cat(e, start) == 'd')) ||
         (c == start && Cat(e, int16_t(start - 1)) == 'c' && At(e, int16_t(start - 2), 1079) == 'w'));
    // For a class 'N' adjective at 4 with start 3, an article at 3 makes it the provisional head,
    // while an adverb at 3 does so only if its subclass is '8'.
    if ((Sub(e, c) == '8' || properAdjective) && (start >= c - 1 || !In(Cat(e, int16_t(c - 1)), "dc")))
      EndHeadPart(it, c);
  }
  it->current = int16_t(c + 1);
  it->flags |= kScanAdjectiveTaken;
  const int16_t n = int16_t(c + 1);
  // A numeral after the adjective is tried before the usual order, which does not list numerals.
  // The c == 1 test keeps the look-back off word 0.
  if (Cat(e, c) == 'a' && Cat(e, n) == 'h' &&
      (Sub(e, n) == '0' || At(e, n, 1278) == 'f' || At(e, n, 1307) == '9') && At(e, n, 1308) != 'h' &&
      (c == 1 || !AfterVerbWithRb(e, int16_t(c - 1)))) {
    if (At(e, n, 1327) != 'q' && Sub(e, n) != 'c' && ScanNumeralModifier(e, it, end)) return true;
  }
  TryNext(e, it, end, {ScanAdjectiveModifier, ScanPossessiveModifier, ScanAdverbModifier, ScanConjunctionModifier});
  return true;
}

bool ScanQuantifierModifier(CEngine* e, GroupIterator* it, int16_t end) {
  if (!Begin(e, it, end)) return false;
  const int16_t c = it->current;
  if (Cat(e, c) != 's' || (it->flags & kScanDegreeStart)) return false;
  const int16_t n = int16_t(c + 1);
  // Some quantifiers take a following article along: a quantifier at 3 and its article at 4 move
  // current to 5 instead of 4.
  const bool withArticle = Sub(e, c) != 'm' && ((At(e, c, 5) == 't' && Cat(e, n) == 't') ||
                                                (At(e, c, 5) == 's' && Cat(e, n) == 't' && At(e, n, 4) == 'e'));
  it->current = int16_t(c + (withArticle ? 2 : 1));
  TryNext(e, it, end,
          {ScanNumeralModifier, ScanAdverbModifier, ScanQuantifierModifier, ScanAdjectiveModifier,
           ScanConjunctionModifier, ScanPossessiveModifier});
  return true;
}

bool ScanAdverbModifier(CEngine* e, GroupIterator* it, int16_t end) {
  if (!Begin(e, it, end)) return false;
  const int16_t c = it->current;
  if (Cat(e, c) != 'd' || At(e, c, 4) == 't') return false;
  // Once an adjective is taken, an adverb joins only when the word before it carries a degree
  // letter.
  if ((it->flags & kScanAdjectiveTaken) && !AtIn(e, int16_t(c - 1), 6, kDegreeLetters)) return false;
  it->current = int16_t(c + 1);
  if (AtIn(e, c, 6, kDegreeLetters) && Cat(e, int16_t(c + 1)) == 'd' && c + 1 <= end) it->current = int16_t(c + 2);
  const bool adjectiveTaken = (it->flags & kScanAdjectiveTaken) != 0;
  // Position 6 is read from the last adverb taken, so of two adverbs the second decides whether a
  // numeral is tried first.
  if (At(e, int16_t(it->current - 1), 6) == 'w' && !adjectiveTaken && ScanNumeralModifier(e, it, end)) return true;
  if (!adjectiveTaken && ScanQuantifierModifier(e, it, end)) return true;
  TryNext(e, it, end, {ScanAdjectiveModifier, ScanConjunctionModifier, ScanPossessiveModifier});
  return true;
}

bool ScanConjunctionModifier(CEngine* e, GroupIterator* it, int16_t end) {
  if (!Begin(e, it, end)) return false;
  const int16_t c = it->current;
  const int16_t n = int16_t(c + 1);
  if (Cat(e, c) != 'c') return false;
  // Before an ordinary noun the conjunction is refused; ScanGroup may still join both sides in its
  // coordination step.
  if (Cat(e, n) == 'n' && At(e, n, 3) != 'b' && At(e, n, 5) != 's') return false;
  // A number on the left needs a number on the right.
  if (c > 1 && IsNumberLike(e, int16_t(c - 1)) && !IsNumberLike(e, n)) return false;
  if ((it->flags & kScanDegreeStart) && Cat(e, n) == 'n' && At(e, n, 5) == 's') return false;
  it->current = n;
  // This noun closes the group at once: with the conjunction at 5 it is head at 6, beforeHead is 5
  // and current 7.
  if (Cat(e, n) == 'n' && At(e, n, 3) == 'b' && n <= end) {
    it->groupEnd = n;
    it->beforeHead = c;
    it->found = 1;
    it->current = int16_t(c + 2);
    return true;
  }
  TryNext(e, it, end, {ScanAdverbModifier, ScanAdjectiveModifier, ScanConjunctionModifier, ScanPossessiveModifier});
  return true;
}

bool ScanPossessiveModifier(CEngine* e, GroupIterator* it, int16_t end) {
  if (!Begin(e, it, end)) return false;
  const int16_t c = it->current;
  if (Cat(e, c) != 'n' || At(e, c, 5) != 's' || (it->flags & kScanDegreeStart)) return false;
  // After a conjunction the head named so far is kept.
  if (!(c > it->start && Cat(e, int16_t(c - 1)) == 'c')) EndHeadPart(it, c);
  it->current = int16_t(c + 1);
  TryNext(e, it, end,
          {ScanNumeralModifier, ScanAdverbModifier, ScanQuantifierModifier, ScanAdjectiveModifier,
           ScanConjunctionModifier, ScanPossessiveModifier});
  return true;
}

bool ScanNounRun(CEngine* e, GroupIterator* it, int16_t end) {
  if (!Begin(e, it, end)) return false;
  int16_t c = it->current;
  if (!IsNounOrEight(e, c)) return false;
  // Bit 1 makes the first noun a run by itself; bit 2 does the same but only at the group's start,
  // and elsewhere refuses the run.
  int16_t kind = GetNounBreakKind(e, c);
  if (kind & 1) {
    ++c;
  } else if (kind & 2) {
    if (c != it->start) return false;
    ++c;
  } else {
    ++c;
    while (c <= end) {
      // A quote between two nouns does not end the run.
      if (IsQuote(e, c) && c < end && IsNounOrEight(e, int16_t(c + 1))) ++c;
      if (!IsNounOrEight(e, c)) break;
      kind = GetNounBreakKind(e, c);
      if (kind == kPlainNounBreak) {
        ++c;
        continue;
      }
      // Bit 4 lets this noun in as the last one; any other break stops the run before it.
      if (kind & 4) ++c;
      break;
    }
  }
  // Gives back a quote passed for a noun that was then refused: with a noun at 4, a quote at 5 and
  // the refused noun at 6, c falls from 6 to 5.
  if (IsQuote(e, int16_t(c - 1))) --c;
  it->current = c;
  if (kind & 16) it->flags |= kScanMarkedNoun;
  return true;
}

// Judges adverb b mostly by the word after it; a serves only to keep the look-back at b - 1 inside
// the group.
bool KeepsTrailingAdverb(CEngine* e, int16_t a, int16_t b, int32_t flags) {
  const int16_t n = int16_t(b + 1);
  if (At(e, n, 3) == 'b') return true;
  if (At(e, b, 5) == '1' && !(Cat(e, n) == 'n' && AtIn(e, n, 2, "gn"))) return true;
  if (a < b && At(e, b, 5) == 'v') {
    const int16_t p = int16_t(b - 1);
    if ((Cat(e, p) == 't' && At(e, p, 4) == '0') || Cat(e, p) == 's') return true;
  }
  if (At(e, b, 6) == 'w' && (IsNumberLike(e, n) || (Cat(e, n) == 'n' && At(e, n, 6) == '\xC5'))) return true;
  return Cat(e, n) == 'n' && At(e, n, 1140) == 'g' && !(flags & kScanAdjectiveTaken);
}

bool HasQuantityBeforeUnit(CEngine* e, int16_t a, int16_t b) {
  if (At(e, b, 1210) != '\xEF') return false;
  // Adverb-like words and one article are passed first. If that reaches b, no quantity is left;
  // otherwise both the first remaining word and the one right before the unit may supply it.
  int16_t c = a;
  while (c < b && Block(e, c, 'd', 3) == 'w') ++c;
  if (Cat(e, c) == 't') ++c;
  if (c >= b) return false;
  return QuantityTest(e, c, b) || QuantityTest(e, int16_t(b - 1), b);
}

bool AreLikeCoordinateHeads(const char* p, const char* q) {
  if (p[3] == 'm' || q[3] == 'm') return false;
  // The test is one-sided: 's' at 4 in the second head needs 's' in the first, but not the
  // reverse.
  if (p[4] != 's' && q[4] == 's') return false;
  // Equal letters at 6 count only when they are not '0', so two unset positions do not make the
  // heads alike.
  if (p[6] == q[6] && p[6] != '0') return true;
  return p[29] == 'L' && q[29] == 'L';
}

}  // namespace en_es
