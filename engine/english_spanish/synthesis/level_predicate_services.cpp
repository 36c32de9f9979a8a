// Services of the transfer that the clause rule set and the clause
// preparation call: the preparation of an analysis level for its predicate,
// a word for an inserted element, the number of a subject noun, the
// agreement of a merged stretch and the pronoun before a demonstrative.
#include "engine/english_spanish/synthesis/level_predicate_services.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"

namespace en_es {
namespace {

using element_words::IsElement;

constexpr int16_t kSentenceWords = kWordRecordCount - 1;  // 250
constexpr int16_t kPluralSecondPerson = 710;               // a second-person plural pronoun row

char* CodeOf(CEngine* e, int16_t w) { return InSentence(e, w) ? e->words[w].code : nullptr; }

}  // namespace

void AnalyseLevelPredicate(CEngine* e, int16_t, int16_t*, int16_t* afterPredicate) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = c.currentLevel >= 1 && c.currentLevel < kLevelSlots ? c.currentLevel : 1;
  const int16_t n = c.levelPredicate[L];
  int16_t element = n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : int16_t(0);
  if (element < 0 || element >= kElementSlots - 1) element = 0;
  c.levelVerbElement[L] = element;
  if (char* code = CodeOf(e, element > 0 ? c.elementHead[element] : int16_t(0))) {
    // A 'j' clause kind at 17 becomes 't' without a form request, else 'g'.
    if (code[17 - 1] == 'j') code[17 - 1] = code[27 - 1] == ' ' || code[27 - 1] == '0' ? 't' : 'g';
    std::memcpy(c.levelAnalysis[L], code, kLevelCodeSize - 1);
    c.levelAnalysis[L][kLevelCodeSize - 1] = '\0';
  }
  const char* before = CodeOf(e, element > 1 ? c.elementHead[element - 1] : int16_t(0));
  c.prePredicateCategory = before != nullptr ? before[0] : ' ';
  c.prePredicateSubclass = before != nullptr ? before[1] : ' ';
  c.prePredicatePos5 = before != nullptr ? before[4] : ' ';
  if (afterPredicate != nullptr) *afterPredicate = element > 0 ? int16_t(element + 1) : int16_t(0);
}

int16_t InsertElementWord(CEngine* e, int16_t k, int16_t, int16_t*, int16_t) {
  ClauseWorkspace& c = e->clause;
  if (!IsElement(e, k) || e->words == nullptr || e->wordCount >= kSentenceWords) return 0;
  const int16_t before = c.elementHead[k - 1];
  if (before < 0 || before > e->wordCount || InsertWordRecord(e, before, 1, nullptr) == 0) return 0;
  c.elementStart[k] = c.elementHead[k] = int16_t(before + 1);
  for (int16_t j = int16_t(k + 1); j <= c.elementCount && j < kElementSlots; ++j) {
    if (c.elementStart[j] > before) ++c.elementStart[j];
    if (c.elementHead[j] > before) ++c.elementHead[j];
  }
  return 1;
}

void SetSubjectNumber(CEngine* e, int16_t k, int16_t plural, int16_t singular) {
  ResolveMarkedNounNumber(e, k, plural, singular);
}

void AgreeMergedRange(CEngine* e, int16_t first, int16_t head, int16_t) {
  if (!InSentence(e, head) || first < 1) return;
  char number = 'e', gender = 'm', person = '3';
  int32_t value = 0;
  GetWordAgreementLetters(e, head, &number, &gender, &person, &value, true);
  // Noun modifiers keep their own number; the words that agree follow the head.
  for (int16_t w = first; w < head; ++w)
    if (InSentence(e, w) && e->words[w].code[0] != 'n') SetVariantAgreement(e, w, number, gender, 0, 0, 1);
}

void LinkPronounToDemonstrative(CEngine* e, int16_t a, int16_t b) {
  if (!InSentence(e, a) || !InSentence(e, b)) return;
  WordRecord& pronoun = e->words[a];
  if (pronoun.code[5 - 1] == '2') {
    pronoun.paradigms[0] = kPluralSecondPerson;
    pronoun.forms[0] = 1;
  }
  // The demonstrative takes the pronoun's number: 1 singular, 3 plural.
  if (e->words[b].code[1254 - 1] == 't') e->words[b].forms[0] = pronoun.code[4 - 1] == 'm' ? 3 : 1;
}

}  // namespace en_es
