// The stage trace of the debugging switch.
#include "engine/spanish_english/core/stage_trace.h"

#include <cstdlib>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/trace_text.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

constexpr int kTracedCodeHead = 30;  // grammar-code characters shown per reading

std::string ToUtf8(const char* text, size_t length) { return TraceTextToUtf8(text, length); }

std::string CodeHead(const char* code) { return TraceCodeHead(code, kTracedCodeHead); }

std::string Number(long value) { return std::to_string(value); }

// A code letter as itself when printable, else as its number.
std::string Letter(char c) {
  // The cast to unsigned keeps a byte above 0x7F from becoming negative where char is signed. 'b'
  // is shown as b, a space as 32 and byte 0xE1 as 225.
  const auto u = static_cast<unsigned char>(c);
  return u > ' ' && u < 0x7F ? std::string(1, c) : Number(u);
}

// "text/code.form", the fixed-text code shown as "*".
std::string DescribeVariant(const TranslationVariant& v) {
  // strnlen stops at the size of the field, so a text that fills it without a closing zero is not
  // read past its end. The other text fields below are read the same way.
  std::string out = "\"" + ToUtf8(v.text, strnlen(v.text, kVariantTextMax)) + "\"/";
  out += v.code == kFixedTextCode ? std::string("*") : Number(v.code);
  return out + "." + Number(v.form);
}

// The filled feature rows as (column 0, column 1, ...), trailing zero columns cut.
std::string DescribeFeatureRows(const FeatureMatrix& m) {
  std::string out;
  for (const FeatureRow& row : m.rows) {
    // After the loop, last is the index of the last nonzero column, or -1 for an empty row. A row
    // 4, 0, 2, 0, 0 prints as (4,0,2), because zeros before a nonzero column stay and keep the
    // columns countable.
    int last = kFeatureColumns - 1;
    while (last >= 0 && row[last] == 0) --last;
    // An all-zero row ends the list, so a filled row behind it is not shown.
    if (last < 0) break;
    out += " (";
    for (int c = 0; c <= last; ++c) out += (c ? "," : "") + Number(row[c]);
    out += ")";
  }
  return out;
}

std::string DescribeReading(const CHomonym& h) {
  std::string out = std::string(1, h.partOfSpeech) + " [" + CodeHead(h.grammarCode) + "]";
  // The optional parts appear only when there is something to show: a reading without " rows" has
  // an all-zero first row.
  if (const std::string rows = DescribeFeatureRows(h.features); !rows.empty()) out += " rows" + rows;
  if (h.shortCode[0] != '\0') out += " {" + ToUtf8(h.shortCode, strnlen(h.shortCode, kShortCodeMax)) + "}";
  for (int t = 0; t < h.Count(); ++t)
    if (const TranslationVariant* v = h.GetAt(t)) out += " " + DescribeVariant(*v);
  return out;
}

// The first line carries no indent, because DescribePosition has already written the alternative's
// number in front of it. The indent is for the lines of the readings.
std::string DescribeWord(const CWord& w, const char* indent) {
  std::string out = "\"" + ToUtf8(w.text, strnlen(w.text, kWordTextMax)) + "\" class " + std::string(1, w.wordClass);
  out += "\n";
  for (int h = 0; h < w.homonyms.Count(); ++h)
    if (const CHomonym* reading = w.homonyms.GetAt(h)) out += std::string(indent) + DescribeReading(*reading) + "\n";
  return out;
}

std::string DescribePosition(const CSentence& s, int i) {
  const CWordSlot* slot = s.GetAt(i);
  // A position without a slot adds no text, not even its number.
  if (slot == nullptr) return {};
  std::string out = "  " + Number(i);
  if (slot->role != 0) out += " role " + std::string(1, slot->role);
  // The current index counts from 0, like the numbers of the alternatives listed below it.
  if (slot->Count() > 1) out += " (" + Number(slot->Count()) + " alternatives, current " + Number(slot->current) + ")";
  out += ":\n";
  for (int a = 0; a < slot->Count(); ++a)
    if (const CWord* w = slot->GetAt(a)) out += "    " + Number(a) + " " + DescribeWord(*w, "        ");
  return out;
}

std::string DescribePositions(const CSentence& s, int from, int to) {
  std::string out;
  // Both ends are inclusive and cut to the sentence: from -1 starts at 0, and a to past the end
  // stops at the last position. With to below from the result is empty, which covers an empty
  // sentence (0 to -1).
  for (int i = from < 0 ? 0 : from; i <= to && i < s.Count(); ++i) out += DescribePosition(s, i);
  return out;
}

std::string DescribeGroup(const char* name, const GroupSlot& g) {
  // A negative word marks an unused slot. Returning nothing for it lets the callers walk whole
  // arrays without tests of their own.
  if (g.word < 0) return {};
  std::string out = " " + std::string(name) + " " + Number(g.word);
  if (g.govCode > ' ') out += " gov " + std::string(1, g.govCode);
  // Unlike the two letters around it, subCode is shown for every nonzero value. It goes through
  // Letter, so a value of 3 prints as 3 and puts no control character into the trace.
  if (g.subCode != 0) out += " sub " + Letter(g.subCode);
  if (g.mark > ' ') out += " mark " + std::string(1, g.mark);
  return out + ";";
}

bool LevelIsValid(int16_t level) { return level >= 0 && level < CLAUSE_LEVELS; }

}  // namespace

std::string DescribeSentence(CEngine* engine, const char* stage) {
  if (engine == nullptr || engine->sentence == nullptr) return {};
  const CSentence& s = *engine->sentence;
  return "== " + std::string(stage) + " (" + Number(s.Count()) + " positions)\n" +
         DescribePositions(s, 0, s.Count() - 1);
}

std::string DescribeClauseFrame(CEngine* engine, int16_t k, char mode) {
  // The level is tested before anything else is read, because k indexes every per-level array
  // below.
  if (engine == nullptr || engine->sentence == nullptr || !LevelIsValid(k)) return {};
  CEngine& e = *engine;
  // Mode 0 is written as the digit 0, since a zero byte would otherwise land inside the text.
  std::string out = "== clause frame " + Number(k) + " mode " + (mode != 0 ? std::string(1, mode) : "0") +
                    ": positions " + Number(e.clauseStart[k]) + ".." + Number(e.clauseEnd[k]) + "; predicate " +
                    Number(e.predicate[k]) + ";" + DescribeGroup("candidate", e.candidateGroup[k]);
  for (int i = 0; i < kSubjectSlots; ++i) out += DescribeGroup("subject", e.subjects[k][i]);
  for (int i = 0; i < kObjectSlots; ++i) out += DescribeGroup("object", e.objects[k][i]);
  for (int i = 0; i < kComplementSlots; ++i) out += DescribeGroup("complement", e.complements[k][i]);
  // A clitic needs both a word and a role to be listed. The loop does not stop at an unused slot,
  // so a later one still shows.
  for (int i = 0; i < kCliticSlots; ++i)
    if (e.clitics[k][i].word >= 0 && e.clitics[k][i].role != 0)
      out += " clitic " + Number(e.clitics[k][i].word) + " " + std::string(1, e.clitics[k][i].role) + ";";
  out += " flags " + Number(e.levelFlags[k]) + "\n";
  return out + DescribePositions(*e.sentence, e.clauseStart[k], e.clauseEnd[k]);
}

std::string DescribeOutputWords(CEngine* engine) {
  if (engine == nullptr || engine->outputWords == nullptr) return {};
  // The count is capped at the size of the record table. A negative count prints as 0 and the loop
  // does not run.
  const int count = engine->wordCount < kOutputRecordMax ? engine->wordCount : kOutputRecordMax;
  std::string out = "== output words (" + Number(count > 0 ? count : 0) + ")\n";
  // Records are numbered from 1; record 0 is not printed.
  for (int i = 1; i <= count; ++i) {
    const OutputWord& w = engine->outputWords[i];
    out += "  " + Number(i) + " \"" + ToUtf8(w.text, strnlen(w.text, kOutputCodeArea - 1)) + "\" [" +
           CodeHead(w.grammarCode) + "]";
    // codes and forms run in parallel, and the first zero code ends the variants.
    for (int v = 0; v < kOutputVariantMax && w.codes[v] != 0; ++v)
      out += " " + (w.codes[v] == kFixedTextCode ? std::string("*") : Number(w.codes[v])) + "." + Number(w.forms[v]);
    out += "\n";
  }
  return out;
}

void TraceSentence(CEngine* engine, const char* stage) {
  // The description is passed as a callable, so no text is built unless TraceStage calls it. It
  // captures by reference and must run before this function returns.
  TraceStage(engine, [&] { return DescribeSentence(engine, stage); });
}

void TraceClauseFrame(CEngine* engine, int16_t level, char mode) {
  TraceStage(engine, [&] { return DescribeClauseFrame(engine, level, mode); });
}

void TraceOutputWords(CEngine* engine) {
  TraceStage(engine, [&] { return DescribeOutputWords(engine); });
}

}  // namespace es_en
