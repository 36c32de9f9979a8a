// The case-mark rules on token-list fixtures, alone and in the phase's order.
#include "engine/english_spanish/clause/case_mark_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/core/construction_hooks.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/construction_phase.h"

namespace en_es {
namespace {

class CaseMarkRulesTest : public ::testing::Test {
 protected:
  // Tokens from the notation; the cursor at token c.
  void Tokens(const std::vector<std::string>& notes, int c) {
    scope_.reset();
    list_ = TokenListFromNotation(engine.get(), notes);
    scope_ = std::make_unique<ScopedWordList>(engine.get(), list_.get());
    engine->currentWord = int16_t(c);
  }
  int Count() const { return list_->Count(); }
  CToken* Token(int i) const { return list_->Get(i); }
  // Texts and translations: "text[translation]" per token.
  std::string Texts() const {
    std::string out;
    for (int i = 1; i <= Count(); ++i) out += std::string(Token(i)->tokenText) + "[" + TokenText(Token(i)) + "] ";
    return out;
  }
  EnginePtr engine = MakeTestEngine();
  std::unique_ptr<CWordList> list_;
  std::unique_ptr<ScopedWordList> scope_;
};

TEST_F(CaseMarkRulesTest, RulesRunInOrderAndTheFirstWins) {
  SpecialHooks& hooks = engine->specialHooks;
  hooks.applyClVerbRule = ApplyClVerbRule;
  hooks.applyCaseMarkRules = ApplyCaseMarkRules;
  hooks.attachNumberToNoun = ApplyNounLabelRule;
  hooks.applyLcClRule = ApplyLcClRule;
  // A verb both the first and the last rule would take: the first keeps the
  // capitalised word a plain token and moves the cursor on.
  Tokens({"v0w 13=0xA2 src:call", "0 30=L src:Paris | Paris", ". src:."}, 1);
  EXPECT_EQ(SkipWordHook(engine.get()), 1);
  EXPECT_EQ(engine->currentWord, 2);
  EXPECT_EQ(Count(), 3);
  EXPECT_NE(Token(2)->code[0], 'n');
  // Without the first rule, the last makes the word a name noun.
  hooks.applyClVerbRule = nullptr;
  Tokens({"v0w 13=0xA2 src:call", "0 30=L src:Paris | Paris", ". src:."}, 1);
  EXPECT_EQ(SkipWordHook(engine.get()), 1);
  EXPECT_EQ(engine->currentWord, 1);
  EXPECT_EQ(std::string(Token(2)->code, 9), "n0000m000");  // a proper noun
}

TEST_F(CaseMarkRulesTest, ClVerbRule) {
  // The last token: nothing to take.
  Tokens({"x src:. | .", "v0w src:call"}, 2);
  EXPECT_EQ(ApplyClVerbRule(engine.get()), 0);
  // Not a 'w' verb, or a lower-case word after it.
  Tokens({"v0 src:call", "0 30=L src:Paris", ". src:."}, 1);
  EXPECT_EQ(ApplyClVerbRule(engine.get()), 0);
  Tokens({"v0w src:call", "0 src:paris", ". src:."}, 1);
  EXPECT_EQ(ApplyClVerbRule(engine.get()), 0);
  // A quoted capitalised word takes the place of the opening mark.
  Tokens({"v0w src:call", "\" src:\"", "0 30=L src:Paris", "\" src:\"", ". src:."}, 1);
  EXPECT_EQ(ApplyClVerbRule(engine.get()), 1);
  EXPECT_EQ(Count(), 3);
  EXPECT_STREQ(Token(2)->tokenText, "Paris");
  EXPECT_EQ(Token(2)->code[28], '"');
  EXPECT_EQ(Token(3)->code[0], '.');
  EXPECT_EQ(engine->currentWord, 2);
}

TEST_F(CaseMarkRulesTest, CaseMarkRulesLeaveTheFirstTwoTokensToTheNameAfter) {
  // A capitalised word before a title noun at token 2 is not joined.
  Tokens({"0 30=L src:Grand | Grand", "n0 6=c src:hotel | hotel", ". src:."}, 2);
  EXPECT_EQ(ApplyCaseMarkRules(engine.get()), 0);
  EXPECT_EQ(Count(), 3);
  // A capitalised title noun takes no name.
  Tokens({"t0 src:the", "0 30=L src:Grand | Grand", "n0 6=c 30=L src:Hotel | hotel", ". src:."}, 3);
  EXPECT_EQ(ApplyCaseMarkRules(engine.get()), 0);
  // From token 3 on the name before it joins.
  Tokens({"t0 src:the", "0 30=L src:Grand | Grand", "n0 6=c src:hotel | hotel", ". src:."}, 3);
  EXPECT_EQ(ApplyCaseMarkRules(engine.get()), 1);
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(Token(2)->code[0], 'n');
}

TEST_F(CaseMarkRulesTest, NounLabelRule) {
  struct Case {
    const char* name;
    std::vector<std::string> tokens;
    int cursor;
    int16_t result;
    const char* texts;
  };
  const Case cases[] = {
      {"the first token is never a label", {"0 src:B", "n0 6=d src:room | sala"}, 1, 0, nullptr},
      {"a lone 'a' stays the article", {"n0 6=d src:room | sala", "0 src:a | a", "n0 src:b"}, 2, 0, nullptr},
      {"'a' with a colon is a label", {"n0 6=d src:room | sala", "0 src:a | a", ": src::"}, 2, 1,
       "room[sala&a:#] "},
      {"a number written with '#'", {"n0 6=d src:room | sala", "0 src:#3", ". src:."}, 2, 1,
       "room[sala&3#] .[#] "},
      {"not after a 'd' noun", {"n0 src:room | sala", "0 src:B", ". src:."}, 2, 0, nullptr},
  };
  for (const Case& c : cases) {
    Tokens(c.tokens, c.cursor);
    const std::string before = Texts();
    engine->tokenizerFlag = 0;
    EXPECT_EQ(ApplyNounLabelRule(engine.get()), c.result) << c.name;
    if (c.result == 0) {
      EXPECT_EQ(Texts(), before) << c.name;
      continue;
    }
    EXPECT_EQ(Texts(), c.texts) << c.name;
    EXPECT_EQ(engine->currentWord, c.cursor - 1) << c.name;
    EXPECT_EQ(engine->tokenizerFlag, kLabelTokenizerMark) << c.name;
  }
}

TEST_F(CaseMarkRulesTest, LcClRule) {
  const std::string verb = "v0 13=0xA2 src:visit";
  // A capitalised verb in mid-sentence is no name verb; a lower-case one is.
  Tokens({"m0 src:we", "v0 13=0xA2 30=L src:Visit", "0 30=L src:Rome | Roma", ". src:."}, 2);
  EXPECT_EQ(ApplyLcClRule(engine.get()), 0);
  Tokens({"m0 src:we", verb, "0 30=L src:Rome | Roma", ". src:."}, 2);
  EXPECT_EQ(ApplyLcClRule(engine.get()), 1);
  EXPECT_EQ(Texts(), "we[#] visit[#] Rome[Rome#] .[#] ");
  // Three capitalised words join; a fourth stays.
  Tokens({verb, "0 30=L src:New", "0 30=L src:South", "0 30=L src:Wales", "0 30=L src:Park", ". src:."}, 1);
  EXPECT_EQ(ApplyLcClRule(engine.get()), 1);
  EXPECT_EQ(Count(), 4);
  EXPECT_STREQ(Token(2)->tokenText, "New South Wales");
  EXPECT_EQ(TokenText(Token(2)), "New&South&Wales#");
  EXPECT_STREQ(Token(3)->tokenText, "Park");
  // Two names joined by a conjunction.
  Tokens({verb, "0 30=L src:Rome", "c0 src:and | y", "0 30=L src:Paris", ". src:."}, 1);
  EXPECT_EQ(ApplyLcClRule(engine.get()), 1);
  EXPECT_EQ(Texts(), "visit[#] Rome[Rome&y&Paris#] .[#] ");
  // A quoted word, in angle brackets.
  Tokens({verb, "< src:<", "0 src:zelvo", "> src:>", ". src:."}, 1);
  EXPECT_EQ(ApplyLcClRule(engine.get()), 1);
  EXPECT_EQ(Texts(), "visit[#] zelvo[zelvo#] .[#] ");
  EXPECT_EQ(Token(2)->code[28], '(');
  EXPECT_EQ(std::string(Token(2)->code, 9), "n0000m000");  // a proper noun
}

}  // namespace
}  // namespace en_es
