// Negation contractions of the output stage: a negated verb comes from the
// synthesis as two parts of one alternative, the verb and the fixed text
// "not". Both passes first join "not" to the inflected verb before it, then
// write one style throughout: the short forms ("isn't", "can't") or the long
// ones ("is not", "cannot"). Engine text; exact, case-sensitive matches at
// the start of a part only.
#pragma once

#include "engine/spanish_english/core/framework.h"

namespace zelvo {
class CStr;
}  // namespace zelvo

namespace es_en {

class CEngine;
struct AlternativesList;

namespace spanish_english {

// When text is phrase, or begins with phrase and a blank, the phrase becomes
// replacement: 1. Otherwise text is unchanged: 0.
int ReplaceLeadingPhrase(CStr& text, const char* phrase, const char* replacement);
// The join, then long forms to short ones. An invalid list is left alone.
void ContractNegations(CEngine* engine, AlternativesList* list);
// The join, then short forms to long ones.
void ExpandNegationContractions(CEngine* engine, AlternativesList* list);

}  // namespace spanish_english

}  // namespace es_en
