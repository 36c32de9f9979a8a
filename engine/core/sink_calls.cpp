// The engine's calls into the request's sink: the host's ITranslationSink on
// the plain path, the engine's own COutputSink on the others.
#include "engine/core/sink_calls.h"

#include <cstring>
#include <new>
#include <vector>

#include "engine/core/engine_frame.h"
#include "engine/core/itranslator.h"
#include "engine/core/output_sink.h"
#include "engine/core/word_info_maps.h"

namespace zelvo {

namespace {

constexpr int kValuesPerSpan = 4;

// Runs call on outputSink when set, else on sink; E_POINTER without either.
template <class Call>
HRESULT CallSink(CEngineFrame* engine, Call call) {
  // The engine's own sink takes precedence over the host's. call is instantiated for both types,
  // so each must offer the method it uses.
  if (engine->outputSink != nullptr) return call(engine->outputSink);
  if (engine->sink != nullptr) return call(engine->sink);
  return E_POINTER;
}

// end is the length of text to look at, not an index; testing it first keeps memcmp from reading
// before the start.
bool EndsWith(const char* text, int32_t end, const char* tail) {
  const int32_t n = static_cast<int32_t>(std::strlen(tail));
  return end >= n && std::memcmp(text + end - n, tail, size_t(n)) == 0;
}

}  // namespace

void GetSinkOptionFlags(CEngineFrame* engine) {
  engine->optionFlags = 0;
  const HRESULT hr = CallSink(engine, [&](auto* s) { return s->GetOptionFlags(&engine->optionFlags, 0); });
  // Drops whatever a failing sink may have stored before it returned.
  if (FAILED(hr)) engine->optionFlags = 0;
}

// A missing or failing sink reads as length 0.
int16_t GetReservedWordLength(CEngineFrame* engine, const char* position, int16_t) {
  int16_t length = 0;
  const HRESULT hr = CallSink(engine, [&](auto* s) { return s->GetReservedWordLength(position, &length); });
  return FAILED(hr) ? 0 : length;
}

int16_t FetchReservedEntry(CEngineFrame* engine, const char* position, char* entry) {
  // entry must have room for kReservedEntrySize bytes; clearing it keeps old content from
  // surviving a call that fills only part.
  std::memset(entry, 0, kReservedEntrySize);
  const HRESULT hr = CallSink(engine, [&](auto* s) { return s->GetReservedWordEntry(position, entry); });
  return FAILED(hr) ? 0 : 1;
}

int16_t NotifySourceWord(CEngineFrame* engine, const char* word) {
  CallSink(engine, [&](auto* s) { return s->PutSourceWord(word, engine->sinkEngine); });
  return 0;
}

void EmitTranslation(CEngineFrame* engine, const char* text, int16_t length) {
  CallSink(engine, [&](auto* s) { return s->PutTranslation(static_cast<uint16_t>(length), text); });
}

void EmitWordOffsets(CEngineFrame* engine, int32_t targetOffset) {
  const CWordInfoMaps& table = *engine->maps;
  const int32_t n = table.OutputItemCount();
  std::vector<int32_t>& values = engine->wordOffsets;
  values.clear();
  try {
    values.reserve(size_t(n) * kValuesPerSpan + 1);
  } catch (const std::bad_alloc&) {
    // Without memory the window's offsets are not sent at all, and translation goes on.
    return;
  }
  for (int32_t i = 0; i < n; ++i) {
    int32_t sourceStart = 0, sourceLength = 0, targetStart = 0, targetLength = 0;
    int16_t dictNumber = 0;
    table.GetOutputSpan(i, &sourceStart, &sourceLength, &targetStart, &targetLength, &dictNumber);
    // Items without target text have no last character to report.
    if (targetLength <= 0) continue;
    // Ends are inclusive: source start 3 with length 4 gives 3 and 6; target start 5 with length 2
    // at offset 100 gives 105 and 106.
    values.insert(values.end(), {sourceStart, sourceStart + sourceLength - 1, targetOffset + targetStart,
                                 targetOffset + targetStart + targetLength - 1});
  }
  // The reserve above keeps data() valid also for a window without spans.
  const int32_t count = static_cast<int32_t>(values.size());
  // count is the number of integers, four for each span.
  CallSink(engine, [&](auto* s) { return s->PutWordOffsets(count, values.data()); });
}

// Sets prescanResult to 1 when the text, without trailing blanks, ends in a single closing mark. A
// final "?!" or "..." is taken off first, so "Wait!" gives 1 while "What?!" and "Wait..." give 0.
// Null or blank text gives 0.
void PrescanText(CEngineFrame* engine, const char* text, int32_t length) {
  engine->prescanResult = 0;
  if (text == nullptr) return;
  int32_t end = length;
  while (end > 0 && text[end - 1] == ' ') --end;
  if (EndsWith(text, end, "?!")) end -= 2;
  else if (EndsWith(text, end, "...")) end -= 3;
  engine->prescanResult = end > 0 && std::strchr(".!?", text[end - 1]) != nullptr ? 1 : 0;
}

}  // namespace zelvo
