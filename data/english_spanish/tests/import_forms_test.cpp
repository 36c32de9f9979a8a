// The imported entries against the package's generators: each English
// paradigm descriptor of the dictionary source and each Spanish item, with the
// paradigm source the import wrote, gives back the forms the generators give
// (ES_import_forms.txt; '&' a form the word lacks, '*' one its conjugation
// letter leaves out).
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/source_text.h"

namespace {

const std::string kOut = ZELVO_ES_IMPORT_OUT;

// A trailing empty field is lost, since getline finds nothing after the last separator: "a\t\tb"
// gives three fields with the middle one empty, but "a\t" gives one and an empty line none.
std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, sep)) out.push_back(field);
  return out;
}

// A text that can't be decoded becomes "?" instead of stopping the run, so it shows up later as a
// missing descriptor or a form that differs.
std::string Decode(const std::string& text) {
  std::string out, error;
  return dictc::DecodeText(text, &out, &error) ? out : "?";
}

// How to inflect a headword: the word numbered `word` (from 1) loses its last `ending` characters
// and takes the paradigm's forms. The defaults cut nothing from the first word.
struct Descriptor {
  std::string paradigm;
  size_t ending = 0, word = 1;
};

// headword + class letter -> descriptor, from the "features" lines.
std::map<std::pair<std::string, std::string>, Descriptor> ReadDescriptors() {
  std::map<std::pair<std::string, std::string>, Descriptor> out;
  std::ifstream in(kOut + "/ES_imported.txt");
  std::string headword;
  for (std::string line; std::getline(in, line);) {
    // The headword stays in force for the feature lines that follow, until the next entry line
    // replaces it.
    if (line.starts_with("entry ")) headword = Decode(line.substr(6));
    if (!line.starts_with("  features ")) continue;
    // 11 is the length of "  features ", so the items start right after the keyword. Items of
    // other kinds than "english" are passed over.
    for (std::string item : Split(line.substr(11), ',')) {
      std::istringstream words(item);
      std::string keyword, cls, name, word;
      Descriptor d;
      if (!(words >> keyword) || keyword != "english" || !(words >> cls >> d.paradigm)) continue;
      // The rest of an item is name and number pairs. "ending 2 word 2" sets both fields, and a
      // pair that is left out keeps its default.
      while (words >> word) {
        size_t value = 0;
        words >> value;
        (word == "ending" ? d.ending : d.word) = value;
      }
      out[{headword, cls}] = d;
    }
  }
  return out;
}

// The key is the decoded headword, a tab and the class letter, which must stay the same as the key
// built in the test below. Blank lines, '#' lines and lines without a second field are ignored.
std::set<std::string> ReadExceptions() {
  std::set<std::string> out;
  std::ifstream in(ZELVO_ES_IMPORT_EXCEPTIONS);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = Split(line, '\t');
    if (!line.empty() && line[0] != '#' && f.size() >= 2) out.insert(Decode(f[0]) + "\t" + f[1]);
  }
  return out;
}

TEST(EsImportForms, ParadigmsGiveTheGeneratorsForms) {
  dictc::CParadigmSet paradigms;
  dictc::CDiagnostics diagnostics;
  ASSERT_TRUE(paradigms.Load({kOut + "/paradigms/paradigm_header.txt", kOut + "/paradigms/paradigms_english.txt",
                              kOut + "/paradigms/paradigms_spanish.txt"},
                             &diagnostics));
  const auto descriptors = ReadDescriptors();
  const std::set<std::string> exceptions = ReadExceptions();
  std::ifstream in(kOut + "/ES_import_forms.txt");
  ASSERT_TRUE(in) << "no ES_import_forms.txt";
  int checked = 0;
  std::vector<std::string> failures;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = Split(line, '\t');
    ASSERT_GE(f.size(), 3u) << line;
    std::string stem;
    const dictc::Paradigm* p = nullptr;
    size_t first = 0;
    std::vector<std::string> words;
    size_t word = 0;
    if (f[0] == "E") {
      const std::string headword = Decode(f[1]);
      // An excepted entry is dropped before the descriptor is looked up, so it needs none, and it
      // does not count as checked.
      if (exceptions.count(headword + "\t" + f[2])) continue;
      const auto d = descriptors.find({headword, f[2]});
      ASSERT_NE(d, descriptors.end()) << "no descriptor for " << line;
      p = paradigms.Find(d->second.paradigm);
      std::istringstream ws(headword);
      for (std::string w; ws >> w;) words.push_back(w);
      ASSERT_LE(d->second.word, words.size()) << line;
      word = d->second.word - 1;
      ASSERT_LE(d->second.ending, words[word].size()) << line;
      // For "risk premium" with word 2 and ending 2, `word` is 1 and the stem is "premi"; the form
      // "a" then makes "risk premia". The two assertions above keep the index and the cut length
      // within bounds.
      stem = words[word].substr(0, words[word].size() - d->second.ending);
      first = 3;
    } else {
      stem = Decode(f[1]);
      p = paradigms.Find(f[2]);
      // A Spanish item already names its stem and paradigm. The single empty word lets the joining
      // code below serve both kinds, giving just stem plus form.
      words = {""};
      first = 3;
    }
    ASSERT_NE(p, nullptr) << line;
    for (size_t i = first; i < f.size(); ++i) {
      // The number comes from the column, not from a running count, so a skipped '*' does not
      // shift the forms after it.
      const size_t number = i - first;
      if (f[i] == "*") continue;
      // A paradigm with fewer forms than the line has columns counts as lacking the rest. A form
      // "-" is different: it exists and adds nothing, so the word is the bare stem.
      const std::string form = number < p->forms.size() ? p->forms[number] : "&";
      std::string made = "&";
      if (form != "&") {
        std::vector<std::string> w = words;
        w[word] = stem + (form == "-" ? "" : form);
        made.clear();
        for (size_t k = 0; k < w.size(); ++k) made += (k ? " " : "") + w[k];
      }
      // Spanish items: a form the generator lacks is not compared.
      if (f[0] == "S" && f[i] == "&") continue;
      // Differences are collected rather than asserted, so one run covers the whole file. The form
      // number in the message counts from 1.
      if (made != Decode(f[i])) failures.push_back(line + " (form " + std::to_string(number + 1) + ": " + made + ")");
    }
    ++checked;
  }
  // Without this floor a cut-short forms file could pass with hardly anything compared.
  EXPECT_GT(checked, 10000);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(failures.empty()) << failures.size() << " failures, the first: " << failures.front();
}

}  // namespace
