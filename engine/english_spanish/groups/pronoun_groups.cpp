// Pronoun groups: an object-or-subject pronoun that may open a clause, and
// a reflexive pronoun that stays a pronoun or becomes the emphatic "mismo".
#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Gives a pronoun its final code letters from the words around it and puts it on the group stack
// as a group of one word. BuildPronounGroup also settles whether a clause begins here: when
// KeepsClause returns true the pronoun is just pushed, otherwise OpenClause runs before the push.
// BuildReflexivePronounGroup chooses by the word before whether the pronoun stays or turns into an
// emphatic form built on "mism". Letters are written before the push because PushGroup is handed
// the word's code.
void PushOne(CEngine* e, int16_t i) {
  if (InSentence(e, i)) PushGroup(e, e->words[i].code, i, i);
}

bool IsVerbBeforeVerb(const CEngine* e, int i) { return Has(e, i, 1, 'v') && (Has(e, i, 6, 'e') || Has(e, i, 4, '8')); }

// Step 3 of the pronoun rules; true when the pronoun keeps its clause.
bool KeepsClause(CEngine* e, int16_t i) {
  const GroupAnalysis& g = e->groups;
  if (!Has(e, i, 6, 'm')) return false;
  const bool plural = Has(e, i, 4, 'm');
  // Returning true and clearing letter 6 are separate results: here the 'm' becomes '0', while the
  // paths that return true without a PutLetter leave the 'm' in place.
  if (plural && (IsVerbBeforeVerb(e, i + 1) || (Has(e, i + 1, 1, 'd') && IsVerbBeforeVerb(e, i + 2)))) {
    PutLetter(e, i, 6, '0');
    return true;
  }
  const bool verbAfter = HasOneOf(e, i + 1, 1, "vyz") || (Has(e, i + 1, 1, 'd') && HasOneOf(e, i + 2, 1, "vy"));
  // After a preposition the pronoun goes by the rules without a verb.
  if (verbAfter && !Has(e, i - 1, 1, 'p')) {
    if (Has(e, i - 1, 1, 'v') && Has(e, i - 1, 8, 'x') && HasOneOf(e, i + 1, 1, "yv")) return true;
    if (HasOneOf(e, i - 1, 1, "vi") && !HasOneOf(e, i - 1, 17, "tbgcv") && !IsWhWord(e, static_cast<int16_t>(i - 1)) &&
        (Has(e, i - 1, 19, 't') || (Has(e, i - 1, 19, 'r') && !Has(e, i + 1, 1, 'v')))) {
      PutLetter(e, i, 6, '0');
      return true;
    }
    return false;
  }
  if (Has(e, i - 1, 1, 'p') && !Has(e, i - 1, 5, '8')) {
    PutLetter(e, i, 6, '0');
    return true;
  }
  if (g.clauseCount == 0 && !Has(e, g.previousClauseEnd + 1, 2, 'l')) return true;
  if (HasOneOf(e, i - 1, 1, "vi") && Has(e, i - 1, 19, 't') && HasOneOf(e, i - 1, 17, "0c")) {
    PutLetter(e, i, 6, '0');
    return true;
  }
  return false;
}

}  // namespace

void BuildPronounGroup(CEngine* e, int16_t i, int16_t* pendingValue, char* pendingMark) {
  if (!InSentence(e, i)) return;
  GroupAnalysis& g = e->groups;
  if (!HasOneOf(e, i, 7, "rp") && Has(e, i + 1, 1, 'p') && Has(e, i + 1, 5, 'h') &&
      (std::strchr(e->words[i].translation, '_') != nullptr || std::strchr(e->words[i].translation, '{') != nullptr))
    PutLetter(e, i, 25, 's');
  // These words before the pronoun settle the matter without KeepsClause, so letter 6 gets 'r' and
  // a clause is opened even where that test would have kept the old one.
  if (HasOneOf(e, i - 1, 1, "j\xAF(,")) {
    PutLetter(e, i, 6, 'r');
  } else if (KeepsClause(e, i)) {
    PushOne(e, i);
    return;
  }
  OpenClause(e, &g.clauseCount, pendingMark, pendingValue);
  PushOne(e, i);
}

void BuildReflexivePronounGroup(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  char number = 0, gender = 0, person = 0;
  int32_t value = 0;
  GetWordAgreementLetters(e, i, &number, &gender, &person, &value, false);
  // Forms 1 and 2 are singular and 3 and 4 plural, the even ones feminine: gender 'f' with 'm' at
  // letter 4 gives 2 + 2 = 4. A gender other than 'f' counts as masculine.
  int16_t form = gender == 'f' ? 2 : 1;
  if (Has(e, i, 4, 'm')) form = static_cast<int16_t>(form + 2);
  if (Has(e, i - 1, 1, '0') && Has(e, i - 1, 2, '8')) PutLetter(e, i - 1, 1, 'n');
  const char before = LetterAt(e, i - 1, 1);
  bool emphatic = false;
  if (before == 'g' && Has(e, i - 1, 2, 'g')) {
    if (!HasOneOf(e, i - 1, 36, "0 ")) g_laterRules.selectVariantsByMarker(e, static_cast<int16_t>(i - 1), '=', 0, nullptr);
    if (Has(e, i - 1, 12, 'i')) {
      emphatic = true;
    } else {
      g_laterRules.setPronominalFormFlag(e, static_cast<int16_t>(i - 1), 1);
      PushOne(e, i);
      return;
    }
  } else if (before == 'g') {
    PushOne(e, i);
    return;
  } else if (before == 'i' || before == 'v') {
    if (!Has(e, i - 1, 19, 'i')) {
      PushOne(e, i);
      return;
    }
    emphatic = true;
  } else if (before == 'p' || before == 'c') {
    // A 'p' word sets form 4 unless its letter 5 is 'a' or '8'; with i below 2 that letter is not
    // asked and form 4 is set. After a 'c' word forms[0] stays as it was.
    if (before == 'p' && !(i >= 2 && HasOneOf(e, i - 1, 5, "a8"))) e->words[i].forms[0] = 4;
    PutLetter(e, i, 7, '0');
    PushOne(e, i);
    return;
  } else {
    emphatic = true;
  }
  if (emphatic) {
    std::memcpy(e->words[i].code, "dr0000000", 9);
    e->words[i].forms[0] = 1;
    g_laterRules.appendWordToTranslation(e, i, "mism", static_cast<int16_t>(FlexHeaderValue(17) + 111), form, 0, 0);
    PushOne(e, i);
  }
}

}  // namespace en_es
