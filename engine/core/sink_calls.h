// The framework's calls into the request's sink, over the frame of either
// engine's context: the host's ITranslationSink on the plain path, the
// engine's own COutputSink (the frame's outputSink) on the others. Answers of
// the sink are ignored except where noted.
#pragma once

#include <cstdint>

namespace zelvo {

struct CEngineFrame;

constexpr int kReservedEntrySize = 326;

// optionFlags = the sink's GetOptionFlags, 0 when it fails.
void GetSinkOptionFlags(CEngineFrame* engine);
// The length of a reserved word at position; 0 when none or on failure.
int16_t GetReservedWordLength(CEngineFrame* engine, const char* position, int16_t limit);
// The sink's 326-byte reserved-word entry of position into entry (zeroed
// first); 1, or 0 when the sink has no entry.
int16_t FetchReservedEntry(CEngineFrame* engine, const char* position, char* entry);
// Tells the sink of a word that stays in the source language; answers 0.
int16_t NotifySourceWord(CEngineFrame* engine, const char* word);
// PutTranslation(length, text); nothing without a sink.
void EmitTranslation(CEngineFrame* engine, const char* text, int16_t length);
// PutWordOffsets with four values per output item with a target: source
// first, source last, target first and target last, the target shifted by
// targetOffset (the characters sent for the earlier windows).
void EmitWordOffsets(CEngineFrame* engine, int32_t targetOffset);
// prescanResult = 1 when the text (length characters) ends a sentence: after
// its trailing blanks, a closing "?!" or "..." is passed over and the
// character before decides ('.', '!' or '?').
void PrescanText(CEngineFrame* engine, const char* text, int32_t length);

}  // namespace zelvo
