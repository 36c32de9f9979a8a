// Operations of the lexical rules and of later stages that the framework's
// services call (the single-word look-up service, the variant export). The
// rule libraries of each engine module define them.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;
class CWord;

// ---- Tokenizer resets and finishing of found words (lexical rules) ---------
void ResetTokenizer(CEngine* engine);
void ResetTokenState(CEngine* engine);
int16_t SentenceTextHook(CEngine* engine, const char* window, int16_t length);
// The service's probe of the current look-up result; builds the word at
// wordCount for the general test. 1 or 0.
int16_t CheckLookupState(CEngine* engine, const char* text, int16_t type);
// Orders and completes the readings of a word just built.
void NormalizeHomonyms(CEngine* engine, CWord* word);
// Finishes the word at *position for an entry that continues past the token.
void AddWordFromToken(CEngine* engine, LookupRecord record, int16_t* position);
// Finishes the word at *position for an entry that ends with the token.
void CompleteNewWord(CEngine* engine, int16_t* position);
// The service's prefix and ending analysis of a word missing from the
// dictionary (the word is changed in place; *endingLength moves on); 1 when
// a word was made at wordCount.
int16_t StripEndingsAndLookUp(CEngine* engine, char* word, int16_t* endingLength, int16_t minimumMatch,
                              int16_t mode);

// ---- Output assembly -----------------------------------------------------------
struct AlternativesList;
// Parses a word's template (parts joined by '&', each alternative closed by
// '#') into list with the parts' codes and values (forms, then the extras
// from index 50); 1, or 0 with the list left invalid.
int ParseAlternatives(AlternativesList* list, const char* text, const int16_t* codes, const int16_t* values);

}  // namespace es_en
