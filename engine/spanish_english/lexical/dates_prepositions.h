// The English preposition before a time expression, chosen once per clause
// in the clause stage: "on" for a day ("el lunes por la ma\xA4\x61na": "Monday
// morning"), "in" for a part of the day, "at" for a point of it, none where
// English needs none, "a.m." or "p.m." after a clock time with one
// translation; the Spanish preposition gets the fixed translation "@" and the
// expression's positions are joined into one.
//
// Positions are 0-based sentence positions between sentenceClauseStart and
// sentenceClauseEnd (re-read after every join). Engine text, code page 850.
#pragma once

namespace es_en {

class CEngine;

// Works on the current clause's positions in place; no result.
void ChooseDatePreposition(CEngine* engine);

}  // namespace es_en
