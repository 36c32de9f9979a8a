// Words missing from the dictionary, found through their endings over the
// compiled fixture and the fixture's ending tables.
#include "engine/spanish_english/lexical/unknown_words.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "engine/spanish_english/lexical/ending_candidates.h"
#include "engine/spanish_english/lexical/tests/lookup_fixture.h"
#include "engine/spanish_english/lexical/token_lookup.h"

namespace es_en {

namespace {

using lookup_test::LookupTest;

class UnknownWordTest : public LookupTest {
 protected:
  // The window's tokens before the last are looked up and built; the last is
  // left for the analysis. Answers the last token.
  std::string Prepare(const std::string& window, int tokens) {
    Window(window);
    std::string token;
    for (int i = 0; i < tokens; ++i) {
      const std::string key = NextToken();
      token = key.substr(0, key.find(' '));
      if (i + 1 < tokens && LookUp(key) != 0) CreateTokenWord(e_, key.c_str(), "", 0, 0);
    }
    return token;
  }
  // Readings of the word at the cursor by their first feature row: class
  // letter, then number and gender, or the verb form.
  std::string Readings() {
    std::string out;
    const CWord* w = Word(e_->wordCount);
    for (int i = 0; i < w->homonyms.Count(); ++i) {
      const CHomonym* h = w->homonyms.GetAt(i);
      const FeatureRow& row = h->features[0];
      out += h->partOfSpeech;
      out += h->partOfSpeech == 'v' ? std::to_string(row[kFeatureVerbForm])
                                    : std::to_string(row[kFeatureNumber]) + std::to_string(row[kFeatureGender]);
      out += ' ';
    }
    return out;
  }
};

TEST_F(UnknownWordTest, FunctionWordsAreNeverAnalysed) {
  for (const char* word : {"", "de", "que", "seg\xA3n", "tambi\x82n", "se"}) {
    SCOPED_TRACE(word);
    Prepare(std::string(word) + " casa", 1);
    EXPECT_EQ(AnalyzeUnknownWord(e_, word, kAnalyzeWithText), 0);
  }
}

TEST_F(UnknownWordTest, SeWrittenInCapitalsIsAnalysed) {
  // "SE" as scanned reaches the walk; here no ending of it is in the tables.
  Prepare("SE", 1);
  std::strcpy(e_->savedToken, "SE");
  EXPECT_EQ(AnalyzeUnknownWord(e_, "se", kAnalyzeWithText), 0);
  std::strcpy(e_->savedToken, "se");
  Prepare("sal", 1);
  EXPECT_EQ(AnalyzeUnknownWord(e_, "sal", kAnalyzeWithText), 1);
}

TEST_F(UnknownWordTest, InflectedFormsAreFoundThroughTheirEndings) {
  struct Case {
    const char* window;
    const char* readings;
  } const cases[] = {
      // "s" is cut before "as": the noun comes first, then "casar" (present, 2nd person).
      {"casas nuevas", "n22 v1 "},  // plural feminine
      {"libros", "n21 "},
      {"hablamos hoy", "v1 "},  // the present and the preterite rows of one reading
      {"sal", "v256 "},         // completed from the first record: the imperative of "salir"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const std::string token = Prepare(c.window, 1);
    ASSERT_EQ(AnalyzeUnknownWord(e_, token.c_str(), kAnalyzeWithText), 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Readings(), c.readings);
    EXPECT_EQ(Word(1)->homonyms.GetAt(0)->grammarCode[434], '*');  // the analysis keeps the rows
  }
  Prepare("hablamos", 1);
  AnalyzeUnknownWord(e_, "hablamos", kAnalyzeWithText);
  const CHomonym* verb = Word(1)->homonyms.GetAt(0);
  EXPECT_EQ(verb->features[1][kFeatureVerbForm], 16);
  EXPECT_EQ(verb->grammarCode[2], '2');  // the ending length of the lemma, kept
}

TEST_F(UnknownWordTest, NothingFoundAddsNoWord) {
  const std::string token = Prepare("zzzas casa", 1);
  EXPECT_EQ(AnalyzeUnknownWord(e_, token.c_str(), kAnalyzeWithText), 0);
  EXPECT_EQ(Count(), 0);
}

// A word whose walk met only candidates that begin no entry is walked again
// as far as its first candidate: the engine is left as by the walk in full.
TEST_F(UnknownWordTest, AWalkKnownToBeginNothingLeavesTheEngineAsTheFullWalk) {
  for (int i = 0; i < 500 && e_->lookup2->HeadsNothing("zzz", 0, 0) != S_OK; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  auto dirty = [&] {
    for (PhraseWord& slot : e_->phraseWords) {
      slot.mark = 3;
      std::strcpy(slot.secondText, "x");
    }
    e_->phraseWordCount = 4;
    e_->lookupAlt = e_->lookupStart = e_->matchLength = e_->matchCount = 7;
    e_->entryRecords[0].dictNumber = 4;
  };
  auto state = [&] {
    return std::string(reinterpret_cast<const char*>(e_->phraseWords), sizeof e_->phraseWords) +
           std::to_string(e_->phraseWordCount) + " " + std::to_string(e_->lookupAlt) + " " +
           std::to_string(e_->lookupStart) + " " + std::to_string(e_->matchLength) + " " +
           std::to_string(e_->matchCount) + " " + std::to_string(e_->entryRecords[0].dictNumber) + " " +
           std::to_string(e_->wholePhraseRetry);
  };
  for (const int16_t mode : {kAnalyzeWithText, kAnalyzeWordOnly}) {
    SCOPED_TRACE(mode);
    const std::string token = Prepare("zzzas casa", 1);
    e_->endingWalks.BeginRequest();
    dirty();
    EXPECT_EQ(AnalyzeUnknownWord(e_, token.c_str(), mode), 0);
    const std::string full = state();
    CEndingWalkMemo::View view;
    EXPECT_TRUE(e_->endingWalks.Find(token.c_str(), static_cast<int>(token.size()), &view));
    dirty();
    EXPECT_EQ(AnalyzeUnknownWord(e_, token.c_str(), mode), 0);
    EXPECT_EQ(state(), full);
    EXPECT_EQ(Count(), 0);
    e_->endingWalks.EndRequest();
  }
}

TEST_F(UnknownWordTest, CutEndingAAfterAnArticleOrAPronounPassesOverReplacements) {
  struct Case {
    const char* window;
    int tokens;
    int16_t found;
  } const cases[] = {
      {"habla", 1, 1},     // "hablar"
      {"la habla", 2, 0},  // after an article the infinitive endings are passed over
      {"lo habla", 2, 1},  // after an object pronoun the infinitive ending is taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const std::string token = Prepare(c.window, c.tokens);
    EXPECT_EQ(AnalyzeUnknownWord(e_, token.c_str(), kAnalyzeWithText), c.found);
  }
}

TEST_F(UnknownWordTest, ReplacementFilterOfTheCutEndingA) {
  // The record of "a" offers ar, er, ir, o in this order.
  const int32_t record = g_endingTrie[FindTrieNode("a")].record;
  struct Case {
    const char* window;  // the previous word, then the word analysed
    const char* stem;
    int16_t from;        // slot offered
    int16_t accepted;
    int16_t slot;        // the slot it settles on
  } const cases[] = {
      {"x casa", "cas", 1, 1, 1},  // no previous word in the dictionary: "casar"
      {"la casa", "cas", 1, 1, 4}, // after an article the infinitives are passed over for "caso"
      {"lo casa", "cas", 1, 1, 1}, // after an object pronoun the infinitive is taken ...
      {"lo casa", "cas", 4, 0, 4}, // ... and no other replacement
      {"x zooa", "zoo", 4, 0, 4},  // "o" would repeat the stem's last letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " from slot " + std::to_string(c.from));
    Prepare(c.window, 2);
    int16_t slot = c.from;
    EXPECT_EQ(lexical::AcceptReplacement(e_, c.stem, "a", record, &slot), c.accepted);
    EXPECT_EQ(slot, c.slot);
  }
}

TEST_F(UnknownWordTest, PhraseOnlyModeWantsAMatchOverSeveralWords) {
  std::string token = Prepare("casas nuevas", 1);
  EXPECT_EQ(AnalyzeUnknownWord(e_, token.c_str(), kAnalyzePhraseOnly), 0);
  // "hablar claro": the inflected first word of the phrase opens it.
  token = Prepare("hablamos claro hoy", 1);
  ASSERT_EQ(AnalyzeUnknownWord(e_, token.c_str(), kAnalyzePhraseOnly), 1);
  EXPECT_EQ(e_->matchLength, 5);
  ASSERT_EQ(Count(), 1);
  EXPECT_STREQ(Word(1)->homonyms.GetAt(0)->lemma, "hablar claro");
  EXPECT_EQ(Word(1)->homonyms.GetAt(0)->features[0][kFeatureNumber], 2);
  token = Prepare("casas", 1);
  EXPECT_EQ(AnalyzeUnknownWord(e_, token.c_str(), kAnalyzeWordOnly), 1);
}

TEST_F(UnknownWordTest, ServiceLookUpTakesAReflexiveInfinitiveWithoutItsSe) {
  Prepare("hablarse", 1);
  char word[128] = "hablarse";
  int16_t ending = 0;
  ASSERT_EQ(StripEndingsAndLookUp(e_, word, &ending, 0, 0), 1);
  EXPECT_STREQ(word, "hablar");
  EXPECT_EQ(ending, 2);
  // A word the reflexive form does not fit stays unknown.
  Prepare("casase", 1);
  char other[128] = "casase";
  ending = 0;
  EXPECT_EQ(StripEndingsAndLookUp(e_, other, &ending, 0, 0), 0);
}

TEST_F(UnknownWordTest, EveryEntryOfTheKeyIsBuilt) {
  // "rojo" has two entries: the analysed "rojos" reads as both.
  Prepare("rojos", 1);
  ASSERT_EQ(AnalyzeUnknownWord(e_, "rojos", kAnalyzeWithText), 1);
  EXPECT_EQ(Readings(), "a21 n21 ");
  for (const int16_t mode : {0, 3}) {
    SCOPED_TRACE(mode);
    Prepare("rojos", 1);
    char word[128] = "rojos";
    int16_t ending = 0;
    ASSERT_EQ(StripEndingsAndLookUp(e_, word, &ending, 0, mode), 1);
    std::string texts;  // the first translation of every reading of every word
    for (int16_t p = 1; p <= Count(); ++p)
      for (int i = 0; i < Word(p)->homonyms.Count(); ++i)
        texts += std::string(Word(p)->homonyms.GetAt(i)->GetAt(0)->text) + " ";
    // Mode 3 takes the first entry that builds and leaves the form beside it.
    EXPECT_EQ(texts.find("red ") != std::string::npos, true) << texts;
    EXPECT_EQ(texts.find("redness") != std::string::npos, mode == 0) << texts;
  }
}

}  // namespace

}  // namespace es_en
