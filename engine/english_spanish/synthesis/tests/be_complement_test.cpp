// "be" and its complement: the verb-element transfer keeps the estar
// readings (marked '^') when the complement has a reading marked 0xB8, and
// leaves ser first otherwise.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"

namespace en_es {
namespace {

class BeComplementTest : public FormEngineTest {
 protected:
  // "the book | is | complement | ." as one-word elements of level 1.
  void Clause(const char* complement) {
    Sentence({"n | libro/301/1", "v 14=r | s/902/10 ; ^\test/907/10", complement, "."});
    SetOneWordElements(engine_, engine_->wordCount);
    SetLevel(engine_, 1, {1, engine_->wordCount, 0, ' '});
    engine_->clause.levelSubject[1] = 1;
  }
  std::string Text(int16_t i) const { return Word(i).translation; }
};

TEST_F(BeComplementTest, MarkedComplementGivesEstarAnyOtherKeepsSer) {
  struct Case {
    const char* complement;
    const char* verb;
    const char* complementAfter;
  } const cases[] = {
      {"d | \xB8\taqu\xA1", "est#", "aqu\xA1#"},                   // a place after the verb
      {"a | \xB8\tcansad/601/1", "est#", "cansad#"},              // a state
      {"a | grand/603/1", "s#^\test#", "grand#"},                  // any other adjective
      {"d | \xB8\taqu\xA1 ; all\xA1", "est#", "aqu\xA1#all\xA1#"},  // the mark goes, the readings stay
  };
  for (const Case& c : cases) {
    Clause(c.complement);
    TransferVerbElement(engine_, 2, 3, -1, -1);
    EXPECT_EQ(Text(2), c.verb) << c.complement;
    EXPECT_EQ(Text(3), c.complementAfter) << c.complement;
  }
}

}  // namespace
}  // namespace en_es
