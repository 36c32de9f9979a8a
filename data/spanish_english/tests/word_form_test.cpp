// English word forms of the dictionary's translations: each case takes the
// translation of a Spanish entry and builds its English forms with the
// paradigms of the built dictionary. Also the codes and letters of the
// entries that the rules rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_dictionary.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/word_form.h"

namespace es_en {

namespace {

constexpr uint32_t kMissingAsAmp = 2;

class SeDictionaryWordFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dictionary_ = new CBuiltDictionary;
    std::string error;
    ASSERT_TRUE(dictionary_->Open(ZELVOLDB_MODULE, ZELVO_SE_DATA_DIR, &error)) << error;
    ASSERT_EQ(LoadFlex("SE", dictionary_->database()), 0);
    engine_ = CreateEngineOver(dictionary_->database());
    ASSERT_NE(engine_, nullptr);
  }
  static void TearDownTestSuite() {
    DestroyEngineOver(engine_);
    delete dictionary_;
  }

  // The English forms 1..n of homonym `homonym` of the entry of `word` whose
  // class is `cls`; a missing form reads "&".
  static std::vector<std::string> Forms(const char* word, char cls, int homonym, int count) {
    BuiltEntry entry;
    std::string stem;
    std::pair<int16_t, int16_t> pair;
    if (!dictionary_->FindEntry(word, cls, &entry) || !TranslationOf(entry, homonym, &stem, &pair))
      return {"no entry"};
    std::vector<std::string> forms;
    for (int form = 1; form <= count; ++form) {
      char out[1025];
      BuildWordForm(engine_, stem.c_str(), pair.first, static_cast<int16_t>(form), out, kMissingAsAmp);
      forms.push_back(out);
    }
    return forms;
  }
  static int16_t CodeOf(const char* word, char cls) {
    BuiltEntry entry;
    std::string stem;
    std::pair<int16_t, int16_t> pair{};
    if (!dictionary_->FindEntry(word, cls, &entry) || !TranslationOf(entry, 0, &stem, &pair)) return 0;
    return pair.first;
  }

  static CBuiltDictionary* dictionary_;
  static CEngine* engine_;
};

CBuiltDictionary* SeDictionaryWordFormTest::dictionary_ = nullptr;
CEngine* SeDictionaryWordFormTest::engine_ = nullptr;

using Forms = std::vector<std::string>;

struct FormCase {
  const char* spanish;
  char cls;
  int homonym;
  Forms expected;
};

TEST_F(SeDictionaryWordFormTest, NounsGiveSingularPluralAndPossessives) {
  const std::vector<FormCase> cases = {
      {"casa", 'n', 0, {"house", "houses", "house's", "houses'"}},
      {"ciudad", 'n', 0, {"city", "cities", "city's", "cities'"}},
      {"caja", 'n', 0, {"box", "boxes", "box's", "boxes'"}},
      {"hoja", 'n', 0, {"leaf", "leaves", "leaf's", "leaves'"}},
      {"vida", 'n', 0, {"life", "lives", "life's", "lives'"}},
      {"hombre", 'n', 0, {"man", "men", "man's", "men's"}},
      {"mujer", 'n', 0, {"woman", "women", "woman's", "women's"}},
      {"ni\xA4o", 'n', 0, {"child", "children", "child's", "children's"}},
      {"pie", 'n', 0, {"foot", "feet", "foot's", "feet's"}},
      {"diente", 'n', 0, {"tooth", "teeth", "tooth's", "teeth's"}},
      {"rat\xA2n", 'n', 0, {"mouse", "mice", "mouse's", "mice's"}},
      {"crisis", 'n', 0, {"crisis", "crises", "crisis's", "crises'"}},
      {"oveja", 'n', 0, {"sheep", "sheep", "sheep's", "sheep's"}},
      // No plural, no singular.
      {"informaci\xA2n", 'n', 0, {"information", "&", "information's", "&"}},
      {"gente", 'n', 0, {"&", "people", "&", "people'"}},
  };
  for (const FormCase& c : cases) EXPECT_EQ(Forms(c.spanish, c.cls, c.homonym, 4), c.expected) << c.spanish;
}

TEST_F(SeDictionaryWordFormTest, AdjectivesGiveComparativeSuperlativeAndAdverb) {
  const std::vector<FormCase> cases = {
      {"nuevo", 'a', 0, {"new", "newer", "newest", "&"}},
      {"r\xA0pido", 'a', 0, {"fast", "faster", "fastest", "fast"}},
      {"feliz", 'a', 0, {"happy", "happier", "happiest", "happily"}},
      {"grande", 'a', 0, {"big", "bigger", "biggest", "&"}},
      {"bueno", 'a', 0, {"good", "better", "best", "well"}},
      {"malo", 'a', 0, {"bad", "worse", "worst", "badly"}},
      {"sencillo", 'a', 0, {"simple", "simpler", "simplest", "simply"}},
      {"amplio", 'a', 1, {"broad", "broader", "broadest", "broadly"}},
      {"posible", 'a', 0, {"possible", "&", "&", "possibly"}},
      // more / most: the paradigm has no comparative or superlative.
      {"importante", 'a', 0, {"important", "&", "&", "importantly"}},
      {"econ\xA2mico", 'a', 0, {"economic", "&", "&", "economically"}},
  };
  for (const FormCase& c : cases) EXPECT_EQ(Forms(c.spanish, c.cls, c.homonym, 4), c.expected) << c.spanish;
}

TEST_F(SeDictionaryWordFormTest, VerbsGiveAllEightForms) {
  const std::vector<FormCase> cases = {
      {"ser", 'v', 0, {"be", "am", "is", "are", "was", "were", "been", "being"}},
      {"haber", 'v', 0, {"have", "have", "has", "have", "had", "had", "had", "having"}},
      {"hacer", 'v', 0, {"do", "do", "does", "do", "did", "did", "done", "doing"}},
      {"trabajar", 'v', 0, {"work", "work", "works", "work", "worked", "worked", "worked", "working"}},
      {"vivir", 'v', 0, {"live", "live", "lives", "live", "lived", "lived", "lived", "living"}},
      {"estudiar", 'v', 0, {"study", "study", "studies", "study", "studied", "studied", "studied", "studying"}},
      {"parar", 'v', 0, {"stop", "stop", "stops", "stop", "stopped", "stopped", "stopped", "stopping"}},
      {"pasar", 'v', 0, {"pass", "pass", "passes", "pass", "passed", "passed", "passed", "passing"}},
      {"hablar", 'v', 0, {"speak", "speak", "speaks", "speak", "spoke", "spoke", "spoken", "speaking"}},
      {"ir", 'v', 0, {"go", "go", "goes", "go", "went", "went", "gone", "going"}},
      {"entender", 'v', 0, {"understand", "understand", "understands", "understand", "understood",
                            "understood", "understood", "understanding"}},
      // Modals lack forms: "can" has no base form (the rules make "be able").
      {"poder", 'v', 0, {"&", "can", "can", "can", "could", "could", "&", "&"}},
      {"poder", 'v', 1, {"&", "may", "may", "may", "might", "might", "&", "&"}},
      {"deber", 'v', 0, {"must", "must", "must", "must", "must", "must", "must", "must"}},
  };
  for (const FormCase& c : cases) EXPECT_EQ(Forms(c.spanish, c.cls, c.homonym, 8), c.expected) << c.spanish;
}

TEST_F(SeDictionaryWordFormTest, PronounsGiveSubjectObjectAndPossessive) {
  const std::vector<FormCase> cases = {
      {"yo", 'm', 0, {"I", "me", "my"}},       {"t\xA3", 'm', 0, {"you", "you", "your"}},
      {"\x82l", 'm', 0, {"he", "him", "his"}},    {"ella", 'm', 0, {"she", "her", "her"}},
      {"ello", 'm', 0, {"it", "it", "its"}},   {"nosotros", 'm', 0, {"we", "us", "our"}},
      {"ellos", 'm', 0, {"they", "them", "their"}}, {"quien", 'm', 0, {"who", "whom", "whose"}},
  };
  for (const FormCase& c : cases) EXPECT_EQ(Forms(c.spanish, c.cls, c.homonym, 3), c.expected) << c.spanish;
}

// The rules write these codes themselves as a range start plus a number; the
// dictionary's translations must use the same paradigms.
TEST_F(SeDictionaryWordFormTest, TranslationsUseTheCodesTheRulesWrite) {
  const int16_t verbStart = g_flexHeader[17], adjectiveStart = g_flexHeader[16];
  EXPECT_EQ(CodeOf("ser", 'v'), verbStart + 70);
  EXPECT_EQ(CodeOf("haber", 'v'), verbStart + 30);
  EXPECT_EQ(CodeOf("hacer", 'v'), verbStart + 22);
  EXPECT_EQ(CodeOf("poder", 'v'), verbStart + 17);
  EXPECT_EQ(CodeOf("deber", 'v'), verbStart + 93);
  EXPECT_EQ(CodeOf("gustar", 'v'), verbStart + 2);  // "lik"
  EXPECT_EQ(CodeOf("yo", 'm'), adjectiveStart + 81);
  EXPECT_EQ(CodeOf("ellos", 'm'), adjectiveStart + 87);
  EXPECT_EQ(CodeOf("quien", 'm'), adjectiveStart + 88);
  EXPECT_EQ(CodeOf("este", 's'), adjectiveStart + 14);
  EXPECT_EQ(CodeOf("ese", 's'), adjectiveStart + 15);
}

// Letters the clause drivers read straight from the entries: the addressee
// number from the second-person pronouns, and the words of the leading
// pattern interrogative + copula + "lo que" ("lo que" is joined by the rules,
// which need the neuter definite article and the relative pronoun).
TEST_F(SeDictionaryWordFormTest, EntriesCarryTheLettersTheClauseRulesTest) {
  struct LetterCase {
    const char* spanish;
    char cls;
    int position;
    char letter;
  };
  const LetterCase cases[] = {
      {"t\xA3", 'm', 3, '4'},      {"ti", 'm', 3, '4'},       {"contigo", 'm', 3, '4'},
      {"vosotros", 'm', 3, '8'},   {"vosotras", 'm', 3, '8'}, {"usted", 'm', 3, 'u'},
      {"ustedes", 'm', 3, 'u'},    {"usted", 'm', 2, 't'},    {"ustedes", 'm', 2, 'l'},
      {"qu\x82", 'm', 3, 'Q'},     {"ser", 'v', 130, '2'},    {"lo", 't', 3, 'a'},
      {"lo", 't', 4, 'o'},         {"que", 'm', 3, 'q'},
      // government entries: use (59) and kind (15) of the government search
      {"beber", 'v', 15, 'a'},     {"visitar", 'v', 15, 'b'}, {"parecer", 'v', 15, 'm'},
      {"parecer", 'v', 59, 'a'},   {"sentir", 'v', 59, 'c'},
      // relative starts and the long-time phrase: "del que hablo" (hablar
      // governs "de" in both uses), "cuyo" opens a clause, "hace mucho tiempo que"
      {"hablar", 'v', 6, 'd'},     {"hablar", 'v', 35, 'd'},  {"cuyo", 's', 8, '4'},
      {"cuyas", 's', 8, '4'},      {"mucho tiempo", 'd', 3, 'M'}, {"hacer", 'v', 130, '7'},
      // places one is at: their frame gives "en" the code 'w' ("at the stop")
      {"parada", 'n', 4, 'e'},     {"parada", 'n', 5, 'w'},   {"parada de autob\xA3s", 'n', 5, 'w'},
      {"estaci\xA2n", 'n', 5, 'w'}, {"estaci\xA2n de tren", 'n', 5, 'w'}, {"puerta", 'n', 5, 'w'},
  };
  for (const LetterCase& c : cases) {
    BuiltEntry entry;
    ASSERT_TRUE(dictionary_->FindEntry(c.spanish, c.cls, &entry)) << c.spanish;
    ASSERT_GT(entry.code.size(), size_t(c.position)) << c.spanish;
    EXPECT_EQ(entry.code[c.position], c.letter) << c.spanish << " " << c.cls << " " << c.position;
  }
}

}  // namespace

}  // namespace es_en
