// Quotes and brackets at the two ends of the lexical stage: taken off the
// pieces while the window is scanned, and given their direction and folded
// with a single enclosed word in the special-construction phase.
#pragma once

namespace en_es {

class CEngine;

// On the piece just scanned (currentText, scanPos on the blank after it):
// doubled apostrophes become a double quote, enclosing quotes come off, a
// comma or point inside a closing mark is moved behind it. Sets the quote
// state (quoteMarks): 1 between quotes, 2 between brackets, 3 a trailing
// quote split off, 4 a doubled apostrophe follows a double quote.
void DetachQuotesAndBrackets(CEngine* engine);
// On the punctuation token at the current word: direction by parity (the
// toggles quoteParity, quoteMarks and bracketMarks) and the fold of a single
// word between a matching pair into one token.
void RestoreQuotesAndBrackets(CEngine* engine);

}  // namespace en_es
