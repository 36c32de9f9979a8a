// Governed infinitives and relative clauses of the real dictionary through
// the clause driver (the sentence as the passes leave it) and through the
// built module (the English).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/clause/clause_drivers.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/built_direction.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class SubClauseAnalysisDriverTest : public CDictionaryEngineTest {
 protected:
  // The source words of every position, one string per position.
  std::vector<std::string> Positions(const std::string& text) {
    RunLexical(text);
    ProcessSentence(engine_);
    std::vector<std::string> out;
    for (int16_t i = 0; i < engine_->sentence->Count(); ++i) {
      std::string words;
      CWordSlot* slot = GetSlotAt(engine_, i);
      for (int a = 0; slot != nullptr && a < slot->Count(); ++a)
        words += (words.empty() ? "" : " ") + std::string(slot->GetAt(a)->text);
      out.push_back(words);
    }
    return out;
  }
};

TEST_F(SubClauseAnalysisDriverTest, governed_infinitives_join_their_governor_in_output_order) {
  struct Case {
    const char* source;
    std::vector<std::string> positions;  // the source words of each position
  };
  // The governed verb's "@" preposition is a copy of the verb word; a
  // subjectless governor gets its subject pronoun in front, a word copied
  // from the governed verb.
  const Case cases[] = {
      {"Decidi\xA2 salir", {"salir", "decidi\xA2 salir salir", "."}},
      {"Empez\xA2 a llover", {"llover", "empez\xA2 a llover", "."}},
      // A governed gerund (the continuing aspect of "seguir").
      {"Sigue lloviendo", {"lloviendo", "sigue lloviendo lloviendo", "."}},
      // A chain of three verbs, joined from the right over two calls.
      {"Decidi\xA2 empezar a trabajar", {"trabajar", "decidi\xA2 empezar empezar a trabajar", "."}},
      // The governing clause's subject stands after its verb: governor and
      // infinitive stay apart (the synthesis then puts the subject first).
      {"Decidi\xA2 Juan salir", {"Juan", "decidi\xA2", "salir salir", "."}},
  };
  for (const Case& c : cases) EXPECT_EQ(Positions(c.source), c.positions) << c.source;
}

// The relative clause leaves the table; the word it ends with (the one
// before the host's verb, as its synthesis ordered it) carries the state
// letter it attached with.
TEST_F(SubClauseAnalysisDriverTest, relative_clause_leaves_its_state_on_its_last_word) {
  RunLexical("El perro que come pan duerme");
  ProcessSentence(engine_);
  int16_t verb = -1;
  for (int16_t i = 0; i < engine_->sentence->Count(); ++i)
    if (std::string(GetWordAt(engine_, i)->text) == "duerme") verb = i;
  ASSERT_GT(verb, 0);
  const CHomonym* last = FirstHomonym(GetWordAt(engine_, static_cast<int16_t>(verb - 1)));
  ASSERT_NE(last, nullptr);
  EXPECT_NE(std::string("SA").find(last->grammarCode[405]), std::string::npos) << last->grammarCode[405];
}

class SubClauseAnalysisTranslateTest : public CBuiltDirectionTest {};

TEST_F(SubClauseAnalysisTranslateTest, governed_infinitives_come_out_after_their_governor) {
  struct Case {
    const char* source;
    const char* english;
  };
  const Case cases[] = {
      {"Decidi\xA2 salir.", "He decided to go out."},
      {"Empez\xA2 a llover.", "It began to rain."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
