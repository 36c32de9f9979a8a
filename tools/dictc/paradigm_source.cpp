/*
 * Parses the paradigm source files line by line into header values, entries and paradigms, then
 * turns each class-relative number into a code. Load sends every line through ParseLine, which
 * picks a parser by keyword; a paradigm line appends to paradigms_, and the letters and forms
 * lines after it work on the last one appended. Codes depend on header values that a later file
 * may still give, so letters lines wait in letters_ until Resolve, which runs only when every line
 * parsed. A layout line switches both the header names and the arithmetic of the code ranges.
 */
#include "tools/dictc/paradigm_source.h"

#include <algorithm>

namespace dictc {

namespace {

// Ties a class to its source keyword and, for the default layout, to its form limit. Each
// ParadigmClass value needs a row, because RowOf dereferences its search result without testing
// for the end.
struct ClassRow {
  ParadigmClass cls;
  const char* name;
  int formCountIndex;  // header value that bounds its forms
};
constexpr ClassRow kClasses[] = {
    {ParadigmClass::kSourceNoun, "source-noun", 6},
    {ParadigmClass::kSourceAdjective, "source-adjective", 7},
    {ParadigmClass::kSourceVerb, "source-verb", 8},
    {ParadigmClass::kTargetNoun, "target-noun", 9},
    {ParadigmClass::kTargetAdjective, "target-adjective", 10},
    {ParadigmClass::kTargetPronoun, "target-pronoun", 10},
    {ParadigmClass::kTargetVerb, "target-verb", 11},
};

struct HeaderName {
  int index;
  const char* name;
};
// Indexes without a name here, such as 0 to 4 and 12, can still be set by number, since
// ParseHeader falls back to the index.
constexpr HeaderName kHeaderNames[] = {
    {5, "target-verb-count"},      {6, "source-noun-forms"},      {7, "source-adjective-forms"},
    {8, "source-verb-forms"},      {9, "target-noun-forms"},      {10, "target-middle-forms"},
    {11, "target-verb-forms"},     {13, "source-noun-max"},       {14, "source-adjective-max"},
    {15, "source-verb-max"},       {16, "target-adjective-start"}, {17, "target-verb-start"},
};

// The English-to-Spanish layout ("layout english-spanish"): the source
// classes are the English inflection paradigms, the target ones the Spanish.
// Header values by index (0-based; the catalogue counts them from 1).
constexpr HeaderName kEnglishSpanishNames[] = {
    {0, "english-noun-base"},       {1, "english-adjective-base"}, {2, "english-verb-base"},
    {3, "spanish-noun-count"},      {4, "spanish-adjective-count"}, {5, "spanish-verb-count"},
    {6, "english-noun-count"},      {7, "english-adjective-count"}, {8, "english-verb-count"},
    {9, "spanish-noun-forms"},      {10, "spanish-adjective-forms"}, {11, "spanish-verb-forms"},
    {12, "english-noun-forms"},     {13, "english-adjective-forms"}, {14, "english-verb-forms"},
    {15, "spanish-noun-base"},      {16, "spanish-adjective-base"}, {17, "spanish-verb-base"},
};
// Catches a row added or dropped by its count alone; a repeated index would still compile.
static_assert(std::size(kEnglishSpanishNames) == kHeaderValues);

// Base, count and form-count header indexes of a class in that layout; the
// pronoun class has none (-1).
struct LayoutRow {
  ParadigmClass cls;
  int base, count, forms;
};
constexpr LayoutRow kEnglishSpanishRows[] = {
    {ParadigmClass::kSourceNoun, 0, 6, 12},      {ParadigmClass::kSourceAdjective, 1, 7, 13},
    {ParadigmClass::kSourceVerb, 2, 8, 14},      {ParadigmClass::kTargetNoun, 15, 3, 9},
    {ParadigmClass::kTargetAdjective, 16, 4, 10}, {ParadigmClass::kTargetPronoun, -1, -1, -1},
    {ParadigmClass::kTargetVerb, 17, 5, 11},
};

// The search result is dereferenced unchecked, so kEnglishSpanishRows must keep a row for each
// class, including the pronoun row of -1 values, which callers test before they index the header.
const LayoutRow& EnglishSpanishRow(ParadigmClass c) {
  return *std::find_if(std::begin(kEnglishSpanishRows), std::end(kEnglishSpanishRows),
                       [&](const LayoutRow& row) { return row.cls == c; });
}

// Null for an unknown name; ParseParadigm tests for it before it uses the row.
const ClassRow* FindClass(std::string_view name) {
  for (const ClassRow& row : kClasses)
    if (name == row.name) return &row;
  return nullptr;
}

const ClassRow& RowOf(ParadigmClass c) {
  return *std::find_if(std::begin(kClasses), std::end(kClasses),
                       [&](const ClassRow& row) { return row.cls == c; });
}

// First code minus one and the highest number of a class under the header.
std::pair<int, int> ClassRange(ParadigmClass c, const std::array<int16_t, kHeaderValues>& h,
                               bool englishSpanish) {
  if (englishSpanish) {
    const LayoutRow& row = EnglishSpanishRow(c);
    // A highest number of 0 makes Resolve refuse each pronoun paradigm, as numbers start at 1.
    return row.base < 0 ? std::pair{0, 0} : std::pair<int, int>{h[row.base], h[row.count]};
  }
  // The code is the first value plus the paradigm's number. With h[13] = 20 and h[14] = 50,
  // adjectives get {20, 30}: number 1 has code 21 and number 30 has code 50. With h[15] = 100 and
  // h[16] = 150, target nouns get {100, 49}, codes 101 to 149, and the extra -1 keeps 150 free.
  switch (c) {
    case ParadigmClass::kSourceNoun: return {0, h[13]};
    case ParadigmClass::kSourceAdjective: return {h[13], h[14] - h[13]};
    case ParadigmClass::kSourceVerb: return {h[14], h[15] - h[14]};
    case ParadigmClass::kTargetNoun: return {h[15], h[16] - h[15] - 1};
    case ParadigmClass::kTargetAdjective: return {h[16], 79};
    // With h[16] = 150 and h[17] = 240 this gives {230, 9}, codes 231 to 239, so neither 230 nor
    // 240 is ever given to a pronoun.
    case ParadigmClass::kTargetPronoun: return {h[16] + 80, h[17] - h[16] - 81};
    case ParadigmClass::kTargetVerb: return {h[17], h[5]};
  }
  return {0, 0};
}

// Two letters as one entry value, the first in the low byte.
bool LettersValue(std::string_view text, int16_t* value, std::string* error) {
  std::string letters;
  if (!DecodeText(text, &letters, error)) return false;
  // The size is tested after decoding, so it counts the bytes that go into the entry and not the
  // characters written in the source.
  if (letters.size() != 2) {
    *error = "expected two letters";
    return false;
  }
  *value = static_cast<int16_t>(static_cast<uint8_t>(letters[0]) |
                                (static_cast<uint8_t>(letters[1]) << 8));
  // Bytes 0x61 and 0x62 give 0x6261, or 25185. Without the uint8_t casts a byte of 0x80 or more
  // could be sign-extended and overwrite the other half. A second byte of 0x80 or more makes the
  // entry negative.
  return true;
}

}  // namespace

bool IsSourceClass(ParadigmClass c) {
  return c == ParadigmClass::kSourceNoun || c == ParadigmClass::kSourceAdjective ||
         c == ParadigmClass::kSourceVerb;
}

const char* ParadigmClassName(ParadigmClass c) { return RowOf(c).name; }

// Reads the header as it stands, so the result is meaningful only once all header lines are in;
// Resolve calls it after the last file.
int CParadigmSet::FormCount(ParadigmClass c) const {
  if (englishSpanish_) {
    int index = EnglishSpanishRow(c).forms;
    return index < 0 ? 0 : header_[index];
  }
  return header_[RowOf(c).formCountIndex];
}

// The pointer refers into paradigms_ and stays valid only while that vector does not grow, which
// holds once loading is over.
const Paradigm* CParadigmSet::Find(const std::string& name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &paradigms_[found->second];
}

bool CParadigmSet::Load(const std::vector<std::string>& paths, CDiagnostics* diagnostics) {
  bool ok = true;
  for (const std::string& path : paths) {
    std::vector<SourceLine> lines;
    std::string error;
    // Recorded before the file is read, so files_.size() - 1 is the index of the current file
    // throughout the parsing below, and an unreadable file still keeps its place.
    files_.push_back(path);
    if (!ReadSourceLines(path, &lines, &error)) {
      diagnostics->Error(path, 0, error);
      ok = false;
      continue;
    }
    // A bad line does not stop the loop, so one run reports the errors of all lines and files.
    for (const SourceLine& line : lines) {
      error.clear();
      currentLine_ = line.number;
      if (!ParseLine(line, &error)) {
        diagnostics->Error(path, line.number, error);
        ok = false;
      }
    }
  }
  // Skipped after a parse error, because a lost header or paradigm line would set off misleading
  // range errors. The return value covers the whole diagnostics object, so errors the caller
  // collected there earlier also give false.
  if (ok) Resolve(diagnostics);
  return diagnostics->ok();
}

bool CParadigmSet::ParseLine(const SourceLine& line, std::string* error) {
  auto [keyword, rest] = SplitKeyword(line.text);
  if (keyword == "layout") {
    // The layout decides which names ParseHeader knows and how codes are computed, so it cannot
    // change once a header line has been seen.
    if (rest != "english-spanish" || sawHeader_ || !paradigms_.empty()) {
      *error = "\"layout english-spanish\" must come before the header values and paradigms";
      return false;
    }
    englishSpanish_ = true;
    return true;
  }
  if (keyword == "header") return ParseHeader(rest, error);
  if (keyword == "entry") return ParseEntry(rest, error);
  if (keyword == "paradigm") return ParseParadigm(rest, line.number, error);
  if (keyword == "letters" || keyword == "forms" || keyword == "form") {
    // A file ends its last paradigm: the next file cannot add forms to it.
    if (paradigms_.empty() || paradigms_.back().file != files_.size() - 1) {
      *error = std::string(keyword) + " outside a paradigm";
      return false;
    }
    return ParseForms(keyword, rest, error);
  }
  *error = "unknown keyword " + std::string(keyword);
  return false;
}

bool CParadigmSet::ParseHeader(std::string_view rest, std::string* error) {
  auto [which, value] = SplitKeyword(rest);
  long index = -1, number;
  // Set before the line is checked, so even a faulty header line rules out a later layout line.
  sawHeader_ = true;
  if (englishSpanish_) {
    for (const HeaderName& name : kEnglishSpanishNames)
      if (which == name.name) index = name.index;
  } else {
    for (const HeaderName& name : kHeaderNames)
      if (which == name.name) index = name.index;
  }
  // Names are tried first; only when none matches is the word read as an index from 0 to 17.
  if (index < 0 && !ParseInteger(which, 0, kHeaderValues - 1, &index)) {
    *error = "unknown header value " + std::string(which);
    return false;
  }
  if (!ParseInteger(value, -32768, 32767, &number)) {
    *error = "expected a 16-bit number after the header value's name";
    return false;
  }
  // A later line for the same index replaces the value, unlike paradigm entries, which SetEntry
  // refuses to set twice.
  header_[index] = static_cast<int16_t>(number);
  return true;
}

// Takes the index counted from 1, which the caller must have checked against 1..300. Entry lines
// and the queued letters lines both come through here, so a clash between the two kinds is found
// as well.
bool CParadigmSet::SetEntry(int index, int16_t value, std::string* error) {
  if (entrySet_[index - 1]) {
    *error = "paradigm entry " + std::to_string(index) + " is set twice";
    return false;
  }
  entrySet_[index - 1] = true;
  entries_[index - 1] = value;
  return true;
}

bool CParadigmSet::ParseEntry(std::string_view rest, std::string* error) {
  auto [which, text] = SplitKeyword(rest);
  long index, number;
  if (!ParseInteger(which, 1, kParadigmEntries, &index)) {
    *error = "expected an entry number 1..300";
    return false;
  }
  int16_t value;
  // A number wins over letters: the text 12 is stored as twelve, not as two digit characters. Text
  // that is no 16-bit number, such as 40000, goes on to LettersValue and fails there for its
  // length.
  if (ParseInteger(text, -32768, 32767, &number)) {
    value = static_cast<int16_t>(number);
  } else if (!LettersValue(text, &value, error)) {
    return false;
  }
  return SetEntry(static_cast<int>(index), value, error);
}

bool CParadigmSet::ParseParadigm(std::string_view rest, int line, std::string* error) {
  auto [className, more] = SplitKeyword(rest);
  auto [numberText, name] = SplitKeyword(more);
  const ClassRow* row = FindClass(className);
  long number;
  if (!row) {
    *error = "unknown paradigm class " + std::string(className);
    return false;
  }
  // Only the lower bound is final here. The upper one depends on the header, which may come later,
  // so Resolve checks it.
  if (!ParseInteger(numberText, 1, 32767, &number) || name.empty() ||
      name.find_first_of(" \t") != std::string_view::npos) {
    *error = "expected: paradigm CLASS NUMBER NAME";
    return false;
  }
  if (byName_.count(std::string(name))) {
    *error = "paradigm " + std::string(name) + " is defined twice";
    return false;
  }
  // Must come before push_back: the current size is the index the new paradigm is about to take.
  byName_[std::string(name)] = paradigms_.size();
  paradigms_.push_back(
      {row->cls, static_cast<int>(number), 0, std::string(name), {}, {}, line, files_.size() - 1});
  return true;
}

bool CParadigmSet::ParseForms(std::string_view keyword, std::string_view rest,
                              std::string* error) {
  Paradigm& p = paradigms_.back();
  if (keyword == "letters") {
    int16_t value;
    if (!LettersValue(rest, &value, error)) return false;
    // The entry to fill is the paradigm's code, unknown until Resolve, so the value is kept with
    // its line and file for later error messages.
    letters_.push_back({paradigms_.size() - 1, value, currentLine_, files_.size() - 1});
    return true;
  }
  // A forms line goes on after the highest form so far, not at the first gap: after form 5, the
  // next forms word is form 6.
  long at = static_cast<long>(p.forms.size()) + 1;
  if (keyword == "form") {
    auto [number, text] = SplitKeyword(rest);
    if (!ParseInteger(number, 1, 1000, &at)) {
      *error = "expected: form N TEXT";
      return false;
    }
    rest = text;
  }
  for (std::string_view text = rest; !text.empty();) {
    // A form line takes its whole remaining text as one form, spaces included, and the empty
    // second part ends the loop after one pass. A forms line is split word by word.
    auto [word, more] = keyword == "form" ? std::pair{text, std::string_view()} : SplitKeyword(text);
    std::string form;
    if (word != "-" && !DecodeText(word, &form, error)) return false;
    if (form.size() > kFormTextMax || form.find('\0') != std::string::npos) {
      *error = "a form text holds at most 255 characters and no NUL";
      return false;
    }
    // Skipped forms become "&" but stay marked as not given. After forms 1 and 2, a line for form
    // 5 fills 3 and 4 this way, and a later form 3 line may still replace its filler.
    if (static_cast<long>(p.forms.size()) < at) {
      p.forms.resize(at, "&");
      p.given.resize(at, false);
    }
    if (p.given[at - 1]) {
      *error = "form " + std::to_string(at) + " of " + p.name + " is given twice";
      return false;
    }
    p.forms[at - 1] = form;
    p.given[at - 1] = true;
    ++at;
    text = more;
  }
  return true;
}

// Reports every fault it finds instead of stopping at the first. It needs all header values and
// paradigms in place, and must number the paradigms before the letters loop reads their codes.
void CParadigmSet::Resolve(CDiagnostics* diagnostics) {
  std::map<int, std::string> byCode;
  for (Paradigm& p : paradigms_) {
    const std::string& path = files_[p.file];
    auto [base, highest] = ClassRange(p.cls, header_, englishSpanish_);
    const char* className = RowOf(p.cls).name;
    // The refused paradigm keeps code 0, so a letters line belonging to it is reported below too.
    if (p.number > highest) {
      diagnostics->Error(path, p.line,
                         "paradigm " + p.name + ": number " + std::to_string(p.number) +
                             " is outside " + className + " 1.." + std::to_string(highest) +
                             " (set by the header values)");
      continue;
    }
    p.code = base + p.number;
    if (static_cast<int>(p.forms.size()) > FormCount(p.cls))
      diagnostics->Error(path, p.line,
                         "paradigm " + p.name + " has " + std::to_string(p.forms.size()) +
                             " forms; " + className + " paradigms have at most " +
                             std::to_string(FormCount(p.cls)));
    // Happens when two paradigms of one class share a number under different names, or when header
    // values make two class ranges overlap.
    if (byCode.count(p.code))
      diagnostics->Error(path, p.line,
                         "paradigm " + p.name + " has the code of " + byCode[p.code]);
    byCode[p.code] = p.name;
  }
  if (englishSpanish_) CheckEnglishSpanish(diagnostics);
  for (const LettersLine& letters : letters_) {
    const std::string& path = files_[letters.file];
    int code = paradigms_[letters.paradigm].code;
    std::string error;
    // A paradigm may have a code above 300 as long as it has no letters line, since entries_ ends
    // there.
    if (code < 1 || code > kParadigmEntries)
      diagnostics->Error(path, letters.line, "letters need a paradigm code of 1..300");
    else if (!SetEntry(code, letters.value, &error))
      diagnostics->Error(path, letters.line, error);
  }
}

// The English-to-Spanish header keeps every class range apart and free of the
// bases (no paradigm equals a base, so either reading of a range's end gives
// the same answer), and numbers each English class 1..count without a gap:
// the engine takes every number up to the count for a paradigm.
void CParadigmSet::CheckEnglishSpanish(CDiagnostics* diagnostics) {
  const std::string& path = files_.empty() ? std::string() : files_.front();
  std::vector<int> bases;
  std::vector<std::pair<int, int>> ranges;
  for (const LayoutRow& row : kEnglishSpanishRows) {
    if (row.base < 0) continue;
    bases.push_back(header_[row.base]);
    // A count of 0 gives an upper end below the lower one, an empty range that the tests below
    // never count as a clash.
    ranges.push_back({header_[row.base] + 1, header_[row.base] + header_[row.count]});
  }
  for (size_t i = 0; i < ranges.size(); ++i) {
    auto [lo, hi] = ranges[i];
    bool clash = false;
    // With base 20 and count 30 the range is 21..50, so another class with base 50 clashes
    // although its own codes start at 51. A range never contains its own base, which lies one
    // below it.
    for (int base : bases) clash = clash || (base >= lo && base <= hi);
    // Two overlapping ranges are reported twice, once for each of them.
    for (size_t j = 0; j < ranges.size(); ++j)
      clash = clash || (j != i && lo <= hi && ranges[j].first <= ranges[j].second &&
                        lo <= ranges[j].second && ranges[j].first <= hi);
    if (clash)
      diagnostics->Error(path, 0, "the paradigm range " + std::to_string(lo) + ".." +
                                      std::to_string(hi) + " meets another range or a base");
  }
  // The Spanish noun, adjective and verb classes are left out, so gaps in their numbering are
  // accepted.
  for (ParadigmClass c : {ParadigmClass::kSourceNoun, ParadigmClass::kSourceAdjective,
                          ParadigmClass::kSourceVerb, ParadigmClass::kTargetPronoun}) {
    // The pronoun row has -1 as its count index, which must not reach header_; the 0 also keeps
    // the search for missing numbers from running.
    int count = c == ParadigmClass::kTargetPronoun ? 0 : header_[EnglishSpanishRow(c).count];
    // One slot more than the count lets a paradigm's number index it directly, with slot 0 unused.
    // A negative count is raised to 0 so the size stays valid.
    std::vector<bool> seen(std::max(count, 0) + 1, false);
    for (const Paradigm& p : paradigms_) {
      if (p.cls != c) continue;
      if (c == ParadigmClass::kTargetPronoun)
        diagnostics->Error(files_[p.file], p.line, "the english-spanish layout has no target-pronoun paradigms");
      else if (p.number <= count)
        seen[p.number] = true;
    }
    for (int n = 1; n <= count; ++n)
      if (!seen[n])
        diagnostics->Error(path, 0, std::string(RowOf(c).name) + " paradigm " + std::to_string(n) +
                                        " is missing: the count of the header covers it");
  }
}

}  // namespace dictc
