// The comma rules over short sentences built from the record notation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// One sentence and what InsertCommaBefore must do at word c, counted from 1. Result and changed
// are separate facts: before a coordinating conjunction that follows a comma the answer is 1
// although no word changes.
struct CommaCase {
  const char* name;
  std::vector<std::string> words;
  int16_t c;
  int16_t result;
  int16_t changed;       // the word that takes the comma, 0 none
  // Null where changed is 0; it is read only at the changed word, so those rows never touch it.
  const char* text;      // its translation afterwards
};

// The comma joins the text already there with \x01, so gato becomes ",\x01gato#", while an empty
// word becomes ", #". In the third row c is 4, but the empty word 3 takes the comma and casa stays
// as it was.
const CommaCase kCommas[] = {
    {"in front of the word", {"n0 | perro", "n0 | gato"}, 2, 1, 2, ",\x01gato#"},
    {"no second comma after a comma word", {"n0 | perro", "x0 | ,", "n0 | gato"}, 3, 0, 0, nullptr},
    {"an empty word before takes the comma", {"n0 | perro", "n0 | gato", "d0 | @", "n0 | casa"}, 4, 1, 3, ", #"},
    {"an empty word itself becomes the comma", {"n0 | perro", "n0 | gato", "n0 | @"}, 3, 1, 3, ", #"},
    {"no comma needed for a coordinating conjunction after a comma",
     {"n0 | perro", ",0 | @", "cc 5=n | y"}, 3, 1, 0, nullptr},
    {"nor after a comma and an adverb", {"n0 | perro", ",0 | ,", "d0 | luego", "cc 5=n | y"}, 4, 1, 0, nullptr},
    {"after a comma only a conjunction", {"n0 | perro", ",0 | @", "n0 | gato"}, 3, 0, 0, nullptr},
    {"in front of the opening quote", {"n0 | perro", "\"0 3=( | \"", "n0 | gato"}, 3, 1, 2, ",\x01\"#"},
    {"after a closing quote word, the next word", {"n0 | perro", "\"0 3=) | \"", "n0 | gato"}, 2, 1, 3, ",\x01gato#"},
    {"none for a bracket word of fixed text", {"n0 | perro", ")0 | )"}, 2, 0, 0, nullptr},
    {"none for a lone punctuation word", {"n0 | perro", ".0 | ."}, 2, 0, 0, nullptr},
    {"none for a dash", {"n0 | perro", "n0 | -"}, 2, 0, 0, nullptr},
    {"none after the sentence's opening quote", {"\"0 | \"", "n0 | gato"}, 2, 0, 0, nullptr},
    {"none when the variants begin with one", {"n0 | perro", "n0 | ,\x01gato"}, 2, 0, 0, nullptr},
    {"none at the clause start", {"n0 | perro"}, 1, 0, 0, nullptr},
};

class CommaRulesTest : public FormEngineTest {};

TEST_F(CommaRulesTest, puts_a_comma_where_spanish_needs_one) {
  for (const CommaCase& c : kCommas) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : c.words) builder.Word(w);
    builder.Build();
    // Copied before the call because the translations are edited in place; the loop below needs
    // the old texts to show that no other word was touched.
    std::vector<std::string> before;
    for (int i = 1; i <= engine_->wordCount; ++i) before.push_back(Word(i).translation);
    EXPECT_EQ(InsertCommaBefore(engine_, c.c, 0, 0), c.result) << c.name;
    for (int i = 1; i <= engine_->wordCount; ++i) {
      // Words count from 1, so changed 0 matches none of them and the whole sentence has to stay
      // the same.
      if (i == c.changed) {
        EXPECT_EQ(std::string(Word(i).translation), c.text) << c.name;
        // The comma is also recorded in the word's code, at index 1171 counted from 0.
        EXPECT_EQ(Word(i).code[1171], ',') << c.name;
      } else {
        EXPECT_EQ(std::string(Word(i).translation), before[size_t(i - 1)]) << c.name << " word " << i;
      }
    }
  }
}

TEST_F(CommaRulesTest, the_lower_bound_stops_the_comma) {
  Sentence({"n0 | perro", "n0 | gato", "n0 | casa"});
  // With bound 0 the table above expects a comma before word 2 of perro, gato; bound 1 alone turns
  // the answer into 0.
  EXPECT_EQ(InsertCommaBefore(engine_, 2, 1, 0), 0);
  // Word 9 lies past the three words of the sentence and is refused.
  EXPECT_EQ(InsertCommaBefore(engine_, 9, 0, 0), 0);
  // Flag 1 leaves the conjunction test to a comma before.
  Sentence({"n0 | perro", "c0 | y", "n0 | gato"});
  // Word 2 is the conjunction y, which blocks the comma before word 3 unless the flag is 1.
  EXPECT_EQ(InsertCommaBefore(engine_, 3, 0, 0), 0);
  EXPECT_EQ(InsertCommaBefore(engine_, 3, 0, 1), 1);
}

TEST_F(CommaRulesTest, inner_commas_and_variant_beginnings) {
  EXPECT_EQ(HasInnerComma("a, b#"), 1);
  EXPECT_EQ(HasInnerComma("a,"), 0);
  EXPECT_EQ(HasInnerComma(nullptr), 0);
  // Two variants, "de la" and "del", behind a mark that ends at the tab. The mark is not part of
  // the text compared, so both begin with "de"; "de " fails because "del" has no blank there.
  Sentence({"n0 | \x06\tde la ; del", "n0 28=N | de"});
  EXPECT_EQ(AllVariantsBeginWith(engine_, 1, "de"), 1);
  EXPECT_EQ(AllVariantsBeginWith(engine_, 1, "de "), 0);
  EXPECT_EQ(AllVariantsBeginWith(engine_, 1, ""), 1);
  EXPECT_EQ(AllVariantsBeginWith(engine_, 1, nullptr), 0);
  // The text is exactly "de", yet 28=N at the word makes the answer 0.
  EXPECT_EQ(AllVariantsBeginWith(engine_, 2, "de"), 0);
}

}  // namespace
}  // namespace en_es
