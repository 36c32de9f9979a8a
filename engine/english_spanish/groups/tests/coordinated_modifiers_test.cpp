// The slash alternatives of the coordinated-modifier rule, which read the
// group stage's group-extent test over the token list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/constructions/word_rules.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

// Checks the slash rule by running ApplyWordRules over a small word list and comparing the joined
// token texts. Each case builds its list from text and head code pairs, presets the slash's mark,
// confirms the group extent the rule depends on, and then runs the rules from word 1. Where the
// mark is blank, the group words missing before the slash are copied there; where it is already
// '/', the list must stay as it was.
TEST(CoordinatedModifiersTest, SlashCopiesTheGroupWords) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> words;
    char slashDone;  // position 1102 of the slash before the rule
    const char* texts;  // afterwards
  } cases[] = {
      {"adjective, slash, noun and two group words",
       {{"domestic", "a0"}, {"/", "c000/"}, {"export", "n00e"}, {"market", "n00e"}, {"prices", "n00m"}, {"rise", "v0"}},
       ' ', "domestic|market|prices|/|export|market|prices|rise"},
      {"already distributed",
       {{"domestic", "a0"}, {"/", "c000/"}, {"export", "n00e"}, {"market", "n00e"}, {"prices", "n00m"}, {"rise", "v0"}},
       '/', "domestic|/|export|market|prices|rise"},
      {"noun, slash, adjective and a group word",
       {{"export", "n00e"}, {"/", "c000/"}, {"domestic", "a0"}, {"prices", "n00m"}, {"rise", "v0"}, {".", "."}},
       ' ', "export|prices|/|domestic|prices|rise|."},
  };
  for (const auto& c : cases) {
    EnginePtr engine = MakeTestEngine();
    WordListBuilder builder;
    int16_t at = 0;
    for (const auto& [text, head] : c.words) {
      builder.Word(text, at, int16_t(at + std::strlen(text)), {{{text}}}, head);
      // The extra 1 stands for the space between tokens: "domestic" spans 0 to 8, "/" 9 to 10, and
      // "export" starts at 11.
      at = int16_t(at + std::strlen(text) + 1);
    }
    ScopedWordList scope(engine.get(), builder.list.get());
    // The slash is word 2 in every case, and index 1101 is position 1102 because positions count
    // from 1.
    builder.list->Get(2)->code[1101] = c.slashDone;
    // Without this precondition the "already distributed" case could pass merely because no group
    // was found, not because of the mark.
    ASSERT_GT(IsGroupOfType(engine.get(), 4, 3, 3, 0, 0), 3) << c.name;  // the group after the slash runs on
    engine->currentWord = 1;
    ApplyWordRules(engine.get());
    std::string texts;
    for (int i = 1; i <= builder.list->Count(); ++i)
      texts += (i > 1 ? "|" : "") + std::string(builder.list->Get(i)->tokenText);
    EXPECT_EQ(texts, c.texts) << c.name;
    if (c.slashDone == '/') continue;
    // Word 2 is no longer the slash here but the first copied word: "market" in the first case,
    // "prices" in the third.
    EXPECT_EQ(builder.list->Get(2)->code[1307], '6') << c.name;
    // The copies push the slash to word 4 or 3, so it is found by its text; it must now carry the
    // mark that blocks a second distribution.
    for (int i = 1; i <= builder.list->Count(); ++i) {
      if (std::strcmp(builder.list->Get(i)->tokenText, "/") == 0) {
        EXPECT_EQ(builder.list->Get(i)->code[1101], '/') << c.name;
      }
    }
  }
}

}  // namespace
}  // namespace en_es
