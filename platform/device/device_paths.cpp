// Device paths to host paths: parts checked, looked up without regard to case,
// and kept inside the device root.
#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/name_fold.h"
#include "platform/text/utf.h"

namespace platform {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// Characters the device refuses in a name; ':' also stands for drives and streams.
bool IsRefusedChar(char16_t c) {
  return c < 0x20 || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
         c == u'|';
}

// The parts of a device path; "." and empty parts drop out. False for a
// refused character or a ".." part.
bool SplitDevicePath(std::u16string_view path, std::vector<std::u16string>* parts, std::string* why) {
  std::u16string part;
  auto flush = [&]() -> bool {
    if (part == u"..") {
      *why = "it climbs out with \"..\"";
      return false;
    }
    if (!part.empty() && part != u".") parts->push_back(part);
    part.clear();
    return true;
  };
  for (char16_t c : path) {
    if (IsSeparator(c)) {
      if (!flush()) return false;
    } else if (IsRefusedChar(c)) {
      *why = c == u':' ? "it names a drive or a stream" : "it holds a character the device refuses";
      return false;
    } else {
      part.push_back(c);
    }
  }
  return flush();
}

// The entry of `folder` whose name is `part` written in any case: the exact
// name when it exists, else the first matching entry in name order, else
// `part` itself.
std::string FindEntry(const std::filesystem::path& folder, const std::u16string& part) {
  std::string exact = Utf16ToUtf8(part);
  std::error_code ec;
  if (std::filesystem::symlink_status(folder / exact, ec).type() != std::filesystem::file_type::not_found &&
      !ec)
    return exact;
  std::vector<std::string> matches;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (SameName(Utf8ToUtf16(name), part)) matches.push_back(name);
  }
  if (matches.empty()) return exact;
  return *std::min_element(matches.begin(), matches.end());
}

// Whether `path`, with its symbolic links followed, still lies in `root`.
bool StaysInside(const std::filesystem::path& root, const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, ec);
  if (ec) return false;
  std::filesystem::path realPath = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  auto [rootEnd, pathAt] = std::mismatch(realRoot.begin(), realRoot.end(), realPath.begin(), realPath.end());
  return rootEnd == realRoot.end();
}

}  // namespace

bool Device::MapPath(std::u16string_view devicePath, std::filesystem::path* out, std::string* error) const {
  std::vector<std::u16string> parts;
  std::string why;
  if (!SplitDevicePath(devicePath, &parts, &why)) {
    if (error) *error = "the device path \"" + Utf16ToUtf8(devicePath) + "\" is refused: " + why;
    return false;
  }
  std::filesystem::path host = root_;
  for (const std::u16string& part : parts) host /= FindEntry(host, part);
  if (!StaysInside(root_, host)) {
    if (error) *error = "the device path \"" + Utf16ToUtf8(devicePath) + "\" leads outside the device";
    return false;
  }
  if (out) *out = host;
  return true;
}

bool Device::MapPath(std::string_view devicePathUtf8, std::filesystem::path* out, std::string* error) const {
  return MapPath(Utf8ToUtf16(devicePathUtf8), out, error);
}

}  // namespace platform
