// The document file formats of the main program, apart from any window: plain
// 8-bit text, rich text (read and written by our own converter), the
// handheld's Pocket Word files (read when they hold rich text), and the web
// page and Pocket Word rich-text frames that are only written.
//
// Conventions: text is host text, UTF-16 in std::u16string, with paragraphs
// cut by LF, CR LF or CR; paths are native (UTF-8) file names. Languages are
// the product's ids (1 English, 2 Russian, 32 Spanish; 0 when no direction is
// known). The format of a file is decided by its extension alone, without
// regard to case. A file is never half written: the bytes go to a temporary
// file beside it that replaces it only when complete, so a failed save leaves
// the old file as it was. ReadDocument and WriteDocument never throw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

enum class DocFormat {
  kNone,           // the name has no extension
  kOther,          // an extension no command knows
  kText,           // .txt
  kRichText,       // .rtf
  kPocketWord,     // .psw
  kPocketInk,      // .pwi
  kWebPage,        // .htm
  kPocketWordRtf,  // .pwd
};

enum class FileStatus {
  kOk,
  kCannotOpen,   // missing, unreadable, or not a regular file
  kEmpty,        // no text in it (zero bytes, or a reader found none)
  kTooLarge,     // more than kMaxDocumentBytes
  kNoReader,     // a format that is not read, or a Pocket Word file in its binary form
  kNotWritable,  // a format that is not written; nothing was created
  kWriteFailed,  // the old file, when there was one, is as it was
};

// Files larger than this are refused on reading (a pane cannot show more).
constexpr size_t kMaxDocumentBytes = 32u << 20;

// The format named by the extension after the last point of the file name.
DocFormat FormatOfPath(std::string_view path) noexcept;
// The formats the Open command accepts (.psw .pwi .pwd .txt .rtf); .pwd is
// accepted but has no reader.
bool IsOpenFormat(DocFormat format) noexcept;
// The formats WriteDocument writes (.txt .htm .rtf .pwd).
bool IsWriteFormat(DocFormat format) noexcept;
// path with the extension of its file name (from its last point on) replaced
// by extension (".txt"), or extension appended when it has none.
std::string ReplaceExtension(std::string_view path, std::string_view extension);

// What a document's text could not keep of the file as stored.
struct ReadNotes {
  size_t firstBadLine = 0;  // of a plain text file: the first line not UTF-8 (1-based), 0 for none
  size_t droppedNuls = 0;   // NUL bytes left out (a pane cannot hold them)
  bool Whole() const { return firstBadLine == 0 && droppedNuls == 0; }
};

// Reads the text of a document; language decodes the lines of a plain text
// file that are not UTF-8 (the source language of the current direction).
// The text around a NUL byte is kept, the byte left out; notes, when given,
// say what was not read as stored.
FileStatus ReadDocument(const std::string& path, int16_t language, std::u16string& text,
                        ReadNotes* notes = nullptr) noexcept;
// Writes text as the format of path's extension; language is that of the
// side written (for the character set of the web page and the rich texts).
FileStatus WriteDocument(const std::string& path, std::u16string_view text,
                         int16_t language) noexcept;

// The pieces, also used on their own.
FileStatus ReadWholeFile(const std::string& path, std::string& bytes);
FileStatus WriteFileAtomically(const std::string& path, std::string_view bytes);
// Plain text as the main program and zelvo-translate read it: UTF-16 (little
// or big endian) after its byte-order mark; else UTF-8 line by line (lines
// end with LF; a byte-order mark is dropped), a line that is not valid UTF-8
// one byte per character in the Windows code page of language. A NUL byte
// stays as U+0000. *firstBadLine, when given, is the 1-based number of the
// first line read in the code page, 0 when there is none.
std::u16string DecodePlainText(std::string_view bytes, int16_t language, size_t* firstBadLine = nullptr);
// Plain text as it is saved: UTF-8, without a byte-order mark.
std::string EncodeCodePageText(std::u16string_view text);
// The paragraphs of text: cut at CR LF, CR or LF, each separator dropped
// whole; a separator at the very end opens no further paragraph; an empty
// text is one empty paragraph.
std::vector<std::u16string_view> SplitParagraphs(std::u16string_view text);
// CR LF and lone CR become LF, the line end of the panes.
std::u16string NormalizeLineEnds(std::u16string_view text);
// The web page of text, one paragraph per line, escaped for HTML.
std::string BuildWebPage(std::u16string_view text, int16_t language);
// The Pocket Word rich-text frame, one paragraph per line, escaped for RTF.
std::string BuildPocketWordRtf(std::u16string_view text, int16_t language);
// A rich-text document of text; every line end becomes one paragraph end, so
// ParseRichText gives the same text back.
std::string BuildRichText(std::u16string_view text, int16_t language);
// The text of the paragraphs of a rich-text document (starting "{\rtf" or
// "{\pwd"), paragraphs cut by LF; false when it is not rich text.
bool ParseRichText(std::string_view rtf, std::u16string& text);

}  // namespace formats
