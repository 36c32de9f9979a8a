// The window's output text: growth in 1024-byte blocks up to kOutputTextMax,
// replacement with the target spans kept in step, and the capital letter at
// the assembly's cursor.
#include <cstring>
#include <new>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/module_state.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/synthesis/output/output_assembly.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

namespace es_en {

namespace spanish_english {

namespace {

constexpr int32_t kMaxBlocks = (kOutputTextMax + 1) / kOutputBlockSize;  // 32

// Room for `needed` characters in all (and a NUL), growing as needed.
bool Reserve(CEngine* engine, int32_t needed) {
  // Checked before the loop, so a request over the limit fails at once and the buffer is not first
  // grown block by block.
  if (needed > kOutputTextMax) return false;
  // With 1024 characters of room and 2500 needed, the loop runs twice and ends at 3072.
  while (needed > engine->outputState.outputCapacity)
    if (!GrowOutputBuffer(engine)) return false;
  return true;
}

constexpr const char* kPassedBeforeLetter = "' \"([{<\t`\xAE";

}  // namespace

// Position 28 reads grammarCode[27]; the range stops there because indexes 28 and 29 hold the
// enclosure and case marks.
char ClassCodeAt(const OutputWord& word, int p) { return p >= 1 && p <= 28 ? word.grammarCode[p - 1] : '\0'; }
char EnclosureMarkOf(const OutputWord& word) { return word.grammarCode[28]; }
char CaseMarkOf(const OutputWord& word) { return word.grammarCode[29]; }
int32_t OutputWordId(const OutputWord& word) {
  return word.codes[kOutputWordIdSlot - 1] == 0 ? word.codes[kOutputWordIdSlot] : 0;
}

int GrowOutputBuffer(CEngine* engine) {
  COutputAssemblyState& state = engine->outputState;
  if (state.outputBlocks >= kMaxBlocks) return 0;
  const int32_t capacity = (state.outputBlocks + 1) * kOutputBlockSize;
  // The capacity counts characters without the NUL, hence the extra byte.
  char* grown = new (std::nothrow) char[size_t(capacity) + 1];
  if (grown == nullptr) FatalStop();
  if (engine->outputText != nullptr) std::memcpy(grown, engine->outputText, size_t(state.outputUsed));
  grown[state.outputUsed] = '\0';
  // Growth moves the text, so a pointer into outputText taken before it must not be used
  // afterwards.
  delete[] engine->outputText;
  engine->outputText = grown;
  state.outputBlocks += 1;
  state.outputCapacity = capacity;
  return 1;
}

int ReplaceOutputText(CEngine* engine, int32_t position, int32_t count, const char* text) {
  COutputAssemblyState& state = engine->outputState;
  // A position equal to outputUsed passes with a count of 0, which inserts at the end.
  if (text == nullptr || position < 0 || count < 0 || position + count > state.outputUsed) return 0;
  const int32_t length = int32_t(std::strlen(text));
  const int32_t used = state.outputUsed - count + length;
  if (!Reserve(engine, used)) return 0;
  // The spans shift after the room is certain and before a character moves, so a refusal by either
  // step leaves text and spans in step.
  if (!engine->wordInfo.ShiftTargetSpans(position, count, length)) return 0;
  char* out = engine->outputText;
  // The tail moves first, or a longer text would overwrite it. With 20 characters used, replacing
  // 6 at position 4 by one moves 10 characters from 10 to 5.
  std::memmove(out + position + length, out + position + count, size_t(state.outputUsed - position - count));
  std::memcpy(out + position, text, size_t(length));
  state.outputUsed = used;
  out[used] = '\0';
  return 1;
}

void CapitalizeNextLetter(CEngine* engine) {
  COutputAssemblyState& state = engine->outputState;
  char* text = state.capBuffer;
  // Stopping at the NUL matters to the scan below: strchr also finds the terminator of its set and
  // would pass over it.
  const int32_t length = int32_t(strnlen(text, sizeof state.capBuffer - 1));
  int32_t k = state.capCursor;
  while (k < length && (IsQuoteChar(engine, text[k]) || std::strchr(kPassedBeforeLetter, text[k]) != nullptr)) ++k;
  if (k >= length) {
    state.capCursor = length;  // nothing left: the caller's loop ends
    return;
  }
  // Whatever stops the scan counts as the letter, even a digit: "(3 cats" from cursor 0 stops at
  // the 3, clears sentenceStart and leaves cats alone.
  text[k] = ToUpperCp850(engine, text[k]);
  state.sentenceStart = 0;
  state.capCursor = k + 1;
}

// The text must not lie in outputText itself, since Reserve may free that buffer before the copy.
bool AppendOutput(CEngine* engine, const char* text, int32_t length) {
  COutputAssemblyState& state = engine->outputState;
  if (!Reserve(engine, state.outputUsed + length)) return false;
  std::memcpy(engine->outputText + state.outputUsed, text, size_t(length));
  state.outputUsed += length;
  engine->outputText[state.outputUsed] = '\0';
  return true;
}

char LastOutputChar(const CEngine* engine, int32_t back) {
  const int32_t used = engine->outputState.outputUsed;
  return used >= back && engine->outputText != nullptr ? engine->outputText[used - back] : '\0';
}

void DropTrailingBlank(CEngine* engine) {
  COutputAssemblyState& state = engine->outputState;
  // Empty output yields NUL here, so outputUsed cannot drop below 0.
  if (LastOutputChar(engine) != ' ') return;
  engine->outputText[--state.outputUsed] = '\0';
}

}  // namespace spanish_english

}  // namespace es_en
