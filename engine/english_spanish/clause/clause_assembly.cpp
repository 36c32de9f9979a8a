// Assembly of clause variants and the clause variant transfer.
#include "engine/english_spanish/clause/clause_assembly.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Runs the transfer over the pieces of a clause, which form a linked list of element ranges.
// AssembleClauseVariants prepares the non-empty pieces, then loads each one into the level arrays
// of the clause workspace and sends it on: a piece with a predicate to SetVariantHeadDefaults, one
// without to TranslateClauseVariant. The helpers find their data through currentLevel, so it must
// be set before they are called; a level out of range is read as 1. ResetClauseVariants afterwards
// takes back the marks on the elements and frees the list.
int16_t CurrentLevel(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}

// Turns a predicate number, counted from 1, into its element. Both the current count and the array
// size bound it, and 0 means no such predicate, which HeadOf in turn maps to word 0.
int16_t Pe(const CEngine* e, int n) {
  const ClauseWorkspace& c = e->clause;
  return n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
}

// Head word of element k; 0 outside the clause.
int16_t HeadOf(const CEngine* e, int k) {
  const ClauseWorkspace& c = e->clause;
  return k >= 1 && k <= c.elementCount && k < kElementSlots ? c.elementHead[k] : 0;
}

char Cat(const CEngine* e, int k) { return ElementLetter(e, k, 1); }

// strncpy writes no terminator when the source fills the space, so the last byte is set by hand.
void CopyLevelCode(char* to, const char* from) {
  std::strncpy(to, from, kLevelCodeSize - 1);
  to[kLevelCodeSize - 1] = '\0';
}

// The innermost piece holding element k, among the nodes of first's list.
const SpanNode* InnermostPieceAt(const SpanNode* first, int16_t k) {
  while (first != nullptr && first->prev != nullptr) first = first->prev;
  // Of the pieces covering k, the one that ends first wins: with pieces 1 to 9 and 4 to 6, element
  // 5 belongs to the second. On equal ends the earlier node stays.
  const SpanNode* best = nullptr;
  for (const SpanNode* n = first; n != nullptr; n = n->next)
    if (n->variant.first <= k && k <= n->variant.last && (best == nullptr || n->variant.last < best->variant.last))
      best = n;
  return best;
}

// The pieces of node's list that hold elements.
int CountNodes(const SpanNode* node) {
  // Counts from node back to the head, then from its successor to the tail, so it may start at any
  // node and counts none twice.
  int count = 0;
  for (const SpanNode* n = node; n != nullptr; n = n->prev) count += IsEmptyPiece(n->variant) ? 0 : 1;
  for (const SpanNode* n = node != nullptr ? node->next : nullptr; n != nullptr; n = n->next)
    count += IsEmptyPiece(n->variant) ? 0 : 1;
  return count;
}

// The implicit subject pronoun before the piece; false (flag 4 cleared) when
// the element or its word cannot be inserted.
bool InsertImplicitSubject(CEngine* e, ClauseVariant& v, int16_t* clauseLastWord) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  const int16_t h = c.levelIntroducer[L];
  // The element goes in before its word. If the word then fails, the element is removed again so
  // that the two stay in step.
  if (h < 1 || InsertClauseElement(e, h, 0) == 0) return false;
  if (g_synthesisHooks.insertElementWord(e, h, 0, nullptr, -1) == 0 || !InSentence(e, c.elementHead[h])) {
    RemoveClauseElement(e, h);
    return false;
  }
  // The sentence is one word longer now, and the caller's bound has to follow for this piece and
  // the ones after it.
  ++*clauseLastWord;
  const int16_t w = c.elementHead[h];
  WordRecord& word = e->words[w];
  // The whole code is blanked before the seven letters are set, so nothing from an earlier use of
  // the record remains.
  std::memcpy(word.code, e->blankCode, kCodeSize);
  std::memcpy(word.code, "m00e3r0", 7);
  word.code[1307] = 'w';
  g_synthesisHooks.setWordTranslation(e, w, "", 32000, 0);
  c.levelIntroducer[L] = h;
  v.introducer = h;
  word.code[kPosPlacedMark - 1] = 'a';
  // The piece is widened to begin at the pronoun, and the elements between it and the old start
  // are marked as a stretch. With h = 3 and first = 6, element 4 gets 'b', element 5 gets 'e' and
  // first becomes 3.
  if (h < v.first) {
    PutElementLetter(e, h + 1, kPosStretchBegin, 'b');
    PutElementLetter(e, v.first - 1, kPosStretchEnd, 'e');
    v.first = h;
  }
  return true;
}

// The elements of the piece's own predicates, counted down from p.
void CollectPiecePredicates(CEngine* e, const SpanNode* node, int16_t p) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  std::memset(c.levelPredicateElementCount, 0, sizeof c.levelPredicateElementCount);
  std::memset(c.levelPredicateElements, 0, sizeof c.levelPredicateElements);
  int s = c.levelPredicateShift;
  // Entries run from 0 to s, so the shift is capped to keep s inside the array.
  if (s > kPredicateMax - 1) s = kPredicateMax - 1;
  // j counts the predicates passed over because a different piece is the innermost one holding
  // them; it carries on from entry to entry. With p = 5, shift 1 and predicate 4 in a nested
  // piece, entry 1 gets predicate 5 and entry 0 gets predicate 3.
  int j = 0;
  for (int i = 0; i <= s; ++i) {
    while (p - j - i >= 1 && InnermostPieceAt(node, Pe(e, p - j - i)) != node) ++j;
    // Numbers below 1 name no predicate: the entry stays 0.
    c.levelPredicateElements[L][s - i] = p - j - i >= 1 ? Pe(e, p - j - i) : 0;
  }
  // A negative shift skips the loop above and leaves a count of 0.
  c.levelPredicateElementCount[L] = int16_t(s < 0 ? 0 : s + 1);
}

// The subject of a piece without predicate, when the list holds others.
void MarkPieceSubject(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  const int16_t first = c.levelFirst[L];
  const int16_t last = c.levelLast[L];
  int16_t k = first;
  // A piece whose kind is not blank is searched from behind its first 'j' or 0xAF element; without
  // such an element the search starts at the piece's first one.
  if (c.levelKind[L] != ' ') {
    for (int16_t i = first; i <= last; ++i) {
      if (Cat(e, i) == 'j' || Cat(e, i) == '\xAF') {
        k = int16_t(i + 1);
        break;
      }
    }
    // A noun right after a wh connector belongs to the connector, so it is not taken as the
    // subject.
    if (IsWhConnectorElement(e, int16_t(k - 1)) && Cat(e, k) == 'n') ++k;
  }
  while (k <= last && (Cat(e, k) == ',' || Cat(e, k) == 'c')) ++k;
  int16_t n = SkipToCoreElement(e, k, last, 19, nullptr);
  if (n == 0) n = first;
  // An 'm' element qualifies only when its head word has 'm' or 'r' in code position 6.
  if (n <= last && (Cat(e, n) == 'n' || (Cat(e, n) == 'm' && HasOneOf(e, HeadOf(e, n), 6, "mr"))))
    PutElementLetter(e, n, kPosPlacedMark, 'a');
}

}  // namespace

void AssembleClauseVariants(CEngine* e, SpanNode* first, int16_t clauseLastWord, int16_t previousClauseEnd) {
  ClauseWorkspace& c = e->clause;
  // The loop below changes currentLevel for each piece; the value is put back at the end for the
  // caller.
  const int16_t remembered = c.currentLevel;
  if (first == nullptr) return;
  // An empty piece holds nothing to transfer; its stretch marks are those of
  // its neighbours and its predicate is the piece's that still holds it.
  for (SpanNode* n = first; n != nullptr; n = n->next)
    if (!IsEmptyPiece(n->variant)) g_synthesisHooks.prepareVariantTransfer(e, &n->variant);
  // All pieces have been prepared by now, so the count reflects any that preparation left empty.
  const bool several = CountNodes(first) > 1;
  for (SpanNode* n = first; n != nullptr; n = n->next) {
    ClauseVariant& v = n->variant;
    if (IsEmptyPiece(v)) continue;
    // Without predicates the clause has a single level, whatever the piece says.
    int16_t L = c.predicateCount == 0 ? int16_t(1) : v.level;
    if (L < 1 || L > kLevelMax) L = 1;
    c.currentLevel = L;
    c.levelKind[L] = v.kind;
    CopyLevelCode(c.levelCode[L], v.code);
    c.levelIntroducer[L] = v.introducer;
    c.levelLast[L] = v.last;
    int16_t p = 0;
    int16_t after = 0;
    LoadVariantState(e, v, &p, &after);
    // Subtracting the shift from p gives the first predicate of the group; its head word's code
    // becomes the level's analysis. With p = 0 the lookups end at word 0.
    const int16_t w = HeadOf(e, p > 0 ? Pe(e, p - c.levelPredicateShift) : 0);
    if (InSentence(e, w)) std::memcpy(c.levelAnalysis[L], e->words[w].code, kCodeSize);
    PutElementLetter(e, c.levelFirst[L], kPosStretchBegin, ' ');
    PutElementLetter(e, c.levelLast[L], kPosStretchEnd, ' ');
    if ((v.flags & 4u) != 0) {
      if (InsertImplicitSubject(e, v, &clauseLastWord)) {
        // The insertion has changed the element numbering and the start of the piece, so the level
        // state is loaded again.
        LoadVariantState(e, v, &p, &after);
      } else {
        v.flags &= ~4u;
      }
    }
    if (p != 0) {
      CollectPiecePredicates(e, n, p);
      SetVariantHeadDefaults(e, int16_t(c.levelLast[L] + 1), clauseLastWord, previousClauseEnd);
      continue;
    }
    // TranslateClauseVariant takes its start from the level or the one below it, and its end from
    // scanFloor - 1. Filling levels 1 and 2 alike serves a piece on either: for a piece ending at
    // element 7 the floor is 8 and the end comes out as 7 again.
    c.levelFirst[1] = c.levelFirst[2] = c.levelFirst[L];
    c.scanFloor[1] = c.scanFloor[2] = int16_t(c.levelLast[L] + 1);
    if (several) MarkPieceSubject(e);
    TranslateClauseVariant(e, clauseLastWord, previousClauseEnd);
  }
  c.currentLevel = remembered;
}

void ResetClauseVariants(CEngine* e, SpanList* list) {
  for (SpanNode* n = list->head; n != nullptr; n = n->next) {
    const ClauseVariant& v = n->variant;
    PutElementLetter(e, v.first, kPosStretchBegin, '0');
    PutElementLetter(e, v.last, kPosStretchEnd, '0');
    PutElementLetter(e, v.introducer, kPosPlacedMark, '0');
    // The 'a' marks inside a piece are cleared only when it has no predicate, the case in which
    // MarkPieceSubject sets them.
    if (v.lastPredicate != 0) continue;
    for (int k = v.first; k <= v.last; ++k)
      if (ElementLetter(e, k, kPosPlacedMark) == 'a') PutElementLetter(e, k, kPosPlacedMark, '0');
  }
  // Freed last, since the loop reads the ranges from the nodes.
  FreeSpanList(list);
}

int16_t FindOpeningGerundElement(CEngine* e) {
  const ClauseWorkspace& c = e->clause;
  const int16_t s = c.levelFirst[CurrentLevel(e)];
  // The gerund must open the level directly: its head word follows the head of the element before
  // it with no word between, as with heads 6 and 7.
  if (s >= 1 && s < kElementSlots && Cat(e, s) == 'g' && ElementLetter(e, s, 2) == 'g' &&
      c.elementHead[s] == c.elementHead[s - 1] + 1)
    return s;
  // Otherwise it may stand right behind an opening 'j' element, and the answer is then one further
  // on.
  if (Cat(e, s) == 'j' && Cat(e, s + 1) == 'g' && ElementLetter(e, s + 1, 2) == 'g') return int16_t(s + 1);
  return 0;
}

namespace {

void TranslateOpeningGerundsOfLevel(CEngine* e) {
  const int16_t g = FindOpeningGerundElement(e);
  if (g > 0) TranslateOpeningGerunds(e, g);
}

// Ends the search for first-person pronouns at the first element that has no word in the sentence
// or whose head is a verb, an "ng" word, a preposition or an adjective inflected by a verb
// paradigm. Pronouns behind that point are not marked.
bool StopsPronounWalk(CEngine* e, int16_t k) {
  const int16_t w = HeadOf(e, k);
  if (!InSentence(e, w)) return true;
  const char* code = e->words[w].code;
  return IsVerbCode(e, code) || (code[0] == 'n' && code[1] == 'g') || HasPrepositionClass(e, code) ||
         (IsAdjectiveCode(e, code) && IsVerbParadigm(e, e->words[w].paradigms[0]));
}

void TranslateWithoutPredicates(CEngine* e, int16_t clauseLastWord) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  int16_t first = 1;
  int16_t last = c.elementCount;
  c.levelSubject[L] = c.levelIntroducer[L];
  // The element count is handed over by address and may change here, so the steps below read it
  // from the workspace again.
  PrepareClauseTransfer(e, &first, &last, 0, &c.elementCount);
  for (int16_t k = 1; k <= c.elementCount && !StopsPronounWalk(e, k); ++k)
    if (g_synthesisHooks.isFirstPersonPronounCode(e, HeadOf(e, k)) != 0) MarkFirstPersonPronoun(e, HeadOf(e, k));
  TranslateOpeningGerundsOfLevel(e);
  int16_t s = c.levelFirst[L];
  // A leading 'd' element is stepped over unless it is the only one in the level.
  if (Cat(e, s) == 'd' && s < c.levelLast[L]) ++s;
  c.levelLast[L] = c.elementCount;
  if (Cat(e, s) == 'i') {
    // The merge comes before the code is copied, so the copy shows the head word as the merge left
    // it.
    if (ElementLetter(e, s, 2) == 'e') MergePredicateAsComplement(e, 1, s);
    ResetDefaultAgreementLetters(e);
    // The hook gets a terminated copy, so edits to the word records during the transfer do not
    // alter the code it was given.
    char code[kLevelCodeSize];
    std::memcpy(code, e->words[HeadOf(e, s)].code, kCodeSize);
    code[kCodeSize] = '\0';
    g_synthesisHooks.transferInfinitiveClause(e, code, &s, c.elementCount, clauseLastWord);
  } else {
    g_synthesisHooks.transferClauseEntry(e, 1, c.elementCount, clauseLastWord);
  }
  // Set again right before the verbs are resolved, so that step sees -1 whatever the transfer
  // calls left there.
  c.levelPredicateShift = -1;
  ResolveClauseVerbs(e, 1, c.elementCount, int16_t(e->firstWord - 1), c.elementHead[c.elementCount]);
}

}  // namespace

void TranslateClauseVariant(CEngine* e, int16_t clauseLastWord, int16_t) {
  ClauseWorkspace& c = e->clause;
  // -1 is the shift of a piece without predicate; 0 would already stand for a group of one.
  c.levelPredicateShift = -1;
  if (c.predicateCount == 0) {
    TranslateWithoutPredicates(e, clauseLastWord);
    return;
  }
  const int16_t L = CurrentLevel(e);
  const SpanNode* tail = e->spanList.tail;
  int16_t first = 0;
  int16_t last = 0;
  // A level-1 piece has no enclosing level: it is transferred on level 1
  // with its own range.
  if (L > 1 && tail != nullptr && tail->variant.first == c.levelFirst[L] && tail->prev != nullptr &&
      (Cat(e, tail->prev->variant.first) == '\xAF' || Cat(e, tail->prev->variant.first) == 'j' ||
       Cat(e, tail->prev->variant.first) == 'p')) {
    // The piece is transferred on the enclosing level, so that level first takes over its kind,
    // code, predicate, verb element and analysis. Introducer and subject are cleared instead, as
    // those held there belong to the enclosing piece.
    const int16_t K = int16_t(L - 1);
    c.currentLevel = K;
    c.levelKind[K] = c.levelKind[L];
    std::memcpy(c.levelCode[K], c.levelCode[L], kLevelCodeSize);
    c.levelPredicate[K] = c.levelPredicate[L];
    c.levelVerbElement[K] = c.levelVerbElement[L];
    std::memcpy(c.levelAnalysis[K], c.levelAnalysis[L], kLevelCodeSize);
    c.levelIntroducer[K] = c.levelSubject[K] = 0;
    first = c.levelFirst[K];
    // The end is the element before the scan floor: a floor of 8 gives 7.
    c.levelLast[K] = int16_t(c.scanFloor[L] - 1);
    last = c.levelLast[K];
    PrepareClauseTransfer(e, &first, &last, 0, &c.elementCount);
    TranslateOpeningGerundsOfLevel(e);
    // Separators at the start are passed over only to find the core element; the transfer itself
    // still begins at the level's first element.
    int16_t s = first;
    while (s < last && (Cat(e, s) == ',' || Cat(e, s) == 'c' || Cat(e, s) == '\'')) ++s;
    const int16_t core = SkipToCoreElement(e, s, last, 17, nullptr);
    if (Cat(e, core) == 'i') {
      ResetDefaultAgreementLetters(e);
      char code[kLevelCodeSize];
      std::memcpy(code, GetWordCode(e, HeadOf(e, c.levelFirst[K])), kCodeSize);
      code[kCodeSize] = '\0';
      g_synthesisHooks.transferInfinitiveClause(e, code, &c.levelFirst[K], last, clauseLastWord);
    } else {
      // The predicate copied from the inner level is dropped for a plain transfer; the infinitive
      // branch keeps it.
      c.levelPredicate[K] = 0;
      c.levelIntroducer[K] = c.levelSubject[K] = 0;
      g_synthesisHooks.transferClauseEntry(e, c.levelFirst[K], last, clauseLastWord);
    }
  } else {
    // Level 1 has no enclosing level and uses its own range; a deeper piece uses the start of the
    // level above it.
    const int16_t K = L > 1 ? int16_t(L - 1) : L;
    first = c.levelFirst[K];
    c.levelLast[K] = int16_t(c.scanFloor[L] - 1);
    last = c.levelLast[K];
    // Here the piece's own level L is cleared, while the range is kept on K.
    c.levelPredicate[L] = 0;
    c.levelIntroducer[L] = c.levelSubject[L] = 0;
    PrepareClauseTransfer(e, &first, &last, 0, &c.elementCount);
    g_synthesisHooks.transferClauseEntry(e, c.levelFirst[K], last, clauseLastWord);
  }
  c.levelPredicateShift = -1;
  ResolveClauseVerbs(e, first, last, int16_t(e->firstWord - 1), c.elementHead[c.elementCount]);
}

// Transfers a piece that has a predicate. The introducer's word gets its defaults first, because
// the subordinate transfer reads it as the subject; only then is agreement passed on to the piece
// behind.
void SetVariantHeadDefaults(CEngine* e, int16_t after, int16_t clauseLastWord, int16_t previousClauseEnd) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  const int16_t introducer = c.levelIntroducer[L];
  const int16_t w = HeadOf(e, introducer);
  if (InSentence(e, w)) {
    char* code = e->words[w].code;
    if (code[0] == 'g') {
      TranslateOpeningGerunds(e, introducer);
    } else if (code[0] == '0' && code[1] == '0') {
      code[0] = 'n';
      code[3] = 'r';
      code[1125] = 'p';
      c.elementStart[introducer] = c.elementHead[introducer - 1];
    } else if (code[0] == 'i') {
      AgreementFeatures fresh;
      SetAgreementGender(&fresh, 'm');
      SetAgreementClass(&fresh, 'e');
      SetAgreementNumber(&fresh, 0);
      WriteAgreementToCode(&fresh, code, 0);
      code[1142] = '-';
    }
  }
  // The transfer knows the level's introducer as the level's subject.
  c.levelSubject[L] = c.levelIntroducer[L];
  g_synthesisHooks.transferSubordinateLinks(e, clauseLastWord, previousClauseEnd);
  const int16_t firstWord = HeadOf(e, c.levelFirst[L]);
  const int16_t afterWord = HeadOf(e, after);
  const char afterCat = Cat(e, after);
  // Two coordinated clauses share one antecedent: when this piece ends in a conjunction and a
  // matching connector follows, the agreement of its first word is copied to that connector,
  // provided position 1342 is filled.
  if ((c.levelKind[L] == 'j' || c.levelKind[L] == 'k') && Cat(e, c.levelLast[L]) == 'c' &&
      ((afterCat == 'j' && (ElementLetter(e, after, 2) == '\xA1' || ElementLetter(e, after, 2) == 'j')) ||
       afterCat == '\xAF') &&
      InSentence(e, firstWord) && LetterAt(e, firstWord, 1342) != ' ' && InSentence(e, afterWord)) {
    AgreementFeatures agreement;
    ReadAgreementFromCode(&agreement, e->words[firstWord].code, 0);
    WriteAgreementToCode(&agreement, e->words[afterWord].code, 0);
  }
  // Cleared last, since the steps above still read the introducer; the next piece on this level
  // starts without it.
  c.levelIntroducer[L] = c.levelBoundary[L] = c.levelElementCount[L] = 0;
}

}  // namespace en_es
