// Steps of the clause stage that the group stage runs: the "persona" and
// "de" rules of a finished noun group, the subject mark of an embedded
// clause, and the non-verb reading of a rejected pending word.
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/clause/group_stage_steps.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {

void ApplyPersonaRule(CEngine* e, int16_t head, int16_t start) { TranslateAsPersona(e, head, start); }

void JoinDeTranslation(CEngine* e, int16_t head, int16_t start) { MakePartitiveNoun(e, head, start); }

void MarkEmbeddedSubject(CEngine* e, int16_t i) {
  if (InSentence(e, i)) PutLetter(e, i, 15, 'C');
}

// A rejected pending word takes its non-verb reading from the transfer's step.
void RejectPendingSegment(CEngine* e, int16_t k) { ResolvePendingGroupHead(e, k); }

}  // namespace en_es
