// The phrase-structure rules on sentences of the direction's real
// dictionary, through the module: ranges read "from" ... "to", "por que" (accented)
// reads "why", and the prepositions of a range join its groups into one
// position.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/tests/built_direction.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class PhraseRulesTranslateTest : public CBuiltDirectionTest {};

TEST_F(PhraseRulesTranslateTest, FixedShapesAndRangesComeOutInEnglish) {
  struct Case {
    const char* source;
    const char* english;  // must appear in the translation
  };
  const Case cases[] = {
      {"Desde los 5 metros hasta los 10 metros.", "From 5 metres to 10 metres"},
      {"De los 5 metros a los 10 metros.", "From 5 metres to 10 metres"},
      {"\xA8Por qu\x82?", "Why?"},
      {"Come tanto como ella.", "as much as"},
      {"Come tanto como duerme.", "as much as he sleeps"},
      {"Tanto en la casa como en el jard\xA1n.", "Both in the house and in the garden."},
      {"Mide cinco y algo metros.", "five metres and something"},
  };
  for (const Case& c : cases) {
    const std::string english = Translate(c.source);
    EXPECT_NE(english.find(c.english), std::string::npos) << c.source << " gave " << english;
  }
}

class PhraseRulesLexicalTest : public CDictionaryEngineTest {};

// After the lexical phase the groups stand apart; the range rule joins the
// first group, "hasta" and the second group behind "desde".
TEST_F(PhraseRulesLexicalTest, RangeJoinsBothGroupsBehindTheFirstPreposition) {
  RunLexical("desde los 5 metros hasta los 10 metros");
  ASSERT_NE(engine_->sentence, nullptr);
  engine_->sentenceClauseStart = 0;
  engine_->sentenceClauseEnd = static_cast<int16_t>(engine_->sentence->Count() - 1);
  RunPhraseRules(engine_);
  const std::string positions = SentenceText(" ");
  EXPECT_TRUE(HasPositionRun(positions, "from")) << positions;
  EXPECT_TRUE(HasPositionRun(positions, "the 5 metre to the 10 metre")) << positions;
}

#endif

}  // namespace

}  // namespace es_en
