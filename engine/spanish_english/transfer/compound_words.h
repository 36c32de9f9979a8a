// Making a word from a text the way the lexical phase makes words: the
// dictionary look-up of the text, the token look-up when it found an entry,
// else the analysis of words missing from the dictionary. Internal to the
// compound rules. The word is made one past the last word and handed out as
// a copy; the temporary word is deleted and the engine's look-up state is put
// back, so nothing of the attempt stays in the sentence.
#pragma once

#include <cstdint>
#include <memory>

namespace es_en {

class CEngine;
class CWord;

struct MadeWord {
  std::unique_ptr<CWord> word;  // null when no word of the wanted class could be made
  bool fromDictionary = false;  // the look-up found an entry
};

// cls: the part of speech the word must have ('n', 'a', ...) and keeps alone;
// 0 keeps every reading. Readings marked 0xFD are dropped. With
// dictionaryOnly, a text the dictionary does not hold makes no word.
MadeWord MakeWordFromText(CEngine* engine, const char* text, char cls, bool dictionaryOnly);

// A copy of word inserted so that it stands at pos (word list or sentence);
// the inserted word, or null.
CWord* InsertWordCopyAt(CEngine* engine, int16_t pos, const CWord& word);
// Deletes the word (word list) or position (sentence) at pos.
void DeleteWordOrPositionAt(CEngine* engine, int16_t pos);
// The same for a word whose id another word has taken over: its record is
// left as it is.
void DeleteWordKeepRecordAt(CEngine* engine, int16_t pos);
// A fresh word record for a copy that must not share the original's; without
// room the copy gets no id (0), so deleting it touches no record.
void GiveOwnWordId(CEngine* engine, CWord* copy);

}  // namespace es_en
