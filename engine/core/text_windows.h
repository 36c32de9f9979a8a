// Text windows: the pieces of at most 1000 characters the phases work on.
//
// A window is a spaced copy of the request: punctuation stands apart from
// words so the tokenizer can cut tokens at blanks, and every window character
// keeps the request positions it came from in the position maps of the
// engine's word information table (-1 for a blank or a character the copy
// inserted). A window that grows past 995 characters is cut after its last
// sentence end, else its last comma, else its last word; the rest is carried
// into the next window with its positions.
//
// Engine fields used: window (kWindowBufferSize bytes, byte 1000 NUL),
// windowLength, firstWindow, endOfInput, leadingBlanks, trailingBlanks,
// carryLength, carryText, nextSourcePos, and the position maps (maps).
#pragma once

#include <cstdint>

namespace zelvo {

struct CEngineFrame;

constexpr int kWindowChars = 1000;
constexpr int kWindowCutAt = 995;  // a window position past this cuts the window
// A window of punctuation and short words can hold more tokens than the 249
// output records of a window; it is cut before its words would be lost. The
// margin leaves room for the words the lexical phase splits off.
constexpr int kWindowTokenMax = 200;

// Fills window and windowLength with the next window of request (`*length`
// characters); sets endOfInput when the request is used up. The first window
// counts the request's leading blanks (leadingBlanks) and its trailing blanks
// (trailingBlanks, which the output assembly appends after the last window).
void NextWindow(CEngineFrame* engine, const char* request, const int16_t* length);

// Copies request characters from *requestPos into window from *windowPos on
// by the spacing rules, until the request ends or the window is cut (past
// kWindowCutAt characters or at kWindowTokenMax tokens); answers the new
// positions. A work buffer that cannot be had ends in FatalStop.
void FillWindow(CEngineFrame* engine, const char* request, int length, char* window, int* windowPos,
                int* requestPos);

// The cut of a window filled up to windowPos (full): keeps the
// window up to its last sentence end, comma or word and carries the rest
// (carryText, carryLength, nextSourcePos = requestPos, the table's cutShift
// and carriedCount). Answers the kept length.
int CutWindow(CEngineFrame* engine, char* window, int windowPos, int requestPos);

}  // namespace zelvo
