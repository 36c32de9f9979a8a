// The lexical-stage rules over windows of English text: "no" and "No.", token
// joins, parenthesis depths and list labels, number + unit + adjective, and
// the two variant operations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "engine/english_spanish/lexical/tests/lexical_stand_ins.h"

namespace en_es {

// The comparisons before a number, as the test sets them: -1 no change,
// else the change is reported with this index of the word before the number.
int16_t g_comparisonIndex = -1;
int16_t ApplyQuantityComparison(CEngine*, int16_t* index) {
  if (g_comparisonIndex < 0) return 0;
  *index = g_comparisonIndex;
  return 1;
}

namespace {

class LexicalRulesTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    g_comparisonIndex = -1;
  }
  void TearDown() override {
    g_comparisonIndex = -1;
    WindowTest::TearDown();
  }
  // A token of fixed readings (one text each) with the code head.
  CToken* Readings(const char* head, const std::vector<std::pair<int16_t, int16_t>>& slots) {
    DictEntryRecord entry;
    std::memcpy(entry.code, engine_->workingCode, kCodeSize);
    std::memcpy(entry.code, head, std::strlen(head));
    std::string translation;
    for (size_t k = 0; k < slots.size(); ++k) {
      translation += "x" + std::to_string(k) + "#";
      entry.paradigms[k] = slots[k].first;
      entry.forms[k] = slots[k].second;
    }
    std::strcpy(entry.translation, translation.c_str());
    std::strcpy(entry.headword, "x");
    NumberDictEntryGroups(engine_, &entry);
    if (engine_->wordList == nullptr) engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    AddWordFromLookup(engine_, entry, int16_t(Count() + 1));
    return Token(Count());
  }
};

// ---- "no" ------------------------------------------------------------------------

TEST_F(LexicalRulesTest, NoIsTheNegationOrTheNumberSign) {
  const struct {
    const char* window;
    const char* texts;
    int at;
    bool abbreviation;
  } cases[] = {
      {"No . 5 is here .", "No|5|is|here|.", 1, true},  // the dot belongs to the sign
      {"No . The cat .", "No|The|cat|.", 1, true},     // first word, dot and a word
      {"the war no . zembla .", "the|war|no|zembla|.", 3, true},  // after a designator noun
      {"It is no - go .", "It|is|no|-|go|.", 3, false},
      {"I said no . It is .", "I|said|no|.|It|is|.", 3, false},
      {"I said no . zembla .", "I|said|no|.|zembla|.", 3, false},
  };
  for (const auto& c : cases) {
    Analyse(c.window);
    ASSERT_EQ(Texts(), c.texts) << c.window;
    const CToken* no = Token(c.at);
    if (c.abbreviation) {
      EXPECT_EQ(Translation(c.at), "n.\xA7#") << c.window;
      EXPECT_EQ(no->code[1], 'g') << c.window;
      EXPECT_EQ(no->code[29], 'L') << c.window;
      continue;
    }
    EXPECT_EQ(Translation(c.at), "no#") << c.window;
    EXPECT_EQ(std::string(no->code, 9), "000000000") << c.window;
    EXPECT_EQ(no->code[1326], 'f') << c.window;
    EXPECT_EQ(no->tokenClass, 'L') << c.window;
  }
}

TEST_F(LexicalRulesTest, QuotedNoBecomesTheQuoteToken) {
  Analyse("He said \" No \" .");
  ASSERT_EQ(Texts(), "He|said|\"No\"|.");
  EXPECT_EQ(Translation(3), "\"No\"#");
  EXPECT_EQ(std::string(Token(3)->code, 9), "000000000");
}

// Past the end of the text the window holds stale characters: they are no
// digit and no colon.
TEST_F(LexicalRulesTest, NoReadsNothingPastTheWindow) {
  delete engine_->wordList;
  engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
  SetWindow("I said no . 5 : 5");
  engine_->windowLength = 11;  // "I said no ."
  AnalyseLexically(engine_);
  ASSERT_EQ(Texts(), "I|said|no|.");
  EXPECT_EQ(Translation(3), "no#");
}

// ---- Token joins -----------------------------------------------------------------

TEST_F(LexicalRulesTest, JoinWithoutARangeChangesNothing) {
  Cut("the cat sat");
  for (const auto& range : {std::pair<int16_t, int16_t>{2, 2}, {0, 2}, {2, 4}}) {
    JoinTokenRange(engine_, range.first, range.second, range.first);
    EXPECT_EQ(Texts(), "the|cat|sat");
    EXPECT_EQ(Token(2)->dictNumber, 0);
  }
}

TEST_F(LexicalRulesTest, JoinStopsTheTextAt126CharactersButSpansTheRange) {
  std::string window;
  for (int k = 0; k < 30; ++k) window += std::string(k == 0 ? "" : " ") + "zembla";  // 7 per word
  Cut(window);
  ASSERT_EQ(Count(), 30);
  JoinTokenRange(engine_, 1, 30, 1);
  std::string joined = "zembla";
  for (int k = 1; k < 18; ++k) joined += " zembla";  // 18 words: 125 characters
  EXPECT_STREQ(Token(1)->tokenText, joined.c_str());
  EXPECT_STREQ(Token(1)->sourceText, joined.c_str());
  EXPECT_EQ(Token(1)->dictNumber, -3);
  int32_t start = 0, length = 0;
  engine_->wordInfo.GetSourceSpan(Token(1)->wordId, &start, &length);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(length, static_cast<int32_t>(window.size()));
  EXPECT_EQ(Count(), 30);  // the callers remove the others
}

// ---- Parenthesis depths --------------------------------------------------------------

TEST_F(LexicalRulesTest, BracketsGetTheirDepth) {
  const struct {
    const char* window;
    std::vector<int> brackets;
    std::string depths;
  } cases[] = {
      {"( ( the cat ) the cat ) .", {1, 2, 5, 8}, "1221"},
      {"the cat ) c .", {3}, "\x01"},                   // no open bracket
      {"( the cat . ) b", {1, 5}, "1\x01"},             // the sentence end resets the depth
  };
  for (const auto& c : cases) {
    Construct(c.window);
    std::string depths;
    for (int k : c.brackets) depths += Token(k)->code[1074];
    EXPECT_EQ(depths, c.depths) << c.window;
  }
}

TEST_F(LexicalRulesTest, DigitBeforeAnUnmatchedBracketIsAListLabel) {
  Cut("the cat 5 ) c .");
  ASSERT_EQ(Texts(), "the|cat|5|)|c|.");
  // Whatever code a rule left saved does not reach the label.
  std::memset(engine_->savedCode, 'Q', kCodeSize);
  MarkParenthesisDepth(engine_);
  ASSERT_EQ(Texts(), "the|cat|5 )|c|.");
  const CToken* label = Token(3);
  EXPECT_EQ(Translation(3), "5)#");
  EXPECT_EQ(std::string(label->code, 8), "d0000000");
  EXPECT_EQ(label->code[1307], '8');
  EXPECT_EQ(label->code[100], engine_->workingCode[100]);
  EXPECT_EQ(label->dictNumber, -2);
}

// ---- Number + unit + adjective ----------------------------------------------------------

TEST_F(LexicalRulesTest, NumberUnitAndAdjectiveBecomeOneWord) {
  Construct("It was 5 feet long .");
  ASSERT_EQ(Texts(), "It|was|5 feet long|.");
  const CToken* n = Token(3);
  EXPECT_EQ(std::string(n->code, 28), std::string("a00000000") + std::string(18, ' ') + '\0');
  EXPECT_NE(Translation(3).find("5&pies&de largo#"), std::string::npos) << Translation(3);
  EXPECT_EQ(n->code[1263], 'p');
  EXPECT_EQ(n->code[1305], 'f');
  EXPECT_EQ(n->code[1240], 'u');
  Construct("The wall is 3 metres high .");
  EXPECT_NE(Translation(4).find("3&metros&de alto#"), std::string::npos) << Translation(4);

  // After a preposition: the invariable prepositional number as a second reading.
  Construct("It is by 5 feet long .");
  ASSERT_EQ(Texts(), "It|is|by|5 feet long|.");
  n = Token(4);
  EXPECT_EQ(std::string(n->code, 9), "080ec000o");
  ASSERT_EQ(n->Count(), 2);
  ASSERT_EQ(n->GetAt(1)->Count(), 1);
  EXPECT_STREQ(n->GetVariant(1, 0)->text, "5 pies de largo");
  EXPECT_EQ(n->GetVariant(1, 0)->paradigm, 625);
  EXPECT_EQ(n->GetVariant(1, 0)->form, 1);
}

TEST_F(LexicalRulesTest, AdjectiveKeepsItsUnitReadingOnlyAfterANumberAndAUnit) {
  for (const char* window : {"I saw the long road .", "Long roads are here .", "The long road ."}) {
    Construct(window);
    for (int k = 1; k <= Count(); ++k) {
      if (std::strcmp(Token(k)->tokenText, "long") == 0 || std::strcmp(Token(k)->tokenText, "Long") == 0) {
        EXPECT_EQ(Translation(k), "larg#") << window;
      }
    }
  }
}

// A comparison that reports a change leaves the index it gives; an index past
// the list is no match.
TEST_F(LexicalRulesTest, NumberUnitRuleChecksTheIndexAfterAComparison) {
  Cut("It was 5 feet long .");
  g_comparisonIndex = 9;
  EXPECT_EQ(ApplyNumberNounRules(engine_, 5), 0);
  EXPECT_EQ(Count(), 6);
  g_comparisonIndex = 2;
  EXPECT_EQ(ApplyNumberNounRules(engine_, 5), 1);
  EXPECT_EQ(Texts(), "It|was|5 feet long|.");
}

// ---- Variant operations ---------------------------------------------------------------------

TEST_F(LexicalRulesTest, FormsMappedByType) {
  // A noun, an adjective, a verb and fixed text.
  Readings("n0", {{301, 1}, {601, 1}, {903, 8}, {kFixedParadigm, 0}});
  const struct {
    int16_t type;
    std::vector<int16_t> forms;
  } cases[] = {{0, {2, 3, 8, 0}}, {3, {1, 1, 10, 0}}, {4, {2, 3, 10, 0}}};
  for (const auto& c : cases) {
    for (int h = 0; h < 4; ++h) Token(1)->GetVariant(h, 0)->form = std::vector<int16_t>{1, 1, 8, 0}[size_t(h)];
    MatchTokenHomonyms(engine_, 1, c.type);
    std::vector<int16_t> forms;
    for (int h = 0; h < 4; ++h) forms.push_back(Token(1)->GetVariant(h, 0)->form);
    EXPECT_EQ(forms, c.forms) << c.type;
  }
}

TEST_F(LexicalRulesTest, ParticipleAndOtherVerbFormReadingsDropButNeverAll) {
  // Forms '=' (the participle) and '@' go, 8 stays.
  CToken* token = Readings("v0", {{903, '='}, {301, 1}, {904, 8}, {905, '@'}});
  EXPECT_EQ(DropSpecialVerbFormHomonyms(engine_, 1, 1), 0);  // keep: nothing happens
  EXPECT_EQ(token->Count(), 4);
  EXPECT_EQ(DropSpecialVerbFormHomonyms(engine_, 1, 0), 1);
  ASSERT_EQ(token->Count(), 2);
  EXPECT_EQ(token->GetVariant(0, 0)->paradigm, 301);
  EXPECT_EQ(token->GetVariant(1, 0)->paradigm, 904);

  CToken* all = Readings("v0", {{903, '='}, {904, 'A'}});
  EXPECT_EQ(DropSpecialVerbFormHomonyms(engine_, 2, 0), 0);
  ASSERT_EQ(all->Count(), 2);
  // They stay verbs.
  EXPECT_EQ(all->GetVariant(0, 0)->paradigm, 903);
  EXPECT_EQ(all->GetVariant(1, 0)->paradigm, 904);
}

}  // namespace
}  // namespace en_es
