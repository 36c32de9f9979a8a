// Character and text operations of the English-to-Spanish engine. Characters
// and texts are engine text (code page 850); lengths and positions are 16-bit.
// Nothing here allocates engine state or reports an error: a refused
// operation answers 0 and leaves its output as documented.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace en_es {

class CEngine;

// Case mapping of the Spanish letters: the accented vowels, n-tilde and
// u-diaeresis through their own pairs, a-z / A-Z by 32; everything else
// (c-cedilla among it) comes back unchanged.
char ToUpperCp850(CEngine* engine, char ch);
char ToLowerCp850(CEngine* engine, char ch);

// 1 or 0.
int IsApostrophe(CEngine* engine, char ch);  // ' or 0xC2
int IsLetterS(CEngine* engine, char ch);
int IsPossessiveLetter(CEngine* engine, char ch);
int IsAmpOrHash(CEngine* engine, char ch);

// The 1-based place of ch in its set, 0 when absent and for ch == 0.
int IsQuoteChar(CEngine* engine, char ch);       // " ' `
int IsBracketChar(CEngine* engine, char ch);     // ( ) < > [ ] { }
int IsQuoteMark(CEngine* engine, char ch);       // opening quotes: " ' `
int IsOpeningBracket(CEngine* engine, char ch);  // ( < [ {
int IsClosingQuote(CEngine* engine, char ch);    // " '
int IsClosingBracket(CEngine* engine, char ch);  // ) > ] }

// The partner of a quote or bracket (the backquote has none: 0); any other
// character is returned unchanged.
char GetMatchingPunct(CEngine* engine, char ch);

// The base letter of the French and German accented letters; the Spanish
// accented vowels and n-tilde stay as they are.
char StripAccent(char ch);
// ch is not 0 and occurs in set.
int IsCharInSet(char ch, const char* set);
// Mode 0: a vowel of code page 850 once upper-cased and stripped (y counts,
// the acute vowels do not); mode 1: a Cyrillic vowel of code page 866;
// other modes: 0.
int IsVowelLetter(char ch, int mode);

// Copies up to count characters of text from the 0-based start into buffer,
// at most bufferLength - 1 of them, and terminates. A count of 0 or less, or a
// start past the text, gives an empty buffer; bufferLength < 1 writes nothing.
void CopySubstring(const char* text, int16_t start, int16_t count, char* buffer,
                   int16_t bufferLength);
// At most max characters and a terminator (buffer holds max + 1).
void CopyString(const char* text, char* buffer, int16_t max);
void CopyBytes(const void* source, void* destination, int16_t length);
// Copies the 1536 positions of a grammar code.
void CopyCode(const char* source, char* destination);
// The first length bytes (cut to 1536) are equal; length <= 0 gives 0.
int CodeHeadEquals(const char* a, const char* b, int16_t length);
// 1-based place of the first TAB, -1 when none.
int16_t FindTab(CEngine* engine, const char* text);
// Replaces every occurrence of pattern. When the result is shorter than
// bufferLength it becomes the text and the answer is 1; otherwise the text is
// unchanged and the answer 0. An empty pattern matches nothing.
int ReplaceAllText(char* text, const char* pattern, const char* replacement,
                   int16_t bufferLength);
// -1, 0 or 1 by unsigned byte order.
int CompareStrings(const char* a, const char* b);
int EqualStrings(const char* a, const char* b);
void FillChars(char* text, char ch);
// Bounded copies: the target ends after at most max (CopyText: 127)
// characters of the source; AppendText keeps the whole target within 127.
// Source and target may overlap.
void CopyCut(char* target, const char* source, size_t max);
void CopyText(char* target, const char* source);
void AppendText(char* target, const char* source);

// Engine-side host text: English code page conversion. AnsiToWideN clears
// count units and converts count bytes (no terminator); AnsiToWide converts
// the whole text and terminates.
void AnsiToWideN(const char* text, char16_t* wide, int16_t count);
void AnsiToWide(const char* text, char16_t* wide);

// Splits text into words. With the separator ' ', blanks, TAB, CR and LF end
// a word (empty words are dropped) and '-' stands as a word of its own after
// the word before it (kept even when empty). With any other separator only
// that character ends a word and empty words are dropped.
void SplitTextToList(const char* text, std::vector<std::string>& list, char separator);

// Number of words directly before word i whose category letter is an opening
// quote or bracket: ( ' { ` [ " <.
int16_t CountOpenBracketsBefore(CEngine* engine, int16_t i);

// Fixed hooks; callers rely on their constant answers.
const char* PassThroughStub(const char* name);         // the name hook: name
int StubZero2(CEngine* engine);                         // 0
int ReturnZeroStub2(CEngine* engine);                   // 0
CEngine* IdentityStub(CEngine* engine);                 // engine
CEngine* IdentityStub2(CEngine* engine, int16_t value);  // engine
int ReturnTrueStub(CEngine* engine, const void* entry);  // 1

}  // namespace en_es
