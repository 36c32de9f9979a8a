// The completion passes over the accepted clause pieces after the chain
// pass: the alignment of wh-clause verbs with their partners and the copy of
// an antecedent into a placeholder noun.
#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/clause/variant_checks.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::IsElement;
using element_words::Predicate;
using element_words::PutEl;
using element_words::Start;

namespace {

constexpr int kQuestionMarkPosition = 1360;
constexpr char kAcuteI = '\xA1';
// Position 5 of a time connector whose clause looks ahead with a future
// beside it ("when": cuando venga).
constexpr char kTimeConnector = 'C';

int16_t I16(int v) { return static_cast<int16_t>(v); }

SpanNode* PieceEndingAt(SpanList* list, int16_t g) {
  for (SpanNode* n = list->head; n != nullptr; n = n->next)
    if (n->variant.last == g && !IsEmptyPiece(n->variant)) return n;
  return nullptr;
}

}  // namespace

bool AlignWhClauseVerbs(CEngine* e, int16_t a, int16_t b, int16_t s, int16_t connector) {
  const ClauseWorkspace& c = e->clause;
  if (a > c.predicateCount || b > c.predicateCount) return false;
  const int16_t Pa = Predicate(e, a);
  const int16_t Pb = Predicate(e, b);
  if (Pa == 0 || Pb == 0) return false;
  const bool finiteB = ElIn(e, Pb, 5, "cfh") || (El(e, Pb, 5) == 'm' && ElIn(e, Pb, 1083, "MC"));
  auto subordinate = [&]() {
    if (ElIn(e, Pb, 5, "cf")) {
      PutEl(e, Pb, 5, 'c');
      for (int n = a; n <= a + s; ++n) g_synthesisHooks.markSubordinateVerbForm(e, Predicate(e, n), 0);
    }
  };
  char sub = '\0';
  const bool timeConnector = connector != 0 && El(e, connector, 5) == kTimeConnector;
  // After "when" a present of "be", a progressive, "does", a passive or a
  // present perfect ('0' at 4) is a present too; a past has 'p' at 4, a
  // perfect 'p' at 7. The present perfect takes haya: haya comido.
  const bool present = El(e, Pa, 4) == 'r' || (timeConnector && El(e, Pa, 4) == '0');
  const bool perfectAllowed = timeConnector && El(e, Pa, 4) == '0';
  if (present && (El(e, Pa, 7) != 'p' || perfectAllowed) && ElIn(e, Pa, 5, "0 ") && El(e, Pb, 4) != 'p' &&
      El(e, Pb, 7) != 'p' && El(e, Pb, 5) == 'f') {
    // A present after "when" beside a future is the present subjunctive;
    // after "if" it stays.
    if (timeConnector)
      for (int n = a; n <= a + s; ++n) g_synthesisHooks.markSubordinateVerbForm(e, Predicate(e, n), 0);
    return true;
  }
  if (timeConnector) return false;
  if (El(e, Pa, 4) == 'p' && ElIn(e, Pa, 5, " 0") && ElIn(e, Pa, 7, "0 ") && finiteB && El(e, Pb, 7) != 'p') {
    GetOriginalWordCode(e, GetElementStart(e, Pb), nullptr, &sub);
    if (sub == '2') return false;
    subordinate();
    return true;
  }
  if (El(e, Pa, 4) == 'p' && El(e, Pa, 7) == 'p' && ElIn(e, Pa, 5, "0 ") && finiteB && El(e, Pb, 7) == 'p') {
    GetOriginalWordCode(e, Head(e, Pb), nullptr, &sub);
    if (sub == '2') return false;
    subordinate();
    return true;
  }
  return false;
}

void LinkWhClauses(CEngine* e, SpanList* list) {
  const ClauseWorkspace& c = e->clause;
  int16_t from = 1;
  while (true) {
    int16_t i = 0;
    for (int16_t k = from; k < c.elementCount && i == 0; ++k)
      if (Cat(e, k) == 'j' && (ElIn(e, k, 5, "wi") || El(e, k, 5) == kTimeConnector)) i = k;
    if (i == 0 || c.elementCount == 1) return;
    SpanNode* Q = FindSpanAt(list, i);
    if (Q == nullptr || Q->variant.lastPredicate == 0) return;
    const ClauseVariant& q = Q->variant;
    const int16_t qFirstPredicate = I16(q.lastPredicate - q.predicateShift);
    if (Predicate(e, qFirstPredicate) < i || El(e, i, kQuestionMarkPosition) == 'w') return;
    // The following partner: the next predicate piece that opens no coordination.
    SpanNode* N = PieceStartingAt(list, I16(q.last + 1));
    int guard = 0;
    while (N != nullptr && guard++ < kElementSlots) {
      const ClauseVariant& n = N->variant;
      const bool fits = n.kind == ' ' && n.lastPredicate != 0 && Cat(e, n.first) != 'c' &&
                        (n.first < 2 || Cat(e, n.first - 1) != 'c') && !ElIn(e, n.first, 3, "\xA1\xAF");
      if (fits) break;
      N = PieceStartingAt(list, I16(n.last + 1));
    }
    // The preceding partner: the nearest piece before with a predicate.
    SpanNode* V = PieceEndingAt(list, I16(q.first - 1));
    guard = 0;
    while (V != nullptr && V->variant.lastPredicate == 0 && guard++ < kElementSlots)
      V = PieceEndingAt(list, I16(V->variant.first - 1));
    bool aligned = false;
    if (N != nullptr &&
        AlignWhClauseVerbs(e, qFirstPredicate, I16(N->variant.lastPredicate - N->variant.predicateShift),
                           q.predicateShift, i)) {
      N->variant.flags = 1;
      aligned = true;
    }
    if (!aligned && V != nullptr && Cat(e, q.first) != 'c' && Cat(e, q.first - 1) != 'c' &&
        AlignWhClauseVerbs(e, qFirstPredicate, I16(V->variant.lastPredicate - V->variant.predicateShift),
                           q.predicateShift, i))
      V->variant.flags = 2;
    from = I16(q.last + 1);
  }
}

namespace {

bool IsPlaceholder(const CEngine* e, int k) { return Cat(e, k) == 'n' && El(e, k, 1327) == 'Z'; }

// The antecedent of the relative piece v (kind 'k'); 0 when none. H[F]
// loses its marks at 1293 and 1342.
int16_t RelativeAntecedent(CEngine* e, const ClauseVariant& v) {
  int16_t found = 0;
  char number = '0';
  char mark = '0';
  int16_t coordination = 0;
  const int16_t k = g_synthesisHooks.findRelativeAntecedent(e, v.first, v.introducer, v.introducer, &found, &number,
                                                            &mark, &coordination);
  PutEl(e, v.first, 1293, ' ');
  PutEl(e, v.first, 1342, ' ');
  return found != 0 ? k : int16_t(0);
}

// Whether noun element k can be the antecedent of the placeholder.
bool AcceptsAntecedent(CEngine* e, const ClauseVariant& v, int16_t k, bool fixed) {
  if (fixed) return true;
  if (k > 2 && Cat(e, k - 1) == 'p' && Cat(e, k - 2) == 'n') {
    // The governor is the head word of the piece's predicate element.
    const int16_t verb = v.lastPredicate != 0 ? Head(e, Predicate(e, v.lastPredicate)) : int16_t(0);
    const int16_t preposition = Head(e, k - 1);
    if (verb == 0 || GovernsPreposition(e, e->words[preposition].code, e->words[verb].code, nullptr) == 0)
      return false;
  }
  if (El(e, k, 6) == '\xC5') return false;
  return !(k > 2 && Cat(e, k - 1) == 'c' && Cat(e, k - 2) == 'n');
}

// The word of element k is copied over the placeholder's head word, which
// keeps its own marks and translates to nothing.
void CopyIntoPlaceholder(CEngine* e, int16_t placeholder, int16_t k) {
  const int16_t P = Head(e, placeholder);
  const int16_t source = GetElementWord(e, k);
  if (!InSentence(e, P) || !InSentence(e, source) || P == source) return;
  WordRecord& w = e->words[P];
  const int16_t keptSlot = w.paradigms[kWordArraySize - 1];
  const char kept1175 = w.code[1175 - 1];
  const char kept1283 = w.code[1283 - 1];
  const char kept1322 = w.code[1322 - 1];
  w = e->words[source];
  w.code[30 - 1] = '0';
  g_synthesisHooks.setWordTranslation(e, P, "", 716, 1);
  w.code[1341 - 1] = 'X';
  w.paradigms[kWordArraySize - 1] = keptSlot;
  if (w.code[3 - 1] == '\xAF' || w.code[3 - 1] == '\xA3') w.code[3 - 1] = '0';
  w.code[1288 - 1] = 'N';
  w.code[1175 - 1] = kept1175;
  w.code[1322 - 1] = kept1322;
  w.code[1283 - 1] = kept1283;
}

}  // namespace

void CopyAntecedentIntoPlaceholder(CEngine* e, ClauseVariant v) {
  const int16_t F = v.first;
  int16_t placeholder = 0;
  bool fixed = false;
  int16_t k = v.last;
  for (int guard = 0; k >= F && k >= 1 && guard < 2 * kElementSlots; ++guard) {
    bool tryCopy = false;
    if (IsPlaceholder(e, k)) {
      placeholder = k;
      --k;
      if (El(e, k, 1331) == 'c') --k;
      int16_t candidate = 0;
      if (placeholder == v.introducer) {
        int16_t el = I16(F - 1);
        SpanNode* n = el > 0 ? FindSpanAt(&e->spanList, el) : nullptr;
        for (int steps = 0; n != nullptr && el > 0 && steps < kElementSlots; ++steps) {
          if (n->variant.kind == ' ') {
            candidate = n->variant.introducer;
            break;
          }
          el = I16(n->variant.first - 1);
          n = el > 0 ? FindSpanAt(&e->spanList, el) : nullptr;
        }
      }
      if (candidate != 0) {
        // The earlier piece's subject is the antecedent, as on the relative path.
        k = candidate;
        fixed = true;
        tryCopy = true;
      } else {
        const int16_t d = SkipToCoreElement(e, k, F, kSkipCommaDeterminer | kSkipBackward, nullptr);
        if (!fixed && v.introducer != 0 && Cat(e, d) == 'v') {
          k = v.introducer;
          if (v.kind == 'k') {
            k = RelativeAntecedent(e, v);
            if (k == 0) return;
            fixed = true;
            tryCopy = true;
          }
        } else {
          return;
        }
      }
    }
    if (!tryCopy) {
      if (k != v.last) g_synthesisHooks.skipNestedBackward(e, &k, F);
      if (k < F) return;
      if (placeholder != 0 && v.kind == 'k' && k == F) {
        const int16_t r = RelativeAntecedent(e, v);
        if (r == 0 || Cat(e, r) != 'n') {
          k = F;
        } else {
          k = r;
          fixed = true;
        }
      }
    }
    if (placeholder != 0 && Cat(e, k) == 'n' && AcceptsAntecedent(e, v, k, fixed)) {
      CopyIntoPlaceholder(e, placeholder, k);
      placeholder = 0;
    }
    --k;
  }
}

}  // namespace en_es
