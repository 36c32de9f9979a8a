// Words made of a Spanish prefix and a known word, over the PREFIX table
// (Spanish prefixes and their English texts, engine/spanish_english/core/prefix_table.h).
// Texts are code page 850 C strings; an unloaded table finds nothing.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/entry_records.h"

namespace es_en {

class CEngine;

// The table keys that begin text, longest first: start with index -1 and
// call again with the index answered. 1 and the record's index while one is
// left; 0 (index 40) when none is, and at once for an index of 40 or more.
// A later call only answers keys that really begin the text.
int16_t FindPrefixEntry(CEngine* engine, const char* text, int16_t& index);
// 1 and the index of the record whose key is text; 0 otherwise (index left
// at the last record looked at).
int16_t FindExactPrefixEntry(const char* text, int16_t& index);
// A text that is exactly a key becomes the key's English text (the buffer
// holds 128 bytes); 1 then, else 0 and the text unchanged.
int16_t TranslatePrefix(CEngine* engine, char* text);
// The tokenizer's try for a token the dictionary does not know (text is
// tokenText): a table key is taken off its front and the rest looked up
// (with the analysis of unknown words and one try without the written
// accent). When the rest is a word of class n, a, v, z, e, g, x, y, d or 0,
// the word at wordCount gets the English prefix in front of each reading's
// first translation ("re-" for "re" before a verb, else the table text) and
// the whole token as its text: 1. Otherwise 0, with tokenText and savedToken
// as they came and the word rebuilt from the token with default codes (none
// for a token under 3 characters or a key as long as the token). record is
// the tokenizer's current entry record.
int16_t TranslateRePrefix(CEngine* engine, const char* text, DictEntryRecord* record);

}  // namespace es_en
