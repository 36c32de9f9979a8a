/*
 * Checks the single steps that turn the elements of a clause into Spanish: choosing prepositions,
 * placing pronouns, and adding or replacing small words such as que, los and tan. Most tests build
 * a sentence, make each word an element of its own, run one step and read back the text, the
 * paradigm and form of its items, or letters of the word's code. Because elements and words then
 * have the same numbers, an element number passed to a step also names the word to inspect. The
 * clitic candidates live in the engine and outlast a call, so the tests that check them set them
 * beforehand.
 */
#include "engine/english_spanish/synthesis/element_transfer_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class ElementTransferSteps : public FormEngineTest {
 protected:
  void OneWordElements() { OneWordLevel(); }
  const char* T(int i) const { return Word(i).translation; }
};

TEST_F(ElementTransferSteps, particle_preposition_is_taken_from_the_adverb_after_the_element) {
  // look | it | up: the government letter 0xFF waits for the particle.
  Sentence({"v0", "n0 1063=0xFF | libro/301/1", "d\xFF | arriba", "n0 | casa/451/1"});
  OneWordElements();
  // Neither 9 nor the "x" below is an expected result, so the 0 checked afterwards must have been
  // written by the call.
  int16_t value = 9;
  char text[kWordTranslationSize] = "x";
  EXPECT_EQ(ChooseElementPreposition(engine_, 2, 4, 1, &value, text), 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(ChooseElementPreposition(engine_, 2, 4, 0, &value, text), 1);  // flag 0: nothing chosen
  // Element 4 carries no letter at 1063, so there is no particle to look for.
  EXPECT_EQ(ChooseElementPreposition(engine_, 4, 4, 1, &value, text), 0);  // no government letter

  Sentence({"v0", "n0 1063=0xFF | libro/301/1", "n0 | casa/451/1"});
  OneWordElements();
  EXPECT_EQ(ChooseElementPreposition(engine_, 2, 3, 1, &value, text), 1);  // no particle: empty text
  EXPECT_STREQ(text, "");
}

TEST_F(ElementTransferSteps, noun_complement_of_a_verbal_noun_takes_de) {
  // the reading | of books: subclass 'g' without a governed preposition.
  Sentence({"ng | lectura/451/1", "n0 | libro/301/2"});
  OneWordElements();
  int16_t value = 7;
  int16_t kind = 0;
  char text[kWordTranslationSize] = "x";
  // The element passed is the complement; the noun that governs it is the one before, lectura.
  ChooseNounComplementPreposition(engine_, 2, &value, text, &kind, 1);
  EXPECT_STREQ(text, "de");
  EXPECT_EQ(value, 0);
  // 't' at 8 of the governing noun: no "de".
  Sentence({"ng00000t | lectura/451/1", "n0 | libro/301/2"});
  OneWordElements();
  ChooseNounComplementPreposition(engine_, 2, &value, text, &kind, 1);
  // The buffer still held "de" from the call above, so an empty text shows that the step clears it
  // when it chooses nothing.
  EXPECT_STREQ(text, "");
}

TEST_F(ElementTransferSteps, prepositional_pronoun_takes_form_4_and_becomes_the_clitic_candidate) {
  Sentence({"v0 | d/903/10", "p0 | a", "m0000_P | \x82l/703/1"});
  OneWordElements();
  // No candidate yet: both slots 0 and the letter '0'. The step fills the first free slot.
  engine_->pendingCliticFirst = 0;
  engine_->pendingCliticSecond = 0;
  engine_->pendingCliticLetter = '0';
  MarkPrepositionalPronoun(engine_, 3, 2, 1);
  // The pronoun came in with form 1; form 4 is the one used behind a preposition.
  EXPECT_EQ(Word(3).forms[0], 4);
  EXPECT_EQ(engine_->pendingCliticFirst, 3);
  EXPECT_EQ(engine_->pendingCliticLetter, 'a');

  // A second pronoun after "con": the second candidate with letter '1'.
  Sentence({"v0 | d/903/10", "p0 | a", "m0000_P | \x82l/703/1", "p0 | con", "m0000_P | ella/704/1"});
  OneWordElements();
  // Stands for a pronoun found earlier, so that the one at element 5 has to go into the second
  // slot.
  engine_->pendingCliticFirst = 3;
  engine_->pendingCliticSecond = 0;
  engine_->pendingCliticLetter = '0';
  MarkPrepositionalPronoun(engine_, 5, 4, 1);
  EXPECT_EQ(engine_->pendingCliticSecond, 5);
  EXPECT_EQ(engine_->pendingCliticLetter, '1');

  // After the "than" of a comparison (kind '8') the pronoun is a subject:
  // "que yo".
  Sentence({"a0 | inteligente/603/1", "p0008 | que", "m0000_P | m\xA1/701/4"});
  OneWordElements();
  MarkPrepositionalPronoun(engine_, 3, 2, 1);
  // The pronoun starts with form 4 here, so 1 shows that the step actively sets the subject form.
  EXPECT_EQ(Word(3).forms[0], 1);

  // So after "como" ("tan alto como yo"), also behind a mark ("como yo").
  for (const char* como : {"p\xBF" "00a | como", "p0 | \xFE\tcomo"}) {
    Sentence({"a0 | alt/601/1", como, "m0000_P | m\xA1/701/4"});
    OneWordElements();
    MarkPrepositionalPronoun(engine_, 3, 2, 1);
    EXPECT_EQ(Word(3).forms[0], 1) << como;
  }
}

TEST_F(ElementTransferSteps, que_goes_in_front_of_the_element) {
  Sentence({"v0", "n0"});
  OneWordElements();
  PrependQueToElement(engine_, ' ', 2, 0);
  EXPECT_STREQ(T(2), "que#");
  // An empty word takes que as its own item, with paradigm 32000, the number other words without
  // inflection carry in these tests.
  EXPECT_EQ(Word(2).paradigms[0], 32000);

  Sentence({"v0", "n0 | casa/451/1"});
  OneWordElements();
  PrependQueToElement(engine_, ' ', 2, 0);
  // Here que joins casa inside one item, which keeps paradigm 451, so the noun can still be
  // inflected. The literal is split because \x01 would otherwise read the c and a of casa as
  // further hex digits.
  EXPECT_STREQ(T(2), "que\x01" "casa#");
  EXPECT_EQ(Word(2).paradigms[0], 451);
}

TEST_F(ElementTransferSteps, consist_in_how_many_times_and_los) {
  Sentence({"v0 | consist/903/10", "n0 1327=b"});
  OneWordElements();
  TranslateConsistIn(engine_, 1, 0);
  // The & separates two items, so each has its own slot: the verb changes from paradigm 903 to 905
  // and keeps form 10, and en gets 32000/0.
  EXPECT_STREQ(T(1), "consist&en#");
  EXPECT_EQ(Slots(Word(1)), "905/10 32000/0");
  // The element after the verb is marked as well, with 'S' at 1070.
  EXPECT_EQ(Word(2).code[1070 - 1], 'S');

  Sentence({"j000q | cu\xA0nto", "a0 9=c | vez/452/2"});  // letter 8 of the adjective block of "times"
  OneWordElements();
  TranslateHowManyTimes(engine_, 2);
  // The connector's word takes the whole phrase, with cuánto made feminine plural to agree with
  // veces.
  EXPECT_STREQ(T(1), "cu\xA0ntas veces#");
  Sentence({"j000h | cu\xA0nto", "n0"});
  OneWordElements();
  TranslateHowManyTimes(engine_, 2);
  // With 'h' instead of 'q' at position 5 and a plain noun behind it, the connector becomes qué.
  EXPECT_STREQ(T(1), "qu\x82#");

  Sentence({"n0 | rico/601/1"});
  OneWordElements();
  PrependLosToElement(engine_, 1);
  // Searching backward from position 0 can only match there, so this tests the beginning and
  // leaves the rest of the text open.
  EXPECT_EQ(std::string(T(1)).rfind("los", 0), 0u) << T(1);
  EXPECT_EQ(Word(1).code[1341 - 1], 'X');
}

// "how old" (a connector with 'g' at 5) makes the linking verb after it
// tener in its own form; another connector or verb keeps its translation.
TEST_F(ElementTransferSteps, connector_of_age_makes_the_linking_verb_tener) {
  struct Case {
    const char* connector;
    const char* verb;
    const char* after;
    const char* slots;
  } const cases[] = {
      {"j000g | cu\xA0ntos a\xA4os", "v 14=r | /902/10 ; ^\test/907/10", "t#", "906/10"},
      {"j000k | d\xA2nde", "v 14=r | /902/10", "#", "902/10"},
      {"j000g | cu\xA0ntos a\xA4os", "v0 | com/904/10", "com#", "904/10"},
  };
  for (const Case& c : cases) {
    Sentence({c.connector, c.verb, "m00e3mP | /703/1"});
    OneWordElements();
    TranslateConnectorVerb(engine_, 1);
    // In the first case the two variants 902/10 and 907/10 give way to the single item t with
    // 906/10: the verb is replaced but its form, 10, is kept. The other rows lack either the 'g'
    // of the connector or the 'r' of the verb.
    EXPECT_STREQ(T(2), c.after) << c.connector << " " << c.verb;
    EXPECT_EQ(Slots(Word(2)), c.slots) << c.connector << " " << c.verb;
  }
}

TEST_F(ElementTransferSteps, de_with_the_article_follows_the_gender_marker) {
  struct Case {
    const char* name;
    std::string particle;
    std::string word;
    const char* particleAfter;
    const char* wordAfter;
  };
  // The markers for masculine and, below, feminine. They are strings of their own because \x17
  // written directly before casa would take c and a as hex digits.
  const std::string m = "\x17";
  const std::string f = "\x11";
  const Case cases[] = {
      {"no marker: nothing", "d0000g0c | de una", "n0 | casa/451/1", "de una#", "casa#"},
      {"marker, no particle: only the marker goes", "n0 | x", "n0 | " + m + "casa/451/1", "x#", "casa#"},
      {"'de una ' is one prefix", "d0000g0c | de una parte", "n0 | " + m + "libro/301/1", "#",
       "de un parte libro#"},
      {"masculine", "d0000g0c | de", "n0 | " + m + "libro/301/1", "#", "de un libro#"},
      {"feminine", "d0000g0c | de", "n0 | " + f + "casa/451/1", "#", "de una casa#"},
      {"'s' puts the article in front", "d0000g0s | de", "n0 | " + f + "casa/451/1", "#", "la de casa#"},
      {"a particle of several items keeps them", "d0000g0c | de & algo", "n0 | " + m + "libro/301/1",
       "de&algo#", "libro#"},
  };
  for (const Case& c : cases) {
    Sentence({c.particle, c.word});
    // Works on the word and the one before it. The particle's text moves into the word and leaves
    // "#" behind; with the masculine marker "de una parte" loses the prefix "de una " and gets "de
    // un " instead, giving "de un parte libro#".
    ChooseDeArticle(engine_, 2);
    EXPECT_STREQ(T(1), c.particleAfter) << c.name;
    EXPECT_STREQ(T(2), c.wordAfter) << c.name;
  }
}

TEST_F(ElementTransferSteps, degree_words_so_and_too) {
  // Split so that the escape \xA8 does not run on into the zeros after it.
  Sentence({"0\xA8" "00s | as\xA1", "a0 | grande/602/1"});
  OneWordElements();
  int16_t flag = 1;
  TransferDegreeWord(engine_, 1, &flag);
  EXPECT_STREQ(T(1), "tan#");
  EXPECT_EQ(Word(1).code[0], 'p');  // before no adverb: a preposition, handled again

  Sentence({"0\xA8" "00s | as\xA1", "d0 | pronto"});
  OneWordElements();
  TransferDegreeWord(engine_, 1, &flag);
  // The next word is an adverb this time, so the degree word stays one.
  EXPECT_EQ(Word(1).code[0], 'd');

  Sentence({"d000c | muy", "d0 | pronto"});
  OneWordElements();
  TransferAdverbElement(engine_, 1, 0);
  // It is the 'c' at position 5 that turns muy into demasiado.
  EXPECT_STREQ(T(1), "demasiado#");
}

TEST_F(ElementTransferSteps, government_letters_and_small_tests) {
  char kind = 'x';
  char letter = 'x';
  char noun[kCodeSize + 1];
  // Copies the terminator along with the blanks, since the array is one longer than the code.
  std::memcpy(noun, engine_->blankCode, sizeof noun);
  noun[1 - 1] = 'n';
  noun[7 - 1] = 't';
  // The noun has 't' at position 7, the letter asked for, so the step succeeds and gives 'm' with
  // kind 't'.
  EXPECT_EQ(ChooseGovernmentLetterForNoun(engine_, &kind, &letter, 't', nullptr, noun), 1);
  EXPECT_EQ(letter, 'm');
  EXPECT_EQ(kind, 't');
  EXPECT_EQ(ChooseGovernmentLetterForNoun(engine_, &kind, &letter, 'u', nullptr, noun), 0);
  // A letter the noun does not have resets the result to '0' instead of leaving the 'm' from
  // before.
  EXPECT_EQ(letter, '0');
  EXPECT_EQ(ChooseGovernmentLetterForClass(engine_, &kind, &letter, 'd', nullptr, noun, nullptr), 1);
  EXPECT_EQ(letter, 'B');

  Sentence({"v0 1329=1", "v0"});
  OneWordElements();
  // 1329=1 is what marks a verb as chained; the second verb lacks it.
  EXPECT_EQ(IsElementVerbChained(engine_, 1), 1);
  EXPECT_EQ(IsElementVerbChained(engine_, 2), 0);
  EXPECT_EQ(IsElementVerbChained(engine_, 7), 1);  // no such element
  // Both named hooks answer 0, while hook number 0 answers 1.
  EXPECT_EQ(ClauseTransferHook(engine_, kClauseHookNounAdjective), 0);
  EXPECT_EQ(ClauseTransferHook(engine_, kClauseHookAfterChainCheck), 0);
  EXPECT_EQ(ClauseTransferHook(engine_, 0), 1);
}

}  // namespace
}  // namespace en_es
