// The output stage as the host sees it: whole sentences through the module
// over the direction's dictionary (BUILD/data/SE), spaced, capitalised and
// with one target span per word.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class OutputStageTranslateTest : public CBuiltDirectionTest {};

TEST_F(OutputStageTranslateTest, SentencesComeOutSpacedAndCapitalised) {
  struct Case {
    const char* source;
    const char* english;
  };
  const Case cases[] = {
      {"El perro come pan en la casa.", "The dog eats bread in the house."},
      {"El perro come. La casa es grande, y el perro (negro) duerme.",
       "The dog eats. The house is big, and the (black) dog sleeps."},
      {"  el perro  ", "  the dog  "},
  };
  // Compares the whole string, so a lost space, a wrong capital or a moved bracket fails; the
  // padded "  el perro  " must keep both outer spaces and its small letter.
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

TEST_F(OutputStageTranslateTest, EveryWordHasItsTargetSpan) {
  const std::string source = "El perro (negro) come, luego duerme.";
  zelvo::CRecordingSink sink;
  ASSERT_EQ(direction_->Translate(source, &sink), S_OK);
  const std::string english = sink.Text();
  // One offset list is expected, since the source is a single sentence.
  ASSERT_EQ(sink.offsets.size(), 1u);
  std::string covered;
  // Spans come in fours, source first and last, then target first and last; k + 3 stays in bounds
  // even for an empty list.
  for (size_t k = 0; k + 3 < sink.offsets[0].size(); k += 4) {
    const int32_t t0 = sink.offsets[0][k + 2], t1 = sink.offsets[0][k + 3];
    // Both ends are inclusive, hence the + 1 below: "The" is 0 to 2, three characters. A negative
    // start would make substr throw.
    ASSERT_TRUE(t0 >= 0 && t1 >= t0 && size_t(t1) < english.size()) << english;
    covered += english.substr(size_t(t0), size_t(t1 - t0 + 1)) + "|";
  }
  // The order is that of the English, and the added "he" has a span too.
  EXPECT_EQ(covered, "The|(black)|dog|eats|,|later|he|sleeps|.|") << english;
}

#else

TEST(OutputStageTranslateTest, SentencesComeOutSpacedAndCapitalised) {
  GTEST_SKIP() << "the dictionary component is not part of this build";
}

#endif

}  // namespace

}  // namespace es_en
