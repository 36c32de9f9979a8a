// Words that may be nouns or verbs (class '7'): noun or verb by their
// neighbours.
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/verbless_clause.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

// True for a noun, false for a verb.
bool IsNounHere(CEngine* e, int16_t i) {
  const int16_t before = static_cast<int16_t>(i - 1);
  const int16_t after = static_cast<int16_t>(i + 1);
  // A preceding verb speaks for a noun unless IsSubtypeHl46 accepts it. An 'h' word counts as
  // well, but only when both it and this word carry 'm' in position 4.
  bool verbBefore = (Has(e, before, 1, 'v') && !IsSubtypeHl46(e, before)) ||
                    (Has(e, i, 4, 'm') && Has(e, before, 1, 'h') && Has(e, before, 4, 'm'));
  if (Has(e, before, 1, 'n')) {
    if (verbBefore || Has(e, before, 5, 's') || (Has(e, before, 2, 'g') && !Has(e, before, 6, '\xE4')) ||
        Has(e, before, 3, 'r'))
      return true;
    verbBefore = false;
  }
  if (verbBefore) return true;
  // Guards the look two words back: with firstWord 1, word 3 may test word 1, while word 2 skips
  // the test that would reach word 0.
  const bool third = i > e->firstWord + 1;
  if ((Has(e, before, 1, 'j') && Has(e, before, 2, 'r')) ||
      (Has(e, before, 1, 'm') &&
       (Has(e, before, 6, 'r') || (Has(e, before, 6, 'm') && !(third && Has(e, i - 2, 1, 'v'))))))
    return false;
  if (IsGroupOfType(e, 4, 3, after, 0, 0) != 0 && HasOneOf(e, before, 1, "vig") && HasOneOf(e, before, 16, "fb"))
    return true;
  // The distance to firstWord caps the leftward search. For the first word it is 0, so no search
  // runs and d stays 0.
  const int16_t reach = static_cast<int16_t>(i - e->firstWord);
  const int16_t d = reach > 0 ? FindNeighbourSkippingAdverbs(e, i, reach, 0) : int16_t(0);
  if (InSentence(e, d) && Has(e, d, 1, 'j') && HasOneOf(e, d, 2, "0qwhj\xA8"))
    return !(IsCodePairAt(e, d, "jh") != 0 && Has(e, d, 5, 'H') && Has(e, i, 4, 'm') && !Has(e, after, 1, 'v'));
  if (Has(e, before, 1, '"')) return true;
  // A following word of these kinds can open an object, which points to a verb. The 'm' cases look
  // one word further: with 'm' in position 4 they fail if a 'v', 'z' or 'y' word comes next, with
  // 'e' if a 'v', 'z' or 'x' word does.
  const bool rule7 =
      (HasOneOf(e, after, 1, "ts") || (Has(e, after, 1, '0') && Has(e, after, 2, 't')) ||
       (Has(e, after, 1, 'm') && HasOneOf(e, after, 6, "om") &&
        ((Has(e, after, 4, 'm') && !HasOneOf(e, i + 2, 1, "vzy")) ||
         (Has(e, after, 4, 'e') && !HasOneOf(e, i + 2, 1, "vzx"))))) &&
      !HasOneOf(e, before, 1, "tspa");
  // Once rule7 holds the answer is final: noun only for the "s3" pair with 'v' third in the noun
  // block, otherwise verb.
  if (rule7) return IsCodePairAt(e, after, "s3") != 0 && GetClassBlockAt(e, i, 'n')[2] == 'v';
  if (Has(e, before, 1, 'c') && Has(e, before, 5, 'F') && Has(e, before, 1308, 't')) return false;
  if (Has(e, before, 1, 'f') && IsGroupOfType(e, 4, 3, after, 0, 0) != 0) return false;
  if (i == e->firstWord && GetClassBlockAt(e, after, 'j')[1] == 'h') return false;
  // Noun is the default here; it gives way when either helper claims the word as a verb.
  return !IsVerbOfVerblessClause(e, before, i) && !IsJoinedVerbOfSubject(e, i);
}

}  // namespace

// Retags the word at *i, then steps *i back by one even if it lay outside the sentence: entering
// with 5 handles word 5 and leaves 4.
void HandleCategory7Word(CEngine* e, int16_t* i) {
  if (e == nullptr || i == nullptr) return;
  if (InSentence(e, *i)) {
    if (IsNounHere(e, *i))
      MakeNounAt(e, *i);
    else
      MakeVerbAt(e, *i);
  }
  --*i;
}

}  // namespace en_es
