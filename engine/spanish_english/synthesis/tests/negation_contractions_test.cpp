// Negation contractions: the join of "not" to its verb and the table both
// ways.
#include "engine/spanish_english/synthesis/output/negation_contractions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/cstr.h"
#include "engine/spanish_english/synthesis/output/alternatives.h"
#include "engine/spanish_english/synthesis/tests/output_fixture.h"

namespace es_en {

namespace spanish_english {
namespace {

using output_fixture::kBe;
using output_fixture::kFixed;

// Turns template strings such as "&not#" into a list of parts, runs one negation pass over it and
// compares the parts as text, code and separator. Run does the whole round trip, from setting up
// the list to freeing it, so each check starts from a fresh list. In the results '#' marks a part
// that ends its alternative and '&' one that is followed by more of the same alternative. The last
// test calls ReplaceLeadingPhrase directly, without a list.
class NegationTest : public output_fixture::OutputStageTest {
 protected:
  // Parses the template, runs one pass and answers the parts as "text/code".
  std::vector<std::string> Run(const char* text, std::vector<int16_t> codes, std::vector<int16_t> forms,
                               bool contract) {
    CBlockPool pool;
    AlternativesList list;
    InitAlternativesList(&pool, &list);
    int16_t c[kAlternativePartsMax] = {}, values[2 * kAlternativePartsMax] = {};
    // Codes belong to parts by index. A missing form counts as 0, so a test with fixed texts can
    // pass an empty list.
    for (size_t i = 0; i < codes.size(); ++i) c[i] = codes[i], values[i] = i < forms.size() ? forms[i] : 0;
    EXPECT_EQ(ParseAlternatives(&list, text, c, values), 1) << text;
    if (contract)
      ContractNegations(engine_, &list);
    else
      ExpandNegationContractions(engine_, &list);
    std::vector<std::string> parts;
    for (int i = 0; HasPart(&list, i); ++i)
      parts.push_back(std::string(list.parts[i].text) + "/" + std::to_string(list.parts[i].code) +
                      (list.parts[i].endsAlternative ? "#" : "&"));
    // The parts were copied into strings above, so they outlive the list. The list goes back to
    // the pool it was set up with.
    FreeAlternativesList(&pool, &list);
    return parts;
  }
};

TEST_F(NegationTest, BothPassesJoinNotToTheInflectedVerb) {
  // The first part has no text, just the code of "be" with form 3, which yields "is". Once "not"
  // is joined, the result is a single part with the fixed-text code 32000.
  EXPECT_EQ(Run("&not#", {kBe, kFixed}, {3, 0}, true), std::vector<std::string>{"isn't/32000#"});
  EXPECT_EQ(Run("&not#", {kBe, kFixed}, {3, 0}, false), std::vector<std::string>{"is not/32000#"});
  // "not only" is joined too and keeps its rest.
  EXPECT_EQ(Run("&not only#", {kBe, kFixed}, {3, 0}, true), std::vector<std::string>{"isn't only/32000#"});
}

TEST_F(NegationTest, NotOpeningAnAlternativeIsNotJoined) {
  // The '#' after "is" ends that alternative, so "not" opens a new one and has no verb before it
  // to join.
  const std::vector<std::string> expected = {"is/32000#", "not/32000#"};
  EXPECT_EQ(Run("is#not#", {kFixed, kFixed}, {}, true), expected);
  EXPECT_EQ(Run("not#", {kFixed}, {}, true), std::vector<std::string>{"not/32000#"});
}

TEST_F(NegationTest, TheTableWorksAtThePartStartInBothDirections) {
  struct Case {
    const char* text;
    bool contract;
    const char* expected;
  };
  // Both "cannot" and "can not" contract to "can't", but expansion always gives "cannot", so the
  // two directions are not exact opposites. "it is not" stays because the phrase is not at the
  // start, and "Is not" because the match is case-sensitive.
  const Case cases[] = {
      {"cannot", true, "can't"},        {"can not", true, "can't"},     {"can't", false, "cannot"},
      {"can not", false, "cannot"},     {"won't", false, "will not"},   {"shan't", false, "shall not"},
      {"may not", true, "mayn't"},      {"is not going", true, "isn't going"},
      {"it is not", true, "it is not"}, {"Is not", true, "Is not"},     {"isn't it", true, "isn't it"},
      {"isn't it", false, "is not it"}, {"don't go", false, "do not go"}, {"island", false, "island"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(c.text) + "#";
    EXPECT_EQ(Run(text.c_str(), {kFixed}, {}, c.contract), std::vector<std::string>{std::string(c.expected) + "/32000#"})
        << c.text;
  }
}

TEST(ReplaceLeadingPhraseTest, MatchesTheWholeTextOrAPhraseBeforeABlank) {
  CStr text("do nothing");
  // "do nothing" begins with the six characters of "do not", but an 'h' follows instead of a blank
  // or the end, so the answer is 0 and the text is unchanged.
  EXPECT_EQ(ReplaceLeadingPhrase(text, "do not", "don't"), 0);
  EXPECT_STREQ(text.Text(), "do nothing");
  CStr whole("do not");
  EXPECT_EQ(ReplaceLeadingPhrase(whole, "do not", "don't"), 1);
  EXPECT_STREQ(whole.Text(), "don't");
}

}  // namespace
}  // namespace spanish_english

}  // namespace es_en
