// A verb written without its accent: the look-up keeps the form that matches
// only with accents ignored ("compro" read as "compró") as a row of verb
// mark 2 beside the exact row of mark 1; the English must follow the exact
// one. A truly accented past is the control.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/built_direction.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

constexpr int kPersonColumn = 0;
constexpr int kVerbFormColumn = 3;
constexpr int kVerbMarkColumn = 10;

class AccentMatchLexicalTest : public CDictionaryEngineTest {
 protected:
  // (person, verb form, verb mark) of every row of the first verb reading
  // at sentence position 0 after the lexical phase.
  std::set<std::tuple<int, int, int>> VerbRowsAtStart(const std::string& text) {
    RunLexical(text);
    std::set<std::tuple<int, int, int>> rows;
    if (engine_->sentence == nullptr || engine_->sentence->Count() == 0) return rows;
    CWordSlot* slot = engine_->sentence->GetAt(0);
    for (int a = 0; a < slot->Count(); ++a) {
      CHomonym* h = FirstHomonym(slot->GetAt(a));
      if (h == nullptr || h->partOfSpeech != 'v') continue;
      for (const auto& row : h->features.rows)
        if (row[kVerbFormColumn] != 0)
          rows.insert({row[kPersonColumn], row[kVerbFormColumn], row[kVerbMarkColumn]});
    }
    return rows;
  }
};

TEST_F(AccentMatchLexicalTest, UnaccentedVerbKeepsAccentIgnoredRowAsMark2) {
  // First person present as written (mark 1), third person past only with
  // the accent ignored (mark 2).
  const auto rows = VerbRowsAtStart("Compro una manzana.");
  EXPECT_TRUE(rows.count({1, 2, 1})) << "exact present row";
  EXPECT_TRUE(rows.count({4, 8, 2})) << "accent-ignored past row";
}

TEST_F(AccentMatchLexicalTest, AccentedVerbHasOnlyExactRows) {
  const auto rows = VerbRowsAtStart("Compr\xA2 una manzana.");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) EXPECT_EQ(std::get<2>(row), 1);
  EXPECT_TRUE(rows.count({4, 8, 1}));
}

#endif

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class AccentMatchTranslateTest : public CBuiltDirectionTest {};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The noun after the verb agrees only with the mark-2 past row: it must not
// become the subject and turn the present into "bought".
TEST_F(AccentMatchTranslateTest, UnaccentedPresentIsNotReadAsPast) {
  const std::string english = Translate("Compro una manzana.");
  EXPECT_TRUE(StartsWith(english, "I buy")) << english;
  EXPECT_EQ(english, "I buy an apple.");
}

TEST_F(AccentMatchTranslateTest, AccentedPastStaysThirdPersonPast) {
  for (const char* source : {"Compr\xA2 una manzana.", "Ella compr\xA2 una manzana."}) {
    const std::string english = Translate(source);
    EXPECT_NE(english.find("bought"), std::string::npos) << source << " -> " << english;
    EXPECT_EQ(english.find("buy"), std::string::npos) << source << " -> " << english;
    EXPECT_FALSE(StartsWith(english, "I ")) << source << " -> " << english;
  }
  EXPECT_TRUE(StartsWith(Translate("Ella compr\xA2 una manzana."), "She bought"));
}

#endif

}  // namespace

}  // namespace es_en
