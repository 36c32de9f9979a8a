// "to her right" and "to John's right" with the built dictionary and the
// group test of this stage. After a possessive noun the particle reads "a la
// derecha de" only when "right" has no noun reading, since the noun takes a
// following noun into its group.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/groups/group_extent.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "testing/lexicon.h"

namespace en_es {
namespace {

class RightAfterPossessiveTest : public FormReadingsWindowTest {};

TEST_F(RightAfterPossessiveTest, HerIsAPossessiveDeterminer) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  Cut("Turn to her right.");
  ASSERT_EQ(Texts(), "Turn|to|her|right|.");
  EXPECT_EQ(Category(engine_, 3), 's');
  EXPECT_EQ(CodeLetter(engine_, 3, 5), 'p');
  EXPECT_TRUE(HasCodeClass(engine_, Token(3)->code, 'm'));
  ASSERT_EQ(ApplyPossessiveRules(engine_, 3), 1);
  EXPECT_EQ(Texts(), "Turn|to|her|right|.");
  EXPECT_EQ(Translation(4), "derecha#");
  EXPECT_EQ(std::string(Token(4)->code, 9), "n00ec000o");
}

TEST_F(RightAfterPossessiveTest, AnAdjectiveRightGoesIntoTheParticle) {
  auto list = BuildCase(engine_, {{"it", "m3"}, {"is", "v1"}, {"to", "="}, {"John's", "n000s"}, {"right", "a00000r"},
                                  {".", "."}});
  // The group from "John's" ends at it, so "to" is the preposition.
  EXPECT_EQ(IsGroupOfType(engine_, 4, 3, 4, 5, 0), 4);
  ASSERT_EQ(ApplyPossessiveRules(engine_, 4), 1);
  EXPECT_EQ(AllTexts(list.get()), "it#|is#|a la derecha de#|John's#|.#");
  EXPECT_EQ(list->Get(4)->code[4], 'c');
  engine_->wordList = nullptr;
}

TEST_F(RightAfterPossessiveTest, ANounRightJoinsThePossessiveGroup) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  // The dictionary's "right" is noun, adjective and adverb under one key.
  Cut("It is to John's right.");
  ASSERT_EQ(Texts(), "It|is|to|John's|right|.");
  EXPECT_EQ(Category(engine_, 4), 'n');
  EXPECT_EQ(CodeLetter(engine_, 4, 5), 's');
  EXPECT_TRUE(HasCodeClass(engine_, Token(5)->code, 'n'));
  EXPECT_EQ(GetAdjectiveFeature6At(engine_, 5), 'r');
  // The noun element of "John's" takes "right" in: no group ends at the
  // possessive, no preposition is found and the list stays.
  EXPECT_EQ(IsGroupOfType(engine_, 4, 3, 4, 5, 0), 5);
  EXPECT_EQ(ApplyPossessiveRules(engine_, 4), 0);
  EXPECT_EQ(Texts(), "It|is|to|John's|right|.");
}

}  // namespace
}  // namespace en_es
