// zelvo-lexicon-import-es: the English-to-Spanish dictionary source from the
// installed Spanish-English lexicon package (its bilingual lexicon and its
// two generators only).
//
//   zelvo-lexicon-import-es --lt-print PROGRAM --package DIR --tags TAGS.txt
//       --catalogue CATALOGUE.txt --header H.txt --english E.txt --spanish S.txt
//       --core SOURCE... -o ES_imported.txt --paradigms-out DIR --report REPORT.txt
//       --expect FORMS.txt [--letters LETTERS.txt] [--american WORDS --british WORDS]
//
// Writes the imported entries (dictionary number 1), the paradigm source
// with the appended paradigms (DIR/paradigm_header.txt,
// paradigms_english.txt, paradigms_spanish.txt), the entries left out with
// their reasons, and the forms each written paradigm must give (read by the
// checks). Output is sorted by headword: one package gives the same bytes.
// LETTERS.txt adds hand-kept code letters to named headwords (entry_letters.h);
// the American and British word lists give a headword's other spelling its
// entry (spelling_variants.h).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/source_text.h"
#include "tools/lexicon_import/english_spanish.h"
#include "tools/lexicon_import/tag_table.h"
#include "tools/lexicon_import/transducer_text.h"

namespace {

using dictc::ReadFile;
using dictc::WriteFile;

struct Arguments {
  std::string ltPrint, package, tags, catalogue, header, english, spanish, output, paradigmsOut, report, expect;
  std::string letters, american, british;  // optional
  std::vector<std::string> core;
};

bool ParseArguments(int argc, char** argv, Arguments* out) {
  const std::pair<const char*, std::string*> kOptions[] = {
      {"--lt-print", &out->ltPrint}, {"--package", &out->package},        {"--tags", &out->tags},
      {"--catalogue", &out->catalogue}, {"--header", &out->header},       {"--english", &out->english},
      {"--spanish", &out->spanish},  {"-o", &out->output},                {"--paradigms-out", &out->paradigmsOut},
      {"--report", &out->report},    {"--expect", &out->expect}};
  bool inCore = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string* target = nullptr;
    for (const auto& [name, field] : kOptions)
      if (arg == name) target = field;
    if (arg == "--letters") target = &out->letters;
    if (arg == "--american") target = &out->american;
    if (arg == "--british") target = &out->british;
    if (target != nullptr) {
      if (++i >= argc) return false;
      *target = argv[i];
      inCore = false;
    } else if (arg == "--core") {
      inCore = true;
    } else if (inCore && !arg.starts_with("-")) {
      out->core.push_back(arg);
    } else {
      return false;
    }
  }
  for (const auto& [name, field] : kOptions)
    if (field->empty()) return false;
  return out->american.empty() == out->british.empty();
}

// The headwords of the core sources ("entry" lines), engine text.
bool ReadCoreHeadwords(const std::vector<std::string>& paths, std::set<std::string>* out, std::string* error) {
  for (const std::string& path : paths) {
    std::ifstream in(path);
    if (!in) return (*error = path + ": cannot be read", false);
    for (std::string line; std::getline(in, line);) {
      if (!line.starts_with("entry ")) continue;
      std::string headword = line.substr(6);
      if (const size_t hash = headword.find('#'); hash != std::string::npos) headword.resize(hash);
      while (!headword.empty() && headword.back() == ' ') headword.pop_back();
      std::string decoded;
      if (dictc::DecodeText(headword, &decoded, error)) out->insert(decoded);
    }
  }
  return true;
}

// The package's transducers that the import reads, in the order it reads
// them: the bilingual pairs first, since they choose the lemmas whose forms
// are kept.
constexpr const char* kTransducers[] = {"eng-spa.autobil.bin", "spa-eng.autogen.bin", "eng-spa.autogen.bin"};

bool ReadPackage(const Arguments& args, lexicon_import::CEnglishSpanishImport* import, std::string* error) {
  struct Printed {
    std::string path, text, error;
    bool ok = false;
  };
  std::vector<Printed> printed(std::size(kTransducers));
  std::vector<std::thread> threads;
  for (size_t i = 0; i < printed.size(); ++i) {
    printed[i].path = args.package + "/" + kTransducers[i];
    threads.emplace_back(
        [&args, &p = printed[i]] { p.ok = lexicon_import::PrintTransducer(args.ltPrint, p.path, &p.text, &p.error); });
  }
  for (std::thread& t : threads) t.join();
  using Visit = std::function<void(const std::string&, const std::string&)>;
  const Visit visits[] = {[&](const std::string& a, const std::string& b) { import->AddPair(a, b); },
                          [&](const std::string& a, const std::string& s) { import->AddEnglishForm(a, s); },
                          [&](const std::string& a, const std::string& s) { import->AddSpanishForm(a, s); }};
  for (size_t i = 0; i < printed.size(); ++i) {
    if (!printed[i].ok) return (*error = printed[i].error, false);
    lexicon_import::CTransducer transducer;
    if (!transducer.Parse(printed[i].text, -1, error)) return (*error = printed[i].path + ": " + *error, false);
    transducer.Walk(visits[i]);
    std::string().swap(printed[i].text);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!ParseArguments(argc, argv, &args)) {
    std::fprintf(stderr,
                 "usage: zelvo-lexicon-import-es --lt-print PROGRAM --package DIR --tags FILE --catalogue FILE "
                 "--header FILE --english FILE --spanish FILE --core SOURCE... -o OUTPUT --paradigms-out DIR "
                 "--report FILE --expect FILE [--letters FILE] [--american FILE --british FILE]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::string error, header, english, spanish;
  lexicon_import::CTagTable tags;
  dictc::CParadigmSet paradigms;
  dictc::CDiagnostics diagnostics;
  std::vector<std::pair<std::string, std::string>> keys;
  std::set<std::string> core;
  if (!tags.Load(args.tags, &error) ||
      !(paradigms.Load({args.header, args.english, args.spanish}, &diagnostics), diagnostics.ok()) ||
      !lexicon_import::ReadClassKeys(args.catalogue, &keys, &error) || !ReadFile(args.header, &header, &error) ||
      !ReadFile(args.english, &english, &error) || !ReadFile(args.spanish, &spanish, &error) ||
      !ReadCoreHeadwords(args.core, &core, &error)) {
    for (const std::string& m : diagnostics.messages()) std::fprintf(stderr, "%s\n", m.c_str());
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  lexicon_import::CEntryLetters letters;
  std::map<char, int> shortBlocks;
  if (!args.letters.empty() && (!letters.Load(args.letters, &error) ||
                                !lexicon_import::ReadShortBlocks(args.catalogue, &shortBlocks, &error))) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  lexicon_import::CSpellingVariants spellings;
  if (!args.american.empty() && !spellings.Load(args.american, args.british, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  lexicon_import::CEnglishSpanishImport import(tags, paradigms, std::move(keys), std::move(core));
  if (!args.letters.empty()) import.SetEntryLetters(&letters, std::move(shortBlocks));
  if (!args.american.empty()) import.SetSpellingVariants(&spellings);
  if (!ReadPackage(args, &import, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::ostringstream out, report, expect, headerOut, englishOut, spanishOut;
  import.Write(1, out, report, expect);
  import.WriteParadigms(header, headerOut, english, englishOut, spanish, spanishOut);
  const std::filesystem::path dir(args.paradigmsOut);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!WriteFile(args.output, out.str(), &error) || !WriteFile(args.report, report.str(), &error) ||
      !WriteFile(args.expect, expect.str(), &error) ||
      !WriteFile((dir / "paradigm_header.txt").string(), headerOut.str(), &error) ||
      !WriteFile((dir / "paradigms_english.txt").string(), englishOut.str(), &error) ||
      !WriteFile((dir / "paradigms_spanish.txt").string(), spanishOut.str(), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const auto& c = import.counts();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("English-to-Spanish import: %d entries (%d phrases, %d also in the core), %d classes (", c.entries,
              c.phrases, c.inCore, c.classes);
  for (const auto& [cls, n] : c.byClass) std::printf(" %s %d", cls.c_str(), n);
  std::printf(" ); %d Spanish items, %d with a paradigm; %d other spellings\n", c.spanishItems, c.spanishInflected,
              c.respelled);
  std::printf("  left out: %d over the limits, %d classes without a key, %d without an English paradigm, "
              "%d numbers (digits, numerals of several words; see %s)\n",
              c.overLimits, c.noKey, c.noParadigm, c.numbers, args.report.c_str());
  std::printf("  %.1f s, %zu bytes of dictionary source\n", seconds, out.str().size());
  return 0;
}
