/*
 * Decides whether a stretch of words forms a nominal group, and for some question types how far it
 * reaches. IsGroupOfType trims the range, matches a first element against the grammar cut for the
 * requested kind, and shortens the match until CheckGroupHead accepts its last word. That check
 * calls the number agreement test when the flags ask for it, and keeps numerals apart. Chains and
 * lists are built by calling IsGroupOfType again with simpler types. No state is kept between
 * calls: type, kind, range and flags decide the path.
 */
#include "engine/english_spanish/groups/group_extent.h"

#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_grammar.h"
#include "engine/english_spanish/groups/group_words.h"

namespace en_es {

using namespace group_words;

namespace {

// The number-agreement step of the acceptance test: fails only with 0x1.
bool AgreementHolds(CEngine* e, int16_t s, int16_t end, int flags) {
  return (flags & kGroupAgreement) == 0 || CheckGroupNumberAgreement(e, s, end);
}

// After a numeral, up to the next conjunction, no second numeral or
// number-like word may come.
bool NumeralsApart(CEngine* e, int16_t s, int16_t end) {
  // A conjunction resets the test: 'h' 'c' 'h' passes, 'h' 'n' 'h' fails. A number-like word
  // before the first 'h' is not checked.
  bool afterNumeral = false;
  for (int16_t i = s; i <= end; ++i) {
    const char c = Cat(e, i);
    if (afterNumeral) {
      if (c == 'c') {
        afterNumeral = false;
        continue;
      }
      if (c == 'h' || IsNumberLike(e, i)) return false;
    }
    if (c == 'h') afterNumeral = true;
  }
  return true;
}

bool HasAnyClass(CEngine* e, int16_t i, const char* letters) {
  return HasAnyCodeClass(e, GetWordCode(e, i), letters);
}

// Word i's number letter at position 4 when it has one of the classes.
char DeterminerNumber(CEngine* e, int16_t i, const char* classes) {
  // 0 stands for "no number known", both without the classes and with a letter other than 'm' or
  // 'e'.
  if (!HasAnyClass(e, i, classes)) return 0;
  const char n = At(e, i, 4);
  return (n == 'm' || n == 'e') ? n : 0;
}

// The answer under 0x20 / 0x40: the start's nominal test decides.
bool StartTestPasses(CEngine* e, int16_t s, int16_t end, int flags) {
  // With neither flag each start passes, and with both flags as well; only a single flag restricts
  // it.
  if ((flags & (kGroupNominalStart | kGroupOtherStart)) == 0) return true;
  const bool nominal = IsNominalGroupStart(e, s, end);
  return (nominal && (flags & kGroupNominalStart)) || (!nominal && (flags & kGroupOtherStart));
}

bool IsJoiningPreposition(CEngine* e, int16_t m, int flags) {
  return Cat(e, m) == 'p' && (At(e, m, 5) == 'h' || (flags & kGroupAnyPreposition));
}

}  // namespace

// Types 0 and 1 answer 1 when the whole range is one group or a joined chain. Type 2 answers 1
// when no group of two or more words starts at s. Type 3 gives the last word of such a group, type
// 4 that of a single group, types 5 and 6 that of a list. 0 means no.
int IsGroupOfType(CEngine* e, int type, int kind, int16_t s, int16_t end, int flags) {
  if (e == nullptr || type < 0 || type > 6) return 0;
  // An end of 0 stands for the sentence's last word.
  if (end == 0) end = LastWord(e);
  if (type == 0 || type == 1 || type == 4 || type == 5) {
    if (s <= end && IsQuote(e, s)) ++s;
  }
  if ((type == 0 || type == 1) && IsQuote(e, end)) --end;
  char grammar[kGroupGrammarSize];
  CutGroupGrammar(kind, grammar);

  if (type == 1) {
    // One group over the whole range is tried first. Otherwise the range is split at the first
    // joining word only: for 3..9 with a joiner at 6, 3..5 must be a group and 7..9 a chain again.
    // A joiner in last place leaves an empty right side, which fails.
    if (IsGroupOfType(e, 0, kind, s, end, flags)) return 1;
    int16_t m = int16_t(s + 1);
    while (m <= end && !IsJoiningPreposition(e, m, flags) && Cat(e, m) != 'c') ++m;
    if (m > end) return 0;
    return (IsGroupOfType(e, 0, kind, s, int16_t(m - 1), flags) &&
            IsGroupOfType(e, 1, kind, int16_t(m + 1), end, flags | kGroupNoReflexive))
               ? 1
               : 0;
  }

  if (type == 5 || type == 6) {
    int16_t m = int16_t(IsGroupOfType(e, 4, kind, s, end, flags));
    if (m == 0) return 0;
    // Holds the end of the last accepted member, so a connector with no group after it isn't
    // counted: a group 2..4, a conjunction at 5 and nothing fitting from 6 gives 4.
    int16_t result = m;
    int f = flags;
    while (m != 0) {
      const int16_t after = int16_t(m + 1);
      int16_t separator = 0;
      if (IsJoiningPreposition(e, after, f) || Cat(e, after) == 'c') {
        separator = after;
      } else if (type == 6 && Cat(e, after) == ',') {
        // In type 6 a comma followed by a conjunction counts as one separator, and the next member
        // starts after both.
        separator = Cat(e, int16_t(m + 2)) == 'c' ? int16_t(m + 2) : after;
      } else if (!(Begins(e, m, "ng") || ((f & kGroupAnyPreposition) && At(e, m, 3) == 'r'))) {
        return result;
      }
      const int16_t joint = separator != 0 ? separator : m;
      // f is carried through the loop, so after such a conjunction pronouns stay excluded for the
      // rest of the list.
      if (Cat(e, joint) == 'c' && Cat(e, int16_t(joint - 1)) != 'm') f |= kGroupNoPronoun;
      const int16_t next = separator != 0 ? int16_t(separator + 1) : after;
      // Needed because type 4 tests a single pronoun at its start without comparing it with the
      // end.
      if (next > end) break;  // the list never reaches past the range
      m = int16_t(IsGroupOfType(e, 4, kind, next, end, f));
      // A member whose 'm' block has 'r' at letter 3 is passed over: the walk goes on from it, but
      // it can't itself end the list.
      if (m != 0 && Block(e, m, 'm', 3) != 'r') result = m;
    }
    return result;
  }

  // First element of the group.
  int16_t c = s;
  bool matched = false;
  const bool oneWordTries = type == 0 || type == 2;
  // Types 3 and 4 need at least two words for a match. With s == end type 4 can therefore accept
  // only a pronoun or, under its flag, the connector word.
  if (oneWordTries ? c <= end : c < end) {
    const char* firsts = (type == 0 || type == 4) ? "thsdan" : "thsdanc";
    for (const char* l = firsts; *l != 0 && !matched; ++l) matched = MatchGroupElement(e, &c, end, *l, grammar, '0');
  }
  // The matcher moves c to the word after the element, so the element ends one before it.
  int16_t last = int16_t(c - 1);
  const bool noPronoun = (flags & (kGroupNoPronoun | kGroupNominalStart)) != 0;

  switch (type) {
    case 0: {
      if (matched && last == end && CheckGroupHead(e, s, end, flags))
        return StartTestPasses(e, s, end, flags) ? 1 : 0;
      if (!noPronoun && s == end) return IsPronounGroupWord(e, s, flags) ? 1 : 0;
      if (end == s + 1) {
        // A scratch position: only whether the element matches counts, not how far the matcher
        // moved.
        int16_t at = s;
        if (Begins(e, end, "s3") && MatchGroupElement(e, &at, end, 's', grammar, '0')) return 1;
        at = end;
        if (Cat(e, s) == 't' && MatchGroupElement(e, &at, end, 'h', grammar, '0')) return 1;
        if (!noPronoun && At(e, s, 1327) == 'd' && HasClass(e, end, 'o') && Block(e, end, 'o', 2) == 't') return 1;
      }
      return 0;
    }
    case 4: {
      bool accepted = false;
      if (matched) {
        // Gives up one word at a time from the right: if 3..7 matched and 7 and 6 fail as heads, 5
        // is the answer when it passes.
        for (; last >= s; --last) {
          if (CheckGroupHead(e, s, last, flags)) {
            accepted = true;
            break;
          }
        }
      }
      if (accepted) return StartTestPasses(e, s, end, flags) ? last : 0;
      if (!noPronoun && IsPronounGroupWord(e, s, flags)) return s;
      if ((flags & kGroupConnectorWord) && Cat(e, s) == 'j' && Sub(e, s) == '\xA1') return s;
      return 0;
    }
    case 3: {
      if (!matched) return 0;
      for (; last > s; --last)
        if (CheckGroupHead(e, s, last, flags)) return last;
      return 0;
    }
    case 2: {
      if (s > end) return 0;
      // No element matches at s, so no longer group can start there.
      if (!matched) return 1;
      while (last > s && !CheckGroupHead(e, s, last, flags)) --last;
      return last == s ? 1 : 0;
    }
    default:
      return 0;
  }
}

// Tests whether the word at end can close a group that starts at s. A last word without doubts
// needs only agreement and separate numerals; a doubtful one must fit one of the exceptions below.
bool CheckGroupHead(CEngine* e, int16_t s, int16_t end, int flags) {
  if (end >= s + 2 && At(e, s, 1327) == 'a' && Cat(e, int16_t(s + 1)) == '\xAF' && Cat(e, int16_t(s + 2)) == 's' &&
      Sub(e, int16_t(s + 2)) == '3')
    return false;
  const int16_t l = end;
  const int16_t b = s < end ? int16_t(end - 1) : 0;  // 0 reads as a code of '0'
  const char catB = Cat(e, b);

  bool doubtful = false;
  if (!IsNoun(e, l) && (s == end || Block(e, l, 'd', 2) != 'h')) doubtful = true;
  if (s < end && In(catB, "c,") && At(e, l, 3) != 'b') doubtful = true;
  if (HasClass(e, l, 'x') && HasAnyClass(e, b, "ap") && Cat(e, s) != 't') doubtful = true;
  if (s < end && HasClass(e, b, 'd') && !HasAnyClass(e, b, "anqr")) {
    const char d2 = Block(e, b, 'd', 2);
    const int16_t before = int16_t(end - 2);
    // The test end - 1 > s guarantees that the word two before the end still belongs to the group.
    const bool degreeAfterArticle =
        end - 1 > s && d2 == 'v' && ((Cat(e, before) == 't' && At(e, before, 4) == '0') || HasClass(e, before, '3'));
    const bool beforeNumber = d2 == 'w' && IsNumberLike(e, l);
    if (d2 != '1' && !degreeAfterArticle && !beforeNumber) doubtful = true;
  }
  if (s == end && Begins(e, l, "02")) doubtful = true;

  if (!doubtful) {
    if (!AgreementHolds(e, s, end, flags)) return false;
    return NumeralsApart(e, s, end);
  }

  const char catL = Cat(e, l);
  // The first exception whose condition fits decides alone: if its inner test fails, the answer is
  // false and the later ones aren't tried. Here no earlier word may have a noun reading.
  if (!(flags & kGroupNoProperNoun) && HasClass(e, l, 'N') && s < end && !In(catB, "c,d")) {
    for (int16_t i = s; i < end; ++i)
      if (HasNounReading(e, i)) return false;
    if (!AgreementHolds(e, s, end, flags)) return false;
  } else if (!(flags & kGroupNoNumeralCase) && (catL == 'h' || Begins(e, l, "s3")) &&
             !((s < end && In(Cat(e, int16_t(end - 1)), "c,")) || At(e, l, 1308) == 'h' || catB == 'd')) {
    for (int16_t i = s; i < end; ++i)
      if (Sub(e, i) == 'q' && At(e, i, 1327) != 'v') return false;
    if (!AgreementHolds(e, s, end, flags)) return false;
  } else if (!(flags & kGroupNoFinal00) && Begins(e, l, "00") && g_laterRules.guessNounOrAdjectiveRole(e, end) == 'n') {
    // accepted as a noun
  } else if (catL == 'v' && ((Sub(e, l) == '2' && At(e, l, 4) == '6') || (Sub(e, l) == '3' && At(e, l, 9) == 'g'))) {
    if (!AgreementHolds(e, s, end, flags)) return false;
  } else if (!(!(flags & kGroupNoArticlePair) && end == s + 1 && (catB == 't' || (catB == 's' && Sub(e, b) != 'm')) &&
               In(catL, "0gzae"))) {
    return false;
  }
  return NumeralsApart(e, s, end);
}

bool CheckGroupNumberAgreement(CEngine* e, int16_t s, int16_t end) {
  if (s > end) return false;
  const int16_t l = end;
  bool numeralHead = false;
  if (!IsNoun(e, l)) {
    if (Cat(e, l) == 'h' || Begins(e, l, "s3")) {
      numeralHead = true;
    } else if (!(HasClass(e, l, 'N') || Block(e, l, 'd', 2) == 'h' || (Sub(e, l) == '3' && At(e, l, 9) == 'g'))) {
      return false;
    }
  }
  if (s == end) return true;

  char d = 0;
  // Takes the first word before the head that shows a number; 0 means none does.
  for (int16_t i = s; i < end && d == 0; ++i) d = Begins(e, i, "t00e") ? 'e' : DeterminerNumber(e, i, "s3qho");

  // The head's number: 'm', 'e', or 0 when its letters don't settle it.
  char h = 0;
  if (numeralHead) {
    const char n = At(e, l, 4);
    h = (n == 'e' || n == 'm') ? n : 0;
  } else if (HasClass(e, l, 'N') && In(Block(e, l, 'N', 1), "mes")) {
    h = Block(e, l, 'N', 1) == 'm' ? 'm' : 'e';
  } else {
    const char n1 = Block(e, l, 'n', 1);
    if (n1 == 'm') h = 'm';
    else if ((n1 == 'e' || n1 == 's') && Block(e, l, 'n', 3) != '&') h = 'e';
    else if (Cat(e, l) == 'v') h = 'e';
  }

  if (d != 0 && Block(e, l, 'n', 1) == 'r' && IsVerbCode(e, GetWordCode(e, l)) && IsNoun(e, int16_t(end - 1)))
    return false;
  if (h != 0 && d == 0) return true;
  // On a mismatch, such as d 'e' with h 'm', the group still passes if an earlier noun in it has
  // one of these marks or a break kind other than plain.
  if (h != 0 && d != h) {
    for (int16_t a = s; a < end; ++a) {
      if (!IsNoun(e, a)) continue;
      if (Block(e, a, 'n', 2) == 's' || In(Block(e, a, 'n', 4), "t&") || GetNounBreakKind(e, a) != kPlainNounBreak)
        return true;
    }
    return false;
  }
  if (d == 0) return true;
  // Reached when the head agrees or its number is unknown. The words up to the first noun must
  // then share the determiner's number: 'e' followed by a modifier with 'm' fails. Class 'h' is
  // not compared here, though it can supply d above.
  for (int16_t i = int16_t(s + 1); i < end && !IsNoun(e, i); ++i) {
    const char n = DeterminerNumber(e, i, "s3q");
    if (n != 0 && n != d) return false;
  }
  return true;
}

bool IsNominalGroupStart(CEngine* e, int16_t a, int16_t b) {
  // One of these classes is enough. Otherwise a must have 'l' at letter 2 of its 'q' block, and b
  // must not be a noun with one of the listed letters.
  if (HasAnyClass(e, a, "anp")) return true;
  if (Block(e, a, 'q', 2) != 'l') return false;
  return !(IsNoun(e, b) && In(Block(e, b, 'n', 4), "avwcqsnr9\"\xE6\xE8"));
}

bool IsPronounGroupWord(CEngine* e, int16_t a, int flags) {
  const int16_t n = int16_t(a + 1);
  if ((flags & kGroupNoAFWord) && Cat(e, a) == '\xAF') return false;
  if (!HasClass(e, a, 'm')) return false;
  // A word with this 'q' reading counts as a pronoun only if a preposition of class H follows.
  if (HasClass(e, a, 'q') && !g_laterRules.isPrepositionClassH(GetWordCode(e, n)) && Block(e, a, 'q', 5) == 'D') return false;
  if ((flags & kGroupNoReflexive) && Block(e, a, 'm', 3) == 'r') return false;
  if (HasClass(e, a, 'r') && (Block(e, n, 'a', 6) == 'g' || Block(e, n, 'd', 4) == 'g')) return false;
  return true;
}

// The tests run in order of precedence and the first hit gives the kind, so a word with several
// marks reports only the earliest.
int16_t GetNounBreakKind(CEngine* e, int16_t i) {
  if (At(e, i, kPosQuoteMark) == '(') return 10;
  if (At(e, i, 3) == 'r') return 5;
  const char n3 = Block(e, i, 'n', 3);
  if (Sub(e, i) == 'g' || n3 == '\xE4') return 9;
  if (n3 == 't') return 4;
  const char n4 = Block(e, i, 'n', 4);
  if (n4 == 'g' || n3 == 'm' || Block(e, i, 'n', 6) == 'g' || At(e, i, kPosListMark) == '.') return 8;
  const int16_t next = int16_t(i + 1);
  // Looks one word ahead by calling itself. Kinds 8, 9 and 10 have the bit 8 set and rule out 21;
  // kinds 4, 5 and 21 don't. The sentence end stops the recursion.
  if (IsWordIndex(e, next) && At(e, next, 1084) == 'L' && (GetNounBreakKind(e, next) & 8) == 0 &&
      (In(n4, "i51") || LongBlock(e, i, 'n', 46) == 'g'))
    return 21;
  return kPlainNounBreak;
}

}  // namespace en_es
