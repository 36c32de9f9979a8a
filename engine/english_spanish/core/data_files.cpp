/*
 * Fills the engine's process-wide tables from data files and the database, and matches word
 * endings against them. LoadDataFiles hands kSteps to the framework's step runner and frees the
 * heap tables if a step fails. The order matters for the tree: LoadTree2 walks the nodes LoadTree
 * stored and writes row numbers into them, and WalkEndingTree later reads those marks. Prefixes
 * are checked and grouped in memory once the whole file has been read.
 */
#include "engine/english_spanish/core/data_files.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "engine/core/data_file.h"
#include "engine/core/names_table.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {

char* g_Spk = nullptr;
int32_t* g_piPrefGroup = nullptr;
TreeNode g_treeNodes[kTreeNodes + 1] = {};
Tree2Row g_tree2Rows[kTree2Rows + 1] = {};
int16_t g_flexHeader[kFlexValues] = {};
int16_t g_adjectiveParadigmEnd = 0;
int16_t g_verbParadigmEnd = 0;
int16_t g_flexEntries[kFlexEntryCount] = {};

namespace {

constexpr size_t kFileNameSize = 256;
constexpr int kRootNode = 1;

// Deleting null does nothing and both pointers are reset, so this can run before a first load,
// after a partial one, and again at shutdown.
void FreePrefixTables() {
  delete[] g_Spk;
  g_Spk = nullptr;
  delete[] g_piPrefGroup;
  g_piPrefGroup = nullptr;
}

int16_t PrefixFailure(int16_t code, const char* message) {
  FreePrefixTables();
  return LoadFailure(code, message);
}

// Turns the length-prefixed field at `field` (at most `max` characters) into
// a NUL-terminated string in place; false for a length past the field.
bool TerminateField(char* field, int max) {
  // The cast keeps a length byte above 127 from turning negative where char is signed; a negative
  // length would pass the test against max.
  const int length = static_cast<uint8_t>(field[0]);
  if (length > max) return false;
  // Source and target overlap, hence memmove. With length 3 the text moves from bytes 1..3 to 0..2
  // and the NUL takes byte 3; a full prefix of 7 puts it at byte 7, the last of its field.
  std::memmove(field, field + 1, static_cast<size_t>(length));
  field[length] = 0;
  return true;
}

// Converts the records and builds the groups.
int16_t ConvertPrefixes() {
  // A group is a head prefix plus the records directly behind it that begin with it. If records 4,
  // 5 and 6 are "in", "inter" and "ir", entry 5 becomes 4 - 5 = -1, and record 6 closes the group
  // by setting entry 4 to 6 - 4 - 1 = 1.
  int groupStart = 0;
  for (int i = 0; i < kPrefixRecords; ++i) {
    char* record = g_Spk + i * kPrefixRecordSize;
    // A length past its field would end the string in the next record; an
    // empty prefix would head every other row and match every word.
    if (!TerminateField(record, kPrefixMax) || record[0] == 0 ||
        !TerminateField(record + kRenderingOffset, kRenderingMax))
      return kLoadReadError;
    // The previous record was already terminated in the last pass, so strcmp can read it. Equal
    // prefixes are refused as well. Ascending order is what keeps the members of a group adjacent.
    if (i > 0 && std::strcmp(record - kPrefixRecordSize, record) >= 0) return kLoadOutOfOrder;
    const char* head = g_Spk + groupStart * kPrefixRecordSize;
    const size_t headLength = std::strlen(head);
    // The comparison is with the group's head, not the previous record, so groups do not nest:
    // "inter" and "interim" would both belong to "in".
    if (i > 0 && std::strlen(record) > headLength && std::strncmp(record, head, headLength) == 0) {
      g_piPrefGroup[i] = groupStart - i;
      continue;
    }
    if (i > 0) g_piPrefGroup[groupStart] = i - groupStart - 1;
    groupStart = i;
  }
  // No later record closes the last group, so its count is set here.
  g_piPrefGroup[groupStart] = kPrefixRecords - groupStart - 1;
  return kLoadOk;
}

int16_t ReadI16(const uint8_t* bytes) { return static_cast<int16_t>(bytes[0] | (bytes[1] << 8)); }

// The node a link names, 0 for none, -1 for a link outside the tree.
int LinkTarget(int16_t link) {
  // Widening to int comes first because the absolute value of -32768 does not fit in 16 bits; as
  // an int it is 32768, which is beyond the tree and gives -1.
  const int node = std::abs(static_cast<int>(link));
  return node <= kTreeNodes ? node : -1;
}

// Walks row j's ending from its last character and marks the node where its
// first character is used. False for an ending the tree does not spell, a
// link outside it, or a walk longer than the tree (a cycle).
bool MarkEnding(const char* ending, int16_t row) {
  // The ending must not be empty, or pos would start at -1; LoadTree2 skips such rows. For "ed"
  // the walk finds 'd' along the sibling links, goes to its child, finds 'e' there and marks that
  // node.
  int pos = static_cast<int>(std::strlen(ending)) - 1;
  int node = kRootNode;
  for (int steps = 0; steps <= kTreeNodes; ++steps) {
    if (node < 1) return false;
    TreeNode& n = g_treeNodes[node];
    // The blank root stands for no character, so pos stays where it is.
    if (node == kRootNode && n.character == ' ') {
      node = LinkTarget(n.child);
      continue;
    }
    if (n.character == static_cast<uint8_t>(ending[pos])) {
      if (pos == 0) {
        n.row = row;
        return true;
      }
      --pos;
      node = LinkTarget(n.child);
    } else {
      node = LinkTarget(n.sibling);
    }
  }
  return false;
}

// Must pass before MarkEnding, which runs strlen on the ending. The values are row numbers, so the
// upper limit keeps them inside g_tree2Rows.
bool RowIsValid(const Tree2Row& row) {
  if (std::memchr(row.ending, 0, kTree2EndingSize) == nullptr) return false;
  for (int16_t value : row.values)
    if (value < 0 || value > kTree2Rows) return false;
  return true;
}

// TREE. has to precede TREE2., whose loader walks the nodes. FLEX. has no loader here because its
// data needs the database; LoadDataFiles passes LoadFlex separately.
constexpr DataFileStep kSteps[] = {
    {"PREFIX.", LoadPrefixes}, {"TREE.", LoadTree},         {"TREE2.", LoadTree2},
    {"FLEX.", nullptr},        {"NAMES.", zelvo::LoadNamesFile},
};
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == 5);

}  // namespace

int16_t FlexHeaderValue(int n) { return n >= 1 && n <= kFlexValues ? g_flexHeader[n - 1] : 0; }

int16_t LoadPrefixes(const char* fileName) {
  FreePrefixTables();
  g_Spk = new (std::nothrow) char[kPrefixFileSize];
  if (g_Spk == nullptr) return LoadFailure(kLoadNoMemory, "no mem for pref (g_Spk==NULL)");
  // The trailing parentheses zero the entries.
  g_piPrefGroup = new (std::nothrow) int32_t[kPrefixRecords]();
  if (g_piPrefGroup == nullptr) return PrefixFailure(kLoadNoMemory, "no mem for pref (g_piPrefGroup==NULL)");
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, fileName, kDataFileRead)) return PrefixFailure(kLoadNotFound, "cannot open pref");
  const int32_t read = ReadDataFile(&file, g_Spk, kPrefixFileSize);
  CloseDataFile(&file);
  if (read < kPrefixFileSize) return PrefixFailure(kLoadReadError, "pref read error");
  const int16_t code = ConvertPrefixes();
  if (code == kLoadOutOfOrder) return PrefixFailure(code, "prefs must be sorted");
  if (code != kLoadOk) return PrefixFailure(code, "pref read error");
  return kLoadOk;
}

int16_t LoadTree(const char* fileName) {
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, fileName, kDataFileRead)) return LoadFailure(kLoadNotFound, "tree not found");
  CDataFileCloser closer(&file);
  for (int k = 1; k <= kTreeNodes; ++k) {
    uint8_t record[kTreeRecordSize];
    if (ReadDataFile(&file, record, kTreeRecordSize) < kTreeRecordSize)
      return LoadFailure(kLoadReadError, "tree read error");
    // The final 0 clears the node's row mark; LoadTree2 sets it afterwards.
    g_treeNodes[k] = {record[0], ReadI16(record + 1), ReadI16(record + 3), 0};
  }
  return kLoadOk;
}

int16_t LoadTree2(const char* fileName) {
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, fileName, kDataFileRead)) return LoadFailure(kLoadNotFound, "tree not found");
  CDataFileCloser closer(&file);
  for (int j = 1; j <= kTree2Rows; ++j) {
    uint8_t record[kTree2RecordSize];
    if (ReadDataFile(&file, record, kTree2RecordSize) < kTree2RecordSize)
      return LoadFailure(kLoadReadError, "tree2 read error");
    Tree2Row& row = g_tree2Rows[j];
    std::memcpy(row.ending, record, kTree2EndingSize);
    for (int v = 0; v < kTree2Values; ++v) row.values[v] = ReadI16(record + kTree2EndingSize + 2 * v);
  }
  // Marks from an earlier load would otherwise survive on nodes that no row ends at now.
  for (int k = 1; k <= kTreeNodes; ++k) g_treeNodes[k].row = 0;
  for (int j = 1; j <= kTree2Rows; ++j) {
    const Tree2Row& row = g_tree2Rows[j];
    if (!RowIsValid(row)) return LoadFailure(kLoadReadError, "tree2 error");
    // The empty ending (a replacement that adds nothing) marks no node.
    if (row.ending[0] == 0) continue;
    if (!MarkEnding(row.ending, static_cast<int16_t>(j))) return LoadFailure(kLoadReadError, "tree2 error");
  }
  return kLoadOk;
}

// The header goes through a local array, so a failed header read leaves g_flexHeader as it was.
// Entries are stored one by one, so a failure there leaves the earlier ones replaced.
int16_t LoadFlex(const char*, IDictionaryBase* database) {
  int16_t header[kFlexValues] = {};
  if (database == nullptr || database->GetFlexHeader(header, 0) != S_OK)
    return LoadFailure(kLoadReadError, "flex read error");
  std::memcpy(g_flexHeader, header, sizeof header);
  // FlexHeaderValue reads g_flexHeader, so both sums must follow the copy above. If value 6 were
  // 200 and value 18 were 50, the verb end would be 250.
  g_adjectiveParadigmEnd = static_cast<int16_t>(FlexHeaderValue(17) + 100);
  g_verbParadigmEnd = static_cast<int16_t>(FlexHeaderValue(6) + FlexHeaderValue(18));
  for (int i = 1; i <= kFlexEntryCount; ++i) {
    int16_t value = 0;
    if (database->GetFlexEntry(static_cast<int16_t>(i), &value) != S_OK)
      return LoadFailure(kLoadReadError, "flex read error");
    g_flexEntries[i - 1] = value;
  }
  return kLoadOk;
}

int16_t LoadDataFiles(IDictionaryBase* database, const char* folder, const char* extension) {
  const int16_t code = LoadDataFileSteps(kSteps, sizeof(kSteps) / sizeof(kSteps[0]), folder, extension,
                                         kFileNameSize, LoadFlex, database);
  // The next Initialize loads everything again.
  if (code != kLoadOk) FreeSharedTables();
  return code;
}

void FreeSharedTables() {
  zelvo::FreeNamesTable();
  FreePrefixTables();
}

void GetDictionaryText(IDictionaryBase* database, char out[256], int16_t paradigm, int16_t form) {
  // Emptied first so that the early return also leaves a valid string.
  out[0] = 0;
  if (paradigm <= 0 || form <= 0 || database == nullptr) return;
  if (database->GetDictionaryText(paradigm, form, kDictTextMax, out) != S_OK) out[0] = 0;
  out[kDictTextMax] = 0;
}

void GetDictionaryText(CEngine* engine, char out[256], int16_t paradigm, int16_t form) {
  GetDictionaryText(engine != nullptr ? engine->dictionary : nullptr, out, paradigm, form);
}

// On a match the walk goes to the child, otherwise to the sibling. For "walked", 'd' makes walked
// 1 and 'e' makes it 2; if that node carries row 12 and the row has a replacement, {2, 12} is
// written.
int WalkEndingTree(const char* word, EndingMatch* matches, int max) {
  const int length = static_cast<int>(std::strlen(word));
  int found = 0;
  int walked = 0;
  int node = LinkTarget(g_treeNodes[kRootNode].child);
  // An empty word fails walked < length at once, so the index into word never drops below 0.
  for (int steps = 0; steps <= kTreeNodes && walked < length && node > 0; ++steps) {
    const TreeNode& n = g_treeNodes[node];
    if (n.character != static_cast<uint8_t>(word[length - 1 - walked])) {
      node = LinkTarget(n.sibling);
      continue;
    }
    ++walked;
    // A first value of 0 means an empty replacement list, so such a row is passed over while the
    // walk goes on. Matches beyond max are dropped.
    if (n.row > 0 && g_tree2Rows[n.row].values[0] != 0 && found < max)
      matches[found++] = {static_cast<int16_t>(walked), n.row};
    node = LinkTarget(n.child);
  }
  return found;
}

}  // namespace en_es
