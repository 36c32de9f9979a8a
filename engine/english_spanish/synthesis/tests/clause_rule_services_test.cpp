// The transfer services under the names the clause rules call: each reaches
// its transfer step with the arguments in the step's order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/synthesis/clause_rule_services.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class ClauseRuleServicesTest : public FormEngineTest {
 protected:
  // Copies the engine's blank code and overwrites only the listed positions. They count from 1, so
  // {7, 't'} lands at index 6. The copy has the full kCodeSize length, so positions that are not
  // listed keep their blank letters.
  std::string Code(std::initializer_list<std::pair<int, char>> letters) {
    std::string code(engine_->blankCode, kCodeSize);
    for (const auto& [p, c] : letters) code[p - 1] = c;
    return code;
  }
};

TEST_F(ClauseRuleServicesTest, PrepositionLettersComeFromComplementGovernorAndVerb) {
  const std::string noun = Code({{1, 'n'}, {7, 't'}});
  const std::string plainNoun = Code({{1, 'n'}});
  const std::string gerund = Code({{1, 'g'}, {7, 'u'}});
  const std::string verb = Code({{1, 'v'}, {14, 'u'}});
  struct Case {
    const char* what;
    bool context;
    unsigned char english;
    const std::string* governor;
    // Must not be null, since the loop dereferences it for each row; governor and verb may be
    // null.
    const std::string* complement;
    const std::string* verb;
    unsigned char kind;
    unsigned char letter;
  };
  // The last three context rows show that the argument slot matters. The code with 'u' at 14 gives
  // 'H' when passed as the verb, but '0' when passed as the governor, where the gerund with 'u' at
  // 7 does give 'H'.
  const Case cases[] = {
      {"direct object 't' of a noun", false, 't', nullptr, &noun, nullptr, 't', 'm'},
      {"'d' after a gerund governor", false, 'd', &gerund, &plainNoun, nullptr, 'd', 'H'},
      {"'d' with the gerund as complement", false, 'd', &plainNoun, &gerund, nullptr, '0', '0'},
      {"no rule for 'u'", false, 'u', nullptr, &noun, nullptr, '0', '0'},
      {"context 'd' on a 't' noun", true, 'd', nullptr, &noun, nullptr, 'd', 'B'},
      {"context 'd' from the verb", true, 'd', nullptr, &plainNoun, &verb, 'd', 'H'},
      {"context 'd' from the governor", true, 'd', &gerund, &plainNoun, nullptr, 'd', 'H'},
      {"context 'd', the verb given as governor", true, 'd', &verb, &plainNoun, nullptr, '0', '0'},
  };
  for (const Case& t : cases) {
    // No row expects 'x', so a row that expects '0' also proves that the service wrote both
    // outputs.
    unsigned char kind = 'x';
    unsigned char letter = 'x';
    const char* g = t.governor != nullptr ? t.governor->c_str() : nullptr;
    const char* c = t.complement->c_str();
    if (t.context)
      ChoosePrepositionByContext(engine_, &kind, &letter, t.english, g, c, t.verb ? t.verb->c_str() : nullptr);
    else
      ChoosePrepositionByComplement(engine_, &kind, &letter, t.english, g, c);
    EXPECT_EQ(kind, t.kind) << t.what;
    EXPECT_EQ(letter, t.letter) << t.what;
  }
}

TEST_F(ClauseRuleServicesTest, SubordinateFormAndChainTransitivityReachTheVerbs) {
  Sentence({"v 1227=b | compr/903/2", "c | y", "v 1227=e 1332=t | guard/903/2", ". | ."});
  SetOneWordElements(engine_, engine_->wordCount);
  MarkVerbChainTransitivity(engine_, 1, 3);
  // This is a raw index from 0, so the letter stands at position 1333 in the 1-based counting of
  // Code().
  EXPECT_EQ(Word(1).code[1332], 's');  // transitive, as the last verb

  EXPECT_EQ(MarkSubordinateVerbForm(engine_, 1, 0), 1);
  EXPECT_EQ(Word(1).code[1336], 's');
  // The result is 1 for a verb that already has the mark as well as for a newly marked one; the
  // conjunction at word 2 gives 0.
  EXPECT_EQ(MarkSubordinateVerbForm(engine_, 1, 0), 1) << "marked before";
  EXPECT_EQ(MarkSubordinateVerbForm(engine_, 2, 0), 0) << "no verb";
}

TEST_F(ClauseRuleServicesTest, AWordRunIsJoinedIntoItsLastWord) {
  Sentence({"v0 | he", "v0 | sido", "v0 | visto", ". | ."});
  EXPECT_TRUE(TestWordRun(engine_, 1, 3));
  // The texts join in word order with '&' between them and a single '#' at the end, and word 1
  // keeps only its '#'.
  EXPECT_STREQ(Word(3).translation, "he&sido&visto#");
  EXPECT_STREQ(Word(1).translation, "#");
  EXPECT_FALSE(TestWordRun(engine_, 3, 2)) << "a after b";
  EXPECT_FALSE(TestWordRun(engine_, 1, 9)) << "outside the sentence";
}

}  // namespace
}  // namespace en_es
