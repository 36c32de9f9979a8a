// NAMES source, one item a line:
//   header: TEXT                        the two header strings (optional)
//   name: TEXT | class=... gender=... w0=N w3=N w4=N
//   group: TEXT                         starts a name group
//   variant: TEXT | STRING | STRING ... a variant of the current group
// class takes surname, given, third, particle, conjunction, unit, own (joined
// by ','), gender m and f. The writer sorts the names as the loader's search
// needs them (by length, then descending without ASCII case) and scrambles
// the file.
#include <algorithm>
#include <map>

#include "engine/core/names_format.h"
#include "engine/core/text_utils.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

namespace tables {

namespace {

// The index into `values` is the place in the written record: class bits in 1, gender bits in 2,
// and w0, w3 and w4 at the index their digit gives. A property left out stays 0.
struct NameSource {
  std::string text;
  int32_t values[zelvo::kNamesValues] = {};
  // Kept because sorting separates the names from their source order, and a duplicate is only
  // reported after that.
  int line = 0;
};

struct VariantSource {
  std::string text;
  std::vector<std::string> strings;
};

struct GroupSource {
  std::string name;
  std::vector<VariantSource> variants;
};

// Names get sorted before writing; groups, variants and strings keep their source order.
struct NamesSource {
  std::vector<std::string> headers;
  std::vector<NameSource> names;
  std::vector<GroupSource> groups;
};

// Each word has a bit of its own, so a list combines by OR: "surname,particle" gives 0x01 | 0x08 =
// 0x09.
const std::map<std::string, int32_t> kClassBits = {
    {"surname", 0x01}, {"given", 0x02},  {"third", 0x04}, {"particle", 0x08},
    {"conjunction", 0x10}, {"unit", 0x20}, {"own", 0x40}};
const std::map<std::string, int32_t> kGenderBits = {{"m", 0x01}, {"f", 0x02}};

// Empty parts are kept, so "a||b" gives three parts and an empty text gives one. The result
// therefore has at least one part, which lets callers read parts[0] and subtract 1 from the size.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar; (bar = text.find(separator, start)) != std::string::npos; start = bar + 1)
    parts.push_back(Trim(text.substr(start, bar - start)));
  parts.push_back(Trim(text.substr(start)));
  return parts;
}

// An empty list arrives as one empty word and is refused as unknown; a repeated word changes
// nothing.
int32_t ParseBits(const std::string& list, const std::map<std::string, int32_t>& bits,
                  const std::string& file, int line) {
  int32_t value = 0;
  for (const std::string& word : SplitOn(list, ',')) {
    const auto found = bits.find(word);
    if (found == bits.end()) throw CSourceError(file, line, "unknown name property '" + word + "'");
    value |= found->second;
  }
  return value;
}

NameSource ParseName(const std::string& rest, const std::string& file, int line) {
  const std::vector<std::string> parts = SplitOn(rest, '|');
  if (parts.size() > 2 || parts[0].empty()) throw CSourceError(file, line, "expected 'name: TEXT | properties'");
  NameSource name{ToEngineText(parts[0], file, line), {}, line};
  if (parts.size() == 1) return name;
  for (const std::string& property : SplitWords(parts[1])) {
    const size_t equals = property.find('=');
    // Without '=', `equals` is npos and substr takes the whole word as key; "class" alone then
    // fails in ParseBits on its empty value.
    const std::string key = property.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : property.substr(equals + 1);
    // Plain assignment: a property given twice keeps its last value. For the w keys the digit is
    // the index, so "w3" gives '3' - '0' = 3.
    if (key == "class") name.values[1] = ParseBits(value, kClassBits, file, line);
    else if (key == "gender") name.values[2] = ParseBits(value, kGenderBits, file, line);
    else if (key == "w0" || key == "w3" || key == "w4")
      name.values[key[1] - '0'] = int32_t(ParseNumber(value, INT32_MIN, INT32_MAX, key, file, line));
    else throw CSourceError(file, line, "unknown name property '" + property + "'");
  }
  return name;
}

// Throws on failure, so the code after a call can rely on the condition, as names.groups.back()
// relies on a group being present.
void Check(bool ok, const std::string& file, int line, const std::string& message) {
  if (!ok) throw CSourceError(file, line, message);
}

// Only the order of group and variant lines matters, since a variant joins the latest group;
// header and name lines may stand between them.
NamesSource ReadNames(const std::string& source) {
  NamesSource names;
  for (const SourceLine& line : ReadSourceLines(source)) {
    const size_t colon = line.text.find(':');
    Check(colon != std::string::npos, source, line.number, "expected 'kind: text'");
    const std::string kind = line.text.substr(0, colon);
    const std::string rest = Trim(line.text.substr(colon + 1));
    if (kind == "header") {
      Check(names.headers.size() < 2, source, line.number, "at most two header lines");
      names.headers.push_back(ToEngineText(rest, source, line.number));
    } else if (kind == "name") {
      names.names.push_back(ParseName(rest, source, line.number));
    } else if (kind == "group") {
      Check(names.groups.size() < zelvo::kNamesMaxGroups, source, line.number, "more than 4096 groups");
      names.groups.push_back({ToEngineText(rest, source, line.number), {}});
    } else if (kind == "variant") {
      Check(!names.groups.empty(), source, line.number, "a variant needs a group before it");
      GroupSource& group = names.groups.back();
      // Tested before the variant is added, so a group may hold exactly kNamesMaxVariants.
      Check(group.variants.size() < zelvo::kNamesMaxVariants, source, line.number, "more than 4096 variants");
      std::vector<std::string> parts = SplitOn(rest, '|');
      // parts[0] is the variant's own text and doesn't count as a string.
      Check(parts.size() - 1 <= zelvo::kNamesMaxStrings, source, line.number, "more than 1024 strings");
      VariantSource variant{ToEngineText(parts[0], source, line.number), {}};
      for (size_t i = 1; i < parts.size(); ++i) variant.strings.push_back(ToEngineText(parts[i], source, line.number));
      group.variants.push_back(variant);
    } else {
      throw CSourceError(source, line.number, "unknown line kind '" + kind + "'");
    }
  }
  return names;
}

// By ascending length, within one length descending by CompareNameKeys; two
// names equal under it could not both be found.
void SortNames(std::vector<NameSource>& names, const std::string& file) {
  std::sort(names.begin(), names.end(), [](const NameSource& a, const NameSource& b) {
    if (a.text.size() != b.text.size()) return a.text.size() < b.text.size();
    return zelvo::CompareNameKeys(a.text.c_str(), b.text.c_str()) > 0;
  });
  // Sorting has put equal keys side by side, so comparing neighbours finds every duplicate.
  for (size_t i = 1; i < names.size(); ++i)
    Check(names[i].text.size() != names[i - 1].text.size() ||
              zelvo::CompareNameKeys(names[i].text.c_str(), names[i - 1].text.c_str()) != 0,
          file, names[i].line, "the name '" + names[i].text + "' stands twice (letter case aside)");
}

}  // namespace

// Sorting must come before the length index, which stores positions in the sorted list. Missing
// headers are filled in by place: "ZELVO NAMES" for the first, "1" for the second.
Bytes BuildNamesFile(const std::string& source) {
  NamesSource names = ReadNames(source);
  SortNames(names.names, source);
  while (names.headers.size() < 2) names.headers.push_back(names.headers.empty() ? "ZELVO NAMES" : "1");
  // The last name is the longest because length is the first sort key.
  const size_t longest = names.names.empty() ? 0 : names.names.back().text.size();
  std::vector<int32_t> lengthIndex(longest, 0);
  // Entry L - 1 gets the 1-based position of the first name of length L, or 0 if there is none.
  // Going backwards lets the earliest name of a length write last: lengths 3, 3, 5 give {0, 0, 1,
  // 0, 3}. A zero length would wrap the subscript; ParseName refuses empty text.
  for (size_t i = names.names.size(); i > 0; --i) lengthIndex[names.names[i - 1].text.size() - 1] = int32_t(i);

  CByteWriter out;
  out.String(names.headers[0]);
  out.String(names.headers[1]);
  out.U32(uint32_t(names.names.size()));
  out.U32(uint32_t(lengthIndex.size()));
  for (const NameSource& name : names.names) {
    for (int32_t value : name.values) out.U32(uint32_t(value));
    out.String(name.text);
  }
  for (int32_t first : lengthIndex) out.U32(uint32_t(first));
  // From here each count precedes its items, at group, variant and string level.
  out.U32(uint32_t(names.groups.size()));
  for (const GroupSource& group : names.groups) {
    out.String(group.name);
    out.U32(uint32_t(group.variants.size()));
    for (const VariantSource& variant : group.variants) {
      out.String(variant.text);
      out.U32(uint32_t(variant.strings.size()));
      for (const std::string& text : variant.strings) out.String(text);
    }
  }
  // Works in place on the finished buffer, counts and headers included, so it has to follow the
  // last write.
  zelvo::ScrambleNames(out.Data().data(), out.Data().size());
  return out.Data();
}

}  // namespace tables
