// -ing and -ed forms read as prepositions or connectors: the word
// "considering", and a participle that heads a phrase behind a
// connector-like word (BuildConnectorParticipleGroup is the group stage's
// name of BuildVerbalConnectorGroup).
#pragma once

#include <cstdint>


namespace en_es {

class CEngine;

// Complement kind 5, then form 61 for every verb item of word i.
void SetGerundComplementForm(CEngine* engine, int16_t i);
// Rewrites word i into a 'dj' connector code; 0 for an invalid index.
int16_t MakeVerbalConnector(CEngine* engine, int16_t i);
// Builds the group b..*c of the connector word *c (which may move on by
// two); 0 when an index is invalid.
int16_t BuildVerbalConnectorGroup(CEngine* engine, int16_t* c, int16_t b);

// A clause-initial 'g'-marked past form: "considerando" or a participle code.
void TranslateConsidering(CEngine* engine, int16_t i);
// The group (p, *i) of a connector-like word p and the participle *i.
void BuildConnectorParticipleGroup(CEngine* engine, int16_t* i, int16_t p);

}  // namespace en_es
