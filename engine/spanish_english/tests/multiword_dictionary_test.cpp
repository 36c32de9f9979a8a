// Multi-word expressions at sentence positions over the real dictionary: the
// window of a verb slot whose current alternative is a participle, and the
// noun re-reading of a kind-'3' expression (the member is looked up again
// and, when its entry is a noun, the position keeps only the noun readings;
// the sentence and its clause end stay as they were).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/multiword_internal.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class MultiwordSentenceStageTest : public CDictionaryEngineTest {
 protected:
  int16_t PositionOf(const char* text) {
    for (int16_t i = 0; engine_->sentence != nullptr && i < engine_->sentence->Count(); ++i)
      if (std::strcmp(GetWordAt(engine_, i)->text, text) == 0) return i;
    return -1;
  }
};

// "estoy cansado" is one slot, the participle current. The two-slot window
// (head, participle) finds nothing; the full window from alternative 0
// follows, with the later alternatives and the next position.
TEST_F(MultiwordSentenceStageTest, ParticipleSlotTriesTheTwoSlotWindowThenTheFullOne) {
  RunLexical("estoy cansado hoy");
  CWordSlot* slot = GetSlotAt(engine_, 0);
  ASSERT_NE(slot, nullptr);
  ASSERT_EQ(slot->Count(), 2);
  ASSERT_EQ(slot->current, 1);
  ASSERT_STREQ(FirstHomonym(slot->GetAt(0))->phraseMark, "estar");
  engine_->sentenceClauseEnd = static_cast<int16_t>(engine_->sentence->Count() - 1);
  std::memset(engine_->phraseWords, 0, sizeof engine_->phraseWords);
  RecognizePhraseAtSlot(engine_, 0);
  std::string window;
  for (int k = 0; k < 4; ++k) window += std::string(k > 0 ? "|" : "") + engine_->phraseWords[k].text;
  EXPECT_EQ(window, "estar|cansado|hoy|.");
  EXPECT_EQ(slot->Count(), 2);  // nothing was inserted
}

TEST_F(MultiwordSentenceStageTest, MemberKeepsItsNounReadingsOnly) {
  RunLexical("Juan cuenta");
  const int16_t p = PositionOf("cuenta");
  ASSERT_GE(p, 0) << SentenceText("+");
  ASSERT_NE(ReadingClasses(GetWordAt(engine_, p)).find('v'), std::string::npos);  // "contar" too
  const int16_t count = engine_->sentence->Count();
  engine_->sentenceClauseEnd = static_cast<int16_t>(count - 1);
  ASSERT_TRUE(multiword::RereadAsNoun(engine_, p));
  EXPECT_EQ(engine_->sentence->Count(), count);
  EXPECT_EQ(engine_->sentenceClauseEnd, count - 1);
  EXPECT_STREQ(GetWordAt(engine_, p)->text, "cuenta");
  const std::string classes = ReadingClasses(GetWordAt(engine_, p));
  EXPECT_FALSE(classes.empty());
  EXPECT_EQ(classes.find_first_not_of('n'), std::string::npos) << classes;
}

TEST_F(MultiwordSentenceStageTest, WordWithoutANounEntryIsRefusedAndLeftAlone) {
  RunLexical("Juan come");
  const int16_t p = PositionOf("come");
  ASSERT_GE(p, 0);
  const int16_t count = engine_->sentence->Count();
  engine_->sentenceClauseEnd = static_cast<int16_t>(count - 1);
  const std::string before = ReadingClasses(GetWordAt(engine_, p));
  EXPECT_FALSE(multiword::RereadAsNoun(engine_, p));
  EXPECT_EQ(engine_->sentence->Count(), count);
  EXPECT_EQ(engine_->sentenceClauseEnd, count - 1);
  EXPECT_EQ(ReadingClasses(GetWordAt(engine_, p)), before);
}

#endif

}  // namespace

}  // namespace es_en
