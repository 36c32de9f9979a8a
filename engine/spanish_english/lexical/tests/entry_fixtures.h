// Dictionary entries of the lexical tests, written in the dictionary source
// format (data/dictionaries/README.md), compiled by the dictionary compiler
// and handed over as the look-up does: as DictEntryRecords (headword and
// feature area blank-filled, codes and forms per translation part, homonyms
// numbered). Words are built from them as the token look-up builds them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/words.h"
#include "tools/dictc/dictionary_source.h"

namespace es_en {

namespace lexical_test {

// Translation-code ranges of the tests' inflection header: nouns 1000..2000,
// adjectives 2000..2080, pronouns 2080..3000, verbs 3000..3500.
inline constexpr int16_t kNounCode = 1500;
inline constexpr int16_t kAdjectiveCode = 2040;
inline constexpr int16_t kPronounCode = 2500;
inline constexpr int16_t kVerbStart = 3000;
inline constexpr int16_t kVerbCode = 3200;
inline constexpr int16_t kOutOfRangeCode = 500;

inline void SetTestParadigmRanges() {
  g_flexHeader[5] = 500;
  g_flexHeader[15] = 1000;
  g_flexHeader[16] = 2000;
  g_flexHeader[17] = kVerbStart;
}

inline const dictc::CFeatureTable& TestFeatures() {
  static const dictc::CFeatureTable* table = [] {
    auto* t = new dictc::CFeatureTable;
    dictc::CDiagnostics diagnostics;
    if (!t->Load(ZELVO_FEATURES, &diagnostics)) ADD_FAILURE() << "cannot read " << ZELVO_FEATURES;
    return t;
  }();
  return *table;
}

inline std::vector<dictc::SourceLine> SourceLines(const std::string& text) {
  std::vector<dictc::SourceLine> lines;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string trimmed(dictc::Trim(line));
    if (!trimmed.empty()) lines.push_back({number, trimmed});
  }
  return lines;
}

inline DictEntryRecord ToRecord(const zelvoldb::StoredEntry& e) {
  DictEntryRecord r{};
  std::memset(r.headword, ' ', kHeadwordSize - 1);
  std::memcpy(r.headword, e.headword.data(), e.headword.size());
  std::memset(r.grammarCode, ' ', kRecordCodeSize - 1);
  std::memcpy(r.grammarCode, e.code.data(), e.code.size());
  for (size_t i = 0; i < e.pairs.size() && i < kRecordParts; ++i) {
    r.codes[i] = e.pairs[i].code;
    r.forms[i] = e.pairs[i].form;
  }
  std::memcpy(r.translation, e.text.data(), e.text.size());
  NumberRecordHomonyms(nullptr, &r);
  return r;
}

// The record of the first entry of the source (entry blocks without the
// "dictionary" line); compile errors fail the test.
inline DictEntryRecord CompileEntry(const std::string& source) {
  dictc::CParadigmSet paradigms;
  dictc::CompiledDictionary out;
  dictc::CDiagnostics diagnostics;
  dictc::CompileDictionaryText("fixture", SourceLines("dictionary SE\n" + source), TestFeatures(), paradigms,
                               &out, &diagnostics);
  for (const std::string& message : diagnostics.messages()) ADD_FAILURE() << message;
  if (out.entries.empty()) {
    ADD_FAILURE() << "no entry in:\n" << source;
    return DictEntryRecord{};
  }
  return ToRecord(out.entries[0].entry);
}

// The word the look-up builds from the record for a token of the class.
inline std::unique_ptr<CWord> WordFromEntry(const DictEntryRecord& record, char tokenClass = 'W') {
  CToken token(record, tokenClass, 1);
  SetHomonymTags(nullptr, record, &token);
  return std::make_unique<CWord>(std::move(token));
}

inline std::unique_ptr<CWord> WordFromSource(const std::string& source, char tokenClass = 'W') {
  return WordFromEntry(CompileEntry(source), tokenClass);
}

inline std::string CodeText(const CHomonym* h, int from, int n) { return std::string(h->grammarCode + from, n); }

}  // namespace lexical_test

}  // namespace es_en
