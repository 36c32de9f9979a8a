// Finishing noun groups built by hand: settled articles, plural-only nouns,
// superlatives, "such", quoted one-word groups and shared determiners.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

using namespace word_fixtures;

namespace {

constexpr int16_t kNoun = 150;       // a noun paradigm of the test ranges
constexpr int16_t kAdjective = 250;  // an adjective paradigm
constexpr int16_t kThis = 214;       // adjStart + 14: "this"/"these"

// Each test builds position 0 by hand, one alternative per word of the group, runs the finishing
// over it and compares English texts with their form numbers. Nouns start at form 1 even when
// their number is 2, so a form 2 in a result was put there by the finishing.
class FinishingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestParadigmRanges();
    env_.engine()->dictionary = &dictionary_;
    // The key is {paradigm, form}: form 2 of the noun paradigm has the ending "s".
    dictionary_.texts[{kNoun, 2}] = "s";
  }
  // Members are destroyed in reverse order, so dictionary_ goes before env_; without this reset
  // the engine would hold a dangling pointer in between.
  void TearDown() override { env_.engine()->dictionary = nullptr; }
  CEngine* e() { return env_.engine(); }

  // A noun reading with a row of the number (1 singular, 2 plural), feminine,
  // and that number also as dictionary number.
  static CHomonym* Noun(const char* english, int16_t number, std::initializer_list<Letter> letters = {}) {
    // Columns 5 to 7 repeat columns 0 to 2, so the number stands in both column 1 and column 6.
    return WithRow(CodedReading('n', letters, "", {{english, kNoun, 1}}),
                   {{0, 4}, {1, number}, {2, 2}, {5, 4}, {6, number}, {7, 2}});
  }
  static CWord* Article(char letter) {
    return Word({WithRow(CodedReading('t', {{3, letter}}, "", {{"the", kFixedTextCode, 0}}), {{1, 3}, {2, 3}})});
  }
  // The translations of every alternative: "text/form" joined by blanks.
  std::string Forms() {
    std::string out;
    CWordSlot* slot = env_.Slot(0);
    for (int i = 0; i < slot->Count(); ++i) {
      // Only the first reading of an alternative is listed; a change to a later reading needs its
      // own check.
      const CHomonym* h = slot->GetAt(i)->homonyms.GetAt(0);
      for (int t = 0; t < h->Count(); ++t)
        out += std::string(out.empty() ? "" : " ") + h->GetAt(t)->text + "/" + std::to_string(h->GetAt(t)->form);
    }
    return out;
  }
  void Finish(int16_t head) {
    // The group is the whole slot, so its last index is taken before the call, which may add or
    // remove alternatives.
    int16_t last = static_cast<int16_t>(env_.Slot(0)->Count() - 1);
    env_.Slot(0)->current = head;
    FinishNounGroupTranslation(e(), 0, 0, last, head);
  }
  EngineWithWords env_;
  FormTextDictionary dictionary_;
};

// Code 34 = 'X' marks the head's article as settled. The article's "the" becomes "@", but its
// alternative stays in the slot, so the count is still 2 and the head keeps index 1.
TEST_F(FinishingTest, settled_head_gets_no_article_and_the_spanish_one_is_not_written) {
  env_.UseSentence({{Article('a'), Word({Noun("house", 1, {{34, 'X'}})})}});
  Finish(1);
  EXPECT_EQ(Forms(), "@/0 house/1");
  EXPECT_EQ(env_.Slot(0)->Count(), 2);
}

TEST_F(FinishingTest, plural_only_head_and_its_determiners_take_the_plural) {
  CWord* determiner = Word({WithRow(CodedReading('s', {}, "", {{"th", kThis, 1}}), {{1, 3}})});
  env_.UseSentence({{determiner, Word({Noun("scissor", 2), Noun("pair", 2)})}});
  Finish(1);
  EXPECT_EQ(Forms(), "th/2 scissor/2");
  EXPECT_EQ(env_.Slot(0)->GetAt(1)->homonyms.GetAt(1)->GetAt(0)->form, 2);  // the later reading too
}

TEST_F(FinishingTest, superlative_asked_at_position_16) {
  // Form 3 decides how the superlative is built. With "&" the word "most" goes in front and the
  // adjective stays at form 1; with "est" the ending is joined to the text as it is, "big" + "est"
  // = "bigest", at form 3.
  dictionary_.texts[{kAdjective, 3}] = "&";
  dictionary_.texts[{kAdjective + 1, 3}] = "est";
  const struct { int16_t code; const char* forms; } cases[] = {
      {kAdjective, "most/0 beautiful/1"}, {kAdjective + 1, "bigest/3"}};
  for (const auto& c : cases) {
    CHomonym* head = WithRow(CodedReading('n', {{16, '\x02'}}, "", {{"", kNoun, 1}}), {{1, 1}, {2, 1}});
    head->SetAt(0, NewTranslationVariant(c.code == kAdjective ? "beautiful" : "big", c.code, 1));
    env_.UseSentence({{Word({head})}});
    Finish(0);
    EXPECT_EQ(Forms(), c.forms);
    // The request is used up, so finishing the same group again finds none.
    EXPECT_EQ(env_.Slot(0)->GetAt(0)->homonyms.GetAt(0)->grammarCode[16], '0');
  }
}

// "a" or "an" follows the adjective, the word right after it, not the noun: "house" is the same in
// both cases. The Spanish article turns into "@" because "such a" already contains the English
// one.
TEST_F(FinishingTest, so_adjective_gives_such_a_or_such_an) {
  const struct { const char* adjective; const char* forms; } cases[] = {
      {"big", "@/0 such a/0 big/1 house/1"}, {"old", "@/0 such an/0 old/1 house/1"}};
  for (const auto& c : cases) {
    // One reading holds two translations, "so" and the adjective; the first is rewritten and the
    // second stays as it was.
    CWord* so = Word({CodedReading('a', {{31, 'j'}}, "", {{"so", kFixedTextCode, 0}, {c.adjective, kAdjective, 1}})});
    env_.UseSentence({{Article('b'), so, Word({Noun("house", 1)})}});
    Finish(2);
    EXPECT_EQ(Forms(), c.forms);
  }
}

// The single alternative is split into three. The quote leaves the word's text, and current moves
// from 0 to 1 to stay on the noun.
TEST_F(FinishingTest, quoted_one_word_group_becomes_mark_word_mark) {
  CWord* quoted = Word({Noun("\"house", 1)});
  quoted->enclosureMark = '"';
  quoted->wordId = 10003;
  env_.UseSentence({{quoted}});
  TranslateNounGroupsAt(e(), 0);
  CWordSlot* slot = env_.Slot(0);
  ASSERT_EQ(slot->Count(), 3);
  EXPECT_EQ(Forms(), "\"/0 house/1 \"/0");
  EXPECT_EQ(slot->current, 1);
  EXPECT_EQ(slot->GetAt(0)->homonyms.GetAt(0)->grammarCode[1], '(');
  EXPECT_EQ(slot->GetAt(2)->homonyms.GetAt(0)->grammarCode[1], ')');
  EXPECT_EQ(slot->GetAt(0)->tokenClass, 'Z');
  // With the mark cleared, the word no longer counts as quoted now that the marks are words of
  // their own.
  EXPECT_EQ(slot->GetAt(1)->enclosureMark, '0');
}

TEST_F(FinishingTest, shared_numeral_serves_both_groups_and_leaves_again) {
  CWord* three = Word({WithRow(CodedReading('h', {}, "", {{"3", kFixedTextCode, 0}}), {{1, 2}, {2, 3}})});
  CWord* comma = Word({CodedReading(',', {}, "", {{",", kFixedTextCode, 0}})});
  env_.UseSentence({{three, Word({Noun("dog", 2)}), comma, Word({Noun("cat", 2)})}});
  CWordSlot* slot = env_.Slot(0);
  slot->current = 1;
  // Index 0 is the determiner that both groups share and index 3 the head of the second group;
  // current names the first head. The numeral's row has number 2, and both nouns end at form 2.
  slot->second = 0;
  slot->third = 3;
  TranslateNounGroupsAt(e(), 0);
  EXPECT_EQ(slot->Count(), 4);
  EXPECT_EQ(Forms(), "3/0 dog/2 ,/0 cat/2");  // the copy is gone again (and freed)
}

}  // namespace

}  // namespace es_en
