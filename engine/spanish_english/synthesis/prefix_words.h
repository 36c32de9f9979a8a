// Searches in the PREFIX table (Spanish prefixes and their English texts,
// engine/core/prefix_table.h) for words made of a prefix and a known word.
// Texts are code page 850 C strings; an unloaded table finds nothing.
#pragma once

#include <cstdint>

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
