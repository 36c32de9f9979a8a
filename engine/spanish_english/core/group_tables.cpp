/*
 * Loads the three automaton node tables and the rule weights from data files into process-wide
 * arrays, and adjusts the weights while rules are scored. The node loaders share one routine
 * driven by a small table description, which checks the header and decodes record after record.
 * Weights are read row by row from one open file, so each row must consume its full length. A
 * failed load leaves in place what was stored before the failure, so the status has to be checked
 * before the arrays are used.
 */
#include "engine/spanish_english/core/group_tables.h"

#include <atomic>
#include <cstring>

#include "engine/core/load_status.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

AutomatonNode g_grammarNodes[kNounGroupNodes + 1];
AutomatonNode g_adjGramNodes[kAdjGroupNodes + 1];
AutomatonNode g_verbGramNodes[kVerbGroupNodes + 1];
uint8_t g_homonymFactors[kWeightRows][kWeightColumns];

namespace {

struct NodeTableSpec {
  AutomatonNode* nodes;
  int count;
  const char* notFound;
  const char* readError;
};

constexpr NodeTableSpec kNounTable{g_grammarNodes, kNounGroupNodes, "grammar not found",
                                   "grammar read error"};
constexpr NodeTableSpec kAdjTable{g_adjGramNodes, kAdjGroupNodes, "file not found (LoadAdjGram)",
                                  "LoadAdjGram (read error)"};
constexpr NodeTableSpec kVerbTable{g_verbGramNodes, kVerbGroupNodes, "verb gram not found",
                                   "LoadVerbGram (read error)"};

// Builds the value from single bytes, so host byte order and alignment do not matter: 34 12 in hex
// gives 0x1234, and FF FF gives -1.
int16_t ReadLe16(const unsigned char* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// Offsets 5 and 7 are skipped on purpose: they are the high bytes of the test and action codes, of
// which only the low bytes count.
AutomatonNode DecodeNode(const unsigned char* p) {
  return {ReadLe16(p), ReadLe16(p + 2), p[4], p[6], p[8], p[9]};
}

int16_t LoadNodeTable(const NodeTableSpec& table, const char* name) {
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, name, kDataFileRead)) return LoadFailure(kLoadNotFound, table.notFound);
  CDataFileCloser closer(&file);
  unsigned char record[kNodeRecordSize];
  // The header is read into the record buffer just to move the file position; the first node then
  // overwrites it.
  if (ReadDataFile(&file, record, kNodeTableHeaderSize) != kNodeTableHeaderSize)
    return LoadFailure(kLoadReadError, table.readError);
  for (int n = 1; n <= table.count; ++n) {
    if (ReadDataFile(&file, record, kNodeRecordSize) != kNodeRecordSize)
      return LoadFailure(kLoadReadError, table.readError);
    table.nodes[n] = DecodeNode(record);
  }
  return kLoadOk;
}

}  // namespace

int16_t LoadGrammar(const char* name) { return LoadNodeTable(kNounTable, name); }
int16_t LoadAdjGram(const char* name) { return LoadNodeTable(kAdjTable, name); }
int16_t LoadVerbGram(const char* name) { return LoadNodeTable(kVerbTable, name); }

int16_t LoadFactor(DataFileHandle* file, int16_t row) {
  if (row < 0 || row >= kWeightRows) return LoadFailure(kLoadReadError, "file read error (LoadFactor)");
  for (int i = 0; i < kWeightRowFileSize; ++i) {
    uint8_t byte = 0;
    if (ReadDataFile(file, &byte, 1) != 1) return LoadFailure(kLoadReadError, "file read error (LoadFactor)");
    // The two trailing bytes are read but not stored, which puts the next call at the start of its
    // row. The cast wraps the subtraction: a stored 70 becomes 50, and 5 becomes 241.
    if (i < kWeightColumns) g_homonymFactors[row][i] = static_cast<uint8_t>(byte - kWeightFileBias);
  }
  return kLoadOk;
}

int16_t LoadHomonymFactors(const char* name) {
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, name, kDataFileRead)) return LoadFailure(kLoadNotFound, "omon not found");
  CDataFileCloser closer(&file);
  for (int16_t row = 0; row < kWeightRows; ++row)
    if (LoadFactor(&file, row) != kLoadOk) return kLoadReadError;
  return kLoadOk;
}

void AddRuleWeight(CEngine*, uint8_t* weight, int16_t direction, int32_t* score) {
  std::atomic_ref<uint8_t> cell(*weight);
  uint8_t old = cell.load(std::memory_order_relaxed);
  uint8_t moved;
  // When another thread changes the cell first, the exchange reloads old and the step is worked
  // out again. At a limit moved equals old and nothing is written. The score gets the weight from
  // before the step: 40 with direction 1 adds 40 and leaves 41.
  do {
    moved = old;
    if (direction > 0 && old < 100) moved = static_cast<uint8_t>(old + 1);
    else if (direction < 0 && old > 0) moved = static_cast<uint8_t>(old - 1);
  } while (moved != old && !cell.compare_exchange_weak(old, moved, std::memory_order_relaxed));
  *score += old;
}

}  // namespace es_en
