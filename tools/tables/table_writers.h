// The writers of the engine's table files. Each reads its source (format in
// data/spanish_english/tables/README.md), refuses what the engine's loader
// would refuse, naming the source line, and answers the bytes of the file.
// They throw CSourceError; nothing is written by them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tables {

using Bytes = std::vector<uint8_t>;

// The two directions' table layouts: the Spanish-to-English engine reads
// PREFIX.SE, TREE.SE and TREE2.SE, the English-to-Spanish one the .ES files.
struct PrefixLayout {
  int records;
};
inline constexpr PrefixLayout kSePrefixLayout{40};
inline constexpr PrefixLayout kEsPrefixLayout{38};

struct EndingLayout {
  int nodes;
  int records;
  int replacements;      // per record
  bool lowerCaseMerges;  // the loader merges keys under their lower-case form
  bool emptyPadding;     // records past the source are empty keys
};
inline constexpr EndingLayout kSeEndingLayout{12813, 6194, 10, true, false};
inline constexpr EndingLayout kEsEndingLayout{494, 364, 9, false, true};

// PREFIX: exactly layout.records records, strictly ascending.
Bytes BuildPrefixFile(const std::string& source, const PrefixLayout& layout = kSePrefixLayout);

// TREE and TREE2 from one list of endings.
struct EndingFiles {
  Bytes tree;
  Bytes tree2;
};
EndingFiles BuildEndingFiles(const std::string& source, const EndingLayout& layout = kSeEndingLayout);

// NAMES, sorted as the loader's search needs and scrambled.
Bytes BuildNamesFile(const std::string& source);

// A node table of `nodeCount` nodes (146 LEXNOUN, 59 LEXADJ, 133 LEXVERB).
Bytes BuildAutomatonFile(const std::string& source, int nodeCount);

// LEXOMON: 24 rows of 100 weights.
Bytes BuildWeightsFile(const std::string& source);

}  // namespace tables
