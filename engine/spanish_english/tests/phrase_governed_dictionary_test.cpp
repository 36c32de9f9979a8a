// The phrase rules that read the coordination and government searches, on
// sentences of the direction's real dictionary after the lexical phase: a
// preposition repeated before a coordinated noun.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class PhraseGovernedDictionaryTest : public CDictionaryEngineTest {
 protected:
  // The lexical phase, then the phrase rules over the whole sentence; the
  // positions' texts as SentenceText gives them.
  std::string Phrases(const std::string& text) {
    RunLexical(text);
    if (engine_->sentence == nullptr) return "";
    engine_->sentenceClauseStart = 0;
    engine_->sentenceClauseEnd = static_cast<int16_t>(engine_->sentence->Count() - 1);
    // As the clause driver leaves them: no subject candidate yet.
    for (GroupSlot& candidate : engine_->candidateGroup) candidate.word = -1;
    RunPhraseRules(engine_);
    return SentenceText(" ");
  }
};

// "con Juan y con Ana": the second "con" goes and the nouns share one
// position; another preposition, or the same one behind a bare comma, stays.
TEST_F(PhraseGovernedDictionaryTest, RepeatedPrepositionBeforeACoordinatedNounGoes) {
  struct Case {
    const char* text;
    const char* run;  // a run of whole positions
  };
  const Case cases[] = {
      {"hablo con Juan y con Ana", "with | Juan and Ana"},
      {"hablo de Juan y de Ana", "Juan and Ana"},
      {"hablo con Juan y de Ana", "with | Juan | and | of | Ana"},
      // A bare comma keeps the second preposition.
      {"vivo en una casa , en una calle", "in | a house | , | in | a street"},
  };
  for (const Case& c : cases) {
    const std::string positions = Phrases(c.text);
    EXPECT_TRUE(HasPositionRun(positions, c.run)) << c.text << " gave " << positions;
  }
}

// "un perro, llamado Rex," and "un perro llamado Rex": the participle governs
// the name (llamar's plain use), "considerados listos" the adjective
// (considerar's predicative); a silent preposition goes before it and the
// noun, the comma if any, the participle, the preposition and the governed
// word become one position.
TEST_F(PhraseGovernedDictionaryTest, ParticipleTakesTheWordItGoverns) {
  struct Case {
    const char* text;
    const char* run;  // one position
  };
  const Case cases[] = {
      {"tengo un perro , llamado Rex , en casa", "a dog , call  Rex"},
      {"tengo un perro llamado Rex en casa", "a dog call  Rex"},
      {"tengo los perros considerados listos en casa", "the dog consider  clever"},
      {"tengo los perros , considerados listos , en casa", "the dog , consider  clever"},
  };
  for (const Case& c : cases) {
    const std::string positions = Phrases(c.text);
    ASSERT_TRUE(HasPositionRun(positions, c.run)) << c.text << " gave " << positions;
    CWordSlot* joined = engine_->sentence->GetAt(1);
    ASSERT_NE(joined, nullptr);
    int silent = 0;
    for (int a = 0; a < joined->Count(); ++a) {
      const CHomonym* h = FirstHomonym(joined->GetAt(a));
      if (h != nullptr && h->partOfSpeech == 'p' && h->grammarCode[20] == 'R') ++silent;
    }
    EXPECT_EQ(silent, 1) << c.text;
  }
}

#endif

}  // namespace

}  // namespace es_en
