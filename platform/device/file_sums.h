// Check files: beside the files it copies into a device folder the installer
// writes "zelvo.sum", which lists each file's name, length and checksum, so
// that a program can tell a missing, short or damaged file before it loads it.
//
// The check file is text, one file a line, CR LF line ends:
//   zelvo.sum 1
//   <checksum, 16 hex digits> <length> <name>
//   end <checksum of every byte above this line>
// Names are device file names (no blank, no separator) and compare without
// regard to letter case. The checksum finds damage, not tampering.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char kSumsFileName[] = "zelvo.sum";

struct FileSum {
  uint64_t size = 0;
  uint64_t sum = 0;
  bool operator==(const FileSum&) const = default;
};

struct ListedFile {
  std::string name;
  FileSum sum;
  bool operator==(const ListedFile&) const = default;
};

// The checksum of bytes fed in pieces; the pieces' cut does not matter.
class CFileSummer {
 public:
  void Add(const void* data, size_t size);
  FileSum Result() const;

 private:
  uint64_t state_ = 0xcbf29ce484222325ULL;
  uint64_t size_ = 0;
  unsigned char tail_[8] = {};
  size_t tailSize_ = 0;
};

FileSum SumOfBytes(std::string_view bytes);
// False when the file cannot be read.
bool SumOfFile(const std::filesystem::path& file, FileSum* out);

// The check file's text of a list (in its order), and the list of a text;
// false for a text that is cut, altered or not a check file.
std::string FormatSums(const std::vector<ListedFile>& files);
bool ParseSums(std::string_view text, std::vector<ListedFile>* files);

// The entry of `name` (letter case ignored), or null.
const ListedFile* FindListed(const std::vector<ListedFile>& files, std::string_view name);
// Adds the entry or replaces the one of the same name.
void SetListed(std::vector<ListedFile>* files, const ListedFile& file);
// Removes the entry of `name`; false when there was none.
bool RemoveListed(std::vector<ListedFile>* files, std::string_view name);

// Writes the check file of a host folder laid out by hand (tests, tools),
// listing every regular file in it as an installer would; false on failure.
bool WriteCheckFileOf(const std::filesystem::path& folder);

// What is wrong with the file at `host` against the length and (with
// `bytes`) the checksum the installer wrote, as a sentence that names the
// file; empty when it matches.
std::string CheckListedFile(const std::filesystem::path& host, const FileSum& listed, bool bytes = true);

}  // namespace platform
