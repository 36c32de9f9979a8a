/*
 * Fills a sibling file, named by adding ".part" to the path, and renames it to the final path once
 * its stream is closed; a detected failure removes the sibling and throws CSourceError for the
 * final path.
 */
#include "tools/tables/binary_output.h"

#include <cstdio>
#include <fstream>

#include "tools/tables/source_text.h"

namespace tables {

void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::remove(temporary.c_str());
      throw CSourceError(path, 0, "cannot write the file");
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw CSourceError(path, 0, "cannot write the file");
  }
}

}  // namespace tables
