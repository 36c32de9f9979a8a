// zelvo-tables: writes the engine's table files from their sources.
//
//   zelvo-tables prefix    SOURCE OUT           PREFIX.xx
//   zelvo-tables endings   SOURCE TREE TREE2    TREE.xx and TREE2.xx
//   zelvo-tables names     SOURCE OUT           NAMES.xx
//   zelvo-tables automaton noun|adj|verb SOURCE OUT   LEXNOUN/LEXADJ/LEXVERB.xx
//   zelvo-tables weights   SOURCE OUT           LEXOMON.xx
//
// A refused source gives one line "file:line: reason" on standard error, exit
// status 1, and no file. Every file written is loaded back with the engine's
// own loader before the command succeeds.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/load_status.h"
#include "engine/core/names_table.h"
#include "engine/spanish_english/core/ending_tree.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/prefix_table.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

using namespace es_en;

namespace {

using tables::CSourceError;

// The engine's loader must accept what was written; else the file goes again.
void CheckLoads(int16_t code, const std::string& path) {
  if (code == kLoadOk) return;
  std::remove(path.c_str());
  throw CSourceError(path, 0, "the engine refuses the written file (" + std::to_string(code) + g_lastLoadError + ")");
}

void Write(const std::string& path, const tables::Bytes& bytes) { tables::WriteFileAtomically(path, bytes); }

struct AutomatonKind {
  const char* name;
  int nodes;
  int16_t (*load)(const char*);
};
constexpr AutomatonKind kAutomata[] = {
    {"noun", kNounGroupNodes, LoadGrammar},
    {"adj", kAdjGroupNodes, LoadAdjGram},
    {"verb", kVerbGroupNodes, LoadVerbGram},
};

int Run(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "prefix" && argc == 4) {
    Write(argv[3], tables::BuildPrefixFile(argv[2]));
    CheckLoads(LoadPrefixes(argv[3]), argv[3]);
    FreePrefixes();
    return 0;
  }
  if (command == "endings" && argc == 5) {
    const tables::EndingFiles files = tables::BuildEndingFiles(argv[2]);
    Write(argv[3], files.tree);
    Write(argv[4], files.tree2);
    CheckLoads(LoadTree(argv[3]), argv[3]);
    CheckLoads(LoadTree2(argv[4]), argv[4]);
    return 0;
  }
  if (command == "names" && argc == 4) {
    Write(argv[3], tables::BuildNamesFile(argv[2]));
    CheckLoads(LoadNamesFile(argv[3]), argv[3]);
    FreeNamesTable();
    return 0;
  }
  if (command == "weights" && argc == 4) {
    Write(argv[3], tables::BuildWeightsFile(argv[2]));
    CheckLoads(LoadHomonymFactors(argv[3]), argv[3]);
    return 0;
  }
  if (command == "automaton" && argc == 5) {
    for (const AutomatonKind& kind : kAutomata) {
      if (std::strcmp(kind.name, argv[2]) != 0) continue;
      Write(argv[4], tables::BuildAutomatonFile(argv[3], kind.nodes));
      CheckLoads(kind.load(argv[4]), argv[4]);
      return 0;
    }
  }
  std::fprintf(stderr,
               "usage: zelvo-tables prefix SOURCE OUT | endings SOURCE TREE TREE2 | names SOURCE OUT |\n"
               "       automaton noun|adj|verb SOURCE OUT | weights SOURCE OUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
