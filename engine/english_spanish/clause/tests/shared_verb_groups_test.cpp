// The saved verb words of a clause and the verb groups of coordinated verbs
// that share one English auxiliary chain.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/clause/verb_synthesis.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// What the synthesis saw: the word it worked on, the sentence's word count
// and word 1's translation at that moment.
struct Seen {
  int16_t word;
  int16_t count;
  std::string first;
};
static std::vector<Seen> g_dropped;  // DropComplementVariants, once per synthesized group
static std::vector<Seen> g_plain;    // KeepPlainTranslations

static bool TestVerbItem(int16_t paradigm) { return paradigm >= 900 && paradigm < 1000; }

void SetWordFormCode(CEngine* e, int16_t i, int16_t n) {
  if (i < 1 || i > e->wordCount) return;
  for (int j = 0; j < kWordArraySize - 1; ++j)
    if (TestVerbItem(e->words[i].paradigms[j])) e->words[i].forms[j] = n;
}
int16_t DropComplementVariants(CEngine* e, int16_t i, int16_t) {
  g_dropped.push_back({i, e->wordCount, e->words[1].translation});
  return 0;
}
int16_t KeepPlainTranslations(CEngine* e, int16_t i, const char*) {
  g_plain.push_back({i, e->wordCount, e->words[1].translation});
  return 0;
}
// Words with the same letter other than '0' or blank at 1320 are linked.
int16_t FindLinkedWord(CEngine* e, int16_t i) {
  if (i < 1 || i > e->wordCount) return 0;
  const char mark = e->words[i].code[1320 - 1];
  if (mark == '0' || mark == ' ') return 0;
  for (int16_t j = 1; j <= e->wordCount; ++j)
    if (j != i && e->words[j].code[1320 - 1] == mark) return j;
  return 0;
}

namespace {

EnginePtr Sentence(const std::vector<std::string>& words) {
  g_flexHeader[17] = 900;  // verb paradigms 901..1000
  g_flexHeader[5] = 100;
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  for (int16_t i = 1; i <= engine->wordCount; ++i) engine->words[i].endPosition = int16_t(10 * i);
  g_dropped.clear();
  g_plain.clear();
  return engine;
}

void Synthesize(CEngine* e, int16_t first, int16_t last) {
  SaveClauseVerbWords(e, first, last);
  SynthesizeSharedVerbGroups(e, first, last);
}

TEST(SharedVerbGroups, InfinitiveElementsComeFirst) {
  EnginePtr engine = Sentence({"v3e00 | com/950/13", "c", "i3e00 | beb/950/1"});
  SetElements(engine.get(), {{1, 1}, {2, 2}, {3, 3}});
  WordRecord* real = engine->words;
  Synthesize(engine.get(), 1, 3);
  ASSERT_EQ(g_dropped.size(), 2u);
  EXPECT_EQ(g_dropped[0].first, "beb#");  // the temporary sentence holds word 3
  EXPECT_EQ(g_dropped[0].count, 1);
  EXPECT_EQ(g_dropped[1].first, "com#");
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1277), '+');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1277), '+');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1277), ' ');
  EXPECT_EQ(engine->words, real);
  EXPECT_EQ(engine->wordCount, 3);
  EXPECT_EQ(engine->savedVerbCount, 2);
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1273), '1');
}

TEST(SharedVerbGroups, LaterMemberBorrowsTheAuxiliary) {
  // "he has eaten and drunk": "drunk" takes one auxiliary from the chain.
  EnginePtr engine = Sentence({"m", "v | hab/950/13", "v3e00 7=p 1323=b 1303=2 1304=1 | com/950/61", "c | y",
                               "v3e00 7=p 1323=e 1302=1 1303=2 1304=2 | beb/950/61"});
  SetElements(engine.get(), {{1, 1}, {2, 3}, {4, 4}, {5, 5}});
  const WordRecord before = engine->words[4];
  Synthesize(engine.get(), 1, 4);
  // The first member: "ha comido".
  EXPECT_EQ(TranslationOf(engine.get(), 2), "h#");
  EXPECT_EQ(engine->words[2].paradigms[0], 901);
  EXPECT_EQ(engine->words[2].forms[0], 10);
  // The second member was synthesized behind the borrowed "has", which made
  // it a perfect: the participle keeps its form and the auxiliary stays out.
  ASSERT_FALSE(g_plain.empty());
  EXPECT_EQ(g_plain[0].count, 2);
  EXPECT_EQ(g_plain[0].first, "h#");
  EXPECT_EQ(TranslationOf(engine.get(), 5), "beb#");
  EXPECT_EQ(engine->words[5].forms[0], 61);
  EXPECT_EQ(CodeLetter(engine.get(), 5, 1277), '+');
  EXPECT_EQ(engine->words[5].endPosition, 50);
  // Outside the copied-back words the sentence is as it was.
  EXPECT_EQ(std::memcmp(&engine->words[4], &before, sizeof before), 0);
  EXPECT_EQ(TranslationOf(engine.get(), 1), "#");
  EXPECT_EQ(engine->wordCount, 5);
  EXPECT_EQ(engine->clause.elementStart[1], 1);
  EXPECT_EQ(engine->clause.elementHead[1], 1);
  EXPECT_EQ(CodeLetter(engine.get(), 5, 1323), 'e');
}

TEST(SharedVerbGroups, MemberWithoutAuxiliariesTakesTheFirstMembersForm) {
  // "he ate and drank": both past.
  EnginePtr engine = Sentence({"v3e00 1323=b 1303=1 1304=1 | com/950/1019", "c | y",
                               "v3e00 1323=e 1302=0 1303=1 1304=2 | beb/950/13"});
  SetElements(engine.get(), {{1, 1}, {2, 2}, {3, 3}});
  Synthesize(engine.get(), 1, 3);
  EXPECT_EQ(engine->words[1].forms[0], 1019);  // a member of no shared count keeps its pronominal flag
  EXPECT_EQ(engine->words[3].forms[0], 19);
}

TEST(SharedVerbGroups, UnsavedOrStaleMemberStandsAlone) {
  // 20 verb elements fill the saves; a chain of two follows.
  std::vector<std::string> words(20, "v3e00 | x/950/13");
  words.push_back("v3e00 1323=b 1303=1 1304=1 | com/950/19");
  words.push_back("v3e00 1323=e 1302=0 1303=1 1304=2 1273=3 | beb/950/13");
  EnginePtr engine = Sentence(words);
  SetOneWordElements(engine.get(), 22);
  Synthesize(engine.get(), 1, 22);
  EXPECT_EQ(engine->savedVerbCount, 20);
  EXPECT_EQ(CodeLetter(engine.get(), 21, 1273), ' ');
  EXPECT_EQ(CodeLetter(engine.get(), 22, 1273), ' ');  // the stale number is gone
  EXPECT_EQ(engine->words[22].forms[0], 13);
  EXPECT_EQ(CodeLetter(engine.get(), 22, 1277), '+');
}

TEST(SharedVerbGroups, LinkedWordsTravelWithTheGroupUpToThree) {
  // Element 1 is words 1..4; word n links to word 4 + n through its mark.
  const auto run = [](int links) {
    std::vector<std::string> words = {"d 1320=a", "d 1320=b", "d 1320=c", "v3e00 1320=d | com/950/13"};
    for (int n = 0; n < links; ++n) words.push_back(std::string("n 1320=") + char('a' + n) + " | x");
    EnginePtr engine = Sentence(words);
    SetElements(engine.get(), {{1, 4}});
    Synthesize(engine.get(), 1, 1);
    EXPECT_EQ(CodeLetter(engine.get(), 4, 1277), '+');
    EXPECT_EQ(engine->wordCount, 4 + links);
    for (int n = 0; n < links; ++n) EXPECT_EQ(TranslationOf(engine.get(), int16_t(5 + n)), "x#");
    return g_dropped.size() == 1 ? int(g_dropped[0].count) : -1;
  };
  EXPECT_EQ(run(3), 7);  // the group with its three linked words
  EXPECT_EQ(run(4), 8);  // a fourth does not fit: the real sentence
}

TEST(SharedVerbGroups, LongGroupIsSynthesizedInPlace) {
  std::vector<std::string> words(10, "d");
  words.push_back("v3e00 | com/950/13");
  EnginePtr engine = Sentence(words);
  SetElements(engine.get(), {{1, 11}});
  Synthesize(engine.get(), 1, 1);
  ASSERT_EQ(g_dropped.size(), 1u);
  EXPECT_EQ(g_dropped[0].count, 11);
  EXPECT_EQ(CodeLetter(engine.get(), 11, 1277), '+');
}

}  // namespace
}  // namespace en_es
