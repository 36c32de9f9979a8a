// The English paradigms of the direction's dictionary give the words that
// the verb-group rules write as a stem, a range start plus a paradigm number
// and a form: pronouns by case, do, have, may, can, be and the invariable
// modals.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

using EnglishParadigmsTest = CDictionaryEngineTest;

enum Range { kPronoun, kVerb };

struct FormCase {
  Range range;
  int16_t paradigm;
  const char* stem;
  int16_t form;
  const char* word;
};

constexpr FormCase kForms[] = {
    {kPronoun, 81, "", 1, "I"},      {kPronoun, 81, "", 2, "me"},       {kPronoun, 81, "", 3, "my"},
    {kPronoun, 82, "you", 1, "you"}, {kPronoun, 82, "you", 2, "you"},   {kPronoun, 82, "you", 3, "your"},
    {kPronoun, 83, "h", 1, "he"},    {kPronoun, 83, "h", 2, "him"},     {kPronoun, 83, "h", 3, "his"},
    {kPronoun, 84, "", 1, "she"},    {kPronoun, 84, "", 2, "her"},      {kPronoun, 84, "", 3, "her"},
    {kPronoun, 85, "it", 1, "it"},   {kPronoun, 85, "it", 2, "it"},     {kPronoun, 85, "it", 3, "its"},
    {kPronoun, 86, "", 1, "we"},     {kPronoun, 86, "", 2, "us"},       {kPronoun, 86, "", 3, "our"},
    {kPronoun, 87, "th", 1, "they"}, {kPronoun, 87, "th", 2, "them"},   {kPronoun, 87, "th", 3, "their"},
    // the adjective start + 1: the possessives "our" and "your" stand as they are
    {kPronoun, 1, "our", 1, "our"},  {kPronoun, 1, "your", 1, "your"},
    {kVerb, 22, "d", 1, "do"},       {kVerb, 22, "d", 3, "does"},       {kVerb, 22, "d", 5, "did"},
    {kVerb, 30, "ha", 1, "have"},    {kVerb, 30, "ha", 3, "has"},       {kVerb, 30, "ha", 5, "had"},
    {kVerb, 30, "ha", 8, "having"},  {kVerb, 36, "m", 3, "may"},        {kVerb, 36, "m", 5, "might"},
    {kVerb, 17, "c", 3, "can"},      {kVerb, 17, "c", 5, "could"},      {kVerb, 70, "", 1, "be"},
    {kVerb, 70, "", 2, "am"},        {kVerb, 70, "", 3, "is"},          {kVerb, 70, "", 4, "are"},
    {kVerb, 70, "", 5, "was"},       {kVerb, 70, "", 6, "were"},        {kVerb, 70, "", 7, "been"},
    {kVerb, 70, "", 8, "being"},     {kVerb, 93, "must", 3, "must"},    {kVerb, 93, "should", 5, "should"},
};

TEST_F(EnglishParadigmsTest, StemsAndFormsGiveTheWordsTheRulesWrite) {
  for (const FormCase& c : kForms) {
    const int16_t start = c.range == kPronoun ? g_flexHeader[16] : g_flexHeader[17];
    char out[1025] = {};
    BuildWordForm(engine_, c.stem, static_cast<int16_t>(start + c.paradigm), c.form, out, 0);
    EXPECT_EQ(std::string(out), c.word) << "paradigm " << c.paradigm << " form " << c.form;
  }
}

#endif

}  // namespace

}  // namespace es_en
