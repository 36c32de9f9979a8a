// The catalogue as the compiler reads it: entries that name known positions
// and letters of their class compile, others are refused with the reason;
// the committed sources write no position by number.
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

namespace es_en {

namespace {

const std::string kDictionary = std::string(ZELVO_SE_SOURCE_DIR) + "/dictionary/";

// Binary mode keeps the bytes as they are in the file, so engine letters and line ends reach the
// caller without translation.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The catalogue and the paradigms are loaded once for the whole suite and kept in static members.
// The tests only compile against them, so no test depends on what another compiled.
class SeDictionaryCatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dictc::CDiagnostics diagnostics;
    ASSERT_TRUE(features_.Load(kDictionary + "catalogue.txt", &diagnostics));
    ASSERT_TRUE(features_.closed());
    ASSERT_TRUE(paradigms_.Load(std::vector<std::string>{kDictionary + "paradigm_header.txt",
                                                         kDictionary + "paradigms_spanish.txt",
                                                         kDictionary + "paradigms_english.txt"},
                                &diagnostics));
  }

  // Compiles one entry; the messages, empty when it compiled.
  static std::vector<std::string> Compile(const std::string& entry) {
    // The entry is preceded by a dictionary line that takes number 1, so a test writes only the
    // entry itself.
    std::vector<dictc::SourceLine> lines = {{1, "dictionary SE"}};
    std::istringstream in(entry);
    // The number is taken before the line is appended: with the heading already in the list the
    // first entry line gets 2, and a three-line entry gets 2, 3 and 4.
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
  // The escaped quotes put two quote characters into the entry, so the translation part before the
  // bar is written as an empty quoted text.
  EXPECT_TRUE(Compile("entry ser\nfeatures verb, paradigm ser, copula, intransitive\ntr \"\" | be").empty());
  // The doubled backslash leaves the four characters \x0B in the entry text; the dictionary
  // compiler, not the C++ one, has to read the escape.
  EXPECT_TRUE(Compile("entry dos\nfeatures numeral, numeral-digits=02, numeral-gender=\\x0B\ntr 2").empty());
  // Position 31 is a noun's kind and an adjective's degree, each with its letters.
  EXPECT_TRUE(Compile("entry mejor\nfeatures adjective, paradigm a-cons, comparative\ntr better | superlative-done").empty());
  EXPECT_TRUE(Compile("entry lunes\nfeatures noun, paradigm masc-same, thing, weekday\ntr Monday | noun").empty());
}

TEST_F(SeDictionaryCatalogueTest, UnknownNamesAndLettersAreRefused) {
  struct Case {
    const char* headword;
    const char* features;
    const char* reason;
  };
  // Each row holds one mistake, since the loop accepts exactly one message. The rows with
  // "transitive" and "14=b" expect the same reason: a position foreign to the class is refused
  // whether it is written by name or by number.
  const Case cases[] = {
      {"casa", "noun, paradigm fem-s, shiny", "unknown feature name shiny"},
      {"casa", "noun, paradigm fem-s, colour-of=x", "unknown feature position colour-of"},
      {"casa", "noun, paradigm fem-s, semantic-class=Z", "letter 'Z' is not one of the letters of position 8"},
      {"hora", "noun, paradigm fem-s, time-word=Q", "letter 'Q' is not one of the letters of position 65"},
      {"cantar", "verb, paradigm hablar, verb-type=W", "letter 'W' is not one of the letters of position 130"},
      {"cantar", "verb, paradigm hablar, objects=z", "letter 'z' is not one of the letters of position 14"},
      {"casa", "noun, paradigm hablar", "does not end with"},
      {"casa", "noun, paradigm fem-s, thing, animate", "position 8 is set twice"},
      // letters and positions per class
      {"casa", "noun, paradigm fem-s, superlative", "letter 's' is not one of the letters of position 31 for class 'n'"},
      {"casa", "noun, paradigm fem-s, transitive", "position 14 is not in the catalogue for class 'n'"},
      {"casa", "noun, paradigm fem-s, 14=b", "position 14 is not in the catalogue for class 'n'"},
      {"muy", "adverb, degree-very, copula", "position 130 is not in the catalogue for class 'd'"},
      {"cantar", "verb, paradigm hablar, 31=q", "position 31 is not in the catalogue for class 'v'"},
      {"muy", "adverb, degree-very, 3=!", "letter '!' is not one of the letters of position 3 for class 'd'"},
      // paradigms of the entry's class only
      {"cantar", "verb, paradigm fem-s", "fem-s is a source-noun paradigm; an entry of class 'v' takes a source-verb one"},
      {"bajo", "preposition, paradigm a-o-a", "an entry of class 'p' takes no paradigm"},
  };
  for (const Case& c : cases) {
    // The headword and features are set into a fixed three-line entry, for example "entry casa",
    // "features noun, paradigm fem-s, shiny", "tr x".
    const std::vector<std::string> messages = Compile(std::string("entry ") + c.headword + "\nfeatures " + c.features + "\ntr x");
    // A mistake that went unnoticed or set off a second message fails here. Being an ASSERT, it
    // also ends the test before messages[0] is read from an empty list.
    ASSERT_EQ(messages.size(), 1u) << c.features << (messages.empty() ? "" : messages[0]);
    // The reason is searched for as a part of the message, so a row need not repeat the rest of
    // its wording.
    EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
  }
}

// The compiler checks POSITION=LETTERS against the catalogue like a name,
// but the sources keep to names so that an entry reads as what it means.
TEST_F(SeDictionaryCatalogueTest, SourcesNameEveryPosition) {
  // Matches a number before an equals sign at the start of the list or after a comma. "14=b" is
  // caught, while "numeral-digits=02" passes because its digits follow the sign.
  const std::regex numbered(R"((^|,)\s*[0-9]+\s*=)");
  for (const char* source : {"core_function_words.txt", "core_verbs.txt", "core_adjectives.txt", "core_nouns.txt",
                             "core_places.txt"}) {
    std::istringstream in(ReadFile(kDictionary + source));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      // Counted before the skip below, so that a failure reports the line's real number in the
      // file, starting from 1.
      ++number;
      const size_t at = line.find("features ");
      if (at == std::string::npos) continue;
      // Nine is the length of "features " with its blank. Cutting it off puts the first feature at
      // the start of the text, where the pattern's ^ can match; in "features 14=b" uncut, the
      // number follows neither the start nor a comma.
      EXPECT_FALSE(std::regex_search(line.substr(at + 9), numbered)) << source << ":" << number << ": " << line;
    }
  }
}

}  // namespace

}  // namespace es_en
