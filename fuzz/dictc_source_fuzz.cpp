// The dictionary compiler's source parsers on arbitrary text. The first
// keyword picks the parser, as the files' own first lines do: "dictionary"
// a dictionary source (compiled against the sample feature table and
// paradigms), "pos" or "val" a feature table, anything else a paradigm
// source. A compiled entry must keep the store's limits, and one that packs
// into a short entry must unpack again in the engine's codec.
#include <cstring>
#include <memory>

#include "engine/core/entry_codec.h"
#include "fuzz/fuzz_support.h"
#include "platform/zelvoldb/entry_packer.h"
#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"

namespace {

struct CSampleTables {
  dictc::CFeatureTable features;
  dictc::CParadigmSet paradigms;
};

const CSampleTables& SampleTables() {
  static const CSampleTables* tables = [] {
    auto* made = new CSampleTables;
    dictc::CDiagnostics diagnostics;
    made->features.Load(ZELVO_FUZZ_FEATURES, &diagnostics);
    made->paradigms.Load(ZELVO_FUZZ_PARADIGMS, &diagnostics);
    FUZZ_CHECK(diagnostics.ok());
    return made;
  }();
  return *tables;
}

std::string_view FirstKeyword(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  while (begin != std::string_view::npos && text[begin] == '#') {
    const size_t eol = text.find('\n', begin);
    begin = eol == std::string_view::npos ? eol : text.find_first_not_of(" \t\r\n", eol);
  }
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_first_of(" \t\r\n", begin);
  return text.substr(begin, end == std::string_view::npos ? end : end - begin);
}

void CheckPacks(const zelvoldb::StoredEntry& entry) {
  auto packed = std::make_unique<DictShortEntry>();
  if (!zelvoldb::PackShortEntry(entry, packed.get())) return;
  // The two records are one layout on either side of the database interface.
  static_assert(sizeof(DictShortEntry) == sizeof(zelvo::ShortEntry));
  auto shortEntry = std::make_unique<zelvo::ShortEntry>();
  std::memcpy(shortEntry.get(), packed.get(), sizeof(zelvo::ShortEntry));
  auto block = std::make_unique<zelvo::EntryBlock>();
  zelvo::ShortEntryToBlock(shortEntry.get(), block.get());
  auto unpacked = std::make_unique<zelvo::EntryBlock>();
  FUZZ_CHECK(zelvo::UnpackEntryBlock(block.get(), unpacked.get()) == zelvo::kCodecOk);
}

void CheckEntry(const dictc::CompiledEntry& compiled) {
  const zelvoldb::StoredEntry& entry = compiled.entry;
  FUZZ_CHECK(entry.headword.size() <= zelvoldb::kHeadwordMax);
  FUZZ_CHECK(entry.code.size() <= zelvoldb::kCodeSize);
  FUZZ_CHECK(entry.pairs.size() <= zelvoldb::kPartsMax);
  FUZZ_CHECK(entry.text.size() <= zelvoldb::kTextMax);
  for (const zelvoldb::CodeForm& pair : entry.pairs) FUZZ_CHECK(pair.form <= zelvoldb::kFormMax);
  CheckPacks(entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CSampleTables& tables = SampleTables();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::WriteScratchFile("source.txt", data, size);
  const std::string_view keyword = FirstKeyword(text);
  dictc::CDiagnostics diagnostics;
  if (keyword == "dictionary") {
    dictc::CompiledDictionary dictionary;
    dictc::CompileDictionarySource(path, tables.features, tables.paradigms, &dictionary, &diagnostics);
    if (diagnostics.ok())
      for (const dictc::CompiledEntry& entry : dictionary.entries) CheckEntry(entry);
  } else if (keyword == "pos" || keyword == "val") {
    dictc::CFeatureTable features;
    features.Load(path, &diagnostics);
  } else {
    dictc::CParadigmSet paradigms;
    paradigms.Load(path, &diagnostics);
  }
  return 0;
}
