// The possessive renderings of the personal pronouns over the real
// dictionary: the entry's letters choose the rule, and the stem, paradigm
// and form the rule writes give the English possessive through the
// dictionary's English paradigms.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

using SubjectPronounsDictionaryTest = CDictionaryEngineTest;

struct PossessiveCase {
  const char* spanish;  // engine text
  const char* english;
};

// "ella" reaches its rule by its features (its lemma has no accent); "yo" by
// its code 3 '1', "vosotras" by its code 3 '8'.
constexpr PossessiveCase kPossessives[] = {
    {"yo", "my"},        {"t\xA3", "your"},      {"\x82l", "his"},         {"ella", "her"},
    {"nosotros", "our"}, {"vosotros", "your"},   {"vosotras", "your"},     {"ellos", "their"},
    {"ellas", "their"},
};

TEST_F(SubjectPronounsDictionaryTest, PersonalPronounsGiveTheirPossessive) {
  for (const PossessiveCase& c : kPossessives) {
    SCOPED_TRACE(c.spanish);
    RunLexical(std::string(c.spanish) + " .");
    ASSERT_NE(engine_->sentence, nullptr);
    int16_t p = -1;
    for (int16_t i = 0; i < engine_->sentence->Count() && p < 0; ++i)
      if (GetSlotAt(engine_, i)->Count() == 1 && IsPronounAt(engine_, i) != 0) p = i;
    ASSERT_GE(p, 0);
    ASSERT_EQ(TranslateSubjectPronouns(engine_, p), 1);
    const TranslationVariant* t = GetTranslationAtAlt(engine_, p, 0, 0, 0);
    ASSERT_NE(t, nullptr);
    char out[1025] = {};
    BuildWordForm(engine_, t->text, t->code, t->form, out, 0);
    EXPECT_EQ(std::string(out), c.english);
  }
}

#endif

}  // namespace

}  // namespace es_en
