// The hyphen compound analysis: the parts looked up, a three-part word
// reduced to two parts around a linking middle, and the pair of readings
// sorted into a combination kind.
#include "engine/english_spanish/lexical/hyphen_compounds.h"

#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/compound_rules.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/hyphen_forms.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/prefixes.h"
#include "engine/english_spanish/lexical/word_analysis.h"

namespace en_es {
namespace {

// Sorts a hyphenated word into a numbered combination kind, or decides that it stays whole or is
// split. One HyphenCompound record carries the state: FirstPart fills the first entry, SecondPart
// the second (through ThreeParts when two hyphens or more are left), and NameLikeNouns may settle
// the kind. Otherwise ByMiddleKind or ByCodePairs picks it from the two-character keys and the
// full codes. The order matters because earlier steps rewrite the text, parts and keys that later
// ones test. kUndecided means that the analysis goes on, and AnalyseHyphenCompound then runs the
// kind found.
constexpr int kUndecided = -1;

// A code of the pair's key, for the class predicates.
struct PairCode {
  // The remaining positions are filled with the character '0', so a predicate judges the key alone
  // and nothing else of the entry's code. The array has no terminating NUL.
  explicit PairCode(const char* pair) {
    std::memset(code, '0', kCodeSize);
    code[0] = pair[0];
    code[1] = pair[1];
  }
  char code[kCodeSize];
};

bool Is(const char* pair, const char* value) { return pair[0] == value[0] && pair[1] == value[1]; }
bool NounPair(CEngine* engine, const char* pair) { return IsNounCode(engine, PairCode(pair).code); }
bool AdjectivePair(CEngine* engine, const char* pair) { return IsAdjectiveCode(engine, PairCode(pair).code); }
bool AdverbPair(CEngine* engine, const char* pair) { return IsAdverbCode(engine, PairCode(pair).code); }
bool NumeralPair(CEngine* engine, const char* pair) { return HasNumeralClass(engine, PairCode(pair).code); }
bool ParticiplePair(CEngine* engine, const char* pair) { return HasParticipleClass(engine, PairCode(pair).code); }

// k counts from 1, so k = 3 reads index 2 of the class block. Callers test for the class, or build
// an entry of it, before they trust the letter.
char BlockLetter(CEngine* engine, DictEntryRecord* e, char c, int k) {
  return GetClassBlock(engine, e->code, c)[k - 1];
}
char NounLetter(CEngine* engine, DictEntryRecord* e, int k) { return BlockLetter(engine, e, 'n', k); }

void PairOf(const DictEntryRecord& e, char* pair) {
  pair[0] = e.code[0];
  pair[1] = e.code[1];
  pair[2] = '\0';
}

void Lower(CEngine* engine, char* text) {
  for (char* c = text; *c != '\0'; ++c) *c = ToLowerCp850(engine, *c);
}

void TrimRight(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

void HeadwordOf(const DictEntryRecord& e, char* out) {
  CopyEntryText(out, e.headword, kHyphenTextMax);
  TrimRight(out);
}

bool Found(int r) { return r != kWordNotFound; }

// The name-like noun code written over E2's code.
void WriteNameCode(CEngine* engine, DictEntryRecord* target, bool given, bool possessive) {
  // Both templates have '&' in third place, the mark IsCompoundNameLike accepts without a noun
  // code. The 's' at index 4 is set for a possessive and also for a plural second part, since
  // callers pass either. From index 30 on the code comes from the engine's working code.
  WriteCodeTemplate(target->code, given ? "n0&ec0p0g" : "n0&ec0p0p", 27);
  if (possessive) target->code[4] = 's';
  std::memcpy(target->code + 30, engine->workingCode + 30, kCodeSize - 30);
}

// Tries the first part from the most specific form down. For "anti-war" h is 4: "anti" and then
// "anti-" are sought among the prefixes, "anti-" as a word, and at last "anti" without its hyphen.
// The text must contain a hyphen. The result is in r1, e1, p1 and c1; the return value is the same
// on every path.
int FirstPart(CEngine* engine, HyphenCompound* s) {
  const char* hyphen = std::strchr(s->text, '-');
  const size_t h = size_t(hyphen - s->text);
  char bare[kHyphenTextMax + 1];
  CopyCut(bare, s->text, h);
  Lower(engine, bare);
  int16_t row = -1;
  bool found = FindPrefixRowExact(engine, bare, &row);
  CopyCut(s->p1, s->text, h + 1);
  Lower(engine, s->p1);
  if (!found) found = FindPrefixRowExact(engine, s->p1, &row);
  if (found) {
    s->r1 = kPartPrefix;
    CopyText(s->prefixText, RenderingOfRow(row));
    MakeLiteralEntry(engine, s->prefixText, &s->e1);
    s->e1.code[27] = '0';
  } else {
    const int r = AnalyseSingleWord(engine, s->p1, &s->e1, 1);
    s->r1 = r == kWordFound ? kPartWithHyphen : r;
  }
  if (s->r1 == kWordNotFound) {
    // The part is cut again from the text because p1 was lower-cased and still has its hyphen;
    // this time the written case is kept.
    CopyCut(s->p1, s->text, h);
    if (FindPrefixRowExact(engine, s->p1, &row)) {
      s->r1 = kPartPrefix;
      CopyText(s->prefixText, RenderingOfRow(row));
    } else {
      s->r1 = AnalyseWord(engine, s->p1, &s->e1, 1);
    }
  }
  PairOf(s->e1, s->c1);
  return kUndecided;
}

// Removes the middle part and its hyphen from T.
void Reduce(HyphenCompound* s, int kind, const char* third) {
  s->r3 = kind;
  char* first = std::strchr(s->text, '-');
  char* second = std::strchr(first + 1, '-');
  std::memmove(first, second, std::strlen(second) + 1);
  CopyText(s->p2, third);
}

// Steps for a word with two hyphens or more: kUndecided to go on with the
// two-part look-up (found2 set when E2 is known), else the result.
int ThreeParts(CEngine* engine, HyphenCompound* s, bool* found2) {
  char text[kHyphenTextMax + 2];
  const bool firstWhole = s->r1 == kPartWithHyphen || s->r1 == kPartPrefix;
  if (!firstWhole) {
    text[0] = '-';
    CopyText(text + 1, s->p2);
    int r = AnalyseSingleWord(engine, text, &s->e2, 1);
    if (r == kWordFound) {
      s->r2 = kPartWithHyphen;
      *found2 = true;
      return kUndecided;
    }
    CopyText(text, s->p2);
    r = AnalysePhraseOrWord(engine, text, &s->e2, 1);
    if (!Found(r)) {
      std::replace(text, text + std::strlen(text), '-', ' ');
      r = AnalysePhraseOrWord(engine, text, &s->e2, 1);
    }
    if (Found(r)) {
      s->r2 = r;
      *found2 = true;
      return kUndecided;
    }
  }
  char* firstHyphen = std::strchr(s->text, '-');
  char* secondHyphen = std::strchr(firstHyphen + 1, '-');
  char pair[kHyphenTextMax + 1], middle[kHyphenTextMax + 1], third[kHyphenTextMax + 1];
  // For "state-of-the-art" the pair is "state-of", the middle "of" and the third "the-art": later
  // hyphens stay in the third. These are copies because the text may be shortened below.
  CopyCut(pair, s->text, size_t(secondHyphen - s->text));
  CopyCut(middle, firstHyphen + 1, size_t(secondHyphen - firstHyphen - 1));
  CopyText(third, secondHyphen + 1);

  int r = AnalyseSingleWord(engine, pair, &s->e3, 1);
  if (!Found(r)) {
    char spaced[kHyphenTextMax + 1];
    CopyText(spaced, pair);
    std::replace(spaced, spaced + std::strlen(spaced), '-', ' ');
    r = AnalyseSingleWord(engine, spaced, &s->e3, 1);
  }
  if (Found(r)) {
    char last[kHyphenTextMax + 1];
    CopyText(last, third);
    const int r2 = AnalyseSingleWord(engine, last, &s->e2, 1);
    if (Found(r2)) {
      // The known pair becomes the first part and r3 is left alone, so the word is later judged as
      // a two-part compound. The third part was checked first, because these writes replace the
      // first entry for good.
      s->e1 = s->e3;
      CopyEntryText(s->e1.headword, pair, kHeadwordSize - 1);
      CopyText(s->p1, pair);
      PairOf(s->e1, s->c1);
      s->r1 = r;
      s->r2 = r2;
      CopyText(s->p2, third);
      std::memmove(firstHyphen, secondHyphen, std::strlen(secondHyphen) + 1);
      *found2 = true;
      return kUndecided;
    }
  }

  CopyText(text, secondHyphen);
  int r2 = AnalysePhraseOrWord(engine, text, &s->e2, 1);
  if (!Found(r2)) {
    CopyText(text, third);
    r2 = AnalysePhraseOrWord(engine, text, &s->e2, 1);
  }
  // r2 is not stored yet: an unknown middle below still keeps the word whole, even when the third
  // part is known.
  const bool e2Found = Found(r2);
  if ((s->c1[0] == 'h' || Is(s->c1, "s3") || Is(s->c1, "ng")) && e2Found &&
      std::strchr(s->e2.translation, '\x10') != nullptr)
    return kCompoundSplitBare;

  text[0] = '-';
  CopyText(text + 1, middle);
  int r3 = AnalyseSingleWord(engine, text, &s->e3, 1);
  if (!Found(r3)) {
    CopyText(text, middle);
    r3 = AnalyseWord(engine, text, &s->e3, 1);
  }
  if (!Found(r3)) return kCompoundKeepWhole;
  // Saved here because Reduce removes the middle from the text.
  CopyText(s->middle, middle);
  if (e2Found) s->r2 = r2;

  const char* c3 = s->e3.code;
  const bool c1Numeral = NumeralPair(engine, s->c1) || Is(s->c1, "ng");
  const bool e3Numeral = HasNumeralClass(engine, c3);
  const bool e2Noun = e2Found && IsNounCode(engine, s->e2.code);
  // When the third part was not found, found2 stays false and SecondPart looks it up again, with
  // the further word analysis that was not tried here.
  auto done = [&](int kind) {
    Reduce(s, kind, third);
    *found2 = e2Found;
    return kUndecided;
  };
  // Must precede the next test, which also takes two numerals in a row but ends the analysis.
  if (c1Numeral && e3Numeral && e2Found && IsAdjectiveCode(engine, s->e2.code)) return done(5);
  if (c1Numeral && (e3Numeral || (c3[0] == 'n' && c3[1] == 'g')))
    return e2Found ? kCompoundSplitBare : kCompoundKeepWhole;
  if (c3[0] == 't') {
    // Kind 3 is not among those ClassifyHyphenCompound sends to ByMiddleKind, so the reduced pair
    // is judged by ByCodePairs, with tFlag as the trace of the middle.
    s->tFlag = true;
    return done(3);
  }
  if (c3[0] == 'c') return done(1);
  if (c3[0] == 'p' || c3[0] == '=') return done(2);
  if (c3[0] == '0' && c3[1] == 'l') return done(2);
  if (c3[0] == '0' && c3[1] == '\xA8' && e2Noun) return done(2);
  const bool e3NounOrAdjective = IsNounCode(engine, c3) || IsAdjectiveCode(engine, c3);
  if (NumeralPair(engine, s->c1) && e3NounOrAdjective && e2Noun) return done(4);
  // Tested before the general noun-or-adjective rule below, which could otherwise take the same
  // noun, adjective, noun sequence as kind 4.
  if (e2Noun && NounLetter(engine, &s->e2, 3) == '\xAB' && IsAdjectiveCode(engine, c3) &&
      BlockLetter(engine, &s->e3, 'a', 4) == 'q') {
    const bool nameNoun = IsNounCode(engine, s->e1.code) && NounLetter(engine, &s->e1, 3) == '\xEA';
    const char adverb = IsAdverbCode(engine, s->e1.code) ? BlockLetter(engine, &s->e1, 'd', 2) : '\0';
    if (nameNoun || adverb == '8' || adverb == 'b') return kCompoundSplitBare;
  }
  const bool e1NounOrAdjective = IsNounCode(engine, s->e1.code) || IsAdjectiveCode(engine, s->e1.code);
  if (e1NounOrAdjective && s->e1.code[2] != '*' && e3NounOrAdjective && c3[2] != '*' && e2Noun) return done(4);
  if (IsNounCode(engine, s->e1.code) && IsNounCode(engine, c3) && e2Found && HasParticipleClass(engine, s->e2.code))
    return done(4);
  if (NumeralPair(engine, s->c1) && c3[0] == 'n' && c3[6] == 'u') {
    if (e2Found && HasNumeralClass(engine, s->e2.code)) {
      // Unlike done(), this leaves the middle in both the text and p2; r3 = 4 lets ByMiddleKind
      // give 48 for two numeral keys.
      s->r3 = 4;
      *found2 = true;
      return kUndecided;
    }
    return kCompoundSplitBare;
  }
  return s->r1 != 0 && engine->tokenCase != 'C' ? kCompoundKnownMiddle : kCompoundKeepWhole;
}

int SecondPart(CEngine* engine, HyphenCompound* s, const char* word) {
  const char* hyphen = std::strchr(s->text, '-');
  CopyText(s->p2, hyphen + 1);
  bool found2 = false;
  if (std::strchr(s->p2, '-') != nullptr) {
    const int r = ThreeParts(engine, s, &found2);
    if (r != kUndecided) return r;
  }
  hyphen = std::strchr(s->text, '-');
  const bool firstWhole = s->r1 == kPartWithHyphen || s->r1 == kPartPrefix;
  if (!firstWhole && !found2) {
    char rest[kHyphenTextMax + 1];
    CopyText(rest, hyphen);
    const bool madeSuffix = TextEqualsIgnoreCase(engine, rest, "-made") ||
                            TextEqualsIgnoreCase(engine, rest, "-owned") ||
                            TextEqualsIgnoreCase(engine, rest, "-born") || TextEqualsIgnoreCase(engine, rest, "-based");
    // If "foreign" is found as an adjective, "foreign-owned" gets kPartMade and later kind 3
    // without a look-up of "-owned". After another class the ending is looked up like any second
    // part.
    if (madeSuffix && s->r1 != 0 && IsAdjectiveCode(engine, s->e1.code)) {
      s->r2 = kPartMade;
      found2 = true;
    } else if (AnalysePhraseOrWord(engine, rest, &s->e2, 1) == kWordFound) {
      s->r2 = kPartWithHyphen;
      HeadwordOf(s->e2, s->p2);
      found2 = true;
    }
  }
  if (!found2) {
    char part[kHyphenTextMax + 1];
    CopyText(part, s->p2);
    int r = AnalysePhraseOrWord(engine, part, &s->e2, 1);
    if (Found(r)) {
      // p2 takes the headword found, so the comparisons with "a", "i" and "may" below see the
      // dictionary form. The AnalyseWord fallback leaves p2 as written.
      HeadwordOf(s->e2, s->p2);
    } else {
      CopyText(part, s->p2);
      r = AnalyseWord(engine, part, &s->e2, 1);
    }
    if (Found(r)) {
      s->r2 = r;
      found2 = true;
    }
  }
  if (!found2) s->r2 = 0;

  // Single letters "a" and "i" are no parts of a compound.
  char first[kHyphenTextMax + 1];
  CopyCut(first, s->text, size_t(hyphen - s->text));
  if (s->r1 != 0 && (TextEqualsIgnoreCase(engine, first, "a") || TextEqualsIgnoreCase(engine, first, "i"))) {
    MakeLiteralEntry(engine, first, &s->e1);
    s->r1 = 0;
  }
  if (s->r2 != 0 && (TextEqualsIgnoreCase(engine, s->p2, "a") || TextEqualsIgnoreCase(engine, s->p2, "i"))) {
    MakeLiteralEntry(engine, s->p2, &s->e2);
    s->r2 = 0;
  }
  // The comparison is case-sensitive and matches lower-case "may" alone. After a verb the entry is
  // left as it is.
  if (s->r1 != 0 && s->r2 != 0 && std::strcmp(s->p2, "may") == 0 && !IsVerbCode(engine, s->e1.code))
    RecodeMayAsMonth(engine, &s->e2);
  // A prefix is given up when IsNotClass1Verb is false for the second entry; with r1 at 0 it turns
  // into a literal first part.
  if (s->r1 == kPartPrefix && s->r2 != 0 && !IsNotClass1Verb(engine, s->e2.code)) s->r1 = 0;

  const size_t firstLength = std::strlen(first);
  const size_t wordLength = std::strlen(word);
  if (s->r1 == 0) {
    CopyText(s->c1, "??");
    CopyCut(s->p1, word, firstLength);
    // Tested on the caller's word, before the token's written text may replace p1.
    const bool capital = s->p1[0] >= 'A' && s->p1[0] <= 'Z';
    // An unknown first part is copied as written ("Debian-only").
    const char* written = WrittenTokenText(engine);
    // The token's text is used only if it is this same word apart from case; otherwise cutting it
    // at firstLength would give unrelated letters.
    if (TextEqualsIgnoreCase(engine, written, word)) CopyCut(s->p1, written, firstLength);
    MakeLiteralEntry(engine, s->p1, &s->e1);
    if (capital && engine->tokenCase != 'C') engine->tokenCase = 'L';
  }
  if (s->r2 == 0) {
    CopyText(s->c2, "??");
    // Takes the second part from the end of the caller's word: for "ab-xyz", n is 3 and the copy
    // starts at 6 - 3 = 3, "xyz". The minimum keeps the unsigned subtraction from wrapping when
    // p2, perhaps a headword by now, is longer than the word.
    const size_t n = std::min(std::strlen(s->p2), wordLength);
    CopyText(s->p2, word + wordLength - n);
    MakeLiteralEntry(engine, s->p2, &s->e2);
  } else {
    PairOf(s->e2, s->c2);
  }
  if (s->r1 != 0) PairOf(s->e1, s->c1);
  // Adjusts the two keys and is not given the entries, so from here on a key may differ from the
  // start of its entry's code. The rules below choose between them on purpose; do not swap one for
  // the other.
  NormalizeCompoundCodePairs(engine, s->c1, s->c2);
  return kUndecided;
}

// Rules 21 to 25: name-like nouns; kind 4 when they apply.
void NameLikeNouns(CEngine* engine, HyphenCompound* s) {
  DictEntryRecord* e1 = &s->e1;
  DictEntryRecord* e2 = &s->e2;
  const bool found1 = s->r1 != 0, found2 = s->r2 != 0;
  if (found1 && found2 && IsNounCode(engine, e1->code) && IsNounCode(engine, e2->code)) {
    const char letter = NounLetter(engine, e1, 4);
    if ((letter == 'g' || letter == '\xED') && NounLetter(engine, e2, 4) == letter) s->kind = 4;
  }
  if (found1 && found2 && IsCompoundNameLike(engine, e1) && IsCompoundNameLike(engine, e2)) {
    MakeNounEntry(engine, e1);
    MakeNounEntry(engine, e2);
    // Both letters are read before WriteNameCode replaces the second entry's code.
    const bool given = NounLetter(engine, e1, 3) == '\x1C' || NounLetter(engine, e2, 3) == '\x1C';
    const bool plural = NounLetter(engine, e2, 2) == 's';
    WriteNameCode(engine, e2, given, plural);
    s->kind = 4;
  } else if (found1 && !found2 && IsCompoundNameLike(engine, e1)) {
    const size_t n = std::strlen(s->p2);
    // "Smith's" has n = 7, with the apostrophe at index 5 and 's' at 6. It is cut to "Smith", its
    // literal entry is rebuilt, and the possessive is kept in the code. A length of 3 or more
    // leaves at least one character.
    const bool possessive = n >= 3 && s->p2[n - 2] == '\'' && s->p2[n - 1] == 's';
    if (possessive) {
      s->p2[n - 2] = '\0';
      MakeLiteralEntry(engine, s->p2, e2);
    }
    MakeNounEntry(engine, e1);
    WriteNameCode(engine, e2, NounLetter(engine, e1, 3) == '\x1C', possessive);
    s->kind = 4;
  } else if (!found1 && found2 && IsCompoundNameLike(engine, e2)) {
    // An entry can be name-like through '&' alone, so the noun class is checked before its letter
    // is read.
    const bool plural = IsNounCode(engine, e2->code) && NounLetter(engine, e2, 2) == 's';
    MakeNounEntry(engine, e2);
    WriteNameCode(engine, e2, NounLetter(engine, e2, 3) == '\x1C', plural);
    s->kind = 4;
  }
  if (found2 && IsAdjectiveCode(engine, e2->code)) {
    // Works on a copy, so the second entry keeps its other classes; ByCodePairs reads the saved
    // adjective code.
    DictEntryRecord copy = *e2;
    MakeAdjectiveEntry(engine, &copy);
    std::memcpy(s->a2, copy.code, kCodeSize);
    s->hasA2 = true;
  }
}

// Returns a positive kind or a negated result. ClassifyHyphenCompound calls it for r3 of 1, 2, 4
// and 5, so the default branch serves 5.
int ByMiddleKind(CEngine* engine, HyphenCompound* s) {
  DictEntryRecord* e1 = &s->e1;
  DictEntryRecord* e2 = &s->e2;
  auto both = [&](bool (*test)(CEngine*, const char*)) { return test(engine, e1->code) && test(engine, e2->code); };
  switch (s->r3) {
    case 1:
      // The first shared class wins: two parts that are both noun and adjective give 10, not 11.
      // Participles are tested before verbs for the same reason.
      if (both(IsNounCode)) return 10;
      if (both(IsAdjectiveCode)) return 11;
      if (both(HasParticipleClass)) return 14;
      if (IsAdverbCode(engine, e1->code) && IsAdverbCode(engine, e2->code)) return 13;
      if (both(IsVerbCode)) return 12;
      if (both(HasNumeralClass)) return 15;
      return -kCompoundKeepWhole;
    case 2:
      if (IsAdverbCode(engine, e1->code) && BlockLetter(engine, e1, 'd', 2) == '\xA1') return 49;
      if (NounPair(engine, s->c2) || s->c2[0] == 'm') return 16;
      if (NounPair(engine, s->c1) && AdjectivePair(engine, s->c2)) return 18;
      if (AdjectivePair(engine, s->c1) && AdjectivePair(engine, s->c2)) return 17;
      if (NumeralPair(engine, s->c1) && NumeralPair(engine, s->c2)) return 19;
      return -kCompoundKeepWhole;
    case 4:
      if (NumeralPair(engine, s->c1) && NounPair(engine, s->c2)) return 46;
      if (NumeralPair(engine, s->c1) && NumeralPair(engine, s->c2)) return 48;
      if ((NounPair(engine, s->c1) || AdjectivePair(engine, s->c1)) && NounPair(engine, s->c2)) return 47;
      if (NounPair(engine, s->c1) && IsNounCode(engine, s->e3.code) && ParticiplePair(engine, s->c2)) return 45;
      return -kCompoundKeepWhole;
    default: return AdjectivePair(engine, s->c2) ? 35 : -kCompoundSplit;
  }
}

// The missing first part: a kind, or minus a result.
int MissingFirst(CEngine* engine, HyphenCompound* s) {
  if (!NumeralPair(engine, s->c2)) {
    // "Debian-only" with an unknown "Debian" passes on its six letters, provided the second key is
    // no numeral. One or two letters need a noun after them whose third code character is not '*'.
    if (std::strlen(s->p1) >= 3) return kKindMissingFirst;
    if (!(NounPair(engine, s->c2) && s->e2.code[2] != '*')) return -kCompoundKeepWhole;
    if (std::strcmp(s->p1, "a") == 0) return -kCompoundSplitBare;
    return kKindMissingFirst;
  }
  // Tells digits from number words by two characters: in "x-15" '1' and '5' pass, so the word
  // stays whole, while in "x-ten" 'e' lies above '9' and the word is split. A lone digit also
  // stays whole, since the NUL after it is not above '9'.
  return s->p2[0] < '0' || s->p2[1] > '9' ? -kCompoundSplitBare : -kCompoundKeepWhole;
}

int MissingSecond(CEngine* engine, HyphenCompound* s) {
  const char* c = s->e1.code;
  if (HasPrepositionClass(engine, c) || c[0] == 'i') return -kCompoundSplit;
  if ((c[0] == 'v' || c[0] == 'g') && c[1] >= '1' && c[1] <= '6') return -kCompoundSplit;
  return kKindMissingSecond;
}

// The first matching rule decides, so moving a line can change the kind of words that fit several.
// Results are negated, as in ByMiddleKind.
int ByCodePairs(CEngine* engine, HyphenCompound* s) {
  const char* c1 = s->c1;
  const char* c2 = s->c2;
  DictEntryRecord* e1 = &s->e1;
  DictEntryRecord* e2 = &s->e2;
  const bool n1 = NounPair(engine, c1), n2 = NounPair(engine, c2);
  const bool a1 = AdjectivePair(engine, c1), a2 = AdjectivePair(engine, c2);
  if (Is(c1, "ng")) return -kCompoundSplitBare;
  if (std::strcmp(s->p1, "a") == 0 && e2->code[0] == 'g') return 43;
  if (Is(c1, "??") && !Is(c2, "??")) return MissingFirst(engine, s);
  if (!Is(c1, "??") && Is(c2, "??")) return s->r1 == kPartPrefix ? -kCompoundKeepWhole : MissingSecond(engine, s);
  if (Is(c1, "??")) return -kCompoundKeepWhole;
  if (s->r1 == kPartPrefix) {
    const bool halfNoun =
        std::strcmp(s->p1, "half-") == 0 && IsNounCode(engine, e2->code) && NounLetter(engine, e2, 3) == ')';
    return halfNoun ? -kCompoundSplitBare : 5;
  }
  if (s->r1 == kPartWithHyphen && s->r2 != 0) return 1;
  if (s->r1 != 0 && s->r2 == kPartMade) return 3;
  if (c1[0] == 'p' || c1[0] == '=') return n2 ? 20 : a2 ? 21 : -kCompoundSplit;
  if (Is(c2, "h0") || Is(c2, "s3")) return Is(c1, "s3") && Is(c2, "h0") ? 50 : -kCompoundSplitBare;
  if (IsAdjectiveCode(engine, e2->code) && BlockLetter(engine, e2, 'a', 4) == 'q') return -kCompoundSplitBare;
  if (IsAdjectiveCode(engine, e1->code) && BlockLetter(engine, e1, 'a', 4) == 'q' && IsNounCode(engine, e2->code) &&
      NounLetter(engine, e2, 3) == '\xAB')
    return -kCompoundSplitBare;
  if ((Is(c1, "h0") || Is(c1, "s3")) && s->r2 != 0) {
    if (e2->code[0] == '0' && e2->code[1] == '2') return 36;
    if (n2) return 36;
    if (a2) return BlockLetter(engine, e2, 'a', 3) == '+' ? -kCompoundSplitBare : 35;
    if (ParticiplePair(engine, c2)) return 44;
    return -kCompoundSplit;
  }
  // A first part that is both noun and adjective counts as a noun and gives 7; 6 is for a first
  // part of none of the three classes.
  if (c2[0] == 'g') return n1 ? 7 : a1 ? 8 : AdverbPair(engine, c1) ? 9 : 6;
  if ((Is(c1, "f0") || Is(c1, "d0")) && Is(c2, "n0")) return 2;
  if (Is(c1, "v0") && Is(c2, "d0")) return 23;
  if (Is(c1, "z0") && Is(c2, "d0")) return 22;
  if (a1 && e2->code[0] == '0' && e2->code[1] == 'q' && e2->code[4] == 'e') return -kCompoundSplitBare;
  if (s->r1 != 0 && AdverbPair(engine, c2)) return 28;
  if (Is(c1, "d0") && Is(c2, "a0")) return 26;
  if (Is(c1, "n0") && Is(c2, "v0")) return 24;
  if (IsNounCode(engine, e1->code) && IsNounCode(engine, e2->code) && NounLetter(engine, e1, 4) == '\xED' &&
      NounLetter(engine, e2, 4) == '\xED')
    return kKindNounNoun;
  // Has to stand above the other "08" rules, which would give the same word another kind.
  if (Is(c1, "08") && e1->code[1237] == '$') return 42;
  if (Is(c1, "08") && Is(c2, "08")) return 40;
  // The saved adjective code outranks the plain "a0" rules below, whatever the first key is.
  if (Is(c2, "a0") && s->hasA2 && s->a2[3] == 'f') return kKindAdverbAdjective;
  // "08" is the key under which a noun and an adjective reading are merged, so the second part's
  // adjective letter decides which of the two the first part is taken for.
  if (Is(c1, "08") && Is(c2, "a0"))
    return BlockLetter(engine, e2, 'a', 1) != '0' ? kKindNounAdjective : kKindAdjectivePair;
  if (Is(c1, "08") && Is(c2, "n0")) return kKindAdjectiveNoun;
  if (Is(c1, "a0") && Is(c2, "08")) return BlockLetter(engine, e1, 'a', 4) == 'q' ? kKindAdjectiveNoun : 40;
  if (Is(c1, "a0") && Is(c2, "a0")) return kKindAdjectivePair;
  if (Is(c1, "a0") && Is(c2, "n0")) return kKindAdjectiveNoun;
  if (n1 && Is(c2, "08")) return 41;
  if (n1 && Is(c2, "a0")) return kKindNounAdjective;
  if (n1 && Is(c2, "n0")) return kKindNounNoun;
  if (Is(c1, "d0") && Is(c2, "08")) return 26;
  const bool firstOpen =
      Is(c1, "a0") || Is(c1, "d0") || Is(c1, "n0") || Is(c1, "08") || Is(c1, "0\xA1") || c1[0] == 'g';
  if (firstOpen && (c2[0] == 'z' || Is(c2, "e0"))) return n1 ? 33 : a1 ? 32 : AdverbPair(engine, c1) ? 31 : 30;
  // Noun, "a0" and "08" first parts before "n0" have been dealt with above; this takes the first
  // parts that remain.
  if (Is(c2, "n0")) return kKindVerbNoun;
  if (!Is(c1, c2) && s->r1 != 0 && s->r2 != 0 && Is(c1, "0q") && s->r2 == kPartWithHyphen) return 29;
  return -kCompoundSplit;
}

}  // namespace

// The '&' mark is enough by itself. Without it the noun class is required first, because the two
// letters are read from the noun block.
bool IsCompoundNameLike(CEngine* engine, DictEntryRecord* entry) {
  if (entry->code[2] == '&') return true;
  if (!IsNounCode(engine, entry->code)) return false;
  return NounLetter(engine, entry, 3) == '\x1C' || NounLetter(engine, entry, 6) == 'g';
}

// Returns kUndecided once s->kind is set, else the final result. It expects a fresh record, since
// kind, r3 and hasA2 are tested without being reset here.
int ClassifyHyphenCompound(CEngine* engine, const char* word, HyphenCompound* s) {
  CopyCut(s->text, word, kHyphenTextMax);
  // Every part needs a letter: "a--b", "-a" or "a-" stay whole.
  const size_t n = std::strlen(s->text);
  // An empty word stops at the first test, so index n - 1 is not reached with n = 0.
  if (std::strchr(s->text, '-') == nullptr || s->text[0] == '-' || s->text[n - 1] == '-' ||
      std::strstr(s->text, "--") != nullptr)
    return kCompoundKeepWhole;
  FirstPart(engine, s);
  const int r = SecondPart(engine, s, word);
  if (r != kUndecided) return r;
  NameLikeNouns(engine, s);
  if (s->kind == 4) return kUndecided;
  // An r3 of 3, or one that was not set, goes to the key rules.
  const int k = s->r3 == 1 || s->r3 == 2 || s->r3 == 4 || s->r3 == 5 ? ByMiddleKind(engine, s) : ByCodePairs(engine, s);
  // Zero counts as a result, not a kind, so kinds must stay above 0.
  if (k <= 0) return -k;
  s->kind = k;
  return kUndecided;
}

// When the word is kept whole or split, the result is returned at once and entry is left
// untouched.
int AnalyseHyphenCompound(CEngine* engine, const char* word, DictEntryRecord* entry) {
  HyphenCompound state;
  const int r = ClassifyHyphenCompound(engine, word, &state);
  if (r != kUndecided) return r;
  return RunHyphenCompoundKind(engine, &state, entry);
}

}  // namespace en_es
