// The groups of connectors and wh-words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

// Runs the connector builder on one word and keeps the two values it changes through pointers, the
// position and the last verb, so that tests can compare them afterwards.
class ConnectorTest : public GroupTest {
 protected:
  // Builds the group of word w in a clause that starts at word 1.
  void Build(const std::vector<std::string>& words, int16_t w) {
    Sentence(words);
    position_ = w;
    // Reset on each build, so a nonzero value afterwards was set by the builder and not left from
    // the previous case.
    lastVerb_ = 0;
    BuildConnectorGroup(e(), &position_, &lastVerb_, &e()->groups.pendingMark, 0, &e()->groups.pendingValue);
  }
  // Groups are numbered from 1, so the entry at groupCount is the one pushed last.
  int16_t Start() const { return engine_->groups.groupStart[engine_->groups.groupCount]; }
  int16_t Head() const { return engine_->groups.groupHead[engine_->groups.groupCount]; }
  std::string Translation(int16_t i) const { return engine_->words[i].translation; }

  int16_t position_ = 0;
  int16_t lastVerb_ = 0;
};

TEST_F(ConnectorTest, GroupExtentAndClauseOpening) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t w;
    int16_t start, head;  // the pushed group; the position ends on its head
    int16_t lastVerb;
    bool opens;
  };
  // With "j0 6=t", "v1", "z0" the group runs from 1 to 3 and its head is the participle; with a
  // noun in third place it stops at the verb, word 2. The two "jr" rows differ only in position:
  // the wh-word opens a clause as word 2 but not as word 1.
  const Case cases[] = {
      {"infinitive connector with a participle", {"j0 6=t", "v1", "z0", ".0"}, 1, 1, 3, 3, false},
      {"infinitive connector with a noun after the verb", {"j0 6=t", "v1", "n00e", ".0"}, 1, 1, 2, 2, false},
      {"infinitive connector over an adverb", {"j0 6=t", "d0", "v0", ".0"}, 1, 1, 3, 3, false},
      {"wh-word at the clause start", {"jr", "v0", ".0"}, 1, 1, 1, 0, false},
      {"wh-word inside the clause", {"n00e", "jr", "v0", ".0"}, 2, 2, 2, 0, true},
      {"connector before a gerund", {"n00e", "j0", "g0", ".0"}, 2, 2, 2, 0, false},
  };
  for (const Case& c : cases) {
    Build(c.words, c.w);
    EXPECT_EQ(Start(), c.start) << c.name;
    EXPECT_EQ(Head(), c.head) << c.name;
    EXPECT_EQ(position_, c.head) << c.name;
    EXPECT_EQ(lastVerb_, c.lastVerb) << c.name;
    EXPECT_EQ(e()->groups.clauseCount == 1, c.opens) << c.name;
  }
}

// The calls of the Spanish transfer's connector and flag steps.
std::vector<std::vector<int>> g_prepared;
// The replacement rules below are lambdas without captures, which cannot reach a test's local
// variables, so their calls are recorded at namespace scope.
std::vector<std::vector<int>> g_flagged;

TEST_F(ConnectorTest, InfinitiveConnectorIsPreparedAndAParticipleAfterItIsPronominal) {
  LaterRules& rules = g_laterRules;
  // The rule table is global; this copy is put back at the end so that other tests do not run with
  // the recording rules.
  const LaterRules saved = rules;
  rules.prepareInfinitiveConnector = [](CEngine*, int16_t w, int16_t base, int16_t flag) {
    g_prepared.push_back({w, base, flag});
  };
  rules.setPronominalFormFlag = [](CEngine*, int16_t i, int16_t on) { g_flagged.push_back({i, on}); };
  struct Case {
    std::vector<std::string> words;
    std::vector<std::vector<int>> flagged;
  };
  // The flag follows the participle: word 2 when it comes right after the connector, word 3 when a
  // "d0" stands between. A plain verb gets none.
  const Case cases[] = {
      {{"j0 6=t", "z0", ".0"}, {{2, 1}}},
      {{"j0 6=t", "d0", "z0", ".0"}, {{3, 1}}},
      {{"j0 6=t", "v0", ".0"}, {}},
  };
  for (const Case& c : cases) {
    // The records outlive a case, so they are emptied before each build; otherwise the comparison
    // would include earlier calls.
    g_prepared.clear();
    g_flagged.clear();
    Build(c.words, 1);
    // Exactly one preparation call is expected per sentence, for word 1 with base and flag 0,
    // whatever follows the connector.
    EXPECT_EQ(g_prepared, (std::vector<std::vector<int>>{{1, 0, 0}})) << c.words[1];
    EXPECT_EQ(g_flagged, c.flagged) << c.words[1];
  }
  rules = saved;
}

TEST_F(ConnectorTest, WhWordReadings) {
  // "what" before a finite verb outside a question.
  Build({"n00e", "j\xA1 | qu\x82", "v0", ".0"}, 2);
  EXPECT_EQ(Translation(2), "que#");
  // "well," outside a question.
  Build({"j0 5=0xE7 30=L | bien", ",0", "m0", "v0", ".0"}, 1);
  EXPECT_EQ(Letter(1, 1), 'd');
  EXPECT_EQ(Translation(1), "bueno#");
  // "how" before an infinitive marker is a plain connector, alone in its group.
  Build({"jh | c\xA2mo ; bueno/601/1", "=0", "v0", ".0"}, 1);
  // The subclass changes from 'h' to '0', the group holds word 1 alone, and no clause is opened.
  EXPECT_EQ(Letter(1, 2), '0');
  EXPECT_EQ(Head(), 1);
  EXPECT_EQ(e()->groups.clauseCount, 0);
}

}  // namespace
}  // namespace en_es
