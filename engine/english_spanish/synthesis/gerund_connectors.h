// -ing and -ed forms read as prepositions or connectors: the word
// "considering", and a participle that heads a phrase behind a
// connector-like word. TranslateConsidering and BuildConnectorParticipleGroup
// (the group stage's name of BuildVerbalConnectorGroup) are declared in
// groups/clause_services.h.
#pragma once

#include <cstdint>

#include "engine/english_spanish/groups/clause_services.h"

namespace en_es {

class CEngine;

// Complement kind 5, then form 61 for every verb item of word i.
void SetGerundComplementForm(CEngine* engine, int16_t i);
// Rewrites word i into a 'dj' connector code; 0 for an invalid index.
int16_t MakeVerbalConnector(CEngine* engine, int16_t i);
// Builds the group b..*c of the connector word *c (which may move on by
// two); 0 when an index is invalid.
int16_t BuildVerbalConnectorGroup(CEngine* engine, int16_t* c, int16_t b);

}  // namespace en_es
