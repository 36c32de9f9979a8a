/*
 * Turns a component's list name and the lines of its lists into records of what goes where on the
 * device. ComponentOfList comes first: the Component it fills gives PlaceFile its default folder
 * and ParseRegistryLine the text for "%InstallDir%". ReadListLines drops comments and empty lines,
 * and the other two functions each take one line of the kind it keeps. Nothing is remembered
 * between calls.
 */
#include "tools/translate/install_lists.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/device/name_fold.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"

namespace {

// The installer's line table holds this many lines.
constexpr size_t kMaxListLines = 256;

// List names that the kernel component redirects, and the launcher.
struct Placement {
  const char16_t* listName;
  bool kernelOnly;
  const char16_t* folder;
  const char16_t* deviceName;  // null: unchanged
};
constexpr Placement kPlacements[] = {
    {u"tavrim.dll", true, u"\\Windows\\AppMgr", u"Pocket Zelvo.dll"},
    {u"zelvo.unl", true, u"\\Windows", u"Pocket Zelvo 4.0.unload"},
    {u"pzlaunch.exe", false, u"\\Windows", nullptr},
};
static_assert(sizeof(kPlacements) / sizeof(kPlacements[0]) == 3);

struct TypeFlag {
  const char* flag;
  DWORD type;
  bool number;  // data read as a decimal number
  bool empty;   // no data
};
constexpr TypeFlag kTypeFlags[] = {
    {"0x00000002", platform::REG_SZ, false, false},
    {"0x00010003", platform::REG_DWORD, true, false},
    {"0x00000000", platform::REG_SZ, false, true},
};
static_assert(sizeof(kTypeFlags) / sizeof(kTypeFlags[0]) == 3);

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The leading decimal digits as four bytes, lowest first: "258" gives 2, 1, 0, 0. Text without a
// leading digit gives zero, and a value past 32 bits wraps.
std::vector<uint8_t> NumberData(const std::string& text) {
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 24)};
}

}  // namespace

bool ComponentOfList(const std::string& listName, const std::u16string& destination, Component* out) {
  std::string name = Lower(listName);
  if (name == "install") {
    *out = {ComponentKind::kKernel, "", destination};
    return true;
  }
  if (name == "installhelp") {
    *out = {ComponentKind::kHelp, "", u"\\Windows\\Pocket Zelvo Help"};
    return true;
  }
  // "install" and two letters make 9 characters, "extra" makes 14. The length is tested before
  // name[7] and name[8] are read.
  bool module = name.size() == 9 || (name.size() == 14 && name.substr(9) == "extra");
  if (name.rfind("install", 0) != 0 || !module || !std::isalpha(static_cast<unsigned char>(name[7])) ||
      !std::isalpha(static_cast<unsigned char>(name[8])))
    return false;
  // Upper case whatever the list name has, so "installes" and "installES" share one folder.
  std::string prefix = listName.substr(7, 2);
  std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](unsigned char c) { return std::toupper(c); });
  *out = {ComponentKind::kDirection, prefix, destination + u"\\" + platform::Utf8ToUtf16(prefix)};
  return true;
}

bool ReadListLines(const std::string& path, std::vector<std::string>* lines, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read the list " + path;
    return false;
  }
  std::stringstream whole;
  whole << in.rdbuf();
  std::string line;
  std::istringstream split(whole.str());
  while (std::getline(split, line, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ' ') continue;
    lines->push_back(line);
  }
  // Comments and empty lines do not count towards the limit, but lines already in the caller's
  // vector do, since it is not cleared here.
  if (lines->size() > kMaxListLines) {
    *error = "the list " + path + " holds more than 256 lines, more than the installer reads";
    return false;
  }
  return true;
}

FileEntry PlaceFile(const std::string& line, const Component& component) {
  FileEntry entry;
  entry.listName = line.substr(0, line.find(' '));
  entry.folder = component.folder;
  entry.deviceName = platform::Utf8ToUtf16(entry.listName);
  for (const Placement& p : kPlacements) {
    if (!platform::SameName(entry.deviceName, p.listName)) continue;
    // Outside the kernel component a file of the same name keeps the component's folder and its
    // own name.
    if (p.kernelOnly && component.kind != ComponentKind::kKernel) continue;
    entry.folder = p.folder;
    if (p.deviceName) entry.deviceName = p.deviceName;
  }
  return entry;
}

bool ParseRegistryLine(const std::string& line, const Component& component, RegistryEntry* out,
                       std::string* error) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Only the first four commas separate, so in "HKLM, K, N, 0x00000002, a, b" the data are "a, b".
  while (fields.size() < 4) {
    size_t comma = line.find(',', start);
    if (comma == std::string::npos) break;
    fields.push_back(line.substr(start, comma - start));
    start = comma + 2;  // the comma and the blank after it
  }
  // A line that ends right at its fourth comma puts start one past the size, where substr would
  // throw. Start equal to the size is allowed and means empty data.
  if (fields.size() < 4 || start > line.size()) {
    *error = "a registry line needs five fields: " + line;
    return false;
  }
  std::string data = line.substr(start);
  // For data all blank the search gives npos, and adding 1 wraps to 0, so everything is erased.
  data.erase(data.find_last_not_of(" \t\r\n") + 1);
  std::string folder = platform::Utf16ToUtf8(component.folder);
  if (size_t at = data.find("%InstallDir%"); at != std::string::npos) data.replace(at, 12, folder);
  if (platform::HiveByName(fields[0]) == platform::RegistryStore::kNoKey) {
    *error = "unknown registry root \"" + fields[0] + "\" in: " + line;
    return false;
  }
  std::string flag = fields[3].substr(0, fields[3].find(' '));
  const TypeFlag* type = nullptr;
  for (const TypeFlag& t : kTypeFlags)
    if (flag == t.flag) type = &t;
  if (!type) {
    *error = "unknown type flag \"" + flag + "\" in: " + line;
    return false;
  }
  // Written only after every check has passed, so a refused line leaves *out as it was.
  out->root = fields[0];
  out->key = platform::Utf8ToUtf16(fields[1]);
  out->name = platform::Utf8ToUtf16(fields[2]);
  out->type = type->type;
  if (type->number)
    out->data = NumberData(data);
  else if (!type->empty)
    out->data = platform::StringData(platform::Utf8ToUtf16(data));
  else
    out->data.clear();
  return true;
}
