// Steps of the clause stage that the group stage runs: the "persona" and
// "de" rules of a finished noun group, the subject mark of an embedded
// clause, and the non-verb reading of a rejected pending word.
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/core/core_stand_ins.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/groups/clause_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// The word of pending entry k (1..30), 0 when the entry names no group.
int16_t PendingWord(const CEngine* e, int16_t k) {
  const GroupAnalysis& g = e->groups;
  if (k < 1 || k > 30) return 0;
  const int16_t group = g.pendingGroup[k];
  return group >= 1 && group < kGroupSlots ? g.groupHead[group] : int16_t(0);
}

// A rejected word of subclass 'a', 'c' or 'n' is an adjective where a noun
// group holds it: after an article, quantifier, adjective or a verb with 'r'
// at 14, or before a noun.
bool InNounGroup(const CEngine* e, int16_t w) {
  return HasOneOf(e, w - 1, 1, "tsa") || (Has(e, w - 1, 1, 'v') && Has(e, w - 1, 14, 'r')) || Has(e, w + 1, 1, 'n');
}

}  // namespace

void ApplyPersonaRule(CEngine* e, int16_t head, int16_t start) { TranslateAsPersona(e, head, start); }

void JoinDeTranslation(CEngine* e, int16_t head, int16_t start) { MakePartitiveNoun(e, head, start); }

void MarkEmbeddedSubject(CEngine* e, int16_t i) {
  if (InSentence(e, i)) PutLetter(e, i, 15, 'C');
}

void RejectPendingSegment(CEngine* e, int16_t k) {
  const int16_t w = PendingWord(e, k);
  if (!InSentence(e, w)) return;
  if (Has(e, w, 1, 'z')) {
    MakeParticipleOrAdjectiveAt(e, w, HasCodeClass(e, e->words[w].code, 'a') ? 'a' : 'e', nullptr, 0);
  } else if (HasOneOf(e, w, 2, "acn")) {
    if (InNounGroup(e, w))
      MakeAdjectiveAt(e, w);
    else
      MakeAdverbAt(e, w);
  } else {
    DropVerbReadingAt(e, w);
  }
}

}  // namespace en_es
