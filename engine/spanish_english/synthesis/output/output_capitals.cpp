// Capital letters of the output text: sentence starts (behind a sentence
// mark, also behind opening quotes and brackets, and at a window whose source
// began with a capital) and the case marks the source words carried.
#include <cstring>

#include "engine/core/kept_tokens.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/options.h"
#include "engine/core/sink_text.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/spanish_english/synthesis/output/output_assembly.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

namespace es_en {

namespace spanish_english {

namespace {

constexpr int16_t kFixedCode = 32000;
constexpr char kNoCapital = '\xEB';     // case mark: never capitalised
constexpr char kUnknownMark = '\xE9';   // class mark of a token the dictionary lacks
constexpr CCharSet kOpeningClasses("\"'[{(-<`");  // behind them a sentence may begin
constexpr CCharSet kLeadingClasses("(`{'<[\"");   // passed over towards the sentence mark
constexpr CCharSet kSentenceMarks(".:!?\xAD\xA8\xE9-");
constexpr CCharSet kCapitalsMarks("CK2");

bool In(const CCharSet& set, char c) { return set.Has(c); }

// A word without output ("#" or "@#" with the fixed code).
bool IsEmptyWord(const OutputWord& word) {
  return word.codes[0] == kFixedCode && (std::strcmp(word.text, "#") == 0 || std::strcmp(word.text, "@#") == 0);
}

bool IsQuotedColon(const OutputWord& word) { return ClassCodeAt(word, 1) == '"' && word.text[0] == ':'; }

// A markup tag ("<p>#") is passed over like an opening mark.
bool IsTagWord(const OutputWord& word) {
  const char* end = std::strchr(word.text, '#');
  const int length = end != nullptr ? int(end - word.text) : int(std::strlen(word.text));
  return length > 0 && zelvo::TagLengthAt(word.text, length) == length;
}

bool PreviousPartEndsAlternative(const CWordWriter& writer, int o) {
  return o > 0 && (writer.engine->optionFlags & OPTION_LONG_VARIANTS) && writer.work.parts[o - 1].separator == '#';
}

bool SentenceCapitalApplies(const CWordWriter& writer, int o) {
  const CEngine* e = writer.engine;
  const int w = writer.w;
  if (e->outputState.sentenceStart == 1 && (o == 0 || e->outputState.capBuffer[0] == '\0')) return true;
  if (w == writer.firstWordIndex && PreviousPartEndsAlternative(writer, o)) return true;
  if (w <= 1) return false;
  const OutputWord& previous = WordAt(e, w - 1);
  if (ClassCodeAt(previous, 4) == '1' && In(kOpeningClasses, ClassCodeAt(previous, 1))) return true;
  const OutputWord& before = WordAt(e, w - 2);
  return w > 2 && ClassCodeAt(before, 4) == '1' && ClassCodeAt(before, 1) == '\xA8' &&
         ClassCodeAt(previous, 1) == '"';
}

// Whether the sentence mark behind which the word stands asks for a capital.
bool FollowsSentenceMark(CWordWriter& writer, bool reserved) {
  const CEngine* e = writer.engine;
  int b = writer.w - 1;
  while (b >= 1 && IsEmptyWord(WordAt(e, b))) --b;
  int t = 0;
  while (b - t >= 1 && (In(kLeadingClasses, ClassCodeAt(WordAt(e, b - t), 1)) || IsTagWord(WordAt(e, b - t))) &&
         !IsQuotedColon(WordAt(e, b - t)))
    ++t;
  if (t > 0)
    while (b - t >= 1 && IsEmptyWord(WordAt(e, b - t))) --b;
  const bool startCase = e->initialCapital == 'L';
  if (b - t >= 1 && !reserved) {
    const OutputWord& mark = WordAt(e, b - t);
    if (ClassCodeAt(mark, 4) == '1' && (In(kSentenceMarks, ClassCodeAt(mark, 1)) || IsQuotedColon(WordAt(e, b))))
      return true;
  }
  return (b <= 0 && !reserved && startCase) || (b > 0 && t == b && startCase);
}

// Walks from w by step over the words that do not decide; 1 a capitals run,
// 0 none, -1 undecided at the end.
int CapitalsRunFrom(const CEngine* e, int w, int step) {
  for (int k = w + step; k >= 1 && k <= e->wordCount; k += step) {
    const OutputWord& word = WordAt(e, k);
    const bool passed = !In(kCapitalsMarks, CaseMarkOf(word)) && !(word.text[0] >= 'a' && word.text[0] <= 'z') &&
                        word.codes[0] == kFixedCode;
    if (!passed) return In(kCapitalsMarks, CaseMarkOf(word)) ? 1 : 0;
  }
  return -1;
}

// capBuffer := text, run the capitals, text := capBuffer.
template <typename Run>
void WithCapBuffer(CEngine* e, std::string& text, int32_t cursor, Run run) {
  COutputAssemblyState& state = e->outputState;
  const size_t n = text.size() < sizeof state.capBuffer - 1 ? text.size() : sizeof state.capBuffer - 1;
  std::memcpy(state.capBuffer, text.data(), n);
  state.capBuffer[n] = '\0';
  state.capCursor = cursor;
  run();
  text.replace(0, n, state.capBuffer, n);
}

}  // namespace

void CapitalizeSentenceStart(CWordWriter& writer, int o) {
  CEngine* e = writer.engine;
  const OutputWord& word = WordAt(e, writer.w);
  const bool reserved = HasReservedPrefix(e, writer.w);
  if (reserved) {
    e->outputState.sentenceStart = 0;
    return;
  }
  if (!SentenceCapitalApplies(writer, o)) return;
  const char mark = ClassCodeAt(word, 1);
  if (CaseMarkOf(word) == kNoCapital) {
    e->outputState.sentenceStart = 0;
    return;
  }
  if (mark == '"' || mark == kUnknownMark || IsTagWord(word)) return;
  std::string& text = writer.work.parts[o].output;
  WithCapBuffer(e, text, 0, [&] {
    if (FollowsSentenceMark(writer, reserved)) CapitalizeNextLetter(e);
  });
}

void ApplyCaseMark(CWordWriter& writer, int o, int32_t c) {
  CEngine* e = writer.engine;
  const OutputWord& word = WordAt(e, writer.w);
  if (HasReservedPrefix(e, writer.w)) {
    e->outputState.sentenceStart = 0;
    return;
  }
  const char mark = CaseMarkOf(word);
  if (c > 0 && In(kCapitalsMarks, mark)) {
    int run = CapitalsRunFrom(e, writer.w, -1);
    if (run < 0) run = CapitalsRunFrom(e, writer.w, 1);
    if (run == 1) c = 0;
  }
  const bool initial = mark == 'L' || mark == 'S';
  const bool applies = In(kCapitalsMarks, mark) ||
                       (initial && (writer.work.parts[o].joinHolder == o || o == 0 || ClassCodeAt(word, 28) == '\\')) ||
                       (mark == 'L' && PreviousPartEndsAlternative(writer, o));
  if (!applies) return;
  std::string& text = writer.work.parts[o].output;
  const int16_t kept = e->outputState.sentenceStart;
  WithCapBuffer(e, text, c, [&] {
    if (mark == 'C' || mark == '2') {
      while (e->outputState.capCursor < int32_t(std::strlen(e->outputState.capBuffer))) CapitalizeNextLetter(e);
    } else {
      CapitalizeNextLetter(e);
    }
  });
  e->outputState.sentenceStart = kept;
}

}  // namespace spanish_english

}  // namespace es_en
