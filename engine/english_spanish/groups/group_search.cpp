/*
 * Answers questions about words already read, by trial scans with ScanGroup or by walking the
 * phrase list backwards, and keeps the clause's predicate list in order. The phrase searches share
 * PhraseEndingAt for their starting entry and then step towards entry 1; they answer entry
 * numbers, while FindGroupStart and LastFreeNominalStart answer word numbers. In all of them 0
 * means nothing was found.
 */
#include "engine/english_spanish/groups/group_search.h"

#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_scanner.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/group_words.h"

namespace en_es {

using namespace group_words;

namespace {

bool IsPhraseIndex(int16_t k) { return k >= 0 && k < kPhraseSlots; }

// The last phrase entry ending at or before a; 0 when none ends exactly at a.
int16_t PhraseEndingAt(CEngine* e, int16_t a) {
  const GroupAnalysis& g = e->groups;
  // Stopping at the first end not above a relies on ends rising with k. For ends 2, 5 and 8, a = 5
  // answers 2, while a = 6 stops at the same entry and answers 0.
  for (int16_t k = g.phraseCount; k >= 1; --k) {
    if (!IsPhraseIndex(k)) continue;
    if (g.phraseEnd[k] <= a) return g.phraseEnd[k] == a ? k : 0;
  }
  return 0;
}

bool SearchArgumentsValid(CEngine* e, int16_t a, int16_t b) {
  return a >= e->firstWord && b >= e->firstWord && a >= b && e->groups.phraseCount > 0;
}

}  // namespace

int16_t FindGroupStart(CEngine* e, int16_t end, int flags, int16_t* found) {
  const int16_t first = e->firstWord;
  if (end < first) return 0;
  // A group cannot reach back over one of the categories below. If end itself has one, stop equals
  // end and no scan is tried.
  int16_t stop = int16_t(first - 1);
  for (int16_t i = end; i >= first; --i) {
    if (i > 0 && i <= e->wordCount && In(Cat(e, i), ".!?,:;vimp")) {
      stop = i;
      break;
    }
  }
  int16_t result = 0;
  // Starts are tried from the left, so the longest group ending exactly at end wins: with a verb
  // at 3 and end 6, the order is 4, 5, 6.
  for (int16_t s = int16_t(stop + 1); stop != end && s <= end; ++s) {
    GroupIterator it;
    InitGroupIterator(&it, s, nullptr);
    // Set after the initialisation, which clears the flags.
    it.flags = kScanQuantifierBeforeOf;
    ScanGroup(e, &it, end, 0);
    if (it.found && it.groupEnd == end) {
      result = s;
      if (found != nullptr) *found = end;
      break;
    }
  }
  // The extension recurses to the left. With groups at 3 to 4 and 6 to 7 around a preposition at
  // 5, the answer is 3 and *found ends as 4, the end of the leftmost group.
  if ((flags & 1) && result >= first && result != 0) {
    const int16_t before = int16_t(result - 1);
    int16_t earlier = 0;
    if (Cat(e, before) == 'p') earlier = FindGroupStart(e, int16_t(result - 2), flags, found);
    else if (Begins(e, before, "ng")) earlier = FindGroupStart(e, before, flags, found);
    if (earlier != 0) result = earlier;
  }
  return result;
}

int16_t SkipAdverbRun(CEngine* e, int16_t s) {
  const int16_t count = e->wordCount;
  int16_t i = s;
  while (s >= 1 && i <= count && Cat(e, i) == 'd') ++i;
  // The pairs below count only after at least one adverb. Adverbs at 3 and 4, a comma at 5 and an
  // adverb at 6 give 7.
  if (i == s) return s;
  while (i <= count && Cat(e, i) == ',' && Cat(e, int16_t(i + 1)) == 'd') i = int16_t(i + 2);
  while (i <= count && Cat(e, i) == 'c' && Cat(e, int16_t(i + 1)) == 'd') i = int16_t(i + 2);
  return i;
}

void PushNonVerbWord(CEngine* e, int16_t w) {
  if (e->wordList != nullptr || !IsWordIndex(e, w)) return;
  DropVerbReadingAt(e, w);
  // A word whose readings were all verbal is left with the category '0'
  // and goes back to the main pass.
  char classes[kClassStringSize] = {};
  if (Classes(e, w, classes) && classes[0] != 0 && std::strspn(classes, "vp7") == std::strlen(classes))
    e->words[w].code[0] = '0';
  if (Cat(e, w) == '0') return;
  // PushGroup gets a terminated copy, so nothing it does to its argument reaches the word record.
  char code[kCodeSize + 1];
  std::memcpy(code, GetWordCode(e, w), kCodeSize);
  code[kCodeSize] = 0;
  PushGroup(e, code, w, w);
}

int16_t FindFreeNominalElement(CEngine* e, int16_t a, int16_t b) {
  if (!SearchArgumentsValid(e, a, b)) return 0;
  const GroupAnalysis& g = e->groups;
  // An unsuitable entry does not end the search; the walk goes on to earlier ones until an end
  // reaches b.
  for (int16_t k = PhraseEndingAt(e, a); k >= 1; --k) {
    const int16_t f = g.phraseEnd[k];
    if (f <= b || f < e->firstWord) return 0;
    const int16_t start = g.phraseStart[k];
    const bool afterPreposition = start > 1 && Cat(e, int16_t(start - 1)) == 'p';
    // For k = 1 this reads entry 0; an end of 0 or less there counts as nothing before the phrase.
    const int16_t previousEnd = g.phraseEnd[k - 1];
    const bool freeBefore = previousEnd <= 0 || (At(e, previousEnd, 3) != 'r' && !Begins(e, previousEnd, "ng"));
    if (In(Cat(e, f), "mn") && !afterPreposition && freeBefore) return k;
    // An 'm' word with 'r' at 6 is accepted even after a preposition or a linking noun.
    if (Cat(e, f) == 'm' && At(e, f, 6) == 'r') return k;
  }
  return 0;
}

int16_t FindNominalChainHead(CEngine* e, int16_t a, int16_t b) {
  if (!SearchArgumentsValid(e, a, b)) return 0;
  const GroupAnalysis& g = e->groups;
  int16_t k = PhraseEndingAt(e, a);
  while (k >= 1) {
    const int16_t end = g.phraseEnd[k];
    // Unlike FindFreeNominalElement, one entry of another category breaks the chain.
    if (end <= b || end < e->firstWord || !In(Cat(e, end), "mn")) return 0;
    const int16_t x = int16_t(g.phraseStart[k] - 1);
    if (x >= 1 && Cat(e, x) == 'p') {
      // From entry 4 the walk goes to 2; if k drops below 1, the answer is 0.
      k = int16_t(k - 2);  // the prepositional phrase and the entry of its preposition
      continue;
    }
    const int16_t h = g.phraseEnd[k - 1];
    // The previous phrase's head links forward to this one, so the chain's head lies further left.
    if (Cat(e, h) == 'n' && (At(e, h, 3) == 'r' || Sub(e, h) == 'g')) {
      --k;
      continue;
    }
    return k;
  }
  return 0;
}

int16_t LastFreeNominalStart(CEngine* e) {
  const GroupAnalysis& g = e->groups;
  if (!IsPhraseIndex(g.phraseCount)) return 0;
  const int16_t end = g.phraseEnd[g.phraseCount];
  if (!In(Cat(e, end), "mn")) return 0;
  const int16_t s = g.phraseStart[g.phraseCount];
  if (s == 0) return 0;
  const int16_t x = int16_t(s - 1);
  // The word just before the phrase decides: a preposition or a linking word there means the
  // nominal is not free.
  if (Cat(e, x) == 'p' || Begins(e, x, "0l") || Begins(e, x, "ng") || (Cat(e, x) == 'n' && At(e, x, 3) == 'r'))
    return 0;
  return s;
}

bool IsSubtypeVzmh35(CEngine* e, int16_t i) {
  return In(g_laterRules.getCodeLetter(e, 5, GetWordCode(e, i)), "vzmh35");
}

bool IsMarkedNominalCode(CEngine*, const char* code) {
  if (code == nullptr) return false;
  // Position 1240 is read for every non-null code, so a full-length word code is needed.
  if (In(code[1240], "tu\xED")) return true;
  return code[0] == 'n' && (code[6] == '&' || code[8] == 'g' || code[5] == 'm');
}

// The predicate list is one list per sentence: the main pass empties it when
// a sentence starts, and later clauses read the predicates of earlier ones.
void AddPredicate(CEngine* e, int16_t group) {
  ClauseWorkspace& c = e->clause;
  // The append makes no check for order or duplicates, and the chain fields are reset even when
  // the list is full.
  if (group == 0) {
    if (c.predicateCount < kPredicateMax) c.predicates[c.predicateCount++] = e->groups.groupCount;
    e->groups.chainCursor = e->groups.savedVerbGroupEnd = e->groups.chainHead;
    return;
  }
  for (int16_t k = 0; k < c.predicateCount; ++k)
    if (c.predicates[k] == group) return;  // listed once
  if (c.predicateCount == 0) {
    g_laterRules.insertPredicate(e, 0, group, 0);
    return;
  }
  // Looks from the back for the last lower entry. For entries 2, 5 and 9, group 6 stops at k = 1
  // and is placed relative to 5.
  for (int16_t k = int16_t(c.predicateCount - 1); k >= 1; --k) {
    if (c.predicates[k] <= group) {
      g_laterRules.insertPredicate(e, k, group, 1);
      return;
    }
  }
  // Entry 0 is left to this line: with 2 there, group 3 passes 1 and group 1 passes 0.
  g_laterRules.insertPredicate(e, 0, group, c.predicates[0] < group ? 1 : 0);
}

}  // namespace en_es
