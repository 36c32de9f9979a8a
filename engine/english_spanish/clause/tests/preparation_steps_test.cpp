// The clause preparation steps on element fixtures: agreement letters, the
// manner noun, the pending phrase, nominalised words and time phrases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/translation_edits.h"

namespace en_es {

// Texts put in front of translations, as (word, text).
std::vector<std::pair<int, std::string>> g_prepended;
// Texts that a step inserts into a translation, kept in call order, so a test can compare the
// entire list, order and number of calls included.
std::vector<std::pair<int, std::string>> g_inserted;
// These definitions stand outside the unnamed namespace, which gives them external linkage, so the
// steps under test can call them. They note the word index and the text but leave the translation
// as it is: after a request for {3, "de la"} word 3 still reads "manera#".
void PrependWordToTranslation(CEngine*, int16_t i, const char* w, int16_t, int16_t) { g_prepended.emplace_back(i, w); }
void InsertWordIntoTranslation(CEngine*, int16_t i, const char* w, int16_t, int16_t) { g_inserted.emplace_back(i, w); }
// Reports 1 at once and leaves the position behind the pointer alone.
int16_t TransferNounGroup(CEngine*, int16_t*, int16_t) { return 1; }

namespace {

// One engine serves a test from start to end. Loops rebuild the sentence in it for each case, and
// those that need elements set them again after the words.
class PreparationStepsTest : public ::testing::Test {
 protected:
  // The two lists are globals and outlive the fixture. Loops also call this by hand: otherwise the
  // {3, "de la"} of one manner noun case would still be listed when the next case expects only {2,
  // "de"}.
  void SetUp() override {
    g_prepended.clear();
    g_inserted.clear();
  }
  void Words(const std::vector<std::string>& words) {
    SentenceBuilder builder(engine.get());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
  }
  // Positions count from 1, so At(w, 1) is the class letter: 'm' for a word built from "m0".
  char At(int w, int p) const { return CodeLetter(engine.get(), int16_t(w), p); }
  EnginePtr engine = MakeTestEngine();
};

TEST_F(PreparationStepsTest, MannerNoun) {
  // "He did it this way ." / "... the way ."
  struct Case {
    const char* name;
    const char* before;
    std::string beforeText;
    std::string wayText;
    std::vector<std::pair<int, std::string>> prepended;
  };
  const Case cases[] = {
      {"after 'this'", "s00e | est", "de esta#", "manera#", {}},
      {"after 't'", "t0 | el", "el#", "manera#", {{3, "de la"}}},
      {"after another word", "d0 | muy", "muy#", "camino#", {{2, "de"}}},
  };
  for (const Case& c : cases) {
    SetUp();
    Words({"n0 | Juan", c.before, "n0 6=0xE4 | camino", "."});
    // Word 2 and the noun, word 3, share element 2. The step gets only the engine, so it has to
    // find the noun itself.
    SetElements(engine.get(), {{1, 1}, {2, 3}, {4, 4}});
    TranslateMannerNoun(engine.get());
    EXPECT_EQ(At(3, 1), 'd') << c.name;
    EXPECT_EQ(TranslationOf(engine.get(), 2), c.beforeText) << c.name;
    EXPECT_EQ(TranslationOf(engine.get(), 3), c.wayText) << c.name;
    EXPECT_EQ(g_prepended, c.prepended) << c.name;
  }
  // Not after a pronoun: nothing changes.
  SetUp();
  Words({"m0", "s00e | est", "n0 6=0xE4 | camino", "."});
  SetElements(engine.get(), {{1, 1}, {2, 3}, {4, 4}});
  TranslateMannerNoun(engine.get());
  EXPECT_EQ(At(3, 1), 'n');
  EXPECT_EQ(TranslationOf(engine.get(), 2), "est#");
}

TEST_F(PreparationStepsTest, PendingPhraseTakesItsPreposition) {
  struct Case {
    const char* name;
    char at6;
    const char* head;
    const char* word;
    std::string text;
  };
  // The first two rows differ only in the translation of the head, so "mayo" instead of "semana"
  // is enough to turn "por" into "en".
  const Case cases[] = {
      {"a month: \"en\" replaces \"por\"", 'p', "n0 | mayo", "t0 | el", "en el#"},
      {"a 'p' phrase: \"por\"", 'p', "n0 | semana", "t0 | el", "por el#"},
      {"no preposition", '0', "n0 | semana", "t0 | el", "el#"},
      {"a left-out word takes the preposition alone", 'p', "n0 | mayo", "t0 | @", "en#"},
  };
  for (const Case& c : cases) {
    Words({"v0", c.word, c.head, "."});
    SetElements(engine.get(), {{1, 1}});
    ClauseWorkspace& cw = engine->clause;
    // Starting from a blank code leaves letters only at positions 1 and 6; the array counts from
    // 0, so index 5 is position 6.
    std::memcpy(cw.pendingPhraseCode, engine->blankCode, kCodeSize);
    cw.pendingPhraseCode[0] = 'n';
    cw.pendingPhraseCode[5] = c.at6;
    cw.pendingPhraseStart = 2;
    cw.pendingPhraseHead = 3;
    cw.pendingPhraseWord = 2;
    AppendPhraseElement(engine.get(), 0);
    // The verb is element 1, so the phrase is added behind it as element 2, with word 3 as its
    // head.
    EXPECT_EQ(cw.elementCount, 2) << c.name;
    EXPECT_EQ(cw.pendingPhraseElement, 2) << c.name;
    EXPECT_EQ(cw.elementHead[2], 3) << c.name;
    EXPECT_EQ(CodeSpan(engine.get(), 3, 1, 3), "dt0") << c.name;
    EXPECT_EQ(TranslationOf(engine.get(), 2), c.text) << c.name;
  }
}

TEST_F(PreparationStepsTest, NominaliseWordMapsPositionSix) {
  const std::vector<std::pair<char, char>> map = {
      {'i', '\xA4'}, {'b', '\x9D'}, {'e', '$'}, {'p', 'Q'},       {'g', 'g'},   {'n', '\xAF'},
      {'j', '\x83'}, {'h', 'h'},    {'\xAF', '\xA7'}, {'\xA6', '\xA6'}, {'k', 'k'},
  };
  char out[kLevelCodeSize] = {};
  for (const auto& [from, to] : map) {
    // The call turns the adjective into a noun and rewrites the pronoun, so each letter needs
    // fresh words. The mapping is not repeatable either: 'n' gives 0xAF, and 0xAF in turn gives
    // 0xA7.
    Words({"m0f", "a0"});
    SetCodeLetter(engine.get(), 2, 6, from);
    NominaliseWord(engine.get(), 1, 2, out, 0);
    EXPECT_EQ(At(2, 6), to) << from;
    EXPECT_EQ(CodeSpan(engine.get(), 2, 1, 5), "n0fec");  //  from the pronoun
  }
  // These checks read the words left by the last pair of the map, 'k' to 'k'.
  EXPECT_EQ(At(2, 9), '\xEE');
  EXPECT_EQ(At(2, 1341), 'X');
  EXPECT_EQ(At(2, 1335), '+');
  EXPECT_EQ(At(2, 3), 'f');
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 9), "h00e000  ");
  // A participle keeps its letter; with a flag the pronoun stays as it is.
  Words({"m0", "e0 6=i"});
  NominaliseWord(engine.get(), 1, 2, out, 1);
  EXPECT_EQ(At(2, 6), 'i');
  EXPECT_EQ(At(2, 1287), 'R');
  EXPECT_EQ(At(1, 1), 'm');
}

TEST_F(PreparationStepsTest, TimePhraseKinds) {
  struct Case {
    int kind;
    const char* after;  // the word after the time noun
    int16_t result;
    std::vector<std::pair<int, std::string>> inserted;
  };
  // The first two rows have the same kind and differ only in word 4, which lies outside the time
  // element: its '+' letters bring in "hace".
  const Case cases[] = {
      {1, "d0+ 5=+", 1, {{2, "hace"}}},
      {1, "d0", 1, {}},
      {3, "d0", 1, {{2, "por"}}},
      {9, "d0", 1, {}},
      {7, "d0", 0, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Words({"v0", "s0", "n0", c.after, "."});
    SetElements(engine.get(), {{1, 1}, {2, 3}});
    int16_t k = 2;
    EXPECT_EQ(TransferTimePhraseElement(engine.get(), &k, int16_t(c.kind)), c.result) << c.kind;
    EXPECT_EQ(g_inserted, c.inserted) << c.kind;
    // The mark at 1344 goes with the result: kind 7 returns 0 and leaves it blank.
    EXPECT_EQ(At(3, 1344), c.result ? '1' : ' ') << c.kind;
    EXPECT_EQ(At(3, 1341), c.kind == 3 ? 'X' : ' ') << c.kind;
  }
}

TEST_F(PreparationStepsTest, AgreementLetters) {
  // "the men of the house": the 'h' word's letter of the noun before it.
  Words({"n0 25=s", "p0", "h00 6=m", "n0", "."});
  SetElements(engine.get(), {{1, 1}, {2, 2}, {3, 4}});
  // The 'm' starts at position 6 of word 3. It reaches 1340 and 1342 of the head, word 4, and also
  // 1342 of word 1, so the step writes outside the element it is called for.
  SetElementAgreementLetters(engine.get(), 3);
  EXPECT_EQ(At(4, 1340), 'm');
  EXPECT_EQ(At(4, 1342), 'm');
  EXPECT_EQ(At(4, 1343), 'N');
  EXPECT_EQ(At(4, 1349), '3');
  EXPECT_EQ(At(1, 1342), 'm');
  EXPECT_NE(At(1, 1340), ' ');
}

}  // namespace
}  // namespace en_es
