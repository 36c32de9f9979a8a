// A host sink for tests: records every call the engine makes, in order, with
// its arguments, and answers as configured. Lives on the test's frame (the
// reference counts are not kept).
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/itranslator.h"
#include "engine/core/lookup_records.h"

namespace zelvo {

class CRecordingSink final : public ITranslationSink {
 public:
  // One call, in order: its name, and for PutTranslation and PutWordOffsets
  // the index into `translations` / `offsets`.
  struct Call {
    std::string name;
    size_t index = 0;
  };

  HRESULT QueryInterface(REFIID, void** out) override {
    if (out != nullptr) *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }

  HRESULT PutTranslation(uint16_t length, const char* text) override {
    Record("PutTranslation", translations.size());
    translations.emplace_back(text, length);
    return S_OK;
  }
  HRESULT PutSourceWord(const char* word, CEngineFrame*) override {
    Record("PutSourceWord", sourceWords.size());
    sourceWords.emplace_back(word);
    return S_OK;
  }
  // A reserved word is a key of `reserved` that the text at position starts
  // with (the longest wins).
  HRESULT GetReservedWordLength(const char* position, int16_t* length) override {
    Record("GetReservedWordLength", 0);
    const std::string* key = ReservedAt(position);
    if (key == nullptr) return S_FALSE;
    *length = static_cast<int16_t>(key->size());
    return S_OK;
  }
  HRESULT GetReservedWordEntry(const char* text, char* entry) override {
    Record("GetReservedWordEntry", 0);
    const std::string* key = ReservedAt(text);
    if (key == nullptr) return E_FAIL;
    std::memcpy(entry, &reserved.at(*key), sizeof(ShortEntry));
    return S_OK;
  }
  HRESULT GetOptionFlags(int32_t* flags, int32_t reservedArgument) override {
    Record("GetOptionFlags", 0);
    optionReserved = reservedArgument;
    if (flagsWritten) *flags = optionFlags;
    return optionResult;
  }
  HRESULT PutWordOffsets(int32_t count, int32_t* values) override {
    Record("PutWordOffsets", offsets.size());
    offsets.emplace_back(values, values + count);
    return S_OK;
  }

  // The whole translation, windows joined.
  std::string Text() const {
    std::string all;
    for (const std::string& t : translations) all += t;
    return all;
  }
  // The call names in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.name);
    return names;
  }

  // The call names in order without the reserved-word questions, which the
  // tokenizer asks at every chunk of a window, and without the words left in
  // the source, which the lexical phase reports (see sourceWords).
  std::vector<std::string> OutputNames() const {
    std::vector<std::string> names;
    for (const Call& c : calls)
      if (c.name.rfind("GetReservedWord", 0) != 0 && c.name != "PutSourceWord") names.push_back(c.name);
    return names;
  }

  // Answers.
  int32_t optionFlags = 0;
  bool flagsWritten = true;
  HRESULT optionResult = S_OK;
  std::map<std::string, ShortEntry> reserved;

  // Records.
  std::vector<Call> calls;
  std::vector<std::string> translations;
  std::vector<std::string> sourceWords;
  std::vector<std::vector<int32_t>> offsets;
  int32_t optionReserved = -1;

 private:
  void Record(const char* name, size_t index) { calls.push_back({name, index}); }
  const std::string* ReservedAt(const char* text) const {
    const std::string* best = nullptr;
    for (const auto& [key, entry] : reserved)
      if (std::strncmp(text, key.c_str(), key.size()) == 0 && (best == nullptr || key.size() > best->size()))
        best = &key;
    return best;
  }
};

}  // namespace zelvo
