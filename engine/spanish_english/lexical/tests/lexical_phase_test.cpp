// The lexical phase over tokenised windows: the order of its steps, the
// restart of the per-word chain, the punctuation walk, the capital marks of
// single letters and the report of unknown words to the host.
#include "engine/spanish_english/lexical/dates_rules.h"
#include "engine/spanish_english/lexical/lexical_phase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/tests/recording_sink.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/sentence_slots.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"

namespace es_en {

namespace {

std::vector<std::string> g_steps;
int g_restartAtWord = 0;  // the proper-name step sets wordCount to 0 here (once, or always when < 0)

// Logs one step of the phase, then can act as a rule that moves the word cursor. The entry is
// stored before the cursor changes, so the log shows the word at which the restart was asked for.
void Record(CEngine* engine, const char* step) {
  std::string entry = step;
  const bool perWord = entry == "RecognizeProperNameAt" || entry == "ApplyNumberRulesAtWord" ||
                       entry == "RecognizePhraseAtWord";
  // With the cursor at 2 the entry becomes "RecognizePhraseAtWord@2". The suffix needs a word
  // list, since wordCount counts sentence slots once the list is gone.
  if (perWord && engine->wordList != nullptr) entry += "@" + std::to_string(engine->wordCount);
  g_steps.push_back(entry);
  if (std::string(step) != "RecognizeProperNameAt") return;
  if (g_restartAtWord < 0 || engine->wordCount == g_restartAtWord) {
    // A positive request is used up at its first match: 2 becomes 0 here, so the second pass over
    // word 2 goes on. A negative one stays, and every proper-name step restarts.
    if (g_restartAtWord > 0) g_restartAtWord = 0;
    engine->wordCount = 0;
  }
}

class LexicalPhaseTest : public tokenizer_fixture::TokenizerTest {
 protected:
  void SetUp() override {
    tokenizer_fixture::TokenizerTest::SetUp();
    g_steps.clear();
    g_restartAtWord = 0;
  }
  void TearDown() override {
    // The observer is global and the sink can be a local of a test body that has already ended, so
    // both are unhooked before the base class takes the engine down.
    SetLexicalStepObserver(nullptr);
    if (e() != nullptr) {
      delete e()->sentence;
      e()->sentence = nullptr;
      e()->sink = nullptr;
    }
    tokenizer_fixture::TokenizerTest::TearDown();
  }
  void Run(const std::string& window) {
    Tokenize(window);
    RunLexicalPhase(e());
  }
  std::vector<std::string> StepsNamed(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : g_steps) {
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    }
    return out;
  }
};

// Three words give three runs of the five-step chain, from the proper-name step to the number
// rules. PairQuotesAndBrackets appears just before the chain of word 3, the point. Phrase
// recognition is a separate walk that starts after the chain has finished with the last word.
TEST_F(LexicalPhaseTest, RunsTheStepsInTheirOrderAndEndsWithTheSentence) {
  SetLexicalStepObserver(Record);
  Run("casa nueva .");
  const std::vector<std::string> expected = {
      "NormalizeSentencePunctuation", "MarkSingleLetterCapitals", "LexicalStartHook",
      "RecognizeProperNameAt@1", "NumberRulesHook", "NumeralStep", "TranslateDateExpressions",
      "ApplyNumberRulesAtWord@1",
      "RecognizeProperNameAt@2", "NumberRulesHook", "NumeralStep", "TranslateDateExpressions",
      "ApplyNumberRulesAtWord@2",
      "PairQuotesAndBrackets", "RecognizeProperNameAt@3", "NumberRulesHook", "NumeralStep",
      "TranslateDateExpressions", "ApplyNumberRulesAtWord@3",
      "FoldParticleIntoVerb", "RecognizePhraseAtWord@1", "RecognizePhraseAtWord@2", "RecognizePhraseAtWord@3",
      "FoldParticleIntoNextWord", "ResolvePosFirstPass", "RunAdjGram", "RunVerbGram", "ResolvePosSecondPass",
      "ApplyLexicalWordRules", "ApplyNounGroupGrammar", "DropMarkedReadings", "BuildSentenceSlots",
      "ResolveLatticeHomonyms", "ReportSourceWords"};
  EXPECT_EQ(g_steps, expected);
  EXPECT_EQ(e()->wordList, nullptr);
  ASSERT_NE(e()->sentence, nullptr);
  // The phase trades the word list for the sentence, and wordCount changes its meaning with it: no
  // longer a cursor but the number of slots.
  EXPECT_EQ(e()->wordCount, e()->sentence->Count());
  EXPECT_GT(e()->wordCount, 0);
}

TEST_F(LexicalPhaseTest, ACursorSetToZeroRestartsTheChainAtTheFirstWord) {
  SetLexicalStepObserver(Record);
  g_restartAtWord = 2;
  Run("casa nueva .");
  // Word 1 runs through, then the proper-name step at word 2 sets the cursor to 0. The rest of
  // word 2's chain is skipped, so no "@2" comes before the second "@1"; after that words 1, 2 and
  // 3 run normally.
  const std::vector<std::string> expected = {"ApplyNumberRulesAtWord@1", "ApplyNumberRulesAtWord@1",
                                             "ApplyNumberRulesAtWord@2", "ApplyNumberRulesAtWord@3"};
  EXPECT_EQ(StepsNamed("ApplyNumberRulesAtWord"), expected);
}

TEST_F(LexicalPhaseTest, ARuleThatAlwaysRestartsStillEnds) {
  SetLexicalStepObserver(Record);
  // With -1 each proper-name step asks for a restart, so the phase has to limit the restarts
  // itself; otherwise Run would not return.
  g_restartAtWord = -1;
  Run("casa nueva .");
  EXPECT_EQ(e()->wordList, nullptr);
  EXPECT_FALSE(StepsNamed("BuildSentenceSlots").empty());
}

TEST_F(LexicalPhaseTest, ClearsTheQuoteCountersAndTheTokenizerFlag) {
  Tokenize("casa.");
  // Set after Tokenize, so zeros afterwards are the work of the phase and not of the tokenizer.
  e()->insideQuote = e()->insideSingleQuote = e()->insideBracket = 1;
  e()->tokenizing = 1;
  RunLexicalPhase(e());
  EXPECT_EQ(e()->insideQuote + e()->insideSingleQuote + e()->insideBracket, 0);
  EXPECT_EQ(e()->tokenizing, 0);
}

TEST_F(LexicalPhaseTest, ReportsOnlyUnknownWordsOfLettersToTheHost) {
  zelvo::CRecordingSink sink;
  e()->sink = &sink;
  Run("perro casa x casa zorro .");  // unknown words side by side would be joined
  EXPECT_EQ(sink.sourceWords, (std::vector<std::string>{"perro", "zorro"}));
  EXPECT_EQ(e()->reportedWord, nullptr);
}

TEST_F(LexicalPhaseTest, ReportSourceWordSkipsWordsTheHostNeedNotKeep) {
  struct Case {
    const char* text;
    char tokenClass;
    char wordClass;
    bool reported;
  };
  const Case cases[] = {
      {"perro", 'W', '0', true},  {"x", 'W', '0', false},    {"-ab", 'W', '0', false},
      {"*ab", 'W', '0', false},   {"'ab", 'W', '0', false},  {"\\ab", 'W', '0', false},
      {"casa", 'W', 'X', false},  {"1990", 'H', '0', false},
  };
  for (const Case& c : cases) {
    zelvo::CRecordingSink sink;
    e()->sink = &sink;
    CWord word;
    std::strcpy(word.text, c.text);
    word.tokenClass = c.tokenClass;
    word.wordClass = c.wordClass;
    ReportSourceWord(e(), &word);
    EXPECT_EQ(sink.sourceWords.size(), c.reported ? 1u : 0u) << c.text;
    EXPECT_EQ(e()->reportedWord, nullptr) << c.text;
  }
  ReportSourceWord(e(), nullptr);  // no word: nothing happens
}

// The punctuation walk: the words left, '|'-joined.
TEST_F(LexicalPhaseTest, NormalizesTheSentencePunctuation) {
  struct Case {
    const char* window;
    const char* words;
  };
  // The word after a point decides its fate: before small "casa" the point word goes and a new one
  // ends the sentence, before "Casa" it stays. Both rows list "casa" because the word texts are
  // held in lower case.
  const Case cases[] = {
      {"casa nueva", "casa|nueva|."},  // a point word is added
      {"casa nueva .", "casa|nueva|."},
      {"casa nueva ?", "casa|nueva|?"},
      {"perro . casa", "perro|casa|."},  // the point joins the unknown word
      {"perro . Casa", "perro|.|casa|."},  // a sentence starts: the point stays
      {"perro . ?", "perro .|?"},        // the point joins the word before "?"
      {"casa ... .", "casa|."},         // the ellipsis gives way to the point
  };
  for (const Case& c : cases) {
    Tokenize(c.window);
    // Blanked first, so the '.' found afterwards must have been written into the start word by the
    // walk.
    e()->outputWords[0].grammarCode[0] = 0;
    NormalizeSentencePunctuation(e());
    EXPECT_EQ(Texts(), c.words) << c.window;
    EXPECT_EQ(e()->outputWords[0].grammarCode[0], '.') << c.window;
  }
}

TEST_F(LexicalPhaseTest, TheAddedPointIsAPunctuationWord) {
  Tokenize("casa nueva");
  NormalizeSentencePunctuation(e());
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Word(3)->tokenClass, 'Z');
  EXPECT_EQ(CodeAt(3, 0), '.');
  EXPECT_EQ(Word(3)->homonyms.GetAt(0)->partOfSpeech, '.');
}

TEST_F(LexicalPhaseTest, AnAbbreviationPointJoinsTheWordsTranslationBeforeLowerCase) {
  Tokenize("perro . casa");
  NormalizeSentencePunctuation(e());
  // The unknown word is its own English, and the point goes into that translation without a blank;
  // the text of the word stays "perro", as the table above shows.
  EXPECT_EQ(Translation(1), "perro.");
}

TEST_F(LexicalPhaseTest, AnEllipsisAtTheEndBecomesAPointWord) {
  Tokenize("casa ...");
  NormalizeSentencePunctuation(e());
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Word(2)->wordClass, '.');
  EXPECT_EQ(CodeAt(2, 0), '.');
  EXPECT_EQ(Word(2)->homonyms.GetAt(0)->partOfSpeech, '.');
}

TEST_F(LexicalPhaseTest, SingleLettersBetweenCapitalsAreMarkedCapital) {
  struct Case {
    const char* window;
    int position;
    char mark;
  };
  // The second row shows that a capital word in front is enough when punctuation follows; between
  // small words the mark stays 'L'.
  const Case cases[] = {
      {"CASA A CASA", 2, 'C'},
      {"CASA A .", 2, 'C'},
      {"casa A casa", 2, 'L'},
  };
  for (const Case& c : cases) {
    Tokenize(c.window);
    MarkSingleLetterCapitals(e());
    EXPECT_EQ(Word(c.position)->caseMark, c.mark) << c.window;
  }
}

TEST(LexicalHooks, TheConstantHooksAnswerNothing) {
  for (const char ch : {'a', '\'', '(', '\xA0', '\0'}) EXPECT_EQ(ReturnFalseHook(nullptr, ch), 0) << int(ch);
  EXPECT_EQ(LexicalWordHook(), 0);
  // Not the address of a real engine: the hook has to hand the pointer back without reading
  // through it.
  auto* engine = reinterpret_cast<CEngine*>(0x1234);
  EXPECT_EQ(EngineIdentityHook(engine), engine);
}

}  // namespace

}  // namespace es_en
