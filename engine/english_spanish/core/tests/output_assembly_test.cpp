// Output assembly over word-record fixtures: records in, text and spans out.
#include "engine/english_spanish/core/output_assembly.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/es_output_sink.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {
namespace {

// One fixture word. Both texts are plain pointers, so the strings behind them must live until
// SetWords has copied them.
struct Word {
  const char* code;         // code head: category, subclass, ... position 30 case letter
  const char* translation;  // '&' / '#' parts
  int16_t paradigm = kFixedParadigm;
};

class OutputAssemblyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine_, nullptr);
    // Together these two give the first word its capital. Tests that assemble more than once set
    // firstWindow again where they want a sentence start.
    engine_->firstWindow = 1;
    engine_->sentenceCase = 'L';
  }
  void TearDown() override { FreeWindowOutput(engine_.get()); }

  // Word records 1.. from the fixtures; the case letter goes to position 30.
  void SetWords(const std::vector<Word>& words, const std::vector<char>& cases = {}) {
    CEngine* e = engine_.get();
    e->firstWord = 1;
    e->wordCount = int16_t(words.size());
    for (size_t k = 0; k < words.size(); ++k) {
      // Records count from 1 while the fixture list counts from 0.
      WordRecord& w = e->words[k + 1];
      InitWordRecord(&w);
      std::memset(w.code, ' ', kCodeSize);
      std::memcpy(w.code, words[k].code, std::strlen(words[k].code));
      // Index 29 is position 30 of the code. Words without a case given keep the blank written
      // above.
      if (k < cases.size()) w.code[29] = cases[k];
      std::snprintf(w.translation, sizeof w.translation, "%s", words[k].translation);
      // The paradigm is repeated over eight slots so that every part of a fixture translation
      // finds one.
      for (int p = 0; p < 8; ++p) w.paradigms[p] = words[k].paradigm;
    }
  }
  // Runs the assembly and returns the text. The length starts at -1, so a call that never wrote it
  // would fail the comparison with outputSize.
  std::string Assemble() {
    int16_t length = -1;
    AssembleOutputText(engine_.get(), &length);
    EXPECT_EQ(length, engine_->outputSize);
    return std::string(engine_->outputText, size_t(engine_->outputSize));
  }
  EnginePtr engine_ = MakeTestEngine();
};

struct TextCase {
  const char* name;
  std::vector<Word> words;
  std::vector<char> cases;
  const char* text;
};

TEST_F(OutputAssemblyTest, BuildsSpacedAndCapitalisedText) {
  // The rows show how control characters print. \x01 becomes a blank, a single \x02 an apostrophe,
  // and a pair of \x02 nothing. A bare '#' ends an alternative, so a '#' to be printed is written
  // as the longer sequence in "hash_text". An alternative of "@" alone is empty, and the next one
  // takes its place.
  const std::vector<TextCase> cases = {
      {"sentence_capital_and_points", {{"n0", "casa#"}, {"a0", "grande#"}, {".  1", ".#"}, {"v0", "es#"}}, {}, "Casa grande. Es"},
      {"comma_keeps_no_blank", {{"n0", "casa#"}, {",", ",#"}, {"n0", "perro#"}}, {}, "Casa, perro"},
      {"hash_text", {{"n0", "a7gN5dSb#"}}, {}, "A#b"},
      {"inverted_marks", {{"\xAD", "\xAD#"}, {"v0", "hola#"}, {"!", "!#"}}, {}, "\xAD" "Hola!"},
      {"inverted_question_mark", {{"\xA8", "\xA8#"}, {"v0", "qu\x82#"}, {"?", "?#"}}, {}, "\xA8" "Qu\x82?"},
      {"first_alternative_shown", {{"n0", "casa#hogar#"}}, {}, "Casa"},
      {"empty_first_alternative_gives_way", {{"n0", "@#nada#"}}, {}, "Nada"},
      {"capital_past_a_blank_word", {{"d0", " #"}, {"p0", "en\x01" "cuanto#"}}, {}, "En cuanto"},
      {"capital_across_opening_bracket", {{"n0", "casa#"}, {".  1", ".#"}, {"(", "(#"}, {"n0", "perro#"}, {")", ")#"}}, {}, "Casa. (Perro)"},
      {"capitals_from_start_after_capital_word", {{"n0", "uno#"}, {"n0", "dos\x01tres#"}}, {'C', 'C'}, "UNO DOS TRES"},
      {"capitals_behind_marker_alone", {{"n0", "uno#"}, {"n0", "dos\x01tres#"}}, {' ', 'C'}, "Uno dos TRES"},
      {"front_place_mark_left_unprinted", {{"v0", "es#"}, {"d0", "tan#"}, {"a0", "\x02\x02" "alto#"}}, {}, "Es tan alto"},
      {"front_place_mark_inside_a_part", {{"n0", "el\x01\x02\x02perro#"}}, {}, "El perro"},
      {"single_apostrophe_mark_kept", {{"n0", "l\x02" "agua#"}}, {}, "L'agua"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetWords(c.words, c.cases);
    // A finished assembly leaves the engine past its first window. Without this reset the later
    // cases would start with a blank.
    engine_->firstWindow = 1;
    EXPECT_EQ(Assemble(), c.text);
  }
}

TEST_F(OutputAssemblyTest, FirstWordCapitalOnlyForSentenceCaseL) {
  SetWords({{"n0", "casa#"}});
  engine_->sentenceCase = ' ';
  EXPECT_EQ(Assemble(), "casa");
  // The records are built again so that the second run does not depend on what the first left in
  // them.
  SetWords({{"n0", "casa#"}});
  engine_->firstWindow = 1;
  engine_->sentenceCase = 'L';
  EXPECT_EQ(Assemble(), "Casa");
}

TEST_F(OutputAssemblyTest, LeadingAndTrailingBlanksOfTheInput) {
  SetWords({{"n0", "casa#"}});
  engine_->leadingBlanks = 3;
  EXPECT_EQ(Assemble(), "   Casa");
  SetWords({{"n0", "casa#"}});
  engine_->endOfInput = 1;
  engine_->trailingBlanks = 2;
  // firstWindow is not set again here, so the three leading blanks are not repeated. The two
  // trailing blanks appear because the end of the input is now marked.
  EXPECT_EQ(Assemble(), " Casa  ");  // a later window starts with one blank
}

TEST_F(OutputAssemblyTest, OutputSpansFollowEveryChange) {
  // The third word shrinks from eight characters to three when printed, so its span is right only
  // if it was adjusted after that change.
  SetWords({{"n0", "casa#"}, {",", ",#"}, {"n0", "a7gN5dSb#"}});
  const std::string text = Assemble();
  ASSERT_EQ(text, "Casa, a#b");
  const CWordInfoTable& table = engine_->wordInfo;
  ASSERT_EQ(table.outputCount, 3);
  const char* words[] = {"Casa", ",", "a#b"};
  for (int k = 0; k < 3; ++k) {
    int32_t s = 0, l = 0, ts = 0, tl = 0;
    int16_t link = 0;
    table.GetOutputSpan(k, &s, &l, &ts, &tl, &link);
    // Only ts and tl are checked. They are used as start and length in the assembled text.
    EXPECT_EQ(text.substr(size_t(ts), size_t(tl)), words[k]) << k;
  }
}

TEST_F(OutputAssemblyTest, LongVariantsReplaceTheWordByTheMergedText) {
  CEsOutputSink sink(engine_.get(), nullptr, nullptr, nullptr);
  // The sink is a local object and the engine only points to it. The pointer is taken back at the
  // end, because TearDown still uses the engine after the sink is gone.
  engine_->outputSink = &sink;
  sink.CacheOptionState("LONG_VARIANTS", true);
  SetWords({{"n0", "casa#hogar#"}, {"a0", "grande#"}});
  const std::string text = Assemble();
  // The first variant stands before the brackets, the others inside.
  EXPECT_EQ(text, "Casa(Hogar) grande");
  // The spans follow the longer word.
  const CWordInfoTable& table = engine_->wordInfo;
  ASSERT_EQ(table.outputCount, 2);
  const char* words[] = {"Casa(Hogar)", "grande"};
  for (int k = 0; k < 2; ++k) {
    int32_t s = 0, l = 0, ts = 0, tl = 0;
    int16_t link = 0;
    table.GetOutputSpan(k, &s, &l, &ts, &tl, &link);
    EXPECT_EQ(text.substr(size_t(ts), size_t(tl)), words[k]) << k;
  }
  engine_->outputSink = nullptr;
}

TEST_F(OutputAssemblyTest, ReplaceRefusesPositionsOutsideTheOutput) {
  SetWords({{"n0", "casa#"}});
  Assemble();
  EXPECT_EQ(ReplaceWindowOutput(engine_.get(), -1, 0, "x"), 0);
  // The text has four characters, so a start of 2 with a length of 3 reaches one past the end.
  // Position 4 with length 0 is still allowed and appends.
  EXPECT_EQ(ReplaceWindowOutput(engine_.get(), 2, 3, "x"), 0);
  EXPECT_EQ(ReplaceWindowOutput(engine_.get(), 4, 0, "s"), 1);
  EXPECT_EQ(std::string(engine_->outputText), "Casas");
}

TEST_F(OutputAssemblyTest, LongWindowIsCutForTheSixteenBitLength) {
  std::vector<Word> words;
  // Each word prints as 120 + 1 + 120 characters, and a blank makes it 242. For 249 words that is
  // 60,258, which as a 16-bit signed value would be -5,278.
  const std::string long_word = std::string(120, 'x') + "&" + std::string(120, 'y') + "#";
  for (int k = 0; k < 249; ++k) words.push_back({"n0", long_word.c_str()});
  SetWords(words);
  int16_t length = 0;
  AssembleOutputText(engine_.get(), &length);
  EXPECT_EQ(length, kOutputSinkMax);  // 249 * 242 characters would wrap
  EXPECT_EQ(engine_->outputSize, kOutputSinkMax);
}

TEST_F(OutputAssemblyTest, CompactRemovesEmptyWordsAndMarksTheirRecords) {
  CEngine* e = engine_.get();
  SetWords({{"n0", "casa#"}, {"d0", "@#"}, {"n0", "perro#"}});
  int32_t id = -1;
  e->wordInfo.AddWord(&id);
  ASSERT_GE(id, kFirstWordId);
  // These two slots link the record to its entry in the word table. The id stands in slot 31, with
  // 0 in slot 30.
  e->words[2].paradigms[30] = 0;
  e->words[2].paradigms[31] = int16_t(id);
  // Word 2 ends the first group and word 3 the second. When word 2 is removed, word 3 takes its
  // place and both ends go down by one.
  e->groupEnds[1] = 2;
  e->groupEnds[2] = 3;
  CompactWordRecords(e);
  EXPECT_EQ(e->wordCount, 2);
  EXPECT_STREQ(e->words[2].translation, "perro#");
  EXPECT_EQ(e->wordInfo.Record(id)->state, kWordInfoRemoved);
  EXPECT_EQ(e->groupEnds[1], 1);
  EXPECT_EQ(e->groupEnds[2], 2);  // every later end is lowered too
  EXPECT_NE(e->optionFlags & 0x10, 0);
}

TEST_F(OutputAssemblyTest, DuplicateAlternativeFormsKeepTheFirst) {
  CEngine* e = engine_.get();
  // The alternatives share one paradigm, so equal text is enough to make the second "casa" a
  // duplicate.
  SetWords({{"n0", "casa#casa#hogar#"}});
  CompactWordRecords(e);
  EXPECT_STREQ(e->words[1].translation, "casa#hogar#");
}

// Over the real Spanish paradigms: "buen" of the -o/-a adjectives, form 1,
// is the fixed "bueno" once inflected.
class InflectedAlternativesTest : public DictionaryTest {};

TEST_F(InflectedAlternativesTest, AlternativesInflectingAlikeKeepTheFirst) {
  engine_->firstWord = 1;
  engine_->wordCount = 1;
  WordRecord& w = engine_->words[1];
  InitWordRecord(&w);
  std::memset(w.code, ' ', kCodeSize);
  w.code[0] = 'a';
  std::strcpy(w.translation, "bueno#buen#bien#");
  w.paradigms[0] = kFixedParadigm;
  // Slot 1 belongs to "buen" at first. After its removal the slot must hold the value of "bien",
  // so the last check shows that the paradigms moved along with the text.
  w.paradigms[1] = 601;
  w.forms[1] = 1;
  w.paradigms[2] = kFixedParadigm;
  CompactWordRecords(engine_);
  EXPECT_STREQ(w.translation, "bueno#bien#");
  EXPECT_EQ(w.paradigms[1], kFixedParadigm);
}

TEST(OutputHelpersTest, ClosingMarksAndCodes) {
  EXPECT_EQ(GetClosingMark(nullptr, '('), ')');
  EXPECT_EQ(GetClosingMark(nullptr, '<'), '>');
  EXPECT_EQ(GetClosingMark(nullptr, '"'), '"');
  // For a character that opens nothing the result is the character '0', not a zero byte.
  EXPECT_EQ(GetClosingMark(nullptr, 'x'), '0');
  // The first code has its blank at index 4, which becomes '1'. The second has 'L' at index 29,
  // which becomes a blank. The first argument comes back unchanged.
  char a[31] = "0001 ", b[31] = "                             L";
  EXPECT_EQ(AdjustOutputCodes(7, a, b), 7);
  EXPECT_EQ(a[4], '1');
  EXPECT_EQ(b[29], ' ');
}

}  // namespace
}  // namespace en_es
