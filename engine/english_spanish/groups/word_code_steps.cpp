// Word-code steps shared by the group builders and later stages.
#include "engine/english_spanish/groups/word_code_steps.h"

#include <cstring>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/core/next_word_choices.h"

namespace en_es {
namespace {

// Passed as the third argument of setWordTranslation when a literal text is set for a word.
constexpr int16_t kFixedText = 32000;
// Both reaches are distances in words and limit only correlatives whose type letter at position 9
// is 'd'.
constexpr int kCorrelativeReach = 15;
constexpr int kCandidateReach = 10;

int16_t Next(int16_t i, int d) { return static_cast<int16_t>(i + d); }

// The break conditions shared by the phrase and group tests on word i + 1.
bool ZOrZeroBreaks(char category, char p2, char p4, const char* zeroSubclasses) {
  // A 'z' word breaks on either of two letters; a '0' word breaks by the subclass set the caller
  // passes, which is where the phrase and group tests differ.
  if (category == 'z' && (p4 == 'r' || p2 == '6')) return true;
  return category == '0' && p2 != '\0' && FindChar(p2, zeroSubclasses) != 0;
}

}  // namespace

// The last word of the sentence always counts as standing before a break, while a next word
// outside the sentence gives 0.
int16_t IsPhraseBreakAfter(CEngine* e, int16_t i) {
  if (i == e->wordCount) return 1;
  const int16_t n = Next(i, 1);
  if (!InSentence(e, n)) return 0;
  const char c = LetterAt(e, n, 1);
  if (FindChar(c, "v.p)d:;?!,=c") != 0) return 1;
  // A 'j' word is no break when position 2 is 'h', 'r' or 0xA1, or when position 5 is 'p'. The
  // group test below makes no such exception.
  if (c == 'j' && FindChar(LetterAt(e, n, 2), "hr\xA1") == 0 && !Has(e, n, 5, 'p')) return 1;
  return ZOrZeroBreaks(c, LetterAt(e, n, 2), LetterAt(e, n, 4), "lp") ? 1 : 0;
}

// Stricter than the phrase test: 'j', 'd', 'm' and 0xAF words break here whatever their other
// letters.
int16_t IsGroupBreakAfter(CEngine* e, int16_t i) {
  // The token list, while it exists, holds the words and their count.
  const int last = e->wordList != nullptr ? e->wordList->Count() : e->wordCount;
  if (i == last) return 1;
  const int16_t n = Next(i, 1);
  if (!IsWordIndex(e, n)) return 0;
  const char* code = GetWordCode(e, n);
  const char c = code[0];
  if (c != '\0' && FindChar(c, "v.p)\xAFjdm:;-?!,=c") != 0) return 1;
  return ZOrZeroBreaks(c, code[1], code[3], "\xA8lrpc") ? 1 : 0;
}

int16_t IsNounPhraseBreakAfter(CEngine* e, int16_t i) {
  if (IsGroupBreakAfter(e, i) != 0) return 1;
  return HasOneOf(e, i + 1, 1, "ts") || HasOneOf(e, i + 1, 2, "st") ? 1 : 0;
}

int16_t IsLinkingWord(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return 0;
  return (HasOneOf(e, i, 1, "vi") && HasOneOf(e, i, 14, "rb")) || Has(e, i, 1327, 'L') ||
                 (Has(e, i, 1, 'g') && Has(e, i, 7, 'b')) || (Has(e, i, 1, 'n') && Has(e, i, 1099, 'b'))
             ? 1
             : 0;
}

// Holds for an 'a' word, or a 'y' word with 'v' at position 2, when a 'v' word follows past any
// adverbs, a 'p' word precedes, or a 'p' word with 'h' at position 5 comes next.
int16_t IsNominalAdjectiveContext(CEngine* e, int16_t i, int16_t b) {
  if (!Has(e, i, 1, 'a') && !(Has(e, i, 1, 'y') && Has(e, i, 2, 'v'))) return 0;
  const int16_t reach = static_cast<int16_t>(e->wordCount - (i + 1));
  const int16_t after = FindNeighbourSkippingAdverbs(e, Next(i, 1), reach, 2 | 4);
  if (Has(e, after, 1, 'v')) return 1;
  // The word tested for 'p' is the one before c, not before i: for i = 5 and b = 0, c is 4 and
  // word 3 is tested; with b = 3 it is word 2.
  const int16_t c = b != 0 ? b : Next(i, -1);
  if (Has(e, c - 1, 1, 'p')) return 1;
  return Has(e, i + 1, 1, 'p') && Has(e, i + 1, 5, 'h') ? 1 : 0;
}

void MakeAdjectiveOnly(CEngine* e, int16_t i) {
  MakeAdjectiveAt(e, i);
  DropNounTranslations(e, i);
}

void MakeAdjectiveBeforeTo(CEngine* e, int16_t i, char c) {
  // Read before the code is rewritten, so that the letter the word had at position 11 can be kept
  // at 1324.
  const char old11 = LetterAt(e, i, 11);
  MakeAdjectiveAt(e, i);
  if (c == 'v') SetCodeTemplate(e, i, "a0");
  PutLetter(e, i, 1324, old11);
}

void MakeAdverbBeforeTo(CEngine* e, int16_t i) {
  MakeAdverbAt(e, i);
  if (Has(e, i, 5, 'h')) PutLetter(e, i, 2, 'a');
}

// Builds the noun code on a copy of the blank code and lays it over the adjective's, so what the
// noun needs from the adjective must be copied before the word is overwritten.
int16_t MakeAdjectiveNoun(CEngine* e, int16_t i) {
  MakeAdjectiveAt(e, i);
  char noun[kCodeSize + 1];
  std::memcpy(noun, e->blankCode, kCodeSize + 1);
  std::memcpy(noun, "n00ec000o", 9);
  noun[3] = 'r';
  noun[1308 - 1] = 'a';
  WordRecord& word = WordOrDummy(e, i);
  g_laterRules.copyGovernmentPairs(e, word.code, noun, 'a', 'n');
  // The two copies leave out positions 28 to 30, which keep what the adjective code had there: the
  // first covers 1 to 27, the second starts at 31.
  std::memcpy(word.code, noun, 27);
  std::memcpy(word.code + 30, noun + 30, kCodeSize - 30);
  ChooseComplementByNextWord(e, i);
  return g_laterRules.selectVariantsByMarkerSet(e, i, "A", 0);
}

// The word is given its noun code first, because the group is then built from the same word.
int16_t MakeNounAndBuildGroup(CEngine* e, int16_t i) {
  if (GetClassBlockAt(e, i, 'n')[2] == 'A')
    SelectNounClass(e, WordOrDummy(e, i).code);
  else
    MakeNounAt(e, i);
  return BuildNounGroup(e, i, e->groups.verbGroupEnd);
}

void MakeAlAdverb(CEngine* e, int16_t i) {
  MakeAdverbWithText(e, i, 0, "al ");
  // The bound on i keeps the second word at index 1 or above: for i = 3 it is word 1.
  if (i >= 3 && Has(e, i - 2, 6, '\xEE')) MakeAdverbWithText(e, Next(i, -2), 0, "al ");
}

void TranslateNotAdverb(CEngine* e, int16_t i) {
  // After a 'v' word the negation is marked on that verb, and the return skips the "no" text and
  // the letter at 1309.
  if (Has(e, i - 1, 1, 'v')) {
    PutLetter(e, i - 1, 27, '2');
    g_laterRules.setWordTranslation(e, i, "", kFixedText, 0);
    SetCodeTemplate(e, i, "d0000000");
    return;
  }
  SetCodeTemplate(e, i, "d0000");
  PutLetter(e, i, 1309, '0');
  g_laterRules.setWordTranslation(e, i, "no", kFixedText, 0);
}

// Overwrites only as many leading positions as the text has letters and writes no terminator: "a0"
// changes positions 1 and 2 and leaves the rest of the code as it was.
void SetCodeTemplate(CEngine* e, int16_t i, const char* text) {
  const size_t n = strnlen(text, kCodeSize);
  std::memcpy(WordOrDummy(e, i).code, text, n);
}

void SetWordMarks(CEngine* e, int16_t i, char x, char y, char z) {
  PutLetter(e, i, kPosQuoteMark, x);
  PutLetter(e, i, kPosCaseLetter, y);
  PutLetter(e, i, 1232, z);
}

// Scans right from i for the conjunction whose letter at position 5 equals i's type at position 9.
// Type 'd' must also pass the distance limits and the tests on the neighbouring words; other types
// return the first match at any distance. Returns 0 when there is no partner.
int16_t FindCorrelativePartner(CEngine* e, int16_t i, int16_t b) {
  // Read through GetWordCode: the special constructions ask while the
  // lexical stage's token list holds the words.
  const auto at = [e](int w, int p) -> char {
    // Positions count from 1, hence the p - 1; an index outside the words reads as '\0', which
    // oneOf never matches.
    return IsWordIndex(e, int16_t(w)) ? GetWordCode(e, int16_t(w))[p - 1] : '\0';
  };
  const auto oneOf = [&at](int w, int p, const char* set) {
    const char c = at(w, p);
    return c != '\0' && FindChar(c, set) != 0;
  };
  const auto nounMOrX = [&at](int w) { return (at(w, 1) == 'n' && at(w, 4) == 'm') || at(w, 1) == 'x'; };
  if (at(i, 2) != 'c') return 0;
  const char t = at(i, 9);
  bool seen = false;  // a 'p' word with 'b' at 5 lies between (type 'd' only)
  int candidate = 0;
  int partner = 0;
  for (int s = i + 1; IsWordIndex(e, int16_t(s)) && !oneOf(s, 1, ".:;?!)"); ++s) {
    if (t == 'd' && at(s, 1) == 'p' && at(s, 5) == 'b') {
      seen = true;
    } else if (at(s, 1) == 'c') {
      // After a 'p' word with 'b' at 5, the first 'd' conjunction may belong to that word, so it
      // is only held as a candidate. With i = 2, such a word at 4 and 'd' conjunctions at 6 and 9,
      // the candidate is 6 and the partner 9; without the one at 9, the partner is 6.
      if (!seen || candidate != 0 || at(s, 5) != 'd') {
        if (at(s, 5) == t) {
          partner = s;
          break;
        }
      } else {
        candidate = s;
      }
    }
    // Another correlative of the same type ends the search, so a conjunction beyond it is not
    // taken for i.
    if (at(s, 1) == '0' && at(s, 2) == 'c' && at(s, 9) == t) break;
  }
  if (partner == 0) {
    if (!seen) return 0;
    partner = candidate;
  }
  if (t != 'd') return static_cast<int16_t>(partner);
  // A candidate in between extends the reach: with i = 2, candidate 14 and partner 22 the distance
  // of 20 exceeds 15, but the steps of 12 and 8 are within their limits.
  const bool nearCandidate = seen && candidate != 0 && candidate - i <= kCorrelativeReach &&
                             partner - candidate <= kCandidateReach;
  if (partner - i > kCorrelativeReach && !nearCandidate) return 0;
  if (oneOf(i + 1, 1, ",c")) return 0;
  // From here the words after i and after the partner are compared, since the two joined parts
  // should begin alike: a determiner after i does not pair with a verb form after the partner.
  if (oneOf(i + 1, 1, "ts") && oneOf(partner + 1, 1, "vzy")) return 0;
  if (nounMOrX(i + 1) && !nounMOrX(partner + 1)) return 0;
  if (IsWordIndex(e, Next(i, 1)) && g_laterRules.isPrepositionClassH(GetWordCode(e, Next(i, 1)))) return 0;
  if (at(i - 1, 1) == 'm' && at(i - 1, 4) == 'm') return 0;
  // A verb form after i is refused when i directly follows b or a comma, conjunction or adverb.
  if (oneOf(i + 1, 1, "vyzi") && (i == b + 1 || oneOf(i - 1, 1, ",cd"))) return 0;
  return static_cast<int16_t>(partner);
}

void KeepMarkedAdverbVariants(CEngine* e, int16_t i) { g_laterRules.selectVariantsByMarkerSet(e, i, "\xB0\xFE", 0); }

// Each alternative gets one change at most: the 0xF8 mark is removed or, if it has none, its first
// backslash becomes '>'.
void CleanVariantMarks(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  WordRecord& word = e->words[i];
  AlternativesList list;
  InitAlternativesList(e, &list);
  bool changed = false;
  if (LoadAlternatives(&list, word.translation, word.paradigms, word.forms, word.thirdValues, word.code) != 0) {
    for (int k = 0; k >= 0; k = NextAlternativeStart(&list, k)) {
      const char* marks = GetAlternativeMarks(&list, k);
      if (marks == nullptr || marks[0] == '\0') continue;
      if (std::strchr(marks, '\xF8') != nullptr) {
        // The removal stands left of the || so that it runs even when changed is already true.
        changed = RemoveAlternativeMark(&list, k, '\xF8') != 0 || changed;
      } else if (char* slash = std::strchr(const_cast<char*>(marks), '\\')) {
        *slash = '>';
        changed = true;
      }
    }
    // The word's fields are rewritten only after a change; the list is freed on either path, even
    // when loading gave nothing.
    if (changed) WriteAlternatives(&list, word.translation, word.paradigms, word.forms, word.thirdValues);
  }
  FreeAlternativesList(&list);
}

// Does nothing, so a call leaves the engine and the word as they were.
void AdverbialGroupHook(CEngine*, int16_t) {}

}  // namespace en_es
