// The clitic move of the noun-group completion: the first clitic pronoun
// after the walk's position goes to the group start, and the stored
// positions and the walk's own position follow their words.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/transfer/group_word_moves.h"

namespace es_en {

namespace {

using word_fixtures::CodedReading;
using word_fixtures::EngineWithWords;
using word_fixtures::Word;

CWord* Plain(const char* text) { return Word({CodedReading('n')}, text); }
CWord* Clitic(const char* text) { return Word({CodedReading('m', {{3, 'x'}})}, text); }
CWord* Pronoun(const char* text) { return Word({CodedReading('m', {{3, 'C'}})}, text); }

std::string Order(CEngine* e) {
  std::string out;
  for (int16_t p = 1; p <= e->wordList->Count(); ++p) out += std::string(out.empty() ? "" : " ") + GetWordAt(e, p)->text;
  return out;
}

TEST(MoveCliticBeforeGroup, MovesTheFirstCliticAfterThePositionToTheGroupStart) {
  // One engine per case: the words belong to it once used.
  const auto run = [](const char* name, std::initializer_list<CWord*> words, int16_t position, int16_t start,
                      const char* order, int16_t positionAfter, int16_t recordOpen) {
    EngineWithWords env;
    env.UseWordList(words);
    CEngine* e = env.engine();
    e->nounGroupState.groupRecords[0] = {start, static_cast<int16_t>(start + 1), static_cast<int16_t>(start + 1)};
    e->nounGroupState.groupTop = 0;
    int16_t p = position;
    MoveCliticBeforeGroup(e, p, start);
    EXPECT_EQ(Order(e), order) << name;
    EXPECT_EQ(p, positionAfter) << name;
    EXPECT_EQ(e->nounGroupState.groupRecords[0].open, recordOpen) << name;
  };
  run("clitic after the follower", {Plain("a"), Plain("b"), Plain("c"), Clitic("lo"), Plain("d")}, 3, 1,
      "lo a b c d", 4, 3);
  run("only the first of two clitics", {Plain("a"), Plain("b"), Clitic("me"), Clitic("lo")}, 2, 1, "me a b lo", 3, 3);
  run("no clitic: nothing moves", {Plain("a"), Plain("b"), Pronoun("ella"), Plain("c")}, 2, 1, "a b ella c", 2, 2);
  run("a clitic before the position stays", {Plain("a"), Clitic("lo"), Plain("b"), Plain("c")}, 3, 1, "a lo b c", 3,
      2);
}

}  // namespace

}  // namespace es_en
