// BeginTemplateParse: how the output stage reads a word's template.
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/template_parse.h"

#include "engine/spanish_english/core/alternatives_list.h"

namespace es_en {

namespace {

constexpr char kUnknownMark = '\xE9';

// A number's template keeps its leading signs ("-5", "%").
bool IsNumberCode(const char* code) {
  return code[27] == 'N' || (code[0] == '0' && code[1] == '0') ||
         (code[27] == kUnknownMark && (code[0] == '.' || code[0] == kUnknownMark));
}

}  // namespace

int BeginTemplateParse(AlternativesList* list, const char* text, const int16_t* codes, const int16_t* values,
                       const char* sourceCode) {
  if (list == nullptr || text == nullptr || sourceCode == nullptr) return 0;
  list->keepLeadingMarks = 0;
  list->atPlaceholder = 0;
  list->enclosureMark = sourceCode[28];
  if (IsNumberCode(sourceCode) || text[0] == '$') list->keepLeadingMarks = 1;
  return RunParseAlternatives(list, text, codes, values);
}

}  // namespace es_en
