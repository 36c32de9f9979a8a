// The verb complement check on clause elements and groups, and the scan for
// the complement of a level's predicate.
#include "engine/english_spanish/synthesis/verb_complement_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

constexpr const char* kTo = "t | ";
constexpr const char* kGo = "i | ir/903/1";
// A verb whose usage letter 'q' (position 12 under 'm' at 1279) takes an
// infinitive with nothing between.
constexpr const char* kUsageVerb = "v000vx00000q 1279=m | quer/903/8";

class ComplementTest : public FormEngineTest {
 protected:
  // Words with their elements; the infinitive "to go" is one element.
  void Clause(std::vector<std::string> words, std::vector<ElementNote> elements, int16_t subject = 1) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    ClauseWorkspace& c = engine_->clause;
    c.elementCount = 0;
    for (const ElementNote& n : elements) {
      ++c.elementCount;
      c.elementStart[c.elementCount] = n.first;
      c.elementHead[c.elementCount] = n.head;
    }
    SetLevel(engine_, 1, {1, c.elementCount, 0, ' '});
    c.levelSubject[1] = subject;
  }
};

TEST_F(ComplementTest, LinkLettersMustStandOnBothOrNeither) {
  struct Case {
    char verb;
    char complement;
    int16_t result;
  } cases[] = {{' ', ' ', 1}, {'a', ' ', 0}, {' ', 'b', 0}, {'a', 'b', 1}};
  for (const Case& c : cases) {
    Clause({"m00e1oP | yo", std::string("v000vx00000q 1279=m 1253=") + (c.verb == ' ' ? '_' : c.verb) + " | quer/903/8",
            kTo, std::string("i 1252=") + (c.complement == ' ' ? '_' : c.complement) + " | ir/903/1"},
           {{1, 1}, {2, 2}, {3, 4}});
    EXPECT_EQ(CheckVerbComplement(engine_, 2, 3, -1, -1), c.result) << c.verb << c.complement;
  }
}

TEST_F(ComplementTest, UsageLetterWAcceptsOnlyWithAnAnimateSubject) {
  for (const char* subject : {"n 7=S | chico/301/1", "n 1255=- | mesa/451/1"}) {
    Clause({subject, "v000vx00000w 1279=m | quer/903/8", kTo, kGo}, {{1, 1}, {2, 2}, {3, 4}});
    EXPECT_EQ(CheckVerbComplement(engine_, 2, 3, -1, -1), subject[2] == '7' ? 1 : 0) << subject;
  }
  // Bare: the complement's head is its element's first word.
  Clause({"m00e1oP | yo", kUsageVerb, kGo}, {{1, 1}, {2, 2}, {3, 3}});
  EXPECT_EQ(CheckVerbComplement(engine_, 2, 3, -1, -1), 0);
}

TEST_F(ComplementTest, CommaAfterAPredicativeAdjectiveRefusesItsInfinitive) {
  Clause({"m00e1oP | yo", "a0000h | feliz/602/1", kTo, kGo}, {{1, 1}, {2, 2}, {3, 4}});
  EXPECT_EQ(CheckVerbComplement(engine_, 2, 3, -1, -1), 1);
  Clause({"m00e1oP | yo", "a0000h | feliz/602/1", ", | ,", kTo, kGo}, {{1, 1}, {2, 2}, {3, 3}, {4, 5}});
  EXPECT_EQ(CheckVerbComplement(engine_, 2, 4, -1, -1), 0);
}

TEST_F(ComplementTest, ObjectsBetweenVerbAndComplement) {
  // A subtype 'v' verb takes the infinitive after its object.
  constexpr const char* kVerb = "v000v | ped/903/8";
  struct Case {
    std::vector<std::string> between;
    int16_t b;
    int16_t result;
  } cases[] = {
      {{"n | casa/451/1"}, -1, 1},
      {{"n | casa/451/1", "( | ("}, -1, 0},  // an odd number of parentheses
      {{"n | casa/451/1", "( | (", ") | )"}, -1, 1},
      {{"n | casa/451/1", "n | mesa/451/1"}, -1, 0},  // a second object right after the first
      {{"n | casa/451/1", "n 1121=T | mesa/451/1"}, -1, 1},
      {{"n | casa/451/1", "n | mesa/451/1"}, 0, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"m00e1oP | yo", kVerb};
    std::vector<ElementNote> elements = {{1, 1}, {2, 2}};
    for (const std::string& w : c.between) {
      words.push_back(w);
      const int16_t i = int16_t(words.size());
      elements.push_back({i, i});
    }
    words.push_back(kTo);
    words.push_back(kGo);
    const int16_t to = int16_t(words.size() - 1);
    elements.push_back({to, int16_t(to + 1)});
    Clause(words, elements);
    EXPECT_EQ(CheckVerbComplement(engine_, 2, int16_t(elements.size()), c.b, 0), c.result)
        << c.between.size() << " b " << c.b;
  }
}

TEST_F(ComplementTest, ScanMarksAnInfinitiveNearThePredicateEvenWhenRefused) {
  struct Case {
    const char* verb;
    bool between;
    int16_t complement;
  } cases[] = {{"v000d0 | quer/903/8", false, 3}, {"v000x0 | quer/903/8", false, 2},
               {"v000d0 | quer/903/8", true, 2}};
  for (const Case& c : cases) {
    if (c.between) Clause({"m00e1oP | yo", c.verb, "n | casa/451/1", kTo, kGo}, {{1, 1}, {2, 2}, {3, 3}, {4, 5}});
    else Clause({"m00e1oP | yo", c.verb, kTo, kGo}, {{1, 1}, {2, 2}, {3, 4}});
    engine_->words[1].code[0] = 'm';
    SetPredicates(engine_, {2});
    engine_->clause.levelPredicate[1] = 1;
    int16_t out = 0;
    ScanPredicateComplement(engine_, 0, engine_->clause.predicates, &out);
    EXPECT_EQ(engine_->clause.levelComplement[1], c.complement) << c.verb;
    EXPECT_EQ(out, c.complement + 1);
    EXPECT_EQ(engine_->clause.levelCode[1][24], 'i') << c.verb;
    EXPECT_EQ(engine_->clause.prePredicateCategory, 'm');
    const int16_t head = engine_->clause.elementHead[engine_->clause.elementCount];
    EXPECT_EQ(CodeLetter(engine_, head, 1296), c.complement == 3 ? 'i' : ' ');
  }
}

TEST_F(ComplementTest, GroupsAnswerAsElementsDo) {
  Clause({"m00e1oP | yo", kUsageVerb, kTo, kGo}, {});
  SetGroups(engine_, {{1, 1}, {2, 2}, {3, 4}});
  EXPECT_EQ(CheckGroupComplement(engine_, 2, 4), 1);
  EXPECT_EQ(CheckGroupComplement(engine_, 1, 4), 0);  // a pronoun takes no infinitive
  // A word past the top group is tried as a group of its own, then popped.
  SetGroups(engine_, {{1, 1}, {2, 2}});
  EXPECT_EQ(CheckGroupComplement(engine_, 2, 4), 0);  // a bare infinitive
  EXPECT_EQ(engine_->groups.groupCount, 2);
  EXPECT_EQ(CheckGroupComplement(engine_, 1, 7), 0);  // too far
}

}  // namespace
}  // namespace en_es
