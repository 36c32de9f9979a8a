// The words between a governor and its governed verb in English order:
// clitics before the governor, adverbs after the governed verb, "even" into
// the predicate's verb group, a subject candidate before the clitics.
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

using namespace clause_structure;

namespace {

// Every rule of the walk either moves a word out of the span or steps on, so
// the span empties; the cap only guards against a word that comes back.
constexpr int kWalkCap = 400;

bool IsFirstTranslation(CEngine* e, int p, const char* text) {
  TranslationVariant* t = Valid(e, p) ? GetTranslationAt(e, I16(p), 0, 0) : nullptr;
  return t != nullptr && std::strcmp(t->text, text) == 0;
}

bool Code130InVerbGroup(CEngine* e, int p, int alt) {
  CWord* w = GetWordAtAlt(e, I16(p), I16(alt));
  return WordCodeIn(e, w, 'v', kPosVerbFamily, "psdhtq");
}

// "even" between a modal and its infinitive becomes an alternative of the
// predicate's verb group; false when the group has no place for it.
bool PutEvenIntoVerbGroup(CEngine* e, int16_t k, int16_t g) {
  const int16_t P = e->predicate[k];
  CWordSlot* slot = Valid(e, P) ? GetSlotAt(e, P) : nullptr;
  if (slot == nullptr) return false;
  const int s = slot->second, t = slot->current;
  int at = -1;
  if (s + 2 == t && t < slot->Count() && WordIsSeparator(e, slot->GetAt(s + 1)) != 0 && Code130InVerbGroup(e, P, s) &&
      Code130InVerbGroup(e, P, s + 2))
    at = s + 2;
  else if (s < t && t < slot->Count() && Code130InVerbGroup(e, P, s) && IsInfinitive(e, slot->GetAt(t)))
    at = s + 1;
  if (at < 0) return false;
  InsertAlternative(e, P, I16(at), new CWord(*GetWordAt(e, g)));
  DeleteWordAt(e, g);
  return true;
}

bool ControlledArgument(CEngine* e, int16_t k, ValencySlot& frame, int16_t g) {
  const auto held = [&](int16_t (*is)(CEngine*, int16_t, int16_t, int16_t)) {
    return is(e, k, g, -1) != 0 || (is(e, k, I16(g + 1), -1) != 0 && Is(e, g, 'p'));
  };
  return (SubjectControl(frame) != 0 && held(IsSubjectWord)) || (ObjectControl(frame) != 0 && held(IsObjectWord));
}

void MarkGovernorMoved(CEngine* e, int16_t G) {
  if (CWord* w = Cur(e, G)) WordSetCodeOfClass(e, w, 'v', 424, 'X');
}

}  // namespace

void ReorderWordsBetweenVerbs(CEngine* e, int16_t k, ValencySlot* frameSlots) {
  if (e == nullptr || e->sentence == nullptr || frameSlots == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  ValencySlot& frame = frameSlots[0];
  const int n = e->subClauseCur;
  const auto G = [&] { return Verb(e, n - 1); };
  const auto V = [&] { return Verb(e, n); };
  if (!Valid(e, G()) || !Valid(e, V())) return;
  int16_t c = G();
  while (Valid(e, c - 1) && Is(e, c - 1, 'm') && IsClauseOpenerAt(e, I16(c - 1)) == 0 &&
         WordCodeIn(e, Cur(e, c - 1), 'm', 4, "beied"))
    --c;
  int16_t g = I16(G() + 1);
  for (int step = 0; step < kWalkCap && Valid(e, g) && Valid(e, V()) && g < V(); ++step) {
    if (ControlledArgument(e, k, frame, g)) {
      ++g;
    } else if (Is(e, g, 'm')) {
      if (Code(e, g, 'm', 19) != 'I') MarkGovernorMoved(e, G());
      MovePosition(e, g, G());
      g = I16(G() + 1);
    } else if (Is(e, g, 'd') && AltCount(e, g) == 1 && IsFirstTranslation(e, g, "even")) {
      if (!PutEvenIntoVerbGroup(e, k, g)) ++g;
    } else if (Is(e, g, 'd') && ((!HasCode(e, g, 'd', 2, 'b') && !WordIs(e, First(e, g), ',') &&
                                  Code(e, g, 'd', 3) != 'w') ||
                                 Code(e, g, 'd', 3) == 'V')) {
      MovePosition(e, g, I16(V() + 1));
      g = I16(G() + 1);
    } else if (Is(e, g, 'n') && (g == e->candidateGroup[k].word ||
                                 (IsSubjectWord(e, k, g, -1) != 0 && HasDirectObjectClitic(e, k, -1) != 0 &&
                                  !Valid(e, e->candidateGroup[k].word)))) {
      MarkGovernorMoved(e, G());
      MovePosition(e, g, c);
      ++c;
      g = I16(G() + 1);
    } else if (Is(e, g, 'n') && HasCode(e, g, 'n', kPosSecondSemantic, 'q') && DependentForm(frame) == -1 && !Is(e, g - 1, 'p')) {
      MovePosition(e, g, I16(V() + 1));
    } else if (Is(e, g, 'n')) {
      RunTransferClause(e, k, 'T', g);
      ++g;
    } else {
      if (Is(e, g, 'p')) DropByShortCodeAt(e, g, "^", 0);
      ++g;
    }
  }
  const int16_t subject = GetSubjectWord(e, k, -1);
  if (SubjectControl(frame) != 0 && HasSubject(e, k, -1) != 0 && Valid(e, subject) && subject < e->predicate[k] &&
      e->subjects[k][0].govCode == '*' && Is(e, subject, 'm') && HasSingleClassAt(e, subject) != 0 &&
      HasCode(e, subject, 'm', 5, 'o'))
    MovePosition(e, subject, I16(e->predicate[k] + 1));
}

}  // namespace es_en
