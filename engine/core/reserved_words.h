// The translator's table of protected text pieces: entry n is the piece that
// placeholder number n stands for. Three parallel vectors of one length.
// Filled and read by the reserved-word handling of the text-object paths,
// which completes this header.
#pragma once

#include <string>
#include <vector>

struct ReservedWordTable {
  std::vector<std::u16string> sources;       // the protected text as in the source
  std::vector<std::u16string> replacements;  // empty unless kind 2
  std::vector<int> kinds;                    // 0 source back, 1 as a phrase, 2 replacement
};
