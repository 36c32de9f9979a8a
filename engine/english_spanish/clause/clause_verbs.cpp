// What the transfer of a clause stretch leaves open around its verbs, and
// the marks with which the stretch is recorded for its level.
#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/preposition_government.h"
#include "engine/english_spanish/clause/verb_synthesis.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/clause_element_agreement.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {
namespace {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::Predicate;
using element_words::PutEl;
using element_words::Sub;

constexpr char kConnectorMark = '\x0F';   // variants before an infinitive, connectors
constexpr char kPrepositionConnectorMark = '\x14';

// Step 2: "... noun particle ." after a preposition drops the particle.
void DropFinalParticle(CEngine* e, int16_t f, int16_t l) {
  // The tests below read the elements l - 3 to l, so the stretch must hold four: with f = 4 the
  // smallest l that passes is 7.
  if (!(f + 2 < l)) return;
  if (!ElIn(e, l - 1, 1327, "zyA") || !ElIn(e, l, 1, ".,!;:?") || !ElIn(e, l - 2, 1, "mn")) return;
  // Only the translation is emptied. The particle keeps its element, so l and the stored indexes
  // need no renumbering.
  if (ElIn(e, l - 3, 1, "pj") && El(e, l - 3, 5) == '8') g_synthesisHooks.setWordTranslation(e, Head(e, l - 1), "", 32000, 0);
}

// The word of the level's i-th predicate from the top asks for an
// infinitive ('p' or 'r' at 4, or 'f' at 5 without 'p' at 4).
bool AsksForInfinitive(CEngine* e, int16_t k) {
  return ElIn(e, k, 4, "pr") || (El(e, k, 5) == 'f' && El(e, k, 4) != 'p');
}

}  // namespace

// Makes the marks and variant choices first, then runs the verb usage and saving steps over the
// same f..l and hands over to CompleteClauseVerbs. As that call passes flag 1, the result is 0 on
// both ways out; an empty stretch (l < f) returns before anything is changed.
int16_t ResolveClauseVerbs(CEngine* e, int16_t f, int16_t l, int16_t a, int16_t b) {
  if (l < f) return 0;
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  MarkCoordinatedMembers(e, f, l, 0);
  DropFinalParticle(e, f, l);
  const int16_t firstPredicate = element_words::FirstPredicateElement(e, L);
  if (Cat(e, f) == 'j' && El(e, f, 11) == 'S' && (El(e, firstPredicate, 4) == 'p' || El(e, firstPredicate, 7) == 'p'))
    g_synthesisHooks.selectVariantsByMarker(e, Head(e, f), kConnectorMark, 0, nullptr);
  // Starts at f + 1 because the choice falls on the element before i, which must still lie in the
  // stretch.
  for (int16_t i = int16_t(f + 1); i <= l; ++i)
    if (Cat(e, i) == 'i' && El(e, i, 1310) == 'i' && Cat(e, i - 1) == 'p' && El(e, i - 1, 9) == 'g')
      g_synthesisHooks.selectVariantsByMarker(e, Head(e, i - 1), kConnectorMark, 1, nullptr);
  for (int16_t i = f; i <= l; ++i)
    if (Cat(e, i) == 'd' && ElIn(e, i, 6, "dm")) g_synthesisHooks.filterVariantsByMarker(e, 0, '=', Head(e, i));
  ResolveVerbUsage(e, f, l, 0, nullptr, 1);
  SaveClauseVerbWords(e, f, l);
  (void)c;
  return CompleteClauseVerbs(e, f, l, a, b, 1);
}

// Settles the connector first, since connectorStartElement decides marks[0], and marks[0] in turn
// decides how the marks are stored for the level. The insertion comes last, so the steps before it
// work with unshifted s and l.
int16_t CompleteClauseVerbs(CEngine* e, int16_t s, int16_t l, int16_t a, int16_t b, int16_t flag) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  ChooseQueConnector(e, 0, s, 0, nullptr, 1);
  // s1 steps over one opening 'c': with 'c' at s = 5 it is 6, otherwise it is s.
  const int16_t s1 = Cat(e, s) == 'c' ? int16_t(s + 1) : s;
  const int16_t firstPredicate = element_words::FirstPredicateElement(e, L);
  // In both patterns s1 names the 'j' element: s itself in the first, s + 1 after the 'c' in the
  // second.
  if ((Cat(e, s) == 'j' && El(e, s, 5) == 'k') || (Cat(e, s) == 'c' && Cat(e, s + 1) == 'j' && El(e, s + 1, 5) == 'W')) {
    // A preposition left just before the last element is folded into the connector: the connector
    // takes its variants with the preposition mark, and the preposition stays as an element with
    // an empty translation and '+' at 1221.
    if (s + 1 < l && Cat(e, l - 1) == 'p' && El(e, l - 1, 5) == 'm') {
      g_synthesisHooks.selectVariantsByMarker(e, Head(e, s1), kPrepositionConnectorMark, 1, nullptr);
      g_synthesisHooks.setWordTranslation(e, Head(e, l - 1), "", 32000, 0);
      PutEl(e, l - 1, 1221, '+');
    }
    if (El(e, firstPredicate, 14) == 'd' || El(e, firstPredicate, 20) == 'u')
      g_synthesisHooks.selectVariantsByMarker(e, Head(e, s1), kConnectorMark, 1, nullptr);
  }
  // The connector that opens the stretch.
  e->connectorStartElement = 0;
  // x is where a connector may stand, offset by the level's kind and then moved over commas, 'c'
  // and 'd' elements, but not into an element that begins another stretch. With kind 'n' and s = 4
  // it starts at 6; a 'd' there moves it to 7.
  int16_t x = s;
  const char kind = c.levelKind[L];
  if (kind == 'p' && Cat(e, s) == 'p') x = int16_t(s + 1);
  if (kind == 'N' || kind == 'S') x = int16_t(s + 3);
  if (kind == 'n' || kind == 's') x = int16_t(s + 2);
  while (x < l && ElIn(e, x, 1, ",cd") && El(e, x + 1, kPosStretchBegin) != 'b') ++x;
  // Otherwise connectorStartElement stays 0, which can mean "none" because elements count from 1.
  if (ElIn(e, x, 1, "j\xAF")) e->connectorStartElement = x;
  AgreeElementRange(e, s, l);
  // Only deeper levels are cleared. The marks of L itself must survive until the copy below, which
  // may keep them.
  for (int level = L + 1; level <= kLevelMax; ++level)
    std::memset(c.levelTransferMarks[level], 0, sizeof c.levelTransferMarks[level]);
  if (c.levelPredicateShift >= 0) {
    const int16_t k = Cat(e, s1) == 'c' ? int16_t(s1 + 1) : s1;
    if (Cat(e, k) == 'j' && El(e, k, 5) == 'L' && El(e, firstPredicate, 14) == 'r')
      g_synthesisHooks.selectVariantsByMarker(e, Head(e, k), kConnectorMark, 1, nullptr);
  }
  // The piece's marks.
  char* marks = e->transferMarks;
  // A connector found behind an opening 'c' wins, so such a piece is marked 'j' and its marks are
  // copied in full below.
  if (e->connectorStartElement != 0)
    marks[0] = 'j';
  else if (Cat(e, s) == 'c')
    marks[0] = 'c';
  if (e->verbTransferFlag != 0) marks[1] = '+';
  if (ElIn(e, element_words::OwnPredicateElement(e, L), 14, "S-")) marks[2] = 's';
  // Walks down from the level's top predicate: with levelPredicate 5 and a shift of 2 it tries 5,
  // 4 and 3, and one hit is enough. A negative shift tries none.
  for (int i = 0; i <= c.levelPredicateShift; ++i)
    if (AsksForInfinitive(e, Predicate(e, c.levelPredicate[L] - i))) {
      marks[3] = 'i';
      break;
    }
  if (c.levelPredicateShift != 0) marks[4] = '+';
  // Whose-words agree with their noun.
  for (int16_t i = s; i <= l - 1; ++i) {
    // Element i + 1 is read as the noun, hence the loop's end at l - 1. A '+' at 1242 exempts the
    // word.
    if (!(Cat(e, i) == 'j' && Sub(e, i) == 'w' && El(e, i, 1242) != '+' && Cat(e, i + 1) == 'n')) continue;
    PutEl(e, i + 1, kPosArticleMark, 'X');
    // The digit at 1344 is passed as a number counted from 0: '3' becomes 2.
    g_synthesisHooks.setVariantAgreement(e, Head(e, i), El(e, i + 1, 1340), El(e, i + 1, 1342),
                                         El(e, i + 1, 1344) - '1', 0, 1);
  }
  g_synthesisHooks.markVerbChainTransitivity(e, s, l);
  g_synthesisHooks.moveSentenceAdverbs(e, s, l);
  (void)a;
  ResolveClauseObjects(e, s, l, a, b);
  // Stretch marks and level digits.
  if (L > 1) {
    // Level 1 gets no begin and end letters, only the digits below.
    PutEl(e, c.levelFirst[L], kPosStretchBegin, 'b');
    PutEl(e, c.levelLast[L], kPosStretchEnd, 'e');
  }
  // The digit is one above the level: level 1 writes '2', level 2 writes '3'.
  PutEl(e, c.levelFirst[L], 1174, char('1' + L));
  PutEl(e, c.levelLast[L], 1173, char('1' + L));
  const size_t kept = sizeof c.levelTransferMarks[L] < sizeof e->transferMarks ? sizeof c.levelTransferMarks[L]
                                                                               : sizeof e->transferMarks;
  // A piece opened by 'c' leaves the marks already stored for the level in place and can only add
  // the infinitive mark to them.
  if (marks[0] != 'c')
    std::memcpy(c.levelTransferMarks[L], marks, kept);
  else if (marks[3] == 'i')
    c.levelTransferMarks[L][3] = 'i';
  // The whose-word folded into a noun gets its element back.
  int16_t inserted = 0;
  const int16_t u = s >= l ? s : l;
  if (El(e, u, 1226) == 'b' && InsertClauseElement(e, u, 0) != 0) {
    // The inserted element is empty and takes the old place u, so the former u is now u + 1. It
    // becomes a one-word element on the word after the previous element's head: head 12 gives word
    // 13.
    const int16_t w = int16_t(c.elementHead[u - 1] + 1);
    c.elementStart[u] = w;
    c.elementHead[u] = w;
    inserted = 1;
  }
  // With flag set the result is 0 even after an insertion; only a caller passing 0 learns of it.
  if (flag != 0) {
    g_synthesisHooks.restorePredicateState(e);
    return 0;
  }
  return inserted;
}

}  // namespace en_es
