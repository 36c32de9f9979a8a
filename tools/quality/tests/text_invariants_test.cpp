// Text in is text out, checked without a reference: the handbook's prose in
// each direction (the edition in the source language) (some lines indented, bulleted, with blank runs between
// sentences, blank lines and lines of blanks around them) and a table of
// hostile lines go through zelvo-translate, and each class of violation is
// counted. A class may have at most its known count (kKnown); a count below
// it is reported so the table can be tightened.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/text/utf.h"
#include "testing/lexicon.h"
#include "tools/quality/handbook.h"
#include "tools/quality/sentence_table.h"

namespace fs = std::filesystem;

namespace {

// The text through zelvo-translate in one run.
std::string Translate(const std::string& direction, const std::string& text) {
  const fs::path dir = fs::temp_directory_path() / ("zelvo-invariants-" + direction + "-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << text;
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + ZELVO_TRANSLATE + " --device " +
                              ZELVO_BUILT_DEVICE + " --direction " + direction + " --no-training --jobs 2 < " +
                              (dir / "in").string() + " > " + (dir / "out").string() + " 2> " + (dir / "err").string();
  const int status = std::system(command.c_str());
  std::string out;
  std::string err;
  quality::ReadWholeFile((dir / "out").string(), &out);
  quality::ReadWholeFile((dir / "err").string(), &err);
  fs::remove_all(dir);
  EXPECT_EQ(status, 0) << err;
  return out;
}

// Every line, the empty ones too; a final line end opens no line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Each line through zelvo-translate in one run; none for no lines.
std::vector<std::string> TranslateLines(const std::string& direction, const std::vector<std::u16string>& lines) {
  if (lines.empty()) return {};
  std::string text;
  for (const std::u16string& line : lines) text += platform::Utf16ToUtf8(line) + "\n";
  return Lines(Translate(direction, text));
}

// Hostile lines: what the engines' tokenising and the hosts got wrong once.
const char* const kHostileSpanish[] = {
    "Kaucký vive en Havířov.",
    "El señor Dvořák y la señora Kužel comen pan en Łódź.",
    "  - El gato come.",
    "\tEl perro duerme.",
    "El perro come.   La niña duerme.\tEl gato bebe.",
    "   ",
    "",
    "Juan dijo \"hola\" ayer.",
    "Tengo -5 euros y /home/juan.",
    "Visite https://x.com o <ana@x.com> hoy.",
    "Ver https://example.org/a?id=5&x=1#top ahora.",
    "a&b C# #1 C++ -- fin.",
    "Los sociodemócratas ganaron.",
    "<p>El perro <b>come</b> pan.</p>",
    "Pago 350 euros el 12/05/2024 a las 10:30.",
    "  * Škoda y Dvořák llegan.  ",
    "@",
    "@ a",
    "Dijo «hola» y «buenos días» a Juan.",
    "Usa GTK+ (el 75%).",
};
const char* const kHostileEnglish[] = {
    "Kaucký lives in Havířov's house.",
    "Mr Dvořák and Mrs Kužel eat bread in Łódź.",
    "  - The cat eats.",
    "\tThe dog sleeps.",
    "The dog eats.   The girl sleeps.\tThe cat drinks.",
    "   ",
    "",
    "\"\"\"Yes\"\"\" she said.",
    "He is well-known.",
    "I have -5 euros and /home/john.",
    "Visit https://x.com or <ana@x.com> today.",
    "See https://example.org/a?id=5&x=1#top now.",
    "a&b C# #1 C++ -- end.",
    "The so-called experts came.",
    "<p>The dog <b>eats</b> bread.</p>",
    "I paid 350 euros on 12/05/2024 at 10:30.",
    "  * Škoda and Dvořák arrive.  ",
    "It uses GTK+ (75%).",
};

// Paragraphs of prose per direction: enough for every kind of sentence the
// handbook has, few enough for a run well under a minute.
constexpr size_t kProseParagraphs = 700;

// The first prose paragraphs of one edition of the handbook, in file-name
// order, every seventh given a layout of its own so the hosts' layout rules
// meet real sentences.
std::vector<std::string> ProseLines(bool spanish) {
  const fs::path folder = fs::path(quality::kHandbookRoot) / (spanish ? "es-ES" : "en-US");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".html") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> paragraphs;
  for (const fs::path& file : files) {
    std::string html;
    EXPECT_TRUE(quality::ReadWholeFile(file.string(), &html)) << file;
    for (const std::string& paragraph : quality::HandbookProse(html))
      if (!paragraph.empty() && paragraphs.size() < kProseParagraphs) paragraphs.push_back(paragraph);
  }
  std::vector<std::string> lines;
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    std::string line = paragraphs[i];
    switch (i % 7) {
      case 1: line = "  " + line; break;
      case 2: line = "\t" + line; break;
      case 3: line = "  - " + line; break;
      case 4:
        if (size_t end = line.find(". "); end != std::string::npos) line.replace(end, 2, ".   ");
        break;
      case 5: line += "  "; break;
      case 6:
        lines.push_back(line);
        lines.push_back("");
        line = "    ";
        break;
    }
    lines.push_back(line);
  }
  return lines;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

size_t Count(std::u16string_view text, std::u16string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::u16string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::u16string Upper(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 0x20);
  return text;
}

// The blanks and a list mark that start a line.
std::u16string Layout(std::u16string_view line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i + 1 < line.size() && std::u16string_view(u"-*").find(line[i]) != std::u16string_view::npos &&
      IsBlank(line[i + 1]))
    i += 2;
  return std::u16string(line.substr(0, i));
}

std::vector<std::u16string> Tokens(std::u16string_view line) {
  std::vector<std::u16string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    std::u16string token(line.substr(i, end - i));
    // Marks around a word that are not part of it.
    const std::u16string_view opening = u"([{<\"'\u00BF\u00A1";
    const std::u16string_view closing = u".,;:!?)]}>\"'";
    while (!token.empty() && opening.find(token.front()) != std::u16string_view::npos) token.erase(0, 1);
    while (!token.empty() && closing.find(token.back()) != std::u16string_view::npos) token.pop_back();
    if (!token.empty()) tokens.push_back(token);
    i = end;
  }
  return tokens;
}

// Latin letters, Greek and Cyrillic ones.
bool IsWordLetter(char16_t c) { return IsLetter(c) || (c >= 0x370 && c <= 0x52F); }

std::vector<std::u16string> Words(std::u16string_view line) {
  std::vector<std::u16string> words;
  for (size_t i = 0; i < line.size();) {
    if (!IsWordLetter(line[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < line.size() && IsWordLetter(line[end])) ++end;
    words.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// The classes of violation.
enum Violation {
  kLineCount,
  kLayout,
  kBlankRuns,
  kControl,
  kInternalMark,
  kCopiedWord,
  kNumber,
  kAddress,
  kSymbol,
  kName,
  kViolationCount
};
constexpr const char* kViolationNames[] = {
    "line count",          "leading blanks or list mark", "blank runs between sentences",
    "control character",   "internal mark",               "copied word doubled or extended",
    "number changed",      "URL, e-mail or path changed", "symbol token changed",
    "name outside code page 850 changed"};
static_assert(sizeof(kViolationNames) / sizeof(kViolationNames[0]) == kViolationCount);

// Known counts per class, the rest 0 (none is left open now).
struct Known {
  Violation violation;
  size_t spanishEnglish;
  size_t englishSpanish;
};
constexpr std::array<Known, 0> kKnown{};

struct Report {
  size_t counts[kViolationCount] = {};
  std::map<int, std::vector<std::string>> examples;
  void Add(Violation v, const std::u16string& in, const std::u16string& out, const std::u16string& what) {
    ++counts[v];
    if (examples[v].size() < 3)
      examples[v].push_back(platform::Utf16ToUtf8(u"[" + what + u"] " + in + u" => " + out));
  }
};

// A whole number with thousands points ("1.500") is written with commas in
// English ("1,500"): that form keeps the number too.
std::u16string EnglishThousands(const std::u16string& token) {
  if (token.size() < 5 || token.find(u'.') == std::u16string::npos) return token;
  std::u16string english = token;
  size_t group = 0;
  for (size_t i = token.size(); i-- > 0;) {
    if (token[i] == u'.') {
      if (group != 3) return token;
      english[i] = u',';
      group = 0;
    } else if (IsDigit(token[i])) {
      ++group;
    } else {
      return token;
    }
  }
  return group >= 1 && group <= 3 ? english : token;
}

// A number with one decimal comma ("1,5") is written with a point in
// English ("1.5"): that form keeps the number too.
std::u16string EnglishDecimal(const std::u16string& token) {
  const size_t comma = token.find(u',');
  if (comma == std::u16string::npos || comma == 0 || comma + 1 == token.size() ||
      token.find_first_of(u",.", comma + 1) != std::u16string::npos || token.find(u'.') != std::u16string::npos ||
      !std::all_of(token.begin(), token.end(), [](char16_t c) { return IsDigit(c) || c == u','; }))
    return token;
  std::u16string english = token;
  english[comma] = u'.';
  return english;
}

// A word of the input that the output holds more often than the input: a
// doubling unless the translation of other words gives it. `counted` is the
// word itself or the word with an "s".
struct CopiedWord {
  size_t line;
  std::u16string word;
  std::u16string counted;
  size_t inCount;
  size_t outCount;
};

// What CheckLine leaves to a second run: copied words that come out more
// often, lines whose lone "&" did not come out as written.
struct Suspects {
  std::vector<CopiedWord> copied;
  std::vector<size_t> ampersands;
};

void CheckLine(const std::u16string& in, const std::u16string& out, Report& report, size_t line, Suspects& suspects) {
  std::vector<CopiedWord>& copied = suspects.copied;
  if (Layout(in) != Layout(out)) report.Add(kLayout, in, out, Layout(in));
  for (const std::u16string run : {u"   ", u".\t"})
    if (Count(out, run) < Count(in, run)) report.Add(kBlankRuns, in, out, run);
  for (char16_t c : out)
    if ((c < 0x20 || c == 0x7F) && in.find(c) == std::u16string::npos) {
      report.Add(kControl, in, out, u"control");
      break;
    }
  for (const std::u16string mark : {u"ZAJQ", u"AZJQ", u"@", u"#"})
    if (Count(Upper(out), mark) > Count(Upper(in), mark)) report.Add(kInternalMark, in, out, mark);
  for (size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i] == u'!' && out[i + 1] >= u'A' && out[i + 1] <= u'Z' && in.find(out.substr(i, 2)) == std::u16string::npos)
      report.Add(kInternalMark, in, out, out.substr(i, 2));
  const std::vector<std::u16string> inWords = Words(in);
  const std::vector<std::u16string> outWords = Words(out);
  auto count = [](const std::vector<std::u16string>& words, const std::u16string& word) {
    return std::count(words.begin(), words.end(), word);
  };
  for (const std::u16string& word : inWords) {
    if (word.size() < 6) continue;
    for (const std::u16string& counted : {word, word + u"s"}) {
      if (counted != word && word.back() != u's') continue;
      const size_t inCount = count(inWords, counted);
      const size_t outCount = count(outWords, counted);
      const bool seen = std::any_of(copied.begin(), copied.end(), [&](const CopiedWord& c) {
        return c.line == line && c.counted == counted;
      });
      if (outCount > inCount && !seen) copied.push_back({line, word, counted, inCount, outCount});
    }
    if (std::any_of(word.begin(), word.end(), [](char16_t c) { return c > 0xFF; }) && Count(out, word) < 1)
      report.Add(kName, in, out, word);
  }
  for (const std::u16string& token : Tokens(in)) {
    const bool address = token.find(u"://") != std::u16string::npos || token.find(u'@') != std::u16string::npos ||
                         (token.size() > 1 && token[0] == u'/');
    const bool number = std::all_of(token.begin(), token.end(), [](char16_t c) { return IsDigit(c) || c == u'-' || std::u16string_view(u".,:/").find(c) != std::u16string_view::npos; }) &&
                        std::any_of(token.begin(), token.end(), IsDigit);
    const bool symbol = token.find_first_of(u"&#+=*\\|~^_%$") != std::u16string::npos;
    const Violation v = address ? kAddress : number ? kNumber : kSymbol;
    size_t kept = Count(out, token);
    if (number && EnglishThousands(token) != token) kept += Count(out, EnglishThousands(token));
    if (number && EnglishDecimal(token) != token) kept += Count(out, EnglishDecimal(token));
    if (!(address || number || symbol) || kept >= Count(in, token)) continue;
    if (token == u"&" && Count(in, u" & ") > 0) {
      if (std::find(suspects.ampersands.begin(), suspects.ampersands.end(), line) == suspects.ampersands.end())
        suspects.ampersands.push_back(line);
      continue;
    }
    report.Add(v, in, out, token);
  }
}

// The line with every occurrence of the whole word replaced by a word that
// the engines copy and no translation gives.
std::u16string WithPlaceholder(std::u16string_view line, const std::u16string& word) {
  const std::u16string placeholder = IsLetter(word[0]) && word[0] < u'a' ? u"Qzxv" : u"qzxv";
  std::u16string result;
  for (size_t i = 0; i < line.size();) {
    size_t end = i;
    while (end < line.size() && IsWordLetter(line[end])) ++end;
    if (end == i) {
      result += line[i++];
      continue;
    }
    const std::u16string_view piece = line.substr(i, end - i);
    result += piece == word ? placeholder : std::u16string(piece);
    i = end;
  }
  return result;
}

// A copied word comes out more often than it went in only by as many times as
// the translation of the line with that word replaced gives it.
void CheckCopiedWords(const std::string& direction, const std::vector<std::u16string>& in,
                      const std::vector<std::u16string>& out, const std::vector<CopiedWord>& copied, Report& report) {
  std::vector<std::u16string> variants;
  for (const CopiedWord& c : copied) variants.push_back(WithPlaceholder(in[c.line], c.word));
  const std::vector<std::string> replaced = TranslateLines(direction, variants);
  ASSERT_EQ(replaced.size(), copied.size());
  for (size_t i = 0; i < copied.size(); ++i) {
    const CopiedWord& c = copied[i];
    const std::vector<std::u16string> words = Words(platform::Utf8ToUtf16(replaced[i]));
    const size_t given = std::count(words.begin(), words.end(), c.counted);
    if (c.outCount > c.inCount + given) report.Add(kCopiedWord, in[c.line], out[c.line], c.counted);
  }
}

// A lone "&" is read as the conjunction it stands for: the line must come
// out as it does with the conjunction written instead.
void CheckAmpersands(const std::string& direction, const std::vector<std::u16string>& in,
                     const std::vector<std::u16string>& out, const std::vector<size_t>& lines, Report& report) {
  const std::u16string conjunction = direction == "es-en" ? u" y " : u" and ";
  std::vector<std::u16string> variants;
  for (size_t line : lines) {
    std::u16string written = in[line];
    for (size_t at = written.find(u" & "); at != std::u16string::npos; at = written.find(u" & ", at + 1))
      written.replace(at, 3, conjunction);
    variants.push_back(written);
  }
  const std::vector<std::string> replaced = TranslateLines(direction, variants);
  ASSERT_EQ(replaced.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    if (platform::Utf8ToUtf16(replaced[i]) != out[lines[i]]) report.Add(kSymbol, in[lines[i]], out[lines[i]], u"&");
}

void ExpectInvariants(const std::string& direction, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const std::vector<std::string> out = Lines(Translate(direction, text));
  Report report;
  if (out.size() != lines.size()) report.Add(kLineCount, u"", u"", platform::Utf8ToUtf16(std::to_string(out.size())));
  std::vector<std::u16string> in16;
  std::vector<std::u16string> out16;
  Suspects suspects;
  for (size_t i = 0; i < std::min(out.size(), lines.size()); ++i) {
    in16.push_back(platform::Utf8ToUtf16(lines[i]));
    out16.push_back(platform::Utf8ToUtf16(out[i]));
    CheckLine(in16.back(), out16.back(), report, i, suspects);
  }
  CheckCopiedWords(direction, in16, out16, suspects.copied, report);
  CheckAmpersands(direction, in16, out16, suspects.ampersands, report);
  const bool spanish = direction == "es-en";
  for (int v = 0; v < kViolationCount; ++v) {
    size_t known = 0;
    for (const Known& k : kKnown)
      if (k.violation == v) known = spanish ? k.spanishEnglish : k.englishSpanish;
    std::string examples;
    for (const std::string& e : report.examples[v]) examples += "\n  " + e;
    std::printf("%s %s: %zu (known %zu)%s\n", direction.c_str(), kViolationNames[v], report.counts[v], known,
                examples.c_str());
    EXPECT_LE(report.counts[v], known) << direction << " " << kViolationNames[v] << examples;
  }
}

// The prose of the source language's edition, then the hostile lines.
void ExpectProseAndHostileLinesKept(const std::string& direction, const std::vector<std::string>& hostile) {
  if (!fs::is_directory(quality::kHandbookRoot)) GTEST_SKIP() << "needs the package debian-handbook";
  std::vector<std::string> lines = ProseLines(direction == "es-en");
  ASSERT_GE(lines.size(), 850u);
  lines.insert(lines.end(), hostile.begin(), hostile.end());
  ExpectInvariants(direction, lines);
}

TEST(TextInvariants, SpanishProseAndHostileLinesKeepWhatTheyMustKeep) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  ExpectProseAndHostileLinesKept("es-en", {std::begin(kHostileSpanish), std::end(kHostileSpanish)});
}

TEST(TextInvariants, EnglishProseAndHostileLinesKeepWhatTheyMustKeep) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  ExpectProseAndHostileLinesKept("en-es", {std::begin(kHostileEnglish), std::end(kHostileEnglish)});
}

// A paragraph past the engine's limit comes out as its sentences do on their own.
TEST(TextInvariants, LongParagraphIsCutBetweenSentences) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  struct Case {
    const char* direction;
    const char* sentence;
  };
  const Case cases[] = {{"es-en", "El perro de mi vecino come pan en la cocina todas las mañanas."},
                        {"en-es", "The dog of my neighbour eats bread in the kitchen every morning."}};
  for (const Case& c : cases) {
    std::string line;
    for (int i = 0; i < 560; ++i) line += (i ? " " : "") + std::string(c.sentence);
    const std::vector<std::string> out = Lines(Translate(c.direction, line + "\n" + c.sentence + "\n"));
    ASSERT_EQ(out.size(), 2u) << c.direction;
    std::string expected;
    for (int i = 0; i < 560; ++i) expected += (i ? " " : "") + out[1];
    EXPECT_EQ(out[0], expected) << c.direction;
  }
}

}  // namespace
