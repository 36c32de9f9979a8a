// "being" before a participle, on token lists without a dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/constructions/being_participle.h"
#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {
namespace {

// Code heads: "is" and "being" are forms of the subclass-1 verb; the
// participle has its voice letter at position 17.
constexpr char kIs[] = "v1";
constexpr char kBeing[] = "g1";
constexpr char kBuilt[] = "e00000000000000000";
// The voice letter at 17 settles positions 5 and 6 of the joined code: 'v' gives "d0", 'x' gives
// "dx", and the '0' of kBuilt leaves "00".
constexpr char kBuiltActive[] = "e000000000000000v";
constexpr char kBuiltOther[] = "e000000000000000x";
// The 'f' at 9 is not carried over: the joined code has blanks at 9 and 10 and an 'r' at 12.
constexpr char kBuiltReflexive[] = "e0000000f00000000";
// The literal is split because a hex escape takes in every hex digit that follows, so "00d" would
// otherwise be read as part of \xA8.
constexpr char kVery[] = "0q00\xA8""00d";
constexpr char kComma[] = ",";

TEST(BeingParticipleTest, JoinsBeingAndParticiple) {
  const struct {
    const char* name;
    std::vector<CaseWord> words;
    int16_t cursor;
    int16_t answer;
    // '|' separates tokens, '&' the variants within one, and '#' closes each token.
    const char* texts;
    const char* head;  // code head of the token at the cursor afterwards
  } cases[] = {
      {"after a form of be", {{"is", kIs}, {"being", kBeing}, {"built", kBuilt}}, 2, 0, "is#|being#|built#", "g1"},
      {"being built", {{"being", kBeing}, {"built", kBuilt}}, 1, 1, "built#", "gpR000"},
      {"very between", {{"being", kBeing}, {"very", kVery}, {"built", kBuilt}}, 1, 1, "muy&built#", "gpR000"},
      {"comma before", {{"being", kBeing}, {",", kComma}, {"built", kBuilt}}, 1, 0, "being#|,#|built#", "g1"},
      {"voice v", {{"being", kBeing}, {"built", kBuiltActive}}, 1, 1, "built#", "gpR0d0"},
      {"voice x", {{"being", kBeing}, {"built", kBuiltOther}}, 1, 1, "built#", "gpR0dx"},
      {"participle with f at 9", {{"being", kBeing}, {"built", kBuiltReflexive}}, 1, 1, "built#", "gpR00000  0r"},
      {"no participle", {{"being", kBeing}, {"very", kVery}}, 1, 0, "being#|very#", "g1"},
  };
  for (const auto& c : cases) {
    EnginePtr engine = MakeTestEngine();
    auto list = BuildCase(engine.get(), c.words);
    engine->currentWord = c.cursor;
    EXPECT_EQ(ApplyBeingParticipleRule(engine.get()), c.answer) << c.name;
    EXPECT_EQ(AllTexts(list.get()), c.texts) << c.name;
    // The joined token stands where "being" stood, so the starting cursor still finds it after the
    // cursor has moved.
    const char* code = TokenAt(engine.get(), c.cursor)->code;
    EXPECT_EQ(std::string(code, std::strlen(c.head)), c.head) << c.name;
    // Position 12 is 'r' in the row with 'f' at 9 and 'i' in the other joins; that row is told
    // apart by its head, the one longer than nine letters.
    if (c.answer != 0) {
      EXPECT_EQ(std::string(code + 11, 1) + code[1135] + code[1256], std::string(c.head).size() > 9 ? "rZa" : "iZa")
          << c.name;
    }
    // A join leaves the cursor one before the joined token, here 0; a refusal leaves it alone.
    EXPECT_EQ(engine->currentWord, c.answer != 0 ? c.cursor - 1 : c.cursor) << c.name;
    // The list is destroyed before the engine, which would otherwise be left pointing at freed
    // memory.
    engine->wordList = nullptr;
  }
}

// The joined token keeps the -ing word's record, which now spans every word.
TEST(BeingParticipleTest, JoinedTokenSpansAllItsWords) {
  EnginePtr engine = MakeTestEngine();
  auto list = BuildCase(engine.get(), {{"being", kBeing}, {"very", kVery}, {"built", kBuilt}, {".", "."}});
  for (int i = 1; i <= TokenCount(engine.get()); ++i) {
    CToken* token = TokenAt(engine.get(), i);
    ASSERT_EQ(engine->wordInfo.AddWord(&token->wordId), 1);
    WordInfo* record = engine->wordInfo.Record(token->wordId);
    record->sourceStart = token->startPosition;
    record->sourceLength = token->endPosition - token->startPosition;
  }
  const int32_t id = TokenAt(engine.get(), 1)->wordId;
  engine->currentWord = 1;
  ASSERT_EQ(ApplyBeingParticipleRule(engine.get()), 1);
  // Four tokens become two: the joined one and the full stop.
  ASSERT_EQ(TokenCount(engine.get()), 2);
  EXPECT_EQ(TokenAt(engine.get(), 1)->wordId, id);
  const WordInfo* record = engine->wordInfo.Record(id);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->sourceStart, 0);
  // 5 + 1 + 4 + 1 + 5 = 16, so the spaces between the words count too.
  EXPECT_EQ(record->sourceLength, int32_t(std::strlen("being very built")));
  engine->wordList = nullptr;
}

}  // namespace
}  // namespace en_es
