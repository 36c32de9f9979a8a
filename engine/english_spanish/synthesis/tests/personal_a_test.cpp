// The personal "a" before an animate object and tener's refusal of it
// before an indefinite object.
#include "engine/english_spanish/synthesis/personal_a.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// Runs the choice of the personal "a" at two levels. ApplyPersonalA gets a single word's code, a
// letter and flags, and its return value, text and found flag are checked.
// ChooseVerbObjectPreposition gets the verb's code and finds the object through the engine's
// clause, so that test must set elements and level after building the sentence. Both write their
// preposition into a buffer owned by the caller, and each table row builds its own sentence, with
// words counted from 1.
class PersonalATest : public FormEngineTest {};

TEST_F(PersonalATest, AnimateObjectCodes) {
  // The result is 1 when "a" is written. A thing gives the letter back, so 't' returns 't', and
  // the bare personal pronoun gives 0.
  struct Case {
    const char* name;
    const char* code;
    char letter;
    int16_t flags;
    int16_t result;
    const char* text;
  } const cases[] = {
      {"person noun", "n0 7=p", 't', 0, 1, "a"},
      {"animal noun", "n0 7=b", 't', 0, 1, "a"},
      {"animacy mark", "n0 1255=+", 't', 0, 1, "a"},
      {"x noun unless 1171 a", "n0 7=x", 't', 0, 't', ""},
      {"x noun with 1171 a", "n0 7=x 1171=a", 't', 0, 1, "a"},
      {"thing", "n0", 't', 0, 't', ""},
      {"thing under d still takes it", "n0", 'd', 0, 1, "a"},
      {"flag 1 makes the person a thing", "n0 7=p", 't', 1, 't', ""},
      {"personal pronoun without the exception letters", "m0 7=P", 't', 0, 0, ""},
      {"pronoun marked i", "m0 7=i", 't', 0, 1, "a"},
  };
  for (const Case& c : cases) {
    Sentence({std::string(c.code)});
    char text[1025] = "";
    int16_t found = 0;
    EXPECT_EQ(ApplyPersonalA(engine_, c.letter, text, Word(1).code, &found, c.flags), c.result) << c.name;
    EXPECT_STREQ(text, c.text) << c.name;
    // The found flag follows from the expected text: "a" must set it to 1, and "" must leave it at
    // 0.
    EXPECT_EQ(found, c.text[0] != '\0' ? 1 : 0) << c.name;
  }
  // A row already found under another letter: nothing is written.
  Sentence({"n0 7=p"});
  char text[1025] = "de";
  int16_t found = 1;
  // The result is 1 here too, so 1 alone does not tell a caller that this call wrote the text.
  EXPECT_EQ(ApplyPersonalA(engine_, 'E', text, Word(1).code, &found, 0), 1);
  EXPECT_STREQ(text, "de");
}

// Verb, then the object: an optional opening word and its head.
TEST_F(PersonalATest, VerbObjectTakesItUnlessTenerHasAnIndefiniteObject) {
  constexpr const char* kKnow = "v0 12=t 1213=t | conoc/950/1";
  // Apart from stem and paradigm, only the mark 1209=h sets this verb off from kKnow.
  constexpr const char* kHave = "v0 12=t 1213=t 1209=h | t/906/1";
  struct Case {
    const char* name;
    const char* verb;
    const char* opening;  // null: the head opens the object
    const char* head;
    const char* text;
  } const cases[] = {
      {"know the teacher", kKnow, "t00 | el/716/1", "n00e00p00 | profesor/301/1", "a"},
      {"know Mary", kKnow, nullptr, "n00s0\x1Cp00 | Mary/32000/0", "a"},
      {"know the dog", kKnow, "t00 | el/716/1", "n00e00b00 | perro/301/1", "a"},
      {"know the house", kKnow, "t00 | la/716/1", "n00e00000 | casa/451/1", ""},
      {"know a teacher", kKnow, "t00e | un/724/1", "n00e00p00 | profesor/301/1", "a"},
      {"have a friend", kHave, "t00e | un/724/1", "n00e00p00 | amigo/301/1", ""},
      {"have two friends", kHave, "h00m000 | dos/32000/0", "n00m00p00 | amigo/301/2", ""},
      {"have some friends", kHave, "s00r00 | algun/601/1", "n00m00p00 | amigo/301/2", ""},
      {"have friends", kHave, nullptr, "n00m00p00 | amigo/301/2", ""},
      {"have my friends", kHave, "t00 | mi/603/1", "n00m00p00 | amigo/301/2", "a"},
      {"have Mary", kHave, nullptr, "n00s0\x1Cp00 | Mary/32000/0", "a"},
  };
  for (const Case& c : cases) {
    // The object is the second element either way. With an opening word it starts at 2 and has its
    // head at 3; without one, word 2 is both.
    if (c.opening != nullptr) {
      Sentence({c.verb, c.opening, c.head, ". | ./32000/0"});
      SetElements(engine_, {{1, 1}, {2, 3}, {4, 4}});
    } else {
      Sentence({c.verb, c.head, ". | ./32000/0"});
      SetElements(engine_, {{1, 1}, {2, 2}, {3, 3}});
    }
    SetLevel(engine_, 1, {1, 3, 0, 'm'});
    int16_t value = 7;
    // The text starts as "x", so a row expecting "" shows that the call empties the buffer and
    // does not merely leave it alone.
    char text[1025] = "x";
    EXPECT_EQ(ChooseVerbObjectPreposition(engine_, Word(1).code, &value, text, 2), 1) << c.name;
    EXPECT_STREQ(text, c.text) << c.name;
  }
}

}  // namespace
}  // namespace en_es
