// The kind-'3' noun re-reading of the frame check: the member at gap1 is read
// again from the dictionary and, when that reading is a noun, replaces the
// position with its noun readings only.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/multiword_internal.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

bool multiword::RereadAsNoun(CEngine* e, int16_t gap1) {
  if (e == nullptr || e->sentence == nullptr || !Valid(e, gap1)) return false;
  char text[kWordTextMax + 1] = {};
  std::strncpy(text, GetWordAt(e, gap1)->text, kWordTextMax);
  e->lookupAlt = 0;
  int16_t matchLength = 0, found = 0, dictNumber = 0, answered = 0;
  int32_t flags = 0, result = 0;
  LookUpEntry(e, text, &e->entryRecords[0], &e->lookupRecord, &matchLength, &found, &dictNumber, &answered, 1, &flags,
              &result);
  e->wordCount = static_cast<int16_t>(e->sentence->Count());
  if (found == 0) return false;
  const int16_t q = e->wordCount;
  AddWordFromLookup(e, e->entryRecords[0], q);
  if (!Valid(e, q)) return false;
  DropByShortCodeByteAt(e, q, kNotInPhraseMark, 0);
  // The token look-up makes the entry the word of the text (its form's readings).
  if (LookUpToken(e, text, 0, 0) == 0 || !Valid(e, q) || IsNounAt(e, q) == 0) {
    DeleteWordAt(e, q);
    return false;
  }
  const int16_t clauseEnd = e->sentenceClauseEnd;
  KeepNounReadingAt(e, q);
  MovePosition(e, q, gap1);
  DeleteWordAt(e, static_cast<int16_t>(gap1 + 1));
  e->sentenceClauseEnd = clauseEnd;
  return true;
}

}  // namespace es_en
