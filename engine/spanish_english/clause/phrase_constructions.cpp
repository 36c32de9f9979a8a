// The relative and prepositional constructions the passes run at their
// cursor: "at the distance of", "why", a preposition joined into a quantity,
// "from ... to" ranges, and the noun group joined with its modifier, the
// governed preposition and the complement.
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using namespace phrase;

namespace {

// A1: a la distancia de N -> "at the distance of".
void TranslateDistance(CEngine* e, PhraseScanState& s) {
  const int c = s.pos;
  if (CodeAt(e, c - 1, 'p', 3) != 'a' || !Exists(e, c - 1) || !HasInAt(e, c, 'n', 65, "isjhg2e\xED") ||
      !HeadsEqual(e, c) || !Exists(e, c + 2) || CodeAt(e, c + 1, 'p', 3) != 'd' || AltCount(e, c + 2) != 1 ||
      !HasAt(e, c + 2, 'n', 65, 'N'))
    return;
  AbsorbPosition(e, c - 1, c);
  const int q = c - 1;
  s.pos = I16(q);
  AbsorbPosition(e, q + 1, q);
  AbsorbPosition(e, q + 1, q);
  MergeAnyOtherAt(e, I16(q), -1, -1, -1, -1);
  BuildTranslationFormsAt(e, I16(q));
  WordAddTranslation(e, FirstAlt(e, q), PhraseTextOf(PhraseText::kAtTheDistanceOf), 0);
  CWord* adverb = At(e, q);
  if (adverb == nullptr) return;
  adverb->wordClass = 'd';
  RewriteFirstReading(adverb, 'd', 2, "000000");
  NormalizeHomonymsLight(e, adverb);
  if (CHomonym* h = FirstHomonym(adverb)) {
    h->governments[0].govCode = 'd';
    h->governments[0].subCode = 't';
  }
}

// A2: preposition "por" and the interrogative "que" (accented) -> one subordinator "why".
void TranslateWhy(CEngine* e, PhraseScanState& s) {
  const int c = s.pos;
  if (CodeAt(e, c, 'p', 3) != 'o' || !Exists(e, c + 1) || !HasAt(e, c + 1, 'm', 3, 'Q') || AltCount(e, c + 1) != 1)
    return;
  AbsorbPosition(e, c + 1, c);
  SetTranslationAt(e, I16(c), PhraseTextOf(PhraseText::kWhy));
  CWord* why = At(e, c);
  if (why == nullptr) return;
  why->wordClass = 'j';
  RewriteFirstReading(why, 'j', 2, "a00fq0a");
  NormalizeHomonymsLight(e, why);
}

// --- "from ... to" ------------------------------------------------------------------------

// A group of article and numeral with a measure noun: code 32 in "ys", the
// first word a definite article, the second a numeral.
bool IsArticleNumeralGroup(CEngine* e, int p) {
  return HasInAt(e, p, 'n', kPosSecondSemantic, kMeasureWords) && CodeOf(e, FirstAlt(e, p), 't', 3) == 'a' && AltCount(e, p) >= 2 &&
         ClassIs(e, AltOf(e, p, 1), 'h');
}

enum class SecondGroup : uint8_t {
  kDigits,     // C1, C2: a group whose word is written in digits
  kSplit,      // C3, C4: article and numeral still apart
  kJoined,     // C5, C6: a joined article-numeral group
};

struct RangeRule {
  char startPreposition;  // code 3 of the preposition before c
  char endPreposition;    // code 3 of the preposition at c + 1
  int lastNeeded;         // c + lastNeeded must exist
  SecondGroup second;
};
constexpr RangeRule kRangeRules[] = {
    {'6', 'h', 3, SecondGroup::kDigits}, {'d', 'a', 3, SecondGroup::kDigits},
    {'6', 'h', 3, SecondGroup::kSplit},  {'d', 'a', 3, SecondGroup::kSplit},
    {'d', 'a', 2, SecondGroup::kJoined}, {'6', 'h', 2, SecondGroup::kJoined},
};
static_assert(std::size(kRangeRules) == 6);

bool SecondGroupFits(CEngine* e, int c, SecondGroup kind) {
  switch (kind) {
    case SecondGroup::kDigits:
      return CodeOf(e, FirstAlt(e, c + 2), 't', 3) == 'a' && TokenMarkOf(At(e, c + 2)) == 'H';
    case SecondGroup::kSplit:
      return CodeAt(e, c + 2, 't', 3) == 'a' && ClassAtIs(e, c + 3, 'h');
    case SecondGroup::kJoined:
      return IsArticleNumeralGroup(e, c + 2);
  }
  return false;
}

bool RangeRuleFits(CEngine* e, int c, const RangeRule& r) {
  return Exists(e, c - 1) && CodeAt(e, c - 1, 'p', 3) == static_cast<unsigned char>(r.startPreposition) &&
         IsArticleNumeralGroup(e, c) && Exists(e, c + r.lastNeeded) &&
         CodeAt(e, c + 1, 'p', 3) == static_cast<unsigned char>(r.endPreposition) && SecondGroupFits(e, c, r.second);
}

}  // namespace

void TranslatePrepositionalIdioms(CEngine* e, PhraseScanState& s, int16_t) {
  if (e == nullptr || !Exists(e, s.pos)) return;
  TranslateDistance(e, s);
  if (Exists(e, s.pos)) TranslateWhy(e, s);
}

void JoinPrepositionIntoQuantity(CEngine* e, PhraseScanState& s, int16_t) {
  const int c = s.pos;
  if (e == nullptr || CodeAt(e, c, 'p', 3) != 0xE2 || !Exists(e, c + 1) || !ClassAtIs(e, c + 1, 'n')) return;
  CWord* first = FirstAlt(e, c + 1);
  if (ClassIs(e, first, 'h') || Has(e, first, 's', 5, 'b')) Join(e, c, c + 1, c + 1);
}

void TranslateFromToRange(CEngine* e, PhraseScanState& s, int16_t) {
  const int c = s.pos;
  if (e == nullptr || !Exists(e, c)) return;
  // Every rule opens with one of the two prepositions: without it none fits.
  const unsigned char opening = CodeAt(e, c - 1, 'p', 3);
  if (opening != '6' && opening != 'd') return;
  for (const RangeRule& rule : kRangeRules) {
    if (!RangeRuleFits(e, c, rule)) continue;
    if (rule.second == SecondGroup::kSplit) {
      MakeNounAt(e, I16(c + 3));
      if (!Join(e, c + 2, c + 3, c + 3)) return;
    }
    SetTranslationAt(e, I16(c - 1), PhraseTextOf(PhraseText::kFrom));
    SetTranslationAt(e, I16(c + 1), PhraseTextOf(PhraseText::kTo));
    Join(e, c, c + 2, c + 2);
    return;
  }
}

namespace {

PhraseText RelativeFor(CEngine* e, int p) {
  const bool singular = CanBeSingularAt(e, p, 'n') != 0;
  const bool which = HasNounSemClassInAt(e, I16(p), "lgxy") != 0;
  if (singular) return which ? PhraseText::kWhichIs : PhraseText::kWhoIs;
  return which ? PhraseText::kWhichAre : PhraseText::kWhoAre;
}

void SetAdjectiveMarkAfter(CEngine* e, int p, int from, char mark, bool onlyNext) {
  for (int a = from; a < AltCount(e, p); ++a) {
    CWord* w = AltOf(e, p, a);
    if (onlyNext && !ClassIs(e, w, 'a')) return;
    WordSetCodeOfClass(e, w, 'a', 410, mark);
    if (onlyNext) return;
  }
}

}  // namespace

void JoinRelativeComplement(CEngine* e, int16_t p) {
  if (e == nullptr || !Exists(e, p) || !Exists(e, p + 3)) return;
  CWordSlot* slot = Slot(e, p);
  CWord* last = LastAlt(e, p);
  const int lastIndex = AltCount(e, p) - 1;
  if (slot->third == slot->current && last != nullptr) {
    const bool commaOrAnd = ClassOf(last) == ',' || CodeOf(e, last, 'c', 3) == 'y';
    if (!commaOrAnd && ClassIs(e, last, 'c')) {
      WordAddTranslation(e, At(e, p), PhraseTextOf(RelativeFor(e, p)), 1);
      SetAdjectiveMarkAfter(e, p, slot->current + 1, 'X', true);
    } else if (commaOrAnd && !HasAt(e, p, 'm', 3, 'A') && !HasAt(e, p, 'm', 3, 'N')) {
      DeleteAlternative(e, p, I16(lastIndex));
      slot = Slot(e, p);
      SetAdjectiveMarkAfter(e, p, slot->current + 1, '0', false);
    }
  }
  Join(e, p, p + 3, p);
}

namespace phrase {

// Pass A's last step at every position.
PhraseStep RunPrepositionalIdioms(CEngine* e, PhraseScanState& s, int16_t k) {
  TranslatePrepositionalIdioms(e, s, k);
  return PhraseStep::kNextPosition;
}

// Pass B's last step (B21 ends its step before it).
PhraseStep RunPrepositionIntoQuantity(CEngine* e, PhraseScanState& s, int16_t k) {
  JoinPrepositionIntoQuantity(e, s, k);
  return PhraseStep::kNextPosition;
}

}  // namespace phrase

}  // namespace es_en
