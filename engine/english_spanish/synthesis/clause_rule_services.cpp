// The services of the transfer that the clause rules call through their
// hooks (core/synthesis_hooks.h): each hands on to the transfer step that
// does the work.
#include "engine/english_spanish/synthesis/clause_rule_services.h"

#include <cstdint>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/verb_complement_check.h"
#include "engine/english_spanish/synthesis/word_record_steps.h"

namespace en_es {

void ClassifyIntroducer(CEngine* e, int16_t* k, int16_t flag) {
  if (e == nullptr || k == nullptr) return;
  FindRelativeLevelStart(e, k, flag);
}

bool TestElementPair(CEngine* e, int16_t a, int16_t b, int16_t c, int16_t d) {
  return e != nullptr && AcceptsVerbComplement(e, a, b, c, d) != 0;
}

bool TestVerbPairLink(CEngine* e, int16_t a, int16_t b) {
  return e != nullptr && CheckGroupComplement(e, a, b) != 0;
}

// Words a..b-1 are joined, each into the next one; true when every join
// succeeded.
bool TestWordRun(CEngine* e, int16_t a, int16_t b) {
  return e != nullptr && MergeWordRun(e, a, b) != 0;
}

// A comma taken off the word that starts a clause goes back where Spanish
// needs it: in front of an opening quotation mark or bracket before it.
int16_t AdjustClauseStartText(CEngine* e, int16_t i, int16_t previousClauseEnd, int16_t flag) {
  return e == nullptr ? int16_t(0) : InsertCommaBefore(e, i, previousClauseEnd, flag);
}

int16_t MarkSubordinateVerbForm(CEngine* e, int16_t k, int16_t flag) {
  return e == nullptr ? int16_t(0) : ConvertVerbToSubjunctive(e, k, flag);
}

void MarkVerbChainTransitivity(CEngine* e, int16_t first, int16_t last) {
  if (e != nullptr) ShareCoordinatedTransitivity(e, first, last);
}

// The governor stands for the verb code of the noun rule; both letters stay
// '0' when no rule applies.
void ChoosePrepositionByComplement(CEngine* e, unsigned char* outEnglish, unsigned char* outSpanish, unsigned char c,
                                   const char* governorCode, const char* complementCode) {
  char kind = '0';
  char letter = '0';
  if (e != nullptr) ChooseGovernmentLetterForNoun(e, &kind, &letter, char(c), governorCode, complementCode);
  if (outEnglish != nullptr) *outEnglish = static_cast<unsigned char>(kind);
  if (outSpanish != nullptr) *outSpanish = static_cast<unsigned char>(letter);
}

void ChoosePrepositionByContext(CEngine* e, unsigned char* outEnglish, unsigned char* outSpanish, unsigned char c,
                                const char* governorCode, const char* complementCode, const char* verbCode) {
  char kind = '0';
  char letter = '0';
  if (e != nullptr) ChooseGovernmentLetterForClass(e, &kind, &letter, char(c), governorCode, complementCode, verbCode);
  if (outEnglish != nullptr) *outEnglish = static_cast<unsigned char>(kind);
  if (outSpanish != nullptr) *outSpanish = static_cast<unsigned char>(letter);
}

}  // namespace en_es
