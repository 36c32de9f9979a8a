// Letter tests, variant accessors and neighbour tests of the -ing rules.
#include "engine/english_spanish/groups/ing_word_tests.h"

#include <cstring>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/groups/group_words.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
using group_words::At;
using group_words::Cat;
using group_words::In;
using group_words::Sub;

namespace {

// Yes/no questions about a word are answered here from letters at fixed positions of its grammar
// code, some read through g_laterRules.getCodeLetter and some straight from the array, where
// position p sits at index p - 1. The neighbour tests combine such letters with IsGroupOfType to
// judge what stands left or right of a word. The variant accessors work on a caller's
// AlternativesList, which is filled from a WordRecord and has to be stored back for edits to reach
// the word. The cursor setters write shared state in e->groups.
bool LogicalIn(CEngine* e, const char* code, int p, const char* set) {
  return code != nullptr && In(g_laterRules.getCodeLetter(e, static_cast<int16_t>(p), code), set);
}

// Where segment 2 has no start yet, the position after the last word stands in: a sentence of 9
// words gives 10.
int16_t SecondBoundary(CEngine* e) {
  const int16_t b = e->groups.segmentStarts[2];
  return b > 0 ? b : static_cast<int16_t>(e->wordCount + 1);
}

}  // namespace

void SetPrevWordCursor(CEngine* e, int16_t i) { e->groups.prevWordCursor = i; }
void SetNextWordCursor(CEngine* e, int16_t i) { e->groups.nextWordCursor = i; }

bool IsCodeCharAt(const WordRecord* r, int16_t p, char c) {
  return r != nullptr && p >= 1 && p <= kCodeSize && r->code[p - 1] == c;
}

void LoadWordAlternatives(AlternativesList* list, WordRecord* r) {
  LoadAlternatives(list, r->translation, r->paradigms, r->forms, r->thirdValues, r->code);
}
// The code is an input of the load but is not passed here, so a rule that changes the reading has
// to write r->code itself.
void StoreWordAlternatives(const AlternativesList* list, WordRecord* r) {
  WriteAlternatives(list, r->translation, r->paradigms, r->forms, r->thirdValues);
}
const char* GetAlternativeText(const AlternativesList* list, int k) {
  if (list->plain || list->parts == nullptr) return "";
  return GetPartText(list, k);
}
// A plain list or a k outside the array gets the list's scratch slot, zeroed on each such call: a
// read gives 0 and a write reaches no variant. GetAlternativeFormRef hands out the same slot, so
// two such references alias.
int16_t& GetAlternativeParadigmRef(AlternativesList* list, int k) {
  if (list->plain || list->parts == nullptr || k < 0 || k >= kWordArraySize) {
    list->scratch = 0;
    return list->scratch;
  }
  return list->parts[k].paradigm;
}
int16_t& GetAlternativeFormRef(AlternativesList* list, int k) {
  if (list->plain || list->parts == nullptr || k < 0 || k >= kWordArraySize) {
    list->scratch = 0;
    return list->scratch;
  }
  return list->parts[k].form;
}

bool IsSubtypeDymh45D(CEngine* e, const char* code) { return LogicalIn(e, code, 5, "dymh45D"); }
bool IsSubtypeHl46Code(CEngine* e, const char* code) { return LogicalIn(e, code, 5, "hl46"); }
bool IsSubtypeGyzmCode(CEngine* e, const char* code) { return LogicalIn(e, code, 5, "gyzm"); }
bool IsSubtypeWh26Code(CEngine* e, const char* code) { return LogicalIn(e, code, 5, "wh26"); }
bool IsSubtypeGyzm(CEngine* e, int16_t i) { return IsSubtypeGyzmCode(e, GetWordCode(e, i)); }
bool IsSubtypeJ23(CEngine* e, int16_t i) { return LogicalIn(e, GetWordCode(e, i), 5, "j23"); }
bool CodeHasAAt115(CEngine*, const char* code) { return code != nullptr && code[114] == 'a'; }
bool CodeHasIAt115(CEngine*, const char* code) { return code != nullptr && code[114] == 'i'; }
bool CodeHasAAt114(CEngine*, const char* code) { return code != nullptr && code[113] == 'a'; }

bool IsVerbOrStopAt(CEngine* e, int16_t i) {
  const char c = LetterAt(e, i, 1);
  if (c == '.' || c == ':') return true;
  if (c == 'x') return !HasOneOf(e, i - 1, 1, "tsa0");
  return c == 'v' && !Has(e, i - 1, 1, '=');
}

bool IsVerbOrPointAt(CEngine* e, int16_t i) {
  return HasOneOf(e, i, 1, "v.") || (Has(e, i, 1, 'p') && Has(e, i, 5, 'h'));
}

// The two tests add up, but a score of 2 needs 'y' at letter 1 together with '8' at letter 2,
// because an 'n' word cannot pass the second test.
int16_t NounFeatureScore(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return 0;
  static const char kSeven[] = "i\xA3xSC\xAB";
  int16_t score = 0;
  if ((Has(e, i, 1, 'n') || Has(e, i, 2, '8')) && (HasOneOf(e, i, 6, "8c") || HasOneOf(e, i, 7, kSeven)) &&
      !Has(e, i, 3, 'b'))
    ++score;
  if (Has(e, i, 1, 'y') && (HasOneOf(e, i, 18, "8c") || HasOneOf(e, i, 19, kSeven))) ++score;
  return score;
}

// Among the digits at letter 2, '1' needs 'm' at letter 6, '5' and '6' refuse 'e' there, and '2'
// to '4' fail. With anything else at letter 2, letter 4 decides.
bool MatchesVerbPatternA(CEngine*, const char* code) {
  if (code == nullptr || code[0] != 'v') return false;
  const char sub = code[1];
  const bool personDigit = sub >= '1' && sub <= '6';
  if ((sub == '1' && code[5] == 'm') || (!personDigit && !In(code[3], "89qm"))) return true;
  return (sub == '5' || sub == '6') && code[5] != 'e' && (code[6] != 'p' || code[5] == 'm');
}

// Disjoint from pattern A: where both look at the same letter, this one asks for the 'e' or '8'
// that A excludes. Digits '2' to '4' match neither.
bool MatchesVerbPatternB(CEngine*, const char* code) {
  if (code == nullptr || code[0] != 'v') return false;
  const char sub = code[1];
  const bool personDigit = sub >= '1' && sub <= '6';
  return (In(sub, "156") && code[5] == 'e') || (!personDigit && code[3] == '8');
}

bool IsNounBeforeGroupAt(CEngine* e, int16_t i) {
  if (i < 1) return false;
  const char* block = GetClassExtBlock(e, GetWordCode(e, i), 'n');
  if (block == nullptr || block[42] != 'n') return false;
  if (IsGroupOfType(e, 4, 3, static_cast<int16_t>(i + 1), 0, 0) == 0) return false;
  return i == 1 || !HasOneOf(e, i - 1, 1, "tahsm");
}

bool HasLaterIngCoordination(CEngine* e, int16_t i) {
  const int16_t limit = SecondBoundary(e);
  // The boundary limits n, not the look-ahead: with a boundary of 8 the last n is 7, and words 8
  // and 9 can still be read.
  for (int n = i + 1; n < limit && InSentence(e, n); ++n) {
    if (Has(e, n, 1, 'c') && Has(e, n + 1, 1, 'g')) return true;
    if (Has(e, n, 1, 'c') && Has(e, n + 1, 1, 'd') && Has(e, n + 2, 1, 'g')) return true;
    // This shape is accepted on the 'd' word's letter 4 alone, without a 'g' word after it.
    if (Has(e, n, 1, ',') && Has(e, n + 1, 1, 'd') && Has(e, n + 1, 4, 'i')) return true;
  }
  return false;
}

int16_t ExtendPrepositionalGroup(CEngine* e, int16_t i) {
  const bool preposition = Has(e, i, 1, 'p');
  if (!preposition && !(Has(e, i, 1, '=') && HasOneOf(e, i + 1, 1, "an"))) return 0;
  const int16_t first = static_cast<int16_t>(IsGroupOfType(e, 4, 3, static_cast<int16_t>(i + 1), 0, 0));
  // No group after the preposition: nothing to extend (word 1 is never read).
  if (!preposition || first <= 0) return first > 0 ? first : 0;
  int16_t end = first;
  while (Has(e, end + 1, 1, 'p')) {
    const int16_t next = static_cast<int16_t>(IsGroupOfType(e, 4, 3, static_cast<int16_t>(end + 2), 0, 0));
    // A preposition without a group behind it gives up the whole extension: with groups ending at
    // 4 and 7 and a bare preposition at 8, the answer is 4.
    if (next <= 0) return first;
    end = next;
  }
  return end;
}

}  // namespace en_es
