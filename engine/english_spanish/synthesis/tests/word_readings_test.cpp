// The framework's word readings and choices that run on the synthesis
// stage's variant filters: complement variants by the next word, a noun made
// an adverb behind a text, an -ed word resolved by its neighbours, and the
// transfer's tail trim and modifier role.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/next_word_choices.h"
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/synthesis/modifier_roles.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/translation_trims.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// The hooks the module sets, over the synthesis stage's rules.
class WordReadingsTest : public FormEngineTest {
 protected:
  void SetUp() override {
    FormEngineTest::SetUp();
    g_readingHooks.selectVerbUsageVariants = SelectVerbUsageVariants;
    g_readingHooks.selectComplementVariants = SelectComplementVariants;
    g_readingHooks.dropComplementVariants = DropComplementVariants;
    g_readingHooks.getWordInflected = GetWordInflected;
    g_readingHooks.prependTextToTranslation = PrependTextToTranslation;
    g_readingHooks.filterVariantsByParadigmRange = FilterVariantsByParadigmRange;
  }
  void TearDown() override {
    g_readingHooks = ReadingHooks{};
    FormEngineTest::TearDown();
  }
  std::string Text(int i) const { return Word(i).translation; }
  std::string Head(int i, int n) const { return std::string(Word(i).code, size_t(n)); }
  char At(int i, int p) const { return Word(i).code[p - 1]; }
};

TEST_F(WordReadingsTest, complement_variants_follow_the_next_word) {
  struct Case {
    const char* word;
    const char* next;
    const char* text;
  };
  const Case kCases[] = {
      // A connector: an adjective keeps kind 4, then kind 1; a verb keeps all.
      {"a0 | \x06\tpon/601/1 ; dej/601/1", "j0", "pon#"},
      {"v0 | \x06\tpon/903/1 ; dej/903/1", "j0", "\x06\tpon#dej#"},
      // A preposition: kind 4.
      {"v0 | \x03\tpon/903/1 ; dej/903/1", "p0", "pon#"},
      // Anything else: kinds 1 and 4 go.
      {"v0 | \x03\tpon/903/1 ; \x06\tech/903/1 ; dej/903/1", "n0", "dej#"},
  };
  for (const Case& c : kCases) {
    Sentence({c.word, c.next});
    ChooseComplementByNextWord(engine_, 1);
    EXPECT_EQ(Text(1), c.text) << c.word << " before " << c.next;
  }
  Sentence({"v0 | \x03\tpon/903/1 ; dej/903/1"});  // the last word: nothing follows
  ChooseComplementByNextWord(engine_, 1);
  EXPECT_EQ(Text(1), "dej#");
}

TEST_F(WordReadingsTest, adverb_with_text_keeps_the_realised_noun_behind_the_text) {
  Sentence({"n0 | mediod\xA1" "a/301/1 ; com/903/1"});
  MakeAdverbWithText(engine_, 1, 0, "al ");
  EXPECT_EQ(Text(1), "al mediod\xA1" "a#");
  EXPECT_EQ(Slots(Word(1)), "32000/0");
  EXPECT_EQ(Head(1, 8), "d0000000");
}

TEST_F(WordReadingsTest, ed_word_takes_the_reading_its_neighbours_give) {
  // Subclass 'n' after an article: the noun.
  Sentence({"t0", "zn | sueno/301/1 ; d/903/61"});
  MakeParticipleOrAdjectiveAt(engine_, 2, 'e', nullptr, 0);
  EXPECT_EQ(At(2, 1), 'n');
  EXPECT_EQ(Text(2), "sueno#");
  // No adjective reading and 'a' wanted: an adjective code over the
  // participle, its verb items in form 61.
  Sentence({"t0", "z0 | cans/903/1 ; =\tx/903/1", "n0"});
  MakeParticipleOrAdjectiveAt(engine_, 2, 'a', nullptr, 0);
  EXPECT_EQ(Head(2, 9), "a0000000a");
  EXPECT_EQ(At(2, 1236), 'p');
  EXPECT_EQ(At(2, 1303), '1');
  EXPECT_EQ(Text(2), "cans#");
  EXPECT_EQ(Slots(Word(2)), "903/61");
}

TEST_F(WordReadingsTest, participle_opens_a_verb_group_through_the_hooks) {
  static std::vector<int> built, pushed;
  built.clear();
  pushed.clear();
  g_readingHooks.buildVerbGroupAt = [](CEngine*, int16_t w, int16_t* p, int16_t) -> int16_t {
    built.push_back(w);
    *p = w;
    return int16_t(w == 2);
  };
  g_readingHooks.pushGroup = [](CEngine*, const char*, int16_t start, int16_t) { pushed.push_back(start); };
  Sentence({"n0", "z0 | cans/903/1", "z0 | mir/903/1"});
  int16_t position = 0;
  MakeParticipleOrAdjectiveAt(engine_, 2, 'e', &position, 1);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(At(2, 1303), ' ') << "a built group leaves the word to the chain";
  MakeParticipleOrAdjectiveAt(engine_, 3, 'e', &position, 1);
  EXPECT_EQ(built, (std::vector<int>{2, 3}));
  EXPECT_EQ(pushed, std::vector<int>{3});
  EXPECT_EQ(At(3, 1303), '1');
  EXPECT_EQ(Slots(Word(3)), "903/61");
}

TEST_F(WordReadingsTest, tail_trim_cuts_the_last_word_of_every_group) {
  Sentence({"d0 | a causa de ; por/903/1 & motivo de ; debido"});
  TrimTranslationTail(engine_, 1, 0);
  EXPECT_EQ(Text(1), "a causa#por&motivo#");
  EXPECT_EQ(Slots(Word(1)), "32000/0 903/1 32000/0");
}

TEST_F(WordReadingsTest, role_after_a_premodifier) {
  struct Case {
    std::vector<std::string> words;
    char role;
  };
  const Case kCases[] = {
      {{"00", "n0"}, 'a'},
      {{"00 30=L", "d0"}, 'n'},
      {{"00", "i0"}, 'n'},
      {{"00", "d0"}, '0'},
  };
  for (const Case& c : kCases) {
    Sentence({c.words[0], c.words[1]});
    EXPECT_EQ(GuessNounOrAdjectiveRole(engine_, 1), c.role) << c.words[0] << " " << c.words[1];
  }
}

}  // namespace
}  // namespace en_es
