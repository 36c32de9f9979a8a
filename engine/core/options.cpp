// Named options and the option cache of the request's output sink.
#include "engine/core/options.h"

#include <cstring>
#include <new>
#include <string>

#include "engine/core/engine_frame.h"
#include "engine/core/host_text_objects.h"
#include "engine/core/output_sink.h"
#include "platform/kelds40/kelds40.h"

namespace zelvo {

namespace {

constexpr int16_t kLanguageEnglish = 1;

// Stores text into a buffer that grows only when the text does not fit.
bool StoreText(const char* text, char** buffer, int32_t* capacity, int32_t* length) {
  const int32_t needed = static_cast<int32_t>(std::strlen(text)) + 1;
  if (needed > *capacity) {
    char* grown = new (std::nothrow) char[needed];
    if (grown == nullptr) return false;
    delete[] *buffer;
    *buffer = grown;
    *capacity = needed;
  }
  std::memcpy(*buffer, text, needed);
  *length = needed - 1;
  return true;
}

// Engine-side names and values are plain ASCII literals of the rules.
std::u16string Widen(const char* text) {
  std::u16string wide;
  for (; *text != '\0'; ++text) wide += ConvertAnsiCharToWide(static_cast<unsigned char>(*text), kLanguageEnglish);
  return wide;
}

size_t WideLengthOf(const WCHAR* text) { return text != nullptr ? platform::WideLength(text) : 0; }

}  // namespace

bool IsOptionSet(CEngineFrame* engine, const char* name, const char* expected) {
  if (engine == nullptr || name == nullptr) return false;
  if (engine->outputSink == nullptr || engine->outerObject != nullptr) return false;
  return engine->outputSink->QueryOption(name, expected);
}

int CompareHostStrings(const WCHAR* a, const WCHAR* b) {
  if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
  for (;; ++a, ++b) {
    if (*a != *b) {
      if (*a == 0) return -1;
      if (*b == 0) return 1;
      return static_cast<int>(*a) - static_cast<int>(*b);
    }
    if (*a == 0) return 0;
  }
}

OptionEntry::~OptionEntry() {
  delete[] name;
  delete[] value;
}

COutputSink::~COutputSink() {
  for (int i = 1; i <= optionCache.Count(); ++i) delete optionCache.At(i);
}

int COutputSink::ClearCounter() {
  optionCount = 0;
  return 0;
}

int COutputSink::FindOption(const char* name) const {
  const int32_t length = static_cast<int32_t>(std::strlen(name));
  for (int i = 1; i <= optionCount && i <= optionCache.Count(); ++i) {
    const OptionEntry* entry = optionCache.At(i);
    if (entry->nameLength == length && std::memcmp(entry->name, name, size_t(length)) == 0) return i;
  }
  return 0;
}

OptionEntry* COutputSink::NextEntry(const char* name) {
  OptionEntry* entry = nullptr;
  if (optionCount < optionCache.Count()) {
    entry = optionCache.At(optionCount + 1);
  } else {
    entry = new (std::nothrow) OptionEntry;
    if (entry == nullptr) return nullptr;
    if (optionCache.Add(entry) == 0) {
      delete entry;
      return nullptr;
    }
  }
  if (!StoreText(name, &entry->name, &entry->nameCapacity, &entry->nameLength)) return nullptr;
  entry->valueLength = 0;
  if (entry->value != nullptr) entry->value[0] = '\0';
  entry->absent = entry->anyValue = 0;
  ++optionCount;
  return entry;
}

void COutputSink::CacheOptionState(const char* name, bool anyValue) {
  OptionEntry* entry = NextEntry(name);
  if (entry == nullptr) return;
  entry->anyValue = anyValue ? 1 : 0;
  entry->absent = anyValue ? 0 : 1;
}

void COutputSink::CacheOptionValue(const char* name, const WCHAR* value) {
  OptionEntry* entry = NextEntry(name);
  if (entry == nullptr || value == nullptr) return;
  // Each unit becomes at most one byte, plus the NUL.
  const int bytes = static_cast<int>(WideLengthOf(value)) + 1;
  std::string converted(size_t(bytes), '\0');
  ConvertWideToAnsiSized(value, converted.data(), bytes);
  if (!StoreText(converted.c_str(), &entry->value, &entry->valueCapacity, &entry->valueLength)) {
    --optionCount;  // an entry without its value would answer wrongly later
  }
}

// A cached value that differs from the expected one answers false: the first
// answer (by comparison) and every later one agree.
bool COutputSink::QueryOption(const char* name, const char* expected) {
  if (name == nullptr) return false;
  if (const int k = FindOption(name)) {
    const OptionEntry* entry = optionCache.At(k);
    if (entry->absent) return false;
    if (entry->anyValue || expected == nullptr) return true;
    return std::strcmp(expected, entry->value != nullptr ? entry->value : "") == 0;
  }
  HostValue value;
  StubInitHostValue(&value);
  const HRESULT hr =
      sourceObject != nullptr ? sourceObject->GetProperty(Widen(name).c_str(), &value) : S_FALSE;
  bool answer = false;
  if (hr != S_OK) {
    CacheOptionState(name, false);
  } else if (expected == nullptr) {
    CacheOptionState(name, true);
    answer = true;
  } else if (value.type == VT_BSTR) {
    static const WCHAR kEmpty[] = {0};
    const WCHAR* text = value.text != nullptr ? value.text : kEmpty;
    CacheOptionValue(name, text);
    answer = CompareHostStrings(text, Widen(expected).c_str()) == 0;
  } else {
    CacheOptionState(name, false);
  }
  StubClearHostValue(&value);
  return answer;
}

}  // namespace zelvo
