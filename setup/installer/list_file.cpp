// Reading and splitting list files.
#include "setup/installer/list_file.h"

#include <fstream>
#include <sstream>

namespace setup {

// "a.dll\r\n note\nb.dll" gives "a.dll" and "b.dll": the CR goes with its LF, the line starting
// with a blank is dropped, and the last line needs no LF.
std::vector<std::string> SplitListLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    bytes = lf == std::string_view::npos ? std::string_view{} : bytes.substr(lf + 1);
    // Only a CR goes with the LF: a list with bare LF line ends keeps every letter.
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = line.substr(0, line.find('\0'));
    if (!line.empty() && line.front() == ' ') continue;
    lines.emplace_back(line);
  }
  return lines;
}

bool ReadListFile(const std::filesystem::path& file, std::vector<std::string>* lines) {
  lines->clear();
  std::error_code ec;
  // Asked first because opening a folder as a stream can succeed on some systems. The error code
  // keeps a missing file from throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  // An empty file sets the fail bit on `bytes` and not on `in`, so it counts as a list without
  // lines.
  bytes << in.rdbuf();
  if (in.bad()) return false;
  *lines = SplitListLines(bytes.str());
  return true;
}

std::string ListFileName(std::string_view line) { return std::string(line.substr(0, line.find(' '))); }

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/") == std::string_view::npos;
}

namespace {

// The field that starts at `at`, up to the next comma (or the end).
std::string_view TakeField(std::string_view line, size_t* at, bool toEnd) {
  // The caller makes sure that *at lies inside the line. From "HKLM, Key" the first call takes
  // "HKLM" and moves *at from 0 to 6, past comma and blank.
  std::string_view rest = line.substr(*at);
  size_t comma = toEnd ? std::string_view::npos : rest.find(',');
  std::string_view field = rest.substr(0, comma);
  *at = comma == std::string_view::npos ? line.size() : *at + comma + 1;
  // The separator's blank: one, when there is one.
  if (*at < line.size() && line[*at] == ' ') ++*at;
  return field;
}

// Trims before it replaces, so white space at the end of installDir itself would stay.
std::string PrepareData(std::string_view data, std::string_view installDir) {
  size_t end = data.find_last_not_of(" \t\r\n\v\f");
  std::string text(data.substr(0, end == std::string_view::npos ? 0 : end + 1));
  constexpr std::string_view kInstallDir = "%InstallDir%";
  size_t at = text.find(kInstallDir);
  if (at != std::string::npos) text.replace(at, kInstallDir.size(), installDir);
  return text;
}

}  // namespace

RegistryEntry ParseRegistryLine(std::string_view line, bool dataTakesRest, std::string_view installDir) {
  RegistryEntry entry;
  size_t at = 0;
  std::string* fields[] = {&entry.root, &entry.key, &entry.valueName, &entry.typeFlag};
  for (std::string* field : fields) {
    // A line that ends early leaves its remaining fields empty.
    bool more = at < line.size();
    *field = more ? std::string(TakeField(line, &at, false)) : std::string();
  }
  // With "HKLM, K, V, T, a,b" the data is "a,b" when dataTakesRest is set, otherwise "a".
  std::string_view data = at < line.size() ? TakeField(line, &at, dataTakesRest) : std::string_view{};
  entry.data = PrepareData(data, installDir);
  return entry;
}

}  // namespace setup
