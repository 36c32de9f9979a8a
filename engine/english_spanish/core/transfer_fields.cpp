// Reset points of the clause-transfer fields of the engine context.
#include "engine/english_spanish/core/engine.h"

#include <cstring>

namespace en_es {

// Returns the clause fields to their starting values but leaves linkCounter alone, so the count
// carries on from clause to clause.
void ResetClauseTransfer(CEngine* e) {
  e->pendingVerbElement = e->pendingNounElement = e->lastVerbElement = e->subjectWord = 0;
  static constexpr unsigned char kDefaultLetters[4] = {'n', 'm', '3', 'e'};
  std::memcpy(e->clauseAgreementLetters, kDefaultLetters, sizeof kDefaultLetters);
  e->pendingFormRequest = 0;
  e->pendingCliticFirst = e->pendingCliticSecond = 0;
  // This field starts as the character '0', not as a zero byte like verbModeLetter.
  e->pendingCliticLetter = '0';
  e->firstUsageElement = e->markSelectionFlag = 0;
  e->infinitiveObject = e->infinitiveSecondObject = 0;
  e->infinitiveComplementKind = e->verbModeLetter = 0;
  std::memset(e->deferredVerbs, 0, sizeof e->deferredVerbs);
  e->deferredVerbCount = 0;
  e->currentNounElement = e->lastAgreementElement = e->lastAntecedentElement = 0;
  e->trialProbe = 0;
  e->connectorKind = 0;
}

// Includes the clause reset, so a caller starting a sentence needs only this one.
void ResetSentenceTransfer(CEngine* e) {
  ResetClauseTransfer(e);
  e->linkCounter = 0;
}

}  // namespace en_es
