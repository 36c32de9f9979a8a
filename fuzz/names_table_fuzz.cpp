// The NAMES loader on arbitrary bytes. The input is the file descrambled (the
// target scrambles it before writing), so that mutations act on the structure
// rather than on the keystream. Every name of a loaded table is looked up
// again, which walks the length index with whatever the file put in it.
#include <vector>

#include "engine/core/load_status.h"
#include "engine/core/names_format.h"
#include "engine/core/names_table.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  zelvo::ScrambleNames(file.data(), file.size());
  const std::string path = fuzz::WriteScratchFile("NAMES.SE", file.data(), file.size());
  if (zelvo::LoadNamesFile(path.c_str()) == zelvo::kLoadOk) {
    FUZZ_CHECK(zelvo::g_nameTable != nullptr);
    const zelvo::CNameTable& table = *zelvo::g_nameTable;
    for (int i = 1; i <= table.Count(); ++i) {
      const int found = table.Find(table.GetAt(i).name.Text());
      FUZZ_CHECK(found >= 0 && found <= table.Count());
    }
    for (int g = 1; g <= table.groups.Count(); ++g)
      for (int v = 1; v <= table.groups.At(g).variants.Count(); ++v)
        table.Find(table.groups.At(g).variants.At(v).text.Text());
  }
  zelvo::FreeNamesTable();
  return 0;
}
