// The development corpus: the English and Spanish editions of the Debian
// Administrator's Handbook (Debian package debian-handbook), read from their
// HTML and aligned by file and paragraph order. A file counts when both
// editions hold the same number of paragraphs; a pair counts when both sides
// are prose (no code, no nested block), of 8 to 60 words, with as many
// sentences each, and the Spanish edition has translated it (a paragraph it
// left in English is no pair).
#pragma once

#include <string>
#include <vector>

namespace quality {

// Where the package puts the two editions (html/en-US, html/es-ES).
constexpr const char* kHandbookRoot = "/usr/share/doc/debian-handbook/html";

struct HandbookParagraph {
  std::string file;  // the HTML file's name, the same in both editions
  int paragraph;     // 0-based among the file's paragraphs
  std::string english;
  std::string spanish;
};

// The aligned pairs of ROOT/en-US and ROOT/es-ES in file-name order. When
// either edition's folder cannot be read: nothing, and *error says which.
std::vector<HandbookParagraph> ReadHandbook(const std::string& root, std::string* error);

// The paragraphs of one HTML page, as plain text with the blanks folded; a
// paragraph that is not prose is empty (it still counts for the order).
std::vector<std::string> HandbookProse(const std::string& html);

}  // namespace quality
