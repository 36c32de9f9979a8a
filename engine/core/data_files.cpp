/*
 * Loads the engine's data files in the order of kSteps and frees the names and prefix tables.
 * LoadDataFiles stops at the first code other than kLoadOk, and what earlier steps loaded stays in
 * place.
 */
#include "engine/core/data_files.h"

#include <string>

#include "engine/core/data_file.h"
#include "engine/core/ending_tree.h"
#include "engine/core/flex_table.h"
#include "engine/core/group_tables.h"
#include "engine/core/load_status.h"
#include "engine/core/names_table.h"
#include "engine/core/prefix_table.h"
#include "engine/spanish_english/core/framework_names.h"

namespace es_en {

namespace {

struct DataFileStep {
  const char* stem;
  int16_t (*load)(const char* name);  // null: the FLEX data
};

// The stems end in a dot, so ext is given without one.
constexpr DataFileStep kSteps[] = {
    {"PREFIX.", LoadPrefixes},    {"TREE.", LoadTree},         {"TREE2.", LoadTree2},
    {"LEXNOUN.", LoadGrammar},    {"LEXOMON.", LoadHomonymFactors}, {"FLEX.", nullptr},
    {"LEXADJ.", LoadAdjGram},     {"LEXVERB.", LoadVerbGram},  {"NAMES.", LoadNamesFile},
};
// Adding or removing a step breaks the build until this count is changed too.
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == 9);

}  // namespace

int16_t LoadDataFiles(IDictionaryBase* dictionary, const char* dataDir, const char* ext) {
  for (const DataFileStep& step : kSteps) {
    const std::string name = JoinDataPath(dataDir, step.stem, ext);
    if (name.empty()) return LoadFailure(kLoadNotFound, (std::string("bad file name ") + step.stem).c_str());
    // FLEX needs the dictionary as well, so it cannot use the one-argument loader pointer.
    const int16_t code = step.load != nullptr ? step.load(name.c_str()) : LoadFlex(name.c_str(), dictionary);
    if (code != kLoadOk) return code;
  }
  return kLoadOk;
}

void FreeSharedTables() {
  FreeNamesTable();
  FreePrefixes();
}

}  // namespace es_en
