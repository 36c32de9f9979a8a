// Services of the valency rules (engine/spanish_english/valency, which
// defines them) that the verb-group handlers call, declared with the owner's
// signatures: the group automata do not include the valency folder.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// 1 when the word at `position` can be the subject of `verb` (an infinitive
// verb always); person and number must meet a non-imperative verb row.
int16_t CanBeSubjectOfVerbAt(CEngine* engine, int16_t position, CWord* verb);
// Column 8 of every feature row of the word's verb readings := form.
int16_t SetVerbDictForm(CEngine* engine, CWord* word, int16_t form);
// Keeps the verb rows whose form (column 3) is in the mask.
int16_t RestrictVerbForm(CEngine* engine, CWord* word, int16_t mask);

}  // namespace es_en
