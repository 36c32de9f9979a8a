// The time and place preposition choice: the choice table and the two
// operations over it, with the noun tests they share.
#include "engine/english_spanish/clause/preposition_choice.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {

namespace {
// Chooses the Spanish preposition for a time or place phrase from one ordered table, keyed by the
// preposition's class letter, the noun's letter at 1210 and a set of context bits.
// ChooseElementTimePreposition works on clause elements: it gathers the bits, looks up the row,
// writes its text and then sets the noun's article letter. ChooseTimePlacePreposition works on
// word indexes and the group stack, may reorder words, and consults the same table under class
// 'f'. Code letters are read and written through guarded helpers, so an index outside the sentence
// reads as '0' and a write to it is dropped.
constexpr unsigned char kAny = kAnyContext;
// A row with this text is a match that calls for no preposition, which differs from finding no row
// at all.
constexpr const char* kNone = "";
// Named because MarkNounArticle recognises the choice by comparing texts; the table and that test
// must spell it alike.
constexpr const char* kAfter = "despu\x82s de";
}  // namespace

// First match wins: a row with bits stands before the plain rows of its key.
const PrepositionChoice g_prepositionChoices[kPrepositionChoiceRows] = {
    {'f', 0xC8, kNone, 0},  // 1
    {'f', 'y', "durante", 0x44},
    {'f', 'W', "por", 0x200},
    {'f', 'E', "por", 0x200},
    {'f', 'W', kNone, 0x800},  // 5
    {'f', 'E', kNone, 0x800},
    {'f', 0xEA, "a", 0},
    {'f', 'e', "a", 0},
    // A weekday takes its article alone ("on Monday": el lunes), as after a
    // preposition of class 'l'.
    {'f', '1', kNone, 0},
    {'f', '0', "en", 0},
    {'l', 0xC8, kNone, 0},  // 11
    {'l', '1', kNone, 0},
    {'l', 0x05, kNone, 0},
    {'l', 0x1B, "en", 0},
    {'l', 'Z', "en", 0x400},
    {'l', 'Z', kNone, 0x44},  // 16
    {'l', '0', "durante", 0},
    {'z', 'W', "por", 0},
    {'z', 'G', "a", 0},
    {'z', 'e', "a", 0},
    {'z', 0xC9, "a", 0},  // 21
    {'z', 0xC8, kNone, 0},
    {'z', '0', "en", 0},
    {0xE4, '0', "dentro de", 0},
    {'t', kAny, "durante", 0x2},
    {'t', 'C', "a", 0},  // 26
    {'t', 'W', "para", 0x1000},
    {'t', 'E', "para", 0x1000},
    {'t', kAny, "para", 0x200},
    {'t', kAny, "para", 0x800},
    {'t', 0xC8, "hacia", 0},  // 31
    {'t', 0xC9, "hacia", 0},
    {'t', 'Y', "hacia", 0},
    {'t', 0xA3, "para", 0},
    {'t', 0xA1, "para", 0},
    {'t', 0x04, "para", 0},  // 36
    {'t', '1', "para", 0},
    {'t', 0x05, "para", 0},
    {'t', 'e', "para", 0},
    {'t', '0', "durante", 0},
    {'m', kAny, "de", 0x80},  // 41
    {'m', 0xA1, "desde", 0},
    {'m', '0', "a partir de", 0},
    {'3', 0xA1, "en", 0},
    {'=', kAny, "a", 0x100},
    {'=', 0xE8, "hasta", 0},  // 46
    {'=', 0xC8, "hasta", 0},
    {'=', 0x04, "hasta", 0},
    {'=', 0xA1, "hasta", 0},
    {'=', 0xC9, "hasta", 0},
    {'=', 'Y', "hasta", 0},  // 51
    {'w', kAny, "a", 0x100},
    {'w', 0xA3, "en", 0},
    {'w', 0xA1, "en", 0},
    {'w', 0x04, "en", 0},
    {'w', '1', "hasta", 0},  // 56
    {'w', 0x05, "hasta", 0},
    {'w', 'C', "hasta", 0},
    {'w', 'Y', "hasta", 0},
    {'w', kAny, "a lo largo de", 0x44},
    {'w', '0', "durante", 0},  // 61
    {0xE7, '0', "a lo largo de", 0},
    {'d', 0xEA, "a", 0},
    {'d', 'H', "por", 0},
    {'d', 0xC8, "hacia", 0},
    {'d', 0xA1, "hacia", 0},  // 66
    {'d', 0x04, "hacia", 0},
    {'d', 0xC9, "hacia", 0},
    {'d', 'Y', "hacia", 0},
    {'d', '0', "antes de", 0},
    {'o', kAny, "a lo largo de", 0x44},  // 71
    {'o', 0x22, "a lo largo de", 0},
    {'o', 0xE8, "a lo largo de", 0},
    {'o', 'E', "a lo largo de", 0},
    {'o', 0xA3, "a lo largo de", 0},
    {'o', 0xA1, "en", 0},  // 76
    {'o', '0', "durante", 0},
    {0xA4, '0', "hasta", 0},
    {'h', 0xC8, "de", 0},
    {0x03, '0', "desde", 0},
    {0x02, 'H', "desde", 0},  // 81
    {0x02, '0', kAfter, 0},
    {0x04, '0', "antes de", 0},
    {0x01, kAny, "a", 0x100},
    {0x01, '0', "hasta", 0},  // 85
    {0, 0, nullptr, 0},
};

namespace {

constexpr int16_t kFixedText = 32000;
constexpr int16_t kHourParadigm = 451;
// Positions 1 to 27 of a word read as an adverb.
constexpr char kAdverbTemplate[] =
    "d0000000"
    "                   ";
// 27 letters and the terminating zero. A shorter template would leave old letters in the positions
// it is meant to cover.
static_assert(sizeof kAdverbTemplate == 28);  // "primera hora", "última hora": form 1

inline unsigned char At(const char* code, int position) { return static_cast<unsigned char>(code[position - 1]); }
// Zero is refused first because strchr also finds the terminator of the set.
inline bool In(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }
// A letter set as bytes (a set may hold letters below 0x20).
template <size_t N>
bool InBytes(unsigned char c, const unsigned char (&set)[N]) {
  for (unsigned char s : set)
    if (s == c) return c != 0;
  return false;
}

// Gives '0' for a bad index and also while e->wordList is set. Tests for a class letter then fail,
// but a test for '0' succeeds, so callers that look for '0' check a second letter too.
unsigned char L(CEngine* e, int16_t i, int p) {
  return IsWordIndex(e, i) && e->wordList == nullptr ? At(e->words[i].code, p) : '0';
}
unsigned char Cat(CEngine* e, int16_t i) { return L(e, i, 1); }
unsigned char Sub(CEngine* e, int16_t i) { return L(e, i, 2); }
void Put(CEngine* e, int16_t i, int p, unsigned char c) {
  if (IsWordIndex(e, i) && e->wordList == nullptr) e->words[i].code[p - 1] = static_cast<char>(c);
}
// Slot 0 counts as no element here; code that needs the word before the clause reads elementHead
// directly.
int16_t EW(CEngine* e, int16_t k) {
  return k >= 1 && k <= e->clause.elementCount && k < kElementSlots ? e->clause.elementHead[k] : 0;
}
unsigned char NounSubclass(CEngine* e, int16_t i) {
  return IsWordIndex(e, i) ? static_cast<unsigned char>(GetNounSubclassAt(e, i)) : 0;
}
// Letter n (from 1) of word i's short block of class c; '0' without it.
unsigned char BlockLetter(CEngine* e, int16_t i, char c, int n) {
  if (!IsWordIndex(e, i)) return '0';
  return static_cast<unsigned char>(GetClassBlockAt(e, i, c)[n - 1]);
}

// Letters that set kTimeSetA in the context bits and that IsTimeNounElement accepts.
constexpr unsigned char kSetA[] = {0xAB, 'y', 'B', '#', 0x18, 'b', 0xE8, 'G', 'F', 's', 'H'};
// Noun letters for which class 'd' after a verb still gets a preposition when the noun is not
// plural.
constexpr unsigned char kAdverbialDExclusions[] = {0xA3, 'S', 0x1D, 'C', 'W', 0x05, 0x06, 'f', 'E',  0x1B,
                                                   'e',  'I', 0xEA, '1', 'Y', 0x22, 'i',  '[', 0xA1, 0x04};
// Letters with which a 't' noun qualifies in ChooseTimePlacePreposition. All of kSetA is contained
// in it, so a letter added there belongs here as well.
constexpr unsigned char kQualifyingTimeLetters[] = {0xA3, 'S',  'C',  'W',  'E', 'f',  0x1B, 0xAB, 'y', 'B',
                                                    '#',  0x18, 'b',  0xE8, 'G', 'F',  's',  'H',  '1', 0x05,
                                                    0x06, 0x22, 0x15, 0xA1, '[', 0x03, 0x04, 'Y'};
// Letters for which the word before the noun is translated as an adverb with a looked-up
// preposition behind it.
constexpr unsigned char kSetBAndParts[] = {'C', 'W', 'E', 'f', 0x1B, 0x05, 0x06};
constexpr unsigned char kNamedSpanLetters[] = {'C', 'W', 'E', 'f', 0x1B, 0xA3, 'S', 0x1D, '1'};

// The class letter of the table: position 5, or 1197 for "sBSTU".
unsigned char ChoiceClassLetter(CEngine* e, int16_t i) {
  // With 's' at position 5 and 0x01 at 1197 the key is 0x01, whose rows give "a" when bit 0x100 is
  // set and "hasta" otherwise.
  const unsigned char c = L(e, i, 5);
  return In(c, "sBSTU") ? L(e, i, 1197) : c;
}

// The words of element b before its noun, from the word after element
// b - 1's head: the first answer of test, false at a noun.
template <typename Test>
bool WalkBeforeNoun(CEngine* e, int16_t b, Test test) {
  // Bounds are checked first because elementHead[b - 1] is read without EW. For b = 1 that is slot
  // 0, so the walk starts right after the word before the clause.
  if (b < 1 || b > e->clause.elementCount) return false;
  const int16_t head = EW(e, b);
  for (int16_t w = int16_t(e->clause.elementHead[b - 1] + 1); w <= head; ++w) {
    if (Cat(e, w) == 'n') return false;
    if (test(w)) return true;
  }
  return false;
}

// Two shapes count, with a the preposition and b the noun. For a = 1 and b = 4, element 2 is a
// noun of subclass '&' and element 3 a preposition of class 'h'. For a = 1 and b = 3, element 2 is
// itself the '&' noun, with 'g' at position 2.
bool MeasureCase(CEngine* e, int16_t a, int16_t b) {
  const int16_t d = int16_t(b - a);
  const int16_t before = EW(e, int16_t(b - 1));
  if (d == 3 && Cat(e, before) == 'p' && L(e, before, 5) == 'h' && NounSubclass(e, EW(e, int16_t(b - 2))) == '&')
    return true;
  return d == 2 && Cat(e, before) == 'n' && Sub(e, before) == 'g' && NounSubclass(e, before) == '&';
}

// Besides computing the bits this may write a mark on a later noun, so a call is not a pure query.
uint32_t ContextBits(CEngine* e, int16_t a, int16_t b, unsigned char k, unsigned char c) {
  const int16_t noun = EW(e, b);
  const int16_t before = EW(e, int16_t(b - 1));
  const int16_t after = int16_t(before + 1);
  const bool measure = MeasureCase(e, a, b);
  uint32_t bits = 0;
  if (InBytes(c, kSetA)) bits |= kTimeSetA;
  if (HasDeterminerBeforeNoun(e, b) || measure) bits |= kTimeDetermined;
  // Needs the two bits above to be settled, and is itself read by the bare article test below.
  if ((bits & kTimeDetermined) && (bits & kTimeSetA)) bits |= kTimeDeterminedSetA;
  // No word stands between the previous head and the noun, or 1288 says to treat it so. In a
  // measure phrase the previous head belongs to the phrase, so nearness means nothing.
  if ((noun == before + 1 || L(e, noun, 1288) == 'N') && !measure) bits |= kTimeAdjacent;
  if (HasAdjectiveQBeforeNoun(e, b)) bits |= kTimeAdjectiveQ;
  if ((bits & kTimeDeterminedSetA) && !measure &&
      ((Cat(e, after) == 't' && L(e, after, 4) == '0') || (Cat(e, after) == 's' && L(e, after, 5) == 'p')))
    bits |= kTimeBareArticle;
  if (Cat(e, after) == 's') bits |= kTimeQuantifier;
  // The two article bits exclude each other: 'e' at position 4 gives the singular one, anything
  // else the general one.
  if (Cat(e, after) == 't') bits |= L(e, after, 4) == 'e' ? kTimeSingularArticle : kTimeArticle;
  if (L(e, noun, 4) == 'e') bits |= kTimeSingular;
  if (L(e, noun, 4) == 'm') bits |= kTimePlural;
  // In a pair such as noun, connector, noun, the first phrase marks the second noun with 'T'. When
  // that noun is examined in its turn, the branch below finds the mark and sets kTimePairMarked,
  // so the phrases have to be handled from left to right.
  if ((k == 'm' || k == 0x03) && IsTimeNounPair(e, b)) {
    bits |= kTimeNounPair;
    Put(e, EW(e, int16_t(b + 2)), 1194, 'T');
  } else if (L(e, noun, 1194) == 'T' || L(e, EW(e, a), 1243) == 'T') {
    bits |= kTimePairMarked;
  }
  return bits;
}

bool TextIs(const char* text, const char* a) { return std::strcmp(text, a) == 0; }

// The article letter at 1341 of the noun after the choice.
void MarkNounArticle(CEngine* e, int16_t noun, uint32_t bits, unsigned char c, const char* text) {
  // This group of rules acts while 1341 is still '0', so an article letter set earlier is
  // respected. For a singular noun next to its preposition, "por" with '1' gives 'X', while
  // "hasta" with 'C' gives 'N'.
  if ((bits & kTimeAdjacent) && L(e, noun, 1341) == '0') {
    const bool span =
        TextIs(text, "desde") || TextIs(text, kAfter) || TextIs(text, "antes de") || TextIs(text, "hasta");
    if ((bits & kTimeSingular) && TextIs(text, "por") && (c == '1' || c == 0x05))
      Put(e, noun, kPosArticleMark, 'X');
    else if (((bits & kTimeSingular) && span && InBytes(c, kNamedSpanLetters)) ||
             (TextIs(text, "durante") && c == 0xE8) || (TextIs(text, "por") && c == 'W') ||
             (TextIs(text, "a lo largo de") && (c == 0xA3 || c == 0xE8 || c == 'E')))
      Put(e, noun, kPosArticleMark, 'N');
    else if ((bits & kTimePlural) && TextIs(text, "a lo largo de"))
      Put(e, noun, kPosArticleMark, 'N');
  }
  // These two rules do not ask for '0' at 1341 and can replace a letter already there.
  if ((bits & kTimeAdjacent) && (bits & kTimePlural) && TextIs(text, "dentro de"))
    Put(e, noun, kPosArticleMark, 'U');
  else if (c == '1' && text[0] == '\0' && L(e, noun, 1341) == 'i')
    Put(e, noun, kPosArticleMark, 'N');
}

// The top groups of the stack that lie within words first..last, at most n.
int16_t GroupsWithin(CEngine* e, int16_t first, int16_t last, int16_t n) {
  // Groups are numbered from 1 and the top is groupCount: with 7 groups and n = 2, groups 7 and 6
  // are tested. Counting stops at the first one outside the range, so lowering groupCount by the
  // result removes exactly the groups counted.
  const GroupAnalysis& g = e->groups;
  int16_t count = 0;
  while (count < n && g.groupCount - count >= 1) {
    const int16_t top = int16_t(g.groupCount - count);
    if (g.groupStart[top] < first || g.groupHead[top] > last || g.groupHead[top] < first) break;
    ++count;
  }
  return count;
}

}  // namespace

// Returns false with row untouched when the key has no fitting row, as for class '3' with a letter
// other than 0xA1.
bool FindPrepositionChoice(CEngine*, unsigned char classLetter, unsigned char context, uint32_t bits,
                           const PrepositionChoice** row) {
  for (const PrepositionChoice& r : g_prepositionChoices) {
    // The closing row has key 0, so a class letter of 0 can never match.
    if (r.key == 0) break;
    if (r.key != classLetter) continue;
    const bool letter = r.context == context || r.context == kAny;
    // All bits of a row must be present: 0x44 needs both 0x40 and 0x04. A '0' row without bits
    // accepts any letter and so must stand last for its key. For 'f' and 'W', bit 0x200 gives
    // "por", 0x800 alone gives no preposition, and neither bit falls through to "en".
    if ((letter && (r.bits & bits) == r.bits) || (r.context == '0' && r.bits == 0)) {
      if (row != nullptr) *row = &r;
      return true;
    }
  }
  return false;
}

bool IsEnglishVowel(CEngine*, unsigned char c) {
  static constexpr unsigned char kVowels[] = {'a',  'o',  'u',  'i',  'y',  'e',  'A',  'O',  'U',  'I',  'E', 'Y',
                                              0x82, 0x90, 0x9A, 0xA0, 0xA1, 0xA2, 0xA3, 0xB5, 0xD6, 0xE0, 0xE9};
  return InBytes(c, kVowels);
}

bool HasDeterminerBeforeNoun(CEngine* e, int16_t b) {
  return WalkBeforeNoun(e, b, [&](int16_t w) {
    // Three kinds of word count. A singular determiner is passed over when element b + 1 is a
    // class H preposition or when the next word is 'a' or 'e'; the walk then goes on to the words
    // after it.
    if (Cat(e, w) == 'h') return true;
    if (g_synthesisHooks.isSingularDeterminerAt(e, w) != 0) {
      const int16_t next = EW(e, int16_t(b + 1));
      const bool refused =
          (IsWordIndex(e, next) && g_synthesisHooks.isPrepositionClassH(e->words[next].code)) || In(Cat(e, int16_t(w + 1)), "ae");
      if (!refused) return true;
    }
    return Cat(e, w) == 's' && Sub(e, w) == '3';
  });
}

bool HasAdjectiveQBeforeNoun(CEngine* e, int16_t b) {
  return WalkBeforeNoun(e, b, [&](int16_t w) { return Cat(e, w) == 'a' && (L(e, w, 7) == 'q' || L(e, w, 7) == 0xA4); });
}

bool HasAdjectiveTOrQuantifierBeforeNoun(CEngine* e, int16_t b) {
  return WalkBeforeNoun(e, b, [&](int16_t w) { return (Cat(e, w) == 'a' && L(e, w, 7) == 't') || Cat(e, w) == 's'; });
}

bool IsTimeNounElement(CEngine* e, int16_t k) {
  const int16_t w = EW(e, k);
  return NounSubclass(e, w) == 't' && InBytes(L(e, w, 1210), kSetA) && HasDeterminerBeforeNoun(e, k);
}

bool IsTimeNounPair(CEngine* e, int16_t b) {
  const int16_t middle = EW(e, int16_t(b + 1));
  if (NounSubclass(e, EW(e, b)) != 't' || NounSubclass(e, EW(e, int16_t(b + 2))) != 't') return false;
  const unsigned char x = BlockLetter(e, middle, 'x', 2);
  // The last case compares 1197 with the value 1, not with the character '1'.
  return x == '=' || x == 'w' || x == 0xA4 || (x == 's' && L(e, middle, 1197) == 1);
}

// Element a is the preposition and b its noun. A return of 0 leaves the preposition's translation
// as it was, both when a head is missing and when no choice applies.
int16_t ChooseElementTimePreposition(CEngine* e, int16_t a, int16_t b) {
  const int16_t p = EW(e, a);
  const int16_t noun = EW(e, b);
  if (!IsWordIndex(e, p) || !IsWordIndex(e, noun)) return 0;
  const unsigned char k = ChoiceClassLetter(e, p);
  const unsigned char c = L(e, noun, 1210);
  const uint32_t bits = ContextBits(e, a, b, k, c);
  // After a verb, or a word of class 'e', 'd' can be something other than a time preposition.
  // Without the determined set A bit, a plural noun is declined, and so is a noun whose letter is
  // not in the exclusions and which has no 't' adjective or 's' word before it.
  if (k == 'd' && a > 1) {
    const int16_t before = EW(e, int16_t(a - 1));
    const bool verbBefore = (Cat(e, before) == 'v' && L(e, before, 6) != '0') || Cat(e, before) == 'e';
    if (verbBefore && !(bits & kTimeDeterminedSetA) &&
        ((bits & kTimePlural) || (!InBytes(c, kAdverbialDExclusions) && !HasAdjectiveTOrQuantifierBeforeNoun(e, b))))
      return 0;
  }
  const PrepositionChoice* row = nullptr;
  if (!FindPrepositionChoice(e, k, c, bits, &row)) return 0;
  Put(e, p, 4, '0');
  g_synthesisHooks.setWordTranslation(e, p, row->text, kFixedText, 0);
  const int16_t after = EW(e, int16_t(b + 1));
  // When a class 'h' preposition follows the noun, the meaning moves there: it becomes the "after"
  // text and the first preposition falls silent. Clearing its position 5 keeps later tests from
  // taking it for class 'h' again.
  if (k == 0xE4 && (bits & kTimeSetA) && Cat(e, after) == 'p' && L(e, after, 5) == 'h') {
    g_synthesisHooks.setWordTranslation(e, after, kAfter, kFixedText, 0);
    g_synthesisHooks.setWordTranslation(e, p, "", kFixedText, 0);
    if (bits & kTimeAdjacent) Put(e, noun, kPosArticleMark, 'X');
    Put(e, after, 5, '0');
  }
  // The row's text is passed, not the word's current one. For key 0xE4 that is "dentro de" even
  // after the branch above, so an adjacent plural noun ends with 'U' and a singular one keeps 'X'.
  MarkNounArticle(e, noun, bits, c, row->text);
  return 1;
}

// On success *index is moved to where the handled word ends up; on 0 no word, group or index has
// changed.
int16_t ChooseTimePlacePreposition(CEngine* e, int16_t* index) {
  if (index == nullptr) return 0;
  int16_t p = *index;
  // If an 'f' preposition follows, the work is done on that word instead, and the positions below
  // count from it.
  if (Cat(e, int16_t(p + 1)) == 'p' && L(e, int16_t(p + 1), 5) == 'f') ++p;
  const int16_t p1 = int16_t(p + 1);
  const int16_t p2 = int16_t(p + 2);
  int16_t n = p1;
  // Finds the noun n behind its modifiers: p + 3 past an article or 's' word plus one more
  // modifier, p + 2 past a single one, else p + 1.
  if (In(Cat(e, p1), "ts") && (In(BlockLetter(e, p2, 'a', 4), "tq") || (Cat(e, p2) == 'g' && Sub(e, p2) == 's')))
    n = int16_t(p + 3);
  else if (In(Cat(e, p1), "ts") || Sub(e, p1) == 't' || Cat(e, p1) == 0xAF || BlockLetter(e, p1, 'a', 4) == 't' ||
           (Cat(e, p1) == '0' && Sub(e, p1) == 't'))
    n = p2;
  const unsigned char s = L(e, n, 1210);
  // A noun with 'm' in its block is refused unless its letter is 0x22.
  const bool timeNoun = NounSubclass(e, n) == 't' && s != 0 && (BlockLetter(e, n, 'n', 1) != 'm' || s == 0x22) &&
                        InBytes(s, kQualifyingTimeLetters);
  const unsigned char a4 = BlockLetter(e, p2, 'a', 4);
  // Nothing handled: the caller's index stays where it was.
  if (!timeNoun && !(Cat(e, p1) == 't' && (a4 == 'q' || a4 == 0xA4))) return 0;

  // The preposition before the word moves behind it; only words that are
  // groups of the stack move, and their groups come off the stack.
  int16_t w = p;
  // w is the place of the word being translated and h that of the preposition moved behind it.
  // They stay equal when nothing moves, which the steps below use as their test.
  int16_t h = p;
  const int16_t b1 = int16_t(p - 1);
  const int16_t b2 = int16_t(p - 2);
  if (Cat(e, b1) == 'p' && L(e, b1, 5) == 'f' && GroupsWithin(e, b1, b1, 1) == 1) {
    g_synthesisHooks.swapWords(e, b1, p);
    w = b1;
    e->groups.groupCount = int16_t(e->groups.groupCount - 1);
  } else if (Cat(e, b1) == 't' && Cat(e, b2) == 'p' && L(e, b2, 5) == 'f' && GroupsWithin(e, b2, b1, 2) > 0) {
    // Counted before the rotation, while the stack still describes the old word order.
    const int16_t groups = GroupsWithin(e, b2, b1, 2);
    g_synthesisHooks.rotateWords(e, b2, b1, p);
    w = b2;
    h = b1;
    e->groups.groupCount = int16_t(e->groups.groupCount - groups);
  }
  *index = w;

  const int16_t before = int16_t(h - 1);
  if (Cat(e, before) == '0' && Sub(e, before) == 'l') {
    // Read before MakePrepositionAt, which works on the same word's code.
    const bool f3 = L(e, before, 3) == 'f';
    MakePrepositionAt(e, before);
    if (f3) {
      Put(e, before, 1131, '0');
      Put(e, before, 1309, '0');
      Put(e, before, 3, '0');
    }
  }
  // The moved preposition loses its text, as its sense is now carried by the word at w.
  if (w < h) g_synthesisHooks.setWordTranslation(e, h, "", kFixedText, 0);

  // Behind a preposition, or behind an article if nothing moved, the word is read as a noun;
  // elsewhere it becomes a preposition.
  if (Cat(e, int16_t(w - 1)) == 'p' || (w == h && Cat(e, int16_t(w - 1)) == 't')) {
    if (s == 'W' || s == 'E' || s == 0x06)
      g_synthesisHooks.setWordTranslation(e, w, L(e, w, 11) == '8' ? "\xA3ltima hora" : "primera hora", kHourParadigm, 1);
    else
      KeepNounTranslations(e, w);
    Put(e, w, 1210, 'e');
    SetCodeTemplate(e, w, "ng0ec0t&g0");
    Put(e, w, 8, 'g');
    g_synthesisHooks.setWordBlockClassLetter(e, w, 'X', 1);
    if (s == 0xA1 || s == 0x04) g_synthesisHooks.setWordBlockClassLetter(e, n, 'X', 1);
  } else {
    // The preposition is looked up as class 'f' with bits rebuilt from the word just before the
    // noun. If the noun directly follows w, only the singular bit is set. Letter 'C' has no 'f'
    // row of its own and takes "en" from the '0' row.
    if (InBytes(s, kSetBAndParts)) {
      KeepAdverbTranslations(e, w);
      uint32_t u = kTimeSingular;
      const int16_t last = int16_t(n - 1);
      if (w + 1 < n) {
        if (Cat(e, last) == 's' || Sub(e, last) == 't')
          u |= kTimeQuantifier;
        else if (Cat(e, last) == 't')
          u = L(e, last, 4) == 'e' ? (kTimeSingularArticle | kTimeSingular) : (kTimeArticle | kTimeSingular);
      }
      const PrepositionChoice* row = nullptr;
      const char* text = FindPrepositionChoice(e, 'f', s, u, &row) ? row->text : "en";
      // An empty choice adds nothing, leaving the adverb alone.
      if (text[0] != '\0') g_synthesisHooks.appendWordToTranslation(e, w, text, kFixedText, 0, 0, 0);
    } else {
      KeepPrepositionTranslations(e, w);
    }
    SetCodeTemplate(e, w, "p000000000");
    Put(e, w, 4, '0');
    Put(e, w, 1308, '7');
  }
  // Nothing was moved, so *index already holds w and no group has to be restored.
  if (w >= h) return 1;
  // Written before the swap, while h still names the emptied preposition. The swap then brings it
  // to the front as an adverb, and one group is pushed for it in place of those taken off. With
  // the word at 5 and the preposition at 4, w is 4 and h is 5, group 4..4 is pushed and *index
  // ends at 5.
  SetCodeTemplate(e, h, kAdverbTemplate);
  g_synthesisHooks.swapWords(e, w, h);
  if (IsWordIndex(e, w)) PushGroup(e, e->words[w].code, w, w);
  *index = int16_t(w + 1);
  return 1;
}

}  // namespace en_es
