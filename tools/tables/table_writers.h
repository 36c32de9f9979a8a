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

// PREFIX: exactly 40 records, strictly ascending.
Bytes BuildPrefixFile(const std::string& source);

// TREE and TREE2 from one list of endings.
struct EndingFiles {
  Bytes tree;
  Bytes tree2;
};
EndingFiles BuildEndingFiles(const std::string& source);

// NAMES, sorted as the loader's search needs and scrambled.
Bytes BuildNamesFile(const std::string& source);

// A node table of `nodeCount` nodes (146 LEXNOUN, 59 LEXADJ, 133 LEXVERB).
Bytes BuildAutomatonFile(const std::string& source, int nodeCount);

// LEXOMON: 24 rows of 100 weights.
Bytes BuildWeightsFile(const std::string& source);

}  // namespace tables
