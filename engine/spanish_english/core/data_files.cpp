/*
 * Loads the shared language tables by handing a fixed list of file stems and loaders to the common
 * step runner, and releases those on the heap.
 */
#include "engine/spanish_english/core/data_files.h"

#include "engine/core/data_file.h"
#include "engine/core/load_status.h"
#include "engine/core/names_table.h"
#include "engine/spanish_english/core/ending_tree.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/prefix_table.h"

namespace es_en {

namespace {

// The list order is the load order. FLEX. has no loader here because its data needs the
// dictionary; LoadFlex is passed to the runner separately, together with that dictionary.
constexpr DataFileStep kSteps[] = {
    {"PREFIX.", LoadPrefixes},    {"TREE.", LoadTree},         {"TREE2.", LoadTree2},
    {"LEXNOUN.", LoadGrammar},    {"LEXOMON.", LoadHomonymFactors}, {"FLEX.", nullptr},
    {"LEXADJ.", LoadAdjGram},     {"LEXVERB.", LoadVerbGram},  {"NAMES.", LoadNamesFile},
};
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == 9);

}  // namespace

int16_t LoadDataFiles(IDictionaryBase* dictionary, const char* dataDir, const char* ext) {
  return LoadDataFileSteps(kSteps, sizeof(kSteps) / sizeof(kSteps[0]), dataDir, ext, 0, LoadFlex, dictionary);
}

void FreeSharedTables() {
  FreeNamesTable();
  FreePrefixes();
}

}  // namespace es_en
