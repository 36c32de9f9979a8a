// Slash compounds and hyphenated tokens, tokenised over a small dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/spanish_english/core/prefix_table.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"
#include "tools/tables/table_writers.h"

namespace es_en {

namespace {

// "alto", "bajo", "hispano" and "\xA0rabe" are nouns and adjectives;
// "kil\xA2metro" and "hora" are unit nouns (letters 'y' and 'q' at 32).
constexpr char kCompoundDictionary[] = R"(
dictionary SE
entry casa
  features noun, paradigm casa
  tr house | house
entry entrada
  features noun, paradigm casa
  tr entrance | house
entry salida
  features noun, paradigm casa
  tr exit | house
entry bueno
  features adjective, paradigm nuevo
  tr good | new
entry y o
  features conjunction
  tr and/or
entry km h
  features noun
  tr km/h
entry sin embargo
  features adverb
  tr however
entry alto
  features noun, paradigm libro
  tr height | house
entry alto
  features adjective, paradigm nuevo
  tr high | new
entry bajo
  features noun, paradigm libro
  tr bass | house
entry bajo
  features adjective, paradigm nuevo
  tr low | new
entry dijo
  features verb, 2=j
  tr said
entry a
  features preposition
  tr to
entry la
  features article
  tr the
entry presidente
  features noun, paradigm ciudad
  tr president | house
entry hispano
  features noun, paradigm libro
  tr Hispanic | house
entry hispano
  features adjective, paradigm nuevo
  tr Hispanic | new
entry \xA0rabe
  features noun, paradigm ciudad
  tr Arab | house
entry \xA0rabe
  features adjective, paradigm grande
  tr Arab | new
entry hora
  features noun, paradigm casa, 32=q
  tr hour | house
entry kil\xA2metro
  features noun, paradigm libro, 32=y
  tr kilometre | house
entry juan
  features noun, paradigm ciudad, 8=n, 32=a
  tr John | house
entry f\xA1sico
  features adjective, paradigm nuevo
  tr physical | new
entry qu\xA1mico
  features adjective, paradigm nuevo
  tr chemical | new
)";

// The suite loads the real PREFIX table ("ex" -> "ex").
class CompoundWordsTest : public tokenizer_fixture::TokenizerTestOver<kCompoundDictionary> {
 protected:
  static void SetUpTestSuite() {
    TokenizerTestOver::SetUpTestSuite();
    std::string source = ZELVO_FEATURES;  // .../data/dictionaries/features.txt
    source = source.substr(0, source.rfind("dictionaries/")) + "spanish_english/tables/prefix.txt";
    const tables::Bytes bytes = tables::BuildPrefixFile(source);
    const std::string file = std::filesystem::temp_directory_path() / "compound_words_test.PREFIX";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    ASSERT_EQ(LoadPrefixes(file.c_str()), 0);
    std::filesystem::remove(file);
  }
  static void TearDownTestSuite() {
    FreePrefixes();
    TokenizerTestOver::TearDownTestSuite();
  }

  std::string Translations(int p) {
    std::string out;
    for (int t = 0; t < 20 && Translation(p, t) != "<none>"; ++t) out += (t > 0 ? "|" : "") + Translation(p, t);
    return out;
  }
  std::string Classes(int p) {
    std::string out;
    CWord* word = Word(p);
    for (int i = 0; word != nullptr && i < word->homonyms.Count(); ++i) out += word->homonyms.GetAt(i)->partOfSpeech;
    return out;
  }
};

// --- Slash compounds ------------------------------------------------------------

struct SlashCase {
  const char* window;
  const char* texts;  // word texts joined by '|'
  const char* ends;   // endPos of each word, joined by ' '
};

TEST_F(CompoundWordsTest, SlashTokensBecomeTheirParts) {
  const SlashCase cases[] = {
      {"abc/", "abc|/", "3 4"},                    // no right part: no combination
      {"/casa", "/|casa", "1 5"},                  // no left part
      {"casa /casa", "casa|/|casa", "4 6 10"},     // the word before the token is no null word
      {"alto/bajo/alto", "alto|/|bajo|/|alto", "4 5 9 10 14"},  // nouns and adjectives: all stay
      {"hispano/\xA0rabe", "hispano|/|\xA0rabe", "7 8 13"},   // the same without the merge mark
      {"casa/xyz", "casa/xyz", "8"},               // a part not found: one untranslated word
      {"xyz/casa", "xyz/casa", "8"},
      {"casa/dijo", "casa/dijo", "9"},             // classes that do not combine
      {"y/o", "y/o", "3"},                         // a multi-word entry, slash read as a blank
      {"km/h", "km/h", "4"},
  };
  for (const SlashCase& c : cases) {
    SCOPED_TRACE(c.window);
    Tokenize(c.window);
    EXPECT_EQ(Texts(), c.texts);
    std::string ends;
    for (int i = 1; i <= Count(); ++i) ends += (i > 1 ? " " : "") + std::to_string(Word(i)->endPos);
    EXPECT_EQ(ends, c.ends);
  }
  Tokenize("y/o");
  EXPECT_EQ(Translation(1), "and/or");
  Tokenize("y/o/y");  // an entry that ends inside the token is not taken
  EXPECT_EQ(Translation(1), "y/o/y");
  Tokenize("/casa");
  EXPECT_EQ(CodeAt(1, 0), '/');
  EXPECT_EQ(std::string(GetGrammarCodeAt(e(), 1, 0), 30), "//000000000                 //");
  EXPECT_EQ(Word(1)->tokenClass, 'Z');
  EXPECT_EQ(Word(1)->wordClass, 'Z');
}

TEST_F(CompoundWordsTest, TwoNounsJoinWithBothTranslations) {
  Tokenize("la entrada/salida");
  ASSERT_EQ(Count(), 2) << Texts();
  EXPECT_EQ(Translations(2), "entrance|/ exit");
  EXPECT_EQ(Word(2)->endPos, 17);
  EXPECT_EQ(e()->scanPos, 17);
  EXPECT_STREQ(e()->tokenText, "entrada/salida");
}

// A unit after the slash: both keep their noun readings and join.
TEST_F(CompoundWordsTest, UnitAfterTheSlashJoinsAsNouns) {
  Tokenize("kil\xA2metro/hora");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Classes(1), "n");
  EXPECT_EQ(Translations(1), "kilometre|/ hour");
  Tokenize("alto/hora");  // the left word loses its adjective reading
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Classes(1), "n");
  EXPECT_EQ(Translations(1), "height|/ hour");
}

TEST_F(CompoundWordsTest, AdjectiveWithFeminineEndingGetsAFeminineCopy) {
  Tokenize("bueno/a");
  ASSERT_EQ(Texts(), "bueno|/|bueno");
  EXPECT_EQ(Word(1)->endPos, 5);
  EXPECT_EQ(Word(2)->endPos, 6);
  EXPECT_EQ(Word(3)->endPos, 7);
  EXPECT_NE(AgreesAt(e(), 1, 1, 1, 'a', 0), 0);  // masculine singular
  EXPECT_NE(AgreesAt(e(), 2, 1, 3, 'a', 0), 0);  // the copy is feminine
  EXPECT_EQ(AgreesAt(e(), 1, 1, 3, 'a', 0), 0);
}

// --- Hyphenated tokens ------------------------------------------------------------

struct HyphenCase {
  const char* window;
  const char* texts;         // word texts joined by '|'
  const char* translations;  // of the word at `position`
  int position;
};

TEST_F(CompoundWordsTest, HyphenatedTokens) {
  const HyphenCase cases[] = {
      {"-dijo-", "-|dijo|-", "said", 2},
      {"casa -dijo", "casa|-|dijo", "said", 3},
      {"dijo-", "dijo|-", "said", 1},
      {"ex-presidente", "ex-presidente", "ex-president", 1},            // a prefix of the PREFIX table
      {"f\xA1sico-qu\xA1mico", "f\xA1sico qu\xA1mico", "physical|-|chemical", 1},  // agreeing adjectives
      {"alto-bajo", "alto bajo", "height|-|bass", 1},                   // two nouns
      {"Juan-Casa", "Juan Casa", "John|-|Casa", 1},                     // a name and a plain noun
      {"xyz-abc", "xyz-abc", "xyz-abc", 1},                            // nothing found
      {"sin-embargo casa", "sin embargo|casa", "however", 1},          // the start of an entry
      {"casa-xyz", "casa-xyz", "house|-|xyz", 1},                      // only the left piece found
      {"alto-xyz", "alto-xyz", "height|-|xyz", 1},                     // the same, its noun kept
      {"xyz-casa", "xyz casa", "xyz-|house", 1},                       // only the right piece found
      // A leading dash before nothing found: two words at the sentence start
      // (the tokenizer would put the whole token over the second), else one.
      {"-xyz casa", "-|xyz|casa", "xyz", 2},
      {"casa -xyz", "casa|-xyz", "-xyz", 2},
      {"casa XIX-XX", "casa|XIX XX", "XIX|XX", 2},  // roman numerals joined
      // The dash before digits goes; the rules for capitalised pieces are not
      // tried after that, so the word before the token stays.
      {"la casa-12", "la|casa|12", "12", 3},
  };
  for (const HyphenCase& c : cases) {
    SCOPED_TRACE(c.window);
    Tokenize(c.window);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(Translations(c.position), c.translations);
  }
  Tokenize("-dijo-");
  EXPECT_EQ(CodeAt(1, 0), '-');
  EXPECT_EQ(CodeAt(3, 2), ')');
  EXPECT_EQ(Word(3)->tokenClass, 'Z');
  EXPECT_EQ(Word(1)->endPos, 1);
  EXPECT_EQ(Word(2)->endPos, 5);
  EXPECT_EQ(Word(3)->endPos, 6);
  Tokenize("casa -dijo");
  EXPECT_EQ(CodeAt(2, 2), '(');
  EXPECT_EQ(Word(2)->endPos, 6);
  EXPECT_EQ(Word(3)->startPos, 6);
  Tokenize("la casa-12");
  EXPECT_EQ(Word(3)->homonyms.GetAt(0)->partOfSpeech, 'h');
  Tokenize("20-30");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(CodeAt(1, 0), 'h');
}

// Every word of a window of odd compounds lies inside the window, after the
// word before it.
TEST_F(CompoundWordsTest, OddCompoundsKeepTheirWordsInTextOrder) {
  std::string window = "la";
  for (const char* token : {"a-/b", "-/-", "a//b", "-a-b-c-", "casa-casa-casa", "CASA-CASA", "bueno/a/a", "XIX-",
                            "-XIX", "ex-ex-casa", "alto/bajo-alto", "km/h/km", "ENTRADA/SALIDA", "casa-12-13",
                            "a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z", "-dijo-casa-", "X-X-X-X"})
    window += std::string(" ") + token;
  Tokenize(window);
  ASSERT_GT(Count(), 17);
  for (int i = 2; i <= Count(); ++i) {
    EXPECT_GE(Word(i)->endPos, Word(i - 1)->endPos) << Texts();
    EXPECT_LE(Word(i)->endPos, e()->windowLength);
  }
}

TEST_F(CompoundWordsTest, MarkWordsCarryTheirMark) {
  Tokenize("casa");
  e()->wordCount = 2;
  AddMarkWord(e(), "abc", '-');
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Text(2), "abc");
  EXPECT_EQ(CodeAt(2, 27), '-');
  EXPECT_EQ(Translation(2), "abc");
  EXPECT_EQ(SplitMarkedToken(e(), '\0'), 0);
  EXPECT_EQ(SplitMarkedToken(nullptr, '-'), 0);
}

}  // namespace

}  // namespace es_en
