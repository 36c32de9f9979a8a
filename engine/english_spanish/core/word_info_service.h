// The word-information service: the readings of one English word for a host
// (its lemmas, the grammar code of each class reading and its Spanish
// translations with their forms and properties), as a text or binary answer.
//
// A request builds a word list of its own, runs the word through the
// dictionary look-up in the word-information mode, splits the result into
// one reading per word class and writes the answer into the caller's buffer;
// the list is deleted and the mode cleared before it returns. Nothing is ever
// written at or beyond the given buffer size.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Request types.
inline constexpr int32_t kWordInfoMarks = 4096;      // answers ALL_VARIANT_MARKS
inline constexpr int32_t kWordInfoLongHeader = 0x8000;  // type flag: 32-bit header fields

// Status of GetWordInfoEx.
inline constexpr int32_t kWordInfoDone = 0;
inline constexpr int32_t kWordInfoNotFound = 1;
inline constexpr int32_t kWordInfoTooSmall = 2;
inline constexpr int32_t kWordInfoBadType = 3;

// The fixed variants that carry one of these marks take the first paradigm
// behind the paradigm tables in the forms enumeration (the pronoun marks).
inline constexpr char kMarkedWordChars[] = "}_\xF8\\";

// The answer for the word (at most 127 characters; text after a blank is the
// following text of a phrase) from the dictionary number on: the bytes of
// the answer, 0 when nothing was found or, for LookUpWord, when it does not
// fit. type may carry kWordInfoLongHeader.
int32_t GetWordInfo(CEngine* engine, int32_t dictionary, const char* word, unsigned char* buffer, int32_t length,
                    int32_t type);
// The same, always answering the size of the answer (the size needed when it
// does not fit); status as above (may be null).
int32_t GetWordInfoEx(CEngine* engine, int32_t dictionary, const char* word, unsigned char* buffer,
                      int32_t length, int32_t* status, int32_t type);

// The class number of a grammar code for the host (1 noun, 2 adjective,
// 3 verb, ...; 1000 for anything else).
int16_t WordInfoClassNumber(CEngine* engine, const char* code);
// One token per class letter of the list's single token, each restricted to
// its class; the token copied from is removed. Answers the readings.
int16_t SplitWordByClasses(CEngine* engine);
// Numbers the readings of the list: a single token is split by classes.
int16_t ExpandWordClasses(CEngine* engine);
// Deletes the request's word list and clears the mode.
void ReleaseWordInfoList(CEngine* engine);

}  // namespace en_es
