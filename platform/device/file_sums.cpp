// Checksums of device files and the check file that lists them.
#include "platform/device/file_sums.h"

#include <strings.h>

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace platform {

namespace {

constexpr char kHeader[] = "zelvo.sum 1";
constexpr char kEnd[] = "end ";
constexpr uint64_t kPrime = 0x100000001b3ULL;

// The product wraps modulo 2^64 and carries move only upwards, so the shift brings high bits back
// down for the next round.
uint64_t Mix(uint64_t state, uint64_t word) {
  state = (state ^ word) * kPrime;
  return state ^ (state >> 29);
}

// Eight bytes as a little-endian number.
uint64_t Load64(const unsigned char* p) {
  // Copying lets p sit at any alignment; Add passes pointers from the middle of a caller's buffer.
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  // Without the swap a big-endian host would get other sums for the same bytes.
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// Takes just what Hex writes: exactly 16 digits, small letters only. On failure *value is left as
// it was.
bool ParseHex(std::string_view text, uint64_t* value) {
  if (text.size() != 16) return false;
  uint64_t v = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    v = v << 4 | static_cast<uint64_t>(digit);
  }
  *value = v;
  return true;
}

bool ParseDecimal(std::string_view text, uint64_t* value) {
  // Nineteen nines are still below 2^64, so the loop cannot overflow; a number of twenty digits is
  // refused unread.
  if (text.empty() || text.size() > 19) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  *value = v;
  return true;
}

// A blank would shift the fields of a line and a line end would split it, so neither may occur in
// a name.
bool PlainName(std::string_view name) {
  return !name.empty() && name.find_first_of(" \\/\r\n\t") == std::string_view::npos;
}

}  // namespace

// Between calls tail_ holds the 0 to 7 bytes that do not yet fill a word. Pieces of 5 and then 6
// bytes leave 5 waiting, take 3 more to mix one word, and keep the last 3.
void CFileSummer::Add(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_ += size;
  while (size > 0 && tailSize_ > 0) {
    tail_[tailSize_++] = *bytes++;
    --size;
    if (tailSize_ == 8) {
      state_ = Mix(state_, Load64(tail_));
      tailSize_ = 0;
    }
  }
  // Going on would set tailSize_ to the remaining size, 0, and drop the bytes still waiting.
  if (tailSize_ > 0) return;  // the piece ended inside the tail
  uint64_t state = state_;
  for (; size >= 8; bytes += 8, size -= 8) state = Mix(state, Load64(bytes));
  state_ = state;
  std::memcpy(tail_, bytes, size);
  tailSize_ = size;
}

// Works on copies, so more bytes may be added afterwards. The zero-padded tail is mixed in even
// when empty; the length after it tells a short tail from one that really ends in zeros.
FileSum CFileSummer::Result() const {
  uint64_t state = state_;
  unsigned char last[8] = {};
  std::memcpy(last, tail_, tailSize_);
  state = Mix(state, Load64(last));
  state = Mix(state, size_);
  return {size_, state};
}

FileSum SumOfBytes(std::string_view bytes) {
  CFileSummer summer;
  summer.Add(bytes.data(), bytes.size());
  return summer.Result();
}

bool SumOfFile(const std::filesystem::path& file, FileSum* out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  CFileSummer summer;
  std::vector<char> chunk(1 << 16);
  while (in) {
    // The last read comes up short and sets the fail bit, yet gcount() still counts its bytes;
    // only bad() means a real read error.
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (in.bad()) return false;
    summer.Add(chunk.data(), static_cast<size_t>(in.gcount()));
  }
  *out = summer.Result();
  return true;
}

std::string FormatSums(const std::vector<ListedFile>& files) {
  std::string text = std::string(kHeader) + "\r\n";
  for (const ListedFile& file : files)
    text += Hex(file.sum.sum) + " " + std::to_string(file.sum.size) + " " + file.name + "\r\n";
  // The sum covers the header and each file line with its CR LF, but not "end " itself; ParseSums
  // cuts the text at the same place.
  return text + kEnd + Hex(SumOfBytes(text).sum) + "\r\n";
}

// The caller's list is emptied first and filled only after the last line has passed, so a refused
// text leaves it empty.
bool ParseSums(std::string_view text, std::vector<ListedFile>* files) {
  files->clear();
  // The search starts from the back to find the closing line. The +2 below leaves the CR LF before
  // it in the summed body.
  const size_t endAt = text.rfind(std::string("\r\n") + kEnd);
  if (endAt == std::string_view::npos) return false;
  const std::string_view body = text.substr(0, endAt + 2);
  // The whole rest is compared, so bytes after the closing line also make the text invalid.
  if (text.substr(endAt + 2) != std::string(kEnd) + Hex(SumOfBytes(body).sum) + "\r\n") return false;
  std::vector<ListedFile> read;
  size_t start = 0;
  bool first = true;
  while (start < body.size()) {
    // body ends in CR LF, so this search finds an end for every line.
    const size_t end = body.find("\r\n", start);
    const std::string_view line = body.substr(start, end - start);
    start = end + 2;
    if (first) {
      if (line != kHeader) return false;
      first = false;
      continue;
    }
    const size_t blank1 = line.find(' '), blank2 = line.find(' ', blank1 + 1);
    if (blank1 == std::string_view::npos || blank2 == std::string_view::npos) return false;
    ListedFile file;
    file.name = std::string(line.substr(blank2 + 1));
    if (!ParseHex(line.substr(0, blank1), &file.sum.sum) ||
        !ParseDecimal(line.substr(blank1 + 1, blank2 - blank1 - 1), &file.sum.size) || !PlainName(file.name))
      return false;
    read.push_back(std::move(file));
  }
  if (first) return false;
  *files = std::move(read);
  return true;
}

// The pointer goes into the vector itself and is void once an entry is added or removed.
const ListedFile* FindListed(const std::vector<ListedFile>& files, std::string_view name) {
  const std::string wanted(name);
  for (const ListedFile& file : files)
    if (::strcasecmp(file.name.c_str(), wanted.c_str()) == 0) return &file;
  return nullptr;
}

// A replaced entry keeps its place in the list but takes the new spelling of the name.
void SetListed(std::vector<ListedFile>* files, const ListedFile& file) {
  if (const ListedFile* found = FindListed(*files, file.name)) {
    (*files)[static_cast<size_t>(found - files->data())] = file;
    return;
  }
  files->push_back(file);
}

bool RemoveListed(std::vector<ListedFile>* files, std::string_view name) {
  const ListedFile* found = FindListed(*files, name);
  if (!found) return false;
  files->erase(files->begin() + (found - files->data()));
  return true;
}

bool WriteCheckFileOf(const std::filesystem::path& folder) {
  std::vector<ListedFile> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // The check file cannot list its own checksum, so an old one in the folder is passed over.
    if (!entry.is_regular_file(ec) || entry.path().filename() == kSumsFileName) continue;
    ListedFile file{entry.path().filename().string(), {}};
    if (!SumOfFile(entry.path(), &file.sum)) return false;
    files.push_back(file);
  }
  if (ec) return false;
  std::ofstream out(folder / kSumsFileName, std::ios::binary);
  out << FormatSums(files);
  // Flushing before the test brings out write errors that buffering would hide until the stream
  // closes.
  return static_cast<bool>(out.flush());
}

// The cheap tests come first: existence, then length, then the bytes. A file of 7 bytes listed
// with 10 is reported without being read; with `bytes` false, damage that keeps the length goes
// unnoticed.
std::string CheckListedFile(const std::filesystem::path& host, const FileSum& listed, bool bytes) {
  const std::string name = host.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(host, ec)) return "the file " + name + " does not exist";
  const uint64_t size = std::filesystem::file_size(host, ec);
  if (ec) return "the file " + name + " cannot be read";
  // A file listed with length 0 is meant to be empty and passes on to the other tests.
  if (size == 0 && listed.size != 0) return "the file " + name + " is empty";
  if (size != listed.size)
    return "the file " + name + " is damaged: it has " + std::to_string(size) + " bytes, the installer wrote " +
           std::to_string(listed.size);
  if (!bytes) return "";
  FileSum sum;
  if (!SumOfFile(host, &sum)) return "the file " + name + " cannot be read";
  if (sum != listed) return "the file " + name + " is damaged: its bytes are not those the installer wrote";
  return "";
}

}  // namespace platform
