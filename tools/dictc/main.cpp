// dictc: compiles dictionary sources into one dictionary file.
//
//   dictc --features FEATURES --paradigms PARADIGMS... -o OUTPUT.zdb SOURCE...
//
// --paradigms may be given several times: the files are read in order as one
// paradigm source.
// Every error is reported as "file:line: message" on standard error; with any
// error nothing is written and the exit status is 1.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/store_writer.h"

namespace {

struct Arguments {
  std::string features, output;
  std::vector<std::string> paradigms, sources;
};

bool ParseArguments(int argc, char** argv, Arguments* out) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string* target = arg == "--features" ? &out->features
                          : arg == "-o"       ? &out->output
                                              : nullptr;
    if (target || arg == "--paradigms") {
      if (++i >= argc) return false;
      if (target)
        *target = argv[i];
      else
        out->paradigms.push_back(argv[i]);
    } else if (!arg.empty() && arg[0] == '-') {
      return false;
    } else {
      out->sources.push_back(arg);
    }
  }
  return !out->features.empty() && !out->paradigms.empty() && !out->output.empty() &&
         !out->sources.empty();
}

int Report(const dictc::CDiagnostics& diagnostics) {
  for (const std::string& message : diagnostics.messages()) fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!ParseArguments(argc, argv, &args)) {
    fprintf(stderr,
            "usage: dictc --features FILE --paradigms FILE [--paradigms FILE...] -o OUTPUT "
            "SOURCE...\n");
    return 2;
  }
  dictc::CDiagnostics diagnostics;
  dictc::CFeatureTable features;
  dictc::CParadigmSet paradigms;
  features.Load(args.features, &diagnostics);
  paradigms.Load(args.paradigms, &diagnostics);
  if (!diagnostics.ok()) return Report(diagnostics);
  dictc::CompiledDictionary dictionary;
  for (const std::string& source : args.sources)
    dictc::CompileDictionarySource(source, features, paradigms, &dictionary, &diagnostics);
  if (!diagnostics.ok()) return Report(diagnostics);
  std::string error;
  if (!dictc::WriteDictionaryFile(args.output, dictionary, paradigms, &error)) {
    fprintf(stderr, "%s: %s\n", args.output.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
