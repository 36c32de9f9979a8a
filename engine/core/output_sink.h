// The engine's own sink for the text-object and wide-text paths: when the
// engine's `outputSink` is set, the translate driver calls its six operations
// instead of the host's ITranslationSink, in the same order and with the same
// arguments. The sink also keeps the request's option cache.
//
// This header holds what the driver and the options need: the six operations
// (defined by the sink adapter of those paths) and the option cache with its
// operations (options.cpp). Not reference-counted; lives for one request.
#pragma once

#include <cstdint>

#include "engine/core/dyn_array.h"
#include "platform/com/com.h"
#include "platform/text/utf.h"

class CEngine;
struct IHostTextObject;

// One option asked during the request. Texts are heap copies that grow only
// when a longer text must be stored; value is Windows-code-page text.
struct OptionEntry {
  OptionEntry() = default;
  OptionEntry(const OptionEntry&) = delete;
  OptionEntry& operator=(const OptionEntry&) = delete;
  ~OptionEntry();

  char* name = nullptr;
  int32_t nameCapacity = 0;
  int32_t nameLength = 0;
  char* value = nullptr;  // null when none
  int32_t valueLength = 0;
  int32_t valueCapacity = 0;
  uint8_t absent = 0;    // not set, or not a string
  uint8_t anyValue = 0;  // set, and asked for without an expected value
};

class COutputSink {
 public:
  // Slots 0 to 5: ITranslationSink's slots 3 to 8.
  virtual HRESULT PutTranslation(uint16_t length, const char* text) = 0;
  virtual HRESULT PutSourceWord(const char* word, CEngine* engine) = 0;
  virtual HRESULT GetReservedWordLength(const char* position, int16_t* length) = 0;
  virtual HRESULT GetReservedWordEntry(const char* text, char* entry) = 0;
  virtual HRESULT GetOptionFlags(int32_t* flags, int32_t reserved) = 0;
  virtual HRESULT PutWordOffsets(int32_t count, int32_t* values) = 0;
  // Frees the option cache entries.
  virtual ~COutputSink();

  // True when the option is set and has the expected value (any value when
  // expected is null). The first answer for a name is cached for the request;
  // the source object is asked at most once per name.
  bool QueryOption(const char* name, const char* expected);
  // 1-based position of the cached entry with this name (same length, same
  // bytes) among the first optionCount, 0 when none.
  int FindOption(const char* name) const;
  // Caches the name with its value made Windows-code-page text (null: none).
  void CacheOptionValue(const char* name, const WCHAR* value);
  // Caches the name without value: anyValue when the flag is set, else absent.
  void CacheOptionState(const char* name, bool anyValue);
  // Empties the cache for a new request (the entries are kept for reuse).
  int ClearCounter();

  IHostTextObject* sourceObject = nullptr;  // whose properties answer the options
  CDynArray<OptionEntry*> optionCache;
  int32_t optionCount = 0;

 private:
  // The entry for the next name: a kept one beyond optionCount, else a new
  // one; null when out of memory (the answer is then not cached).
  OptionEntry* NextEntry(const char* name);
};
