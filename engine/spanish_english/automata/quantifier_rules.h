// Quantifier and noun-of-noun rules of the noun-group automaton. They run in
// the lexical stage over the 1-based CWordList, on the groups of the
// automaton's stack (CEngine::nounGroupState.groupRecords[g]: first word, open
// position, last word). Callers: the automaton's end-of-group action
// (FinishNounGroupEnds: MoveMarkedAdjectiveBeforeGroup, TranslateQuantifiers
// for a class-s word of letter 8 't' before the open position) and its
// post-processing (ProcessNounGroups: ApplyNounDeNounRules for noun, de, noun).
// Quantifier texts are written with paradigm adjStart + 1, form 1, except
// "the" and "everything", which are fixed text.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// 1 when the noun at the position takes "every" for "todo": a noun reading
// with letter 65 one of t y u a j e g i 0xED h, or letter 31 one of c b d.
int16_t TakesEveryAt(CEngine* engine, int16_t position);
// "todo"/"todos" at p before the noun of group g: "all", "every", "any",
// "whole", "the whole", "everything" or "any" + "other"; p moves by one when
// "the" is put in front of "whole". The noun gets letter 34 'X'.
void TranslateQuantifiers(CEngine* engine, int16_t& p, int16_t g);
// The first word after p and before limit with an adjective reading of
// letter 30 'x' moves to p; the stack positions follow.
void MoveMarkedAdjectiveBeforeGroup(CEngine* engine, int16_t& p, int16_t limit);
// Over groups g-2, g-1, g (noun, de, noun): a "de" after a noun of letter 65
// 0x94, or of letter '9' after a numeral or "un", is not written and the '9'
// noun keeps the singular ("dos millones de euros": two million euros); and
// "la noche del lunes" becomes the one word "Monday night" (the records of
// the de and the weekday go, g decreases by 2 and count by the words
// deleted).
void ApplyNounDeNounRules(CEngine* engine, int16_t& g, int16_t& count);

}  // namespace es_en
