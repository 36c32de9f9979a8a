// The main pass's one-word steps: each fixes the word's category and code
// letters from its neighbours, often gives it a fixed Spanish text, and
// pushes it as a group of its own.
#include "engine/english_spanish/synthesis/main_pass_words.h"

#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/ing_readings.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/groups/group_extent.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/synthesis/gerund_connectors.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

// Byte found at position 1 of the code of the word "that"; ThatLike tests for it beside the 'j'
// 'h' connector.
constexpr char kThat = '\xAF';
constexpr char kPlaceMarks[] = "tu\xED";   // position 1241 of a place or time word
constexpr char kPlaceLetters[] = "\xEDu\xEF";  // position 7 of such a word
// Goes with a stem cut before its gender ending, as "verdader" or "susodich"; the noun paradigm
// below is given the whole word "susodicho".
constexpr int16_t kAdjectiveParadigm = 601;
constexpr int16_t kNounParadigm = 301;
constexpr int16_t kHaberParadigm = 901;
constexpr int16_t kSerParadigm = 902;
constexpr int16_t kEstarParadigm = 907;
constexpr int16_t kGerundForm = 700;
// Has two roles: OverRule puts it at the head of the text for "over", and
// TranslateGerundAuxiliaries looks for it in a word's variants to choose estar over ser.
constexpr char kEstarMark = '\xB8';

// Neighbour positions such as i + 1 are int, while the helpers take int16_t. The cast checks no
// range, so callers test InSentence first, directly or through a test that includes it.
int16_t At(int i) { return static_cast<int16_t>(i); }

// A position outside the sentence is ignored, so rules may name a neighbour such as a + 1 without
// a test of their own.
void Fixed(CEngine* e, int i, const char* text) {
  if (InSentence(e, i)) SetWordTranslation(e, At(i), text, kFixedParadigm, 0);
}

// The code is handed over as it stands at this moment, so the callers push last, after all their
// letter edits.
void Push(CEngine* e, int16_t i) {
  if (InSentence(e, i)) PushGroup(e, e->words[i].code, i, i);
}

// Writes the letters of text over positions 1.. of word i's code (no NUL).
void WriteCodeStart(CEngine* e, int i, const char* text) {
  // Overwrites as many letters as text has and leaves the rest: "j0000" sets positions 1 to 5 and
  // position 6 keeps its letter. The length of text therefore decides which older letters survive.
  if (InSentence(e, i)) std::memcpy(e->words[i].code, text, std::strlen(text));
}

bool Singular(CEngine* e, int i) { return InSentence(e, i) && IsSingularDeterminerAt(e, At(i)) != 0; }

bool Type4From(CEngine* e, int i) { return InSentence(e, i) && IsGroupOfType(e, 4, 3, At(i), 0, 0x40) != 0; }

// The head of the last pending verb group is 'j' with 'i' at 5.
bool PendingConnectorJi(CEngine* e) {
  // Pending groups are counted from 1, so the count itself is the index of the last one. Both it
  // and the group number are range-checked before they are used as indexes.
  const GroupAnalysis& g = e->groups;
  if (g.pendingSegments <= 0 || g.pendingSegments > 30) return false;
  const int group = g.pendingGroup[g.pendingSegments];
  if (group < 1 || group >= kGroupSlots) return false;
  const int head = g.groupHead[group];
  return Has(e, head, 1, 'j') && Has(e, head, 5, 'i');
}

// "that" or a 'j' 'h' connector at word i.
bool ThatLike(CEngine* e, int i) { return Has(e, i, 1, kThat) || (Has(e, i, 1, 'j') && Has(e, i, 2, 'h')); }

// Step 4 of the fall-back: what follows a participle with 'g' at 7 reads it
// as a preposition-like gerund ("considering").
bool GerundPrepositionFollows(CEngine* e, int16_t i) {
  const int n = i + 1;
  if (Type4From(e, n) || ThatLike(e, n)) return true;
  // A word that can also be a noun counts as an adjective here only if the second letter of its
  // 'a' class block is 'a'.
  if (InSentence(e, n) && HasAdjectiveReading(e, At(n)) != 0 &&
      (HasNounReading(e, At(n)) == 0 || GetClassBlockAt(e, At(n), 'a')[1] == 'a'))
    return true;
  if ((Has(e, n, 1, 'n') && Has(e, n, 5, 's')) || (Has(e, n, 1, '0') && Has(e, n, 2, 'r')) ||
      (Has(e, n, 1, 'j') && Has(e, n, 5, 'h')))
    return true;
  // One adverb may stand between, but behind it just the group and "that" tests are repeated, not
  // the adjective or noun ones.
  return Has(e, n, 1, 'd') && (Type4From(e, n + 1) || ThatLike(e, n + 1));
}

// The rule of prepositions with 'o' at 5 ("over"); false when the
// preposition governs what follows and no group is pushed.
bool OverRule(CEngine* e, int16_t i, int16_t v) {
  // Tested before the phrase break, because here the preposition does have a phrase to govern and
  // would otherwise be declined below.
  if (Has(e, i + 1, 1, 't') && (Has(e, i + 2, 7, 't') || Has(e, i + 2, 19, 't')) &&
      (Has(e, i + 3, 1, 'h') || Has(e, i + 3, 2, 'q'))) {
    // Clears the 'o' that selects this rule, so a later look at position 5 no longer finds it.
    PutLetter(e, i, 5, '0');
    Fixed(e, i, "durante");
    return true;
  }
  // Nothing the preposition could govern follows it.
  if (IsPhraseBreakAfter(e, i) == 0) return false;
  // v is 0 when there is no verb. Without a verb that has 'r' at 14, "over" becomes a plain
  // adverb; with one, it becomes the complement of "be".
  if (v == 0 || !Has(e, v, 14, 'r')) {
    PutLetter(e, i, 1, 'd');
    PutLetter(e, i, 4, '0');
    Fixed(e, i, "@");
  } else {
    // The nine letters only: the code goes on behind them.
    WriteCodeStart(e, i, "a0000v00a");
    // Marked as a complement that asks "be" for estar, as "tired" is: "It
    // is over" takes "esta terminado", not "es".
    const char terminado[] = {kEstarMark, '\t', 't', 'e', 'r', 'm', 'i', 'n', 'a', 'd', '\0'};
    SetWordTranslation(e, i, terminado, kAdjectiveParadigm, 1);
  }
  return true;
}

// When this is false for a word with 'o' at 5, no other branch of TranslatePrepositionWord fits
// that letter, so the word is pushed as an ordinary preposition with its translation unchanged.
bool OverRuleApplies(CEngine* e, int16_t i) {
  if (HasOneOf(e, i + 1, 1, "h$") || HasOneOf(e, i + 1, 1241, kPlaceMarks)) return false;
  if (Has(e, i + 1, 1, 'n') && Has(e, i + 1, 7, '&')) return false;
  // An article with 'e' at 4 before a noun with 't' at 7 is caught here, so that sequence never
  // reaches the "durante" test in OverRule.
  const bool quantityAfterArticle = Has(e, i + 1, 1, 't') && Has(e, i + 1, 4, 'e') &&
                                    (Has(e, i + 2, 1, 'n') || Has(e, i + 2, 2, '8')) &&
                                    HasOneOf(e, i + 2, 7, "&t\xEDu");
  return !quantityAfterArticle;
}

}  // namespace

// ---- Adverbs ---------------------------------------------------------------------------------

void TranslateAdverbWord(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, a)) return;
  const char q = LetterAt(e, a, 5);
  const bool commaBefore = Has(e, a - 1, 1, ',');
  if (q == 'c' && (HasOneOf(e, a + 1, 1, "ad") || (Has(e, a + 1, 1, '0') && HasOneOf(e, a + 1, 2, "q9")))) {
    Fixed(e, a, "demasiado");
    // In "too big a house" the article stands at a + 2, behind the adjective; it is recoded as an
    // adjective itself.
    if (Singular(e, a + 2)) PutLetter(e, a + 2, 1, 'a');
  } else if (q == 'T' && commaBefore &&
             (PendingConnectorJi(e) || (Has(e, b + 1, 1, 'j') && Has(e, b + 1, 5, 'i')))) {
    // The next word decides only whether the adverb turns into a connector; the text "entonces" is
    // set either way.
    if (!HasOneOf(e, a + 1, 1, "viy")) {
      PutLetter(e, a, 1, 'j');
      PutLetter(e, a, 5, '0');
    }
    Fixed(e, a, "entonces");
  } else if (q == 'T' && ((Has(e, a - 1, 1, 'c') && Has(e, a - 1, 5, 'd')) ||
                          (commaBefore && HasOneOf(e, a + 1, 1, "pvyxz")) || Singular(e, a + 1) ||
                          Has(e, a + 1, 2, '\xA8'))) {
    // Reached only when the "entonces" test has failed. After a comma and before a verb, the word
    // is thus "luego" only if no 'j' 'i' connector is pending or stands at b + 1.
    Fixed(e, a, "luego");
  } else if (q == '\xA2' && Singular(e, a + 1) && HasOneOf(e, a + 2, 1, "ny") && !HasOneOf(e, a + 2, 2, "vb")) {
    Fixed(e, a, "@");
    // The two words swap roles: the adverb takes the article's letters, 't' at 1 and 'e' at 4, and
    // the real article at a + 1 becomes the adjective that carries "verdader".
    PutLetter(e, a, 1, 't');
    PutLetter(e, a, 4, 'e');
    PutLetter(e, a + 1, 1, 'a');
    SetWordTranslation(e, At(a + 1), "verdader", kAdjectiveParadigm, 1);
  } else if (q == '2' && (a == b + 1 || HasOneOf(e, a - 1, 1, ",c")) && HasOneOf(e, a + 1, 1, ",mst") &&
             !Singular(e, a + 1)) {
    Fixed(e, a, "de todos modos");
  } else if ((q == 'u' || q == 'd') &&
             (HasOneOf(e, a + 1, 1241, kPlaceMarks) || HasOneOf(e, a + 1, 7, kPlaceLetters) ||
              (HasOneOf(e, a + 2, 7, kPlaceLetters) &&
               (HasOneOf(e, a + 1, 1, "tah") || (Has(e, a + 1, 1, 's') && Has(e, a + 1, 2, '3')) ||
                HasOneOf(e, a + 1, 2, "8t"))))) {
    Fixed(e, a, q == 'u' ? "en lo alto de" : "a la baja de");
    // Both texts end in "de" and so govern the place word that follows; the adverb is recoded as a
    // preposition to match.
    PutLetter(e, a, 1, 'p');
    PutLetter(e, a, 5, 'a');
    PutLetter(e, a, 4, '3');
  }
  Push(e, a);
}

// ---- Participles without an auxiliary chain --------------------------------------------------------

void ChooseParticipleReading(CEngine* e, int16_t i) {
  // Edits the word's code and translations but pushes nothing; that is left to the caller.
  if (e == nullptr || e->words == nullptr || !InSentence(e, i)) return;
  char* code = e->words[i].code;
  if (Has(e, i, 16, 'x')) {
    char saved[kCodeSize + 1];
    // Copied before the edits, because CopyGovernmentPairs needs the code as it was as well as the
    // new one. The extra byte holds the closing NUL.
    std::memcpy(saved, code, kCodeSize);
    saved[kCodeSize] = '\0';
    KeepAdjectiveTranslations(e, i);
    code[0] = 'a';
    // Resets positions 4 to 7, which held the participle's letters.
    std::memset(code + 3, '0', 4);
    CopyGovernmentPairs(e, saved, code, 'p', 'a');
    return;
  }
  if (Has(e, i, 2, 'e') && !HasOneOf(e, i + 1, 1, "pd")) {
    KeepAdjectiveTranslations(e, i);
    return;
  }
  // Variants with this marker take precedence. Without any, the verb translations are kept and
  // narrowed by usage instead; both paths then drop the adjective translations.
  if (WordHasVariantMarker(e, i, '\x11') == 0) {
    KeepVerbTranslations(e, i);
    SelectVerbUsageVariants(e, i, 1);
    FilterVariantsByMarker(e, 0, '=', i);
  } else {
    FilterVariantsByMarker(e, 1, '\x11', i);
  }
  DropAdjectiveTranslations(e, i);
}

void BuildAuxiliaryFallbackGroup(CEngine* e, int16_t i, int16_t b, int16_t*) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, i)) return;
  // k is the nearest word before the participle, past one adverb: with i = 6 and an adverb at 5, k
  // is 4.
  int k = Has(e, i - 1, 1, 'd') ? i - 2 : i - 1;
  // An 'f' word behind a comma or conjunction is stepped over too. With 'f' at 4 and a comma at 3,
  // k becomes 3, and the comma then counts as an opening below.
  if (k > 2 && Has(e, k, 1, 'f') && HasOneOf(e, k - 1, 1, ",c")) --k;
  if (k == b && HasOneOf(e, i + 1, 1, ".,!")) {
    ChooseParticipleReading(e, i);
  } else if (HasOneOf(e, k, 2, "\xA8l")) {
    if (!HasOneOf(e, i + 1, 1, "nyx") && !Has(e, i + 1, 2, '8') && InSentence(e, k)) {
      GroupAnalysis& g = e->groups;
      // Takes i - k groups off the stack before the connector group is built from k on. With k = 4
      // and i = 6, a count of 5 becomes 3, and a count of 2 becomes 0, never negative.
      g.groupCount = static_cast<int16_t>(g.groupCount > i - k ? g.groupCount - (i - k) : 0);
      int16_t c = i;
      // Gets the address of a local copy, so i itself cannot change. The return below skips the
      // transitivity step and the push at the end.
      BuildVerbalConnectorGroup(e, &c, At(k));
      return;
    }
    ChooseParticipleReading(e, i);
  } else {
    const bool opening = k == b || (k == b + 1 && HasOneOf(e, k, 1, "c,\"")) || Has(e, k, 1, ',');
    // This route needs 'g' at 7 and judges the words that follow, and allows an adverb before the
    // participle. The next one does without the 'g', but generally refuses an adverb just before
    // and many kinds of following word.
    if (opening && Has(e, i, 7, 'g') && GerundPrepositionFollows(e, i)) {
      TranslateConsidering(e, i);
    } else if ((k == b || k == b + 1) && !HasOneOf(e, i + 1, 1, "nyx0acg") && !Has(e, i + 1, 2, '8') &&
               (!Has(e, i - 1, 1, 'd') || i < 2) && !Has(e, i + 2, 1, 'v')) {
      TranslateConsidering(e, i);
    } else {
      ChooseParticipleReading(e, i);
    }
  }
  SetVerbTransitivity(e, i, ' ', 1);
  Push(e, i);
}

// ---- Prepositions -----------------------------------------------------------------------------

void TranslatePrepositionWord(CEngine* e, int16_t i, int16_t v) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, i)) return;
  // Read once before any edit, so the choice of branch rests on the original letter.
  const char q = LetterAt(e, i, 5);
  const bool aboveOpen = q == 'v' && !Has(e, i, 1308, '%') && !HasOneOf(e, i + 1, 1, "ts");
  const bool modifierBefore =
      HasOneOf(e, i - 1, 1, "tp") || (Has(e, i - 1, 1, 'v') && !Has(e, i + 1, 1, 'h') && !Has(e, i - 1, 24, 's'));
  if (aboveOpen && !modifierBefore &&
      (HasOneOf(e, i + 1, 1241, kPlaceMarks) || Has(e, i + 1, 1, 'h') ||
       (Has(e, i + 1, 1, 'n') && HasOneOf(e, i + 1, 7, "&t\xED")))) {
    // "above" before a place or a quantity: the adverb with "de".
    PutLetter(e, i, 1, 'd');
    PutLetter(e, i, 4, 'k');
    // Dropping comes first, so that "de" is added just to the variants that remain.
    DropAdverbTranslations(e, i);
    AppendItemToEveryVariant(e, i, "de", kFixedParadigm, 0);
  } else if (aboveOpen && modifierBefore) {
    // "the above list", "the above shows".
    PutLetter(e, i, 1, 'a');
    PutLetter(e, i, 37, 'b');
    SetWordTranslation(e, i, "susodich", kAdjectiveParadigm, 1);
    // "the above list" keeps the adjective set above. In "the above shows" a verb follows, so
    // "above" is itself the noun and both its code and its text are replaced.
    if (HasOneOf(e, i + 1, 1, "pv0") && !Has(e, i + 1, 2, '8')) {
      PutLetter(e, i, 1, 'n');
      PutLetter(e, i, 4, 'e');
      PutLetter(e, i, 5, 'c');
      SetWordTranslation(e, i, "susodicho", kNounParadigm, 1);
    }
  } else if (q == 'o' && OverRuleApplies(e, i)) {
    // When the preposition governs what follows, the word is left without a group, and the "de"
    // step below is skipped as well.
    if (!OverRule(e, i, v)) return;
  } else if (q == '\xEE' && v > 0 && Has(e, v, 14, 'r') &&
             (i == v + 1 || (i == v + 2 && HasOneOf(e, v + 1, 1, "df")))) {
    // The word must follow the verb directly or across one 'd' or 'f' word: with v = 3, i is 4, or
    // 5 when word 4 is such a word.
    Fixed(e, i, "fuera de");
  } else if (q == 't' &&
             ((Has(e, i + 1, 1, 'm') && Has(e, i + 1, 6, 'r')) ||
              ((Has(e, i - 1, 1, ',') || i - 1 == e->groups.previousClauseEnd) &&
               ((Has(e, i + 1, 1, 'p') && !Has(e, i + 1, 5, '9')) || HasOneOf(e, i + 1, 2, "\xA8l"))))) {
    WriteCodeStart(e, i, "j0000");
    Fixed(e, i, "ya que");
  }
  // The "de" goes in front of the previous word's translation, not this word's own.
  if (Has(e, i, 5, '=') && e->words[i].translation[0] == '\xA4' && !Has(e, i - 2, 5, 'm') && InSentence(e, i - 1))
    PrependWordToTranslation(e, At(i - 1), "de", kFixedParadigm, 0);
  Push(e, i);
}

// ---- Conjunctions -----------------------------------------------------------------------------

void TranslateConjunctionWord(CEngine* e, int16_t i, int16_t v) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, i)) return;
  if (Has(e, i, 1, 'c') && Has(e, i, 5, 'F')) {
    const bool opens = i == 1 || HasOneOf(e, i - 1, 1, ":.,;?!\"") ||
                       (Has(e, i - 1, 1, 'c') && Has(e, i - 1, 2, ',')) ||
                       (i >= 3 && ((Has(e, i - 1, 1, '0') && Has(e, i - 1, 2, '\xA8')) || Has(e, i - 1, 1, 'c')) &&
                        Has(e, i - 2, 1, ','));
    if (opens) PutLetter(e, i, 1308, 't');
    // Before a gerund, even across an adverb, the conjunction becomes a preposition. So does a
    // first word with no finite verb after it, including one that is the whole sentence, since
    // InSentence then fails for i + 1.
    if (Has(e, i + 1, 1, 'g') || (Has(e, i + 1, 1, 'd') && Has(e, i + 2, 1, 'g')) ||
        (i == 1 && !(InSentence(e, i + 1) && IsFiniteVerbAt(e, At(i + 1)) != 0))) {
      PutLetter(e, i, 1, 'p');
      PutLetter(e, i, 4, '0');
      PutLetter(e, i, 9, 'g');
    }
  }
  if (Has(e, i, 5, 'c')) {
    const bool pronounB = Has(e, i - 1, 1, 'm') && Has(e, i - 1, 7, 'b');
    bool except = pronounB && HasOneOf(e, i + 1, 1, "tsh");
    if (!except) {
      // m is 0 when no such word is found. A word found counts only if there is no verb or the
      // verb stands before it (v < m).
      const int16_t m = FindWordWithLetter(e, i, 2, 8, 1, 1, "m");
      except = m != 0 && Has(e, m, 7, 'n') &&
               ((InSentence(e, i + 1) && IsPreModifier(e, At(i + 1)) != 0) || HasOneOf(e, i + 1, 1, "nh")) &&
               !Has(e, i - 1, 2, '5') && !Has(e, i - 1, 1, ',') && (v == 0 || v < m);
    }
    if (except) {
      WriteCodeStart(e, i, "p000000");
      Fixed(e, i, "excepto");
    } else if (pronounB && HasOneOf(e, i + 1, 1, "vza")) {
      // "all but finished": "casi".
      WriteCodeStart(e, i - 1, "d0000000");
      WriteCodeStart(e, i, "d0000000");
      // The single "casi" at i stands for both words, so the word before is blanked.
      Fixed(e, i - 1, " ");
      Fixed(e, i, "casi");
    }
  }
  Push(e, i);
}

// ---- Correlatives and adjectives before "one" ---------------------------------------------------

void MarkComparativeCorrelative(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || e->words == nullptr) return;
  const int16_t words[2] = {a, b};
  const char marks[2] = {'C', 'T'};
  // Word a gets 'C' and word b 'T', which tells the two halves apart. A position outside the
  // sentence is skipped and the other word is still marked; no group is pushed here.
  for (int k = 0; k < 2; ++k) {
    if (!InSentence(e, words[k])) continue;
    Fixed(e, words[k], "");
    PutLetter(e, words[k], 1, 'j');
    PutLetter(e, words[k], 1331, marks[k]);
  }
}

void ResolveAdjectiveBeforeOne(CEngine* e, int16_t a) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, a)) return;
  // An 'x' in the adjective block blocks this rule even before "one"; the test for a preceding 't'
  // word below still applies then.
  if (Has(e, a + 1, 1, 's') && Has(e, a + 1, 2, '3') && GetClassBlockAt(e, a, 'a')[0] != 'x') {
    DropNounTranslations(e, a);
    WriteCodeStart(e, a, "a000000000");
    Fixed(e, a + 1, "@");
    // "one" is recoded as a noun, so the adjective before it has a noun to modify while carrying
    // the meaning itself.
    WriteCodeStart(e, a + 1, "n00ec00000");
  } else if (Has(e, a - 1, 1, 't') && !Has(e, a - 1, 4, 'e')) {
    MakeAdjectiveOnly(e, a);
  }
}

// Shares its rule with ResolveAdjectiveBeforeOne, so a change there alters both steps.
void AdjustAdjectiveBeforeQuantifier(CEngine* e, int16_t a) { ResolveAdjectiveBeforeOne(e, a); }

// ---- -ing words with auxiliaries ---------------------------------------------------------------

int16_t TranslateGerundAuxiliaries(CEngine* e, int16_t i) {
  // A result of 1 means the word was handled here; 0 means it was left unchanged.
  if (e == nullptr || e->words == nullptr || !InSentence(e, i)) return 0;
  char* code = e->words[i].code;
  const bool haber = Has(e, i, 1104, 'H');
  if (Has(e, i, 4, 'M')) {
    // "having been": "habiendo sido", or the perfect form of the verb.
    SelectVerbClass(e, code);
    if (haber) {
      // Holds only until 'n' is written to the same place after MakeGerundNoun.
      code[0] = '\x86';
      Fixed(e, i, "sido");
      // Must follow the text "sido", since the auxiliary is put in front of what is already there.
      PrependWordToTranslation(e, i, "h", kHaberParadigm, kGerundForm);
    } else {
      SetWordFormCode(e, i, kGerundForm);
    }
    MakeGerundNoun(e, i, 1);
    code[0] = 'n';
    // Indexes are one less than the positions used by Has and PutLetter: code[1] is position 2 and
    // code[35] is position 36.
    code[1] = 'g';
    code[35] = 'X';
    code[7] = 'Y';
    return 1;
  }
  if (!Has(e, i, 1136, 'Z')) return 0;
  // "being done": the participle with "siendo"/"estando" or their stems.
  InflectVariantsForForm(e, i, 1, 1);
  const bool estar = WordHasVariantMarker(e, i, kEstarMark) != 0;
  if (estar) FilterVariantsByMarker(e, 1, kEstarMark, i);
  if (haber) {
    PrependWordToTranslation(e, i, estar ? "estando" : "sido", kFixedParadigm, 0);
    // Prepending builds the chain from the inside out. For a ser verb, "sido" goes before the
    // participle first and the gerund of haber before that, giving "habiendo sido" plus the
    // participle.
    PrependWordToTranslation(e, i, "h", kHaberParadigm, kGerundForm);
  } else if (estar) {
    PrependWordToTranslation(e, i, "est", kEstarParadigm, kGerundForm);
  } else {
    PrependWordToTranslation(e, i, "", kSerParadigm, kGerundForm);
  }
  // Position 2 is '0' while RemoveNounClass runs and 'p' when MakeGerundNoun runs, so these lines
  // depend on their order.
  code[1] = '0';
  RemoveNounClass(e, code);
  code[1] = 'p';
  MakeGerundNoun(e, i, 0);
  code[35] = 'X';
  return 1;
}

}  // namespace en_es
