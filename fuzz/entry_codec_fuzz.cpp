// The packed entry codec on arbitrary entries as the dictionary hands them
// over. Input: a mode byte, then the entry's bytes. Mode bit 0 clear: a
// 326-byte short entry (missing bytes are zero), through ShortEntryToBlock and
// both record conversions. Mode bit 0 set: a whole entry block. Either way the
// fields are then unpacked once more with each field in a heap buffer of its
// own, the output capacities taken from the next four input bytes, so that a
// read or write past any field reaches AddressSanitizer instead of landing in
// the neighbouring field of a struct.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/entry_codec.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "fuzz/fuzz_support.h"

using namespace es_en;

namespace {

// Input bytes, consumed front to back; zeros once they run out.
class CInput {
 public:
  CInput(const uint8_t* data, size_t size) : data_(data), left_(size) {}
  void Fill(void* out, size_t n) {
    const size_t taken = std::min(n, left_);
    std::memcpy(out, data_, taken);
    std::memset(static_cast<char*>(out) + taken, 0, n - taken);
    data_ += taken;
    left_ -= taken;
  }
  uint8_t Byte() {
    uint8_t b = 0;
    Fill(&b, 1);
    return b;
  }

 private:
  const uint8_t* data_;
  size_t left_;
};

// One field in a buffer of exactly its capacity.
template <class T>
std::unique_ptr<T[]> Copy(const T* from, int count) {
  auto buffer = std::make_unique<T[]>(static_cast<size_t>(count));
  std::memcpy(buffer.get(), from, sizeof(T) * static_cast<size_t>(count));
  return buffer;
}

// Unpacks `in` into outputs of the given capacities; the answer must be one of
// the codec's codes and accepted fields must end within their capacities. (A
// text need not end with '#': a damaged extension may code a NUL into it.)
void UnpackIntoTightFields(const EntryFields& in, CInput& input) {
  const int headwordSize = 1 + input.Byte() % kHeadwordSize;
  const int codeSize = 1 + (input.Byte() * 4) % kRecordCodeSize;
  const int pairCount = 1 + input.Byte() % kBlockPairs;
  const int textSize = 1 + (input.Byte() * 4) % kBlockTextSize;
  auto inHeadword = Copy(in.headword, in.headwordSize);
  auto inCode = Copy(in.code, in.codeSize);
  auto inPairs = Copy(in.pairs, in.pairCount);
  auto inText = Copy(in.text, in.textSize);
  const EntryFields tightIn{inHeadword.get(), in.headwordSize, inCode.get(), in.codeSize,
                            inPairs.get(),    in.pairCount,    inText.get(), in.textSize};
  auto headword = std::make_unique<char[]>(static_cast<size_t>(headwordSize));
  auto code = std::make_unique<char[]>(static_cast<size_t>(codeSize));
  auto pairs = std::make_unique<CodeFormPair[]>(static_cast<size_t>(pairCount));
  auto text = std::make_unique<char[]>(static_cast<size_t>(textSize));
  const EntryFields out{headword.get(), headwordSize, code.get(), codeSize,
                        pairs.get(),    pairCount,    text.get(), textSize};
  const int16_t result = UnpackEntryFields(tightIn, out);
  FUZZ_CHECK(result == kCodecOk || result == kCodecHeadwordTooLong || result == kCodecNoFinalHash ||
             result == kCodecBadExtension || result == kCodecTooLong || result == kCodecNoNul);
  if (result != kCodecOk) return;
  const size_t length = strnlen(text.get(), static_cast<size_t>(textSize));
  FUZZ_CHECK(length < static_cast<size_t>(textSize));
  FUZZ_CHECK(strnlen(headword.get(), static_cast<size_t>(headwordSize)) < static_cast<size_t>(headwordSize));
}

void FuzzShortEntry(CInput& input) {
  auto entry = std::make_unique<ShortEntry>();
  input.Fill(entry.get(), sizeof(ShortEntry));
  auto block = std::make_unique<EntryBlock>();
  ShortEntryToBlock(entry.get(), block.get());
  auto record = std::make_unique<DictEntryRecord>();
  BlockToDictEntryRecord(block.get(), record.get());
  FUZZ_CHECK(std::memchr(record->translation, '\0', kRecordTextSize) != nullptr);
  auto phrase = std::make_unique<LookupRecord>();
  BlockToLookupRecord(block.get(), phrase.get());
  FUZZ_CHECK(phrase->headwordLength >= 0 && phrase->headwordLength < kHeadwordSize);
  const EntryFields fields{entry->headword, sizeof entry->headword, entry->codeHead, sizeof entry->codeHead,
                           entry->pairs,    10,                     entry->translation, sizeof entry->translation};
  UnpackIntoTightFields(fields, input);
}

void FuzzEntryBlock(CInput& input) {
  auto block = std::make_unique<EntryBlock>();
  input.Fill(block.get(), sizeof(EntryBlock));
  auto record = std::make_unique<DictEntryRecord>();
  BlockToDictEntryRecord(block.get(), record.get());
  FUZZ_CHECK(std::memchr(record->translation, '\0', kRecordTextSize) != nullptr);
  FUZZ_CHECK(record->grammarCode[kRecordCodeSize - 1] == '\0');
  auto phrase = std::make_unique<LookupRecord>();
  BlockToLookupRecord(block.get(), phrase.get());
  const EntryFields fields{block->headword, kHeadwordSize, block->grammarCode, kRecordCodeSize,
                           block->pairs,    kBlockPairs,   block->translation, kBlockTextSize};
  UnpackIntoTightFields(fields, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CInput input(data, size);
  if (input.Byte() & 1) FuzzEntryBlock(input);
  else FuzzShortEntry(input);
  return 0;
}
