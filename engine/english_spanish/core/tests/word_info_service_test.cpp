// The word-information service inside one engine: the class numbers of the
// codes and the state a request leaves behind.
#include "engine/english_spanish/core/word_info_service.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

TEST(WordInfoClassNumber, by_the_first_class_letter) {
  EnginePtr engine = MakeTestEngine();
  struct Case {
    const char* head;
    char mark;
    int16_t number;
  } cases[] = {
      {"n0", ' ', 1},    {"a0", ' ', 2},   {"d0", 'D', 2},     {"d0", ' ', 100}, {"v0", ' ', 3},
      {"h0", ' ', 4},    {"e0", ' ', 5},   {"m0", ' ', 101},   {"c0", ' ', 102}, {"j0", ' ', 102},
      {"p0", ' ', 103},  {"s0", ' ', 107}, {"q0", ' ', 109},   {"t0e", ' ', 114}, {"t0m", ' ', 115},
      {"g0", ' ', 3},    {"08", ' ', 1},   {"f0", ' ', 113},   {"70", ' ', 101}, {"#0", ' ', 1000},
  };
  for (const Case& c : cases) {
    char code[kCodeSize + 1];
    FillCode(code, kCodeSize, c.head);
    if (std::strlen(c.head) > 2) {  // the 't' block's first letter at position 4
      code[2] = '0';
      code[3] = c.head[2];
    }
    engine->readingMark = c.mark;
    EXPECT_EQ(WordInfoClassNumber(engine.get(), code), c.number) << c.head << " " << c.mark;
  }
}

class WordInfoServiceTest : public DictionaryTest {};

// Found, not found, too long or badly typed: the mode is cleared and the
// request's word list is gone.
TEST_F(WordInfoServiceTest, a_request_leaves_no_word_list_and_no_mode) {
  std::vector<unsigned char> buffer(1 << 16);
  const std::string tooLong(128, 'a');
  const char* words[] = {"book", "zzzqx", tooLong.c_str()};
  for (const int32_t type : {0, 2, 5, 7}) {
    for (const char* word : words) {
      engine_->wordInfoKind = 2;
      int32_t status = -1;
      GetWordInfoEx(engine_, -1, word, buffer.data(), int32_t(buffer.size()), &status, type);
      EXPECT_EQ(engine_->wordInfoMode, 0);
      EXPECT_EQ(engine_->wordList, nullptr);
      EXPECT_EQ(status, type == 7 ? 3 : word == words[0] ? 0 : 1) << word << " " << type;
    }
  }
}

}  // namespace
}  // namespace en_es
