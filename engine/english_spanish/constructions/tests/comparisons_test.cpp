// The quantity comparisons, the comparative and superlative modifiers, the
// degree adverbs and the capitalised-token rule, on token lists without a
// dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/constructions/comparison_rules.h"
#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {

// The noun-group test of the group analysis, this test's own: from the first
// word a run of determiners, modifiers, adjectives and nouns; the group ends
// at its last noun.
int IsGroupOfType(CEngine* e, int, int, int16_t first, int16_t, int) {
  int end = 0;
  for (int i = first;; ++i) {
    const CToken* t = e->wordList != nullptr ? e->wordList->Get(i) : nullptr;
    if (t == nullptr || std::strchr("t0an", t->code[0]) == nullptr) break;
    if (t->code[0] == 'n') end = i;
  }
  return end > first ? end : 0;
}

namespace {

class ComparisonsTest : public ::testing::Test {
 protected:
  void Build(const std::vector<CaseWord>& words, const std::vector<std::vector<Reading>>& readings = {}) {
    WordListBuilder builder;
    for (size_t k = 0; k < words.size(); ++k)
      builder.Word(words[k].text, int32_t(k * 10), int16_t(k * 10 + 5), k < readings.size() ? readings[k] : std::vector<Reading>{},
                   words[k].head);
    list_ = std::move(builder.list);
    engine_->wordList = list_.get();
  }
  std::string Texts() const { return AllTexts(list_.get()); }
  const CToken* At(int i) const { return list_->Get(i); }
  void TearDown() override { engine_->wordList = nullptr; }
  EnginePtr engine_ = MakeTestEngine();
  std::unique_ptr<CWordList> list_;
};

TEST_F(ComparisonsTest, QuantityComparisons) {
  const struct {
    std::vector<CaseWord> words;
    int16_t cursor;
    int16_t answer;
    const char* texts;
    int16_t after;  // the cursor afterwards
  } cases[] = {
      {{{"more", "0r0mc"}, {"than", "p0008"}, {"5", "h"}}, 2, 1, "m\xA0s de#|5#", 1},
      {{{"fewer", "s00"}, {"than", "p0008"}, {"5", "h"}}, 2, 1, "menos de#|5#", 1},
      {{{"over", "p000o"}, {"5", "h"}}, 1, 1, "m\xA0s de#|5#", 1},
      // "under" before a numeral needs the word after it to be a quantity.
      {{{"under", "p000u"}, {"5", "h"}}, 1, 0, "under#|5#", 1},
      {{{"under", "p000u"}, {"5", "h"}, {"dollars", "n00m00&"}}, 1, 1, "menos de#|5#|dollars#", 1},
      {{{"about", "p0009"}, {"5", "h"}}, 1, 1, "aproximadamente#|5#", 1},
      // "about" after a preposition needs no number.
      {{{"for", "p000t"}, {"about", "p0009"}, {"an", "t00e"}}, 2, 1, "for#|aproximadamente#|an#", 2},
      // A degree word after a singular determiner: "a lot more than 5".
      {{{"a", "t00e"}, {"lot", "s000l"}, {"more", "0r0mc"}, {"than", "p0008"}, {"5", "h"}}, 4, 1,
       "un lot&m\xA0s de#|5#", 1},
      // Three tokens merged: the cursor moves back by two.
      {{{"lot", "s000l"}, {"more", "0r0mc"}, {"than", "p0008"}, {"5", "h"}}, 3, 1, "lot&m\xA0s de#|5#", 1},
      {{{"than", "p0008"}}, 1, 0, "than#", 1},
  };
  for (const auto& c : cases) {
    Build(c.words);
    int16_t cursor = c.cursor;
    EXPECT_EQ(ApplyQuantityComparison(engine_.get(), &cursor), c.answer) << c.texts;
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(cursor, c.answer != 0 ? c.after : c.cursor) << c.texts;
  }
  Build({{"more", "0r0mc"}, {"than", "p0008"}, {"5", "h"}});
  int16_t cursor = 2;
  ApplyQuantityComparison(engine_.get(), &cursor);
  const char* code = At(1)->code;
  EXPECT_EQ(std::string(code, 9), "d00k0w00 ");
  EXPECT_EQ(code[1307], 'h');
}

// The degree word before "more than" gives its reading marked '!', else one
// marked '=', '!' or '%'.
TEST_F(ComparisonsTest, DegreeWordBeforeMoreThanTakesAMarkedReading) {
  Build({{"lot", "s000l"}, {"more", "0r0mc"}, {"than", "p0008"}, {"5", "h"}},
        {{{{"lote"}}, {{"%\tmucho"}}}});
  int16_t cursor = 3;
  ASSERT_EQ(ApplyQuantityComparison(engine_.get(), &cursor), 1);
  EXPECT_EQ(Texts(), "mucho&m\xA0s de#|5#");
}

TEST_F(ComparisonsTest, ComparativeAndSuperlativeModifiers) {
  const Reading tall = {{"alt", 601, 1}};
  const struct {
    std::vector<CaseWord> words;
    std::vector<std::vector<Reading>> readings;
    int16_t cursor;
    const char* texts;
    char letter9;  // position 9 of the adjective
  } cases[] = {
      {{{"more", "0r0mc"}, {"tall", "a00000000"}}, {{}, {tall}}, 2, "m\xA0s&alt#", 'c'},
      {{{"most", "0r0ss"}, {"tall", "a00000000"}}, {{}, {tall}}, 2, "m\xA0s&alt#", 's'},
      {{{"not", "0s00n"}, {"less", "0r0lc"}, {"tall", "a00000000"}}, {{}, {}, {tall}}, 3, "no#|menos alt#", 'c'},
      {{{"least", "0r0ts"}, {"tall", "a00000000"}}, {{}, {tall}}, 2, "menos alt#", 's'},
  };
  for (const auto& c : cases) {
    Build(c.words, c.readings);
    int16_t cursor = c.cursor;
    EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 1) << c.texts;
    EXPECT_EQ(cursor, c.cursor - 1);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(At(cursor)->code[8], c.letter9) << c.texts;
  }
  Build({{"not", "0s00n"}, {"less", "0r0lc"}, {"tall", "a00000000"}}, {{}, {}, {tall}});
  int16_t cursor = 3;
  MergeDegreeModifier(engine_.get(), &cursor);
  EXPECT_EQ(std::string(At(1)->code, 10), "f00       ");

  RenderMostAsMajority(engine_.get(), 1);
  EXPECT_EQ(TokenText(At(1)), "la mayor\xA1" "a de #");
  EXPECT_EQ(std::string(At(1)->code, 5), "h00m5");
}

// A comparative before an adverb: at the adverb's marker (0x11 feminine)
// when it has one, with the article of "de una " fitted to the degree;
// else as a first variant of its own.
TEST_F(ComparisonsTest, ComparativeBeforeAnAdverb) {
  const struct {
    const char* head;  // the modifier
    const char* adverb;
    const char* texts;
  } cases[] = {
      {"0r0mc", "de una manera \x11r\xA0pida", "de una manera m\xA0s r\xA0pida#"},
      {"0r0ss", "de una manera \x11r\xA0pida", "de la manera la m\xA0s r\xA0pida#"},
      {"0r0ss", "r\xA0pidamente", "el m\xA0s&r\xA0pidamente#"},
  };
  for (const auto& c : cases) {
    Build({{"more", c.head}, {"quickly", "d00000g"}}, {{{{"m\xA0s"}}}, {{{c.adverb}}}});
    int16_t cursor = 2;
    EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 1) << c.texts;
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(At(1)->code[6], c.head[4]) << c.texts;
  }
}

// "most" before an adverb that has no degree of its own, or before a
// participle, is "m\xA0s" as "more" is: no superlative article of its own.
TEST_F(ComparisonsTest, MostBeforeAnAdverbOrParticipleIsMas) {
  for (const char* code : {"d0000D00", "e0", "z0"}) {
    Build({{"most", "0r0ss"}, {"commonly", code}}, {{{{"la mayor parte"}}}, {{{"generalmente"}}}});
    int16_t cursor = 2;
    MergeDegreeModifier(engine_.get(), &cursor);
    EXPECT_EQ(Texts(), "m\xA0s#|generalmente#") << code;
    EXPECT_EQ(At(1)->code[3], 'm') << code;
  }
}

// The approximation before a numeral goes before every variant; the digits stay.
TEST_F(ComparisonsTest, ApproximationBeforeANumeral) {
  Build({{"about", "p0009"}, {"10", "h"}}, {{}, {{{"10"}, {"diez"}}}});
  int16_t cursor = 2;
  EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 1);
  EXPECT_EQ(Texts(), "aproximadamente 10&aproximadamente diez#");
}

TEST_F(ComparisonsTest, MostBeforeAPluralGroupIsTheMajority) {
  const Reading big = {{"grand", 602, 1}};
  const struct {
    std::vector<CaseWord> words;
    int16_t cursor;
    int16_t answer;
    const char* texts;
  } cases[] = {
      // "most big houses": "la mayoria de" stays a token of its own.
      {{{"most", "0r0ss"}, {"big", "a00000000"}, {"houses", "n00m"}}, 2, 0, "la mayor\xA1" "a de #|grand#|houses#"},
      // A singular noun, or a group that starts before "most": the superlative.
      {{{"most", "0r0ss"}, {"big", "a00000000"}, {"house", "n00e"}}, 2, 1, "m\xA0s&grand#|house#"},
      {{{"the", "t00m"}, {"most", "0r0ss"}, {"big", "a00000000"}, {"houses", "n00m"}}, 3, 1,
       "the#|m\xA0s&grand#|houses#"},
      // An adjective already graded folds only when its group does not end
      // in a plural noun.
      {{{"the", "t00e"}, {"most", "0r0ss"}, {"biggest", "a0000000s"}, {"house", "n00e"}}, 3, 1,
       "the#|m\xA0s&grand#|house#"},
      {{{"the", "t00m"}, {"most", "0r0ss"}, {"biggest", "a0000000s"}, {"houses", "n00m"}}, 3, 0,
       "the#|most#|grand#|houses#"},
      // Right before a plural noun the same; before a singular one "la
      // mayor parte de".
      {{{"most", "0r0ss"}, {"houses", "n00m"}}, 2, 0, "la mayor\xA1" "a de #|grand#"},
      {{{"most", "0r0ss"}, {"software", "n00e"}}, 2, 0, "la mayor parte de #|grand#"},
  };
  for (const auto& c : cases) {
    std::vector<std::vector<Reading>> readings(c.words.size());
    readings[size_t(c.cursor - 1)] = {big};
    Build(c.words, readings);
    int16_t cursor = c.cursor;
    EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), c.answer) << c.texts;
    EXPECT_EQ(Texts(), c.texts);
  }
  Build({{"most", "0r0ss"}, {"big", "a00000000"}, {"houses", "n00m"}}, {{}, {big}});
  int16_t cursor = 2;
  MergeDegreeModifier(engine_.get(), &cursor);
  EXPECT_EQ(std::string(At(1)->code, 10), "h00m5     ");
  EXPECT_EQ(At(2)->code[0], 'a');
}

TEST_F(ComparisonsTest, DegreeAdverbs) {
  const Reading tall = {{"alt", 601, 1}};
  // "very" before an adjective, "much" before a comparative, "very" before
  // a number-like word.
  Build({{"very", "d0000g"}, {"tall", "a00000000"}}, {{{{"muy"}}}, {tall}});
  int16_t cursor = 2;
  EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 1);
  EXPECT_EQ(cursor, 1);
  EXPECT_EQ(Texts(), "muy alt#");

  Build({{"much", "d0000c"}, {"taller", "a0000000c"}}, {{{{"mucho"}}}, {{{"m\xA0s alt", 601, 1}}}});
  cursor = 2;
  EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 1);
  EXPECT_EQ(Texts(), "mucho m\xA0s alt#");

  // A degree letter that does not fit the word merges nothing.
  Build({{"much", "d0000c"}, {"tall", "a00000000"}}, {{{{"mucho"}}}, {tall}});
  cursor = 2;
  EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 0);
  EXPECT_EQ(list_->Count(), 2);

  // "too" before an adjective and a singular determiner: the determiner goes
  // first, the adverb reads "demasiado".
  Build({{"too", "d000cg"}, {"big", "a00000000"}, {"a", "t00e"}, {"house", "n00e"}},
        {{{{"tan"}}}, {{{"grand", 602, 1}}}, {}, {}});
  cursor = 2;
  EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 1);
  EXPECT_EQ(Texts(), "a#|demasiado grand#|house#");
}

// The readings a degree adverb keeps by the word it modifies, and the words
// it does not fold into.
TEST_F(ComparisonsTest, DegreeAdverbReadingsAndRefusals) {
  const int16_t a = 600;
  // Readings of the adverb: '=' before adjectives, '!' before comparatives,
  // '%' before numerals.
  const std::vector<Reading> marked = {{{"=\tmuy"}}, {{"!\tmucho"}}, {{"%\tcasi"}}};
  const struct {
    const char* degree;  // the adverb's code
    const char* word;    // the modified word's code
    Reading reading;
    int16_t answer;
    const char* texts;
  } cases[] = {
      // 'b' before a comparative folds in with its '!' reading.
      {"d0000b", "a0000000c", {{"m\xA0s alt", int16_t(a + 1), 1}}, 1, "mucho m\xA0s alt#"},
      // 'w' before a numeral, with its '%' reading.
      {"d0000w", "h", {{"5"}}, 1, "casi 5#"},
      // Before a fixed "@" the adverb's text is a first variant of its own.
      {"d0000g", "a00000000", {{"@"}, {"alt", int16_t(a + 1), 1}}, 1, "muy&@&alt#"},
      // An adjective with 'b' at 3 and a homonym without an adjective paradigm.
      {"d0000g", "a0b000000", {}, 0, nullptr},
  };
  for (const auto& c : cases) {
    std::vector<std::vector<Reading>> readings = {marked, {c.reading}};
    if (c.texts == nullptr) readings[1] = {{{"alt", int16_t(a + 1), 1}}, {{"altura", 1, 1}}};
    Build({{"very", c.degree}, {"tall", c.word}}, readings);
    int16_t cursor = 2;
    EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), c.answer) << c.degree << " " << c.word;
    if (c.texts != nullptr) EXPECT_EQ(Texts(), c.texts);
    else EXPECT_EQ(list_->Count(), 2);
  }
  Build({{"very", "d0000w"}, {"5", "h"}}, {marked});
  int16_t cursor = 2;
  MergeDegreeModifier(engine_.get(), &cursor);
  EXPECT_EQ(At(1)->code[1307], 'h');

  // Before a participle: no fold, and the '!' and '%' readings go ('d'
  // keeps its '=' reading).
  Build({{"very", "d0000d"}, {"broken", "e00000000000000000"}}, {marked});
  cursor = 2;
  EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 0);
  EXPECT_EQ(TokenText(At(1)), "muy#");
}

// A case letter that moves from one token to the other is first written into
// the translations of the token it leaves: "Very big", "VERY BIG", "very Big",
// and the approximation before "Ten".
TEST_F(ComparisonsTest, CaseLettersAreWrittenBeforeTheyMove) {
  const struct {
    const char* first;  // the modifier's code
    char firstCase;
    const char* word;   // the modified word's code
    char wordCase;
    Reading reading;
    const char* texts;
    char caseAfter;  // the folded token's letter
  } cases[] = {
      {"d0000g", 'L', "a00000000", ' ', {{"grand", 602, 1}}, "Muy grand#", ' '},
      {"d0000g", 'C', "a00000000", 'C', {{"grand", 602, 1}}, "MUY grand#", 'C'},
      {"d0000g", ' ', "a00000000", 'L', {{"grand", 602, 1}}, "muy Grand#", ' '},
      // A capitalised word after a capital initial keeps its own letter.
      {"d0000g", 'L', "a00000000", 'C', {{"grand", 602, 1}}, "muy grand#", 'C'},
      {"p0009", 'L', "h", 'L', {{"diez"}}, "aproximadamente Diez#", 'L'},
      {"p0009", 'C', "h", 'C', {{"diez"}}, "aproximadamente DIEZ#", 'C'},
  };
  for (const auto& c : cases) {
    Build({{"very", c.first}, {"big", c.word}}, {{{{"muy"}}}, {c.reading}});
    list_->Get(1)->code[29] = c.firstCase;
    list_->Get(2)->code[29] = c.wordCase;
    int16_t cursor = 2;
    EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 1) << c.texts;
    ASSERT_EQ(list_->Count(), 1) << c.texts;
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(At(1)->code[29], c.caseAfter) << c.texts;
  }
}

// A quantity word before a comparative folds once: the fold marks the word.
TEST_F(ComparisonsTest, QuantityBeforeAComparativeFoldsOnce) {
  Build({{"two", "s"}, {"taller", "a0000000c"}}, {{{{"dos"}}}, {{{"m\xA0s alt", 601, 1}}}});
  SetCodeLetter(engine_.get(), 1, 1241, 't');
  int16_t cursor = 2;
  EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 1);
  EXPECT_EQ(cursor, 2);
  EXPECT_EQ(Texts(), "dos m\xA0s alt#");
  EXPECT_EQ(At(1)->code[1307], '%');
  Build({{"two", "s"}, {"taller", "a0000000c"}}, {{{{"dos"}}}, {{{"m\xA0s alt", 601, 1}}}});
  SetCodeLetter(engine_.get(), 1, 1241, 't');
  SetCodeLetter(engine_.get(), 2, 1308, '%');
  cursor = 2;
  EXPECT_EQ(MergeDegreeModifier(engine_.get(), &cursor), 0);
  EXPECT_EQ(list_->Count(), 2);
}

// "much more quickly": the pass folds "more" into the adverb, then steps back
// and folds "much" into the result.
TEST_F(ComparisonsTest, TwoModifiersFoldFromRightToLeft) {
  Build({{"much", "d0000b"}, {"more", "0r0mc"}, {"quickly", "d00000g"}},
        {{{{"!\tmucho"}}}, {{{"m\xA0s"}}}, {{{"r\xA0pidamente"}}}});
  engine_->currentWord = 3;
  ApplyComparisonRules(engine_.get());
  EXPECT_EQ(Texts(), "mucho m\xA0s&r\xA0pidamente#");
}

TEST_F(ComparisonsTest, ALetterAfterANounJoinsIt) {
  // "type A": the letter goes into the noun and the cursor steps back.
  Build({{"type", "n00e0v"}, {"A", "00"}, {".", "."}}, {{{{"tipo"}}}});
  engine_->currentWord = 2;
  EXPECT_NE(ApplyComparisonRules(engine_.get()), 0);
  EXPECT_EQ(engine_->currentWord, 1);
  EXPECT_EQ(Texts(), "tipo&A#|.#");
  // "chapter I": the letter stays a token of its own, a Roman numeral.
  Build({{"chapter", "n00e00"}, {"I", "m00e1"}, {".", "."}}, {{{{"cap\xA1tulo"}}}});
  engine_->currentWord = 2;
  EXPECT_EQ(ApplyComparisonRules(engine_.get()), 0);
  EXPECT_EQ(engine_->currentWord, 2);
  EXPECT_EQ(std::string(At(2)->code, 5), "h00r0");
}

TEST_F(ComparisonsTest, CapitalisedTokens) {
  // A weekday after a word without class 't' loses its capital; one after a
  // determiner and before another capitalised word keeps it.
  Build({{"on", "p0000"}, {"Monday", "n00e0\xA1t"}});
  SetCodeLetter(engine_.get(), 2, 30, 'L');
  engine_->currentWord = 2;
  ApplyCapitalisedTokenRule(engine_.get());
  EXPECT_EQ(At(2)->code[29], ' ');
  Build({{"the", "t00e"}, {"Monday", "n00e0\xA1t"}, {"Club", "n00e"}});
  SetCodeLetter(engine_.get(), 2, 30, 'L');
  SetCodeLetter(engine_.get(), 3, 30, 'L');
  engine_->currentWord = 2;
  ApplyCapitalisedTokenRule(engine_.get());
  EXPECT_EQ(At(2)->code[29], 'L');
  // The pronoun "I" loses its capital ("Él y yo"); a capitalised noun keeps it.
  Build({{"he", "m00e3"}, {"and", "c00"}, {"I", "m00e1mP"}, {"Work", "n00e"}});
  SetCodeLetter(engine_.get(), 3, 30, 'L');
  SetCodeLetter(engine_.get(), 4, 30, 'L');
  engine_->currentWord = 3;
  ApplyCapitalisedTokenRule(engine_.get());
  EXPECT_EQ(At(3)->code[29], ' ');
  engine_->currentWord = 4;
  ApplyCapitalisedTokenRule(engine_.get());
  EXPECT_EQ(At(4)->code[29], 'L');
  // A contraction of "I" loses its capital, whatever case its headword has.
  for (const char* contraction : {"I'm", "i'm"}) {
    Build({{contraction, "1"}, {"tired", "a00000000"}});
    SetCodeLetter(engine_.get(), 1, 30, 'L');
    engine_->currentWord = 1;
    ApplyCapitalisedTokenRule(engine_.get());
    EXPECT_EQ(At(1)->code[29], ' ') << contraction;
  }
  // A token without any variant gets one empty fixed translation.
  Build({{"Zed", "00"}});
  SetCodeLetter(engine_.get(), 1, 30, 'L');
  list_->Get(1)->DeleteAll();
  engine_->currentWord = 1;
  ApplyCapitalisedTokenRule(engine_.get());
  ASSERT_NE(FirstVariant(engine_.get(), 1), nullptr);
  EXPECT_EQ(std::string(FirstVariant(engine_.get(), 1)->text), "");
  EXPECT_EQ(At(1)->code[29], 'L');
}

}  // namespace
}  // namespace en_es
