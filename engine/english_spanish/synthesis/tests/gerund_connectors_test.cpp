// "considering" and the participles that head a connector group.
#include "engine/english_spanish/synthesis/gerund_connectors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// Runs the connector rewrites on short sentences and checks the code letters, texts and forms they
// leave in the word records. The rewrites work in place on the engine's words, so a later call in
// the same test sees what an earlier one left. Words and code positions count from 1, and Pos
// takes 1 off for the array. The header values are set before the engine exists and restored after
// it is gone, because members are built in order and destroyed in reverse.
class ConnectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = MakeTestEngine();
    ASSERT_NE(engine_, nullptr);
    e = engine_.get();
  }
  void Words(std::initializer_list<std::string> words) { SentenceBuilder(e, words); }
  char Pos(int i, int p) { return e->words[i].code[p - 1]; }
  std::string Text(int i) { return e->words[i].translation; }
  ScopedSpanishHeader header_;
  EnginePtr engine_;
  CEngine* e = nullptr;
};

TEST_F(ConnectorTest, ConsideringBeforeAPrepositionStaysAVerb) {
  Words({"g0 7=g | consider/903/62", "p0 5=h | en", "n0"});
  TranslateConsidering(e, 1);
  EXPECT_EQ(Pos(1, 1), 'e');
  EXPECT_EQ(Pos(1, 2), '\xE8');
  EXPECT_EQ(e->words[1].forms[0], 61);
}

// Word 3 starts with x and y at 4 and 5, so the '0' read there afterwards proves a reset. The
// first call also recodes the word behind "considering", to "jj".
TEST_F(ConnectorTest, ConsideringBeforeThatOrANoun) {
  Words({"g0 7=g | consider/903/62", "0xAF0 | que", "g0 7=g 4=x 5=y | consider/903/62", "t0", "n0"});
  e->words[2].code[0] = '\xAF';
  TranslateConsidering(e, 1);
  EXPECT_EQ(Pos(1, 1), 'd');
  EXPECT_EQ(Text(1), "considerando#");
  EXPECT_EQ(Pos(2, 1), 'j');
  EXPECT_EQ(Pos(2, 2), 'j');
  TranslateConsidering(e, 3);  // before a determiner: a preposition
  EXPECT_EQ(Pos(3, 1), 'p');
  EXPECT_EQ(Pos(3, 4), '0');
  EXPECT_EQ(Pos(3, 5), '0');
  EXPECT_EQ(Text(3), "considerando#");
}

// The letters at 5 and 6 are carried to 1269 and 1268, here m and y, and 6 itself ends as '0'.
// Index 7 lies past the two words and gives 0.
TEST_F(ConnectorTest, VerbalConnectorCode) {
  Words({"e0 16=x 5=m 6=y | \xE9\tdad/601/1 ; tom/903/61", "v0"});
  EXPECT_EQ(MakeVerbalConnector(e, 1), 1);
  EXPECT_EQ(Text(1), "\xE9\tdad#") << "only the adjective translation";
  EXPECT_EQ(std::string(e->words[1].code, 2), "dj");
  for (int p : {3, 4, 6, 9}) EXPECT_EQ(Pos(1, p), '0') << p;
  EXPECT_EQ(Pos(1, 1196), 'p');
  EXPECT_EQ(Pos(1, 1269), 'm');
  EXPECT_EQ(Pos(1, 1268), 'y');
  EXPECT_EQ(MakeVerbalConnector(e, 7), 0);
}

// A variant's text ends in '#', so "no" at the start and "#no" further on show that both
// translations took the negation. The index goes in by pointer and must still be 3 afterwards.
TEST_F(ConnectorTest, ConnectorGroupAfterANegatedAdverb) {
  Words({"d0 | as\xA1", "d0 3=f | no", "e0 | tom/903/61 ; llev/903/61", "n0"});
  int16_t c = 3;
  EXPECT_EQ(BuildVerbalConnectorGroup(e, &c, 1), 1);
  EXPECT_EQ(c, 3);
  const std::string t = Text(3);
  EXPECT_EQ(t.rfind("no", 0), 0u) << t;
  EXPECT_NE(t.find("#no", 0), std::string::npos) << t;
  int16_t bad = 9;
  EXPECT_EQ(BuildVerbalConnectorGroup(e, &bad, 1), 0);
}

// Paradigm 902 has to land in item 0, and 907/1 must follow without a gap, since Slots stops at
// the first empty item.
TEST_F(ConnectorTest, JConnectorWithIBecomesDeAndTakesTheAuxiliary) {
  Words({"n0 | casa/301/1", "j0 5=i | como", "e0 | tom/903/61 ; \xB8\tllev/903/61", "n0"});
  int16_t c = 3;
  EXPECT_EQ(BuildVerbalConnectorGroup(e, &c, 2), 1);
  EXPECT_EQ(Text(2), "de#");
  EXPECT_EQ(e->words[3].paradigms[0], 902);
  const std::string t = Text(3);
  EXPECT_NE(t.find("est"), std::string::npos) << t;
  EXPECT_NE(Slots(e->words[3]).find("907/1"), std::string::npos) << Slots(e->words[3]);
}

}  // namespace
}  // namespace en_es
