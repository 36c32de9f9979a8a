#include "engine/spanish_english/transfer/personal_a_object.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }

bool PersonalA(CEngine* e, int p) { return Valid(e, p) && IsPrepositionAt(e, I16(p)) && GetPrepositionCode3At(e, I16(p)) == 'a'; }

bool PronounC(CEngine* e, int p) { return Valid(e, p) && HasPronounCode3At(e, I16(p), 'C') != 0; }

// The word behind an 'a' after the predicate, before the level ends or
// another verb begins; -1 when there is none.
int16_t ObjectAfter(CEngine* e, int16_t k, int16_t pred) {
  const int end = e->clauseEnd[k] >= pred ? e->clauseEnd[k] : pred;
  for (int x = pred + 1; x < end && Valid(e, x + 1); ++x) {
    if (IsVerbAt(e, I16(x))) return -1;
    if (!PersonalA(e, x)) continue;
    const int16_t o = I16(x + 1);
    if (IsNounAt(e, o) || HasPronounCode4InAt(e, o, "fhij") != 0) return o;
    return -1;
  }
  return -1;
}

// A pronoun of code 3 'C' behind an 'a' that opens the level, or behind an
// 'a' before the predicate; -1 when there is none.
int16_t ObjectBefore(CEngine* e, int16_t k, int16_t pred) {
  const int start = Valid(e, e->clauseStart[k]) ? e->clauseStart[k] : 0;
  if (PersonalA(e, start) && PronounC(e, start + 1)) return I16(start + 1);
  for (int x = pred - 2; x >= start; --x)
    if (PersonalA(e, x) && PronounC(e, x + 1)) return I16(x + 1);
  return -1;
}

}  // namespace

void FindPersonalAObject(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const int16_t pred = e->predicate[k];
  if (!Valid(e, pred)) return;
  GovernmentFrame frame{};
  GetVerbGovernment(e, &frame, 'A', GetWordAt(e, pred), -1);
  if (frame.govCode != 'A') return;
  int16_t object = ObjectAfter(e, k, pred);
  if (object < 0) object = ObjectBefore(e, k, pred);
  if (object < 0) return;
  GroupSlot& slot = e->objects[k][0];
  PackGovernment(&slot, frame);
  slot.word = object;
  slot.predicatePos = pred;
  slot.predicateVariant = GetSlotAt(e, pred) != nullptr ? GetSlotAt(e, pred)->current : 0;
}

}  // namespace es_en
