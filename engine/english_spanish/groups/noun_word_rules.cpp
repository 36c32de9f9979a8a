// The rules of one noun word: the fixed expressions ("a mitad"), the
// position-6 letter of nouns with 't' at 7, and the name mark of capitalised
// nouns inside the clause.
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Adjusts the code of a single noun word in place and pushes no group. BuildNounGroup first tries
// the fixed expressions; only if none applies does a noun with 't' at 7 go through the position-6
// rules. The name mark for capitals is tried in both cases. The rules read up to two neighbours on
// either side, so the result depends on the codes those words have at the time of the call.
constexpr int16_t kFixedText = 32000;
// The literal is split because "\xA1a" would be read as one longer hex escape; the two halves form
// one set of letters.
constexpr char kPositionSixSet[] = "yb\xA3\xA1" "a\xE8";
constexpr char kShortPositionSixSet[] = "yb\xE8";
// Letters at 1210 of the word before that keep a capital from being a name.
constexpr char kNoNameBefore[] = "\xA1\x04" "1";

bool ExpressionRules(CEngine* e, int16_t i) {
  if (Has(e, i, 6, '\xE4') && Has(e, i + 1, 1, '=') && HasOneOf(e, i + 2, 1, "viy")) {
    g_laterRules.selectVariantsByMarker(e, i, '\x0F', 1, nullptr);
    return true;
  }
  // The noun is recoded as 'd' with the fixed text "a mitad", either right before 'g' or before a
  // word that closes its noun phrase.
  if (Has(e, i, 6, '\xC5') &&
      (Has(e, i + 1, 1, 'g') ||
       (HasOneOf(e, i + 1, 1, "zea") && IsNounPhraseBreakAfter(e, static_cast<int16_t>(i + 1)) != 0))) {
    SetCodeTemplate(e, i, "d000000000");
    g_laterRules.setWordTranslation(e, i, "a mitad", kFixedText, 0);
    return true;
  }
  return false;
}

// Position 13 takes the position-6 letter; with move, position 6 is cleared.
void CopySixToThirteen(CEngine* e, int16_t i, bool move) {
  PutLetter(e, i, 13, LetterAt(e, i, 6));
  if (move) PutLetter(e, i, 6, '0');
}

void TimeNounRules(CEngine* e, int16_t i) {
  const int16_t first = e->firstWord;
  // The original letter is saved at 1270 first, because the rules below may clear or replace
  // position 6.
  PutLetter(e, i, 1270, LetterAt(e, i, 6));
  if (Has(e, i, 6, '\xEF')) {
    PutLetter(e, i, 1327, 'w');
    // With a stop two words on, only 1270 and 1327 change and position 6 is kept.
    if (HasOneOf(e, i + 2, 1, ".:")) return;
    const bool keepsTwelve =
        (Has(e, i - 1, 1, 'a') && (HasOneOf(e, i - 1, 7, "tq\xA4") || Has(e, i - 1, 2, 'r'))) ||
        (Has(e, i - 1, 1, 's') && Has(e, i - 1, 7, 't')) ||
        (Has(e, i - 1, 1, 'y') && Has(e, i - 1, 2, 'v') && Has(e, i - 1, 19, 't'));
    PutLetter(e, i, 6, '0');
    // For the first word of the sentence the word before does not count, so position 12 is set
    // even if keepsTwelve is true.
    if (i == first || !keepsTwelve) PutLetter(e, i, 12, '\xE2');
    return;
  }
  if (!HasOneOf(e, i, 6, kPositionSixSet)) return;
  const bool third = i > first + 1;
  if (i > first && HasOneOf(e, i, 6, kShortPositionSixSet) &&
      (Has(e, i - 1, 1, 'h') || (Has(e, i - 1, 1, 't') && Has(e, i - 1, 4, 'e')) ||
       (Has(e, i - 1, 1, 's') && HasOneOf(e, i - 1, 2, "3q")))) {
    if ((Has(e, i + 1, 1, 'd') && Has(e, i + 1, 6, 'j')) || (Has(e, i + 1, 12, 'j') && Has(e, i + 1, 2, '9'))) {
      // The first pattern has 'j' at 6 and gives '*'; the second gives '\xA3' unless it has 'j' at
      // 6 as well.
      PutLetter(e, i, 6, Has(e, i + 1, 6, 'j') ? '*' : '\xA3');
    } else if (third && (Has(e, i - 2, 1, 'v') || Has(e, i - 2, 14, 'r'))) {
      PutLetter(e, i, 6, '0');
    } else if ((Has(e, i - 1, 1, 'h') || (Has(e, i - 1, 1, 's') && HasOneOf(e, i - 1, 2, "3q"))) &&
               !(third && HasOneOf(e, i - 2, 1, "ts"))) {
      CopySixToThirteen(e, i, true);
    }
    return;
  }
  // After one of these words position 6 is kept. A 'y' noun after 'p' ends with 'y' at both 6 and
  // 13; with no such word before it, 'y' moves to 13 and 6 becomes '0'.
  const bool copyOnly =
      i > first &&
      ((Has(e, i - 1, 1, 'a') && Has(e, i - 1, 7, 't')) ||
       (Has(e, i - 1, 1, 't') && !Has(e, i - 1, 4, 'e') && third && Has(e, i - 2, 1, 'p')) ||
       (Has(e, i - 1, 1, 's') && (Has(e, i - 1, 4, 'e') || HasOneOf(e, i - 1, 5, "heo"))) ||
       (Has(e, i - 1, 1, 'h') && Has(e, i - 1, 5, 's')) ||
       (Has(e, i - 1, 1, 'y') && Has(e, i - 1, 2, 'v') && Has(e, i - 1, 19, 't')) || Has(e, i - 1, 1, 'p') ||
       Has(e, i - 1, 2, 'l'));
  CopySixToThirteen(e, i, !copyOnly);
}

void CapitalRule(CEngine* e, int16_t i, int16_t limit) {
  // The capital must stand alone, with no capital on either side, and not right after limit: with
  // limit 3 the first word considered is 5.
  if (i > limit + 1 && HasOneOf(e, i, kPosCaseLetter, "LC") && !HasOneOf(e, i - 1, kPosCaseLetter, "LC") && !HasOneOf(e, i + 1, kPosCaseLetter, "LC") &&
      !Has(e, i, 9, 'p') && !HasOneOf(e, i - 1, 1210, kNoNameBefore) && !Has(e, i, 7, 'g'))
    PutLetter(e, i, 1084, 'L');
}

}  // namespace

int16_t BuildNounGroup(CEngine* e, int16_t i, int16_t limit) {
  if (e == nullptr || !InSentence(e, i)) return 0;
  // An expression that matched keeps the time rules off, since it has just set the word's code or
  // variants.
  if (!ExpressionRules(e, i) && Has(e, i, 7, 't')) TimeNounRules(e, i);
  CapitalRule(e, i, limit);
  return 0;
}

}  // namespace en_es
