// The proper-name step over a window full of capitalised words, initials and
// titles: the rule search is exhaustive over a cyclic graph from every start
// position, so its cost grows with the chains that match.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/names_table.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/proper_names.h"

using namespace es_en;

namespace {

// A word without dictionary reading (class '0'), as the look-up leaves an
// unknown capitalised token.
CWord* UnknownWord(const char* text, char caseMark, char cls) {
  CWord* word = new CWord();
  CHomonym* h = new CHomonym();
  std::memset(h->grammarCode, ' ', kGrammarCodeSize);
  std::memset(h->grammarCode, '0', 26);
  h->grammarCode[0] = h->partOfSpeech = cls;
  h->SetSingleTranslation(kFixedTextCode, 0, text);
  word->homonyms.Append(h);
  std::strncpy(word->text, text, kWordTextMax);
  word->caseMark = caseMark;
  word->tokenClass = 'W';
  word->wordClass = cls;
  return word;
}

void AddName(CNameTable* table, const char* text, int32_t kinds) {
  NameEntry entry;
  entry.name = CStr(text);
  entry.values[1] = kinds;
  entry.values[2] = kNameMasculine;
  table->names.Add(entry);
}

// "Juan" and "Pedro" given names, "Ruiz" a surname: by length, then descending.
void FillTable(CNameTable* table) {
  AddName(table, "Ruiz", kNameSurname);
  AddName(table, "Juan", kNameGiven);
  AddName(table, "Pedro", kNameGiven);
  for (int n = 1; n <= 5; ++n) table->lengthIndex.Add(0);
  table->lengthIndex.At(4) = 1;
  table->lengthIndex.At(5) = 3;
}

void BM_ProperNameRules(benchmark::State& state) {
  CNameTable table;
  FillTable(&table);
  CNameTable* saved = g_nameTable;
  g_nameTable = &table;
  struct ReadingSketch {
    const char* text;
    char caseMark;
    char cls;
  };
  const ReadingSketch pattern[] = {{"Juan", 'L', '0'}, {"J", 'L', '0'},  {".", ' ', '.'},    {"Ruiz", 'L', '0'},
                          {"Pedro", 'L', '0'}, {"Mora", 'L', '0'}, {"II", 'C', '0'}, {"Vega", 'L', '0'},
                          {"Soto", 'L', '0'}, {"y", ' ', '0'}};
  const int repeats = static_cast<int>(state.range(0));
  CEngine engine;
  for (auto _ : state) {
    engine.wordList = new CWordList(nullptr, nullptr);
    for (int r = 0; r < repeats; ++r)
      for (const ReadingSketch& s : pattern) engine.wordList->Append(UnknownWord(s.text, s.caseMark, s.cls));
    engine.wordList->Append(UnknownWord(".", ' ', '.'));
    engine.wordCount = 1;
    ApplyProperNameRules(&engine);
    benchmark::DoNotOptimize(engine.wordList->Count());
    delete engine.wordList;
    engine.wordList = nullptr;
  }
  g_nameTable = saved;
}
BENCHMARK(BM_ProperNameRules)->Arg(1)->Arg(5)->Arg(20);

}  // namespace
