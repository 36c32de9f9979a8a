// Words made from texts for the compound rules.
#include "engine/spanish_english/transfer/compound_words.h"

#include <cstring>
#include <new>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/unknown_words.h"

namespace es_en {

namespace {

// The token texts of the look-up: the text's first word.
void SetTokenTexts(CEngine* e, const char* text) {
  // Zero-filled, so a word cut at the buffer's limit is still terminated. "agua dulce" leaves
  // "agua" with length 4.
  char token[kTokenTextSize] = {};
  int n = 0;
  while (text[n] != '\0' && text[n] != ' ' && n < kTokenTextSize - 1) ++n;
  std::memcpy(token, text, static_cast<size_t>(n));
  std::strcpy(e->tokenText, token);
  std::strcpy(e->savedToken, token);
  e->tokenLength = static_cast<int16_t>(n);
  e->currentTokenClass = 'W';
}

}  // namespace

// When the word lacks the wanted class, word is null although fromDictionary may be true, so
// callers must test word first.
MadeWord MakeWordFromText(CEngine* e, const char* text, char cls, bool dictionaryOnly) {
  MadeWord made;
  if (e == nullptr || text == nullptr || text[0] == '\0' || e->wordList == nullptr) return made;
  lexical::CSavedLookupState saved(e);
  // The two token buffers are kept by hand because SetTokenTexts overwrites them; they are copied
  // back before returning.
  char savedToken[kTokenTextSize], savedText[kTokenTextSize];
  std::memcpy(savedToken, e->savedToken, sizeof savedToken);
  std::memcpy(savedText, e->tokenText, sizeof savedText);
  // The first position after the existing words. Whatever stands there or beyond after the look-up
  // belongs to this attempt.
  const int16_t end = lexical::EndPosition(e);
  e->wordCount = end;
  e->matchLength = 0;
  e->lookupAlt = 0;
  SetTokenTexts(e, text);
  LookUpEntry(e, text, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &e->matchCount, &e->lookupAlt,
              &e->lookupStart, 0, nullptr, nullptr);
  // Read straight after the entry look-up, as it decides which of the two ways below makes the
  // word.
  made.fromDictionary = e->matchCount != 0;
  if (made.fromDictionary)
    LookUpToken(e, text, 0, 0);
  else if (!dictionaryOnly)
    AnalyzeUnknownWord(e, text, kAnalyzeWordOnly);
  CWord* temporary = lexical::EndPosition(e) > end ? GetWordAt(e, end) : nullptr;
  if (temporary != nullptr && (cls == 0 || WordHasClass(e, temporary, cls))) {
    // The copy must be taken before the loop below deletes the temporary word, and the class
    // filter then works on the copy alone.
    made.word.reset(new (std::nothrow) CWord(*temporary));
    if (made.word != nullptr) {
      if (cls != 0) WordKeepClassReading(e, made.word.get(), cls);
      WordDropByShortCode(e, made.word.get(), "\xFD", 0);
    }
  }
  while (lexical::EndPosition(e) > end) lexical::DeleteWordAtPosition(e, static_cast<int16_t>(lexical::EndPosition(e) - 1));
  std::memcpy(e->savedToken, savedToken, sizeof savedToken);
  std::memcpy(e->tokenText, savedText, sizeof savedText);
  return made;
}

// An existing word list selects the list operation, otherwise the sentence one. The result is read
// back from pos, so it points to the inserted word and not to the caller's, which stays the
// caller's own.
CWord* InsertWordCopyAt(CEngine* e, int16_t pos, const CWord& word) {
  if (e->wordList != nullptr) return InsertWordListWordAt(e, pos, &word) ? GetWordAt(e, pos) : nullptr;
  return InsertWordAt(e, pos, &word) ? GetWordAt(e, pos) : nullptr;
}

void DeleteWordOrPositionAt(CEngine* e, int16_t pos) {
  if (e->wordList != nullptr)
    DeleteWordListWordAt(e, pos);
  else
    DeleteWordAt(e, pos);
}

void DeleteWordKeepRecordAt(CEngine* e, int16_t pos) {
  // The id is cleared before deletion, since a word with id 0 touches no record when it goes.
  if (CWord* w = GetWordAt(e, pos)) w->wordId = 0;
  DeleteWordOrPositionAt(e, pos);
}

void GiveOwnWordId(CEngine* e, CWord* copy) {
  // AddWord writes the new id into the copy itself; on failure the id is zeroed so that the copy
  // does not keep the original's.
  if (copy != nullptr && e->wordInfo.AddWord(&copy->wordId) == 0) copy->wordId = 0;
}

}  // namespace es_en
