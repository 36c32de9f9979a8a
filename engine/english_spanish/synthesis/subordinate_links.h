// The transfer of a subordinate analysis level and the Spanish word that
// links it to its clause ("que", "lo que", "qué", "cual", "cuál", "de
// quién", "para", a preposition moved in front of the connector, or
// nothing). TransferSubordinateLinks is the entry the clause assembly
// calls.
//
// F and G are the level's first and last element, c = head(F) its connector
// word; element and word indexes outside the clause fail every test.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// After the predicate transfer of the level: transfers the level's leftover
// nouns and settles firstUsageElement and the level kind for the connector
// rules. Its result is not read.
int16_t FinishSubordinateLevel(CEngine* engine);
// The verbs from firstUsageElement to the level's last element that share
// its usage: intransitive, and a reflexive object pronoun after one becomes
// "mism". 0.
int16_t ResolveCoordinatedVerbObjects(CEngine* engine);
// 1 when, going back from *k over preposition-and-noun pairs (not below a),
// a governing noun or verb is found (*k names it), else 0.
int16_t FindGoverningWordBefore(CEngine* engine, int16_t* k, int16_t a);
// 1 when pos 14 of element k's head is 'u'.
int16_t IsUsageClassU(CEngine* engine, int16_t k);
// A connector of subclass 0xA1 followed by a class-'h' preposition and a
// noun or pronoun becomes "cuál" with the noun's gender in the singular
// third person, unless an antecedent was recorded. The number, gender and
// person letters are updated to what was written (each may be null).
void MarkCualAfterPreposition(CEngine* engine, int16_t k, char* number, char* gender, char* person);
// text (with a blank) in front of the first word of element k, keeping a
// leading comma in front.
void PrependTextToElement(CEngine* engine, int16_t k, const char* text);
// The digit value of position 4 of connector word i ('0' to '9'), else 0.
int16_t ConnectorPositionValue(CEngine* engine, int16_t i);
// Element d gets number value, the joining bytes 0x02 0x02 and (when not
// empty) text with a blank in front of its first word. The preposition
// preparation of a relative connector (PrepareConnectorPreposition)
// uses it for a governed complement.
void PrependElementPreposition(CEngine* engine, int16_t d, int16_t value, const char* text);
// An empty hook point.
void SubordinateLinkHook(CEngine* engine, int16_t point);
// ResolveClauseVerbs over a saved level range.
struct LevelRange {
  int16_t first = 0;
  int16_t last = 0;
  int16_t lastWord = 0;
  int16_t boundary = 0;
};
int16_t ResolveLevelVerbs(CEngine* engine, const LevelRange* range);

// The subordinate connectors and relative pronouns of the current level.
void TransferSubordinateLinks(CEngine* engine, int16_t clauseLastWord, int16_t previousClauseEnd);
// text: a buffer of kWordTranslationSize bytes, filled with the preposition
// put in front of the connector.
void PrepareConnectorPreposition(CEngine* engine, char* text, int16_t k, int16_t* out, int16_t flag);

// "how" (word how) before an adjective or adverb element becomes "qu\x82";
// true when it did.
bool MakeHowQueBeforeDegree(CEngine* engine, int16_t how, int16_t next);

// 1 when connector element k is a wh-word that stands for a noun.
int16_t IsWhNounConnector(CEngine* engine, int16_t k);
// Moves particle word i's translation (without its '#', at most 20
// characters; "@" gives "") into text and leaves it "@#".
void TakeConnectorTranslation(CEngine* engine, int16_t i, char* text);
// Word i gets the fixed translation text, keeping a leading comma mark.
void SetTranslationKeepingComma(CEngine* engine, int16_t i, const char* text);
// The preposition of the object element k of the verb whose code is given;
// 1 when one was chosen.
int16_t ChooseVerbObjectPreposition(CEngine* engine, const char* code, int16_t* value, char* text, int16_t k);

}  // namespace en_es
