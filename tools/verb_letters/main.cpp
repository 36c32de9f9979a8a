// zelvo-verb-letters: adds the verb letters derived from WordNet's verb
// frames to a Spanish-to-English dictionary source.
//
//   zelvo-verb-letters --wordnet DIR --paradigms PARADIGMS.txt [--paradigms ...]
//       [--transitivity] [--open-letters HEADWORDS.txt] [--report REPORT.txt] -o OUT.txt SOURCE.txt
//
// DIR holds index.verb and data.verb (package wordnet-base). OUT is SOURCE
// with the letters added (see source_letters.h); it is written beside its
// name and renamed, so it is never left half written.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/source_text.h"
#include "tools/verb_letters/source_letters.h"
#include "tools/verb_letters/verb_frames.h"

namespace {

using dictc::ReadFile;
using dictc::WriteFile;

struct Arguments {
  std::string wordnet, output, report, source, openLetters;
  std::vector<std::string> paradigms;
  bool transitivity = false;
};

// Walks the arguments once: an option with a value takes the word after it, and the one bare word
// is the source. Each --paradigms adds a file to the list, while any other option given twice
// keeps its last value. False means the command line cannot be used, and the caller then prints
// the usage.
bool ParseArguments(int argc, char** argv, Arguments* out) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Stays null for --paradigms too, since that option has no single string to fill; the test
    // further down names it again for that reason.
    std::string* target = arg == "--wordnet" ? &out->wordnet
                          : arg == "-o"      ? &out->output
                          : arg == "--report" ? &out->report
                          : arg == "--open-letters" ? &out->openLetters
                                             : nullptr;
    if (arg == "--transitivity") {
      out->transitivity = true;
    } else if (target != nullptr || arg == "--paradigms") {
      // The next word is taken as the value whatever it looks like: "-o --report" makes "--report"
      // the output name. An option at the very end has no value and is refused.
      if (++i >= argc) return false;
      (target ? *target : out->paradigms.emplace_back()) = argv[i];
    } else if (!arg.starts_with("-") && out->source.empty()) {
      out->source = arg;
    } else {
      // Reached by an unknown option and by a second bare word, since the source is already set by
      // then.
      return false;
    }
  }
  return !out->wordnet.empty() && !out->output.empty() && !out->source.empty() && !out->paradigms.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!ParseArguments(argc, argv, &args)) {
    std::fprintf(stderr,
                 "usage: zelvo-verb-letters --wordnet DIR --paradigms FILE [--paradigms FILE ...] "
                 "[--transitivity] [--open-letters FILE] [--report FILE] -o OUT SOURCE\n");
    // Status 2 marks a wrong command line; the failures further down, which concern files, return
    // 1.
    return 2;
  }
  std::string error;
  verb_letters::CVerbFrames frames;
  if (!frames.Load(args.wordnet, &error)) {
    std::fprintf(stderr, "zelvo-verb-letters: %s\n", error.c_str());
    return 1;
  }
  dictc::CParadigmSet paradigms;
  dictc::CDiagnostics diagnostics;
  // Paradigm errors come as a list of messages, not through `error`, so they are printed one by
  // one.
  if (!paradigms.Load(args.paradigms, &diagnostics)) {
    for (const std::string& message : diagnostics.messages()) std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  std::string source;
  if (!ReadFile(args.source, &source, &error)) {
    std::fprintf(stderr, "zelvo-verb-letters: %s\n", error.c_str());
    return 1;
  }
  verb_letters::DeriveOptions options;
  options.transitivity = args.transitivity;
  // Without --open-letters both headword sets stay empty and no entry is left open by hand.
  if (!args.openLetters.empty() && !verb_letters::ReadOpenLetters(args.openLetters, &options, &error)) {
    std::fprintf(stderr, "zelvo-verb-letters: %s\n", error.c_str());
    return 1;
  }
  // The derivation works on text in memory, so nothing is written before every input has been
  // read.
  verb_letters::DerivedCounts counts;
  std::string report;
  const std::string out =
      verb_letters::DeriveVerbLetters(source, frames, paradigms, options, &counts, &report);
  // The dictionary goes first and the report second, so status 1 can also mean that OUT is in
  // place and only the report failed. The report text is built in any case and written only when a
  // name was given.
  if (!WriteFile(args.output, out, &error) || (!args.report.empty() && !WriteFile(args.report, report, &error))) {
    std::fprintf(stderr, "zelvo-verb-letters: %s\n", error.c_str());
    return 1;
  }
  // The temporary path lives until the end of this call, so the pointer from c_str() stays valid
  // while printf uses it.
  std::printf("zelvo-verb-letters: %s: %d verbs, %d animate and %d inanimate subjects derived, %d with their own, "
              "%d made intransitive, %d with a direct-object government, %d without a WordNet verb\n",
              std::filesystem::path(args.source).filename().c_str(), counts.verbs, counts.animate, counts.inanimate,
              counts.kept, counts.intransitive, counts.objectGovernment, counts.unknown);
  return 0;
}
