// Sentence slots: near the end of the lexical phase the word list of the
// window is dissolved into the CSentence. Every marked group of words (the
// three group marks of CWord: marks[0] start, marks[1] head, marks[2] end)
// becomes one sentence position, a CWordSlot whose words are the group's words
// and whose current word is the group's head. The words' head links
// (linkPos, 1-based word-list indexes) become sentence positions (linkPos) and
// indexes within them (linkAlt). A pass of rules then joins short
// constructions into single positions (an article before a superlative,
// "one more"/"one less", the partitive with "de", adverb and comma chains,
// modal verbs with an infinitive, "a" + article before an infinitive) and sets
// a few translations ("the", "one", "more", "less", "only", the prefix "un").
//
// Precondition: the engine's word list exists; its sentence is empty (made when
// missing). Postcondition: the word list is deleted and wordList is null; the
// sentence holds the positions. Engine text, code page 850; nothing reported.
#pragma once

namespace es_en {

class CEngine;

void BuildSentenceSlots(CEngine* engine);

}  // namespace es_en
