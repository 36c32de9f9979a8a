// zelvo-tables-es: writes the English-to-Spanish engine's table files.
//
//   zelvo-tables-es prefix  SOURCE OUT          PREFIX.ES
//   zelvo-tables-es endings SOURCE TREE TREE2   TREE.ES and TREE2.ES
//
// (NAMES.ES is written by zelvo-tables names.) A refused source gives one
// line "file:line: reason" on standard error, exit status 1, and no file.
// Every file written is loaded back with the English-to-Spanish engine's own
// loader before the command succeeds.
#include <cstdio>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

namespace {

using tables::CSourceError;

static_assert(tables::kEsPrefixLayout.records == en_es::kPrefixRecords);
static_assert(tables::kEsEndingLayout.nodes == en_es::kTreeNodes);
static_assert(tables::kEsEndingLayout.records == en_es::kTree2Rows);
static_assert(tables::kEsEndingLayout.replacements == en_es::kTree2Replacements);

void CheckLoads(int16_t code, const std::string& path) {
  if (code == zelvo::kLoadOk) return;
  std::remove(path.c_str());
  throw CSourceError(path, 0,
                     "the engine refuses the written file (" + std::to_string(code) + zelvo::g_lastLoadError + ")");
}

int Run(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "prefix" && argc == 4) {
    tables::WriteFileAtomically(argv[3], tables::BuildPrefixFile(argv[2], tables::kEsPrefixLayout));
    CheckLoads(en_es::LoadPrefixes(argv[3]), argv[3]);
    en_es::FreeSharedTables();
    return 0;
  }
  if (command == "endings" && argc == 5) {
    const tables::EndingFiles files = tables::BuildEndingFiles(argv[2], tables::kEsEndingLayout);
    tables::WriteFileAtomically(argv[3], files.tree);
    tables::WriteFileAtomically(argv[4], files.tree2);
    CheckLoads(en_es::LoadTree(argv[3]), argv[3]);
    CheckLoads(en_es::LoadTree2(argv[4]), argv[4]);
    return 0;
  }
  std::fprintf(stderr, "usage: zelvo-tables-es prefix SOURCE OUT | endings SOURCE TREE TREE2\n");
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
