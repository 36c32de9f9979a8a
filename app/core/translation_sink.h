// CTranslationSink: the host's callback object for one ITranslator::Translate
// call. It turns the engine's 8-bit pieces (DOS code page) back into UTF-16:
// words the engine reported as left in the source language are converted with
// the source language's code page, everything else with the target's; the
// engine's private codes become their characters again.
//
// The object lives on the caller's stack for one call and counts no
// references. Every operation answers S_OK; a piece or word that cannot be
// kept is dropped silently.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/itranslator.h"

class CNarrowText;

// The language of one UTF-16 unit: 2 (Russian) for U+0400..U+04FF, else 1.
int16_t GetCharLanguage(char16_t unit);

// The engine's private codes: the 8-bit code the host sends for a character
// the code pages lack (0 when the character has none in this direction), and
// the character of a code in engine output (0 for an ordinary byte).
uint8_t PrivateCodeOf(char16_t unit, int16_t sourceLanguage);
char16_t CharOfPrivateCode(uint8_t code, int16_t sourceLanguage);

// A source word found in a piece: byte offset and length.
struct WordRange {
  int32_t offset = -1;
  int32_t length = 0;
  bool IsInside(const WordRange& other) const {
    return offset >= other.offset && offset + length <= other.offset + other.length;
  }
};

class CTranslationSink final : public zelvo::ITranslationSink {
 public:
  explicit CTranslationSink(DWORD dirId) : dirId_(dirId) {}
  ~CTranslationSink() { FreeWordLists(); }
  CTranslationSink(const CTranslationSink&) = delete;
  CTranslationSink& operator=(const CTranslationSink&) = delete;

  HRESULT QueryInterface(REFIID iid, void** out) noexcept override;
  ULONG AddRef() noexcept override { return 1; }
  ULONG Release() noexcept override { return 1; }
  HRESULT PutTranslation(uint16_t length, const char* text) noexcept override;
  HRESULT PutSourceWord(const char* word, zelvo::CEngineFrame* engine) noexcept override;
  HRESULT GetReservedWordLength(const char*, int16_t*) noexcept override { return S_OK; }
  HRESULT GetReservedWordEntry(const char*, char*) noexcept override { return S_OK; }
  HRESULT GetOptionFlags(int32_t*, int32_t) noexcept override { return S_OK; }
  HRESULT PutWordOffsets(int32_t, int32_t*) noexcept override { return S_OK; }

  // The UTF-16 text collected so far.
  const std::u16string& GetOutput() const { return output_; }
  bool HasSourceWord(const char* word) const;

 private:
  int16_t SourceLanguage() const { return static_cast<int16_t>(dirId_ & 0xFFFF); }
  int16_t TargetLanguage() const { return static_cast<int16_t>(dirId_ >> 16); }
  void FindSourceWordRanges(const CNarrowText& piece);
  void DropNestedRanges();
  void SortRanges();
  void FreeWordLists();

  std::u16string output_;
  DWORD dirId_;
  std::vector<std::string> sourceWords_;
  std::vector<WordRange> ranges_;
};
