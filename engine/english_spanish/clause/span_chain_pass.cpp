// The chain pass over the accepted clause pieces in element order: the
// marks of indirect questions, the cut at an unclosed bracket and the
// absorption of a following stretch without predicate.
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::IsElement;
using element_words::Predicate;
using element_words::PutEl;

namespace {

constexpr char kBeginMark = 'b';
constexpr char kEndMark = 'e';
constexpr int kQuestionMarkPosition = 1360;
constexpr int kSubordinateFormPosition = 1337;
constexpr char kAcuteI = '\xA1';

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The element before connector F governs an indirect question.
bool GovernsIndirectQuestion(const CEngine* e, int16_t F) {
  // A 'd' element right before the connector is stepped over once: with F = 5 and such an element
  // at 4, element 3 is tested. IsElement then catches an f that has run off the front.
  int f = F - 1;
  if (Cat(e, f) == 'd' && ElIn(e, f, 4, "tfr")) f = F - 2;
  if (!IsElement(e, f)) return false;
  if (ElIn(e, f, 1, "vi") && ElIn(e, f, kPosVerbChainMark, "0 "))
    return ElIn(e, f, 17, "tbd") || (!ElIn(e, f, 17, " 0") && ElIn(e, f, 14, "s-"));
  // This is the verb test above with its positions seven lower: 10 for 17 and 7 for 14.
  if (Cat(e, f) == 'g') return ElIn(e, f, 10, "tbd") || (!ElIn(e, f, 10, " 0") && ElIn(e, f, 7, "s-"));
  return false;
}

void MarkIndirectQuestion(CEngine* e, const ClauseVariant& v) {
  const bool connectorKind = v.kind == kAcuteI || v.kind == 'j';
  const int16_t F = v.first;
  const bool marked = (connectorKind && F >= 2 && ElIn(e, F, 5, "wi") && GovernsIndirectQuestion(e, F)) ||
                      (connectorKind && El(e, F, 5) == 'w') ||
                      (v.kind == 'p' && Cat(e, F + 1) == 'j' && El(e, F + 1, 5) == 'w');
  if (!marked) return;
  PutEl(e, v.kind == 'p' ? F + 1 : F, kQuestionMarkPosition, 'w');
  if (v.lastPredicate == 0) return;
  // The shift counts back from the last predicate: lastPredicate 5 with shift 2 marks predicates
  // 5, 4 and 3.
  for (int i = 0; i <= v.predicateShift; ++i) PutEl(e, Predicate(e, v.lastPredicate - i), kSubordinateFormPosition, 's');
}

// Cuts piece C before an opening bracket (or after a closing one) that it
// does not close; the rest becomes a piece of its own.
void CutAtUnclosedBracket(CEngine* e, SpanList* list, SpanNode* C) {
  ClauseVariant& v = C->variant;
  if (v.lastPredicate == 0) return;
  const int16_t T = v.last;
  const int16_t from = v.levelVerbElement;
  // An opening bracket goes to the rest, a closing one stays in C. For a piece 3..10, an unclosed
  // '(' at 7 gives 3..6 and 7..10, an unclosed ')' at 7 gives 3..7 and 8..10.
  int16_t c = FindEnclosingOpenBracket(e, from, I16(T - 1));
  c = c != 0 ? I16(c - 1) : FindUnclosedCloseBracket(e, from, I16(T - 1));
  if (c == 0 || c < v.first || c >= T) return;
  PutEl(e, T, kPosStretchEnd, ' ');
  // C must be shortened before the lookup below, or C itself would still cover c + 1 and the rest
  // would never be added.
  v.last = c;
  PutEl(e, c, kPosStretchEnd, kEndMark);
  if (FindSpanAt(list, I16(c + 1)) == nullptr) {
    ClauseVariant rest;
    InitClauseVariant(&rest);
    rest.first = I16(c + 1);
    rest.last = T;
    AddClauseVariant(e, rest, list);
  }
}

}  // namespace

void ProcessPieceChain(CEngine* e, int16_t a, SpanList* list) {
  int16_t g = a;
  SpanNode* C = PieceStartingAt(list, g);
  while (C != nullptr) {
    const int16_t F = C->variant.first;
    // Inner pieces are handled before C itself. The search starts after F, so the recursion moves
    // forward, and one call at the first begin mark follows the inner chain from there.
    for (int16_t i = I16(F + 1); i < C->variant.last; ++i)
      if (El(e, i, kPosStretchBegin) == kBeginMark) {
        ProcessPieceChain(e, i, list);
        break;
      }
    MarkIndirectQuestion(e, C->variant);
    CutAtUnclosedBracket(e, list, C);
    // Taken after the cut, so a rest split off just now is the next piece. The bracket tests on g
    // and g - 1 keep it from being absorbed straight back.
    g = I16(C->variant.last + 1);
    SpanNode* N = PieceStartingAt(list, g);
    if (N != nullptr && N->variant.kind == ' ' && N->variant.lastPredicate == 0 && !ElIn(e, g, 1, ")(") &&
        !ElIn(e, g - 1, 1, ")(")) {
      if (ElIn(e, g, 3, "\xA1\xAF")) PutEl(e, g, 3, '0');
      // The marks at the joint go and N's end mark stays: 3..6 and 7..9 become 3..9. N's end must
      // be copied before RemoveSpanNode deletes the node.
      PutEl(e, g, kPosStretchBegin, ' ');
      PutEl(e, C->variant.last, kPosStretchEnd, ' ');
      C->variant.last = N->variant.last;
      RemoveSpanNode(list, N);
      g = I16(C->variant.last + 1);
      N = PieceStartingAt(list, g);
    }
    C = N;
  }
}

}  // namespace en_es
