// The output reduction of a window: placeholder words go, fixed prefixes are
// glued to the inflected word they lead, negations take the style the host
// asked for, alternatives that read alike are dropped, and each word's
// variants go to the host before its template is written back.
#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/options.h"
#include "engine/core/output_sink.h"
#include "engine/core/word_properties.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/word_variants.h"
#include "engine/spanish_english/lexical/template_parse.h"
#include "engine/spanish_english/synthesis/output/alternatives.h"
#include "engine/spanish_english/synthesis/output/negation_contractions.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

namespace es_en {

namespace spanish_english {

namespace {

constexpr int16_t kFixedCode = 32000;

// "@#" with the fixed code: a word the synthesis silenced.
bool IsPlaceholderRecord(const OutputWord& word) {
  return std::strcmp(word.text, "@#") == 0 && word.codes[0] == kFixedCode;
}

void DropPlaceholders(CEngine* engine) {
  OutputWord* words = engine->outputWords;
  int kept = 0;
  for (int w = 1; w <= engine->wordCount; ++w) {
    if (IsPlaceholderRecord(words[w])) {
      if (words[w].codes[kOutputWordIdSlot] >= kFirstWordId) engine->wordInfo.MarkRemoved(words[w].codes[kOutputWordIdSlot]);
      continue;
    }
    if (++kept != w) words[kept] = words[w];
  }
  engine->wordCount = int16_t(kept);
  words[kept + 1].grammarCode[0] = '\0';
}

// Templates worth parsing: more than one part, or a '&' or a blank. A text
// without any '#' holds no part and is left as it is.
bool NeedsRework(const char* text) {
  const char* hash = std::strchr(text, '#');
  if (hash == nullptr) return false;
  return hash[1] != '\0' || std::strpbrk(text, "& ") != nullptr;
}

bool StartsWithPunctuation(const char* text) { return text[0] != '\0' && std::strchr(",;:.?!", text[0]) != nullptr; }

// A fixed part that leads an inflected one in its alternative joins it.
void GlueFixedPrefixes(AlternativesList* list) {
  for (int g = 0; HasPart(list, g);) {
    const AlternativePart& part = list->parts[g];
    if (part.code != kFixedCode || part.endsAlternative || std::strcmp(part.text, "@") == 0 || !HasPart(list, g + 1)) {
      ++g;
      continue;
    }
    const char* next = list->parts[g + 1].text;
    const std::string joined = std::string(part.text) + (StartsWithPunctuation(next) ? "" : " ") + next;
    SetPartText(list, g + 1, joined.c_str(), -1);
    DeletePart(list, g);
  }
}

void ReworkWord(CEngine* engine, int l, bool contract) {
  OutputWord& word = engine->outputWords[l];
  int16_t values[2 * kAlternativePartsMax];
  std::memcpy(values, word.forms, sizeof word.forms);
  std::memcpy(values + kAlternativePartsMax, word.homonyms, sizeof word.homonyms);
  AlternativesList list;
  InitAlternativesListForParse(&engine->alternativeBlocks, &list);
  if (list.parts != nullptr && BeginTemplateParse(&list, word.text, word.codes, values, word.grammarCode)) {
    GlueFixedPrefixes(&list);
    // The style first, so that alternatives compare and export as written.
    if (contract)
      ContractNegations(engine, &list);
    else
      ExpandNegationContractions(engine, &list);
    ExportAlternatives(engine, &list, l);
    const int16_t id = word.codes[kOutputWordIdSlot];
    WriteAlternatives(&list, word.text, word.codes, word.forms, word.homonyms);
    word.codes[kOutputWordIdSlot] = id;
  }
  FreeAlternativesList(&engine->alternativeBlocks, &list);
}

}  // namespace

void InflectPart(CEngine* engine, const char* text, int16_t code, int16_t form, char* out) {
  BuildWordForm(engine, text, code, form, out, 0);
}

void DropDuplicateAlternatives(CEngine* engine, AlternativesList* list) {
  // A duplicate needs two whole alternatives: with fewer nothing is inflected.
  int whole = 0;
  for (int i = 0; HasPart(list, i) && whole < 2; ++i)
    if (list->parts[i].endsAlternative != 0) ++whole;
  if (whole < 2) return;
  std::vector<std::string> kept;
  std::string current;
  char form[1025];
  int start = 0;  // the first part of the alternative being read
  for (int i = 0; HasPart(list, i);) {
    const AlternativePart& part = list->parts[i];
    InflectPart(engine, part.text, part.code, part.form, form);
    if (!current.empty()) current += ' ';
    current += form;
    if (!part.endsAlternative) {
      ++i;
      continue;
    }
    bool seen = false;
    for (const std::string& text : kept) seen = seen || text == current;
    if (seen && DropListAlternative(list, i)) {
      i = start;  // the next alternative moved to where the dropped one began
    } else {
      if (!seen) kept.push_back(current);
      start = ++i;
    }
    current.clear();
  }
}

int ExportAlternatives(CEngine* engine, AlternativesList* list, int index) {
  DropDuplicateAlternatives(engine, list);
  return ExportWordVariants(engine, list, index);
}

}  // namespace spanish_english

void ApplyReductionForm(CEngine* engine) {
  using namespace spanish_english;
  if (engine == nullptr || engine->outputWords == nullptr) return;
  DropPlaceholders(engine);
  engine->optionFlags |= OPTION_LONG_VARIANTS;
  if (engine->outputSink != nullptr && engine->outerObject == nullptr) {
    engine->outputSink->variantLists.clear();
    engine->outputSink->variantLists.resize(size_t(engine->wordCount));
  }
  const bool contract =
      IsOptionSet(engine, "ReductionForm", "reduction") || IsOptionSet(engine, "ReductionForm", "reduction_negation");
  for (int l = 1; l <= engine->wordCount; ++l)
    if (NeedsRework(engine->outputWords[l].text)) ReworkWord(engine, l, contract);
}

}  // namespace es_en
