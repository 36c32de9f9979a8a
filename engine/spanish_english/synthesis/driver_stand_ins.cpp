// Stand-ins for the services of clause_synthesis_services.h: each does
// nothing (or answers "none"), so a clause keeps what the lexical stage and
// the earlier passes gave it. Each is weak: its owner's definition replaces
// it without a link clash (stand-in, replaced when its owner lands).
#include "engine/spanish_english/synthesis/clause_synthesis_services.h"

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN void DetectReflexiveClitic(CEngine*, int16_t, int16_t) {}
ZELVO_STAND_IN void DetectDirectObjectClitic(CEngine*, int16_t, int16_t) {}
ZELVO_STAND_IN void DetectIndirectObjectClitic(CEngine*, int16_t, int16_t) {}
ZELVO_STAND_IN void ScanWordsAfterPredicate(CEngine*, int16_t) {}
ZELVO_STAND_IN void BindAccusativeCliticFrames(CEngine*, int16_t) {}
ZELVO_STAND_IN void ApplyOpenerGovernment(CEngine*, int16_t) {}
ZELVO_STAND_IN void TranslateLetConstructions(CEngine*, int16_t, char) {}
ZELVO_STAND_IN PackedGovernment* MatchPredicateSubject(CEngine*, PackedGovernment* out, int16_t, int16_t) {
  return out;
}
ZELVO_STAND_IN void TranslateOfArguments(CEngine*, int16_t) {}
ZELVO_STAND_IN void PromoteGroupToSubject(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void SearchCandidateSubject(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void TranslateHay(CEngine*, int16_t) {}
ZELVO_STAND_IN void SynthesizeCoordinatedVerb(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void BindFreeWordsToPredicate(CEngine*, int16_t) {}
ZELVO_STAND_IN void MarkPersonalAArguments(CEngine*, int16_t) {}
ZELVO_STAND_IN void TranslateExcept(CEngine*, int16_t) {}
ZELVO_STAND_IN void RemoveDoubledPronouns(CEngine*, int16_t) {}
ZELVO_STAND_IN void TranslatePronominalPassive(CEngine*, int16_t) {}

ZELVO_STAND_IN void NormalizeClauseWords(CEngine*, int16_t) {}
ZELVO_STAND_IN void ResolveClauseWordClasses(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void ApplyComplementShortCodes(CEngine*, int16_t) {}
ZELVO_STAND_IN void DistinguishSubjectObjectPronouns(CEngine*, int16_t) {}
ZELVO_STAND_IN int16_t* SynthesisHookNoOp(int16_t* values, int16_t) { return values; }
ZELVO_STAND_IN void TranslateInfinitiveClauseOpener(CEngine*, int16_t) {}
ZELVO_STAND_IN void SplitPredicateWord(CEngine*, int16_t) {}
ZELVO_STAND_IN void TransferClause(CEngine*, int16_t, char, int16_t) {}
ZELVO_STAND_IN ValencySlot* GetGovernmentInLevel(CEngine*, ValencySlot* out, int16_t, char, int16_t) {
  *out = ValencySlot{};
  out->argumentPos = -1;
  out->predicatePos = -1;
  out->predicateAlt = -1;
  return out;
}

ZELVO_STAND_IN int16_t TranslateCleftSentence(CEngine*, int16_t) { return 0; }

ZELVO_STAND_IN void RebuildCliticSlots(CEngine*, int16_t) {}
ZELVO_STAND_IN int16_t PlaceClauseArguments(CEngine*, int16_t, char) { return 0; }
ZELVO_STAND_IN int16_t TestVerbFrameConstruction(CEngine*, int16_t, char) { return 0; }
ZELVO_STAND_IN void RearrangeSubjectAndClitics(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void ApplySubjectCandidateRules(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void ChooseDummySubject(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void TranslateImpersonalSubject(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void SynthesizeQuestionForm(CEngine*, int16_t) {}
