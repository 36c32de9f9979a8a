// The process-wide tables of the English-to-Spanish engine: the prefix table,
// the ending tree and its ending rows (files PREFIX., TREE., TREE2. of the
// direction's data folder), the paradigm header and entries (from the
// dictionary database) and the names table (NAMES., through the framework).
//
// Loaded by the first Initialize of the process and freed with the last
// engine, both under the module lock; read-only while an engine exists.
// Loaders answer 0, -21 (not found), -22 (read error or bad data), -30
// (prefixes out of order) or 40 (out of memory) and on failure put ": " and
// their message into g_lastLoadError.
#pragma once

#include <cstdint>

#include "engine/core/load_status.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

class CEngine;

using zelvo::g_lastLoadError;

// PREFIX: 38 records of 19 bytes: length (0..7), 7 prefix bytes, length
// (0..10), 10 bytes of the Spanish rendering; strictly ascending prefixes.
inline constexpr int kPrefixRecords = 38;
inline constexpr int kPrefixRecordSize = 19;
inline constexpr int kPrefixFileSize = kPrefixRecords * kPrefixRecordSize;  // 722
inline constexpr int kPrefixMax = 7;
inline constexpr int kRenderingOffset = 8;
inline constexpr int kRenderingMax = 10;

// The PREFIX image with both strings of record i NUL-terminated in place: the
// prefix at 19 * i, the rendering at 19 * i + 8. Null while not loaded.
extern char* g_Spk;
// Per record: a group's first record holds the number of records that follow
// it in the group, a member holds (first record - its own index). Null while
// not loaded.
extern int32_t* g_piPrefGroup;

// TREE: 494 nodes of 5 bytes (character, i16 LE child, i16 LE sibling), node k
// is record k (from 1). Node 1 is the root (a blank). The trie holds endings
// spelled from their last character: the root's children stand for a word's
// last letter. A negative child link names the node of its absolute value.
inline constexpr int kTreeNodes = 494;
inline constexpr int kTreeRecordSize = 5;
// TREE2: 364 rows of 40 bytes: the ending (NUL within 20 bytes), then ten i16
// LE values: 1-based numbers of the rows whose endings replace this one, 0
// ending the list; the tenth is unused.
inline constexpr int kTree2Rows = 364;
inline constexpr int kTree2RecordSize = 40;
inline constexpr int kTree2EndingSize = 20;
inline constexpr int kTree2Values = 10;
inline constexpr int kTree2Replacements = 9;

struct TreeNode {
  uint8_t character;
  int16_t child;
  int16_t sibling;
  int16_t row;  // the TREE2 row whose ending ends here (1-based), 0 none
};

struct Tree2Row {
  char ending[kTree2EndingSize];
  int16_t values[kTree2Values];
};

// Index 0 unused: nodes 1..494, rows 1..364.
extern TreeNode g_treeNodes[kTreeNodes + 1];
extern Tree2Row g_tree2Rows[kTree2Rows + 1];

// The paradigm header, value n (1..18) at index n - 1, and the two derived
// values: the adjective base + 100 and the verb base + the verb count.
inline constexpr int kFlexValues = kFlexHeaderValues;  // 18
inline constexpr int kFlexEntryCount = kFlexEntries;   // 300
extern int16_t g_flexHeader[kFlexValues];
extern int16_t g_adjectiveParadigmEnd;  // value 17 + 100
extern int16_t g_verbParadigmEnd;       // value 6 + value 18
// Entry i (1..300) at index i - 1.
extern int16_t g_flexEntries[kFlexEntryCount];

// Header value n counted from 1; 0 outside 1..18.
int16_t FlexHeaderValue(int n);

// Loads PREFIX, TREE, TREE2, FLEX (from `database`), NAMES of folder + stem +
// extension, stopping at the first failure; on failure whatever was loaded is
// freed again. A file name of 256 bytes or more is refused with -21.
int16_t LoadDataFiles(IDictionaryBase* database, const char* folder, const char* extension);

int16_t LoadPrefixes(const char* fileName);
int16_t LoadTree(const char* fileName);
// Needs the tree. Marks at each row's end node the row's number.
int16_t LoadTree2(const char* fileName);
// The name is not read: the data comes from the database.
int16_t LoadFlex(const char* fileName, IDictionaryBase* database);

// Frees the names table, the PREFIX image and the group table.
void FreeSharedTables();

// The database's text of form `form` of paradigm `paradigm` (at most 255
// characters); empty when either number is below 1, the engine has no
// database, or the database fails.
void GetDictionaryText(CEngine* engine, char out[256], int16_t paradigm, int16_t form);
// The same over a database directly.
void GetDictionaryText(IDictionaryBase* database, char out[256], int16_t paradigm, int16_t form);

// One step of the ending walk: `length` characters from the word's end lead to
// a node whose row has at least one replacement.
struct EndingMatch {
  int16_t length;
  int16_t row;
};
// Walks the tree from the end of `word` towards its start and writes the
// matches in walk order (shorter endings first), at most `max`. The walk is
// bounded by the node count and stops at a link outside the tree. Answers
// the number written.
int WalkEndingTree(const char* word, EndingMatch* matches, int max);

}  // namespace en_es
