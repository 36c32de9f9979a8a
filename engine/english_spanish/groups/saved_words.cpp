// The saved sentence words and the verb nominalisation of the pre-pass.
#include <cstring>
#include <new>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int16_t kParadigmVoluntad = 452;
constexpr int16_t kParadigmFuerza = 451;

// The saved record of word i, or null: no copy, no stamp, or a stamp (carried
// over from elsewhere) that lies outside the copy.
const WordRecord* SavedRecordOf(CEngine* e, int16_t i) {
  // Stamps run from 1 to savedWordCount, so 0 counts as no stamp even though the array has an
  // entry 0.
  const GroupAnalysis& g = e->groups;
  if (g.savedWords == nullptr || !InSentence(e, i)) return nullptr;
  const int16_t k = e->words[i].savedIndex;
  if (k < 1 || k > g.savedWordCount) return nullptr;
  return &g.savedWords[k];
}

}  // namespace

// Drops any earlier copy first, so repeated calls do not leak. The array has one record more than
// the word count, so a record's index equals its word number: 5 words take 6 records. Returns 0
// with no copy held if the count is out of range or the allocation fails.
int16_t SaveOriginalWords(CEngine* e) {
  FreeOriginalWords(e);
  GroupAnalysis& g = e->groups;
  const int16_t last = e->wordCount;
  if (last < 0 || last >= kWordRecordCount) return 0;
  g.savedWords = new (std::nothrow) WordRecord[size_t(last) + 1];
  if (g.savedWords == nullptr) return 0;
  for (int16_t k = 0; k <= last; ++k) InitWordRecord(&g.savedWords[k]);
  // Stamping comes before copying so that each saved record carries its own stamp; a word restored
  // from it can be looked up again.
  for (int16_t i = e->firstWord; i <= last; ++i) e->words[i].savedIndex = i;
  for (int16_t i = e->firstWord; i <= last; ++i) g.savedWords[i] = e->words[i];
  g.savedWordCount = last;
  return 1;
}

// The stamp in the word, not its present position i, picks the record, and the whole record is
// overwritten.
int16_t RestoreOriginalWord(CEngine* e, int16_t i) {
  const WordRecord* saved = SavedRecordOf(e, i);
  if (saved == nullptr) return 0;
  e->words[i] = *saved;
  return 1;
}

// Both outputs are cleared before the lookup, so a failed call leaves '\0' in them; either pointer
// may be null.
int16_t GetOriginalWordCode(CEngine* e, int16_t i, char* category, char* subclass) {
  if (category != nullptr) *category = '\0';
  if (subclass != nullptr) *subclass = '\0';
  const WordRecord* saved = SavedRecordOf(e, i);
  if (saved == nullptr) return 0;
  if (category != nullptr) *category = saved->code[0];
  if (subclass != nullptr) *subclass = saved->code[1];
  return 1;
}

int16_t FreeOriginalWords(CEngine* e) {
  delete[] e->groups.savedWords;
  e->groups.savedWords = nullptr;
  e->groups.savedWordCount = 0;
  return 1;
}

void NominalizeVerbAt(CEngine* e, int16_t i) {
  if ((Has(e, i, 2, '2') && Has(e, i, 4, '6')) || (Has(e, i, 2, '3') && Has(e, i, 9, 'g'))) {
    // Read before the code is overwritten below, because this letter picks the noun: '6' gives
    // "voluntad", any other letter "fuerza".
    const char number = LetterAt(e, i, 4);
    WordRecord& word = e->words[i];
    std::memcpy(word.code, e->blankCode, kCodeSize);
    std::memcpy(word.code, "n00ec010o", 9);
    if (number == '6')
      g_laterRules.setWordTranslation(e, i, "voluntad", kParadigmVoluntad, 1);
    else
      g_laterRules.setWordTranslation(e, i, "fuerza", kParadigmFuerza, 1);
    return;
  }
  // Other verbs are recoded as 'g' with subclass 'd' before MakeVerbalNoun runs on them.
  PutLetter(e, i, 1, 'g');
  PutLetter(e, i, 2, 'd');
  char mark = '0';
  MakeVerbalNoun(e, i, &mark, 1);
  PutLetter(e, i, 1140, 'g');
  if (i > 1 && HasOneOf(e, i - 1, 1, "sn")) PutLetter(e, i, 1138, 'i');
}

}  // namespace en_es
