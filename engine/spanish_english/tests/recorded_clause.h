// What a recording synthesis shows of the clause level it is handed: the
// words from its start to its end and the text at a position ("-" for none).
#pragma once

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace recorded_clause {

inline std::string TextAt(CEngine* e, int16_t p) {
  const char* text = p >= 0 && p < e->sentence->Count() ? GetWordTextAt(e, p) : nullptr;
  return text != nullptr ? text : "-";
}

// "[el perro duerme] verb duerme"
inline std::string Describe(CEngine* e, int16_t k) {
  std::string words;
  for (int16_t p = e->clauseStart[k]; p >= 0 && p <= e->clauseEnd[k] && p < e->sentence->Count(); ++p)
    words += (words.empty() ? "" : " ") + TextAt(e, p);
  return "[" + words + "] verb " + TextAt(e, e->predicate[k]);
}

}  // namespace recorded_clause

}  // namespace es_en
