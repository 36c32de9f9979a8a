// Stand-ins for the phases the translate driver calls (driver_phases.h), so
// that a window reaches the sink before the rules exist: the output text puts
// each word's first translation back with the blanks of the request around
// them. Each definition is replaced when its owner lands.
#include <cstring>
#include <string>

#include "engine/core/char_class.h"
#include "engine/core/driver_phases.h"
#include "engine/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/core/translate_driver.h"
#include "engine/core/word_form.h"
#include "engine/core/words.h"

namespace {

// The first translation of an output word's translation text ("a&b#" gives
// "a"). A word with one translation is all of its text but the closing "#",
// so a token holding '&' or '#' keeps them.
std::string FirstPart(const OutputWord& word) {
  const char* text = word.text;
  const size_t length = std::strlen(text);
  if (word.codes[1] == 0 && length > 0 && text[length - 1] == '#') return std::string(text, length - 1);
  return std::string(text, std::strcspn(text, "&#"));
}

// The first translation in its requested English form: the paradigm's ending
// on the stem, or the text itself for fixed text.
std::string FirstForm(CEngine* engine, const OutputWord& word) {
  // An irregular paradigm has an empty stem and whole forms; a form not yet
  // chosen by the rules is the paradigm's first.
  const std::string part = FirstPart(word);
  if (word.codes[0] <= 0 || word.codes[0] == kFixedTextCode) return part;
  char form[1025] = {};
  BuildWordForm(engine, part.c_str(), word.codes[0], word.forms[0] > 0 ? word.forms[0] : 1, form, 0);
  return form[0] != '\0' ? std::string(form) : part;
}

// The mark that closes the enclosure a word took in (code position 28): the
// lexical phase folds "(c)" into one word whose translation keeps only "(".
const char* ClosingMarkOf(const OutputWord& word) {
  switch (word.grammarCode[28]) {
    case '(': return ")";
    case '"': return "\"";
    case '\'': return "'";
    default: return "";
  }
}

// A letter or digit of engine text.
bool IsWordChar(char c) { return (CharClassOf(c) & (CHAR_LOWER | CHAR_UPPER | CHAR_DIGIT)) != 0; }

int32_t WordIdOf(const OutputWord& word) {
  return word.codes[kOutputWordIdSlot - 1] == 0 ? word.codes[kOutputWordIdSlot] : 0;
}

// The blanks of the request just before caller position start.
int BlanksBefore(const CEngine* engine, int32_t start) {
  int32_t k = start;
  while (k > 0 && k <= engine->callerLength && engine->inputCopy[k - 1] == ' ') --k;
  return start - k;
}

}  // namespace

// Replaced when its owner lands.
void ApplyReductionForm(CEngine*) {}

// Replaced when its owner lands: each word's first translation in its form, with the
// request's blanks before it (one blank for a word without a source span).
void AssembleOutputText(CEngine* engine, int16_t* outputLength) {
  std::string text;
  bool first = engine->firstWindow != 0;
  if (first) text.append(size_t(engine->leadingBlanks), ' ');
  engine->firstWindow = 0;
  CWordInfoTable& table = engine->wordInfo;
  for (int w = 1; w <= engine->wordCount; ++w) {
    const OutputWord& word = engine->outputWords[w];
    const std::string part = FirstForm(engine, word);
    if (part.empty() || part == "@") continue;
    const int32_t id = WordIdOf(word);
    int32_t start = 0;
    int32_t length = 0;
    table.GetSourceSpan(id, &start, &length);
    if (!first) {
      size_t blanks = length > 0 ? size_t(BlanksBefore(engine, start)) : size_t(1);
      // Words split out of one token ("dámelo") still read as words.
      if (blanks == 0 && !text.empty() && IsWordChar(text.back()) && IsWordChar(part.front())) blanks = 1;
      text.append(blanks, ' ');
    }
    first = false;
    const int32_t u = static_cast<int32_t>(text.size());
    text += part;
    text += ClosingMarkOf(word);
    table.AddOutputSpan(u, static_cast<int32_t>(text.size()), id, 0, static_cast<int16_t>(w));
  }
  if (engine->endOfInput) text.append(size_t(engine->trailingBlanks), ' ');
  engine->outputText = new char[text.size() + 1];
  std::memcpy(engine->outputText, text.c_str(), text.size() + 1);
  *outputLength = static_cast<int16_t>(text.size());
}
