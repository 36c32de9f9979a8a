// Negative words and the negated clause tail.
#include "engine/spanish_english/valency/tense_sequence.h"

#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

using namespace valency_positions;
using namespace slot_positions;

namespace {

// The zero test is needed because strchr also finds the terminating zero, so a missing letter
// would count as a member of every set.
bool In(int16_t c, const char* set) { return c != 0 && std::strchr(set, static_cast<char>(c)) != nullptr; }

// word: pronoun, adverb and preposition tests; adjectives: adjective and
// determiner tests. The rules apply in their order.
bool Negative(CEngine* e, CWord* word, CWord* adjectives) {
  // The letters that deny negation are tested before those that assert it, so a word with pronoun
  // letter 'A' and adverb letter '7' is not negative. Preposition letters decide last.
  const int16_t adverb = FirstOf(e, word, 'd', 3);
  const int16_t determiner = FirstOf(e, adjectives, 's', 8);
  if (HasIn(e, word, 'm', 3, "Asa") || Has(e, adjectives, 'a', kPosSecondSemantic, 'y') || In(determiner, "Aam") ||
      In(adverb, "mA"))
    return false;
  if (HasIn(e, word, 'm', 3, "BnN") || determiner == 'n' || In(adverb, "7n96")) return true;
  // Ends the test here, so a word with this adverb letter is not judged by its preposition
  // letters.
  if (adverb == 0xE1) return false;
  return In(adverb, "85") || In(FirstOf(e, word, 'p', 3), "KL");
}


// One tail position; false ends the test with 0.
bool TailWordPasses(CEngine* e, int k, int i, bool* inside) {
  // The caller walks from right to left, so a closing mark is met before its opening one: ')' sets
  // inside and '(' clears it. An opening mark met while inside is false has no partner further
  // right in the tail, and can end the test.
  CWord* w = WordAt(e, i);
  const char cls = ClassAt(e, i);
  const int16_t enclosure = w != nullptr ? WordGetCode(e, w, 2) : 0;
  const char role = RoleAt(e, i);
  if (!*inside && enclosure == '(' &&
      (std::strchr("()<>[]{}-", cls) != nullptr || IsQuotedByReportingVerb(e, I16(k)) != 0))
    return false;
  if (cls == '"' && role != 'S') {
    TranslationVariant* t = GetTranslationAtAlt(e, I16(i), 0, 0, 0);
    if (t != nullptr && t->text[0] == ':') return false;
  }
  if (enclosure == ')') *inside = true;
  if (enclosure == '(') *inside = false;
  CWord* first = Alt(e, i, 0);
  if (role != 'S') {
    if (HasIn(e, w, 'm', 3, "qCQ9") || Has(e, first, 's', 5, 'q')) return false;
    CWordSlot* s = Slot(e, i);
    // A preposition hides the word it governs, so the second alternative of its slot is tested for
    // the relative letter as well.
    if (IsClass(e, first, 'p') && s != nullptr && s->Count() > 1 && Has(e, Alt(e, i, 1), 's', 5, 'q')) return false;
  }
  if (HasIn(e, first, 's', 8, "4u")) return false;
  if (HasSingleClassAt(e, I16(i)) != 0 && IsClass(e, w, 'j') && role != 'S' && WordGetCode(e, w, 405) != 'S')
    return false;
  return true;
}

}  // namespace

namespace clause_rules {

int16_t WordIsNegative(CEngine* e, CWord* word) {
  return e != nullptr && word != nullptr && Negative(e, word, word) ? 1 : 0;
}

int16_t IsNegativeWordAt(CEngine* e, int16_t pos) {
  if (e == nullptr || !Valid(e, pos)) return 0;
  CWord* word = GetWordAt(e, pos);
  // While the word list exists, one word serves for both parts of the rule. In the sentence,
  // adjectives and determiners are judged by the first alternative of the slot, pronouns, adverbs
  // and prepositions by the current one.
  CWord* first = WordListStage(e) ? word : GetWordAtAlt(e, pos, 0);
  return word != nullptr && Negative(e, word, first != nullptr ? first : word) ? 1 : 0;
}

int16_t CheckClauseTail(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return 0;
  // The tail runs from the end of the level down to the position after the predicate. With end 7
  // and predicate 4 it is 7, 6, 5; a predicate at the end leaves it empty, and an empty tail
  // passes.
  const int end = e->clauseEnd[k], start = e->clauseStart[k], pred = e->predicate[k];
  bool inside = false;
  for (int i = end; Valid(e, i) && i > pred && i >= start; --i)
    if (!TailWordPasses(e, k, i, &inside)) return 0;
  // Any alternative of the predicate slot may carry the negation. Failing that, the whole level is
  // searched for a negative word, including the part before the predicate that the tail test did
  // not look at.
  if (CWordSlot* s = Slot(e, pred); s != nullptr)
    for (int i = 0; i < s->Count(); ++i) {
      CWord* v = s->GetAt(i);
      if (Has(e, v, 'v', 24, 'n') || HasIn(e, v, 'v', 13, "rz") || HasIn(e, v, 'v', 131, "rz")) return 1;
    }
  for (int i = end; Valid(e, i) && i >= start; --i)
    if (clause_rules::IsNegativeWordAt(e, I16(i)) != 0) return 1;
  return 0;
}

}  // namespace clause_rules

namespace {

constexpr int16_t kLateForms = 112;  // forms 16, 32, 64

// The determiner before alternative c of slot d keeps the late forms.
bool KeepsLateForms(CEngine* e, int d, int c) {
  // ScanModifiersLeft gives the alternative where the modifiers before c begin. A negative c or
  // result means there is no determiner to judge, and the answer is false.
  const int m = c >= 0 ? ScanModifiersLeft(e, I16(d), I16(c)) : -1;
  CWord* w = m >= 0 ? Alt(e, d, m) : nullptr;
  return w != nullptr && (Has(e, w, 't', 3, 'b') || HasIn(e, w, 's', 5, "ah"));
}

}  // namespace

void ChooseSubClauseVerbForm(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || e->sentence == nullptr || k != 1 || mode != 'A') return;
  const int lead = e->candidateGroup[k].word;
  // A stored candidate word must be a clause opener; a level without one goes on.
  if (Valid(e, lead) && IsClauseOpenerAt(e, I16(lead)) == 0) return;
  CWord* verb = Alt(e, e->predicate[k], 0);
  if (verb == nullptr || HasVerbFormWithMark(e, verb, 1) == 0 || HasVerbFormInGroup(e, verb, 1) == 0) return;
  int16_t d = -1, c = -1, l = -1, q = -1;
  // The antecedent comes back as slot d and alternative c, both -1 if none is set. l and q are
  // filled as well but not read here.
  FindRelativeAntecedent(e, k, &d, &c, &l, &q, mode);
  const bool noun = Valid(e, d) && c >= 0 && IsClass(e, Alt(e, d, c), 'n');
  const int m = noun ? ScanModifiersLeft(e, d, c) : -1;
  if (noun && KeepsLateForms(e, d, c)) {
    RestrictVerbForm(e, verb, kLateForms);
    return;
  }
  CWordSlot* slot = Slot(e, d);
  // The current alternative lies left of the noun's own modifiers, so it belongs to an outer
  // group. That group's determiner alone decides then: the late forms are kept or nothing changes,
  // and the removal below is not reached.
  if (slot != nullptr && slot->current < m) {
    if (KeepsLateForms(e, d, slot->current)) RestrictVerbForm(e, verb, kLateForms);
    return;
  }
  if (!noun || m < 0) return;
  CWord* det = Alt(e, d, m);
  if (!Has(e, det, 't', 3, 'a') && !Has(e, det, 's', 8, 'e')) return;
  const int clitic = e->clitics[k][0].word;
  if (Valid(e, clitic)) {
    const int16_t letter = FirstOf(e, WordAt(e, clitic), 'm', 3);
    // The clitic letter gives the person mask that the verb must show: 'm' 1, 'b' 2, 'x' 4. Any
    // other letter leaves the verb as it is.
    const int16_t person = letter == 'm' ? 1 : letter == 'b' ? 2 : letter == 'x' ? 4 : 0;
    if (person == 0) return;
    bool row = false;
    for (int j = 0; j < verb->homonyms.Count() && !row; ++j) {
      CHomonym* h = verb->homonyms.GetAt(j);
      // The mask 15 covers forms 1, 2, 4 and 8. With clitic 'x', a row of person 4 and form 2
      // allows the removal, while person 4 with form 32 does not. Without this check the verb
      // could lose its late rows and have no early form in the clitic's person.
      for (int r = 0; h != nullptr && h->partOfSpeech == 'v' && r < kFeatureRows && !row; ++r)
        row = h->features[r][0] == person && (h->features[r][3] & 15) != 0;
    }
    if (!row) return;
  }
  RemoveVerbForm(e, verb, kLateForms);
}

}  // namespace es_en
