// The look-ups of one piece of the lexical phase: the expression look-up
// over the rest of the window, the token built from an accepted look-up, and
// the word path of a piece of letters.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

inline constexpr int kLookupKeySize = 256;  // 255 characters and a NUL
inline constexpr int kRestMax = 127;
// Bound of the capitalised-word loop and the general expression loop.
inline constexpr int kMaxLookUpRounds = 16;

// The match length of a look-up of key counted behind the key's first word
// and its blank (a phrase headword that repeats the first word covers it).
int16_t MatchBeyondToken(const char* key, const char* phraseHeadword, int16_t matchLength);
// One look-up of key into the current records from dictionary dictNumber
// (-1 all) and result entryNumber: sets the found flag, the match length
// behind the token, the match end, the dictionary of the match and the entry
// number of a further result (-1 none). Answers the found flag.
int16_t LookUpKeyAt(CEngine* engine, char* key, int16_t dictNumber, int16_t entryNumber);
// key = text followed by rest, cut at 255 characters.
void JoinKey(const char* text, const char* rest, char* key);
// key = the current token text and the rest of the window (127 at most), cut
// at 255.
void BuildWindowKey(CEngine* engine, const char* text, char* key);
// Looks the current token text with the rest of the window up into the
// current records; the found flag (also the answer).
int16_t LookUpWithWindowRest(CEngine* engine);
// Stores the accepted look-up at the current word index: the entry alone, or
// the expression when the match reaches into the window.
void BuildTokenFromLookup(CEngine* engine);
// The word path of a 'W' piece.
void AnalyseWordPiece(CEngine* engine);

}  // namespace en_es
