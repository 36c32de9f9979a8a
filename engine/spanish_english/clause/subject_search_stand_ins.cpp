// Stand-ins for the services of subject_search_services.h that no folder
// defines yet, each with the simplest neutral answer. They are weak: the
// owner's definition replaces them (and the owner deletes them here).
#include "engine/core/class_tests.h"
#include "engine/core/grammar_codes.h"
#include "engine/core/word_access.h"
#include "engine/spanish_english/clause/subject_search_services.h"

#define ZELVO_STAND_IN __attribute__((weak))

// Stand-in, replaced when its owner lands: nouns and the pronouns that can
// head a noun group may be subjects, nothing else.
ZELVO_STAND_IN int16_t CheckSubjectCandidate(CEngine* e, int16_t p, int16_t, int16_t) {
  CWord* w = GetWordAt(e, p);
  if (w == nullptr) return 1;
  return WordIsNoun(e, w) != 0 || WordHasCodeIn(e, w, 'm', 4, "ahij") != 0 ? 0 : 1;
}
// Stand-in, replaced when its owner lands: no subject group is confirmed.
ZELVO_STAND_IN int16_t CanStandAsSubject(CEngine*, int16_t, int16_t) { return 0; }
// Stand-in, replaced when its owner lands: the tail holds nothing that ends it.
ZELVO_STAND_IN int16_t CheckClauseTail(CEngine*, int16_t) { return 1; }
// Stand-in, replaced when its owner lands: no frame flags.
ZELVO_STAND_IN int16_t CollectWordFlagsAfterPredicate(CEngine*, int16_t) { return 0; }

// Stand-ins, replaced when their owners land, for the rule folders whose
// tests link no synthesis folder (which has the same stand-ins): no subject
// from the predicate's frames, no government in the level.
ZELVO_STAND_IN GroupSlot* MatchPredicateSubject(CEngine*, GroupSlot* out, int16_t, int16_t) { return out; }
ZELVO_STAND_IN ValencySlot* GetGovernmentInLevel(CEngine*, ValencySlot* out, int16_t, char, int16_t) {
  *out = ValencySlot{};
  out->argumentPos = out->predicatePos = out->predicateAlt = -1;
  return out;
}
