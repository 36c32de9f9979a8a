// Documents by extension: which format a name means, reading and writing it.
#include <algorithm>
#include <cctype>

#include "app/formats/document_formats.h"

namespace formats {
namespace {

struct Extension {
  // Kept with its point, as ExtensionOf returns it.
  std::string_view text;
  DocFormat format;
  bool opened, written;
};
// A format added here also needs a case in DecodeDocument, which otherwise answers kNoReader, and
// in EncodeDocument, which otherwise writes plain text.
constexpr Extension kExtensions[] = {
    {".txt", DocFormat::kText, true, true},          {".rtf", DocFormat::kRichText, true, true},
    {".psw", DocFormat::kPocketWord, true, false},   {".pwi", DocFormat::kPocketInk, true, false},
    {".htm", DocFormat::kWebPage, false, true},      {".pwd", DocFormat::kPocketWordRtf, true, true},
};

// Null for kNone and kOther, which have no row; callers must test for it.
const Extension* FindFormat(DocFormat format) {
  for (const Extension& e : kExtensions)
    if (e.format == format) return &e;
  return nullptr;
}

// The extension of the file name (from its last point on), or empty.
std::string_view ExtensionOf(std::string_view path) {
  const size_t name = path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1;
  const size_t point = path.rfind('.');
  // A point in a folder name does not count: in "/a.b/notes" the point is at 2 and the name starts
  // at 5, so the result is empty. A name ending in a point yields ".", which FormatOfPath reports
  // as kOther.
  return point == std::string_view::npos || point < name ? std::string_view() : path.substr(point);
}

// The casts matter: std::tolower is undefined for negative values, which a plain char of a UTF-8
// name can have.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The plain text of a file, without its NULs (counted in notes).
std::u16string DecodeTextFile(const std::string& bytes, int16_t language, ReadNotes& notes) {
  std::u16string text = DecodePlainText(bytes, language, &notes.firstBadLine);
  const size_t before = text.size();
  // NULs go only after decoding, since in UTF-16 input a zero byte is half of an ordinary
  // character. "a", NUL, "b" becomes "ab" with droppedNuls 1.
  text.erase(std::remove(text.begin(), text.end(), u'\0'), text.end());
  notes.droppedNuls = before - text.size();
  return text;
}

FileStatus DecodeDocument(DocFormat format, const std::string& bytes, int16_t language,
                          std::u16string& text, ReadNotes& notes) {
  switch (format) {
    case DocFormat::kText: text = DecodeTextFile(bytes, language, notes); break;
    case DocFormat::kRichText:
      if (!ParseRichText(bytes, text)) return FileStatus::kEmpty;
      break;
    case DocFormat::kPocketWord:
    case DocFormat::kPocketInk:
      // Only the rich-text form can be read; the binary form has no published layout.
      if (!ParseRichText(bytes, text)) return FileStatus::kNoReader;
      break;
    default: return FileStatus::kNoReader;
  }
  // Reached with bytes but no text when, for example, a text file holds only a byte-order mark or
  // only NULs.
  return text.empty() ? FileStatus::kEmpty : FileStatus::kOk;
}

std::string EncodeDocument(DocFormat format, std::u16string_view text, int16_t language) {
  switch (format) {
    case DocFormat::kWebPage: return BuildWebPage(text, language);
    case DocFormat::kPocketWordRtf: return BuildPocketWordRtf(text, language);
    case DocFormat::kRichText: return BuildRichText(text, language);
    // Stands for kText: WriteDocument has already turned away the formats that are not written.
    default: return EncodeCodePageText(text);
  }
}

}  // namespace

DocFormat FormatOfPath(std::string_view path) noexcept {
  const std::string_view extension = ExtensionOf(path);
  if (extension.empty()) return DocFormat::kNone;
  for (const Extension& e : kExtensions)
    if (EqualsNoCase(extension, e.text)) return e.format;
  return DocFormat::kOther;
}

bool IsOpenFormat(DocFormat format) noexcept {
  const Extension* e = FindFormat(format);
  return e && e->opened;
}

bool IsWriteFormat(DocFormat format) noexcept {
  const Extension* e = FindFormat(format);
  return e && e->written;
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
  const std::string_view old = ExtensionOf(path);
  // The old extension is a suffix of path or empty, so cutting by its length is enough: "a.rtf"
  // with ".txt" gives "a.txt".
  std::string out(path.substr(0, path.size() - old.size()));
  return out.append(extension);
}

FileStatus ReadDocument(const std::string& path, int16_t language, std::u16string& text,
                        ReadNotes* notes) noexcept {
  ReadNotes none;
  ReadNotes& said = notes ? *notes : none;
  // Reset before anything can fail, so notes from an earlier document do not survive an early
  // return.
  said = ReadNotes();
  try {
    text.clear();
    const DocFormat format = FormatOfPath(path);
    std::string bytes;
    // The file is read before its format is judged, so a missing .htm file gives kCannotOpen, not
    // kNoReader.
    const FileStatus read = ReadWholeFile(path, bytes);
    if (read != FileStatus::kOk) return read;
    if (bytes.empty()) return FileStatus::kEmpty;
    return DecodeDocument(format, bytes, language, text, said);
  } catch (...) {
    // Drops whatever was decoded before the exception, so the caller does not get part of a
    // document.
    text.clear();
    return FileStatus::kTooLarge;  // only allocation can throw here
  }
}

FileStatus WriteDocument(const std::string& path, std::u16string_view text,
                         int16_t language) noexcept {
  try {
    const DocFormat format = FormatOfPath(path);
    if (!IsWriteFormat(format)) return FileStatus::kNotWritable;
    // The whole document is encoded in memory first; if that throws, the old file has not been
    // touched.
    return WriteFileAtomically(path, EncodeDocument(format, text, language));
  } catch (...) {
    return FileStatus::kWriteFailed;
  }
}

}  // namespace formats
