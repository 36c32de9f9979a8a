// Stand-ins for the services of verb_services.h. Each is weak: its owner's
// definition replaces it when the owner lands.
#include <new>

#include "engine/core/class_tests.h"
#include "engine/core/engine.h"
#include "engine/core/feature_tests.h"
#include "engine/core/grammar_codes.h"
#include "engine/core/word_access.h"
#include "engine/spanish_english/automata/feature_library.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/sentence_edits.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

#define STAND_IN __attribute__((weak))

namespace {

constexpr int16_t kDictForm = kFeatureVerbForm + 5;

int16_t VerbOp(CEngine* e, CWord* w, char op, int16_t col, int16_t val) {
  return ApplyVerbFeatureOp(e, w, op, col, val, -1, 0, -1, 0, -1, 0);
}

// Deletes the rows of the verb readings whose column equals value; 1 when
// some verb reading keeps a row.
bool DropRowsWithValue(CWord* word, int16_t col, int16_t value) {
  bool anyLeft = false;
  for (int j = 0; j < word->homonyms.Count(); ++j) {
    CHomonym* h = word->homonyms.GetAt(j);
    if (h->partOfSpeech != 'v') continue;
    FeatureMatrix kept = {};
    int n = 0;
    for (const FeatureRow& row : h->features.rows)
      if ((row[0] | row[1] | row[2] | row[3]) != 0 && row[col] != value) kept[n++] = row;
    h->features = kept;
    anyLeft = anyLeft || n > 0;
  }
  return anyLeft;
}

}  // namespace

// stand-in, replaced when its owner lands: one copy per dictionary verb form,
// no split by person.
STAND_IN int16_t SplitVerbByDictForm(CEngine* e, int16_t level, int16_t& count, int16_t mask) {
  if (level < 0 || level >= CLAUSE_LEVELS) return 0;
  const int16_t pos = static_cast<int16_t>(e->predicate[level] + count);
  CWord* word = GetWordAtAlt(e, pos, 0);
  if (word == nullptr || WordIsVerb(e, word) == 0 ||
      WordHasVerbFeatureRow(e, word, kDictForm, mask, -1, 0, -1, 0) == 0)
    return 0;
  if (InsertWordAt(e, static_cast<int16_t>(pos + 1), word) == 0) return 0;
  word = GetWordAtAlt(e, pos, 0);
  CWord* rest = GetWordAtAlt(e, static_cast<int16_t>(pos + 1), 0);
  VerbOp(e, word, '&', kDictForm, mask);
  SelectModalForm(e, word, pos, level);
  if (rest != nullptr && DropRowsWithValue(rest, kDictForm, mask))
    ++count;
  else
    DeleteWordAt(e, static_cast<int16_t>(pos + 1));
  return 1;
}

// stand-ins, replaced when their owners land: no reporting verb is recognised.
STAND_IN int16_t IsQuotedByReportingVerb(CEngine*, int16_t) { return 0; }
STAND_IN int16_t IsReportingClause(CEngine*, int16_t) { return 0; }

// stand-ins, replaced when their owner lands: no personal object, no
// interrogative word is found.
STAND_IN void FindPersonalAObject(CEngine*, int16_t) {}
STAND_IN int16_t FindInterrogativeAtClauseStart(CEngine*, int16_t) { return -1; }

// stand-in, replaced when its owner lands: the pronoun goes right before the verb.
STAND_IN int16_t FindSubjectPronounPosition(CEngine* e, int16_t level) {
  return level >= 0 && level < CLAUSE_LEVELS ? e->predicate[level] : -1;
}

// stand-in, replaced when its owner lands: the operation the owner names.
STAND_IN int16_t PredicateHasTypeK(CEngine* e, int16_t level) {
  if (level < 0 || level >= CLAUSE_LEVELS) return 0;
  return WordHasCode(e, GetWordAt(e, e->clauseStart[level]), 'm', 3, 'K');
}

// stand-ins, replaced when their owner lands: the code positions the owner names.
STAND_IN int16_t HasNounSemClassInAt(CEngine* e, int16_t pos, const char* letters) {
  return WordHasCodeIn(e, GetWordAt(e, pos), 'n', 8, letters);
}
STAND_IN int16_t HasNounCode32InAt(CEngine* e, int16_t pos, const char* letters) {
  return WordHasCodeIn(e, GetWordAt(e, pos), 'n', 32, letters);
}
STAND_IN int16_t HasPronounAnimacyAt(CEngine*, int16_t, char) { return 0; }
STAND_IN int16_t HasPronounCode4InAt(CEngine* e, int16_t pos, const char* letters) {
  return WordHasCodeIn(e, GetWordAt(e, pos), 'm', 4, letters);
}
STAND_IN void SetPronounCode4At(CEngine* e, int16_t pos, char letter) { SetCodeOfClassAt(e, pos, 'm', 4, letter); }
STAND_IN int16_t HasVerbCode44InAt(CEngine* e, int16_t pos, const char* letters) {
  return WordHasCodeIn(e, GetWordAt(e, pos), 'v', 44, letters);
}
STAND_IN int16_t HasVerbCode148InAt(CEngine* e, int16_t pos, const char* letters) {
  return WordHasCodeIn(e, GetWordAt(e, pos), 'v', 148, letters);
}
STAND_IN int16_t HasEnglishPluralAt(CEngine*, int16_t) { return 0; }

// stand-ins, replaced when their owners land: the rules change nothing.
STAND_IN void TranslateReflexiveClitic(CEngine*, int16_t, char) {}
