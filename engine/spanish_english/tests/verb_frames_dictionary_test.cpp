// The verb frames of the direction's dictionary as the clause synthesis's
// frame test reads them: "gustar" takes its Spanish subject as the English
// object and its object clitic as the English subject.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/verb_frames.h"
#include "engine/spanish_english/synthesis/verb_frames_construction.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class VerbFramesDictionaryTest : public CDictionaryEngineTest {
 protected:
  int16_t FirstVerb() {
    for (int16_t i = 0; i < engine_->sentence->Count(); ++i)
      if (IsVerbAt(engine_, i) != 0) return i;
    return -1;
  }
};

TEST_F(VerbFramesDictionaryTest, GustarChoosesItsConstruction) {
  RunLexical("me gusta el libro");
  CEngine* e = engine_;
  const int16_t p = FirstVerb();
  ASSERT_GE(p, 1);
  clause_fixtures::ClearStore(e);
  e->clauseStart[0] = 0;
  e->clauseEnd[0] = static_cast<int16_t>(e->sentence->Count() - 1);
  e->predicate[0] = p;
  e->subjects[0][0].word = static_cast<int16_t>(p + 1);
  e->subjects[0][0].predicatePos = p;
  e->subjects[0][0].predicateVariant = 0;
  e->clitics[0][0] = CliticSlot{static_cast<int16_t>(p - 1), p, 0, 'P'};
  e->objects[0][0].word = static_cast<int16_t>(p - 1);
  e->objects[0][0].predicatePos = p;
  e->objects[0][0].predicateVariant = 0;
  EXPECT_EQ(TestVerbFrameConstruction(e, 0, 0), 1);
  VerbPattern pattern = LevelPattern(e, 0);
  EXPECT_EQ(pattern.position, p);
  EXPECT_EQ(pattern.predicatePosition, p);
  EXPECT_TRUE(IsFramePresent(pattern));
  EXPECT_NE(pattern.inUse, 0);
  // The clitic object becomes the English subject, the subject its object.
  EXPECT_EQ(ObjectCode(pattern), '<');
  EXPECT_EQ(e->objects[0][0].subCode, '<');
  EXPECT_EQ(e->subjects[0][0].subCode, '0');
}

#endif

}  // namespace

}  // namespace es_en
