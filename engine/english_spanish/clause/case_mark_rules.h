// The case-mark rules of the lexical phase: capitalised, quoted and labelling
// tokens next to a verb or a noun become one name token or join the noun.
// The special-construction phase tries them per token, in the order below,
// through its hooks (core/construction_hooks.h), and stops at the first that
// answers 1. Each works on the token list at the token cursor
// (CEngine::currentWord) and answers 1 when it applied, 0 with nothing
// changed.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The tokeniser mark a label attached to its noun leaves (CEngine::
// tokenizerFlag, cleared per sentence by ResetTokenizer).
inline constexpr int16_t kLabelTokenizerMark = 4;

// A 'w' verb before a capitalised word, or one in quotation marks: the word
// becomes a token translated by its own text; the cursor moves on by one.
int16_t ApplyClVerbRule(CEngine* engine);
// A lower-case title noun: the names before it (from token 3 on) or after it.
int16_t ApplyCaseMarkRules(CEngine* engine);
// A label ("a:", "B2", "#3") after a 'd' noun joins the noun's translations;
// the cursor moves back by one.
int16_t ApplyNounLabelRule(CEngine* engine);
// A 0xA2 verb before a quoted word or up to three capitalised words (or two
// names joined by a conjunction): one name noun translated by its text.
int16_t ApplyLcClRule(CEngine* engine);

}  // namespace en_es
