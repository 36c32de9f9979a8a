// Determiners that are also pronouns. A possessive pronoun ("his", "her")
// before the words of a noun group becomes a determiner of that group, so
// that its Spanish form agrees with the noun ("sus llaves"); elsewhere the
// pronoun-marked reading of "her" becomes a personal pronoun of the third
// person, and that of "his" ("suyo") a possessive word that agrees as
// "yours" does. "this" before no noun group is the pronoun "esto".
#include <cstdint>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/main_pass_internal.h"
#include "engine/english_spanish/groups/that_groups.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr char kPronounMark = '}';
constexpr char kThisMark = 'c';  // the word mark of "this" at 1327
// The neuter "esto" as fixed text: the subject agreement would give it the
// gender of the pronoun itself ("este").
constexpr int16_t kFixedText = 32000;

// Word i begins a noun group that a determiner can stand before.
bool BeginsNounGroup(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return false;
  if (HasOneOf(e, i, 1, "nahs")) return true;
  return HasNounReading(e, i) != 0 || IsAdjectiveAt(e, i) != 0;
}

// The code head of a possessive determiner, as "my" and "their" carry it:
// no number of its own (an 'e' at 4 would make it the singular "a").
constexpr char kDeterminerHead[] = "t000000";

// The code head of a possessive that stands for its noun ("yours"): an
// adjective, so that it agrees with the noun it stands for ("es suya").
constexpr char kStandaloneHead[] = "a00000000";

void WriteHead(CEngine* e, int16_t w, const char* head) {
  for (int p = 0; head[p] != '\0'; ++p) PutLetter(e, w, p + 1, head[p]);
}

void MakePossessiveDeterminer(CEngine* e, int16_t w) { WriteHead(e, w, kDeterminerHead); }

// The kept pronoun reading is a personal pronoun ("her": "ella") rather than
// a possessive one ("his": "suyo").
bool KeepsPersonalPronoun(CEngine* e, int16_t w) {
  int16_t paradigms[1] = {0};
  int16_t forms[1] = {0};
  return GetWordParadigms(e, w, paradigms, forms, 1) == 0 || IsAdjParadigm101To110(e, paradigms[0]);
}

}  // namespace

void ChoosePossessiveOrPronoun(CEngine* e, int16_t w) {
  const bool pronoun = Has(e, w, 1, 'm') && Has(e, w, 7, 'p');
  // "his" is coded as the determiner; an -ing word after it is its verbal
  // noun ("his having left"), which the -ing rules read with the possessive.
  const bool determiner = Has(e, w, 1, 's') && Has(e, w, 5, 'p');
  if (!pronoun && !determiner) return;
  const int16_t next = static_cast<int16_t>(w + 1);
  if (BeginsNounGroup(e, next) || (determiner && InSentence(e, next) && Has(e, next, 1, 'g'))) {
    DropPronounTranslations(e, w);
    if (pronoun) MakePossessiveDeterminer(e, w);
    return;
  }
  if (g_laterRules.wordHasVariantMarker(e, w, kPronounMark) == 0) return;
  KeepPronounTranslations(e, w);
  if (!KeepsPersonalPronoun(e, w)) {
    WriteHead(e, w, kStandaloneHead);
    return;
  }
  PutLetter(e, w, 5, '3');
  PutLetter(e, w, 7, 'P');
}

bool ChooseDemonstrativePronoun(CEngine* e, int16_t w) {
  if (!Has(e, w, 1, '0') || !Has(e, w, 2, 't') || !Has(e, w, 1327, kThisMark)) return false;
  if (BeginsNounGroup(e, static_cast<int16_t>(w + 1))) return false;
  int16_t noPush = 1;
  MakeDemonstrativePronoun(e, kFixedText, 0, "esto", w, &noPush);
  return true;
}

}  // namespace en_es
