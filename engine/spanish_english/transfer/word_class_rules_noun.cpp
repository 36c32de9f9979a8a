// The word-class rule of nouns: agreement with the determiner before, the
// number-marked readings, a particle and coordinated nouns joined in,
// compounds split before an adjective, the code-65 choice, and "local".
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/transfer/compound_nouns.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_noun.h"

namespace es_en {

using namespace word_class;

namespace {

// Each helper tests and edits the words around one position, and TranslateLocalAdjective runs them
// in a fixed order. The determiner narrows the noun's features first, because the number tests in
// the later steps read those features. Readings are then dropped, words joined or split, and codes
// chosen last, on the word that remains. Joining a particle and MakeLocal move the position left;
// it is passed by reference there, so the caller ends on the surviving word.
void Restrict(CEngine* e, int i, int j) { RestrictFeaturesAt(e, I16(i), I16(j), 0); }

// After a numeral that needs the plural: the 0x11 readings spelled like
// their lemma go, never the word's last reading.
void DropSingularSpellings(CEngine* e, int p) {
  CWord* w = W(e, p);
  const size_t length = std::strlen(w->text);
  // Starting at Count() - 2 leaves the last reading unexamined, so a word with one reading skips
  // the loop. Walking down keeps the indexes still to visit valid after a RemoveAt.
  for (int i = w->homonyms.Count() - 2; i >= 0; --i) {
    CHomonym* h = w->homonyms.GetAt(i);
    // Only lengths are compared: text "casa" with lemma "casa" (4 and 4) matches, while "casas"
    // with lemma "casa" (5 and 4) stays.
    if (h->partOfSpeech == 'n' && std::strlen(h->lemma) == length && std::strchr(h->shortCode, '\x11') != nullptr)
      w->homonyms.RemoveAt(i);
  }
}

void RestrictDeterminer(CEngine* e, int p) {
  const int d = p - 1;
  if (!Single(e, d)) return;
  if ((Has(e, d, 's') && Agrees(e, d, 's', p, 'n')) || (Has(e, d, 't') && Agrees(e, d, 't', p, 'n')) ||
      (HasCode(e, d, 'a', 6, 'f') && Agrees(e, d, 'a', p, 'n'))) {
    Restrict(e, d, p);
  } else if (Has(e, d, 'h') && Agrees(e, d, 'h', p, 'n')) {
    // CanBe is asked before Restrict narrows the pair, so it judges the noun's features as they
    // stood on entry.
    if (!CanBe(e, 7, 1, p, 'n')) DropSingularSpellings(e, p);
    Restrict(e, d, p);
  }
}

// A noun that cannot be plural loses its \x11 readings, one that can only be plural loses the
// twins without that mark, and one open to both numbers keeps both kinds. The result therefore
// depends on RestrictDeterminer having run.
void ChooseNumberReadings(CEngine* e, int16_t p) {
  // The number tests only matter to a word with plural-sense readings.
  if (FindHomonymWithShortCodeCharAt(e, p, "\x11") != 0) {
    if (!Plural(e, p, 'n'))
      DropByShortCodeAt(e, p, "\x11", 0);
    else if (!Singular(e, p, 'n'))
      DropNounTwinsWithoutShortCodeCharAt(e, p, "\x11");
  }
  DropByShortCodeAt(e, p, "\x12", 0);
}

bool Comma(CEngine* e, int p) { return IsMark(e, p, ','); }
bool DePreposition(CEngine* e, int p) { return CodeIs(e, p, 'p', 3, 'd') || CodeIs(e, p, 'p', 6, 'd'); }

// The pattern is the noun at p, a comma or conjunction at p + 1 and an adjective at p + 2. The
// split also needs equal case marks on noun and adjective.
void SplitBeforeCoordinatedAdjectives(CEngine* e, int16_t p) {
  CWord* w = W(e, p);
  if (GetCode350At(e, p) != 'n' || (w->enclosureMark != ' ' && w->enclosureMark != '0')) return;
  if (!V(e, p + 2) || !(Comma(e, p + 1) || Has(e, p + 1, 'c')) || !Has(e, p + 2, 'a')) return;
  if (HasCode(e, p + 2, 'a', kPosSecondSemantic, '8') && V(e, p + 3) && (CodeIs(e, p + 3, 'c', 3, '2') || CodeIs(e, p + 3, 'p', 3, 'x')))
    return;
  if (w->caseMark == W(e, p + 2)->caseMark) SplitNounAdjectiveCompound(e, p);
}

// True means the compound stays whole. That holds when nothing follows or when the compound itself
// agrees with the adjective or participle after it, since that word can then modify the whole.
bool DeSplitSkipped(CEngine* e, int p) {
  if (!V(e, p + 1) || Agrees(e, p, 'n', p + 1, 'a') || Agrees(e, p, 'n', p + 1, 'e')) return true;
  // A compound that is itself the noun of a "de" group, with or without an article between, is not
  // split again.
  if (p > 2 && DePreposition(e, p - 1) && HasGroupNoun(e, p - 1, 0)) return true;
  if (p > 3 && DePreposition(e, p - 2) && CodeIs(e, p - 1, 't', 3, 'a') && HasGroupNoun(e, p - 2, 0)) return true;
  // With no adjective or participle next, a split is still allowed before a coordinated group:
  // separator at p + 1, "de" at p + 2 and a noun to its right.
  if (!Has(e, p + 1, 'a') && !Has(e, p + 1, 'e'))
    return !(V(e, p + 3) && CodeIs(e, p + 2, 'p', 3, 'd') && HasGroupNoun(e, p + 2, 1) &&
             (Comma(e, p + 1) || Has(e, p + 1, 'c')));
  return false;
}

// A comma after the noun, and before its group "de" with a noun of a
// coordinated "de" group: the compound belongs to that coordination.
bool CoordinatedDeGroupBefore(CEngine* e, int p) {
  // In "A de B, de C" with p on C, s - 1 is the second "de", s - 2 the comma, m is B, and the word
  // before B's group is the first "de".
  const int s = FindNounGroupStart(e, I16(p));
  if (!V(e, s - 2) || !Has(e, s - 1, 'p') || !Comma(e, s - 2)) return false;
  const int m = GroupNoun(e, s - 2, 0);
  if (!V(e, m)) return false;
  const int before = FindNounGroupStart(e, I16(m)) - 1;
  return V(e, before) && Has(e, before, 'p') && DePreposition(e, before);
}

void SplitDeCompoundBeforeAdjective(CEngine* e, int16_t p) {
  // Only a word written with a blank holds " de ": the other tests cost more.
  if (std::strchr(W(e, p)->text, ' ') == nullptr || DeSplitSkipped(e, p)) return;
  char head[128] = {}, tail[128] = {};
  if (SplitDeCompoundText(e, p, head, tail) == 0) return;
  if (Comma(e, p + 1) && CoordinatedDeGroupBefore(e, p)) return;
  // The join is tried at p + 2, beyond the head and the preposition, where the tail can meet the
  // adjective.
  if (SplitDeCompound(e, p, head, tail) != 0) JoinNounAdjectiveEntry(e, I16(p + 2));
}

void JoinCoordinatedNouns(CEngine* e, int16_t p) {
  if (!V(e, p + 2) || !Has(e, p + 2, 'n') || !Separator(e, p + 1)) return;
  // The preceding adjective must be plural only while both nouns are singular only: the adjective
  // then belongs to the pair, so the joined word has to accept the plural.
  if (!Single(e, p - 1) || !HasCodeIn(e, p - 1, 'a', 6, "afe") || Singular(e, p - 1, 'a')) return;
  if (Plural(e, p, 'n') || Plural(e, p + 2, 'n')) return;
  // Both calls name p + 1: once the separator is taken in, the second noun has moved down to that
  // place.
  JoinFold(e, p, p + 1, p);
  JoinFold(e, p, p + 1, p);
  AllowPluralAt(e, p, 'n');
}

// Gives 't' for a noun that can be plural, is coordinated with a noun holding one of the listed
// codes, or is followed by "de" and a noun with code 31 in "dbc", directly or after one modifier.
// Otherwise the answer is 'n'.
char Code65Letter(CEngine* e, int p) {
  if (Plural(e, p, 'n')) return 't';
  if (V(e, p + 2) && Separator(e, p + 1) && HasCodeIn(e, p + 2, 'n', 65, "atuy")) return 't';
  if (V(e, p - 2) && Separator(e, p - 1) && HasCodeIn(e, p - 2, 'n', 65, "atuy")) return 't';
  if (V(e, p + 2) && CodeIs(e, p + 1, 'p', 3, 'd') && HasCodeIn(e, p + 2, 'n', 31, "dbc")) return 't';
  if (V(e, p + 3) && CodeIs(e, p + 1, 'p', 3, 'd') && HasCodeIn(e, p + 3, 'n', 31, "dbc") &&
      PreModifier(e, p + 2, p + 3))
    return 't';
  return 'n';
}

void ChooseCode65(CEngine* e, int16_t p) {
  // Both letters must be present among the readings, so whichever one Code65Letter returns has a
  // reading to keep.
  if (!HasCode(e, p, 'n', 65, 't') || !HasCode(e, p, 'n', 65, 'n')) return;
  if (V(e, p - 1) && PreModifier(e, p - 1, p)) return;
  WordKeepClassReadingWithCode(e, W(e, p), 'n', 65, Code65Letter(e, p));
}

// "el mercado de la ciudad" kind: a noun of code 31 'r' after "de" and an
// article becomes the adjective "local" where the preposition stood.
void MakeLocal(CEngine* e, int16_t& p) {
  if (!HasCode(e, p, 'n', 31, 'r') || !V(e, p - 3) || !CodeIs(e, p - 1, 't', 3, 'a') ||
      !CodeIs(e, p - 2, 'p', 3, 'd'))
    return;
  // A noun with its own modifier or "de" group after it stays a noun, because the single word
  // "local" would leave that material without its head.
  if (V(e, p + 1) && (PostModifier(e, p + 1, p) || CodeIs(e, p + 1, 'p', 3, 'd'))) return;
  const int n = GroupNoun(e, p - 2, 0);
  if (!V(e, n)) return;
  // The noun before the preposition supplies code 2 for the new adjective; 0 means there is no
  // code to copy.
  const int code2 = Code(e, n, 'n', 2);
  // With the noun at 8, the article at 7 goes first and the preposition, then at 6, second, so p
  // ends at 6.
  Fold(e, p, p - 1);
  --p;
  Fold(e, p, p - 1);
  --p;
  SetTranslationAt(e, p, "local");
  CWord* w = W(e, p);
  MakeClass(w, 'a');
  if (code2 != 0) SetAll(w, 2, static_cast<char>(code2));
  const struct { int k; char ch; } kCodes[] = {{4, '0'}, {5, '0'}, {6, 'a'}, {7, '0'}};
  for (const auto& c : kCodes) SetAll(w, c.k, c.ch);
  // This range includes position 31, so the 'r' that selected the noun does not survive on the
  // adjective.
  for (int k = 30; k <= 34; ++k) SetAll(w, k, '0');
  NormalizeHomonyms(e, w);
}

}  // namespace

void TranslateLocalAdjective(CEngine* e, int16_t& p) {
  if (e == nullptr || !V(e, p)) return;
  RestrictDeterminer(e, p);
  ChooseNumberReadings(e, p);
  if (CodeIs(e, p - 1, 'k', 3, '1')) {
    JoinFold(e, p - 1, p, p);
    --p;
  }
  SplitBeforeCoordinatedAdjectives(e, p);
  if (!V(e, p)) return;
  SplitDeCompoundBeforeAdjective(e, p);
  if (!V(e, p)) return;
  JoinCoordinatedNouns(e, p);
  if (!Singular(e, p, 'n') || (Single(e, p - 1) && Has(e, p - 1, 'h'))) KeepByShortCodeAt(e, p, "\xB8");
  ChooseCode65(e, p);
  MakeLocal(e, p);
  // If MakeLocal has turned the word into an adjective, this noun test fails and the step is
  // passed over.
  if (HasCodeIn(e, p, 'n', kPosSemanticClass, "nya") && V(e, p - 1) && !Plural(e, p, 'n') && CodeIs(e, p - 1, 't', 3, 'a') &&
      Plural(e, p - 1, 't'))
    AllowBothPluralAt(e, p);
}

}  // namespace es_en
