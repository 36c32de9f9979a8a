// The word-class rules of the noun-group transfer on small word fixtures,
// each case run in the word list (1-based) and in the sentence (0-based).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_adjective.h"
#include "engine/spanish_english/transfer/word_class_rules_determiners.h"
#include "engine/spanish_english/transfer/word_class_rules_noun.h"
#include "engine/spanish_english/transfer/word_class_rules_null.h"
#include "engine/spanish_english/transfer/word_class_rules_participle.h"
#include "engine/spanish_english/transfer/word_class_rules_pronouns.h"
#include "engine/spanish_english/transfer/word_class_rules_verb.h"

namespace es_en {

namespace {

using namespace pos_fixture;

constexpr Row Inf{0, 0, 0, 512};

// Describes one reading: class letter, feature rows, pairs of code index and letter, and
// translations. A word with several readings is written as a W with several of these.
R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}, std::vector<const char*> tr = {}) {
  return R{cls, rows, letters, tr};
}
W One(R r, const char* text = "w") { return W{{r}, text}; }
// The mark is the class letter of the reading, while the text stays "," even for a colon. Tests
// with Mark(':') therefore exercise the class letter and not the spelling.
W Mark(char mark) { return W{{Of(mark)}, ","}; }

// The parameter chooses the container: true for the word list, false for the sentence. Tests speak
// in indexes from 0 and convert them with Pos before calling a rule, so one test body covers both
// numberings.
class WordClassRulesTest : public PosTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool list() const { return GetParam(); }
  // The words at indexes 0, 1, ... as a word list or as one-word slots.
  void Build(const std::vector<W>& words) {
    // Starts from an empty container each time, so a test may call Build repeatedly and count
    // words afresh. Word pointers obtained before a new Build must not be used after it.
    if (list()) {
      words_.UseWordList({});
      for (const W& w : words) e()->wordList->Append(MakeWord(w));
      return;
    }
    words_.UseSentence({});
    for (const W& w : words) {
      CWord* word = MakeWord(w);
      // The slot is constructed from the word's value, so the temporary word is deleted here. The
      // word list branch hands over the pointer itself and must not delete it.
      e()->sentence->Append(new CWordSlot(*word, 0));
      delete word;
    }
  }
  // Index 2 is position 3 in the word list and position 2 in the sentence.
  int16_t Pos(int i) const { return static_cast<int16_t>(list() ? i + 1 : i); }
  int Index(int16_t p) const { return list() ? p - 1 : p; }
  // Looks the word up again on each call, because a rule may join or remove words and leave an
  // earlier pointer or index out of date.
  CWord* Word(int i) { return GetWordAt(e(), Pos(i)); }
  int Words() { return list() ? e()->wordList->Count() : e()->sentence->Count(); }
  char ClassOf(int i) { return Word(i)->homonyms.GetAt(0)->partOfSpeech; }
  char CodeOf(int i, int k) { return Word(i)->homonyms.GetAt(0)->grammarCode[k]; }
  // The translation texts of the first reading, blank-separated.
  std::string Texts(int i) {
    std::string out;
    const CHomonym* h = Word(i)->homonyms.GetAt(0);
    // Separate translations and one translation containing blanks give the same string here, so
    // "good and bad thing" says nothing about how many entries hold it. Tests that care look at
    // the last entry directly.
    for (int t = 0; t < h->Count(); ++t) out += (t > 0 ? " " : "") + std::string(h->GetAt(t)->text);
    return out;
  }
};

INSTANTIATE_TEST_SUITE_P(Stages, WordClassRulesTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "word_list" : "sentence"; });

// --- Articles, pronouns, numerals, determiners -----------------------------------------

TEST_P(WordClassRulesTest, article_before_de_and_a_noun_group_becomes_that) {
  Build({One(Of('t', {SgM})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}))});
  TranslateThatDeterminer(e(), Pos(0));
  EXPECT_EQ(ClassOf(0), 'm');
  EXPECT_EQ(Texts(0), "that");
  // The class is held twice, on the word and on its reading, and the rule has to change both
  // together.
  EXPECT_EQ(Word(0)->wordClass, 'm');
  EXPECT_EQ(Word(0)->homonyms.GetAt(0)->features[0][kFeaturePerson], 4);

  // Only the third word differs from the case above: a finite verb is no noun group, so the
  // article keeps its class 't'.
  Build({One(Of('t', {SgM})), One(Of('p', {}, {{3, 'd'}})), One(Of('v', {Finite}))});
  TranslateThatDeterminer(e(), Pos(0));
  EXPECT_EQ(ClassOf(0), 't');
}

TEST_P(WordClassRulesTest, pronoun_before_de_gives_those_when_it_can_be_plural) {
  const struct { Row row; const char* english; } cases[] = {{PlM, "those"}, {SgM, "that"}};
  for (const auto& c : cases) {
    Build({One(Of('m', {c.row}, {{3, 'w'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}))});
    TranslateAnotherThose(e(), Pos(0));
    EXPECT_EQ(Texts(0), c.english);
    EXPECT_EQ(CodeOf(0, 7), 'x');
  }
}

TEST_P(WordClassRulesTest, numeral_or_more_joins_into_one_numeral) {
  // For 'm' and '6' the numeral, "o" and the quantity word become one word, so 4 words become 2
  // with the noun left behind. The fixture gives the quantity word no translation, so "more" and
  // "less" come from the rule. Any join for 'o' would show as a count below 4.
  const struct { char code8; int words; const char* last; } cases[] = {
      {'m', 2, "more"}, {'6', 2, "less"}, {'o', 4, "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code8);
    Build({One(Of('h', {PlM}, {}, {"2"})), One(Of('c', {}, {}, {"or"}), "o"), One(Of('s', {PlM}, {{8, c.code8}})),
           One(Of('n', {PlM}))});
    TranslateNumeralQuantities(e(), Pos(0));
    ASSERT_EQ(Words(), c.words);
    const CHomonym* h = Word(0)->homonyms.GetAt(0);
    EXPECT_STREQ(h->GetAt(h->Count() - 1)->text, c.last);
    if (c.words == 2) {
      EXPECT_EQ(CodeOf(0, 3), '5');
    }
  }
}

TEST_P(WordClassRulesTest, numeral_after_a_determiner_without_a_noun_becomes_a_noun) {
  Build({One(Of('t', {PlM})), One(Of('h', {PlM}))});
  TranslateNumeralQuantities(e(), Pos(1));
  EXPECT_EQ(ClassOf(1), 'n');
  EXPECT_EQ(CodeOf(1, 32), 'H');
  EXPECT_EQ(CodeOf(1, 8), 'x');

  // A following word of class '0' is enough to stop the change, so the numeral keeps its class
  // 'h'.
  Build({One(Of('t', {PlM})), One(Of('h', {PlM})), One(Of('0'))});
  TranslateNumeralQuantities(e(), Pos(1));
  EXPECT_EQ(ClassOf(1), 'h');
}

TEST_P(WordClassRulesTest, coordinated_one_reading_adverbs_become_one_word) {
  const W slowly = One(Of('d', {}, {{2, '0'}}, {"slowly"})), carefully = One(Of('d', {}, {}, {"carefully"}));
  const W y = One(Of('c', {}, {}, {"and"}), "y");
  const W twoReadings = W{{Of('d', {}, {{2, '0'}}, {"slowly"}), Of('d', {}, {{2, '0'}}, {"slow"})}};
  // The first case turns 3 words into 1. In the second, commas enclose the adverb and all 4 words
  // stay. In the third, the first adverb has two readings, which rules out the join, so 3 words
  // stay. The position must remain on the starting word in each case.
  const struct { const char* name; std::vector<W> words; int at; int words_after; } cases[] = {
      {"joined", {slowly, y, carefully}, 0, 1},
      {"commas_on_both_sides", {Mark(','), slowly, Mark(','), carefully}, 1, 4},
      {"two_readings", {twoReadings, y, carefully}, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.words);
    int16_t p = Pos(c.at);
    JoinCoordinatedAdverbs(e(), p);
    EXPECT_EQ(Words(), c.words_after);
    EXPECT_EQ(p, Pos(c.at));
  }
}

TEST_P(WordClassRulesTest, your_and_approximately_from_the_determiner_letter) {
  W su = One(Of('s', {SgM}, {{8, '7'}}, {"his"}), "Su");
  su.caseMark = 'L';
  Build({One(Of('n', {SgM})), su});
  TranslateYourApproximately(e(), Pos(1));
  EXPECT_EQ(Texts(1), "your");
  // The capital belonged to the Spanish form of address, so the mark is cleared along with the
  // change to "your"; otherwise the English word would carry it in mid-sentence.
  EXPECT_EQ(Word(1)->caseMark, ' ');

  // At the start of a clause the capital says nothing about the meaning, so the translation "his"
  // has to survive.
  Build({su});  // clause-initial: no "your"
  TranslateYourApproximately(e(), Pos(0));
  EXPECT_EQ(Texts(0), "his");

  Build({One(Of('s', {PlM}, {{8, 'U'}}, {"some"})), One(Of('h', {PlM}))});
  TranslateYourApproximately(e(), Pos(0));
  EXPECT_EQ(Texts(0), "approximately");
}

// The subordinator folds the article before it and moves the caller's
// position onto itself, so that the driver does not skip the next word.
TEST_P(WordClassRulesTest, as_folds_the_article_and_moves_the_position) {
  Build({One(Of('n', {SgM})), One(Of('t', {SgM})), One(Of('j', {}, {{3, 'c'}}, {"how"}), "como")});
  int16_t p = Pos(2);
  TranslateAs(e(), p);
  // With the article at index 1 gone, "como" moves from index 2 to 1. In the word list the
  // position goes from 3 to 2, in the sentence from 2 to 1.
  EXPECT_EQ(p, Pos(1));
  ASSERT_EQ(Words(), 2);
  EXPECT_EQ(Texts(1), "as");
  EXPECT_EQ(CodeOf(1, 2), 'h');
}

// --- Adjectives --------------------------------------------------------------------------

// A comma between the adjective and one noun sends it to the other: it
// stands after its noun (position class 'b') or before it ('f').
TEST_P(WordClassRulesTest, comma_on_one_side_sends_the_adjective_to_the_other_noun) {
  // The adjective starts with 'a' at index 6, which is neither expected letter, so a rule that did
  // nothing would fail in both cases.
  const W noun = One(Of('n', {SgM})), adjective = One(Of('a', {SgM}, {{6, 'a'}}));
  const struct { const char* name; std::vector<W> words; int at; char place; } cases[] = {
      {"comma_before", {noun, Mark(','), adjective, noun}, 2, 'f'},
      {"comma_after", {noun, adjective, Mark(','), noun}, 1, 'b'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.words);
    int16_t p = Pos(c.at);
    TranslateSuchAsLike(e(), p);
    EXPECT_EQ(CodeOf(c.at, 6), c.place);
  }
}

TEST_P(WordClassRulesTest, such_as_before_a_colon_and_as_otherwise) {
  const struct { W after; const char* english; } cases[] = {{Mark(':'), "such as"}, {One(Of('n', {SgM})), "as"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    W after = c.after;
    Build({One(Of('a', {SgM}, {{32, '8'}}, {"such"})), One(Of('c', {}, {{3, '2'}}, {"as"}), "como"), after});
    int16_t p = Pos(0);
    TranslateSuchAsLike(e(), p);
    // The adjective and "como" merge into one conjunction and the word after them stays, so 3
    // words become 2. Code 3 also moves on from '2' to '3'.
    ASSERT_EQ(Words(), 2);
    EXPECT_EQ(ClassOf(0), 'c');
    EXPECT_EQ(Texts(0), c.english);
    EXPECT_EQ(CodeOf(0, 3), '3');
  }
}

TEST_P(WordClassRulesTest, per_year_is_given_once) {
  Build({One(Of('n', {SgM}, {{65, '%'}})), One(Of('a', {SgM, PlM}, {{32, 'D'}}, {"annual"}))});
  int16_t p = Pos(1);
  TranslateSuchAsLike(e(), p);
  EXPECT_EQ(Texts(1), "per year");
  // This letter marks the phrase as already given. The test then overwrites the translation with
  // "again" and repeats the call: a second run of the rule would bring back "per year", so the
  // unchanged text shows that the mark is respected.
  EXPECT_EQ(CodeOf(1, 410), 'X');
  SetTranslationAt(e(), Pos(1), "again");
  TranslateSuchAsLike(e(), p);
  EXPECT_EQ(Texts(1), "again");
}

TEST_P(WordClassRulesTest, adjective_after_an_article_alone_becomes_a_noun_with_one) {
  // Both adjectives become nouns, but the one with 's' at index 31 gets no "one" after it, giving
  // "best" and not "best one".
  const struct { char code31; const char* english; } cases[] = {{'0', "red one"}, {'s', "best"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    Build({One(Of('t', {SgM})), One(Of('a', {SgM}, {{6, 'a'}, {31, c.code31}}, {c.code31 == 's' ? "best" : "red"}))});
    int16_t p = Pos(1);
    TranslateSuchAsLike(e(), p);
    EXPECT_EQ(ClassOf(1), 'n');
    EXPECT_EQ(Texts(1), c.english);
    EXPECT_EQ(CodeOf(1, 8), 'x');
  }
}

TEST_P(WordClassRulesTest, adjective_after_a_quantifying_pronoun_becomes_a_noun_only_after_an_either_pronoun) {
  // "uno nuevo": a new one; "algo nuevo", "alguien nuevo": something new, somebody new.
  const struct { char code7; char cls; const char* english; } cases[] = {
      {'x', 'n', "new one"}, {'i', 'a', "new"}, {'a', 'a', "new"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code7);
    Build({One(Of('m', {SgM}, {{3, 't'}, {7, c.code7}})), One(Of('a', {SgM}, {{6, 'a'}}, {"new"}))});
    int16_t p = Pos(1);
    TranslateSuchAsLike(e(), p);
    EXPECT_EQ(ClassOf(1), c.cls);
    EXPECT_EQ(Texts(1), c.english);
  }
}

TEST_P(WordClassRulesTest, adjectives_after_the_neuter_article_become_one_thing) {
  // The letter 'o' at index 4 sets this article apart from the plain ones used in the other tests.
  const W lo = One(Of('t', {SgM}, {{4, 'o'}}, {"the"}), "lo");
  Build({lo, One(Of('a', {SgM}, {{6, 'd'}}, {"good"})), One(Of('c', {}, {}, {"and"}), "y"),
         One(Of('a', {SgM}, {{6, 'd'}}, {"bad"}))});
  int16_t p = Pos(1);
  TranslateSuchAsLike(e(), p);
  // The two adjectives and the conjunction fold into a single noun after "lo", so 4 words become
  // 2, and "thing" follows the last adjective once for the whole group.
  ASSERT_EQ(Words(), 2);
  EXPECT_EQ(ClassOf(1), 'n');
  EXPECT_EQ(CodeOf(1, 8), 'l');
  EXPECT_EQ(Texts(1), "good and bad thing");

  // "de" and a noun group after it: no "thing".
  Build({lo, One(Of('a', {SgM}, {{6, 'd'}}, {"good"})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}))});
  p = Pos(1);
  TranslateSuchAsLike(e(), p);
  // The adjective still becomes a noun before "de"; only the added word is withheld.
  EXPECT_EQ(ClassOf(1), 'n');
  EXPECT_EQ(Texts(1), "good");
}

// --- Nouns, participles, verbs --------------------------------------------------------------

TEST_P(WordClassRulesTest, noun_of_code_r_after_de_and_an_article_becomes_local) {
  Build({One(Of('n', {SgM}, {{2, 'c'}}, {"market"})), One(Of('p', {}, {{3, 'd'}}), "de"),
         One(Of('t', {SgF}, {{3, 'a'}}), "la"), One(Of('n', {SgF}, {{31, 'r'}}, {"town"}))});
  int16_t p = Pos(3);
  TranslateLocalAdjective(e(), p);
  // The preposition and the article are folded into the last noun, which moves from index 3 to 1
  // and leaves 2 words. The caller's position has to follow it, or it would point past the end.
  EXPECT_EQ(p, Pos(1));
  ASSERT_EQ(Words(), 2);
  EXPECT_EQ(ClassOf(1), 'a');
  EXPECT_EQ(Texts(1), "local");
  EXPECT_EQ(CodeOf(1, 2), 'c');
  EXPECT_EQ(CodeOf(1, 6), 'a');
}

TEST_P(WordClassRulesTest, after_a_plural_numeral_the_reading_spelled_like_its_lemma_goes) {
  W noun{{Of('n', {PlF}, {}, {"glasses"}), Of('n', {PlF}, {}, {"eyeglasses"})}, "gafas"};
  Build({One(Of('h', {PlF})), noun});
  // The first reading has a lemma equal to the word's text "gafas", while the second has "gafa".
  // Only the first is dropped, which leaves "eyeglasses".
  std::strcpy(Word(1)->homonyms.GetAt(0)->lemma, "gafas");
  std::strcpy(Word(1)->homonyms.GetAt(0)->shortCode, "\x11");
  std::strcpy(Word(1)->homonyms.GetAt(1)->lemma, "gafa");
  int16_t p = Pos(1);
  TranslateLocalAdjective(e(), p);
  ASSERT_EQ(Word(1)->homonyms.Count(), 1);
  EXPECT_EQ(Texts(1), "eyeglasses");

  // The last reading stays.
  Build({One(Of('h', {PlF})), One(Of('n', {PlF}, {}, {"glasses"}), "gafas")});
  std::strcpy(Word(1)->homonyms.GetAt(0)->lemma, "gafas");
  std::strcpy(Word(1)->homonyms.GetAt(0)->shortCode, "\x11");
  p = Pos(1);
  TranslateLocalAdjective(e(), p);
  EXPECT_EQ(Word(1)->homonyms.Count(), 1);
}

TEST_P(WordClassRulesTest, participle_after_an_article_alone_becomes_a_noun_with_one) {
  Build({One(Of('t', {SgM})), One(Of('v', {Participle}, {}, {"chosen"}))});
  std::strcpy(Word(1)->homonyms.GetAt(0)->shortCode, "abcdefghij");  // full: the mark still fits
  int16_t p = Pos(1);
  EXPECT_EQ(TranslateOne(e(), p), 0);
  EXPECT_EQ(ClassOf(1), 'n');
  EXPECT_EQ(CodeOf(1, 34), 'z');
  // The mark '1' goes in front and the last letter is dropped: ten letters "abcdefghij" become
  // "1abcdefghi", still ten, so the field does not grow.
  EXPECT_STREQ(Word(1)->homonyms.GetAt(0)->shortCode, "1abcdefghi");
  const CHomonym* h = Word(1)->homonyms.GetAt(0);
  EXPECT_STREQ(h->GetAt(h->Count() - 1)->text, "one");
}

TEST_P(WordClassRulesTest, participle_after_its_noun_becomes_an_adjective) {
  Build({One(Of('n', {SgM}, {{8, 'l'}})), One(Of('v', {Participle}, {{3, 'q'}}, {"built"}))});
  int16_t p = Pos(1);
  // In these tests the result is 1 when the participle becomes an adjective and 0 when it becomes
  // a noun or stays a verb, so a 0 does not mean that the word is unchanged.
  EXPECT_EQ(TranslateOne(e(), p), 1);
  EXPECT_EQ(ClassOf(1), 'a');
  EXPECT_EQ(CodeOf(1, 6), 'a');
  // The 'q' given to the participle at index 3 turns up at index 31 of the adjective.
  EXPECT_EQ(CodeOf(1, 31), 'q');
}

// "perro llamado Rex": a naming verb's participle keeps the name after it and
// stays a verb; any other participle before the name still becomes an adjective.
TEST_P(WordClassRulesTest, naming_participle_before_a_name_stays_a_verb) {
  // The first and third rows differ only in code 130, so 'K' alone keeps the participle a verb.
  // The second row shows that the name may also be a word with a noun reading.
  const struct { const char* name; char code130; R after; int16_t result; char cls; } cases[] = {
      {"unknown name", 'K', Of('0'), 0, 'v'},
      {"dictionary noun", 'K', Of('n', {SgF}), 0, 'v'},
      {"not a naming verb", ' ', Of('0'), 1, 'a'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build({One(Of('n', {SgM}, {{8, 'a'}}), "perro"), One(Of('v', {Participle}, {{130, c.code130}}, {"call"}), "llamado"),
           One(c.after, "Rex")});
    int16_t p = Pos(1);
    EXPECT_EQ(TranslateOne(e(), p), c.result);
    EXPECT_EQ(ClassOf(1), c.cls);
  }
}

TEST_P(WordClassRulesTest, participle_absorbs_the_negation_particle) {
  Build({One(Of('k', {}, {{3, 'x'}}, {"not"}), "no"), One(Of('v', {Participle}, {}, {"seen"}))});
  int16_t p = Pos(1);
  TranslateOne(e(), p);
  // The particle at index 0 disappears into the participle, which takes its place. The negation
  // survives only as 'n' at index 24, so losing that letter would reverse the meaning.
  EXPECT_EQ(p, Pos(0));
  ASSERT_EQ(Words(), 1);
  EXPECT_EQ(CodeOf(0, 24), 'n');
}

TEST_P(WordClassRulesTest, finite_verb_after_an_article_stays_untranslated) {
  Build({One(Of('t', {SgM})), One(Of('v', {Finite}, {}, {"eat"}), "come")});
  int16_t p = Pos(1);
  TranslateAfter(e(), p);
  // The reading turns into a null word: "eat" is discarded, the Spanish text stands as its own
  // translation, and 'U' at index 1 marks it the way the null word tests below mark theirs.
  EXPECT_EQ(ClassOf(1), '0');
  EXPECT_EQ(Word(1)->wordClass, '0');
  EXPECT_EQ(Texts(1), "come");
  EXPECT_EQ(CodeOf(1, 1), 'U');
}

TEST_P(WordClassRulesTest, infinitive_after_the_article_asks_for_the_gerund) {
  const W el = One(Of('t', {SgM}, {{3, 'a'}}), "el");
  Build({el, One(Of('v', {Inf}, {}, {"eat"}), "comer"), One(Of('c', {}, {}, {"and"}), "y"),
         One(Of('v', {Inf}, {}, {"drink"}), "beber")});
  int16_t p = Pos(1);
  TranslateAfter(e(), p);
  EXPECT_EQ(p, Pos(0));
  // "el comer y beber" becomes "comer y el beber": one word is lost at the front and one is added
  // before "beber", so the count stays 4 and the new article stands at index 2.
  ASSERT_EQ(Words(), 4);  // the article went into the first, a copy stands before the second
  EXPECT_EQ(ClassOf(0), 'v');
  EXPECT_EQ(CodeOf(0, 429), 'X');
  EXPECT_EQ(Word(0)->homonyms.GetAt(0)->features[0][8], 1024);
  EXPECT_EQ(ClassOf(2), 't');

  // After "a" and the article the infinitive is left alone.
  Build({One(Of('p', {}, {{3, 'a'}}), "a"), el, One(Of('v', {Inf}, {}, {"eat"}), "comer")});
  p = Pos(2);
  TranslateAfter(e(), p);
  EXPECT_EQ(Words(), 3);
  EXPECT_NE(CodeOf(2, 429), 'X');
}

// --- Null words -------------------------------------------------------------------------------

TEST_P(WordClassRulesTest, unknown_words_after_a_marked_one_are_joined_within_the_limits) {
  Build({One(Of('0', {}, {{1, 'U'}}, {"Foo"}), "Foo"), One(Of('0', {}, {}, {"bar"}), "bar")});
  int16_t p = Pos(1);
  TranslateNullWord(e(), p);
  EXPECT_EQ(p, Pos(0));
  ASSERT_EQ(Words(), 1);
  EXPECT_EQ(CodeOf(0, 1), 'U');

  // The marked word already holds 48 translations and "bar" would add one more. The join is
  // refused, but "bar" receives the 'U' mark itself, just as the word before it has.
  std::vector<const char*> many(48, "x");
  Build({One(Of('0', {}, {{1, 'U'}}, many), "Foo"), One(Of('0', {}, {}, {"bar"}), "bar")});
  p = Pos(1);
  TranslateNullWord(e(), p);
  EXPECT_EQ(Words(), 2);  // 49 translations do not fit
  EXPECT_EQ(CodeOf(1, 1), 'U');
}

TEST_P(WordClassRulesTest, bracketed_e_after_a_noun_disappears) {
  // The brackets are translations of the one word "e" and not words of their own, so removing that
  // word leaves only the noun.
  Build({One(Of('n', {SgM})), One(Of('0', {}, {}, {"(", "e", ")"}), "e")});
  int16_t p = Pos(1);
  TranslateNullWord(e(), p);
  EXPECT_EQ(Words(), 1);
}

// The token kind 'N' counts like 'W' after a determiner (the reading letter
// of a null word is '0', never 'N').
TEST_P(WordClassRulesTest, number_token_after_a_determiner_becomes_a_noun) {
  W token = One(Of('0', {}, {}, {"12b"}), "12b");
  // The token kind is a field of the word, separate from the class letter of its reading, so it is
  // set after One has built the word with class '0'.
  token.tokenClass = 'N';
  Build({One(Of('t', {SgM})), token});
  int16_t p = Pos(1);
  TranslateNullWord(e(), p);
  EXPECT_EQ(ClassOf(1), 'n');
  EXPECT_EQ(CodeOf(1, 8), 'x');
  EXPECT_EQ(CodeOf(1, 1), 'U');
}

}  // namespace

}  // namespace es_en
