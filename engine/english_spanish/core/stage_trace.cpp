// The stage trace of the debugging switch.
#include "engine/english_spanish/core/stage_trace.h"

#include <cstdlib>
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/core/trace_text.h"

namespace en_es {

namespace {

constexpr int kTracedCodeHead = 30;  // grammar-code characters shown per record
// Paradigm number that Paradigms prints as "*".
constexpr int16_t kFixedText = 32000;

// Engine text to UTF-8, marks (bytes below a blank) shown as \xNN.
std::string ToUtf8(const char* text, size_t length) { return TraceTextToUtf8(text, length, true); }

// Reads at most max bytes, so a field filled to its end without a terminator is not overrun.
std::string Text(const char* text, size_t max) { return ToUtf8(text, strnlen(text, max)); }

std::string CodeHead(const char* code) { return TraceCodeHead(code, kTracedCodeHead, true); }

std::string Number(long value) { return std::to_string(value); }

// " paradigm.form" per filled slot, the fixed-text paradigm shown as "*"; the
// last slot holds the word id.
std::string Paradigms(const WordRecord& r) {
  // Stops at the first zero paradigm. Paradigms 12 and 32000 with forms 3 and 0 give " 12.3 *.0".
  std::string out;
  for (int i = 0; i < kWordArraySize - 1 && r.paradigms[i] != 0; ++i)
    out += " " + (r.paradigms[i] == kFixedText ? std::string("*") : Number(r.paradigms[i])) + "." +
           Number(r.forms[i]);
  return out;
}

// One line per record: index, source word, head of the code, translation and paradigms, as in 2
// "house" [...] -> "casa" 12.3.
std::string DescribeRecord(const WordRecord& r, int i) {
  return "  " + Number(i) + " \"" + Text(r.sourceWord, kWordTextSize) + "\" [" + CodeHead(r.code) + "] -> \"" +
         Text(r.translation, kWordTranslationSize) + "\"" + Paradigms(r) + "\n";
}

}  // namespace

// Words count from 1. The range is clamped to the record array before the header is written, so
// the header shows the clamped numbers; an empty range gives the header alone.
std::string DescribeWordRecords(CEngine* engine, const char* stage, int16_t first, int16_t last) {
  if (engine == nullptr || engine->words == nullptr) return {};
  if (first < 1) first = 1;
  if (last > kWordRecordMax) last = kWordRecordMax;
  std::string out = "== " + std::string(stage) + " (words " + Number(first) + ".." + Number(last) + ")\n";
  for (int i = first; i <= last; ++i) out += DescribeRecord(engine->words[i], i);
  return out;
}

std::string DescribeGroups(CEngine* engine) {
  if (engine == nullptr || engine->words == nullptr) return {};
  const GroupAnalysis& g = engine->groups;
  // A count outside 0..kGroupMax is clamped, so the loop stays within that limit even when the
  // analysis holds a bad value.
  const int count = g.groupCount < 0 ? 0 : (g.groupCount > kGroupMax ? kGroupMax : g.groupCount);
  std::string out = "== groups of the main pass (" + Number(count) + ")\n";
  for (int k = 1; k <= count; ++k) {
    // The head is also the last word listed for the group.
    const int16_t first = g.groupStart[k];
    const int16_t head = g.groupHead[k];
    out += "  " + Number(k) + " words " + Number(first) + ".." + Number(head);
    // The head is checked before it indexes the word records. A group whose head is out of range
    // still gets its line, with the numbers only; a start below 1 is raised to 1 for the word
    // list.
    if (head >= 1 && head <= kWordRecordMax) {
      out += " [" + CodeHead(engine->words[head].code) + "]";
      for (int w = first < 1 ? 1 : first; w <= head; ++w)
        out += " \"" + Text(engine->words[w].sourceWord, kWordTextSize) + "\"";
    }
    out += "\n";
  }
  return out;
}

// The description is built inside the lambda, so no text is made unless TraceStage calls it.
void TraceWordRecords(CEngine* engine, const char* stage, int16_t first, int16_t last) {
  TraceStage(engine, [&] { return DescribeWordRecords(engine, stage, first, last); });
}

void TraceGroups(CEngine* engine) {
  TraceStage(engine, [&] { return DescribeGroups(engine); });
}

}  // namespace en_es
