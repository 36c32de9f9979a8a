// The pending words of the finite-verb builder, resolved at the clause end
// (ResolvePendingSegments, declared in group_services.h). Entry i of the
// pending list is CEngine::groups.pendingGroup[i]; its word is the head of
// that group.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The pending word of entry i keeps its verb translations; a past form gets
// '-' at position 1277.
void KeepPendingVerb(CEngine* engine, int16_t i);
// A 'z' word with 't' at 12 in the sentence's first clause is no verb when
// no group follows it (through prepositions) before clause k + 1.
bool IsPendingNonVerb(CEngine* engine, int16_t i, int16_t k);
// A group can be scanned after word a (after the chain of groups that a
// preposition at a leads through), within limit.
bool HasGroupAfterChain(CEngine* engine, int16_t a, int16_t limit);

}  // namespace en_es
