// Multi-word expressions of the dictionary through the whole road, as a host
// translates them: "estar listo" is "be ready" ("listo" alone is "clever").
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class MultiwordTranslateTest : public CBuiltDirectionTest {};

// The subject pronoun is the clause synthesis's; the test looks at the words
// the expression gives.
TEST_F(MultiwordTranslateTest, ExpressionComesOutAsItsEnglish) {
  struct Case {
    const char* source;  // engine text
    const char* english;
  };
  const Case cases[] = {
      {"Estoy listo.", "am ready."},
      {"Estoy muy listo.", "am very ready."},
      {"Estaba listo.", "was ready."},
      {"Estoy harto.", "am fed up."},     // folded into one word
      {"Estoy muy harto.", "am fed up very much."},  // the sentence stage folds it, "muy" as "very much"
      // clause-stage expressions: the English is shared out to the members
      {"Damos un paseo.", "take a walk."},              // kind 3, "dar" alone is "give"
      {"Me dio un paseo.", "took me a walk."},          // the head keeps "dar"'s indirect object
      {"Nos dio unos paseos.", "took us walks."},
      {"Le cont\x82 una historia.", "told him a story."},  // kind 3 beside a dative clitic
      {"Me cont\xA2 una larga historia.", "told me a long story."},
      {"Llev\xA2 a cabo el plan.", "carried out the plan."},  // kind 2, "cabo" deleted
      {"Tiene en cuenta el precio.", "takes into account"},  // kind 5, one share each
      // each inflected form of a member is an expression of its own
      {"Estamos listos.", "are ready."},
      {"Est\xA0 lista.", "is ready."},
      {"Estamos hartos.", "are fed up."},
      // folded with a gap: the gap word lends its gap-word (0xF7) English
      {"Tengo hambre.", "am hungry."},
      {"Tengo mucha hambre.", "am very hungry."},
      {"Tenemos mucha sed.", "are very thirsty."},
      {"Damos las gracias.", "give thanks."},  // kind 3 folded, the article with the member
      {"Trabajamos hombro con hombro.", "work shoulder to shoulder."},  // kind 7 at a noun
  };
  for (const Case& c : cases) {
    std::string english = Translate(c.source);
    if (!english.empty()) english[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(english[0])));
    EXPECT_NE(english.find(c.english), std::string::npos) << c.source << " -> " << english;
  }
  EXPECT_EQ(Translate("Es listo.").find("ready"), std::string::npos);  // "listo" alone is not "ready"
  EXPECT_NE(Translate("La historia es larga.").find("history"), std::string::npos);
  EXPECT_NE(Translate("Es harto.").find("full"), std::string::npos);
  EXPECT_NE(Translate("Hay mucho pan.").find("much bread"), std::string::npos);  // the gap-word reading stays out
}

// The words an expression took over keep their source spans: every source
// word lies inside the span of some output word.
TEST_F(MultiwordTranslateTest, OffsetsCoverEverySourceWord) {
  for (const std::string source : {"Estoy listo.", "Estoy muy listo.", "Estoy harto.", "Estoy muy harto.",
                                    "Tengo mucha hambre.", "Trabajamos hombro con hombro."}) {
    zelvo::CRecordingSink sink;
    ASSERT_EQ(direction_->Translate(source, &sink), S_OK);
    ASSERT_EQ(sink.offsets.size(), 1u) << source;
    std::string covered(source.size(), ' ');
    for (size_t k = 0; k + 3 < sink.offsets[0].size(); k += 4)
      for (int32_t i = sink.offsets[0][k]; i >= 0 && i <= sink.offsets[0][k + 1] && size_t(i) < source.size(); ++i)
        covered[size_t(i)] = source[size_t(i)];
    for (size_t i = 0; i < source.size(); ++i) {
      if (source[i] == ' ') continue;
      EXPECT_EQ(covered[i], source[i]) << source << " at " << i << ": " << covered;
    }
  }
}

#endif

}  // namespace

}  // namespace es_en
