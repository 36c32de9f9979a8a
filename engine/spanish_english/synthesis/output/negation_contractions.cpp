// The join of "not" to its verb and the contraction table in both directions.
#include "engine/spanish_english/synthesis/output/negation_contractions.h"

#include <cstring>
#include <string>

#include "engine/core/cstr.h"
#include "engine/spanish_english/synthesis/output/alternatives.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

namespace es_en {

namespace spanish_english {

namespace {

// Tried in order. Contraction writes the short form for the long one;
// expansion the long form for the short one, except where the row names its
// own pair: both "can't" and "can not" expand to "cannot".
struct ContractionRow {
  const char* longForm;
  const char* shortForm;
  const char* expandFrom;  // null: shortForm
  const char* expandTo;    // null: longForm
};
constexpr ContractionRow kContractions[] = {
    {"is not", "isn't", nullptr, nullptr},         {"do not", "don't", nullptr, nullptr},
    {"can not", "can't", nullptr, "cannot"},       {"cannot", "can't", "can not", "cannot"},
    {"could not", "couldn't", nullptr, nullptr},   {"should not", "shouldn't", nullptr, nullptr},
    {"have not", "haven't", nullptr, nullptr},     {"did not", "didn't", nullptr, nullptr},
    {"does not", "doesn't", nullptr, nullptr},     {"had not", "hadn't", nullptr, nullptr},
    {"was not", "wasn't", nullptr, nullptr},       {"would not", "wouldn't", nullptr, nullptr},
    {"must not", "mustn't", nullptr, nullptr},     {"need not", "needn't", nullptr, nullptr},
    {"might not", "mightn't", nullptr, nullptr},   {"ought not", "oughtn't", nullptr, nullptr},
    {"were not", "weren't", nullptr, nullptr},     {"are not", "aren't", nullptr, nullptr},
    {"will not", "won't", nullptr, nullptr},       {"has not", "hasn't", nullptr, nullptr},
    {"shall not", "shan't", nullptr, nullptr},     {"may not", "mayn't", nullptr, nullptr},
};
static_assert(sizeof(kContractions) / sizeof(kContractions[0]) == 22);

bool IsNotPart(const char* text) { return std::strcmp(text, "not") == 0 || std::strncmp(text, "not ", 4) == 0; }

// "not" (or "not ...") behind a verb part of the same alternative joins it:
// the verb inflected, a blank, then the "not" part with its code and form.
void JoinNegations(CEngine* engine, AlternativesList* list) {
  for (int i = 1; HasPart(list, i);) {
    AlternativePart& part = list->parts[i];
    AlternativePart& verb = list->parts[i - 1];
    if (!IsNotPart(part.text) || verb.endsAlternative) {
      ++i;
      continue;
    }
    char form[1025] = {};
    InflectPart(engine, verb.text, verb.code, verb.form, form);
    const std::string joined = std::string(form) + " " + part.text;
    SetPartText(list, i - 1, joined.c_str(), -1);
    verb.code = part.code;
    verb.form = part.form;
    DeletePart(list, i);
  }
}

// The text is the phrase, or begins with it and a blank.
bool BeginsWithPhrase(const char* t, const char* phrase) {
  if (t[0] != phrase[0]) return false;  // most parts differ at once
  const size_t n = std::strlen(phrase);
  return n != 0 && std::strncmp(t, phrase, n) == 0 && (t[n] == '\0' || t[n] == ' ');
}

// The part's text is copied only for the row whose phrase it begins with.
void ReplacePhrases(AlternativesList* list, bool contract) {
  for (int i = 0; HasPart(list, i); ++i) {
    for (const ContractionRow& row : kContractions) {
      const char* from = contract ? row.longForm : (row.expandFrom ? row.expandFrom : row.shortForm);
      const char* to = contract ? row.shortForm : (row.expandTo ? row.expandTo : row.longForm);
      if (!BeginsWithPhrase(list->parts[i].text, from)) continue;
      CStr text(list->parts[i].text);
      ReplaceLeadingPhrase(text, from, to);
      SetPartText(list, i, text.Text(), -1);
      break;
    }
  }
}

}  // namespace

int ReplaceLeadingPhrase(CStr& text, const char* phrase, const char* replacement) {
  const size_t n = std::strlen(phrase);
  const char* t = text.Text();
  if (!BeginsWithPhrase(t, phrase)) return 0;
  CStr rest(t + n);
  CStr out(replacement);
  out.Append(rest);
  text.Assign(out);
  return 1;
}

void ContractNegations(CEngine* engine, AlternativesList* list) {
  JoinNegations(engine, list);
  ReplacePhrases(list, true);
}

void ExpandNegationContractions(CEngine* engine, AlternativesList* list) {
  JoinNegations(engine, list);
  ReplacePhrases(list, false);
}

}  // namespace spanish_english

}  // namespace es_en
