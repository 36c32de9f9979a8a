// Word-code predicates, block class letters, letter search, animacy,
// element access, linked words and the predicate state.
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

#include <cstring>
#include <utility>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_moves.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::AtIn;
using record_access::Cat;
using record_access::In;
using record_access::Rec;
using record_access::Sub;
using record_access::Valid;

// Answers questions about words by testing single letters at fixed code positions, and holds a few
// operations that write marks, reorder words or undo list changes. Tests that go through
// GetWordCode follow the token list while it exists, whereas the others check the index and read
// the word records. Animacy and class letters are reached through class blocks, with the scratch
// block standing in for a class the code lacks. SavePredicateState has to run before a trial
// analysis and RestorePredicateState after it, since they share the insertion log and the saved
// marks.
constexpr char kStopCategories[] = "!?.:;";

int16_t B(bool value) { return value ? 1 : 0; }

unsigned char CodeAt(const char* code, int p) { return CodeLetter(code, p); }

// The limit has to come from the same list that GetWordCode reads, so the token count is used
// while tokens exist.
int LexicalCount(CEngine* e) { return e->wordList != nullptr ? e->wordList->Count() : e->wordCount; }

unsigned char WordCodeLetter(CEngine* e, int16_t i, int p) { return CodeAt(GetWordCode(e, i), p); }

bool IsStopWord(CEngine* e, int16_t i) { return In(WordCodeLetter(e, i, kPosCategory), kStopCategories); }

// A position outside the code gives false before any letter is read.
bool LetterIn(CEngine* e, int16_t i, int16_t p, const char* set) {
  return p >= 1 && p <= kCodePositions && In(WordCodeLetter(e, i, p), set);
}

// Long-block letter 6 of class c of the code; '0' from the scratch block.
unsigned char BlockLetter(CEngine* e, char* code, char c) {
  return static_cast<unsigned char>(GetClassExtBlock(e, code, c)[kLongBlockClassLetter - 1]);
}

}  // namespace

// ---- Word predicates ------------------------------------------------------------------------

int16_t IsPreModifier(CEngine* e, int16_t i) {
  if (!Valid(e, i)) return 0;
  const unsigned char cat = Cat(e, i);
  const unsigned char sub = Sub(e, i);
  return B(In(cat, "tas") || (cat == '0' && (In(sub, "sqrtl") || sub == kSubclassA8)) ||
           (cat == 'n' && At(e, i, 5) == 's'));
}

int16_t IsPreModifierOrPreposition(CEngine* e, int16_t i) {
  if (!IsWordIndex(e, i)) return 0;
  const char* code = GetWordCode(e, i);
  const unsigned char cat = CodeAt(code, kPosCategory);
  // Unlike IsPreModifier this also takes 'h' and 'p', and for a '0' word it leaves out subclass
  // 'l' and kSubclassA8.
  return B(In(cat, "tashp") || (cat == '0' && In(CodeAt(code, kPosSubclass), "sqrt")) ||
           (cat == 'n' && CodeAt(code, 5) == 's'));
}

// Both codes are copied first, so whatever SelectAdjectiveClass does to the governor stays out of
// the word record.
int16_t GovernsNextPrepositionAsAdjective(CEngine* e, int16_t i) {
  if (!Valid(e, i)) return 0;
  char governor[kCodePositions + 1];
  std::memcpy(governor, e->words[i].code, kCodePositions);
  governor[kCodePositions] = '\0';
  SelectAdjectiveClass(e, governor);
  char preposition[kCodePositions + 1];
  std::memcpy(preposition, Rec(e, i + 1).code, kCodePositions);
  preposition[kCodePositions] = '\0';
  return B(GovernsPreposition(e, preposition, governor, nullptr) != 0);
}

bool IsPrepositionClassH(const char* code) {
  return (code != nullptr && CodeAt(code, kPosCategory) == 'p' && CodeAt(code, 5) == 'h');
}

int16_t IsAdjectiveOrSubclass9(CEngine* e, int16_t i) {
  return B(Valid(e, i) && (Cat(e, i) == 'a' || Sub(e, i) == '9'));
}

int16_t IsPronounOfClassRM(CEngine* e, int16_t i) {
  return B(Valid(e, i) && Cat(e, i) == 'm' && AtIn(e, i, 6, "rm") && At(e, i, 13) != 'q');
}

int16_t IsDeterminerOrQuantifier(CEngine* e, int16_t i) { return B(Valid(e, i) && In(Cat(e, i), "ts")); }

// Three shapes count: an 'a' or subclass '9' word with 'c' at 9, a 'd' word with 'c' at 7, and a
// subclass 'r' word with 'm' or 'l' at 4 that directly follows a 't' word with '0' at 4.
int16_t IsComparativeWord(CEngine* e, int16_t i) {
  if (!Valid(e, i)) return 0;
  const unsigned char cat = Cat(e, i);
  if ((cat == 'a' || Sub(e, i) == '9') && At(e, i, 9) == 'c') return 1;
  if (cat == 'd' && At(e, i, 7) == 'c') return 1;
  // The previous word is record i - 1, the sentinel for word 1.
  const WordRecord& before = e->words[i - 1];
  return B(Sub(e, i) == 'r' && AtIn(e, i, 4, "ml") && CodeAt(before.code, kPosCategory) == 't' &&
           CodeAt(before.code, 4) == '0');
}

bool HasVerbItem(CEngine* e, int16_t i) {
  if (!Valid(e, i)) return false;
  const WordRecord& r = Rec(e, i);
  // The loop ends before the last slot of the array, so an item stored there is not examined.
  for (int n = 0; n < kWordArraySize - 1 && r.paradigms[n] != 0; ++n)
    if (IsVerbParadigm(e, r.paradigms[n])) return true;
  return false;
}

// Word i itself is examined first, so a '?' at i gives 1; running off the end of the sentence
// gives 0.
int16_t IsInQuestion(CEngine* e, int16_t i) {
  if (!Valid(e, i)) return 0;
  for (int16_t j = i; j <= e->wordCount; ++j) {
    if (Cat(e, j) == '?') return 1;
    if (In(Cat(e, j), ".:;!")) return 0;
  }
  return 0;
}

int16_t IsPronounRMOrNounP(CEngine* e, int16_t i) {
  return B(Valid(e, i) && (IsPronounOfClassRM(e, i) || (Cat(e, i) == 'n' && At(e, i, 7) == 'p')));
}

int16_t IsSingularDeterminer(CEngine*, const char* code) {
  return B(code != nullptr && CodeAt(code, kPosCategory) == 't' && CodeAt(code, 4) == 'e');
}

int16_t IsSingularDeterminerAt(CEngine* e, int16_t i) { return B(Valid(e, i) && IsSingularDeterminer(e, e->words[i].code)); }

int16_t IsThirdPluralPersonalPronoun(CEngine* e, int16_t i) {
  return B(Valid(e, i) && Cat(e, i) == 'm' && At(e, i, 4) == 'm' && At(e, i, 5) == '3' && AtIn(e, i, 7, "Pp"));
}

int16_t IsFirstPersonPronounCode(CEngine* e, int16_t i) {
  if (std::strncmp(GetWordCode(e, i), "m00e1oP", 7) != 0) return 0;
  // While tokens exist the code alone decides; later the word's translation must also be exactly
  // "#" or begin with two 0x02 bytes.
  if (e->wordList != nullptr) return 1;
  const char* text = e->words[i].translation;
  return B(std::strcmp(text, "#") == 0 || std::strncmp(text, "\x02\x02", 2) == 0);
}

int16_t IsAnimateCode(CEngine* e, char* code, char classLetter, int16_t flags) {
  if (code == nullptr) return 0;
  const auto c = static_cast<unsigned char>(classLetter);
  char* block = nullptr;
  char* longBlock = nullptr;
  // A nonzero class letter replaces the code's own category, so a code asked about as 'n' gets the
  // noun tests whatever its first letter is.
  unsigned char category = c;
  if (c == 0) {
    // kAnimate and kNotAnimate are final. The two partial marks give 1 only when their flag is
    // set; otherwise, as with no mark, the letter tests below decide. With kAnimateSecond and
    // flags 1, for instance, the mark settles nothing.
    switch (CodeAt(code, kPosAnimacy)) {
      case kAnimate: return 1;
      case kAnimateSecond: if (flags & 2) return 1; break;
      case kAnimateFirst: if (flags & 1) return 1; break;
      case kNotAnimate: return 0;
      default: break;
    }
    category = CodeAt(code, kPosCategory);
    longBlock = code + kPosLongBlock - 1;
  } else {
    block = GetClassBlock(e, code, static_cast<char>(c));
    // The scratch block means that the code lacks this class. With block null, pos yields '0',
    // which none of the letter sets below contains.
    if (block == e->scratchCode) block = nullptr;
    longBlock = GetClassExtBlock(e, code, static_cast<char>(c));
  }
  // Short-block letters read through class c's block; '0' without it.
  auto pos = [&](int p) -> unsigned char {
    if (c == 0) return CodeAt(code, p);
    // A class block begins at code position 4, so position 7 is block[3].
    return block != nullptr ? static_cast<unsigned char>(block[p - 4]) : '0';
  };
  if (category == 'n' && In(pos(7), "Sbpx")) return 1;
  if (category == 'j' && (pos(2) == 'r' || pos(5) == 'p')) return 1;
  if (category == 'm' && In(pos(7), "iPp") && pos(2) != '3' && pos(8) != 's') return 1;
  if ((flags & 2) && category == 'n' && static_cast<unsigned char>(longBlock[kLongBlockAnimacyLetter - 1]) == 'a')
    return 1;
  if ((flags & 1) && category == 'n' && (pos(7) == 'i' || pos(7) == kCategoryA3)) return 1;
  return 0;
}

int16_t IsAnimateWord(CEngine* e, int16_t i, char c, int16_t flags) {
  return B(Valid(e, i) && IsAnimateCode(e, e->words[i].code, c, flags));
}

// The plain test comes first because the flagged tests accept everything it accepts and would hide
// the stronger mark. When both partial tests would succeed, the second criterion wins. If no test
// succeeds, which includes an invalid a, b receives kNotAnimate, so an earlier mark on b is
// overwritten.
void PropagateAnimacy(CEngine* e, int16_t a, int16_t b) {
  unsigned char mark = kNotAnimate;
  if (IsAnimateWord(e, a, 0, 0))
    mark = kAnimate;
  else if (IsAnimateWord(e, a, 0, 2))
    mark = kAnimateSecond;
  else if (IsAnimateWord(e, a, 0, 1))
    mark = kAnimateFirst;
  record_access::Put(e, b, kPosAnimacy, mark);  // an invalid b takes no write
}

// ---- Block class letters ----------------------------------------------------------------------

unsigned char GetBlockClassLetter(CEngine* e, char* code, int16_t flags) {
  // With both flags set the noun block alone answers: a code without one gives '0' and the
  // adjective block is not tried. HasBlockClassLetterIn, by contrast, goes on to the adjective
  // block when the noun letter does not match.
  if (flags & 1) return BlockLetter(e, code, 'n');
  if (flags & 2) return BlockLetter(e, code, 'a');
  return '0';
}

unsigned char GetWordBlockClassLetter(CEngine* e, int16_t i, int16_t flags) {
  return GetBlockClassLetter(e, GetWordCode(e, i), flags);
}

int16_t HasBlockClassLetterIn(CEngine* e, int16_t i, const char* set, int16_t flags) {
  if ((flags & 1) && In(static_cast<unsigned char>(GetClassExtBlockAt(e, i, 'n')[kLongBlockClassLetter - 1]), set))
    return 1;
  return B((flags & 2) &&
           In(static_cast<unsigned char>(GetClassExtBlockAt(e, i, 'a')[kLongBlockClassLetter - 1]), set));
}

int16_t HasBlockClassLetter(CEngine* e, int16_t i, char c, int16_t flags) {
  const char set[2] = {c, '\0'};
  return HasBlockClassLetterIn(e, i, set, flags);
}

void SetBlockClassLetter(CEngine* e, char* code, unsigned char c, int16_t flags) {
  if ((flags & 1) && IsNounCode(e, code)) {
    char* block = GetClassExtBlock(e, code, 'n');
    // A code without this long block yields the scratch block, and no letter is stored there.
    if (block != e->scratchCode) block[kLongBlockClassLetter - 1] = static_cast<char>(c);
    return;
  }
  if ((flags & 2) && IsAdjectiveCode(e, code)) {
    char* block = GetClassExtBlock(e, code, 'a');
    if (block != e->scratchCode) block[kLongBlockClassLetter - 1] = static_cast<char>(c);
  }
}

void SetWordBlockClassLetter(CEngine* e, int16_t i, char c, int16_t flags) {
  if (IsWordIndex(e, i)) SetBlockClassLetter(e, GetWordCode(e, i), c, flags);
}

// ---- Code letters -------------------------------------------------------------------------------

char GetCodeLetter(CEngine*, int16_t p, const char* code) {
  if (code == nullptr || p < 1 || p > kCodePositions) return 0;
  const unsigned char cat = CodeAt(code, kPosCategory);
  const unsigned char sub = CodeAt(code, kPosSubclass);
  // These codes keep logical positions 5 and 6 at places of their own; their other positions go on
  // to the shifted-layout test.
  const bool twoLayout = (cat == 'd' && sub == 'j') || (cat == 'n' && (sub == 'n' || sub == 'g'));
  if (twoLayout && p == 5) return code[kPosLogical5 - 1];
  if (twoLayout && p == 6) return code[kPosLogical6 - 1];
  // In the shifted layout logical position 4 is read from position 11, that is code[10]. The last
  // seven positions have no shifted place and are read directly.
  if (CodeAt(code, kPosShiftedLayout) == kShiftedLayout && p + 7 <= kCodePositions) return code[p + 7 - 1];
  return code[p - 1];
}

// ---- Search ---------------------------------------------------------------------------------------

int16_t GetClauseBoundary(CEngine* e) { return e->groups.previousClauseEnd; }

int16_t FindWordWithLetter(CEngine* e, int16_t start, int16_t min, int16_t max, int16_t direction, int16_t p,
                           const char* set) {
  const int count = LexicalCount(e);
  if (direction == 1) {
    const int lower = e->wordList != nullptr ? 1 : GetClauseBoundary(e);
    // With start 10, min 1, max 3 and a clause boundary at 7, words 9 and 8 are examined and 7
    // ends the search. A stop word ends it before its own letter is tested.
    for (int d = min; d <= max; ++d) {
      const int c = start - d;
      if (c > count || c < 1 || c <= lower || IsStopWord(e, int16_t(c))) return 0;
      if (LetterIn(e, int16_t(c), p, set)) return int16_t(c);
    }
    return 0;
  }
  int stop = count;
  // The scan begins at start, not at start + min, so a stop word nearer than min also blocks the
  // search. With start 5, min 1, max 4 and a stop word at 7, word 6 is the only one tested.
  for (int w = start; w <= start + max - 1 && w <= count; ++w) {
    if (w >= 1 && IsStopWord(e, int16_t(w))) {
      stop = w;
      break;
    }
  }
  for (int c = start + min; c <= start + max; ++c) {
    if (c > count || c >= stop) return 0;
    // Places before word 1 are passed over, so start may lie below the sentence.
    if (c >= 1 && LetterIn(e, int16_t(c), p, set)) return int16_t(c);
  }
  return 0;
}

// ---- Linked words and ranges ---------------------------------------------------------------------

int16_t FindLinkedWord(CEngine* e, int16_t i) {
  if (!Valid(e, i)) return 0;
  const unsigned char m = At(e, i, kPosLinkMark);
  // These three letters mean no link; without this test two unlinked words would count as
  // partners.
  if (m == '0' || m == ' ' || m == 0) return 0;
  for (int16_t j = 1; j <= e->wordCount; ++j)
    if (j != i && At(e, j, kPosLinkMark) == m) return j;
  SetCodeLetter(e->words[i].code, kPosLinkMark, ' ');
  return 0;
}

int16_t ReverseWordRange(CEngine* e, int16_t a, int16_t b) {
  if (!Valid(e, a) || !Valid(e, b) || b < a) return 0;
  // For words 3 to 7 the exchanges are 3 with 7, 4 with 6, and 5 with itself; for 3 to 6 they are
  // 3 with 6 and 4 with 5.
  for (int k = 0; k <= (b - a) / 2; ++k) SwapWords(e, int16_t(a + k), int16_t(b - k));
  return 1;
}

// ---- Predicate state ------------------------------------------------------------------------------

void SavePredicateState(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  c.insertionLogCount = 0;
  // The current level may lie beyond the three levels saved below, so its mark is kept separately;
  // a level outside the slots saves 0.
  e->savedPredicateMark = c.currentLevel >= 1 && c.currentLevel < kLevelSlots ? c.levelPredicate[c.currentLevel] : 0;
  for (int l = 0; l < 3; ++l) e->savedLevelPredicates[l] = c.levelPredicate[l + 1];
}

void RestorePredicateState(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  // Level marks changed during a trial that logged no insertion therefore keep their new values.
  if (c.insertionLogCount <= 0) return;
  for (int l = 0; l < 3; ++l) c.levelPredicate[l + 1] = e->savedLevelPredicates[l];
  // Written after the three fixed levels, so this value stands when the current level is one of
  // them.
  if (c.currentLevel >= 1 && c.currentLevel < kLevelSlots) c.levelPredicate[c.currentLevel] = e->savedPredicateMark;
  while (c.insertionLogCount > 0) {
    // A logged place is right only for the list as it stood just after that insertion. After
    // insertions at 2 and then at 0, the first entry sits at 3; removing place 0 brings it back to
    // 2.
    const int at = c.insertionLog[--c.insertionLogCount];
    // The clamp keeps the move inside the array. With 5 stored and place 2 removed, two entries
    // move down and slot 4 is cleared.
    const int stored = c.predicateCount < kPredicateMax ? c.predicateCount : kPredicateMax;
    if (at < 0 || at >= stored) continue;
    std::memmove(c.predicates + at, c.predicates + at + 1, sizeof(int16_t) * size_t(stored - at - 1));
    c.predicates[stored - 1] = 0;
    --c.predicateCount;
  }
}

}  // namespace en_es
