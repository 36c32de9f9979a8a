// Helpers shared by the fuzz targets: a scratch folder of the process for the
// readers that take a file name, and a check that stops the run with a message
// (a failed check is a finding like a sanitizer report).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// The line between the file list and the registry list of an install-lists
// input.
inline constexpr char kListSeparator[] = "\n--reg--\n";
// The end of each value of a registry-paths input.
inline constexpr char kValueEnd[] = "\xFF\xFF";

// A folder of this process under /dev/shm (else $TMPDIR, else /tmp), made on
// first use and removed when the process exits normally.
const std::filesystem::path& ScratchFolder();

// Writes the bytes to ScratchFolder()/name, replacing what was there; answers
// the path. Aborts when the file cannot be written (the run would test nothing).
std::string WriteScratchFile(std::string_view name, const uint8_t* data, size_t size);

// Prints "fuzz check failed: what" and aborts.
[[noreturn]] void CheckFailed(const char* what, const char* file, int line);

// The bytes up to the first occurrence of `separator` and those after it; the
// whole input and nothing when there is none.
struct SplitInput {
  std::string_view first;
  std::string_view rest;
};
SplitInput SplitAt(const uint8_t* data, size_t size, std::string_view separator);

}  // namespace fuzz

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::fuzz::CheckFailed(#condition, __FILE__, __LINE__))
