// The word-class rules of pronouns, subordinators and adverbs: "that" and
// "those" before "de", "another", "about ... more", "as", and coordinated
// adverbs joined into one word.
#include <string>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_pronouns.h"

namespace es_en {

using namespace word_class;

namespace {

// Three separate rules work here on the word at a position and its neighbours.
// TranslateAnotherThose removes only words to the right, so its position is passed by value.
// TranslateAs can fold in the word on the left, and moves the caller's position with it. A null
// word list marks the clause stage, where a pronoun also follows its antecedent and adverb pairs
// are joined without pairing by short code.
void Restrict(CEngine* e, int i, int j) { RestrictFeaturesAt(e, I16(i), I16(j), 0); }

int ReadingCount(CEngine* e, int p) { return V(e, p) ? W(e, p)->homonyms.Count() : 0; }

// A determiner (article) before the pronoun narrows both to their agreement.
void RestrictDeterminerBefore(CEngine* e, int p, char cls) {
  if (Has(e, p - 1, cls) && Single(e, p - 1) && Agrees(e, p - 1, cls, p, 'm')) Restrict(e, p - 1, p);
}

// Clause stage: a relative pronoun takes its antecedent's features and animacy.
void FollowAntecedent(CEngine* e, int p) {
  const int n = GroupNoun(e, p, 0);
  if (!V(e, n) || !HasCode(e, p, 'm', 3, 'q') || !Single(e, n)) return;
  Restrict(e, n, p);
  const int start = FindNounGroupStart(e, I16(n));
  // With the antecedent's group starting at 4, a separator at 3 and another noun group before it,
  // the pronoun may be plural even if the nearer noun is singular.
  if (V(e, start - 2) && Separator(e, start - 1) && HasGroupNoun(e, start - 1, 0)) AllowPluralAt(e, p, 'm');
  // A noun with no code in "apnxy" gives 'i'; one with such a code but none in "lgxy" gives 'a'.
  // Since x and y are in both lists, a noun with either leaves the animacy open.
  if (!HasCodeIn(e, n, 'n', kPosSemanticClass, "apnxy"))
    SetPronounAnimacyAt(e, p, 'i');
  else if (!HasCodeIn(e, n, 'n', kPosSemanticClass, "lgxy"))
    SetPronounAnimacyAt(e, p, 'a');
}

void ThatOrThose(CEngine* e, int p) {
  const bool plural = Plural(e, p, 'm');
  SetTranslationAt(e, I16(p), plural ? "those" : "that");
  CWord* w = W(e, p);
  const struct { int k; char ch; } kCodes[] = {{3, '0'}, {4, 'i'}, {5, '0'}, {6, '2'}, {7, 'x'}};
  for (const auto& c : kCodes) SetAll(w, c.k, c.ch);
}

// An empty position counts as having no modifier, so the folds below also work at the end of the
// words.
bool NoModifierAt(CEngine* e, int p, bool participle) {
  return !V(e, p) || (!Has(e, p, 'a') && !Has(e, p, 'd') && (!participle || !Has(e, p, 'e')));
}

}  // namespace

void TranslateAnotherThose(CEngine* e, int16_t p) {
  if (!V(e, p)) return;
  RestrictDeterminerBefore(e, p, 's');
  RestrictDeterminerBefore(e, p, 't');
  if (e->wordList == nullptr) FollowAntecedent(e, p);
  if (HasCodeIn(e, p, 'm', 3, "wzy") && V(e, p + 2) && CodeIs(e, p + 1, 'p', 3, 'd')) ThatOrThose(e, p);
  if (HasCode(e, p, 'm', 3, 'o') && CodeIs(e, p + 1, 'd', 3, 'm') && NoModifierAt(e, p + 2, true)) {
    Fold(e, p, p + 1);
    // The fold happens in either case; only the translation "another" depends on the features the
    // pronoun can take.
    if (CanBe(e, 7, 1, p, 'm')) SetCodedTranslationAt(e, p, I16(transfer::NounStart() + 1), 1, "another");
  }
  // The preposition goes only when the adjective agrees with the pronoun and modifies no noun to
  // its right; otherwise it still opens a real group.
  if (HasCode(e, p, 'm', 3, 'N') && V(e, p + 2) && CodeIs(e, p + 1, 'p', 3, 'd') && Single(e, p + 2) &&
      Has(e, p + 2, 'a') && FindModifiedNounRight(e, I16(p + 2)) < 0 && Agrees(e, p, 'm', p + 2, 'a'))
    Drop(e, p + 1);
  if (HasCode(e, p, 'm', 3, 'A') && CodeIs(e, p + 1, 'd', 3, 'm') && !CodeIs(e, p + 2, 'j', 3, 'e') &&
      NoModifierAt(e, p + 2, false)) {
    Fold(e, p, p + 1);
    CHomonym* first = FirstHomonym(W(e, p));
    if (first != nullptr) first->grammarCode[6] = '0';
    // After the fold, p + 1 is the word that stood at p + 2, so a "de" behind the adverb becomes
    // "about".
    if (CodeIs(e, p + 1, 'p', 3, 'd')) SetTranslationAt(e, I16(p + 1), "about");
    AddTranslationAt(e, p, "more", 1);
  }
}

void TranslateAs(CEngine* e, int16_t& p) {
  if (!V(e, p)) return;
  if (Single(e, p - 1) && Has(e, p - 1, 't')) {
    Fold(e, p, p - 1);
    --p;
  }
  // The position may have just moved, so these tests look at the word before the folded article.
  // "as" is set only inside a clause, not at its start or after a comma or conjunction.
  if (CodeIs(e, p, 'j', 3, 'c') && V(e, p - 1) && !Delimiter(e, p - 1) && !IsMark(e, p - 1, ',') &&
      !Has(e, p - 1, 'c')) {
    SetTranslationAt(e, p, "as");
    SetCodeOfClassAt(e, p, 'j', 2, 'h');
  }
}

void JoinCoordinatedAdverbs(CEngine* e, int16_t& p) {
  if (!V(e, p)) return;
  // Each adverb must have exactly one reading, and a pair whose first member is enclosed by commas
  // is left apart.
  if (V(e, p + 2) && Separator(e, p + 1) && Single(e, p + 2) && Has(e, p + 2, 'd') && CodeIs(e, p, 'd', 2, '0') &&
      !(IsMark(e, p - 1, ',') && IsMark(e, p + 1, ',')) && ReadingCount(e, p) == 1 && ReadingCount(e, p + 2) == 1) {
    FixWordTranslations(e, p);
    FixWordTranslations(e, I16(p + 2));
    // Once the separator is folded in, the second adverb stands at p + 1, which is why the calls
    // below use that index.
    JoinFold(e, p, p + 1, p);
    // Pairing by short code needs the word list; a one-reading pair joins alike.
    if (e->wordList != nullptr)
      MergeWordPair(e, p, I16(p + 1), I16(p + 1));
    else
      JoinWords(e, p, I16(p + 1), I16(p + 1));
    // Both words must still exist here for their spans to merge. The joined text is kept in the
    // second word, so dropping the first brings the result to p.
    e->wordInfo.MergeSpans(GetWordIdAt(e, p), GetWordIdAt(e, I16(p + 1)));
    Drop(e, p);
  }
  const char* lemma = V(e, p) ? GetLemmaAt(e, p) : nullptr;
  const size_t n = lemma != nullptr ? std::char_traits<char>::length(lemma) : 0;
  // The lemma is read after any join. A lemma that is a single comma passes both tests as well.
  if (n > 0 && lemma[0] == ',' && lemma[n - 1] == ',') SetAll(W(e, p), 404, ',');
}

}  // namespace es_en
