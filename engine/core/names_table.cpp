/*
 * Loads the NAMES file into one process-wide table and finds names in it by binary search. A load
 * reads the file whole, descrambles it in place, parses it front to back through a bounded cursor,
 * and last derives two sorted hash lists from the names. Find narrows the search to names of equal
 * length through the length index and uses the hashes to turn away misses early. Positions are
 * 1-based, so 0 can mean no name.
 */
#include "engine/core/names_table.h"

#include <algorithm>
#include <initializer_list>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/data_file.h"
#include "engine/core/load_status.h"
#include "engine/core/text_utils.h"

namespace zelvo {

CNameTable* g_nameTable = nullptr;

namespace {

constexpr char kNotFound[] = "names.xx not found";
constexpr char kReadError[] = "names.xx read error (may be old version)";

// Reads the descrambled file front to back; every read checks what is left,
// so no length taken from the file can reach past the buffer.
class CNamesReader {
 public:
  CNamesReader(const uint8_t* bytes, size_t size) : p_(bytes), left_(size) {}

  size_t Left() const { return left_; }

  bool U32(uint32_t* out) {
    if (left_ < 4) return false;
    *out = uint32_t(p_[0]) | uint32_t(p_[1]) << 8 | uint32_t(p_[2]) << 16 | uint32_t(p_[3]) << 24;
    Skip(4);
    return true;
  }
  bool I32(int32_t* out) {
    uint32_t value = 0;
    if (!U32(&value)) return false;
    *out = static_cast<int32_t>(value);
    return true;
  }
  bool String(CStr* out) {
    // ReadFrom takes an int, so the bytes left are capped at INT32_MAX; its answer is the number
    // of bytes used, and 0 fails the read.
    const int available = left_ > INT32_MAX ? INT32_MAX : static_cast<int>(left_);
    const int used = out->ReadFrom(reinterpret_cast<const char*>(p_), available);
    if (used == 0) return false;
    Skip(static_cast<size_t>(used));
    return true;
  }
  bool Count(uint32_t max, uint32_t* out) { return U32(out) && *out <= max; }

 private:
  void Skip(size_t n) {
    p_ += n;
    left_ -= n;
  }
  const uint8_t* p_;
  size_t left_;
};

bool ReadName(CNamesReader& in, NameEntry* entry) {
  if (in.Left() <= 11) return false;
  for (int32_t& value : entry->values)
    if (!in.I32(&value)) return false;
  return in.String(&entry->name);
}

// Header, names and length index. The index entries must name names.
bool ReadNames(CNamesReader& in, CNameTable* table) {
  CStr header;
  uint32_t n = 0, m = 0;
  if (!in.String(&header) || !in.String(&header) || in.Left() < 8) return false;
  if (!in.U32(&n) || !in.U32(&m)) return false;
  // Bounds both counts by the bytes left before any array is sized. With 100 bytes left, n may be
  // at most 8; n = 5 sets aside 60, so m may be at most 10.
  if (n > in.Left() / 12 || m > (in.Left() - size_t(n) * 12) / 4) return false;
  if (table->names.SetSize(int(n)) != int(n) || table->lengthIndex.SetSize(int(m)) != int(m))
    return false;
  for (uint32_t i = 1; i <= n; ++i)
    if (!ReadName(in, &table->names.At(int(i)))) return false;
  for (uint32_t i = 1; i <= m; ++i) {
    int32_t& first = table->lengthIndex.At(int(i));
    // Zero marks a length without names; the upper bound lets Find use an entry as a position in
    // names without checking it again.
    if (!in.I32(&first) || first < 0 || uint32_t(first) > n) return false;
  }
  return true;
}

bool ReadVariant(CNamesReader& in, NameVariant* variant) {
  uint32_t count = 0;
  if (in.Left() < 8 || !in.String(&variant->text) || !in.Count(kNamesMaxStrings, &count)) return false;
  if (variant->strings.SetSize(int(count)) != int(count)) return false;
  for (uint32_t i = 1; i <= count; ++i)
    if (!in.String(&variant->strings.At(int(i)))) return false;
  return true;
}

bool ReadGroups(CNamesReader& in, CNameTable* table) {
  uint32_t count = 0;
  // The groups are optional: a file that ends after the length index is complete.
  if (in.Left() == 0) return true;
  if (!in.Count(kNamesMaxGroups, &count) || table->groups.SetSize(int(count)) != int(count)) return false;
  for (uint32_t g = 1; g <= count; ++g) {
    NameGroup& group = table->groups.At(int(g));
    uint32_t variants = 0;
    if (!in.String(&group.name) || !in.Count(kNamesMaxVariants, &variants)) return false;
    if (group.variants.SetSize(int(variants)) != int(variants)) return false;
    for (uint32_t v = 1; v <= variants; ++v)
      if (!ReadVariant(in, &group.variants.At(int(v)))) return false;
  }
  return true;
}

// The whole file into `bytes`; 0, -22 or 40.
int16_t ReadWholeFile(DataFileHandle* file, std::unique_ptr<uint8_t[]>* bytes, size_t* size) {
  // Seeking to the end yields the size, so the position must go back to the start before the read.
  const int32_t end = SeekDataFile(file, 0, kSeekEnd);
  if (end < 0 || SeekDataFile(file, 0, kSeekBegin) != 0) return LoadFailure(kLoadReadError, kReadError);
  bytes->reset(new (std::nothrow) uint8_t[size_t(end) + 1]);
  if (*bytes == nullptr) return LoadFailure(kLoadNoMemory, "no mem for names");
  if (ReadDataFile(file, bytes->get(), end) != end) return LoadFailure(kLoadReadError, kReadError);
  *size = size_t(end);
  return kLoadOk;
}

// The hash of the first n characters as CompareNameKeys folds them.
uint64_t FoldedHash(const char* text, size_t n) {
  // Folds only A to Z, so 'A' (0x41) hashes as 'a' (0x61). A fold that differed from
  // CompareNameKeys would make Find reject names that are present.
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t b = uint8_t(text[i]);
    h = (h ^ (b >= 'A' && b <= 'Z' ? uint8_t(b + 0x20) : b)) * 1099511628211ull;
  }
  return h;
}

}  // namespace

// Answers whether the text equals the part of some name before one of its blanks. A hash collision
// can give a false yes, and until the hashes are built the answer is always yes, so a yes still
// needs confirming.
bool CNameTable::MayBeginLongerName(const char* text, size_t n) const {
  return !nameHeadsBuilt || std::binary_search(nameHeads.begin(), nameHeads.end(), FoldedHash(text, n));
}

void CNameTable::BuildNameHeads() {
  nameHeads.clear();
  nameHashes.clear();
  for (int i = 1; i <= Count(); ++i) {
    const char* text = names.At(i).name.Text();
    size_t k = 0;
    // Hashes the text before each blank, then the whole name: "new york city" gives the heads
    // "new" and "new york".
    for (; text[k] != '\0'; ++k)
      if (text[k] == ' ') nameHeads.push_back(FoldedHash(text, k));
    nameHashes.push_back(FoldedHash(text, k));
  }
  for (std::vector<uint64_t>* hashes : {&nameHeads, &nameHashes}) {
    std::sort(hashes->begin(), hashes->end());
    hashes->erase(std::unique(hashes->begin(), hashes->end()), hashes->end());
  }
  nameHeadsBuilt = true;
}

int CNameTable::Find(const char* name) const {
  const int n = static_cast<int>(std::strlen(name));
  if (n == 0 || n > lengthIndex.Count() || lengthIndex.At(n) == 0) return 0;
  if (nameHeadsBuilt && !std::binary_search(nameHashes.begin(), nameHashes.end(), FoldedHash(name, size_t(n))))
    return 0;
  int low = lengthIndex.At(n);
  int high = Count();
  // The range ends just before the next length that has names. With index entries 0, 0, 1, 0, 4
  // and n = 3, low is 1, length 4 is skipped and high becomes 3.
  for (int m = n + 1; m <= lengthIndex.Count(); ++m) {
    if (lengthIndex.At(m) != 0) {
      high = lengthIndex.At(m) - 1;
      break;
    }
  }
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const int order = CompareNameKeys(names.At(mid).name.Text(), name);
    if (order == 0) return mid;
    if (order > 0) low = mid + 1;  // descending: greater names stand first
    else high = mid - 1;
  }
  return 0;
}

int16_t LoadNamesFile(const char* name) {
  FreeNamesTable();
  g_nameTable = new (std::nothrow) CNameTable;
  if (g_nameTable == nullptr) return LoadFailure(kLoadNoMemory, "no mem for names");
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, name, kDataFileRead)) return LoadFailure(kLoadNotFound, kNotFound);
  CDataFileCloser closer(&file);
  std::unique_ptr<uint8_t[]> bytes;
  size_t size = 0;
  if (int16_t code = ReadWholeFile(&file, &bytes, &size); code != kLoadOk) {
    FreeNamesTable();
    return code;
  }
  ScrambleNames(bytes.get(), size);
  CNamesReader in(bytes.get(), size);
  if (!ReadNames(in, g_nameTable)) {
    FreeNamesTable();
    return LoadFailure(kLoadReadError, kReadError);
  }
  // A damaged groups section costs only the groups; the names already read stay usable.
  if (!ReadGroups(in, g_nameTable)) g_nameTable->groups.SetSize(0);
  g_nameTable->BuildNameHeads();
  return kLoadOk;
}

void FreeNamesTable() {
  delete g_nameTable;
  g_nameTable = nullptr;
}

}  // namespace zelvo
