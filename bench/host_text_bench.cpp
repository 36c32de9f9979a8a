// The host's text layer around each engine call, over the Spanish prose file:
// cutting lines into pieces, the letter stand-ins there and back, with and
// without names the engine's code page lacks.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/letter_stand_ins.h"
#include "app/core/line_pieces.h"
#include "platform/text/utf.h"

namespace {

constexpr int16_t kSpanish = 32;
constexpr int16_t kEnglish = 1;
constexpr size_t kEngineRunMax = 32747;

// A file that can't be opened gives an empty vector and no error, so the benchmarks would then
// time empty loops and report zero bytes. Binary mode leaves line ends untranslated: getline drops
// the newline, but a carriage return stays in the line.
std::vector<std::u16string> ProseLines(bool withNames) {
  std::ifstream in(ZELVO_PROSE_TEXT, std::ios::binary);
  std::vector<std::u16string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (withNames) line += " Kaucký y Dvořák viven en Havířov.";
    lines.push_back(platform::Utf8ToUtf16(line));
  }
  return lines;
}

// Counts UTF-16 code units, not letters: a character outside the basic plane counts as two.
// Callers multiply by 2 for bytes, so 1,000 units over 50 iterations report 100,000 bytes.
size_t Characters(const std::vector<std::u16string>& lines) {
  size_t n = 0;
  for (const std::u16string& line : lines) n += line.size();
  return n;
}

void BM_SplitLine(benchmark::State& state) {
  const std::vector<std::u16string> lines = ProseLines(false);
  for (auto _ : state)
    for (const std::u16string& line : lines) benchmark::DoNotOptimize(SplitLine(line, kEngineRunMax));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Characters(lines) * 2));
}
BENCHMARK(BM_SplitLine);

void BM_LetterStandIns(benchmark::State& state) {
  const std::vector<std::u16string> lines = ProseLines(state.range(0) != 0);
  for (auto _ : state) {
    for (const std::u16string& line : lines) {
      CLetterStandIns table(kSpanish, kEnglish);
      benchmark::DoNotOptimize(table.Restore(table.Replace(line)));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Characters(lines) * 2));
}
BENCHMARK(BM_LetterStandIns)->Arg(0)->Arg(1)->ArgName("names");

}  // namespace
