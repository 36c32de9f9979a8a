// The English preposition that a preposition code selects. Owned by the
// English synthesis; earlier stages reach it through core/stage_hooks.h.
#pragma once

namespace es_en {

class CEngine;
class CWord;

// Gives the preposition word the single fixed translation that code selects
// ('*', '0' and 0xEB: empty text; an unknown code leaves it as it was), then
// puts "not" in front when code position 413 of the first reading is 'N' and
// position 20 of the first preposition reading is not 'R'.
void ChooseEnglishPreposition(CEngine* engine, CWord* word, char code);

}  // namespace es_en
