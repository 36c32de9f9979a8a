// Spanish word forms: one table of stems, paradigms and form codes run over
// the stand-in dictionary and again over the direction's real dictionary.
#include "engine/english_spanish/synthesis/word_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// Codes from 1000 up ask for the reflexive, but the pronoun appears only with this flag: 903/1005
// gives "hablaremos" without it and "nos hablaremos" with it.
constexpr uint32_t kClitic = kFormWithClitic;
// Changes what a failed lookup leaves: "&" alone instead of the stem with "&" after it, or instead
// of an empty text when the paradigm lacks the form.
constexpr uint32_t kAlone = kFormMissingAlone;

// One row of input and expected text. The form is a form number, with 1000 or 2000 added for the
// reflexive codes: 5, 1005 and 2005 all build "hablaremos", and the flags decide on the pronoun.
// Finite forms take it in front; the infinitive, the gerund and the imperatives take it at the
// end, where a written accent may become necessary ("habla" + "te" gives "háblate").
struct FormCase {
  const char* name;
  const char* stem;
  int16_t paradigm;
  int16_t form;
  uint32_t flags;
  const char* expected;
};

// Code page 850: 0xA0 a-acute, 0x82 e-acute.
constexpr FormCase kForms[] = {
    {"fixed text whatever the flags", "habl", 32000, 1005, kClitic | kAlone, "habl"},
    {"reflexive code without the clitic flag", "habl", 903, 1005, 0, "hablaremos"},
    {"proclitic by person", "habl", 903, 1005, kClitic, "nos hablaremos"},
    {"third person plural proclitic", "habl", 903, 1013, kClitic, "se hablan"},
    {"infinitive takes se unmarked", "habl", 903, 1001, kClitic, "hablarse"},
    {"nosotros imperative", "habl", 903, 1058, kClitic, "habl\x82monos"},
    {"vosotros imperative", "habl", 903, 1059, kClitic, "hablaos"},
    {"tu imperative", "habl", 903, 1056, kClitic, "h\xA0" "blate"},
    {"usted imperative", "habl", 903, 1057, kClitic, "h\xA0" "blese"},
    {"gerund", "habl", 903, 1062, kClitic, "habl\xA0ndose"},
    {"participle takes no clitic", "habl", 903, 1061, kClitic, "hablado"},
    {"one syllable of vowels: no mark, clitic kept", "gui", 903, 1056, kClitic, "guiate"},
    {"a weak vowel joins the syllable after it", "cambi", 903, 1056, kClitic, "c\xA0mbiate"},
    {"two weak vowels: the second is marked", "cuid", 903, 1056, kClitic, "cu\xA1" "date"},
    {"two strong vowels are two syllables", "cre", 903, 1056, kClitic, "cr\x82" "ate"},
    {"participle feminine", "habl", 903, 63, 0, "hablada"},
    {"participle masculine plural", "habl", 903, 64, 0, "hablados"},
    {"participle feminine plural", "habl", 903, 65, kClitic, "habladas"},
    {"verbal adjective", "habl", 903, 67, 0, "hablantes"},
    {"second flag builds the form", "habl", 903, 2005, 0, "hablaremos"},
    {"second flag keeps the clitic", "habl", 903, 2005, kClitic, "nos hablaremos"},
    {"noun plural", "gat", 301, 2, 0, "gats"},
    {"adjective", "nuev", 601, 4, 0, "nuevas"},
    {"form 0", "habl", 903, 0, 0, "habl&"},
    {"form 0 alone", "habl", 903, 0, kAlone, "&"},
    {"noun base", "gat", 300, 1, 0, "gat&"},
    {"noun base alone", "gat", 300, 1, kAlone, "&"},
    {"past the verb forms", "habl", 903, 68, 0, "habl&"},
    {"past the verb paradigms", "habl", 1200, 1, 0, "habl&"},
    {"a form the paradigm lacks", "", 902, 66, 0, ""},
    {"a form the paradigm lacks alone", "", 902, 66, kAlone, "&"},
    {"a paradigm the dictionary lacks", "habl", 1150, 1, 0, "habl"},
};

std::string Form(CEngine* e, const FormCase& c) {
  char out[kWordFormSize] = {};
  BuildWordForm(e, c.stem, c.paradigm, c.form, out, c.flags);
  return out;
}

class WordFormsTest : public FormEngineTest {};

TEST_F(WordFormsTest, builds_forms_from_the_stand_in_dictionary) {
  for (const FormCase& c : kForms) EXPECT_EQ(Form(engine_, c), c.expected) << c.name;
}

TEST_F(WordFormsTest, answers_whether_a_form_exists) {
  struct Case {
    int16_t paradigm, form, expected;
  };
  // The answers agree with the table above: 0 where BuildWordForm falls back to "&" or an empty
  // text (902/66, 903/0, 300/1, 903/68), 1 where it builds a form. Paradigm 32000 is fixed text
  // and accepts any form number, here 999. Paradigm 1150 also answers 1, although only the bare
  // stem comes out for it.
  constexpr Case kCases[] = {{32000, 999, 1}, {903, 5, 1}, {903, 64, 1}, {902, 66, 0},
                             {903, 0, 0},     {300, 1, 0}, {903, 68, 0}, {1150, 1, 1}};
  for (const Case& c : kCases)
    EXPECT_EQ(HasWordForm(engine_, c.paradigm, c.form), c.expected) << c.paradigm << "/" << c.form;
}

TEST_F(WordFormsTest, a_long_stem_is_cut_at_the_buffer) {
  const std::string stem(2000, 'x');
  char out[kWordFormSize] = {};
  BuildWordForm(engine_, stem.c_str(), 903, 1005, out, kClitic);
  // The proclitic is written first and takes four characters, the terminator takes one, so
  // kWordFormSize - 5 characters of the stem fit. The verb ending is lost altogether.
  EXPECT_EQ(std::string(out), "nos " + std::string(kWordFormSize - 5, 'x'));
}

TEST_F(WordFormsTest, inflects_a_translation_keeping_markers_and_item_ends) {
  // Four slots in three items: "&" joins the first two forms and ";" starts a new item. The last
  // slot has an empty stem, so only the ending "os" follows its marker. Code 1005 comes out as
  // "hablaremos", without the pronoun.
  Sentence({"v0 | \x06\thabl/903/1005 & a/32000/0 ; gat/301/2 ; \x05\t/601/3"});
  GetWordInflected(engine_, 1);
  EXPECT_EQ(std::string(Word(1).translation), "\x06\thablaremos&a#gats#\x05\tos#");
  // Each slot now says fixed text, paradigm 32000 with form 0, because the translation already
  // holds finished words. With the old paradigms left in place, a second pass would add the
  // endings again.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Word(1).paradigms[k], 32000) << k;
    EXPECT_EQ(Word(1).forms[k], 0) << k;
  }
  // Slot 2 is "gat", asked for in form 2. That number can still be read here after forms[2] has
  // been cleared.
  EXPECT_EQ(Word(1).thirdValues[2], 2);
}

TEST_F(WordFormsTest, inflecting_no_item_gives_the_empty_translation) {
  Sentence({"v0 | habl/903/1"});
  WordRecord& w = engine_->words[1];
  // With a slot count of zero the text shrinks to a lone "#", the empty item, and the paradigm in
  // slot 0 is not rewritten.
  int16_t none = 0;
  InflectTranslation(engine_, w.translation, w.paradigms, w.forms, &none);
  EXPECT_EQ(std::string(w.translation), "#");
  EXPECT_EQ(w.paradigms[0], 903);
  GetWordInflected(engine_, 2);  // an invalid word changes nothing
  EXPECT_EQ(std::string(engine_->words[0].translation), "#");
}

#ifdef ZELVOLDB_MODULE
class WordFormsDataTest : public DictionaryTest {};

TEST_F(WordFormsDataTest, builds_the_same_forms_from_the_dictionary) {
  for (const FormCase& c : kForms) EXPECT_EQ(Form(engine_, c), c.expected) << c.name;
  // For irregular verbs the stem is only what the forms share, and the paradigm supplies the rest:
  // "d" serves "dice", "dijo" and "dicho", and "ir" has an empty stem for "voy". In the reflexive
  // imperative "abre" + "te" needs an accent on its first letter, hence the leading 0xA0.
  const FormCase kRegular[] = {
      {"-er infinitive reflexive", "com", 904, 1001, kClitic, "comerse"},
      {"-ir imperative reflexive", "abr", 905, 1056, kClitic, "\xA0" "brete"},
      {"-ir gerund reflexive", "viv", 905, 1062, kClitic, "vivi\x82ndose"},
      {"-er gerund reflexive", "com", 904, 1062, kClitic, "comi\x82ndose"},
      {"-ir participle plural", "viv", 905, 65, 0, "vividas"},
      {"-er present subjunctive", "com", 904, 34, 0, "coma"},
      {"-ar imperfect subjunctive", "habl", 903, 38, 0, "hablara"},
      {"feminine noun", "casa", 451, 2, 0, "casas"},
      {"hacer", "h", 909, 10, 0, "hace"},
      {"ir", "", 908, 8, 0, "voy"},
      {"decir", "d", 914, 10, 0, "dice"},
      {"decir preterite", "d", 914, 22, 0, "dijo"},
      {"decir participle", "d", 914, 61, 0, "dicho"},
      {"preferir", "pref", 1000, 10, 0, "prefiere"},
      {"est", "est", 712, 5, 0, "esto"},
  };
  for (const FormCase& c : kRegular) EXPECT_EQ(Form(engine_, c), c.expected) << c.name;
  // No paradigm sits on a base, so every class convention reads them alike.
  for (int16_t base : {300, 600, 900}) EXPECT_EQ(HasWordForm(engine_, base, 1), 0) << base;
  // Left uninitialised on purpose of the check below: the comparison can hold only if a failed
  // lookup itself writes an empty string.
  char text[256];
  for (int16_t base : {300, 600, 900}) {
    GetDictionaryText(engine_, text, base, 1);
    EXPECT_STREQ(text, "") << base;
  }
}
#endif

}  // namespace
}  // namespace en_es
