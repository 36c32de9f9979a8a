// Stand-ins for the services of clause_synthesis_services.h: each does
// nothing (or answers "none"), so a clause keeps what the lexical stage and
// the earlier passes gave it. Each is weak: its owner's definition replaces
// it without a link clash (stand-in, replaced when its owner lands).
#include "engine/spanish_english/synthesis/clause_synthesis_services.h"

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN void TranslateLetConstructions(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void TranslateOfArguments(CEngine*, int16_t) {}
ZELVO_STAND_IN void PromoteGroupToSubject(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void SettleSubjectCandidate(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void ArbitrateSubjectAndObject(CEngine*, int16_t) {}
ZELVO_STAND_IN void SynthesizeCoordinatedVerb(CEngine*, int16_t, char) {}
ZELVO_STAND_IN void BindFreeWordsToPredicate(CEngine*, int16_t) {}
ZELVO_STAND_IN void MarkPersonalAArguments(CEngine*, int16_t) {}
ZELVO_STAND_IN void TranslateExcept(CEngine*, int16_t) {}
ZELVO_STAND_IN void DropDoubledClitics(CEngine*, int16_t) {}
ZELVO_STAND_IN void ResolveCode16PVerb(CEngine*, int16_t) {}

ZELVO_STAND_IN void ApplyComplementShortCodes(CEngine*, int16_t) {}
ZELVO_STAND_IN void DistinguishSubjectObjectPronouns(CEngine*, int16_t) {}
ZELVO_STAND_IN int16_t* SynthesisHookNoOp(int16_t* values, int16_t) { return values; }
ZELVO_STAND_IN void TranslateInfinitiveClauseOpener(CEngine*, int16_t) {}
ZELVO_STAND_IN void SplitPredicateWord(CEngine*, int16_t) {}

ZELVO_STAND_IN int16_t TranslateCleftSentence(CEngine*, int16_t) { return 0; }

// Services of the clause-frame passes: "not adverbial", nothing resolved.
ZELVO_STAND_IN int16_t TestAdverbialWord(CEngine*, int16_t, int16_t) { return 0; }
ZELVO_STAND_IN int16_t ResolveSharedGroupObject(CEngine*, int16_t, char) { return 0; }
ZELVO_STAND_IN void ResolveComparisonPattern(CEngine*, int16_t) {}
