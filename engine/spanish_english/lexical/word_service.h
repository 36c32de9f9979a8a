// The single-word look-up service of ITranslator::LookUpWord and
// LookUpWordEx: one word or short phrase looked up outside a translation in a
// private word list, answered as a text listing of grammar codes (types 0, 1,
// 3), a stream of word records (types 2, 4, 5) or the symbol set (4096).
//
// Conventions: engine text (code page 850); numbers in the record stream are
// little-endian; nothing is ever written outside the caller's buffer, and a
// field that does not fit is skipped while the offsets still advance, so the
// answer is the size the whole answer needs. Runs under the translator's
// object lock; the engine must not translate meanwhile.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/translation_access.h"

namespace es_en {

class CEngine;
class CWord;

inline constexpr int32_t kServiceSymbols = 4096;
inline constexpr int32_t kServiceWideHeader = 0x8000;  // caller flag: 32-bit record header fields
inline constexpr int kServiceWordMax = 127;             // longest word the service takes
inline constexpr int kServicePassMax = 100;             // bound of the look-up passes
inline constexpr int kFormsTextMax = 1024;

// Slot 11's work: the answer length; 0 when nothing was found, when the
// word is too long, or (LookUpWord form) when the buffer is too small. A
// buffer length of 0 asks for the size only.
int32_t RunWordLookUp(CEngine* engine, int32_t dictNumber, const char* word, unsigned char* buffer,
                      int32_t bufferLength, int32_t type);
// Slot 17's work: *status 0 done, 1 nothing found, 2 buffer too small (the
// needed length is answered), 3 unknown type (length 0).
int32_t RunWordLookUpEx(CEngine* engine, int32_t dictNumber, const char* word, unsigned char* buffer,
                        int32_t bufferLength, int32_t* status, int32_t type);

// ---- Steps (word_service.cpp) -------------------------------------------------

// The private word list and the window holding the word; the word must be
// shorter than 128 characters.
void BeginWordService(CEngine* engine, const char* word);
// Deletes the private word list; safe to call twice.
void EndWordService(CEngine* engine);
// 1 when a word was produced at wordCount, 0 when nothing (more) is found.
// *index is -1 on the first call of a request.
int16_t LookUpServiceWord(CEngine* engine, const char* keyWord, int16_t* index, char* work, int16_t span,
                          int16_t* paradigm, int32_t type, int32_t* resultIndex);
// suffix = LF and the decimal digits of n (n = 32000 or above 1000 counts as
// 0); empty for n < 0. Answers the number of digits.
int FormatCodeSuffix(int32_t n, char* suffix);
// Writes the listing (text types) or the records of the word list (record
// types, removing the words written) from offset at; answers the end offset.
int32_t FormatServiceOutput(CEngine* engine, unsigned char* buffer, int32_t length, int32_t at, int32_t type);

// ---- Records (word_service_records.cpp) ---------------------------------------

int32_t WriteServiceRecords(CEngine* engine, unsigned char* buffer, int32_t length, int32_t at, int32_t type);
// The number of words to write; gives the words their class numbers.
int PrepareServiceWords(CEngine* engine);
void SplitWordClasses(CEngine* engine, int start);
int16_t GetServiceClass(CEngine* engine, CWord* word);

// ---- Forms (word_service_forms.cpp) -------------------------------------------

// The word's translations in their forms, ";" after each reading; empty for a
// word without readings. out holds kFormsTextMax + 1 bytes.
void BuildFormsText(CEngine* engine, CWord* word, char* out);
// Steps the forms of the word's translations to *counter; whether a forms
// text is to be written.
bool NextFormNumber(CEngine* engine, CWord* word, int16_t* counter);

// A write cursor over the caller's buffer: every byte lands only inside it,
// the offset always advances.
struct CServiceWriter {
  unsigned char* buffer;
  int32_t length;
  int32_t at;

  void Byte(int value) {
    if (buffer != nullptr && at >= 0 && at < length) buffer[at] = static_cast<unsigned char>(value);
    ++at;
  }
  void Int16(int32_t value) {
    Byte(value & 0xFF);
    Byte((value >> 8) & 0xFF);
  }
  void Int32(int32_t value) {
    Int16(value & 0xFFFF);
    Int16((value >> 16) & 0xFFFF);
  }
  // 16 or 32 bits by the caller's header flag.
  void Header(int32_t value, bool wide) { wide ? Int32(value) : Int16(value); }
  // A 16- or 32-bit value written at an earlier offset.
  void PatchHeader(int32_t offset, int32_t value, bool wide) {
    CServiceWriter patch{buffer, length, offset};
    patch.Header(value, wide);
  }
  void Text(const char* text, int32_t n) {
    for (int32_t i = 0; i < n; ++i) Byte(static_cast<unsigned char>(text[i]));
  }
};

}  // namespace es_en
