// The preparation of a clause piece before its transfer and the subject
// members of the level.
#include "engine/english_spanish/clause/clause_transfer_preparation.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/core/clause_state.h"

namespace en_es {
namespace {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::Predicate;
using element_words::PutEl;
using element_words::Sub;

// Removes element k renumbering first, last, the caller's index and the
// further indexes given; the element count renumbers itself.
bool RemoveRenumbering(CEngine* e, int16_t k, int16_t* first, int16_t* last, int16_t* count,
                       int16_t* more1 = nullptr, int16_t* more2 = nullptr) {
  // The removal already lowers the element count, so a caller that passes that very field would
  // have it lowered twice; it is dropped from the list here.
  int16_t* callerIndex = count == &e->clause.elementCount ? nullptr : count;
  IndexRef refs[5];
  int n = 0;
  for (int16_t* p : {first, last, callerIndex, more1, more2})
    if (p != nullptr) refs[n++] = IndexRef{p, kIndexMovesDown};
  // The indexes are passed as a braced list, whose length is fixed in the source, so each number
  // of non-null pointers needs its own call.
  switch (n) {
    case 0: return RemoveClauseElement(e, k) != 0;
    case 1: return RemoveClauseElement(e, k, {refs[0]}) != 0;
    case 2: return RemoveClauseElement(e, k, {refs[0], refs[1]}) != 0;
    case 3: return RemoveClauseElement(e, k, {refs[0], refs[1], refs[2]}) != 0;
    case 4: return RemoveClauseElement(e, k, {refs[0], refs[1], refs[2], refs[3]}) != 0;
    default: return RemoveClauseElement(e, k, {refs[0], refs[1], refs[2], refs[3], refs[4]}) != 0;
  }
}

// Clears all levels, not just the current one, so members from an earlier piece cannot show up at
// another depth.
void ClearLevelMembers(ClauseWorkspace& c) {
  for (int L = 1; L <= kLevelMax; ++L) {
    c.levelElementCount[L] = 0;
    std::memset(c.levelElements[L], 0, sizeof c.levelElements[L]);
  }
}

// A full list drops further members silently; callers get no sign of it.
void AppendMember(ClauseWorkspace& c, int16_t L, int16_t k) {
  if (c.levelElementCount[L] < kLevelElementMax) c.levelElements[L][c.levelElementCount[L]++] = k;
}

// Step 2: the next predicate asks for an infinitive.
void MarkInfinitive(CEngine* e, int16_t L) {
  ClauseWorkspace& c = e->clause;
  const char* level = c.levelTransferMarks[L];
  // The level's own 'i' mark decides first, so it holds even for the last predicate or beside a
  // '+' at 4, both of which stop the look at the next predicate.
  if (level[3] == 'i') {
    e->transferMarks[5] = 'i';
    return;
  }
  if (level[4] == '+' || c.levelPredicate[L] < 1 || c.levelPredicate[L] >= c.predicateCount) return;
  const int16_t next = Predicate(e, c.levelPredicate[L] + 1);
  if (El(e, next, 4) == 'r' || (El(e, next, 5) == 'f' && El(e, next, 4) != 'p')) e->transferMarks[5] = 'i';
}

// Step 3: object nouns marked 0xEF at 9 after verbs are transferred first.
void TransferObjectNouns(CEngine* e, int16_t first, int16_t last) {
  for (int16_t i = first; i <= last; ++i) {
    const char cat = Cat(e, i);
    if (!(cat == 'v' || cat == 'i' || (cat == 'g' && Sub(e, i) == 'g'))) continue;
    if (ElIn(e, i, 14, "rt")) continue;
    // The search starts after the verb and may skip a preposition with its noun; 0 means that no
    // core element was found up to last.
    const int16_t k = SkipToCoreElement(e, int16_t(i + 1), last, kSkipPrepositionNoun, nullptr);
    if (k != 0 && Cat(e, k) == 'n' && El(e, k, 9) == '\xEF') g_synthesisHooks.transferNounElement(e, k);
  }
}

// Step 7: verbs with 'r' at 20 keep the variants of the introducer's animacy.
void SelectAnimacyVariants(CEngine* e, int16_t L, int16_t last) {
  ClauseWorkspace& c = e->clause;
  // Walks from the level's first predicate to its last: levelPredicate 5 with shift 2 visits 3, 4
  // and 5.
  for (int i = c.levelPredicateShift; i >= 0; --i) {
    const int16_t g = Predicate(e, c.levelPredicate[L] - i);
    if (g == 0) continue;
    const int16_t h = g < last && ElIn(e, g + 1, 1, "mn") ? int16_t(g + 1) : int16_t(0);
    if (El(e, g, 20) != 'r' || h == 0 || Cat(e, h) != 'n') continue;
    const bool qualifying = (ElIn(e, h, 7, "u\xED") && LetterAt(e, GetElementStart(e, h), 1) == 'h') ||
                            ElIn(e, h, 1241, "tu\xED");
    if (!qualifying) continue;
    const int16_t introducer = c.levelIntroducer[L];
    // Without an introducer the word is not tested and counts as inanimate, which selects marker
    // 0xB9.
    const bool animate = introducer > 0 && g_synthesisHooks.isAnimateWord(e, Head(e, introducer), 0, 0) != 0;
    g_synthesisHooks.selectVariantsByMarker(e, Head(e, g), animate ? '\xBB' : '\xB9', 1, nullptr);
    PutEl(e, g, 16, '0');
  }
}

// Step 8: a whose-word between a preposition and a noun is folded into the
// noun.
void FoldWhoseWords(CEngine* e, int16_t* first, int16_t* last, int16_t* count) {
  // Tracks stretches from a 'b' mark to an 'e' mark, in which nothing is folded. The flag falls on
  // the element after the 'e', so the closing element still counts as inside. The loop stops one
  // short of last because the noun is read at i + 1.
  bool nested = false;
  for (int16_t i = *first; i <= *last - 1; ++i) {
    if (nested) {
      if (El(e, i - 1, kPosStretchEnd) == 'e') nested = false;
    } else if (El(e, i, kPosStretchBegin) == 'b') {
      nested = true;
    }
    if (i < *first + 2 || nested) continue;
    if (Cat(e, i - 1) == 'p' && Cat(e, i) == 'j' && Sub(e, i) == 'w' && Cat(e, i + 1) == 'n') {
      // The noun is marked before the removal, while it is still at i + 1. Afterwards it stands at
      // i, and stepping back makes the loop look at that place again; last has also moved and is
      // read anew on each round.
      PutEl(e, i + 1, kPosArticleMark, 'X');
      PutEl(e, i + 1, 1226, 'b');
      if (RemoveRenumbering(e, i, first, last, count)) --i;
    }
  }
}

// Step 9: noun, conjunction, noun before a singular predicate become one
// element headed by the second noun.
void MergeCoordinatedIntroducer(CEngine* e, int16_t L, int16_t* first, int16_t* last, int16_t* count) {
  // Each test must hold before anything is changed, so a failed one leaves the elements as they
  // were. The introducer, the conjunction and the second noun must all lie within last.
  ClauseWorkspace& c = e->clause;
  const int16_t h = c.levelIntroducer[L];
  if (h < 1 || c.levelPredicateShift < 0) return;
  if (El(e, element_words::FirstPredicateElement(e, L), 3) != 'e' || h + 1 >= *last) return;
  if (Cat(e, h) != 'n' || El(e, h, 1308) == '6' || c.elementHead[h] != c.elementStart[h] + 1) return;
  if (Cat(e, h + 1) != 'c' || Cat(e, h + 2) != 'n') return;
  if (!(GetElementStart(e, int16_t(h + 2)) < GetElementWord(e, int16_t(h + 2)))) return;
  // The word positions must join up: with starts 10 and 12 for the nouns and heads 11, 12 and 14
  // for the three elements, the tests pass and element h gets head 14.
  if (c.elementHead[h + 1] != c.elementStart[h + 2]) return;
  c.elementHead[h] = c.elementHead[h + 2];
  PutLetter(e, GetElementStart(e, int16_t(h + 2)), 1288, ' ');
  // The higher element goes first so that h + 1 still names the conjunction. The level's scan
  // limits are element indexes too and must be renumbered with the bounds.
  RemoveRenumbering(e, int16_t(h + 2), first, last, count, &c.scanTop[L], &c.scanFloor[L]);
  RemoveRenumbering(e, int16_t(h + 1), first, last, count, &c.scanTop[L], &c.scanFloor[L]);
}

bool IsConjunction(CEngine* e, int k) { return Cat(e, k) == 'c' && El(e, k, 2) == '0' && ElIn(e, k, 5, "den"); }
// A comma counts in both its forms: as plain punctuation and after it was reclassified as a
// coordinating 'c' element.
bool IsCommaElement(CEngine* e, int k) { return Cat(e, k) == ',' || (Cat(e, k) == 'c' && Sub(e, k) == ','); }

}  // namespace

// The steps run in a fixed order on a stretch whose bounds are in and out values: folding and
// merging remove elements and lower last for the caller. With a null bound nothing is reset or
// changed.
void PrepareClauseTransfer(CEngine* e, int16_t* first, int16_t* last, int32_t, int16_t* count) {
  if (first == nullptr || last == nullptr) return;
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  ResetAgreement(&e->levelAgreement[L]);
  e->transferFlag = 0;
  std::memset(e->transferMarks, 0, sizeof e->transferMarks);
  ClearLevelMembers(c);
  MarkInfinitive(e, L);
  TransferObjectNouns(e, *first, *last);
  e->lowestTransferredVerb = 0;
  g_synthesisHooks.savePredicateState(e);
  // A provisional list of introducer and boundary serves the steps in between;
  // CollectSubjectMembers empties it and builds the final one.
  c.levelElementCount[L] = 0;
  if (c.levelIntroducer[L] > 0) AppendMember(c, L, c.levelIntroducer[L]);
  if (c.levelBoundary[L] > 0) AppendMember(c, L, c.levelBoundary[L]);
  // An opening 'd' element with 'a' at 5 is turned into a 'j' element, unless it has 'd' at 1306
  // or an 'i' element follows it within the stretch.
  if (Cat(e, *first) == 'd' && El(e, *first, 5) == 'a' && El(e, *first, 1306) != 'd' &&
      !(*first < *last && Cat(e, *first + 1) == 'i'))
    PutEl(e, *first, 1, 'j');
  SelectAnimacyVariants(e, L, *last);
  FoldWhoseWords(e, first, last, count);
  MergeCoordinatedIntroducer(e, L, first, last, count);
  // Comes last because the removals above shift elements; the bounds and level fields are read
  // here with their new values.
  CollectSubjectMembers(e, *first, *last, L, c.levelIntroducer[L], c.levelPredicateShift, c.levelPredicate[L]);
}

// Lists the coordinated members around introducer I: it walks back to the first one, then forward
// to the last before the level's first predicate, P - D. Without an introducer the level's list
// ends up empty.
void CollectSubjectMembers(CEngine* e, int16_t first, int16_t last, int16_t L, int16_t I, int16_t D, int16_t P) {
  if (L < 1 || L > kLevelMax) return;
  ClauseWorkspace& c = e->clause;
  c.levelElementCount[L] = 0;
  if (I < 1) return;
  int16_t m = I;
  // Each step back crosses one conjunction: with members at 3 and 5, a conjunction at 4 and I = 5,
  // m becomes 3. A noun after a preposition is not taken, nor one at an element break unless a
  // quote or bracket stands before it.
  while (m - 2 >= first && IsConjunction(e, m - 1) && ElIn(e, m - 2, 1, "mn")) {
    if (m - 3 >= first) {
      if (Cat(e, m - 3) == 'p') break;
      if (IsElementBreak(e, int16_t(m - 2)) != 0 && !ElIn(e, m - 3, 1, "\"(")) break;
    }
    m = int16_t(m - 2);
  }
  int16_t end = last;
  const int16_t firstPredicate = D >= 0 ? Predicate(e, P - D) : 0;
  if (D >= 0 && firstPredicate > first) end = int16_t(firstPredicate - 1);
  // A comma right before the verb may close an insertion, so the end moves before the comma that
  // opens it: for noun 1, comma 2, words 3 and 4, comma 5 and verb 6 the end goes from 5 to 1.
  // With no earlier comma it stays.
  if (Cat(e, end) == ',' && Cat(e, end + 1) == 'v') {
    for (int16_t j = int16_t(end - 1); j > first; --j)
      if (Cat(e, j) == ',') {
        end = int16_t(j - 1);
        break;
      }
  }
  int16_t t = m;
  bool joined = false;
  // For noun 1, comma 2, noun 3, conjunction 4, noun 5 the first round steps over the comma to t =
  // 3 and the second over the conjunction to t = 5, which sets joined. After that a comma alone
  // ends the series.
  while (t + 2 <= end) {
    int16_t u = t;
    const bool comma = IsCommaElement(e, u + 1);
    if (comma) ++u;
    const bool conj = IsConjunction(e, u + 1);
    if (!conj) {
      if (!comma || joined) break;
      --u;
      // A comma alone: the member after it.
    }
    if (!(Cat(e, u + 2) == 'n' || (Cat(e, u + 2) == 'm' && El(e, u + 2, 15) != '-'))) break;
    if (conj) joined = true;
    t = int16_t(u + 2);
  }
  // Commas without a conjunction do not make a coordination, so the forward walk is then discarded
  // and m is the one member.
  const int16_t T = joined ? t : m;
  for (int16_t i = m; i <= T; i = int16_t(i + 2)) {
    // Members are normally two apart, but a comma followed by a conjunction makes it three: with
    // members 1, 3 and 6 the step from 3 lands on the conjunction at 5 and moves on to 6.
    if (ElIn(e, i, 1, "c,")) ++i;
    AppendMember(c, L, i);
    if (g_synthesisHooks.isFirstPersonPronounCode(e, Head(e, i)) != 0) MarkFirstPersonPronoun(e, Head(e, i));
  }
}

}  // namespace en_es
