// The word-class rules of articles, numerals and determiners: "that" for an
// article standing for a noun, numeral quantities ("two or more"), numerals
// used as nouns, "approximately" and "your".
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_determiners.h"

namespace es_en {

using namespace word_class;

namespace {

// Three separate rules, one each for an article, a numeral and a determiner, called with the
// word's position. Each first settles agreement or wording with its neighbours and may then turn
// the word into another class or merge following words into it. Merging deletes words, so the
// positions behind p shift during a rule.
void Restrict(CEngine* e, int i, int j) { RestrictFeaturesAt(e, I16(i), I16(j), 0); }

// Feature op on one class with one or two (column, value) pairs.
void SetColumns(CEngine* e, int p, char cls, int16_t c1, int16_t v1, int16_t c2 = -1, int16_t v2 = 0) {
  if (V(e, p)) ApplyFeatureOp(e, W(e, p), cls, 'x', c1, v1, c2, v2, -1, 0, -1, 0);
}

// An article before "de" and a noun group stands for the noun: "that".
void MakeThatPronoun(CEngine* e, int p) {
  SetTranslationAt(e, I16(p), "that");
  CWord* w = W(e, p);
  w->wordClass = 'm';
  MakeClass(w, 'm');
  const struct { int k; char ch; } kCodes[] = {{3, '0'}, {4, 'i'}, {5, '0'}, {6, '2'}, {7, 'x'}};
  for (const auto& c : kCodes) SetAll(w, c.k, c.ch);
  ApplyFeatureOp(e, w, 'm', '&', 0, 4, -1, 0, -1, 0, -1, 0);
}

// The article takes the noun's letter 2 (a non-NUL one).
void TakeNounCode2(CEngine* e, int p, int noun) {
  const int code2 = Code(e, noun, 'n', 2);
  if (code2 != 0) SetArticleCode2At(e, I16(p), static_cast<char>(code2));
}

// The word before must be unambiguous. A determiner, article or adjective also has to agree with
// the numeral; a 'd' preposition is enough without agreement.
bool DeterminerAgreesBefore(CEngine* e, int p) {
  const int d = p - 1;
  if (!Single(e, d)) return false;
  return (Has(e, d, 's') && Agrees(e, d, 's', p, 'h')) || (Has(e, d, 't') && Agrees(e, d, 't', p, 'h')) ||
         CodeIs(e, d, 'p', 3, 'd') || (Has(e, d, 'a') && Agrees(e, d, 'a', p, 'h'));
}

void MakeNumeralNoun(CEngine* e, int p) {
  CWord* w = W(e, p);
  w->wordClass = 'n';
  MakeClass(w, 'n');
  const struct { int k; char ch; } kCodes[] = {{4, '0'}, {5, '0'}, {8, 'x'}, {31, '0'}, {32, 'H'}, {35, '0'}};
  for (const auto& c : kCodes) SetAll(w, c.k, c.ch);
}

}  // namespace

void TranslateThatDeterminer(CEngine* e, int16_t p) {
  if (!V(e, p)) return;
  if (Single(e, p - 1) && HasCodeIn(e, p - 1, 's', 4, "ad") && Agrees(e, p - 1, 's', p, 't')) Restrict(e, p - 1, p);
  if (Has(e, p + 1, 'n') && Code(e, p, 't', 2) == Code(e, p + 1, 'n', 3)) TakeNounCode2(e, p, p + 1);
  if (V(e, p + 2) && CodeIs(e, p + 1, 'p', 3, 'd') && HasGroupNoun(e, p + 1, 1)) MakeThatPronoun(e, p);
  // The article reading is tested again because the line above may have turned the word into a
  // pronoun of class 'm', which must not take the noun's letter.
  if (Single(e, p + 1) && Has(e, p + 1, 'n') && Has(e, p, 't') && !Agrees(e, p, 't', p + 1, 'n'))
    TakeNounCode2(e, p, p + 1);
}

void TranslateNumeralQuantities(CEngine* e, int16_t p) {
  if (!V(e, p)) return;
  if (HasCode(e, p + 1, 'n', 65, '%') && !Singular(e, p, 0) && !Plural(e, p + 1, 'n')) {
    SetColumns(e, p, 'h', 1, 3, 6, 2);
    SetColumns(e, p + 1, 'n', 6, 2);
  }
  // A numeral that cannot be singular forces the plural on an article before it that has no plural
  // reading yet.
  if (!Singular(e, p, 0) && Has(e, p - 1, 't') && !Plural(e, p - 1, 't')) {
    KeepArticleReadingAt(e, I16(p - 1));
    AllowPluralAt(e, I16(p - 1), 't');
    SetColumns(e, p - 1, 't', 6, 2);
  }
  const char* lemma = GetLemmaOfClassAt(e, p, 'h');
  // For "cero" before a noun that can only be plural, the singular is opened on both words.
  if (V(e, p + 1) && CodeIs(e, p, 'h', 3, '0') && CodeIs(e, p, 'h', 2, '0') && lemma != nullptr &&
      std::strcmp(lemma, "cero") == 0 && Single(e, p + 1) && Has(e, p + 1, 'n') && !Singular(e, p + 1, 'n')) {
    AllowSingularAt(e, p);
    AllowSingularAt(e, I16(p + 1));
  }
  if (DeterminerAgreesBefore(e, p)) {
    Restrict(e, p - 1, p);
    // The numeral becomes a noun itself only when no group noun follows and the next word is not a
    // null word.
    if (!HasGroupNoun(e, p, 1) && !NullWord(e, p + 1)) MakeNumeralNoun(e, p);
  }
  const int more = Code(e, p + 2, 's', 8);
  // A quantity such as "dos o más" is merged into the numeral: with p = 2, the conjunction at 3 is
  // joined first, the comparative moves from 4 to 3 and is folded in, and the noun from 5 ends at
  // 3.
  if (V(e, p + 3) && Has(e, p + 1, 'c') && Single(e, p + 2) && (more == 'm' || more == '6') &&
      HasGroupNoun(e, p + 2, 1)) {
    JoinFold(e, p, p + 1, p);
    AddTranslationAt(e, p, more == 'm' ? "more" : "less", 1);
    Fold(e, p, p + 1);
    SetNumeralCode3At(e, p, '5');
  }
}

void TranslateYourApproximately(CEngine* e, int16_t p) {
  if (!V(e, p)) return;
  const int code8 = Code(e, p, 's', 8);
  if (code8 == 'U' && Single(e, p + 1) && Has(e, p + 1, 'h')) SetTranslationAt(e, p, "approximately");
  CWord* w = W(e, p);
  // A capital counts as the polite form only inside a clause. At the start of the sentence or
  // after a delimiter it may be there for position alone, so the word is left as it is. The mark
  // is then cleared.
  if (code8 == '7' && w->caseMark == 'L' && V(e, p - 1) && !Delimiter(e, p - 1)) {
    SetCodedTranslationAt(e, p, I16(transfer::AdjStart() + 1), 1, "your");
    W(e, p)->caseMark = ' ';
  }
  // Pairing readings by short code needs the word list.
  if (e->wordList != nullptr && Single(e, p + 2) && Has(e, p + 2, 's') && Separator(e, p + 1) && code8 != '0' &&
      code8 != 0 && code8 == Code(e, p + 2, 's', 8)) {
    MergeWordPair(e, p, I16(p + 1), p);
    MergeWordPair(e, p, I16(p + 2), p);
    // Deleted twice at the same position, because the second word moves down once the separator is
    // gone.
    Drop(e, p + 1);
    Drop(e, p + 1);
  }
}

}  // namespace es_en
