// ShareVerbForm: whether two verb positions can stand for one coordinated
// verb form.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/valency/shared_verb_form.h"

namespace es_en {

namespace {

// Decides whether the verbs at two positions share a form, by unifying their verb features on one
// column. The word at b is fixed first; then either the single word at a or, when the engine has
// no word list, each verb alternative at a in turn is compared with it.
constexpr int16_t kFormColumn = 3;

bool IsVerb(CEngine* e, CWord* w) { return w != nullptr && WordHasClassReading(e, w, 'v') != 0; }
bool SameForm(CEngine* e, CWord* a, CWord* b) {
  return UnifyFeatures(e, a, 'v', b, 'v', '?', kFormColumn, -1, -1, -1) != 0;
}
bool SameNonFinite(CEngine* e, CWord* a, CWord* b) {
  return (WordIsParticiple(e, a) != 0 && WordIsParticiple(e, b) != 0) ||
         (WordIsGerund(e, a) != 0 && WordIsGerund(e, b) != 0);
}

}  // namespace

int16_t ShareVerbForm(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || IsValidPosition(e, a) == 0 || IsValidPosition(e, b) == 0) return 0;
  CWord* first = e->wordList != nullptr ? GetWordAt(e, b) : GetWordAtAlt(e, b, 0);
  if (!IsVerb(e, first)) return 0;
  // With a word list only the two words are compared; the participle, gerund and auxiliary tests
  // below do not apply.
  if (e->wordList != nullptr) return IsVerb(e, GetWordAt(e, a)) && SameForm(e, GetWordAt(e, a), first) ? 1 : 0;
  CWordSlot* slot = GetSlotAt(e, a);
  const int n = slot != nullptr ? slot->Count() : 0;
  for (int i = 0; i < n; ++i) {
    CWord* verb = slot->GetAt(i);
    if (!IsVerb(e, verb)) continue;
    if (SameForm(e, verb, first)) return 1;
    // With an auxiliary at 0 and its main verb at 1, the main verb is tested while i is 0. A slot
    // with one alternative is decided by SameForm alone.
    CWord* next = i + 1 < n ? slot->GetAt(i + 1) : nullptr;
    if (next == nullptr || !IsVerb(e, next)) continue;
    // The verb group's next alternative: a participle or gerund like b, or
    // the main verb after an auxiliary of letter 18 'A'.
    if (SameNonFinite(e, next, first)) return 1;
    if (WordHasCode(e, verb, 'v', 18, 'A') != 0 && SameForm(e, next, first)) return 1;
  }
  return 0;
}

}  // namespace es_en
