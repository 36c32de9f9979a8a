// TestSubjectVerbAgreement: the agreement test of both stages, with the verb
// marks of the word-list stage and the passive participle of the sentence
// stage. Kept apart from the core tests so that a test program that brings
// its own TestSubjectVerbAgreement can still link the core ones.
#include "engine/spanish_english/core/pos_services.h"

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

constexpr int16_t kVerbMarkColumn = 10;

// The verb's rows narrowed to one verb mark, on a detached copy: the word list
// is never edited, so a failed copy cannot cost a real word. 1 when the
// narrowing kept a row and the subject agrees with what is left.
int16_t AgreesWithVerbMark(CEngine* e, int16_t subjectPos, const CWord& verb, int16_t mark) {
  CWord copy(verb);
  if (!ApplyVerbFeatureOp(e, &copy, '&', kVerbMarkColumn, mark, -1, 0, -1, 0, -1, 0)) return 0;
  return RunCanBeSubjectOfVerbAt(e, subjectPos, &copy);
}

int16_t AgreementInWordList(CEngine* e, int16_t subjectPos, int16_t verbPos) {
  CWord* verb = GetWordListWordAt(e, verbPos);
  if (verb == nullptr) return 0;
  if (!ApplyVerbFeatureOp(e, verb, '?', kVerbMarkColumn, 2, -1, 0, -1, 0, -1, 0))
    return RunCanBeSubjectOfVerbAt(e, subjectPos, verb);
  if (AgreesWithVerbMark(e, subjectPos, *verb, 1)) return 1;
  return AgreesWithVerbMark(e, subjectPos, *verb, 2) ? 2 : 0;
}

// A participle of code position 16 'P' named by the verb slot's second index,
// after a first alternative of code position 130 '2': the subject must share
// its number and gender. Null when the check does not apply.
CWord* PassiveParticiple(CEngine* e, CWordSlot* verbSlot, CWordSlot* subjectSlot) {
  CWord* p = verbSlot->GetAt(verbSlot->second);
  if (p == nullptr || subjectSlot == nullptr || subjectSlot->second != subjectSlot->third) return nullptr;
  if (!WordHasCode(e, p, 'v', 16, 'P') || !WordIsParticiple(e, p)) return nullptr;
  if (!WordHasCode(e, verbSlot->GetAt(0), 'v', kPosVerbFamily, '2')) return nullptr;
  return p;
}

int16_t AgreementInSentence(CEngine* e, int16_t subjectPos, int16_t verbPos) {
  CWordSlot* verbSlot = GetSlotAt(e, verbPos);
  if (verbSlot == nullptr || verbSlot->Count() == 0) return 0;
  CWordSlot* subjectSlot = GetSlotAt(e, subjectPos);
  if (CWord* participle = PassiveParticiple(e, verbSlot, subjectSlot)) {
    CWord* subject = GetWordAt(e, subjectPos);
    for (char cls : {'n', 'm'}) {
      if (!WordHasClassReading(e, subject, cls)) continue;
      if (!UnifyFeatures(e, subject, cls, participle, 'v', '?', kFeatureNumber, kFeatureGender, -1, -1)) return 0;
    }
  }
  return RunCanBeSubjectOfVerbAt(e, subjectPos, verbSlot->GetAt(0));
}

}  // namespace

int16_t TestSubjectVerbAgreement(CEngine* e, int16_t subjectPos, int16_t verbPos) {
  if (e == nullptr) return 0;
  if (e->wordList != nullptr) return AgreementInWordList(e, subjectPos, verbPos);
  return AgreementInSentence(e, subjectPos, verbPos);
}

}  // namespace es_en
