// The clause driver settles a "que" that the lexical phase left both relative
// pronoun and subordinator: the opener rule of the sub-clause attachment
// runs the clause-stage settling on it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/clause/clause_drivers.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class ClauseSettlingDriverTest : public CDictionaryEngineTest {
 protected:
  // The reading classes of every word "que" of the sentence, " " between.
  // The silent preposition a governing verb's frame inserts before the
  // clause is a copy of the word; it is left out.
  std::string QueClasses() {
    std::string out;
    for (int16_t i = 0; i < engine_->sentence->Count(); ++i) {
      CWordSlot* slot = GetSlotAt(engine_, i);
      for (int a = 0; slot != nullptr && a < slot->Count(); ++a) {
        const std::string classes = ReadingClasses(slot->GetAt(a));
        if (std::strcmp(slot->GetAt(a)->text, "que") == 0 && classes != "p")
          out += (out.empty() ? "" : " ") + classes;
      }
    }
    return out;
  }
};

TEST_F(ClauseSettlingDriverTest, leaves_que_with_the_class_its_clause_gives_it) {
  struct Case {
    const char* source;
    const char* classes;  // of each "que" after the driver
  };
  const Case cases[] = {
      {"El perro que come pan duerme", "m"},   // the relative clause's subject
      {"Juan dice que el perro come pan", "j"},  // a "that" clause
  };
  for (const Case& c : cases) {
    RunLexical(c.source);
    EXPECT_EQ(QueClasses(), "jm") << c.source << ": both readings before the clause stage";
    ProcessSentence(engine_);
    EXPECT_EQ(QueClasses(), c.classes) << c.source;
  }
}

#endif

}  // namespace

}  // namespace es_en
