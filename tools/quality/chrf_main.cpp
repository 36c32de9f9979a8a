// zelvo-chrf: the chrF score of translations against references.
//   zelvo-chrf [--sentences] HYPOTHESES REFERENCES
// Both files hold one sentence a line, in step. REFERENCES may also be a
// quality file (Spanish, tab, English): its English side is then used. The
// corpus score goes to standard output with two decimals; --sentences first
// writes each line's own score. Errors: standard error, status 1 (2 for a bad
// command line).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chrf.h"
#include "sentence_table.h"

namespace {

bool Slurp(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: zelvo-chrf [--sentences] HYPOTHESES REFERENCES\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool per_sentence = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sentences") per_sentence = true;
    else if (!arg.empty() && arg[0] == '-') return Usage();
    else files.push_back(arg);
  }
  if (files.size() != 2) return Usage();
  std::string hypothesis_text;
  std::string reference_text;
  for (int k = 0; k < 2; ++k) {
    if (!Slurp(files[k], k == 0 ? &hypothesis_text : &reference_text)) {
      std::fprintf(stderr, "zelvo-chrf: cannot read %s\n", files[k].c_str());
      return 1;
    }
  }
  const std::vector<std::string> hypotheses = quality::SplitLines(hypothesis_text);
  std::vector<std::string> references = quality::SplitLines(reference_text);
  if (!references.empty() && references[0].find('\t') != std::string::npos) {
    std::string error;
    references.clear();
    for (const quality::SentencePair& pair : quality::ReadSentenceTable(files[1], &error))
      references.push_back(pair.english);
    if (!error.empty()) {
      std::fprintf(stderr, "zelvo-chrf: %s\n", error.c_str());
      return 1;
    }
  }
  if (hypotheses.size() != references.size()) {
    std::fprintf(stderr, "zelvo-chrf: %zu translations against %zu references\n", hypotheses.size(),
                 references.size());
    return 1;
  }
  if (per_sentence) {
    for (size_t i = 0; i < hypotheses.size(); ++i)
      std::printf("%zu\t%.2f\t%s\n", i + 1, quality::ChrfSentence(hypotheses[i], references[i]),
                  hypotheses[i].c_str());
  }
  std::printf("%.2f\n", quality::ChrfCorpus(hypotheses, references));
  return 0;
}
