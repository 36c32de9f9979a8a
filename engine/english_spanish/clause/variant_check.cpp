// The per-piece check of a recorded clause piece (its introducer, the
// implicit subject request) and the widening of introducers over
// coordinated subjects after the chain pass.
#include "engine/english_spanish/clause/variant_checks.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"

namespace en_es {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::Predicate;
using element_words::PutEl;
using element_words::Sub;

namespace {

constexpr char kGuillemet = '\xAF';
constexpr char kAcuteI = '\xA1';

// A comma can be an element of its own or a 'c' element with subclass ','; both count alike below.
bool IsCommaElement(const CEngine* e, int k) { return Cat(e, k) == ',' || (Cat(e, k) == 'c' && Sub(e, k) == ','); }

// A lone comma between the introducer s and the predicate element p (no
// second comma, no connector, gerund, participle or quote after it).
bool HasLoneComma(const CEngine* e, int16_t s, int16_t p) {
  bool comma = false;
  // Both ends are excluded. With s = 2 and p = 7, a single comma at 5 gives true, commas at 3 and
  // 5 give false.
  for (int i = p - 1; i > s; --i) {
    if (IsCommaElement(e, i)) {
      if (comma) return false;
      comma = true;
      continue;
    }
    // The walk goes backwards, so this rejects a 'c' with 'd' at 5 only between the comma and the
    // predicate; left of the comma it does no harm.
    if (!comma && Cat(e, i) == 'c' && El(e, i, 5) == 'd') return false;
    const char k = Cat(e, i);
    if (k == 'j' || k == 'g' || k == 'e' || k == kGuillemet) return false;
  }
  return comma;
}

bool HasImplicitSubjectPiece(const SpanList* list, int16_t introducer) {
  // The flags must equal 4 exactly. CheckClauseVariant asks this so that one connector is not
  // claimed as implicit subject by two pieces.
  for (const SpanNode* n = list->head; n != nullptr; n = n->next)
    if (n->variant.introducer == introducer && n->variant.flags == 4) return true;
  return false;
}

}  // namespace

int16_t CheckClauseVariant(CEngine* e, ClauseVariant* v) {
  ClauseWorkspace& c = e->clause;
  const int16_t P = v->lastPredicate != 0 ? Predicate(e, v->lastPredicate - v->predicateShift) : int16_t(0);
  int16_t S = v->introducer;
  if (S != 0 && v->lastPredicate != 0) {
    // An introducer cut off from its predicate by an unmatched bracket or a lone comma is dropped
    // here, which lets the search below look for another.
    if (FindEnclosingOpenBracket(e, S, P) != 0 || FindUnclosedCloseBracket(e, S, P) != 0) S = 0;
    if (S != 0 && HasLoneComma(e, S, P)) S = 0;
  }
  const int16_t V = v->level;
  if (v->kind != 'v' && v->kind != 't' && V >= 0 && V < kLevelSlots) {
    const char keptKind = c.levelKind[V];
    const int16_t keptIntroducer = c.levelIntroducer[V];
    char keptCode[kLevelCodeSize];
    std::memcpy(keptCode, c.levelCode[V], kLevelCodeSize);
    // FindIntroducerAtLevel is given only the level number, so the piece's kind, introducer and
    // code are lent to that level slot. The old contents return at the end of the block, which
    // therefore must not be left early.
    c.levelKind[V] = v->kind;
    c.levelIntroducer[V] = S;
    std::memcpy(c.levelCode[V], v->code, kLevelCodeSize);
    int16_t R = 0;
    const int16_t head = Head(e, P);
    if (v->lastPredicate != 0 && head != 0)
      FindIntroducerAtLevel(e, int16_t(P - 1), v->first, &R, '1', e->words[head].code, v->levelVerbElement,
                            v->levelPredicate, V);
    // A found introducer fills an empty place; it replaces an existing one only when it is an 'm'
    // element further right. The search may also have changed the level's kind, which is read here
    // before the slot is restored.
    if (R != 0 && (S == 0 || (Cat(e, R) == 'm' && S < R))) {
      S = R;
      if (v->kind != c.levelKind[V]) v->kind = c.levelKind[V];
    }
    if (S == 0 && v->lastPredicate != 0 && head != 0 && El(e, P, 3) != 'm') {
      int16_t d = int16_t(P - 1);
      if (d > 1) g_synthesisHooks.skipNestedBackward(e, &d, 1);
      // The connector directly after the point where the backward skip stopped can serve as
      // subject itself. With P = 5 and d moved from 4 to 2, element 3 is tested; d = 4 would mean
      // that nothing was skipped. d = 0 is allowed and means that the connector opens the clause.
      if (d >= 0 && d < P - 1 && (d == 0 || Cat(e, d) != 'n') && Cat(e, d + 1) == 'j' &&
          (El(e, d + 1, 4) == 'q' || (El(e, d + 1, 1327) == 'b' && Sub(e, d + 1) != kAcuteI)) &&
          !HasImplicitSubjectPiece(&e->spanList, int16_t(d + 1))) {
        S = int16_t(d + 1);
        v->flags = 4;
        PutEl(e, P, 1072, 'S');
      }
    }
    c.levelKind[V] = keptKind;
    c.levelIntroducer[V] = keptIntroducer;
    std::memcpy(c.levelCode[V], keptCode, kLevelCodeSize);
  }
  if (S != 0) PutEl(e, S, kPosPlacedMark, 'a');
  // S can be 0 here, which also clears an introducer that was rejected above.
  v->introducer = S;
  return S;
}

void AdjustPieceIntroducers(CEngine* e, SpanList* list) {
  ClauseWorkspace& c = e->clause;
  for (SpanNode* n = list->head; n != nullptr; n = n->next) {
    ClauseVariant& v = n->variant;
    // An empty piece's introducer lies in another piece, which it would cut.
    if (IsEmptyPiece(v)) continue;
    const int16_t F = v.first;
    const int16_t T = v.last;
    if (v.introducer != 0) {
      int16_t k = v.introducer;
      // Steps over coordinated nouns or pronouns two elements at a time: from k = 7, with a
      // conjunction at 6 and a noun at 5, k becomes 5. A 'p' or a break before that noun ends the
      // walk, except for an opening quote or bracket, and k never passes F.
      while (F <= k - 2 && Cat(e, k - 1) == 'c' && Sub(e, k - 1) == '0' && ElIn(e, k - 1, 5, "den") &&
             ElIn(e, k - 2, 1, "mn")) {
        if (F <= k - 3 && (Cat(e, k - 3) == 'p' || (IsElementBreak(e, int16_t(k - 2)) != 0 && Cat(e, k - 3) != '"' &&
                                                    Cat(e, k - 3) != '(')))
          break;
        k = int16_t(k - 2);
      }
      v.introducer = ElIn(e, k, 1, "c,") ? int16_t(k + 1) : k;
      const int16_t J = v.introducer;
      SpanNode* s = FindSpanAt(list, J);
      // When the introducer lies in another piece, that piece is shortened to end before it, and
      // this one starts there if J is left of F. Pieces with flag 4 keep their borders.
      if (s != nullptr && s != n && (v.flags & 4u) == 0 && J <= T) {
        s->variant.last = int16_t(J - 1);
        if (J < F) v.first = J;
      }
    }
    const int16_t I = v.introducer;
    if (I != 0 && v.first < I && v.kind == ' ' && Cat(e, I - 1) == 'n' && El(e, I - 1, 9) == '\xEF' &&
        ((T < c.elementCount && ElIn(e, T + 1, 1, "mn")) ||
         (T + 1 < c.elementCount && Cat(e, T + 1) == ',' && ElIn(e, T + 2, 1, "mn")))) {
      // The part before the introducer becomes a piece of its own: a piece 1 to 8 with introducer
      // 4 is split into 1 to 3 and 4 to 8.
      ClauseVariant before;
      InitClauseVariant(&before);
      before.first = v.first;
      before.last = int16_t(I - 1);
      AddClauseVariant(e, before, list);
      v.first = I;
      v.kind = 'w';
    }
  }
}

}  // namespace en_es
