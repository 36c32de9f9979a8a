// The group grammar by kind and the element matcher.
#include "engine/english_spanish/groups/group_grammar.h"

#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

using namespace words;

// Each cut is a prefix of the next: 16 characters for kind 0, 22 for kind 1, 44 for kind 2 and all
// 57 for kind 3. A kind above 3 also gives the whole text, as 7 shows.
TEST(GroupGrammar, TextAndCutsByKind) {
  EXPECT_EQ(std::strlen(kGroupGrammar), 57u);
  char g[kGroupGrammarSize];
  EXPECT_STREQ(CutGroupGrammar(0, g), "#ndaeshtc,\xAF" "0 89\xA1");
  EXPECT_STREQ(CutGroupGrammar(1, g), "#ndaeshtc,\xAF" "0 89\xA1&2tqsr");
  EXPECT_STREQ(CutGroupGrammar(2, g), "#ndaeshtc,\xAF" "0 89\xA1&2tqsr@p x6 y6vabn z05nqecim");
  EXPECT_STREQ(CutGroupGrammar(3, g), kGroupGrammar);
  EXPECT_STREQ(CutGroupGrammar(7, g), kGroupGrammar);
}

// A subclass list can be shortened by the cut. The list after '8' is 8, 9 and \xA1 under kind 0,
// gains "&2tqsr" under kind 1 and '@' under kind 2, so '8' with 'q' is refused at 0 and allowed
// from 1. Category 0 must be refused although the text ends in a zero byte, which a plain
// character search could match.
TEST(GroupGrammar, AdmitsByCategoryAndSubclass) {
  struct Case {
    char category;
    char subclass;
    int kind;
    bool allowed;
  };
  const Case cases[] = {
      // Pronouns, verbs and prepositions: not under kind 0, within the lists under kind 3.
      {'m', '0', 0, false}, {'m', '0', 3, true},  {'v', '0', 0, false}, {'v', '0', 3, true},
      {'x', '0', 0, false}, {'x', '6', 3, true},  {'x', '0', 3, false}, {'y', 'v', 3, true},
      {'y', '0', 3, false}, {'z', 'e', 3, true},  {'z', '*', 3, true},  {'z', '*', 2, false},
      {'p', '0', 0, false}, {'p', '0', 1, false}, {'p', '0', 2, true},  {'g', 'r', 3, true},
      {'g', 'x', 3, false}, {'g', 'r', 2, false},
      // Category '0' with any subclass under every kind; '8' by its list.
      {'0', 'x', 0, true},  {'0', 'q', 1, true},  {'0', '0', 3, true},  {'8', '8', 0, true},
      {'8', '9', 0, true},  {'8', '\xA1', 0, true}, {'8', 'q', 0, false}, {'8', 'q', 1, true},
      {'8', '@', 1, false}, {'8', '@', 2, true},  {'n', 'g', 0, true},  {'q', '0', 0, false},
      {'q', '0', 1, true},  {0, '0', 3, false},
  };
  for (const Case& c : cases) {
    char g[kGroupGrammarSize];
    EXPECT_EQ(GrammarAllows(c.category, c.subclass, CutGroupGrammar(c.kind, g)), c.allowed)
        << c.category << c.subclass << " kind " << c.kind;
  }
}

class MatcherTest : public GroupTest {
 protected:
  // The position after the element, or 0 when it does not match.
  int16_t Match(char letter, int16_t at, int16_t end, int kind = 3) {
    // The matcher moves position through the pointer, so it works on a copy and the caller's start
    // stays as it was. 0 can mean no match because word positions start at 1.
    char g[kGroupGrammarSize];
    int16_t position = at;
    return MatchGroupElement(e(), &position, end, letter, CutGroupGrammar(kind, g), '0') ? position : 0;
  }
};

TEST_F(MatcherTest, ElementRuns) {
  struct Case {
    std::vector<std::string> sentence;
    char letter;
    int16_t at;
    int16_t end;
    // One past the last word taken: article, adjective and noun at 1 to 3 give 4, and an adjective
    // whose trailing conjunction is given back gives 2.
    int16_t after;  // 0: no match
    const char* what;
  };
  // The range's end limits the match, not the sentence's: the article at 1 fails with end 1
  // although its noun stands at 2, and matches with end 2.
  const Case cases[] = {
      {{kThe, kAdjective, kNoun}, 't', 1, 3, 4, "article, adjective, noun"},
      {{kThe, kNoun}, 't', 1, 1, 0, "an article as the range's last word is no element"},
      {{kThe, kNoun}, 't', 1, 2, 3, "the same article with its noun"},
      {{kAdjective, kAnd}, 'a', 1, 2, 2, "the conjunction at the end is given back"},
      {{kAdjective, kAnd, kAdjective, kNoun}, 'a', 1, 4, 5, "a conjunction between modifiers stays"},
      {{kThe, kQuote, kNoun}, 't', 1, 3, 4, "a quote between elements is stepped over"},
      {{kPronoun}, 'm', 1, 1, 2, "pronoun element under kind 3"},
      {{"0q", "s0 3=r", kNoun}, 'h', 1, 3, 4, "'h' with class 'q': the quantifier follows (san)"},
      {{kNumeral, "s0 3=r", kNoun}, 'h', 1, 3, 3, "'h' without 'q': the adjective reading first (ascn)"},
      {{kNumeral, kAnd, kNumeral, kNouns}, 'h', 1, 4, 5, "numerals joined by a conjunction"},
      {{kVerb}, 'n', 1, 1, 0, "a verb is no noun"},
  };
  for (const Case& c : cases) {
    Sentence(c.sentence);
    EXPECT_EQ(Match(c.letter, c.at, c.end), c.after) << c.what;
  }
  // Kind 0 refuses the pronoun the whole grammar admits.
  Sentence({kPronoun});
  // The same sentence gives 2 in the table under kind 3; the text cut for kind 0 has no 'm'.
  EXPECT_EQ(Match('m', 1, 1, 0), 0);
}

TEST_F(MatcherTest, AdverbLikeWords) {
  // Word 4 is the one whose answer depends on the last argument: it counts as adverb-like only
  // when the verb's position, 5, is passed.
  Sentence({kAdverb, "0c", "0s 5=t", "0q 8=d", "v3", "0l", kNoun, "\""});
  EXPECT_TRUE(IsAdverbLike(e(), 1, 0));
  EXPECT_TRUE(IsAdverbLike(e(), 2, 0));   // '0' of subclass 'c'
  EXPECT_TRUE(IsAdverbLike(e(), 3, 0));   // subclass 's' with 't' at 5
  EXPECT_FALSE(IsAdverbLike(e(), 4, 0));  // subclass 'q' needs a verb b
  EXPECT_TRUE(IsAdverbLike(e(), 4, 5));
  EXPECT_TRUE(IsAdverbLike(e(), 6, 0));   // '0' of subclass 'l'
  EXPECT_FALSE(IsAdverbLike(e(), 7, 0));
  EXPECT_TRUE(IsAdverbLike(e(), 8, 0));
  // Returns the first position that is not adverb-like: 1, 2 and 3 pass, and 4 stops the run
  // because no verb is given.
  EXPECT_EQ(SkipAdverbLike(e(), 1, 0), 4);
  // One shared letter is enough: "xa" and "vna" have 'a' in common, "xq" and "vna" nothing.
  EXPECT_TRUE(HasAnyLetterOf("xa", "vna"));
  EXPECT_FALSE(HasAnyLetterOf("xq", "vna"));
}

}  // namespace
}  // namespace en_es
