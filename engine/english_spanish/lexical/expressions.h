// Dictionary expressions over the word list: a token that heads expressions
// is split into its words, the words from it on go into the phrase word
// slots, and an expression the dictionary matches there (and the gap check
// accepts) joins the words it covers.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {

class CEngine;

// Fills `slots` with the words from word `first` on (at most 100 words and
// 250 characters, each cut at 40); tokenTexts: the token texts where present,
// else the source texts. The number of slots filled.
int16_t FillExpressionSlots(CEngine* engine, int16_t first, bool tokenTexts, PhraseWordSlot* slots);
// Asks the expression dictionaries (from 10000) for expressions over the
// slots; the first that covers more than *covered + 1 words and that the gap
// check accepts is kept: its word count (also in *covered), else 0. The
// engine's look-up record holds the accepted expression; refused ones leave
// it as it was.
int16_t MatchExpressionAt(CEngine* engine, PhraseWordSlot* slots, int16_t count, int32_t options, int16_t* covered);
// The matched words still standing after token i join it (source and token
// texts joined with a blank, spans inherited).
void JoinExpressionWords(CEngine* engine, int16_t i, const PhraseWordSlot* slots, int16_t count);
// Looks the text up again as the word at `position` and puts its token there
// (the next dictionary when the refinement refuses a result, then the reduced
// forms, then a literal). The word cursor and the tokenizer texts come back.
void RelookUpWord(CEngine* engine, int16_t position, const char* text);

}  // namespace en_es
