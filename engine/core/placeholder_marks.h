// Recognition of the placeholder tokens that stand for protected text pieces
// in engine text: "AZJQ" or "ZAJQ" (A-Z compared without case), the piece
// number, then "X".
#pragma once

// True when text has at least 4 characters and begins with a placeholder
// prefix.
bool IsPlaceholderMarker(const char* text);

// The first 0-based position p < length - 4 where a placeholder begins; -1
// when none.
int FindPlaceholderMarker(const char* text);
