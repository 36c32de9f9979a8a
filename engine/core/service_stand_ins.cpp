// Stand-ins for services of later stages that the framework's services call
// (service_phases.h), each with the least behaviour its callers need; each is
// replaced when its owner lands.
#include "engine/core/alternatives_list.h"
#include "engine/core/engine.h"
#include "engine/core/service_phases.h"
#include "engine/core/words.h"

void InsertWordListWordAt(CEngine* engine, int pos, CWord* word) {
  if (engine->wordList == nullptr || word == nullptr) return;
  CWord* copy = new CWord(*word);
  engine->wordList->InsertAt(pos - 1, copy);  // a refused insert deletes the copy
}

int ParseAlternatives(AlternativesList* list, const char* text, const int16_t* codes, const int16_t* values) {
  if (list == nullptr || text == nullptr || codes == nullptr || values == nullptr) return 0;
  *list = AlternativesList{};
  int part = 0;
  size_t length = 0;
  for (const char* c = text;; ++c) {
    const bool ends = *c == '\0' || *c == '&' || *c == '#';
    if (!ends) {
      if (length + 1 < sizeof list->parts[0].text) list->parts[part].text[length++] = *c;
      continue;
    }
    if (*c == '\0' && length == 0) break;
    if (part >= kAlternativePartsMax || codes[part] == 0) break;
    AlternativePart& p = list->parts[part];
    p.code = codes[part];
    p.form = values[part];
    p.extra = values[kAlternativePartsMax + part];
    p.endsAlternative = *c != '&';
    ++part;
    length = 0;
    if (*c == '\0') break;
  }
  list->invalid = 0;
  return 1;
}
