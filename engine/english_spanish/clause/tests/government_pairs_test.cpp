// The government-pair look-ups over hand-built codes, and the table of
// Spanish prepositions.
#include "engine/english_spanish/clause/government_pairs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// One look-up: the word's code, the English letter asked for and the pair that must come back. '0'
// in a result is an empty letter, while 0 as the English letter asks for no letter at all.
struct PairCase {
  const char* name;
  const char* word;  // record notation; nullptr: no code
  unsigned char english;
  unsigned char found;
  // Can be set although the English letter wasn't found, as in the case with 'H'.
  unsigned char spanish;
};

// Pair 1 of set 't' is 32/33, of 'i' 34/35, of 's' 36/37, of 'p' 38/39; the
// last pair of 't' is 57/58.
const PairCase kPairCases[] = {
    {"transitive verb reads t", "v0 12=t 32=x 33=E 34=x 35=C", 'x', 'x', 'E'},
    {"r with i at 1228 reads t", "v0 12=r 1228=i 32=x 33=E 34=x 35=C", 'x', 'x', 'E'},
    {"r with l at 1228 reads t", "v0 12=r 1228=l 32=x 33=E 34=x 35=C", 'x', 'x', 'E'},
    {"r with t at 1332 reads t", "v0 12=r 1332=t 32=x 33=E 34=x 35=C", 'x', 'x', 'E'},
    {"r otherwise reads i", "v0 12=r 32=x 33=E 34=x 35=C", 'x', 'x', 'C'},
    {"intransitive verb reads i", "v0 12=i 32=x 33=E 34=x 35=C", 'x', 'x', 'C'},
    {"gerund r with i at 1332 reads i", "g0 12=r 1332=i 32=x 33=E 34=x 35=C", 'x', 'x', 'C'},
    {"gerund r walks i after t", "g0 12=r 34=x 35=C", 'x', 'x', 'C'},
    {"participle reads p", "e0 12=t 32=x 33=E 38=x 39=I", 'x', 'x', 'I'},
    {"passive mark reads p", "v0 6=1 12=t 1279=m 32=x 33=E 38=x 39=I", 'x', 'x', 'I'},
    {"s at 1137 reads s", "v0 12=t 1137=s 32=x 33=E 36=x 37=D", 'x', 'x', 'D'},
    {"later pair of a set", "v0 12=t 32=y 33=E 49=x 50=G", 'x', 'x', 'G'},
    {"noun reads n", "n0 32=x 33=E", 'x', 'x', 'E'},
    {"noun with r at 3 has none", "n0 3=r 32=x 33=E", 'x', '0', '0'},
    {"adjective reads its block", "a0 32=x 33=J", 'x', 'x', 'J'},
    {"adverb reads its block", "d0 32=x 33=F", 'x', 'x', 'F'},
    {"letter 0 on a verb gives 9", "v0 9=E 12=t 32=x 33=C", 0, 0, 'E'},
    {"letter 0 on a noun", "n0 9=E 32=x 33=C", 0, '0', '0'},
    {"no code", nullptr, 'x', '0', '0'},
    {"missing letter gives the last pair read", "v0 12=t 32=y 33=E 57=q 58=H", 'x', '0', 'H'},
    {"pronoun has no list", "m0 32=x 33=E", 'x', '0', '0'},
};

class PairLookUpTest : public ::testing::TestWithParam<PairCase> {};

// The builder needs a word even for the case without a code, so "n0" fills the sentence and a null
// pointer is passed in place of its code.
TEST_P(PairLookUpTest, FindsThePairOfItsList) {
  const PairCase& c = GetParam();
  EnginePtr engine = MakeTestEngine();
  ASSERT_NE(engine, nullptr);
  SentenceBuilder(engine.get(), {c.word != nullptr ? c.word : "n0"});
  const GovernmentPair pair =
      FindGovernmentPair(engine.get(), c.word != nullptr ? engine->words[1].code : nullptr, c.english);
  // This letter tells whether the search succeeded. With 'y' at 32 and 'q' at 57 a search for 'x'
  // gives '0' here but 'H' as the Spanish letter, so the Spanish letter alone proves nothing.
  EXPECT_EQ(pair.english, c.found);
  EXPECT_EQ(pair.spanish, c.spanish);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairLookUpTest, ::testing::ValuesIn(kPairCases),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                           // GoogleTest accepts just letters, digits and underscores in these
                           // names, so the rest is dropped: "no code" becomes "nocode". Names must
                           // still differ after that, or the suite can't be registered. The cast
                           // keeps a negative char out of isalnum, which is undefined for it.
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(GovernmentPairs, GovernsByClassLetterAndSets) {
  EnginePtr engine = MakeTestEngine();
  ASSERT_NE(engine, nullptr);
  // The verb holds x/E in set 't' at 32 and g/C in set 'i' at 34. In "32==" the first sign
  // separates and the second is the letter stored, which is what the word "=0" has to match.
  SentenceBuilder(engine.get(), {"v0 12=t 32=x 33=E 34=g 35=C", "p0 5=x", "p0 5=l 6=u", "p0 5=s", "=0", "n0 32== 33=J",
                                 "p0 5=s 7=k", "n0 34=x 35=E"});
  CEngine* e = engine.get();
  const char* verb = e->words[1].code;
  // Without a list of sets the verb's own sets are searched, and 'x' is found at 32. The next two
  // calls show that a list limits the search: "in" leaves out set 't', "it" includes it.
  EXPECT_EQ(GovernsPreposition(e, e->words[2].code, verb, nullptr), 1);
  EXPECT_EQ(GovernsPreposition(e, e->words[2].code, verb, "in"), 0);  // not in sets i, n
  EXPECT_EQ(GovernsPreposition(e, e->words[2].code, verb, "it"), 1);
  EXPECT_EQ(GovernsPreposition(e, e->words[3].code, verb, "i"), 1);                  // 'l' with 'u' is 'g'
  EXPECT_EQ(GovernsPreposition(e, e->words[4].code, verb, nullptr), 0);              // 's' without 'k': no class
  EXPECT_EQ(GovernsPreposition(e, e->words[5].code, e->words[6].code, nullptr), 1);  // "to" is '='
  EXPECT_EQ(GovernsPreposition(e, e->words[2].code, nullptr, nullptr), 0);
  EXPECT_EQ(GovernsPreposition(e, e->words[6].code, verb, nullptr), 0);  // not a preposition
  EXPECT_EQ(GetPrepositionClassLetter(e->words[7].code), 's');
  // Positions 34 and 35 are set 'f' on a noun but set 'i' on a verb, so a set letter has a meaning
  // only together with the class of the word.
  EXPECT_TRUE(HasGovernmentLetter(e, 'x', e->words[8].code, 'f'));
  EXPECT_FALSE(HasGovernmentLetter(e, 'x', e->words[8].code, 'n'));
  EXPECT_FALSE(HasGovernmentLetter(e, 'x', verb, 'n'));  // a verb has no noun block
  EXPECT_FALSE(HasGovernmentLetter(e, 'x', verb, 'q'));  // no such set
  EXPECT_FALSE(HasGovernmentLetter(e, '0', verb, 't'));  // an empty pair holds no letter
  const GovernmentPair f = FindComplementPair(e, 'x', e->words[8].code);
  EXPECT_EQ(f.english, 'x');
  EXPECT_EQ(f.spanish, 'E');
  EXPECT_EQ(FindComplementPair(e, 'x', verb).english, '0');  // only nouns and 0xA1 words
}

TEST(GovernmentPairs, ClearsAndCopiesSets) {
  EnginePtr engine = MakeTestEngine();
  ASSERT_NE(engine, nullptr);
  // The verb has one pair in set 't' and three beyond its end at 58, so a clear that runs too far
  // or stops too early shows.
  SentenceBuilder(engine.get(),
                  {"v0 12=t 32=x 33=E 59=y 60=C 77=z 78=D 111=w 112=I", "n0", "d0 1196=p 32=x 33=E", "m0"});
  CEngine* e = engine.get();
  char* verb = e->words[1].code;
  // The copy has to come before the clear below, which empties the pair it reads. The noun's set
  // also starts at 32, so the pair arrives at the same positions.
  EXPECT_EQ(CopyGovernmentPairs(e, verb, e->words[2].code, 't', 'n'), 1);
  EXPECT_EQ(CodeSpan(e, 2, 32, 33), "xE");
  EXPECT_EQ(ClearGovernmentPairs(e, verb, 't'), 1);
  EXPECT_EQ(CodeSpan(e, 1, 32, 33), "00");
  // Position 59 is the first after set 't' and must survive its clear.
  EXPECT_EQ(CodeSpan(e, 1, 59, 60), "yC");
  // One call with 'e' empties the pairs at 59, 77 and 111. This variant takes the number of the
  // word instead of its code, and so can answer 0 for a word that doesn't exist.
  EXPECT_EQ(ClearWordGovernmentPairs(e, 1, 'e'), 1);
  EXPECT_EQ(CodeSpan(e, 1, 59, 60), "00");
  EXPECT_EQ(CodeSpan(e, 1, 77, 78), "00");
  EXPECT_EQ(CodeSpan(e, 1, 111, 112), "00");
  // A 'd' word with 'p' at 1196 keeps the verb sets in its adverb block.
  EXPECT_EQ(ClearWordGovernmentPairs(e, 3, 't'), 1);
  EXPECT_EQ(CodeSpan(e, 3, 32, 33), "00");
  EXPECT_EQ(ClearWordGovernmentPairs(e, 4, 'n'), 0);  // a pronoun has no such block
  EXPECT_EQ(ClearWordGovernmentPairs(e, 9, 'n'), 0);  // no such word
}

struct Row {
  // Unsigned, because letters such as 0x94 would turn negative in a signed char and no longer
  // equal the table's value.
  unsigned char letter;
  const char* text;
};
// The table as printed, column by column.
const Row kTable[] = {
    {'B', "a"},
    {'C', "con"},
    {'D', "contra"},
    {'E', "de"},
    {'F', "hacia"},
    {'G', "hasta"},
    {'H', "en"},
    {'I', "por"},
    {'J', "para"},
    {'1', "sobre"},
    {'S', "sin"},
    {'Y', ""},
    {'t', ""},
    {'j', "seg\xA3n"},
    {'l', "a lo largo de"},
    {'m', "durante"},
    {'n', "conforme a"},
    {'o', "menos de"},
    {'p', "acerca de"},
    {'r', "en contra de"},
    {'s', "tras"},
    {'u', "ante"},
    {'v', "a favor de"},
    {'w', "a por"},
    {'x', "para con"},
    {'y', "en cuanto a"},
    {'z', "frente a"},
    {'a', "bajo"},
    {'W', "entre"},
    {'Z', "dentro de"},
    {0x94, "como"},
    {'e', "detr\xA0s de"},
    {'Q', "despu\x82s de"},
    {'h', "antes de"},
    {'i', "junto a"},
    {'k', "en medio de"},
    {'q', "por encima de"},
    {'V', "encima de"},
    {'A', "debajo de"},
    {'K', "al lado de"},
    {'L', "cerca de"},
    {'M', "enfrente de"},
    {'N', "lejos de"},
    {'O', "a causa de"},
    {'P', "desde"},
    {0x0B, ""},
};
// The test below uses 46 as its loop limit and as the index of the first row after the letters, so
// a row added here has to change those numbers too.
static_assert(sizeof kTable / sizeof kTable[0] == 46);

// Checks each row twice, by index for the order and by letter for the look-up. Rows with an empty
// text, such as 'Y', must still be found: an empty text is a valid answer, and a null row means an
// unknown letter.
TEST(SpanishPrepositions, EveryLetterFindsItsTextInRowOrder) {
  for (size_t r = 0; r < 46; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(g_spanishPrepositions[r].letter, kTable[r].letter);
    const SpanishPreposition* row = FindSpanishPreposition(kTable[r].letter);
    // Ends the test before a null row is read.
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->text, kTable[r].text);
    EXPECT_EQ(row->value, 0);
  }
  // Two rows with letter 0 follow the 46 letters, one with a text and one with a null text, so
  // code that walks the table must check the text pointer before using it.
  EXPECT_EQ(g_spanishPrepositions[46].letter, 0);
  EXPECT_STREQ(g_spanishPrepositions[46].text, "continue");
  EXPECT_EQ(g_spanishPrepositions[47].letter, 0);
  EXPECT_EQ(g_spanishPrepositions[47].text, nullptr);
}

TEST(SpanishPrepositions, LetterZeroAndUnknownLettersFindNothing) {
  // Rows 46 and 47 do carry letter 0, so a plain comparison of letters would return row 46 here.
  EXPECT_EQ(FindSpanishPreposition(0), nullptr);
  EXPECT_EQ(FindSpanishPreposition('X'), nullptr);
  EXPECT_EQ(FindSpanishPreposition('0'), nullptr);
  // Both outputs start with old values to show that a failed look-up empties the text and sets the
  // value to 0 instead of leaving them as they were. The calls pass no engine, so these look-ups
  // must work from the table alone.
  char text[1025] = "old";
  int16_t value = 7;
  EXPECT_EQ(GetSpanishPreposition(nullptr, 'X', &value, text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(value, 0);
  EXPECT_EQ(GetSpanishPreposition(nullptr, 'E', &value, text), 1);
  EXPECT_STREQ(text, "de");
}

}  // namespace
}  // namespace en_es
