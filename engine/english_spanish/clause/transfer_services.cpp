// The clause-analysis rules the Spanish transfer calls, on the clause's own
// operations.
#include "engine/english_spanish/clause/transfer_services.h"

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/clause/verb_synthesis.h"

namespace en_es {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Sub;

void SaveVerbElementWords(CEngine* e, int16_t first, int16_t last) { SaveClauseVerbWords(e, first, last); }

int16_t RunVerbElementPass(CEngine* e, int16_t first, int16_t last) {
  SynthesizeSharedVerbGroups(e, first, last);
  // The synthesis reports nothing back, so the 0 carries no information about what was done.
  return 0;
}

int16_t CollapseCompoundTense(CEngine* e, int16_t k, int16_t* form, int16_t flags) {
  // *form can be changed even when the answer is 0, so test the result before using it.
  return CollapseEmptyAuxiliary(e, k, form, flags);
}

int16_t IsGerundNoun(CEngine* e, int16_t i) { return IsVerbalNounWord(e, i) ? 1 : 0; }

void MarkPronounReflexive(CEngine* e, int16_t i) { MarkFirstPersonPronoun(e, i); }

void MakeElementInfinitive(CEngine* e, int16_t k, int16_t predicate, int16_t* out, int16_t* predicates) {
  MergePredicateAsInfinitive(e, k, predicate, out, predicates);
}

int16_t FindPrepositionElementAfter(CEngine* e, int16_t k, int16_t last) {
  // The search begins at k itself, so a preposition in that very place is found.
  const int16_t c = SkipToCoreElement(e, k, last, 0, nullptr);
  if (c == 0 || Cat(e, c) != 'p' || El(e, c, 7) == 'b' || El(e, c, 5) == '8') return 0;
  // last limits only the search for the preposition. The element that closes it may lie beyond:
  // with last = 5 and c = 5, element 6 is still looked at. A core element that is no preposition
  // ends the matter with 0; later ones are not tried.
  const bool closes = ElIn(e, c + 1, 1, "p,.:;cd") || (Cat(e, c + 1) == '0' && Sub(e, c + 1) == '\xA8');
  if (!closes || El(e, c, 1221) == '+') return 0;
  return c;
}

int16_t TakeDashApposition(CEngine* e, int16_t k, int16_t last, int16_t* out, int16_t carried) {
  return MarkEnumerationElement(e, k, last, out, carried);
}

}  // namespace en_es
