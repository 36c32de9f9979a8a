// The catalogue as the compiler reads it: entries that name known positions
// and letters compile, others are refused with the reason; the committed
// sources write no position by number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"

namespace {

const std::string kDictionary = std::string(ZELVO_SE_SOURCE_DIR) + "/dictionary/";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SeDictionaryCatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string joined = (std::filesystem::temp_directory_path() / "se_catalogue_test_paradigms.txt").string();
    std::ofstream out(joined, std::ios::binary);
    for (const char* part : {"paradigm_header.txt", "paradigms_spanish.txt", "paradigms_english.txt"})
      out << ReadFile(kDictionary + part);
    out.close();
    dictc::CDiagnostics diagnostics;
    ASSERT_TRUE(features_.Load(kDictionary + "catalogue.txt", &diagnostics));
    ASSERT_TRUE(paradigms_.Load(joined, &diagnostics));
    std::filesystem::remove(joined);
  }

  // Compiles one entry; the messages, empty when it compiled.
  static std::vector<std::string> Compile(const std::string& entry) {
    std::vector<dictc::SourceLine> lines = {{1, "dictionary SE"}};
    std::istringstream in(entry);
    for (std::string line; std::getline(in, line);) lines.push_back({int(lines.size()) + 1, line});
    dictc::CompiledDictionary out;
    dictc::CDiagnostics diagnostics;
    dictc::CompileDictionaryText("entry.txt", lines, features_, paradigms_, &out, &diagnostics);
    return diagnostics.messages();
  }

  static dictc::CFeatureTable features_;
  static dictc::CParadigmSet paradigms_;
};

dictc::CFeatureTable SeDictionaryCatalogueTest::features_;
dictc::CParadigmSet SeDictionaryCatalogueTest::paradigms_;

TEST_F(SeDictionaryCatalogueTest, EntriesWithKnownNamesCompile) {
  EXPECT_TRUE(Compile("entry casa\nfeatures noun, paradigm fem-s, thing\ntr house | noun").empty());
  EXPECT_TRUE(Compile("entry hora\nfeatures noun, paradigm fem-s, thing, time-measure, hour-noun\ntr hour | noun")
                  .empty());
  EXPECT_TRUE(Compile("entry ser\nfeatures verb, paradigm ser, copula, intransitive\ntr \"\" | be").empty());
  EXPECT_TRUE(Compile("entry dos\nfeatures numeral, numeral-digits=02, numeral-gender=\\x0B\ntr 2").empty());
}

TEST_F(SeDictionaryCatalogueTest, UnknownNamesAndLettersAreRefused) {
  struct Case {
    const char* headword;
    const char* features;
    const char* reason;
  };
  const Case cases[] = {
      {"casa", "noun, paradigm fem-s, shiny", "unknown feature name shiny"},
      {"casa", "noun, paradigm fem-s, colour-of=x", "unknown feature position colour-of"},
      {"casa", "noun, paradigm fem-s, semantic-class=Z", "letter 'Z' is not one of the letters of position 8"},
      {"hora", "noun, paradigm fem-s, time-word=Q", "letter 'Q' is not one of the letters of position 65"},
      {"cantar", "verb, paradigm hablar, verb-type=W", "letter 'W' is not one of the letters of position 130"},
      {"cantar", "verb, paradigm hablar, objects=z", "letter 'z' is not one of the letters of position 14"},
      {"casa", "noun, paradigm hablar", "does not end with"},
      {"casa", "noun, paradigm fem-s, thing, animate", "position 8 is set twice"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> messages = Compile(std::string("entry ") + c.headword + "\nfeatures " + c.features + "\ntr x");
    ASSERT_EQ(messages.size(), 1u) << c.features;
    EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
  }
}

// The compiler takes POSITION=LETTERS without asking the catalogue, so the
// sources keep to names: a position written by number would pass unchecked.
TEST_F(SeDictionaryCatalogueTest, SourcesNameEveryPosition) {
  const std::regex numbered(R"((^|,)\s*[0-9]+\s*=)");
  for (const char* source : {"core_function_words.txt", "core_verbs.txt", "core_adjectives.txt", "core_nouns.txt",
                             "core_places.txt"}) {
    std::istringstream in(ReadFile(kDictionary + source));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const size_t at = line.find("features ");
      if (at == std::string::npos) continue;
      EXPECT_FALSE(std::regex_search(line.substr(at + 9), numbered)) << source << ":" << number << ": " << line;
    }
  }
}

}  // namespace
