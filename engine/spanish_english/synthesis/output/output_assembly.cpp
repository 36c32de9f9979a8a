// AssembleOutputText: the window's OutputWord records into one English text,
// the first alternative of every word in the text, one target span per word,
// every part and alternative handed to the host's per-word properties.
#include "engine/spanish_english/synthesis/output/output_assembly.h"

#include <cstring>
#include <new>

#include "engine/core/cstr.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/module_state.h"
#include "engine/core/options.h"
#include "engine/core/text_utils.h"
#include "engine/core/word_properties.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_variants.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

namespace es_en {

// The part strings grow to the longest text each has held and keep that
// room: reserving the worst case for all 50 would cost 100 KB an engine.
COutputWorkspace::COutputWorkspace() { collecting.reserve(kOutputCodeArea); }

namespace spanish_english {

namespace {

constexpr int16_t kFixedCode = 32000;
constexpr char kJoinBlank = '\x01';
constexpr char kJoinApostrophe = '\x02';
// Unlike the other two join bytes this one stays in the text; it only moves the place where
// capitals may begin.
constexpr char kJoinKept = '\xC8';
constexpr char kUnknownMark = '\xE9';
// Stands in for a neighbour outside the window. WordAt returns a reference, so it needs static
// lifetime.
const OutputWord kNoWord{};

constexpr CCharSet kClosingPunctuation("!),:;>?]}");
constexpr CCharSet kOpeningBrackets("({[");
constexpr CCharSet kEnclosureMarks("\")(");
constexpr CCharSet kSentenceEnds(".?!");
bool HasJoinByte(const std::string& text) {
  for (char c : text)
    if (c == kJoinBlank || c == kJoinApostrophe) return true;
  return false;
}

// Created on first use and then kept by the engine. MakeOutput and CloseEnclosure use the engine's
// pointer unchecked, so this has to run before them.
COutputWorkspace& Workspace(CEngine* e) {
  std::shared_ptr<COutputWorkspace>& work = e->outputState.workspace;
  if (work == nullptr) {
    COutputWorkspace* made = new (std::nothrow) COutputWorkspace();
    if (made == nullptr) FatalStop();
    work.reset(made);
  }
  return *work;
}

// Cuts the template at '&' and '#' into at most 50 parts.
void CutTemplate(const OutputWord& word, COutputWorkspace& work) {
  // "is& not#" gives "is" with '&' and " not" with '#', paired with entries 0 and 1 of codes and
  // forms. Text behind the last separator makes no part.
  work.partCount = 0;
  const char* start = word.text;
  for (const char* c = word.text; *c != '\0' && work.partCount < kAlternativePartsMax; ++c) {
    if (*c != '&' && *c != '#') continue;
    COutputPart& part = work.parts[work.partCount];
    part.text.assign(start, size_t(c - start));
    part.separator = *c;
    part.code = word.codes[work.partCount];
    part.form = word.forms[work.partCount];
    // The part objects are reused from word to word, so the previous word's output must go. Slots
    // at partCount and above still hold old data.
    part.output.clear();
    ++work.partCount;
    start = c + 1;
  }
}

void SetWorkingSeparators(COutputWorkspace& work) {
  // Counts the parts that end a plain alternative, leaving out the '@' placeholders.
  int counted = 0;
  for (int o = 0; o < work.partCount; ++o) {
    COutputPart& part = work.parts[o];
    part.working = part.separator;
    if (part.separator == '#' && part.text == "@")
      part.working = '\0';
    else if (part.separator == '#' && part.text.size() > 1 && part.text[0] == '@')
      part.working = ' ';
    else if (part.separator == '&')
      part.working = ' ';
    else
      ++counted;
  }
  // With one plain alternative '#' separates nothing, so it becomes a blank: "is& not#" counts 1,
  // while "dog#hound#" counts 2 and keeps both.
  if (work.partCount > 1 && counted == 1)
    for (int o = 0; o < work.partCount; ++o)
      if (work.parts[o].working != '\0') work.parts[o].working = ' ';
  if (work.partCount == 1 && work.parts[0].text[0] != '@') work.parts[0].working = ' ';
}

void NoteJoinHolders(COutputWorkspace& work) {
  int holder = -1;
  // Each part learns the last part of its own alternative, at or behind it, that contains a join
  // byte, or -1. If only the middle of three parts has one, the holders are 1, 1 and -1.
  for (int o = work.partCount - 1; o >= 0; --o) {
    if (work.parts[o].separator == '#') holder = -1;  // a new alternative, read backwards
    if (holder < 0 && HasJoinByte(work.parts[o].text)) holder = o;
    work.parts[o].joinHolder = holder;
  }
}

std::string BaseText(const COutputPart& part, bool enclosed) {
  const std::string& t = part.text;
  if (t == "@") return "";
  if (enclosed && t.size() == 2 && t[1] == '@') return t.substr(0, 1);
  // Two blanks are tested before one, otherwise a text with two would keep the second.
  if (t.compare(0, 2, "  ") == 0) return t.substr(2);
  if (!t.empty() && t[0] == ' ') return t.substr(1);
  return t;
}

// Code -1 drops the part, the fixed code copies the base text, and other codes go through
// InflectPart.
void MakeOutput(CEngine* e, OutputWord& word, int o, bool enclosed) {
  COutputPart& part = e->outputState.workspace->parts[o];
  const std::string base = BaseText(part, enclosed);
  if (part.code == -1) {
    part.output.clear();
  } else if (part.code == kFixedCode) {
    part.output = base;
  } else {
    char form[kOutputCodeArea + 1];
    InflectPart(e, base.c_str(), part.code, part.form, form);
    part.output = form;
    // An empty inflection is recoded as fixed text in the record as well, so later readers of the
    // word see the same code as the part.
    if (part.output.empty()) word.codes[o] = part.code = kFixedCode;
  }
  if (part.output.empty()) part.working = '\0';
}

// The pending closing partner of a quote or bracket the word took in.
void CloseEnclosure(CEngine* e, const OutputWord& word, int o, char* pending) {
  COutputWorkspace& work = *e->outputState.workspace;
  const char enclosure = EnclosureMarkOf(word);
  // Looks at part 0 even while a later part is handled, so part 0 must have its output first. The
  // partner is worked out anew for each part.
  if (!work.parts[0].output.empty() && (enclosure == '"' || enclosure == '(')) {
    *pending = PairedMarkCode(e, work.parts[0].output[0]);
    // An angle quote behind a word put in front ("to «isolate»") keeps its pair.
    if (*pending == '0' && work.parts[0].output.find('\xAE') != std::string::npos) *pending = '\xAF';
  }
  // The closing mark belongs behind the whole alternative, so a part ended by '&' goes no further.
  if (work.parts[o].separator != '#') return;
  // '0' means that the first character has no partner. The word then gets the enclosure itself:
  // the mark in front of part 0 and its partner behind this part. Part 0 can thus change after its
  // own preparation.
  if (*pending == '0') {
    work.parts[0].output.insert(0, 1, enclosure);
    work.parts[o].output += PairedMarkCode(e, enclosure);
  } else if (*pending != '\0') {
    work.parts[o].output += *pending;
  }
  *pending = '\0';
}

// Join bytes become blanks and apostrophes; answers where capitals may begin
// (behind the last join byte, or behind the text when a later part of the
// alternative holds one).
int32_t ResolveJoinBytes(COutputWorkspace& work, int o) {
  std::string& text = work.parts[o].output;
  int32_t c = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] != kJoinBlank && text[k] != kJoinApostrophe && text[k] != kJoinKept) continue;
    // For "a", a blank join byte and "b" the text becomes "a b" and c is 2, the index of "b".
    c = int32_t(k + 1);
    if (text[k] == kJoinBlank) text[k] = ' ';
    if (text[k] == kJoinApostrophe) text[k] = '\'';
  }
  // A later part holds the join byte, so the start is put behind this whole part.
  if (work.parts[o].joinHolder > o) c = int32_t(text.size());
  return c;
}

// The order matters: the output must exist before it is enclosed, and the case mark needs the
// position that ResolveJoinBytes returns.
void PreparePart(CWordWriter& writer, OutputWord& word, int o, bool enclosed, char* pending) {
  CEngine* e = writer.engine;
  MakeOutput(e, word, o, enclosed);
  CloseEnclosure(e, word, o, pending);
  std::string& output = writer.work.parts[o].output;
  // WritePart puts a blank behind each part, so a leading one would double it.
  if (!output.empty() && output[0] == ' ') output.erase(0, 1);
  if (ClassCodeAt(word, 1) == '-' && ClassCodeAt(word, 4) == '1' && ClassCodeAt(word, 5) != '1')
    word.grammarCode[3] = '0';
  CapitalizeSentenceStart(writer, o);
  const int32_t c = ResolveJoinBytes(writer.work, o);
  ApplyCaseMark(writer, o, c);
}

// A quote word (a run of quotes too): '"' with '(' (opening) or ')'
// (closing) at code position 2 or 3.
bool IsQuoteWord(const OutputWord& word, char side) {
  return ClassCodeAt(word, 1) == '"' && (ClassCodeAt(word, 2) == side || ClassCodeAt(word, 3) == side);
}

// A closing mark, or the closing quote, touches the word before it.
bool OpensWithPunctuation(const std::string& text, const OutputWord& word) {
  // A leading '.' touches the word before it only if the word itself has class '.', so a number
  // such as ".5" can keep its blank.
  return kClosingPunctuation.Has(text[0]) || (text[0] == '.' && ClassCodeAt(word, 1) == '.') ||
         (text[0] == '"' && IsQuoteWord(word, ')'));
}

// Numbers handed to the host, both counted from 1. Parts without output advance neither; firstDone
// is set when the first alternative with output ends.
struct PartCounters {
  int alternative = 1;
  int number = 1;
  bool firstDone = false;
};

// The texts of a word with several alternatives, for the variant text.
void CollectAlternative(COutputWorkspace& work, int o, bool firstAlternative) {
  const COutputPart& part = work.parts[o];
  // The last part still belongs to the first alternative, so there is nothing to offer as a
  // variant.
  if (o == work.partCount - 1 && firstAlternative) {
    work.collecting.clear();
    return;
  }
  // "is& not#isn't#" collects "is not" and then "isn't".
  work.collecting += part.output;
  if (part.separator != '#') {
    work.collecting += ' ';
    return;
  }
  work.alternativeTexts.push_back(work.collecting);
  work.collecting.clear();
}

void WritePart(CWordWriter& writer, const OutputWord& word, int o, PartCounters& n) {
  CEngine* e = writer.engine;
  COutputWorkspace& work = writer.work;
  COutputPart& part = work.parts[o];
  const bool ends = part.separator == '#';
  if (part.output.empty()) {
    // An empty part is still reported, so the host gets an entry for it under the current numbers.
    ExportVariantWord(e, "", writer.w, n.alternative, n.number, ends);
  } else {
    if (e->outputState.outputUsed > 0 && OpensWithPunctuation(part.output, word)) DropTrailingBlank(e);
    // Takes back the blank behind an opening bracket, so that the next word follows it directly.
    if (e->outputState.outputUsed >= 3 && LastOutputChar(e) == ' ' && kOpeningBrackets.Has(LastOutputChar(e, 2)))
      DropTrailingBlank(e);
    // The word after an opening quote touches it.
    if (e->outputState.outputUsed >= 2 && LastOutputChar(e) == ' ' && LastOutputChar(e, 2) == '"' &&
        IsQuoteWord(WordAt(e, writer.w - 1), '('))
      DropTrailingBlank(e);
    // Later alternatives reach the host here although their text is not appended to the output.
    ExportVariantWord(e, part.output.c_str(), writer.w, n.alternative, n.number, ends);
    CollectAlternative(work, o, n.alternative == 1);
    if (!n.firstDone)
      AppendOutput(e, part.output.data(), int32_t(part.output.size()));  // a piece that does not fit is left out
    else
      DropTrailingBlank(e);
    if (ends) {
      n.firstDone = true;
      ++n.alternative;
      n.number = 1;
    } else {
      ++n.number;
    }
  }
  // A part that ended the first alternative has set firstDone by now, so a blank follows it and
  // not '#'. For later alternatives this blank replaces the one dropped above.
  const char separator = n.firstDone || part.working == '\0' ? ' ' : part.working;
  AppendOutput(e, &separator, 1);
}

// All alternatives of the word in one compact text in place of its span.
void WriteVariantText(CWordWriter& writer, int32_t u) {
  CEngine* e = writer.engine;
  COutputWorkspace& work = writer.work;
  if (work.alternativeTexts.size() >= 2 && writer.longVariants) {
    VariantRequest request;
    const bool braces = (e->optionFlags & OPTION_ALTERNATIVE_VARIANTS) != 0;
    AnsiToWideString(request.first, braces ? "{*" : "(", 1);
    AnsiToWideString(request.separator, braces ? ";" : ",", 1);
    AnsiToWideString(request.last, braces ? "*}" : ")", 1);
    for (const std::string& text : work.alternativeTexts) {
      std::u16string wide;
      AnsiToWideString(wide, text.c_str(), 1);
      request.variants.push_back(wide);
    }
    std::u16string merged;
    // If the request fails or yields nothing, the first alternative stays in the text as written.
    if (SUCCEEDED(ProcessVariantRequest(e, &request, &merged)) && !merged.empty()) {
      CStr text;
      WideToAnsiString(merged, text, 1);
      // The length leaves out the final blank: with u = 10 and 14 characters used, the three from
      // 10 to 12 are replaced and the blank at 13 remains.
      ReplaceOutputText(e, u, e->outputState.outputUsed - u - 1, text.Text());
    }
  }
  work.alternativeTexts.clear();
  work.collecting.clear();
}

void AssembleWord(CWordWriter& writer) {
  CEngine* e = writer.engine;
  OutputWord& word = e->outputWords[writer.w];
  COutputWorkspace& work = writer.work;
  const int32_t start = e->outputState.outputUsed;
  if (ClassCodeAt(word, 1) == '0' && ClassCodeAt(word, 2) == '0') word.grammarCode[29] = ' ';
  CutTemplate(word, work);
  SetWorkingSeparators(work);
  NoteJoinHolders(work);
  const bool enclosed = kEnclosureMarks.Has(EnclosureMarkOf(word)) || kEnclosureMarks.Has(ClassCodeAt(word, 1));
  // Reset for each word, before its first part is prepared.
  e->outputState.capBuffer[0] = '\0';
  char pending = '\0';
  // Every part is prepared before the first is written, because closing an enclosure may still
  // insert a mark into part 0.
  for (int o = 0; o < work.partCount; ++o) PreparePart(writer, word, o, enclosed, &pending);
  if (e->outputState.sentenceStart == 1) ++writer.firstWordIndex;
  const char mark = ClassCodeAt(word, 1);
  // Set after this word's own parts were capitalized, so it takes effect on the next word.
  if (kSentenceEnds.Has(mark) || mark == kUnknownMark) e->outputState.sentenceStart = 1;
  // An unknown word whose last part contains a blank does not start a new sentence after all.
  if (mark == kUnknownMark && work.partCount > 0 &&
      work.parts[work.partCount - 1].output.find(' ') != std::string::npos)
    e->outputState.sentenceStart = 0;
  PartCounters counters;
  for (int o = 0; o < work.partCount; ++o) WritePart(writer, word, o, counters);
  if (e->outputState.outputUsed > start) {
    // Punctuation may have dropped the blank before it. After "word " start is 5, but the comma
    // lands at 4, so the span has to begin one earlier.
    const int32_t u = start > 0 && e->outputText[start - 1] != ' ' ? start - 1 : start;
    e->wordInfo.AddOutputSpan(u, e->outputState.outputUsed - 1, OutputWordId(word), counters.firstDone ? 1 : 0,
                              int16_t(writer.w));
    WriteVariantText(writer, u);
  }
  // Also needed when the word left no output; its collected texts would otherwise join those of
  // the next word.
  work.alternativeTexts.clear();
  work.collecting.clear();
}

void StartWindow(CEngine* e) {
  COutputAssemblyState& state = e->outputState;
  // The previous window's buffer goes, and the counters return to zero before GrowOutputBuffer
  // runs, so that it starts from an empty state.
  delete[] e->outputText;
  e->outputText = nullptr;
  state.outputBlocks = 0;
  state.outputCapacity = 0;
  state.outputUsed = 0;
  state.capBuffer[0] = '\0';
  state.capCursor = 0;
  GrowOutputBuffer(e);
  // Windows after the first begin with one blank, which separates them from the text before; the
  // first uses the leadingBlanks already set. The flag is cleared only after this test.
  if (e->firstWindow == 0) e->leadingBlanks = 1;
  for (int k = 0; k < e->leadingBlanks; ++k) AppendOutput(e, " ", 1);
  e->firstWindow = 0;
  state.sentenceStart = 1;
}

void FinishWindow(CEngine* e) {
  TidyOutputText(e);
  COutputAssemblyState& state = e->outputState;
  // Each word ends with a blank, so the last one is removed. The trailing blanks of the input
  // follow afterwards, or this step would take one of them.
  if (state.outputUsed > 0 && LastOutputChar(e) == ' ') ReplaceOutputText(e, state.outputUsed - 1, 1, "");
  if (e->endOfInput == 1)
    for (int k = 0; k < e->trailingBlanks; ++k) AppendOutput(e, " ", 1);
}

}  // namespace

const OutputWord& WordAt(const CEngine* engine, int w) {
  // Words count from 1. An index outside the window gives the empty word, so WritePart can ask for
  // the word before the first without a check.
  return w >= 1 && w <= engine->wordCount ? engine->outputWords[w] : kNoWord;
}

}  // namespace spanish_english

void AssembleOutputText(CEngine* engine, int16_t* outputLength) {
  using namespace spanish_english;
  if (engine == nullptr || outputLength == nullptr) return;
  CWordWriter writer{engine, Workspace(engine)};
  // Read once, so the whole window follows one setting.
  writer.longVariants = IsOptionSet(engine, "LONG_VARIANTS", nullptr);
  StartWindow(engine);
  // Without word records the loop does not run, and the window still gets its start and finish.
  for (writer.w = 1; engine->outputWords != nullptr && writer.w <= engine->wordCount; ++writer.w) AssembleWord(writer);
  FinishWindow(engine);
  *outputLength = int16_t(engine->outputState.outputUsed);  // never above kOutputTextMax
}

}  // namespace es_en
