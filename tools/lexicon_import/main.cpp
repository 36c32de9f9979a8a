// zelvo-lexicon-import: builds dictionary sources from the installed
// Spanish-English lexicon package (its lexicons and morphology only).
//
//   zelvo-lexicon-import --lt-print PROGRAM --package DIR --tags TAGS.txt
//       --paradigms PARADIGMS.txt [--paradigms ...] --core SOURCE... -o SE_imported.txt
//       --english-spanish ES_prepared.txt --report REPORT.txt
//
// The package's transducers are printed by lt-print and walked; what it
// writes is sorted, so two runs over the same package give the same bytes.
// Errors go to standard error with exit status 1; nothing is left half
// written (each output is written beside its name and renamed).
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/source_text.h"
#include "tools/lexicon_import/entry_writer.h"
#include "tools/lexicon_import/package_lexicon.h"
#include "tools/lexicon_import/tag_table.h"
#include "tools/lexicon_import/transducer_text.h"

namespace {

using dictc::WriteFile;

using lexicon_import::CPackageLexicon;

// The command line as parsed: the six strings must each be given a non-empty value and paradigms
// needs at least one file, while core may stay empty, in which case no headword is held back as a
// core one.
struct Arguments {
  std::string ltPrint, package, tags, output, englishSpanish, report;
  std::vector<std::string> paradigms, core;
};

// Walks the arguments once, with inCore remembering whether a bare word still belongs to the last
// --core. In "--core a.txt b.txt -o out.txt c.txt" the first two become sources, -o closes the
// list, and c.txt makes the parse fail. Repeating a single-valued option keeps its last value,
// while --paradigms adds a file each time.
bool ParseArguments(int argc, char** argv, Arguments* out) {
  const std::pair<const char*, std::string*> kOptions[] = {{"--lt-print", &out->ltPrint},
                                                           {"--package", &out->package},
                                                           {"--tags", &out->tags},
                                                           {"-o", &out->output},
                                                           {"--english-spanish", &out->englishSpanish},
                                                           {"--report", &out->report}};
  bool inCore = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string* target = nullptr;
    for (const auto& [name, field] : kOptions)
      if (arg == name) target = field;
    if (target != nullptr || arg == "--paradigms") {
      // The value is taken whatever it looks like, even when it starts with a dash; only a missing
      // one is refused.
      if (++i >= argc) return false;
      (target ? *target : out->paradigms.emplace_back()) = argv[i];
      inCore = false;
    } else if (arg == "--core") {
      inCore = true;
    } else if (inCore && !arg.starts_with("-")) {
      out->core.push_back(arg);
    } else {
      return false;
    }
  }
  // An option never given and one given as an empty string look the same here, and both are
  // refused.
  for (const auto& [name, field] : kOptions)
    if (field->empty()) return false;
  return !out->paradigms.empty();
}

// The four transducers of the package that the import reads, in the order
// it reads them: the bilingual pairs first, since they choose the lemmas
// whose analyses are kept.
constexpr const char* kTransducers[] = {"spa-eng.autobil.bin", "eng-spa.autobil.bin", "spa-eng.automorf.bin",
                                        "eng-spa.automorf.bin"};

using Visit = std::function<void(const std::string&, const std::string&)>;

// Takes the lexicon section of a printed transducer and walks it.
bool WalkTransducer(const std::string& path, const std::string& text, const Visit& visit, std::string* error) {
  lexicon_import::CTransducer transducer;
  // The comma expression puts the path before the parser's message and yields false, so the user
  // can tell which of the four transducers failed.
  if (!transducer.Parse(text, -1, error)) return (*error = path + ": " + *error, false);
  transducer.Walk(visit);
  return true;
}

// Printing is parallel, but the lexicon is filled afterwards on the calling thread, one transducer
// after another, so it needs no lock. On failure the lexicon may already hold the earlier
// transducers' content, and the caller must not go on to use it.
bool ReadPackage(const Arguments& args, CPackageLexicon* lexicon, std::string* error) {
  // lt-print takes most of the time: the four run side by side.
  struct Printed {
    std::string path, text, error;
    bool ok = false;
  };
  // Sized once before any thread starts: each thread keeps a reference to its own element, which a
  // later growth of the vector would leave dangling.
  std::vector<Printed> printed(std::size(kTransducers));
  std::vector<std::thread> threads;
  for (size_t i = 0; i < printed.size(); ++i) {
    printed[i].path = args.package + "/" + kTransducers[i];
    threads.emplace_back(
        [&args, &p = printed[i]] { p.ok = lexicon_import::PrintTransducer(args.ltPrint, p.path, &p.text, &p.error); });
  }
  // Every thread is joined before any result is read, failed ones included; this also keeps args
  // and printed alive for as long as the threads use them.
  for (std::thread& t : threads) t.join();
  // Matched to kTransducers by position. The assertion below compares only the lengths, so
  // reordering one table without the other would compile and feed analyses in as pairs.
  const Visit visits[] = {[&](const std::string& a, const std::string& b) { lexicon->AddPair(a, b, true); },
                          [&](const std::string& a, const std::string& b) { lexicon->AddPair(a, b, false); },
                          [&](const std::string& s, const std::string& a) { lexicon->AddSpanishForm(s, a); },
                          [&](const std::string& s, const std::string& a) { lexicon->AddEnglishForm(s, a); }};
  static_assert(std::size(visits) == std::size(kTransducers));
  for (size_t i = 0; i < printed.size(); ++i) {
    // Results are checked in table order, so with several failures the message is that of the
    // first in the table, not of the first to fail.
    if (!printed[i].ok) return (*error = printed[i].error, false);
    if (!WalkTransducer(printed[i].path, printed[i].text, visits[i], error)) return false;
    // Swapping with a temporary gives the text's memory back before the next walk, where clear()
    // could keep the capacity.
    std::string().swap(printed[i].text);
  }
  return true;
}

void PrintSummary(const lexicon_import::WriteCounts& w, const lexicon_import::ImportCounts& c, const Arguments& args,
                  double seconds, size_t bytes) {
  std::printf("Lexicon import: %d Spanish-to-English entries imported (", w.Written());
  const char* separator = "";
  // A class appears here once any Spanish entry of it was looked at, so its written count can be
  // 0. Otherwise written is the sum of exact, nearest and without; those left out come on top.
  for (const auto& [cls, n] : w.byClass) {
    std::printf("%s%s %d: %d exact paradigm, %d nearest, %d without, %d left out", separator, cls.c_str(), n.written,
                n.exact, n.nearest, n.fixed, n.dropped);
    separator = "; ";
  }
  // The three translation figures count the lines made for Spanish-to-English entries, each under
  // exactly one of them; translations past the fourth line of an entry are not counted.
  std::printf(
      ")\n  %d headwords left to the core dictionary, %d verbs sharing a finite form with a core verb, %d degree phrases to the adjective-group automaton, "
      "%d verb phrases ending in a governed word and %d rule phrases to the clause rules, "
      "%d without a usable translation, %d not writable; "
      "translations: %d by the English forms, %d by the default paradigm, %d fixed text\n",
      w.inCore, w.shadowingVerbs, w.gradedPhrases, w.governedPhrases, w.rulePhrases, w.noTranslation, w.unwritable, w.translationsMatched,
      w.translationsDefault, w.translationsFixed);
  std::printf("  the dictionary: %zu headwords of the core sources and %d imported entries\n", w.coreHeadwords,
              w.Written());
  std::printf("  English-to-Spanish entries prepared: %d\n", w.englishSpanish);
  std::printf(
      "  %lld bilingual paths (%lld of multiwords with a queue), %lld analyses (%lld clitic joins or multiword "
      "queues left out)\n",
      static_cast<long long>(c.bilingualPaths), static_cast<long long>(c.queuedPairs),
      static_cast<long long>(c.morphologyPaths), static_cast<long long>(c.joinedOrQueued));
  std::printf("  unknown tags:");
  if (c.unknownTags.empty()) std::printf(" none");
  for (const auto& [tag, n] : c.unknownTags) std::printf(" <%s> %lld", tag.c_str(), static_cast<long long>(n));
  std::printf("\n  lemmas without an exact paradigm: %s\n", args.report.c_str());
  std::printf("  %.1f s, %zu bytes of dictionary source\n", seconds, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!ParseArguments(argc, argv, &args)) {
    std::fprintf(stderr,
                 "usage: zelvo-lexicon-import --lt-print PROGRAM --package DIR --tags FILE --paradigms FILE... "
                 "--core SOURCE... -o OUTPUT --english-spanish OUTPUT --report FILE\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  lexicon_import::CTagTable tags;
  dictc::CParadigmSet paradigms;
  dictc::CDiagnostics diagnostics;
  lexicon_import::CoreWords core;
  // The paradigms' Load reports through diagnostics, so its own result is dropped and ok()
  // decides. The order matters: ReadCoreWords needs the loaded paradigms to generate the core
  // forms.
  if (!tags.Load(args.tags, &error) || !(paradigms.Load(args.paradigms, &diagnostics), diagnostics.ok()) ||
      !lexicon_import::ReadCoreWords(args.core, paradigms, &core, &error)) {
    for (const std::string& m : diagnostics.messages()) std::fprintf(stderr, "%s\n", m.c_str());
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  CPackageLexicon lexicon(tags);
  if (!ReadPackage(args, &lexicon, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The writer keeps references to tags, paradigms and lexicon, so all three must outlive it; core
  // is moved in and must not be read afterwards.
  lexicon_import::CEntryWriter writer(tags, paradigms, lexicon, std::move(core));
  // Everything is built in memory first, so a failure while reading the package leaves the output
  // files of an earlier run untouched.
  std::ostringstream spanish, english, report;
  writer.WriteSpanishEnglish(spanish, report);
  writer.WriteEnglishSpanish(english);
  // The writes stop at the first failure; an output written before it stays in place.
  if (!WriteFile(args.output, spanish.str(), &error) || !WriteFile(args.englishSpanish, english.str(), &error) ||
      !WriteFile(args.report, report.str(), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrintSummary(writer.counts(), lexicon.counts(), args, seconds, spanish.str().size());
  return 0;
}
