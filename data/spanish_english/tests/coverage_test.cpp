// How much of ordinary Spanish prose the data covers, as the engine finds
// it: the text written for the project (prose.txt) goes paragraph by
// paragraph through ITranslator::Translate of SEXLAT32.DLL on the built
// direction folder, and every word the lexical phase reports to the host as
// left without a dictionary reading (PutSourceWord) counts as not found. The
// figure is printed. The inflected forms are checked through the engine's
// single-word service, and the ending table against the paradigms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "built_dictionary.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/ending_tree.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/tests/built_direction.h"
#include "engine/spanish_english/tests/service_records.h"
#include "tools/dictc/source_text.h"

namespace es_en {

namespace {

// The share the prose must reach; the build asks for more when it imports a
// whole lexicon beside the core sources.
#ifdef ZELVO_SE_COVERAGE_MIN
constexpr double kCoverageMin = ZELVO_SE_COVERAGE_MIN;
#else
constexpr double kCoverageMin = 0.95;
#endif

bool IsLetter(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

// Engine text as UTF-8 for the report (the letters of Spanish words).
std::string ToUtf8(const std::string& text) {
  static const std::map<unsigned char, const char*> kLetters = {
      {0xA0, "\u00E1"}, {0x82, "\u00E9"}, {0xA1, "\u00ED"}, {0xA2, "\u00F3"}, {0xA3, "\u00FA"},
      {0xA4, "\u00F1"}, {0x81, "\u00FC"}, {0xB5, "\u00C1"}, {0x90, "\u00C9"}, {0xD6, "\u00CD"},
      {0xE0, "\u00D3"}, {0xE9, "\u00DA"}, {0xA5, "\u00D1"}};
  std::string out;
  for (unsigned char c : text) {
    const auto found = kLetters.find(c);
    out += found != kLetters.end() ? found->second : c < 0x80 ? std::string(1, char(c)) : "?";
  }
  return out;
}

// The prose in engine text, one paragraph (or title) per element.
std::vector<std::string> ProseParagraphs() {
  std::ifstream in(std::string(ZELVO_SE_SOURCE_DIR) + "/tests/prose.txt", std::ios::binary);
  std::vector<std::string> paragraphs;
  std::string error;
  for (std::string line; std::getline(in, line);) {
    std::string text;
    EXPECT_TRUE(dictc::DecodeText(line, &text, &error)) << error;
    if (!text.empty()) paragraphs.push_back(text);
  }
  return paragraphs;
}

// The words of a text: its runs of letters.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (IsLetter(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

class SeDictionaryCoverageTest : public CBuiltDirectionTest {};

TEST_F(SeDictionaryCoverageTest, ProseIsCoveredByTheDictionary) {
  size_t words = 0;
  std::map<std::string, int> missing;
  std::set<std::string> prose;
  for (const std::string& paragraph : ProseParagraphs()) {
    for (const std::string& word : Words(paragraph)) prose.insert(word);
    words += Words(paragraph).size();
    zelvo::CRecordingSink sink;
    ASSERT_EQ(direction_->Translate(paragraph, &sink), S_OK) << ToUtf8(paragraph);
    for (const std::string& word : sink.sourceWords) ++missing[word];
  }
  ASSERT_GT(words, 2000u);
  size_t notFound = 0;
  std::string list;
  for (const auto& [word, count] : missing) {
    EXPECT_TRUE(prose.count(word)) << "reported a word the prose does not hold: " << ToUtf8(word);
    notFound += size_t(count);
    list += " " + ToUtf8(word) + (count > 1 ? "(" + std::to_string(count) + ")" : "");
  }
  const double share = 1.0 - double(notFound) / double(words);
  std::printf("Dictionary coverage of the test prose through the engine: %.1f%% of %zu words "
              "(%zu reported without a dictionary reading)\n",
              100.0 * share, words, notFound);
  std::printf("Not found:%s\n", list.c_str());
  EXPECT_GE(share, kCoverageMin);
}

// The engine's single-word service finds the lemma and class of inflected
// forms of each kind: plural nouns, feminine and plural adjectives, the
// -mente adverb, conjugated verbs (regular, irregular, spelling changes,
// compounds of irregular verbs), clitic pronouns.
TEST_F(SeDictionaryCoverageTest, InflectedFormsFindTheirLemmaAndClass) {
  struct Case {
    const char* word;  // engine text
    const char* lemma;
    int cls;  // the service's class number: 1 noun, 2 adjective, 3 verb, 100 adverb, 101 pronoun
  };
  const Case cases[] = {
      {"casas", "casa", 1},                 // plural noun
      {"canciones", "canci\xA2n", 1},       // the accent goes in the plural
      {"veces", "vez", 1},
      {"nueva", "nuevo", 2},                // feminine adjective
      {"blancas", "blanco", 2},
      {"lentamente", "lento", 100},         // the -mente form: an adverb of its adjective
      {"hablamos", "hablar", 3},            // present 1pl (also preterite)
      {"habl\xA2", "hablar", 3},            // preterite 3sg
      {"tengo", "tener", 3},                // irregular present 1sg
      {"tuvieron", "tener", 3},
      {"diera", "dar", 3},                  // imperfect subjunctive of an irregular -ar verb
      {"mantengo", "mantener", 3},          // a compound of tener
      {"fue", "ser", 3},
      {"voy", "ir", 3},
      {"pidiendo", "pedir", 3},             // gerund with the vowel change
      {"busqu\x82", "buscar", 3},           // c -> qu
      {"escrito", "escribir", 3},           // irregular participle
      {"le", "le", 101},                    // clitic pronouns
      {"nos", "nos", 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    int32_t status = -1;
    const std::vector<service_records::ServiceRecord> records =
        service_records::LookUpRecords(direction_->translator(), c.word, 2, &status);
    bool found = false;
    for (const auto& record : records) found = found || (record.lemma == c.lemma && record.cls == c.cls);
    std::string got;
    for (const auto& record : records) got += " " + ToUtf8(record.lemma) + "/" + std::to_string(record.cls);
    EXPECT_TRUE(found) << "no record with lemma " << ToUtf8(c.lemma) << " and class " << c.cls << ":" << got;
  }
}

// Enclitic pronouns on a verb ("dándole", "decírselo") are split by the
// tokenizer: through Translate neither the verb nor the pronouns stay in
// Spanish.
TEST_F(SeDictionaryCoverageTest, VerbsWithEncliticPronounsAreFound) {
  for (const char* sentence : {"Est\xA0 d\xA0ndole el libro.", "Quiero dec\xA1rselo ma\xA4" "ana.", "Hazlo ya."}) {
    zelvo::CRecordingSink sink;
    ASSERT_EQ(direction_->Translate(sentence, &sink), S_OK);
    EXPECT_TRUE(sink.sourceWords.empty()) << ToUtf8(sentence) << ": " << ToUtf8(sink.sourceWords.front());
  }
}

// Phrase entries whose words inflect carry their parts: an inflected head
// word still finds the phrase ("fines de semana": weekends), and an
// adjective part that does not agree with the noun part gives the phrase up.
TEST_F(SeDictionaryCoverageTest, PhrasesWithPartsAreFoundInflected) {
  struct Case {
    const char* sentence;
    const char* english;  // a piece of the phrase's translation
    bool found;
  };
  const Case cases[] = {
      {"El fin de semana.", "weekend", true},
      {"Los fines de semana.", "weekend", true},
      {"Los hombres de negocios.", "businessm", true},
      {"Las amas de casa.", "housewi", true},
      {"Tengo dolores de cabeza.", "headache", true},
      {"Una obra maestra.", "masterpiece", true},
      {"Unos obras maestros.", "masterpiece", false},  // feminine noun, masculine adjective
  };
  for (const Case& c : cases) {
    zelvo::CRecordingSink sink;
    ASSERT_EQ(direction_->Translate(c.sentence, &sink), S_OK);
    EXPECT_EQ(sink.Text().find(c.english) != std::string::npos, c.found) << c.sentence << " -> " << sink.Text();
    EXPECT_TRUE(sink.sourceWords.empty()) << c.sentence;
  }
}

// The paradigms and the ending table as the engine loads them, without a
// translator: the ending test reads them directly.
class CParadigmTables {
 public:
  bool Open(std::string* error) {
    if (!dictionary_.Open(ZELVOLDB_MODULE, ZELVO_SE_DATA_DIR, error)) return false;
    if (LoadFlex("SE", dictionary_.database()) != 0) return (*error = "no paradigm header", false);
    const std::string dir = ZELVO_SE_DATA_DIR;
    if (LoadTree((dir + "TREE.SE").c_str()) != 0 || LoadTree2((dir + "TREE2.SE").c_str()) != 0)
      return (*error = "no ending table", false);
    engine_ = CreateEngineOver(dictionary_.database());
    return engine_ != nullptr;
  }
  ~CParadigmTables() { DestroyEngineOver(engine_); }

  std::string FormText(int code, int form) const {
    char out[kDictTextMax + 1];
    return GetDictionaryText(engine_, out, static_cast<int16_t>(code), static_cast<int16_t>(form)) == S_OK
               ? out
               : "&";
  }

 private:
  CBuiltDictionary dictionary_;
  CEngine* engine_ = nullptr;
};

// Every form of every Spanish paradigm leads back to the paradigm's form 1
// through the ending table, so that an inflected form finds its lemma.
TEST(SeParadigmEndingTest, EveryParadigmFormReachesItsLemmaEnding) {
  CParadigmTables tables;
  std::string error;
  ASSERT_TRUE(tables.Open(&error)) << error;
  int checked = 0;
  for (int code = 1; code <= g_flexHeader[15]; ++code) {
    const std::string first = tables.FormText(code, 1);
    if (first == "&" && tables.FormText(code, 2) == "&") continue;  // no paradigm here
    const int count = code <= g_flexHeader[13] ? g_flexHeader[6] : code <= g_flexHeader[14] ? g_flexHeader[7] : g_flexHeader[8];
    for (int form = 2; form <= count; ++form) {
      const std::string text = tables.FormText(code, form);
      if (text == "&" || text.empty() || text == first) continue;
      const int32_t node = FindTrieNode(text.c_str());
      const int16_t record = node == 0 ? 0 : g_endingTrie[node].record;
      bool reaches = false;
      for (int slot = 0; record > 0 && slot < ENDING_SLOTS && g_endingRecords[record].slots[slot] > 0; ++slot)
        reaches = reaches || (first != "&" ? first : "") == g_endingRecords[g_endingRecords[record].slots[slot]].text;
      EXPECT_TRUE(reaches) << "paradigm " << code << " form " << form << " \"" << text << "\"";
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace

}  // namespace es_en
