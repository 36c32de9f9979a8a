// The English-to-Spanish entry decoders on arbitrary entries as the database
// or the host hands them over. Input: a mode byte, then the entry's bytes
// (missing bytes are zero). Mode bit 0 clear: a 326-byte short entry through
// DecodeShortEntry; set: a 3200-byte entry block through both block decoders.
// The entry lies in a heap buffer of exactly its size, so a read past it
// reaches AddressSanitizer. A decoded record must be terminated where its
// consumers expect it; a refused one must be cleared.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/english_spanish/core/dict_records.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace en_es;

void Fill(void* out, size_t n, const uint8_t*& data, size_t& left) {
  const size_t taken = std::min(n, left);
  std::memcpy(out, data, taken);
  std::memset(static_cast<char*>(out) + taken, 0, n - taken);
  data += taken;
  left -= taken;
}

template <class Record>
void CheckRecord(const Record& record, int16_t result) {
  FUZZ_CHECK(record.code[kCodeSize - 1] == '\0');
  FUZZ_CHECK(std::memchr(record.translation, '\0', kTranslationMax + 1) != nullptr);
  FUZZ_CHECK(std::memchr(record.headword, '\0', kHeadwordSize) != nullptr);
  if (result == 0) return;
  FUZZ_CHECK(record.headword[0] == '\0' && record.translation[0] == '\0');
  FUZZ_CHECK(record.code[0] == ' ' && record.paradigms[0] == 0);
}

void CheckCopies(const DictEntryRecord& entry) {
  auto copy = std::make_unique<DictEntryRecord>(entry);
  SetEntryPart1(copy.get(), entry.headword, 1);
  auto phrase = std::make_unique<LookupRecord>();
  DictEntryToLookupRecord(nullptr, copy.get(), phrase.get());
  FUZZ_CHECK(std::strlen(phrase->headword) < size_t(kHeadwordSize));
  FUZZ_CHECK(std::strlen(phrase->partText[0].Get()) < size_t(kPartTextSize));
}

void FuzzShortEntry(const uint8_t* data, size_t left) {
  auto entry = std::make_unique<ShortEntry>();
  Fill(entry.get(), sizeof(ShortEntry), data, left);
  auto record = std::make_unique<DictEntryRecord>();
  CheckRecord(*record, 0);
  const int16_t result = DecodeShortEntry(entry.get(), record.get());
  CheckRecord(*record, result);
  CheckCopies(*record);
}

void FuzzEntryBlock(const uint8_t* data, size_t left) {
  auto block = std::make_unique<EntryBlock>();
  Fill(block.get(), sizeof(EntryBlock), data, left);
  auto record = std::make_unique<DictEntryRecord>();
  CheckRecord(*record, BlockToDictEntryRecord(block.get(), record.get()));
  auto phrase = std::make_unique<LookupRecord>();
  const int16_t result = BlockToLookupRecord(block.get(), phrase.get());
  CheckRecord(*phrase, result);
  FUZZ_CHECK(phrase->headwordLength == int16_t(std::strlen(phrase->headword)));
  CheckCopies(*record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] & 1) FuzzEntryBlock(data + 1, size - 1);
  else FuzzShortEntry(data + 1, size - 1);
  return 0;
}
