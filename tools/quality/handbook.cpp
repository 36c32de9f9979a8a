// Reading the handbook corpus; see handbook.h.
#include "handbook.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sentence_table.h"

namespace fs = std::filesystem;

namespace quality {

namespace {

// Matched literally: a div with further attributes or another spacing does not open a paragraph.
constexpr const char kOpen[] = "<div class=\"para\">";
constexpr int kFewestWords = 8;
constexpr int kMostWords = 60;

// Tags that make a paragraph something other than running prose.
bool HoldsNonProse(const std::string& inner) {
  // Searched in the raw HTML, so this has to run before PlainText removes the tags. The open ends
  // let tags with attributes match too.
  static const char* const kTags[] = {"<div", "<pre", "<code", "<table", "<ul", "<ol", "<sup"};
  return std::any_of(std::begin(kTags), std::end(kTags),
                     [&](const char* tag) { return inner.find(tag) != std::string::npos; });
}

// The text without its tags, the three entities the book uses read, blanks
// folded to one.
std::string PlainText(const std::string& inner) {
  // One pass, never rereading its own output: "&amp;lt;" becomes "&lt;" and stays so. A tag leaves
  // no blank behind, and blanks on both sides of a tag fold into one because the test looks at the
  // last character written. Other entities are copied as they stand.
  std::string text;
  bool in_tag = false;
  for (size_t i = 0; i < inner.size(); ++i) {
    const char c = inner[i];
    if (in_tag) {
      in_tag = c != '>';
      continue;
    }
    if (c == '<') {
      in_tag = true;
      continue;
    }
    if (c == '&') {
      static const std::pair<const char*, char> kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
      bool read = false;
      for (const auto& [name, letter] : kEntities) {
        const std::string entity = name;
        if (inner.compare(i, entity.size(), entity) == 0) {
          text += letter;
          // Stops on the entity's last character; the loop's own step moves past it.
          i += entity.size() - 1;
          read = true;
          break;
        }
      }
      if (read) continue;
    }
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank) {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

int Words(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string word; in >> word;) ++n;
  return n;
}

// A stop (. ! ? :) before a blank or at the end.
int Sentences(const std::string& text) {
  // Looks for a plain space only, which is enough after PlainText. "3.5" has no stop, "..." has
  // one, and an abbreviation before a blank counts as one; the number serves only to compare the
  // two editions.
  int n = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if ((text[i] == '.' || text[i] == '!' || text[i] == '?' || text[i] == ':') &&
        (i + 1 == text.size() || text[i + 1] == ' '))
      ++n;
  return n;
}

}  // namespace

std::vector<std::string> HandbookProse(const std::string& html) {
  std::vector<std::string> paragraphs;
  const std::string open = kOpen;
  for (size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
    const size_t start = at + open.size();
    // The matching close, past the divs nested inside.
    size_t end = start;
    // Each "<div" raises the depth and each "</div>" lowers it, whichever comes first, until the
    // paragraph's own close brings it to 0. For a<div>b</div>c</div> the depth runs 1, 2, 1, 0.
    for (int depth = 1; depth > 0;) {
      const size_t inner = html.find("<div", end);
      const size_t close = html.find("</div>", end);
      // An unclosed paragraph ends the page; those before it are kept.
      if (close == std::string::npos) return paragraphs;
      if (inner != std::string::npos && inner < close) {
        ++depth;
        end = inner + 4;
      } else {
        --depth;
        end = close + 6;
      }
    }
    // end lies just past the closing "</div>", whose 6 characters are taken off again.
    const std::string inner = html.substr(start, end - 6 - start);
    paragraphs.push_back(HoldsNonProse(inner) ? std::string() : PlainText(inner));
    // Going on after the close means a paragraph nested in another is not listed separately.
    at = end;
  }
  return paragraphs;
}

std::vector<HandbookParagraph> ReadHandbook(const std::string& root, std::string* error) {
  const fs::path english_dir = fs::path(root) / "en-US";
  const fs::path spanish_dir = fs::path(root) / "es-ES";
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(english_dir, ec))
    if (entry.path().extension() == ".html") files.push_back(entry.path().filename().string());
  if (ec || !fs::is_directory(spanish_dir)) {
    *error = "cannot read " + (ec ? english_dir : spanish_dir).string();
    return {};
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  std::vector<HandbookParagraph> pairs;
  for (const std::string& file : files) {
    std::string english_html;
    std::string spanish_html;
    // A page that cannot be read in either edition is passed over without setting *error.
    if (!ReadWholeFile((english_dir / file).string(), &english_html) ||
        !ReadWholeFile((spanish_dir / file).string(), &spanish_html))
      continue;
    const std::vector<std::string> english = HandbookProse(english_html);
    const std::vector<std::string> spanish = HandbookProse(spanish_html);
    // Paragraphs are paired by position alone, so with one missing every later pair could be
    // wrong; the whole page is dropped.
    if (english.size() != spanish.size()) continue;
    for (size_t i = 0; i < english.size(); ++i) {
      const int english_words = Words(english[i]);
      const int spanish_words = Words(spanish[i]);
      // Both word limits are inclusive. Paragraphs that are not prose arrive empty and fail the
      // lower one here, after having held their place in the numbering.
      if (english_words < kFewestWords || english_words > kMostWords || spanish_words < kFewestWords ||
          spanish_words > kMostWords || Sentences(english[i]) != Sentences(spanish[i]) || english[i] == spanish[i])
        continue;
      pairs.push_back({file, static_cast<int>(i), english[i], spanish[i]});
    }
  }
  return pairs;
}

}  // namespace quality
