// Every surface form of the package's English analyser (eng-spa.automorf.bin,
// its main section) against the engine's look-up on the built dictionary: the
// form is found with a reading of the analyser's class and form ("books" a
// plural noun, "taken" a participle, "better" a comparative).
//
// The misses with a reason are listed in analyser_exceptions.txt:
// "SURFACE<TAB>ANALYSIS<TAB>reason" for one form, or "*<TAB>RULE<TAB>reason"
// for a reason the check tests itself: a tag ("<ij>") of the analyses it
// leaves out, "digits", "+" (joined words), "no-pair" (the lemma is in no
// bilingual pair), "spelling" (the generator does not write the form), "report" (the import
// reports the class left out),
// "core" (found from the imported dictionary alone), "core-classes" (the core
// answers the word), "one-reading" (the surface is found with another
// analysis of the class), "later-word" (a phrase inflected after its first
// word), "ending" (the base is found, the form is not).
//
// The check reads every ZELVO_ES_ANALYSER_STEP-th form of the analyser's
// paths (1: every form, most of a minute in a sanitizer build; a larger step
// reads a sample, the same in every run since the walk order is fixed).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "data/english_spanish/tests/imported_dictionary_fixture.h"
#include "tools/dictc/source_text.h"
#include "tools/lexicon_import/package_lexicon.h"
#include "tools/lexicon_import/transducer_text.h"

namespace en_es {
namespace {

struct Form {
  std::string surface;   // engine text
  std::string analysis;  // UTF-8, as the analyser gives it
  std::string utf8;      // the surface as the analyser gives it
};

// An analysis up to its first tag, with its queue: "take<vblex># off".
std::string LemmaKey(const std::string& analysis) {
  const size_t end = analysis.find('>'), queue = analysis.find('#');
  return analysis.substr(0, end == std::string::npos ? 0 : end + 1) +
         (queue != std::string::npos ? analysis.substr(queue) : "");
}

// A phrase form whose first word is the lemma's and which differs from the
// lemma after it ("Christmas carols").
bool InflectsLaterWord(const std::string& surface, const std::string& analysis) {
  std::string lemma = analysis.substr(0, analysis.find('<'));
  const size_t queue = analysis.find('#');
  if (queue != std::string::npos) lemma += analysis.substr(queue + 1);
  const size_t blank = surface.find(' ');
  return blank != std::string::npos && lemma.compare(0, blank + 1, surface, 0, blank + 1) == 0 && lemma != surface;
}

// The reading the analysis asks for: a class letter and the form letters
// that may carry it ("" any).
struct Wanted {
  char cls = 0;
  enum Kind { kAny, kSingular, kPlural, kBase, kComparative, kSuperlative, kPresent, kThird, kPast, kParticiple,
              kGerund } kind = kAny;
};

std::vector<std::string> Tags(const std::string& analysis) {
  std::vector<std::string> tags;
  for (size_t at = analysis.find('<'); at != std::string::npos; at = analysis.find('<', at + 1)) {
    const size_t end = analysis.find('>', at);
    if (end == std::string::npos) break;
    tags.push_back(analysis.substr(at + 1, end - at - 1));
  }
  return tags;
}

bool Has(const std::vector<std::string>& tags, const char* tag) {
  for (const std::string& t : tags)
    if (t == tag) return true;
  return false;
}

// False for an analysis the check does not read.
bool WantedOf(const std::vector<std::string>& tags, Wanted* out) {
  if (tags.empty()) return false;
  static const std::map<std::string, char> kClasses = {
      {"n", 'n'},      {"np", 'n'},     {"adj", 'a'},    {"adv", 'd'},     {"preadv", 'd'},  {"pr", 'x'},
      {"prn", 'm'},    {"det", 't'},    {"predet", 't'}, {"cnjcoo", 'c'},  {"cnjsub", 'c'},  {"cnjadv", 'c'},
      {"num", 'h'},    {"vblex", 'v'},  {"vbmod", 'v'},  {"vaux", 'v'},    {"vbser", 'v'},   {"vbhaver", 'v'},
      {"vbdo", 'v'}};
  const auto found = kClasses.find(tags[0]);
  if (found == kClasses.end()) return false;
  out->cls = found->second;
  out->kind = Wanted::kAny;
  if (out->cls == 'n') {
    out->kind = Has(tags, "pl") ? Wanted::kPlural : Has(tags, "sg") ? Wanted::kSingular : Wanted::kAny;
  } else if (out->cls == 'a' && tags[0] == "adj") {
    out->kind = Has(tags, "comp") ? Wanted::kComparative : Has(tags, "sup") ? Wanted::kSuperlative : Wanted::kBase;
  } else if (out->cls == 'v') {
    if (Has(tags, "pp")) {
      out->kind = Wanted::kParticiple;
    } else if (Has(tags, "past")) {
      out->kind = Wanted::kPast;
    } else if (Has(tags, "ger") || Has(tags, "pprs") || Has(tags, "subs")) {
      out->kind = Wanted::kGerund;
    } else if (Has(tags, "p3") && Has(tags, "sg")) {
      out->kind = Wanted::kThird;
    } else {
      out->kind = Wanted::kPresent;
    }
  }
  return true;
}

class AnalyserFormsTest : public ImportedDictionaryTest {
 protected:
  char Letter(char* code, char cls, int k) {
    return HasCodeClass(engine_, code, cls) ? GetClassBlock(engine_, code, cls)[k - 1] : '?';
  }

  // Whether a code has the wanted reading.
  bool Reads(char* code, const Wanted& w) {
    const char category = code[0];
    switch (w.kind) {
      case Wanted::kParticiple:
        return HasCodeClass(engine_, code, 'p') || category == 'e' || category == 'z';
      case Wanted::kPast:
        return category == 'z' || std::strchr("qs9", Letter(code, 'v', 1)) != nullptr;
      case Wanted::kGerund:
        return category == 'g';
      default:
        break;
    }
    if (!HasCodeClass(engine_, code, w.cls)) return false;
    const char letter = Letter(code, w.cls, w.cls == 'a' ? 6 : 1);
    switch (w.kind) {
      case Wanted::kSingular:
        return letter == 'e' || letter == 's' || letter == 'r';
      case Wanted::kPlural:
        return letter == 'm' || letter == 'r';
      case Wanted::kComparative:
        return letter == 'c';
      case Wanted::kSuperlative:
        return letter == 's';
      case Wanted::kBase:
        return letter != 'c' && letter != 's';
      case Wanted::kPresent:
        return letter == '\xE9' || letter == 'm' || letter == 'n';
      case Wanted::kThird:
        return letter == '8';
      default:
        return true;
    }
  }

  // The dictionary that answers the look-up of the text (-1 none).
  int16_t Answering(const std::string& surface) {
    DictEntryRecord entry;
    LookupRecord phrase;
    int16_t length = 0, status = 0, dictNumber = -1, used = 0;
    int32_t result = 0;
    LookUpEntryText(engine_, surface.c_str(), &entry, &phrase, &length, &status, &dictNumber, &used, 0, 0, &result);
    return status == 1 ? dictNumber : -1;
  }

  // The form as the look-up reads it: a phrase that covers the whole
  // surface, else the word.
  bool Found(const std::string& surface, const Wanted& w, int16_t first) {
    DictEntryRecord entry;
    LookupRecord phrase;
    int16_t length = 0, status = 0, dictNumber = first, used = 0;
    int32_t result = 0;
    LookUpEntryText(engine_, surface.c_str(), &entry, &phrase, &length, &status, &dictNumber, &used, 0, 0, &result);
    if (status != 1) return false;
    if (surface.find(' ') != std::string::npos)
      return length == static_cast<int16_t>(surface.size()) && Reads(phrase.code, w);
    return Reads(entry.code, w);
  }
};

TEST_F(AnalyserFormsTest, EveryAnalysedFormIsFoundWithItsReading) {
  std::string text, error;
  ASSERT_TRUE(lexicon_import::PrintTransducer(ZELVO_LT_PRINT, ZELVO_ES_PACKAGE "/eng-spa.automorf.bin", &text, &error))
      << error;
  lexicon_import::CTransducer analyser;
  ASSERT_TRUE(analyser.Parse(text, -1, &error)) << error;
  std::vector<Form> forms;
  analyser.Walk([&forms](const std::string& surface, const std::string& analysis) {
    std::string engine;
    if (lexicon_import::ToEngineText(surface, &engine)) forms.push_back({engine, analysis, surface});
  });
  ASSERT_GT(forms.size(), 50000u);

  std::set<std::string> listed, tags;
  std::ifstream in(ZELVO_ES_ANALYSER_EXCEPTIONS);
  ASSERT_TRUE(in) << ZELVO_ES_ANALYSER_EXCEPTIONS;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
    ASSERT_NE(second, std::string::npos) << "no reason: " << line;
    const std::string surface = line.substr(0, tab), analysis = line.substr(tab + 1, second - tab - 1);
    if (surface == "*") {
      tags.insert(analysis);
    } else {
      std::string engine;
      ASSERT_TRUE(lexicon_import::ToEngineText(surface, &engine)) << line;
      listed.insert(engine + "\t" + analysis);
    }
  }

  // The English generator's spellings (analysis and surface): the import
  // writes the forms it gives.
  std::set<std::string> generated;
  if (tags.count("spelling")) {
    std::string generatorText;
    ASSERT_TRUE(lexicon_import::PrintTransducer(ZELVO_LT_PRINT, ZELVO_ES_PACKAGE "/spa-eng.autogen.bin", &generatorText,
                                                &error))
        << error;
    lexicon_import::CTransducer generator;
    ASSERT_TRUE(generator.Parse(generatorText, -1, &error)) << error;
    generator.Walk([&generated](const std::string& analysis, const std::string& surface) {
      generated.insert(analysis + "\t" + surface);
    });
  }

  // The classes the import left out, by headword (its report: "HEADWORD<TAB>
  // CLASSES<TAB>reason", the class left out named last for a missing key).
  std::set<std::string> leftOut;
  if (tags.count("report")) {
    std::ifstream report(ZELVO_ES_IMPORT_OUT "/ES_import_report.txt");
    ASSERT_TRUE(report);
    for (std::string line; std::getline(report, line);) {
      const size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
      if (second == std::string::npos) continue;
      std::string headword;
      if (!dictc::DecodeText(line.substr(0, tab), &headword, &error)) continue;
      const std::string classes = line.substr(tab + 1, second - tab - 1), reason = line.substr(second + 1);
      const size_t named = reason.rfind("class ");
      if (reason.starts_with("no class key") && named != std::string::npos && named + 6 < reason.size())
        leftOut.insert(headword + "\t" + reason[named + 6]);
      else if (classes.size() == 1)
        leftOut.insert(headword + "\t" + classes);
    }
  }

  // The English lemmas of the bilingual pairs (lemma, first tag, queue).
  std::set<std::string> paired;
  if (tags.count("no-pair")) {
    std::string pairsText;
    ASSERT_TRUE(
        lexicon_import::PrintTransducer(ZELVO_LT_PRINT, ZELVO_ES_PACKAGE "/eng-spa.autobil.bin", &pairsText, &error))
        << error;
    lexicon_import::CTransducer pairs;
    ASSERT_TRUE(pairs.Parse(pairsText, -1, &error)) << error;
    pairs.Walk([&paired](const std::string& english, const std::string&) { paired.insert(LemmaKey(english)); });
  }

  // The forms found with their reading, by surface and class tag.
  std::set<std::string> foundClasses;
  int checked = 0;
  std::vector<std::pair<std::string, std::string>> missed;  // (surface and class tag, line)
  std::vector<std::string> misses;
  for (size_t i = 0; i < forms.size(); i += ZELVO_ES_ANALYSER_STEP) {
    const Form& f = forms[i];
    const std::vector<std::string> t = Tags(f.analysis);
    bool skipped = f.analysis.find_first_of("0123456789") != std::string::npos && tags.count("digits");
    for (const std::string& tag : t) skipped |= tags.count("<" + tag + ">") > 0;
    skipped |= f.analysis.find('+') != std::string::npos && tags.count("+");
    Wanted w;
    if (skipped || !WantedOf(t, &w) || listed.count(f.surface + "\t" + f.analysis)) continue;
    ++checked;
    if (Found(f.surface, w, -1)) {
      foundClasses.insert(f.surface + "\t" + t[0]);
      continue;
    }
    // Reasons the list gives by name, each checked here.
    if (tags.count("no-pair") && !paired.count(LemmaKey(f.analysis))) continue;
    if (tags.count("spelling") && !generated.count(f.analysis + "\t" + f.utf8)) continue;
    const bool phrase = f.surface.find(' ') != std::string::npos;
    if (tags.count("core") && Found(f.surface, w, 1)) continue;
    if (phrase && tags.count("later-word") && InflectsLaterWord(f.utf8, f.analysis)) continue;
    if (tags.count("report")) {
      std::string lemma;
      if (lexicon_import::ToEngineText(f.analysis.substr(0, f.analysis.find('<')), &lemma) &&
          leftOut.count(lemma + "\t" + std::string(1, w.cls)))
        continue;
    }
    if (tags.count("core-classes") && Answering(f.surface) == 0) continue;
    if (!phrase && tags.count("ending")) {
      // The base is found with the class: no candidate leads from the form to it.
      std::string lemma;
      Wanted base{w.cls, Wanted::kAny};
      if (lexicon_import::ToEngineText(f.analysis.substr(0, f.analysis.find('<')), &lemma) && lemma != f.surface &&
          lemma.find(' ') == std::string::npos && (Found(lemma, base, -1) || Found(lemma, base, 1)))
        continue;
    }
    missed.push_back({f.surface + "\t" + t[0], f.surface + "\t" + f.analysis});
  }
  // The analyses of each surface (all forms, also those the sample skips).
  std::map<std::string, std::vector<std::string>> bySurface;
  for (const Form& f : forms) bySurface[f.surface].push_back(f.analysis);
  for (const auto& [surfaceClass, line] : missed) {
    const std::string surface = surfaceClass.substr(0, surfaceClass.find('\t'));
    const std::string cls = surfaceClass.substr(surface.size() + 1);
    bool another = foundClasses.count(surfaceClass) > 0;
    for (const std::string& analysis : bySurface[surface]) {
      const std::vector<std::string> t = Tags(analysis);
      Wanted w;
      if (another || surface + "\t" + analysis == line || t.empty() || t[0] != cls || !WantedOf(t, &w)) continue;
      another = Found(surface, w, -1);
    }
    if (!tags.count("one-reading") || !another) misses.push_back(line);
  }
  EXPECT_GT(checked, 500);
  std::string first;
  for (size_t k = 0; k < misses.size() && k < 40; ++k) first += "\n" + misses[k];
  EXPECT_TRUE(misses.empty()) << misses.size() << " of " << checked << " forms missed:" << first;
}

}  // namespace
}  // namespace en_es
