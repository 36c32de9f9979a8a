// Fixed Spanish expressions with a one-word English equivalent: "part",
// "(not) long ago", "due to", "with regard to", "how is life", "considering".
// Each is recognised by its grammar codes and folded into one position.
#include <cstring>
#include <new>

#include "engine/spanish_english/automata/group_degree_shared.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/fixed_expressions_words.h"
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using namespace phrase;

namespace {

constexpr int16_t kPartParadigmOffset = 2;  // a regular English noun

bool NounPositionAt(CEngine* e, int p) { return ClassAtIs(e, p, 'n'); }
unsigned char Prep3(CEngine* e, int p) { return CodeAt(e, p, 'p', 3); }

// F1: "de" + noun 65 'Q' with a determiner -> "part".
void TranslatePart(CEngine* e, int i) {
  // The determiner already sits in the noun's own position: two alternatives, the first being the
  // determiner. "de" stands one position earlier and is only tested, so it stays a word of its
  // own.
  if (AltCount(e, i) != 2 || !HasAt(e, i, 'n', 65, 'Q') || !Exists(e, i - 1) || Prep3(e, i - 1) != 'd' ||
      !Has(e, FirstAlt(e, i), 's', 5, 'e'))
    return;
  // A further "de" with a noun behind it, at i + 1 and i + 2, keeps the noun out of this rule.
  if (Exists(e, i + 2) && Prep3(e, i + 1) == 'd' && NounPositionAt(e, i + 2)) return;
  CHomonym* h = FirstHomonym(At(e, i));
  if (h == nullptr) return;
  // The reading keeps this array. It starts zeroed, and a failed allocation leaves null, in which
  // case the translation is still set and only the frame below is left out.
  if (h->nounFrames == nullptr) h->nounFrames = new (std::nothrow) GovernmentFrame[kNounFrameEntries]();
  SetCodedTranslationAt(e, I16(i), I16(group_rules::NounParadigmStart() + kPartParadigmOffset), 1, "part");
  // The reading is fetched again because setting the translation works on the same word.
  h = FirstHomonym(At(e, i));
  if (h != nullptr && h->nounFrames != nullptr) {
    // Entry 0 is overwritten even when the reading already had frames; the other entries stay as
    // they were.
    h->nounFrames[0].govCode = 'd';
    h->nounFrames[0].subCode = 'd';
  }
}

// F2: "hace mucho" -> "long ago"; "not long ago" after a folded negation.
void TranslateLongAgo(CEngine* e, int i) {
  if (!Exists(e, i + 1) || AltCount(e, i) != 1 || AltCount(e, i + 1) != 1 || !HasAt(e, i, 'v', kPosVerbFamily, '7') ||
      !(HasAt(e, i + 1, 'm', 3, 'M') || CodeAt(e, i + 1, 'd', 3) == 'M') ||
      WordHasVerbFeatureRow(e, FirstAlt(e, i), kFeaturePerson, 4, kFeatureNumber, 1, kFeatureVerbForm, 2) == 0)
    return;
  if (Exists(e, i + 2) && (HasAt(e, i + 2, 'm', 3, 'q') || CodeAt(e, i + 2, 'j', 3) == 'e')) return;
  // The negation mark is looked up under class 'v', so it has to be read before Rewrite turns the
  // reading into class 'd'.
  const bool negated = CodeAt(e, i, 'v', 24) == 'n';
  AbsorbPosition(e, i, i + 1);
  SetTranslationAt(e, I16(i), negated ? "not long ago" : "long ago");
  // With "b0.0000", code letter 2 becomes 'b', letter 3 becomes '0', letter 4 is kept and letters
  // 5 to 8 become '0'.
  fixed_words::Rewrite(At(e, i), 'd', fixed_words::kAdverbB);
}

// F3: "debido a" -> "due to"; the word keeps its own translations before the
// first translation index.
bool TranslateDueTo(CEngine* e, int i) {
  if (AltCount(e, i) != 1 || !Exists(e, i + 1) || Prep3(e, i + 1) != 'a') return false;
  CWord* w = At(e, i);
  CHomonym* h0 = FirstHomonym(w);
  if (h0 == nullptr) return false;
  // Two ways in: a participle of verb family 'd', or any reading whose lemma is exactly "debido",
  // compared with case.
  const bool participle = IsParticipleAt(e, I16(i)) != 0 && HasAt(e, i, 'v', kPosVerbFamily, 'd');
  if (!participle && std::strcmp(h0->lemma, "debido") != 0) return false;
  AbsorbPosition(e, i + 1, i);
  w = At(e, i);
  // The positions are already folded here, so the answer is true even without a word or reading;
  // the caller then leaves out F4 and F5.
  if (w == nullptr) return true;
  while (w->homonyms.Count() > 1) w->homonyms.RemoveAt(w->homonyms.Count() - 1);
  CHomonym* h = FirstHomonym(w);
  if (h == nullptr) return true;
  if (h->firstIndex > 0) {
    // Removal runs from the end so that the indexes still to come do not shift. With firstIndex 2
    // and five translations, 4, 3 and 2 go while 0 and 1 stay.
    for (int j = h->Count() - 1; j >= h->firstIndex; --j) h->RemoveTranslation(j);
  } else {
    SetTranslationAt(e, I16(i), "@");
  }
  fixed_words::Rewrite(At(e, i), 'p', fixed_words::kPrepositionDueTo);
  AddTranslationAt(e, I16(i), "due to", 1);
  return true;
}

// F4: noun, "respecto" (65 'f'), "de", noun -> "with regard to".
bool TranslateWithRegardTo(CEngine* e, int i) {
  // The nouns at i - 1 and i + 2 are context only; just "de" at i + 1 is folded.
  if (!HasAt(e, i, 'n', 65, 'f') || !Exists(e, i + 2) || Prep3(e, i + 1) != 'd' || !NounPositionAt(e, i + 2) ||
      !Exists(e, i - 1) || !NounPositionAt(e, i - 1))
    return false;
  AbsorbPosition(e, i + 1, i);
  fixed_words::Rewrite(At(e, i), 'p', fixed_words::kPrepositionWithRegard);
  SetTranslationAt(e, I16(i), "with regard to");
  return true;
}

// kNone and kActed both let F6 run afterwards; kSkipF6 alone holds it back.
enum class F5Result { kNone, kActed, kSkipF6 };

// F5: a comparison or interrogative word with "estar" or the pronoun of
// "ellas" -> "how is life".
F5Result TranslateHowIsLife(CEngine* e, int i) {
  if (!Exists(e, i + 1) || AltCount(e, i + 1) != 1) return F5Result::kNone;
  // 0xE1 is above 127, so this test can hold only while CodeAt yields an unsigned value.
  const bool opener = CodeAt(e, i, 'd', 3) == 0xE1 || CodeAt(e, i, 'c', 3) == '2' || CodeAt(e, i, 'j', 3) == 'c' ||
                      Prep3(e, i) == 'x' || HasAt(e, i, 'm', 3, 'L');
  if (!opener) return F5Result::kNone;
  CWord* next = FirstAlt(e, i + 1);
  CHomonym* h = FirstHomonym(next);
  if (h == nullptr || h->phraseMark[0] != '\0') return F5Result::kNone;
  const bool copula = HasAt(e, i + 1, 'v', kPosVerbFamily, '3');
  // The features alone are not enough: the text must also begin with "e" or "E".
  const bool pronoun = HasAt(e, i + 1, 'm', 3, 'e') &&
                       ApplyFeatureOp(e, next, 'm', '?', kFeatureNumber, 2, kFeatureGender, 2, -1, 0, -1, 0) != 0 &&
                       (next->text[0] == 'e' || next->text[0] == 'E');
  if (!copula && !pronoun) return F5Result::kNone;
  // A noun or pronoun after the copula rules out the idiom, and F6 with it.
  if (copula && Exists(e, i + 2) && (ClassAtIs(e, i + 2, 'n') || ClassAtIs(e, i + 2, 'm'))) return F5Result::kSkipF6;
  AbsorbPosition(e, i + 1, i);
  fixed_words::Rewrite(At(e, i), 'd', fixed_words::kAdverbB);
  SetTranslationAt(e, I16(i), "how is life");
  return F5Result::kActed;
}

// F6: "dada" + agreeing noun at a clause start -> "considering".
void TranslateConsidering(CEngine* e, int i) {
  if (AltCount(e, i) != 1 || !HasAt(e, i, 'v', kPosVerbFamily, 'l')) return;
  const bool atStart = i == e->sentenceClauseStart ||
                       (Exists(e, i - 1) && (IsClauseDelimiterAt(e, I16(i - 1)) != 0 || SeparatorAt(e, i - 1)));
  // Unlike the other folds, the noun at i + 1 is only checked for agreement and keeps its
  // position.
  if (!atStart || IsParticipleAt(e, I16(i)) == 0 || !Exists(e, i + 1) || !NounPositionAt(e, i + 1) ||
      AgreesAt(e, i, 'e', i + 1, 'n', 0) == 0)
    return;
  SetTranslationAt(e, I16(i), "considering");
  fixed_words::Rewrite(At(e, i), 'j', fixed_words::kSubordinator);
  NormalizeHomonymsLight(e, At(e, i));
}

}  // namespace

// Runs the rules at each position of the sentence clause, at most one of F3, F4 and F5 acting
// there. The clause end is read anew on each turn because the rules fold positions while the loop
// runs; a negative clause start means no turn at all.
void TranslateFixedExpressions(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr) return;
  for (int i = e->sentenceClauseStart; i >= 0 && i <= e->sentenceClauseEnd; ++i) {
    if (!Exists(e, i)) continue;
    TranslatePart(e, i);
    TranslateLongAgo(e, i);
    // F2 may have folded two positions, so position i is tested again before the next rules use
    // it.
    if (!Exists(e, i)) continue;
    F5Result f5 = F5Result::kNone;
    if (!TranslateDueTo(e, i) && !TranslateWithRegardTo(e, i)) f5 = TranslateHowIsLife(e, i);
    if (f5 != F5Result::kSkipF6 && Exists(e, i)) TranslateConsidering(e, i);
  }
}

}  // namespace es_en
