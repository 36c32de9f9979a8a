// Contractions and negated verbs taken apart by the post-lexical pass, over
// the real dictionary: the words that come out, their readings and their
// word-information spans.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

// Runs a short sentence through analysis and the special constructions, then reads the result back
// in two ways: the source text of each word, and the stretch of the window that each word's record
// covers. The helpers read engine_ as it stands, so Sources and Span describe the outcome only
// after Run.
class ContractionTest : public FormReadingsWindowTest {
 protected:
  // Both lexical phases over the window; window position p maps to caller
  // position p, so that spans read as window offsets.
  void Run(const std::string& text) {
    Analyse(text);
    CWordInfoTable& table = engine_->wordInfo;
    // The identity map covers two positions more than the text has characters, and mappedCount
    // below must agree: "he's gone ." has 11 characters, so positions 0 to 12 are filled.
    for (int p = 0; p < static_cast<int>(text.size()) + 2; ++p) table.startMap[p] = table.endMap[p] = p;
    table.mappedCount = static_cast<int32_t>(text.size()) + 2;
    // Span finds a record through a token's wordId, so the ids are given out here, before the
    // constructions split and join words.
    table.AssignWordIds(engine_->wordList);
    RunSpecialConstructions(engine_);
  }
  std::vector<std::string> Sources() const {
    std::vector<std::string> out;
    // Tokens count from 1. A joined phrase is one token and so one string: "they've a look ."
    // yields "have a look" as its second element.
    for (int i = 1; i <= Count(); ++i) out.push_back(Token(i)->sourceText);
    return out;
  }
  // Start and length of word i's span; (0, 0) without a record.
  std::pair<int, int> Span(int i) {
    int32_t start = 0, length = 0;
    if (!engine_->wordInfo.RecordSpan(Token(i)->wordId, &start, &length)) return {0, 0};
    return {start, length};
  }
};

struct Case {
  const char* name;
  const char* window;
  std::vector<std::string> sources;
  // Each pair is start and length, with the apostrophe counted in the second part. In "they've a
  // look ." the joined "'ve a look" starts at 4 and runs for 10 characters. The pair {0, 0}
  // expects a word without a record, as for the "not" of "cannot", whose whole span stays with
  // "can".
  std::vector<std::pair<int, int>> spans;  // of the first words; empty: not compared
};

// Rows with the same contraction differ in what follows it, since that decides the reading: "she'd
// gone" gives "had", "she'd like" gives "would", and "she'd already gone" gives "had" because the
// adverb is passed over.
const Case kCases[] = {
    {"s_before_a_participle_is_has", "he's been the boy .", {"he", "has", "been", "the", "boy", "."}, {{0, 2}, {2, 2}}},
    {"s_before_a_noun_group_is_is", "he's the boy .", {"he", "is", "the", "boy", "."}, {}},
    {"d_before_a_participle_is_had", "she'd gone home .", {"she", "had", "gone", "home", "."}, {{0, 3}, {3, 2}}},
    {"d_before_a_verb_is_would", "she'd like it .", {"she", "would", "like", "it", "."}, {}},
    {"d_decides_after_the_adverbs", "she'd already gone home .", {"she", "had", "already", "gone", "home", "."}, {}},
    {"d_of_each_pronoun_before_a_verb", "I'd go .", {"i", "would", "go", "."}, {}},
    {"d_before_a_participle_of_he", "he'd been here .", {"he", "had", "been", "here", "."}, {}},
    {"d_before_the_past_adverb_better_is_had", "you'd better go .", {"you", "had", "better", "go", "."}, {}},
    {"s_of_it_before_an_adjective_is_is", "it's red .", {"it", "is", "red", "."}, {}},
    {"s_of_she_before_an_adjective_is_is", "she's happy .", {"she", "is", "happy", "."}, {}},
    {"s_before_an_intransitive_participle_at_the_end_is_has", "he's gone .", {"he", "has", "gone", "."}, {}},
    {"s_before_another_participle_at_the_end_is_is", "she's eaten .", {"she", "is", "eaten", "."}, {}},
    {"re_is_are", "we're here .", {"we", "are", "here", "."}, {}},
    {"ve_is_have", "they've gone .", {"they", "have", "gone", "."}, {}},
    {"ve_joins_the_phrase_it_begins", "they've a look .", {"they", "have a look", "."}, {{0, 4}, {4, 10}, {14, 2}}},
    {"ll_without_a_phrase_stays_will", "I'll go home .", {"i", "will", "go", "home", "."}, {}},
    {"unknown_first_part_stays_cut", "zorg'll go .", {"zorg", "go", "."}, {}},
    {"cant_is_can_not", "can't go .", {"can", "not", "go", "."}, {{0, 3}, {3, 2}}},
    {"dont_is_do_not", "don't go .", {"do", "not", "go", "."}, {}},
    {"cannot_keeps_its_span", "cannot go .", {"can", "not", "go", "."}, {{0, 6}, {0, 0}}},
    {"wont_keeps_wo", "won't go .", {"wo", "not", "go", "."}, {}},
    {"verb_not_negated_stays", "may go .", {"may", "go", "."}, {}},
};

class ContractionTableTest : public ContractionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ContractionTableTest, Expands) {
  const Case& c = GetParam();
  Run(c.window);
  EXPECT_EQ(Sources(), c.sources);
  // A failed comparison of the sources does not end the test, so the loop also stops at Count()
  // and never asks for a token past the end of the list.
  for (size_t k = 0; k < c.spans.size() && int(k) < Count(); ++k) EXPECT_EQ(Span(int(k) + 1), c.spans[k]) << k;
}

// The row name becomes the last part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ContractionTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractionTest, thats_is_the_demonstrative_it) {
  Run("that's it .");
  ASSERT_EQ(Sources(), (std::vector<std::string>{"that", "is", "it", "."}));
  EXPECT_EQ(std::string(Token(1)->code, 3), "m00");
  const TranslationVariant* est = Token(1)->GetVariant(0, 0);
  // Fatal on a missing variant, because the checks below dereference the pointer.
  ASSERT_NE(est, nullptr);
  EXPECT_STREQ(est->text, "est");
  EXPECT_EQ(est->paradigm, 712);
  EXPECT_EQ(est->form, 5);
}

TEST_F(ContractionTest, negated_verb_becomes_positive) {
  Run("can't go .");
  // The "can" cut from "can't" must read as a verb that is not negated, since the negation now
  // stands in a word of its own, translated "no#".
  EXPECT_EQ(Token(1)->code[3], '1');
  EXPECT_EQ(Token(1)->lookupMark, 1);
  EXPECT_EQ(Translation(2), "no#");
}

}  // namespace
}  // namespace en_es
