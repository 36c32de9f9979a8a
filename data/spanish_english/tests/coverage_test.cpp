// How much of ordinary Spanish prose the data covers: every word of a text
// written for the project (prose.txt) is looked up the way the lexical phase
// finds words: as written or in lower case; as an inflected form, through the
// ending table (TREE) to a dictionary lemma whose paradigm has the form; with
// enclitic pronouns cut off a verb; or as a name of the names table. The
// figure is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "built_dictionary.h"
#include "engine/core/char_class.h"
#include "engine/core/ending_tree.h"
#include "engine/core/engine.h"
#include "engine/core/flex_table.h"
#include "engine/core/names_table.h"
#include "engine/core/word_form.h"
#include "tools/dictc/source_text.h"

namespace {

enum class Found { kNone, kEntry, kInflected, kEnclitic, kName, kPhrase };

// A lemma and the paradigm form that a word was found as.
struct Identified {
  Found how = Found::kNone;
  std::string lemma;
  char cls = 0;
  std::vector<int> forms;  // the paradigm's forms equal to the word
};

// Code page 850 letters with an accent and their plain letters.
constexpr char kAccented[] = "\xA0\x82\xA1\xA2\xA3\x81";  // á é í ó ú ü
constexpr char kPlain[] = "aeiouu";

std::string WithoutAccents(std::string text) {
  for (char& c : text)
    if (const char* at = std::strchr(kAccented, c); at != nullptr && c != 0) c = kPlain[at - kAccented];
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = ToLowerCp850(nullptr, c);
  return text;
}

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

class CCoverageModel {
 public:
  bool Open(std::string* error) {
    if (!dictionary_.Open(ZELVOLDB_MODULE, ZELVO_SE_DATA_DIR, error)) return false;
    if (LoadFlex("SE", dictionary_.database()) != 0) return (*error = "no paradigm header", false);
    const std::string dir = ZELVO_SE_DATA_DIR;
    if (LoadTree((dir + "TREE.SE").c_str()) != 0 || LoadTree2((dir + "TREE2.SE").c_str()) != 0)
      return (*error = "no ending table", false);
    if (LoadNamesFile((dir + "NAMES.SE").c_str()) != 0) return (*error = "no names table", false);
    engine_ = CreateEngineOver(dictionary_.database());
    return engine_ != nullptr;
  }
  ~CCoverageModel() {
    DestroyEngineOver(engine_);
    FreeNamesTable();
  }

  Identified Identify(const std::string& word) const {
    Identified found;
    for (const std::string& variant : {word, Lower(word)}) {
      if (!dictionary_.Entries(variant).empty()) return {Found::kEntry, variant, 0, {}};
      if (FindInflected(variant, "nasv", &found)) return found;
    }
    if (FindWithEnclitics(Lower(word), &found)) return found;
    if (g_nameTable != nullptr && g_nameTable->Find(word.c_str()) > 0) return {Found::kName, word, 0, {}};
    return {};
  }

  // The number of words after words[at] that a phrase entry headed by it
  // covers ("sin embargo": 1); 0 when none does.
  size_t PhraseAfter(const std::vector<std::string>& words, size_t at) const {
    std::string key = Lower(words[at]);
    for (size_t i = at + 1; i < words.size() && i <= at + 5; ++i) key += " " + Lower(words[i]);
    DictShortEntry word{}, phrase{};
    int16_t dictNumber = -1;
    if (dictionary_.database()->LookUp(key.c_str(), 0, &word, &phrase, &dictNumber) != S_OK) return 0;
    if (phrase.headword[0] == 0) return 0;
    return 1 + static_cast<size_t>(std::count(phrase.headword, phrase.headword + std::strlen(phrase.headword), ' '));
  }

  std::string FormText(int code, int form) const {
    char out[kDictTextMax + 1];
    return GetDictionaryText(engine_, out, static_cast<int16_t>(code), static_cast<int16_t>(form)) == S_OK
               ? out
               : "&";
  }

 private:
  // The Spanish paradigm code of an entry of class n, a, s or v.
  static int ParadigmOf(const BuiltEntry& entry) {
    const int letter = static_cast<unsigned char>(entry.code[3]) - 40;
    switch (entry.code[0]) {
      case 'n': return letter;
      case 'a':
      case 's': return letter + g_adjectiveParadigmBase;
      case 'v': return letter + g_verbParadigmBase;
      default: return 0;
    }
  }
  static int FormCount(char cls) { return cls == 'n' ? g_flexHeader[6] : cls == 'v' ? g_flexHeader[8] : g_flexHeader[7]; }

  // The forms of the entry's paradigm that give `word` from `lemma`: the stem
  // (the lemma without its ending) and the form's ending, also with the
  // accents left out.
  std::vector<int> FormsOf(const BuiltEntry& entry, const std::string& lemma, const std::string& word) const {
    const int code = ParadigmOf(entry);
    const int byte = static_cast<unsigned char>(entry.code[2]);
    const size_t ending = static_cast<size_t>(byte <= ':' ? byte - '0' : byte - 50);
    std::vector<int> forms;
    if (code <= 0 || ending > lemma.size()) return forms;
    const std::string stem = lemma.substr(0, lemma.size() - ending);
    for (int form = 1; form <= FormCount(entry.code[0]); ++form) {
      const std::string text = FormText(code, form);
      if (text != "&" && WithoutAccents(stem + text) == WithoutAccents(word)) forms.push_back(form);
    }
    return forms;
  }

  // The ending walk: each ending of the word the table holds offers its
  // replacements; a candidate the dictionary holds is taken when one of its
  // paradigms has the word as a form.
  bool FindInflected(const std::string& word, const char* classes, Identified* out) const {
    for (size_t cut = 1; cut <= word.size(); ++cut) {
      const std::string key = word.substr(word.size() - cut), stem = word.substr(0, word.size() - cut);
      const int32_t node = FindTrieNode(key.c_str());
      if (node == 0) return false;
      const int16_t record = g_endingTrie[node].record;
      if (record <= 0) continue;
      for (int16_t slot : g_endingRecords[record].slots) {
        if (slot <= 0) break;
        const std::string candidate = stem + g_endingRecords[slot].text;
        if (candidate.empty()) continue;
        for (const BuiltEntry& entry : dictionary_.Entries(candidate)) {
          if (std::strchr(classes, entry.code[0]) == nullptr) continue;
          std::vector<int> forms = FormsOf(entry, candidate, word);
          if (!forms.empty()) {
            *out = {Found::kInflected, candidate, entry.code[0], forms};
            return true;
          }
        }
      }
    }
    return false;
  }

  // A verb form with one or two enclitic pronouns ("dándole", "decírselo"):
  // the accent the pronouns brought goes with them.
  bool FindWithEnclitics(const std::string& word, Identified* out) const {
    static const char* const kEnclitics[] = {"nos", "los", "las", "les", "me", "te", "se", "lo", "la", "le", "os"};
    std::string rest = word;
    for (int cut = 0; cut < 2; ++cut) {
      bool stripped = false;
      for (const char* clitic : kEnclitics) {
        const size_t n = std::strlen(clitic);
        if (rest.size() > n + 1 && rest.compare(rest.size() - n, n, clitic) == 0) {
          rest.resize(rest.size() - n);
          stripped = true;
          break;
        }
      }
      if (!stripped) return false;
      const std::string plain = WithoutAccents(rest);
      BuiltEntry entry;
      Identified verb{Found::kEntry, plain, 'v', {}};
      if (dictionary_.FindEntry(plain, 'v', &entry) || FindInflected(plain, "v", &verb)) {
        *out = {Found::kEnclitic, verb.lemma, 'v', verb.forms};
        return true;
      }
    }
    return false;
  }

  CBuiltDictionary dictionary_;
  CEngine* engine_ = nullptr;
};

// The words of the prose, in engine text.
std::vector<std::string> ProseWords() {
  std::ifstream in(std::string(ZELVO_SE_SOURCE_DIR) + "/tests/prose.txt", std::ios::binary);
  std::stringstream utf8;
  utf8 << in.rdbuf();
  std::string text, error;
  EXPECT_TRUE(dictc::DecodeText(utf8.str(), &text, &error)) << error;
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

class SeDictionaryCoverageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    model_ = new CCoverageModel;
    std::string error;
    ASSERT_TRUE(model_->Open(&error)) << error;
  }
  static void TearDownTestSuite() { delete model_; }
  static CCoverageModel* model_;
};

CCoverageModel* SeDictionaryCoverageTest::model_ = nullptr;

TEST_F(SeDictionaryCoverageTest, ProseIsCoveredByTheDictionary) {
  const std::vector<std::string> words = ProseWords();
  ASSERT_GT(words.size(), 2000u);
  std::map<Found, int> counts;
  std::set<std::string> missing;
  size_t phraseEnd = 0;  // words before it belong to a phrase
  for (size_t i = 0; i < words.size(); ++i) {
    const Found how = i < phraseEnd ? Found::kPhrase : model_->Identify(words[i]).how;
    phraseEnd = std::max(phraseEnd, i + 1 + model_->PhraseAfter(words, i));
    ++counts[how];
    if (how == Found::kNone) missing.insert(words[i]);
  }
  const double share = 1.0 - double(counts[Found::kNone]) / double(words.size());
  std::printf("Dictionary coverage of the test prose: %.1f%% of %zu words (%d as written, %d in phrases, "
              "%d inflected, %d with enclitics, %d names, %d not found)\n",
              100.0 * share, words.size(), counts[Found::kEntry], counts[Found::kPhrase], counts[Found::kInflected],
              counts[Found::kEnclitic], counts[Found::kName], counts[Found::kNone]);
  std::string list;
  for (const std::string& word : missing) list += " " + ToUtf8(word);
  std::printf("Not found:%s\n", list.c_str());
  EXPECT_GE(share, 0.95);
}

TEST_F(SeDictionaryCoverageTest, InflectedFormsFindTheirLemmaAndForm) {
  struct Case {
    const char* word;  // engine text
    Found how;
    const char* lemma;
    char cls;
    int form;  // one of the forms found
  };
  const Case cases[] = {
      {"casas", Found::kInflected, "casa", 'n', 2},             // plural noun
      {"canciones", Found::kInflected, "canci\xA2n", 'n', 2},    // the accent goes in the plural
      {"veces", Found::kInflected, "vez", 'n', 2},
      {"nueva", Found::kInflected, "nuevo", 'a', 2},            // feminine adjective
      {"blancas", Found::kInflected, "blanco", 'a', 4},
      {"r\xA0pidamente", Found::kInflected, "r\xA0pido", 'a', 5},  // the -mente adverb
      {"hablamos", Found::kInflected, "hablar", 'v', 11},       // present 1pl (also preterite)
      {"habl\xA2", Found::kInflected, "hablar", 'v', 22},       // preterite 3sg
      {"tengo", Found::kInflected, "tener", 'v', 8},            // irregular present 1sg
      {"tuvieron", Found::kInflected, "tener", 'v', 25},
      {"mantengo", Found::kInflected, "mantener", 'v', 8},      // a compound of tener
      {"fue", Found::kInflected, "ser", 'v', 22},
      {"voy", Found::kInflected, "ir", 'v', 8},
      {"pidiendo", Found::kInflected, "pedir", 'v', 62},        // gerund with the vowel change
      {"busqu\x82", Found::kInflected, "buscar", 'v', 20},      // c -> qu
      {"escrito", Found::kInflected, "escribir", 'v', 61},      // irregular participle
      {"d\xA0ndole", Found::kEnclitic, "dar", 'v', 62},         // clitic pronoun on a gerund
      {"decirlo", Found::kEnclitic, "decir", 'v', 0},
  };
  for (const Case& c : cases) {
    const Identified found = model_->Identify(c.word);
    EXPECT_EQ(found.how, c.how) << c.word;
    EXPECT_EQ(found.lemma, c.lemma) << c.word;
    if (c.how == Found::kInflected) {
      EXPECT_EQ(found.cls, c.cls) << c.word;
      EXPECT_NE(std::find(found.forms.begin(), found.forms.end(), c.form), found.forms.end()) << c.word;
    }
  }
}

// Every form of every Spanish paradigm leads back to the paradigm's form 1
// through the ending table, so that an inflected form finds its lemma.
TEST_F(SeDictionaryCoverageTest, EveryParadigmFormReachesItsLemmaEnding) {
  int checked = 0;
  for (int code = 1; code <= g_flexHeader[15]; ++code) {
    const std::string first = model_->FormText(code, 1);
    if (first == "&" && model_->FormText(code, 2) == "&") continue;  // no paradigm here
    const int count = code <= g_flexHeader[13] ? g_flexHeader[6] : code <= g_flexHeader[14] ? g_flexHeader[7] : g_flexHeader[8];
    for (int form = 2; form <= count; ++form) {
      const std::string text = model_->FormText(code, form);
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
